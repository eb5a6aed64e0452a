#include "app/SingleInstance.h"

namespace {

// "Local\": the session's own namespace, so each user session runs its own copy.
constexpr wchar_t kMutexName[] = L"Local\\TitleComposer.Running";

} // namespace

bool SingleInstance::Acquire() {
    m_mutex.reset(CreateMutexW(nullptr, TRUE, kMutexName));
    if (!m_mutex)
        return true;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        m_mutex.reset();
        return false;
    }
    return true;
}
