/*
 * Converts the fixed title and the UTF-8 text with Utf8ToGbk, then shows them through DuiMsgBox.
 */
#include "app/Warning.h"

#include "toolkit/controls/DuiMsgBox.h"
#include "util/CodePage.h"

void ShowWarning(HWND owner, const char* utf8) {
    DuiMsgBoxOptions options;
    options.title = Utf8ToGbk("提示信息：");
    options.icon = DuiMsgBoxIcon::Warning;
    DuiMsgBox(owner, Utf8ToGbk(utf8), options);
}
