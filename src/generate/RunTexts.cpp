/*
 * Builds each fixed message, caption and header piece once, in a function-local static converted
 * from UTF-8 to GBK on its first call, and hands out references to it. LineEndedShortMessage and
 * ResultHeaderText assemble new strings on each call from such pieces and the numbers they are
 * given.
 */
#include "generate/RunTexts.h"

#include "util/CodePage.h"

namespace {

// Both the text and the title are converted from UTF-8 to GBK; the icon passes through unchanged.
RunMessage MakeMessage(const char* text, const char* title, RunMessageIcon icon) {
    return RunMessage{Utf8ToGbk(text), Utf8ToGbk(title), icon};
}

} // namespace

const RunMessage& MainWordMissingMessage() {
    // Built on the first call; every later call returns the same object.
    static const RunMessage message = MakeMessage("商品主词未设置或格式错误，请检查！\r\n\r\n正确格式为：\r\n"
                                                  "\r\n商品主词--生成数量，中间用2个减号连接，一行一组",
                                                  "提示信息：", RunMessageIcon::Error);
    return message;
}

const RunMessage& TooFewRootWordsMessage() {
    static const RunMessage message =
        MakeMessage("词根数量不够，至少15个以上，请增加后重试", "提示", RunMessageIcon::MissingInputNotice);
    return message;
}

const RunMessage& MainWordFormatMessage() {
    static const RunMessage message = MakeMessage("商品主词与生成数量格式不正确，请检查！\r\n正确格式为：商品"
                                                  "主词--生成数量\r\n中间是两个减号\"--\"，一行一组",
                                                  "提示信息：", RunMessageIcon::Error);
    return message;
}

const RunMessage& MissingParametersMessage() {
    static const RunMessage message =
        MakeMessage("请将参数填写完整后再重试", "提示", RunMessageIcon::MissingInputNotice);
    return message;
}

const RunMessage& TooFewWordsMessage() {
    static const RunMessage message =
        MakeMessage("词根数量不够，请增加后重试！", "提示信息：", RunMessageIcon::Error);
    return message;
}

const RunMessage& CompositionFailedMessage() {
    static const RunMessage message = MakeMessage("组合失败，请检查商品主词和词根的字数是否符合要求\r\n也可以"
                                                  "适当调整标题字符数范围，将最小字符数减小一点",
                                                  "提示", RunMessageIcon::FailureNotice);
    return message;
}

RunMessage LineEndedShortMessage(std::string_view mainWord, std::int32_t made, std::string_view requested,
                                 AttemptFailure cause) {
    // Every enumerator of AttemptFailure sets a reason, so the empty default remains only for a
    // value outside them.
    const char* because = "";
    switch (cause) {
    case AttemptFailure::Length:
        because = "多数组合的长度落不进标题字符长度的范围，\r\n可以把范围放宽一点，或者换用长短不一的词根。";
        break;
    case AttemptFailure::Position:
        because = "主词插入位置的范围超出了标题的词数，\r\n可以把位置的最大值改小一点（例如1-10）。";
        break;
    case AttemptFailure::Duplicate:
        because = "这些词根能组合出的不重复标题快用完了，\r\n可以增加词根，或者减少生成数量。";
        break;
    case AttemptFailure::Banned:
        because = "多数组合含有违规词而被跳过，可以用右键菜单的\r\n“删除含违规词的词根”去掉含违规词的词根。";
        break;
    }
    // Three lines: a taller box runs its text over the line above its buttons.
    RunMessage message = CompositionFailedMessage();
    // mainWord and requested are already GBK and are appended as they are, and made is written in
    // decimal. Only the fixed pieces go through Utf8ToGbk. With made 3 and requested "10", the
    // first line reads the main word, then 3, then 10, followed by the reason.
    message.text = std::string(mainWord) + Utf8ToGbk("：组合出") + std::to_string(made) +
                    Utf8ToGbk("个标题（要求") + std::string(requested) + Utf8ToGbk("个）。\r\n") + Utf8ToGbk(because);
    return message;
}

const std::string& StartCaptionText() {
    static const std::string caption = Utf8ToGbk("开始组合");
    return caption;
}

const std::string& StopCaptionText() {
    static const std::string caption = Utf8ToGbk("停止组合");
    return caption;
}

std::string ResultHeaderText(std::size_t titleCount, RunEnding ending, std::size_t skippedBanned) {
    // Each piece is converted once and kept across calls.
    static const std::string before = Utf8ToGbk("生成结果【本次共生成");
    static const std::string titles = Utf8ToGbk("个标题");
    static const std::string skipped = Utf8ToGbk("，跳过");
    static const std::string skippedTitles = Utf8ToGbk("个含违规词的标题");
    static const std::string stopped = Utf8ToGbk("，已停止");
    static const std::string end = Utf8ToGbk("】");
    std::string header = before + std::to_string(titleCount) + titles;
    // For titleCount 12, 3 skipped and Stopped, the header is the opening piece and "12", then the
    // skipped piece with "3", then the stop mark, and the closing bracket last. With 0 skipped,
    // the skipped part is left out.
    if (skippedBanned > 0)
        header += skipped + std::to_string(skippedBanned) + skippedTitles;
    if (ending == RunEnding::Stopped)
        header += stopped;
    return header + end;
}

const std::string& ResultHeaderIdleText() {
    static const std::string header = Utf8ToGbk("生成结果");
    return header;
}
