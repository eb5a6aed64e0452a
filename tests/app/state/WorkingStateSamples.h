// Working states for the tests: one that uses every section, and a way to
// compare two.
#pragma once

#include "app/state/WorkingState.h"
#include "util/CodePage.h"
#include "words/MemoryRowTable.h"
#include "words/RootWordList.h"

#include <string>

// Rows whose cells hold every byte the file must escape, a GBK character
// whose second byte is a backslash (0x5C), IDs that are not the row numbers,
// a current row outside the selection and a window left of the screen.
inline WorkingState FullWorkingState() {
    MemoryRowTable list;
    AppendRootWord(list, Gbk("夏季新款"), "80", "12.5");
    AppendRootWord(list, "tab\there\\back\r\nline", "1", "");
    AppendRootWord(list, "\x81\x5C" "\x95\x5C", "2147483647", "0");
    AppendRootWord(list, "", "", "");
    list.SetCellText(2, kIdColumn, "7");
    list.SetSelection(1, {4, 2});
    WorkingState state;
    state.rootWords = RootWordSnapshot::Capture(list);
    state.mainWords = Gbk("连衣裙--100\r\n吊带裙--50");
    state.settings = {"58", "60", "1", "15"};
    state.topMost = true;
    state.filterBannedTitles = false;
    state.window = WindowPlace{-120, 33};
    state.windowSize = WindowSize{1024, 700, true};
    state.resultHeader = Gbk("生成结果【本次共生成2个标题】");
    state.results = Gbk("连衣裙夏季新款\r\n吊带裙韩版");
    return state;
}

// Two states are the same when they write the same bytes.
inline bool SameState(const WorkingState& a, const WorkingState& b) {
    return EncodeWorkingState(a) == EncodeWorkingState(b);
}
