// 标题组合器: start-up. One copy runs per user session; a later copy shows the
// running copy's window and leaves. The main window is the program; closing it ends the
// process.
#include "app/MainWindow.h"
#include "app/SingleInstance.h"
#include "toolkit/controls/DuiToolkit.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    static SingleInstance running;
    if (!running.Acquire()) {
        MainWindow::ShowRunningCopy();
        return 0;
    }
    if (!ToolkitStartup())
        return 1;
    static MainWindow window;
    if (!window.Create(instance))
        return 1;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return int(message.wParam);
}
