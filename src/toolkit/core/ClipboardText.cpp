/*
 * Reads and writes UTF-16 text on the system clipboard. ClipboardSession opens the clipboard in
 * its constructor, retrying briefly, and closes it when it leaves scope. Each read or write
 * therefore holds the clipboard only while it uses it.
 */
#include "toolkit/core/ClipboardText.h"

#include "toolkit/core/GdiOwners.h"

#include <cstring>

namespace {

// Another program may hold the clipboard open for a moment.
constexpr int kOpenAttempts = 5;
constexpr DWORD kOpenRetryMs = 10;

class ClipboardSession {
public:
    explicit ClipboardSession(HWND owner) noexcept {
        // Up to five tries, with a 10 ms sleep after each failure, so a busy clipboard costs about
        // 50 ms before giving up.
        for (int attempt = 0; attempt < kOpenAttempts && !m_open; ++attempt) {
            m_open = OpenClipboard(owner) != FALSE;
            if (!m_open)
                Sleep(kOpenRetryMs);
        }
    }
    ClipboardSession(const ClipboardSession&) = delete;
    ClipboardSession& operator=(const ClipboardSession&) = delete;
    ~ClipboardSession() {
        if (m_open)
            CloseClipboard();
    }
    explicit operator bool() const noexcept { return m_open; }

private:
    bool m_open = false;
};

} // namespace

bool ClipboardHasText() {
    return IsClipboardFormatAvailable(CF_UNICODETEXT) != FALSE;
}

std::optional<std::wstring> ReadClipboardText(HWND owner) {
    ClipboardSession session(owner);
    if (!session)
        return std::nullopt;
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (!data)
        return std::nullopt;
    GlobalMemoryLock lock(data);
    const auto* text = static_cast<const wchar_t*>(lock.Data());
    if (!text)
        return std::nullopt;
    // The block may be larger than its text, and a careless program may
    // leave out the NUL: never read beyond the block.
    const std::size_t units = GlobalSize(data) / sizeof(wchar_t);
    std::size_t length = 0;
    while (length < units && text[length] != L'\0')
        ++length;
    return std::wstring(text, length);
}

bool WriteClipboardText(HWND owner, std::wstring_view text) {
    // The block holds one unit more than the text, for the NUL; an empty view gives a block
    // holding only the NUL. The block is filled before the clipboard is opened, which keeps the
    // clipboard open only briefly.
    UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t)));
    if (!memory)
        return false;
    {
        GlobalMemoryLock lock(memory.get());
        if (!lock.Data())
            return false;
        std::memcpy(lock.Data(), text.data(), text.size() * sizeof(wchar_t));
        static_cast<wchar_t*>(lock.Data())[text.size()] = L'\0';
    }
    ClipboardSession session(owner);
    if (!session || !EmptyClipboard())
        return false;
    // On failure, memory still owns the block and frees it.
    if (!SetClipboardData(CF_UNICODETEXT, memory.get()))
        return false;
    memory.release(); // the clipboard owns it now
    return true;
}
