// 标题组合器: start-up. One copy runs per user session; a later copy shows the
// running copy's window and leaves. The main window is the program; closing it ends the
// process. The seller's working state is read before the window is shown and
// kept from then on.
#include "app/MainWindow.h"
#include "app/ProgramFiles.h"
#include "app/SingleInstance.h"
#include "app/Warning.h"
#include "app/state/WorkingStateFile.h"
#include "toolkit/controls/DuiToolkit.h"

namespace {

// Says that the kept state could not be read back and where the file is now.
void ReportUnreadableState(HWND owner, const WorkingStateLoad& load) {
    std::string text = "上次保存的工作状态无法读取";
    text += load.fault == WorkingStateFault::NewerVersion ? "（它由更新版本的标题组合器保存）" : "（文件不完整或已损坏）";
    text += "，程序以空白状态启动。";
    if (!load.keptAs.empty()) {
        const std::u8string kept = load.keptAs.u8string();
        text += "\r\n原文件已保留为：\r\n";
        text.append(kept.begin(), kept.end());
    } else {
        text += "\r\n原文件无法移走，为了不覆盖它，本次的改动不会自动保存。";
    }
    ShowWarning(owner, text.c_str());
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    static SingleInstance running;
    if (!running.Acquire()) {
        MainWindow::ShowRunningCopy();
        return 0;
    }
    if (!ToolkitStartup())
        return 1;
    const std::filesystem::path stateFile = WorkingStatePath();
    WorkingStateLoad load;
    if (!stateFile.empty())
        load = LoadWorkingState(stateFile);
    static MainWindow window;
    if (!window.Create(instance, true, load.state ? &*load.state : nullptr))
        return 1;
    load.state.reset();
    // A file that could not be set aside is not written over.
    if (!stateFile.empty() && !(load.fault && load.keptAs.empty()))
        window.KeepState(stateFile);
    if (load.fault)
        ReportUnreadableState(window.Window(), load);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return int(message.wParam);
}
