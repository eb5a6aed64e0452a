// The program's warning box: a command that could not do its work says so,
// and what the user had is left as it was.
#pragma once

#include <windows.h>

// A modal warning box over owner, titled "提示信息："; the text is UTF-8.
void ShowWarning(HWND owner, const char* utf8);
