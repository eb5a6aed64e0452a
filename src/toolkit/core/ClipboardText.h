// Text on the system clipboard, as UTF-16 (CF_UNICODETEXT): the program's
// GBK text is converted through code page 936 by the callers, so Chinese text
// travels unchanged whatever the system's ANSI code page is.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

// True when the clipboard offers text.
bool ClipboardHasText();

// The clipboard's text up to its first NUL; nullopt when there is none or the
// clipboard cannot be opened.
std::optional<std::wstring> ReadClipboardText(HWND owner);

// Replaces the clipboard's contents with the text; false when the clipboard
// cannot be opened or the memory cannot be had.
bool WriteClipboardText(HWND owner, std::wstring_view text);
