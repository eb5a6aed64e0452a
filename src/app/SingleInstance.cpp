#include "app/SingleInstance.h"

namespace {

// "Local\": the session's own namespace, so each user session runs its own copy.
constexpr wchar_t kMutexName[] = L"Local\\TitleComposer.Running";

} // namespace

SingleInstance::~SingleInstance() {
    if (m_mutex)
        CloseHandle(m_mutex);
}

bool SingleInstance::Acquire() {
    m_mutex = CreateMutexW(nullptr, TRUE, kMutexName);
    if (!m_mutex)
        return true;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(m_mutex);
        m_mutex = nullptr;
        return false;
    }
    return true;
}
