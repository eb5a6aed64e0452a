// The edit box's text model without drawing: normalisation, the line table
// after whole-text sets and after edits (checked against a table built from
// scratch), (line, column) arithmetic over double-byte characters, words for
// double clicks and the characters each input mode accepts.
#include "toolkit/layout/EditTextModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// 6 pixels a byte, a TAB to the next multiple of 8; with a wrap width, as many
// 14-pixel rows as the width needs.
class FakeMeasurer : public EditLineMeasurer {
public:
    explicit FakeMeasurer(float wrapWidth = 0) : m_wrap(wrapWidth) {}
    EditLineExtent Measure(std::string_view display) override {
        ++calls;
        float width = 0;
        for (char c : display)
            width = c == '\t' ? (float(int(width) / 8 + 1) * 8) : width + 6;
        float height = 14;
        if (m_wrap > 0 && width > m_wrap) {
            height = 14 * float(int((width + m_wrap - 1) / m_wrap));
            width = m_wrap;
        }
        return {width, height};
    }
    int calls = 0;

private:
    float m_wrap;
};

EditTextModel Laid(std::string_view text, bool multiLine = true, float wrap = 0) {
    EditTextModel model;
    model.SetText(text, multiLine, DuiEditInputMode::Normal, "*");
    model.SetLayoutRules(14, wrap > 0);
    FakeMeasurer measurer(wrap);
    model.Layout(measurer);
    return model;
}

// The same table once every line is measured: a box whose lines do not wrap
// measures them only when asked.
void ExpectSameLayout(EditTextModel actual, EditTextModel expected, const std::string& what) {
    FakeMeasurer measurer;
    actual.MeasureLines(1, actual.LineCount(), measurer);
    expected.MeasureLines(1, expected.LineCount(), measurer);
    ASSERT_EQ(actual.Text(), expected.Text()) << what;
    ASSERT_EQ(actual.LineCount(), expected.LineCount()) << what;
    for (int line = 1; line <= expected.LineCount(); ++line) {
        EXPECT_EQ(actual.Line(line).start, expected.Line(line).start) << what << " line " << line;
        EXPECT_EQ(actual.Line(line).y, expected.Line(line).y) << what << " line " << line;
        EXPECT_EQ(actual.Line(line).width, expected.Line(line).width) << what << " line " << line;
        EXPECT_EQ(actual.Line(line).height, expected.Line(line).height) << what << " line " << line;
    }
    EXPECT_EQ(actual.TotalHeight(), expected.TotalHeight()) << what;
    EXPECT_EQ(actual.WidestLine(), expected.WidestLine()) << what;
}

TEST(EditTextNormalisation, LoneLineFeedsGoAndSingleLineBoxesKeepTheFirstLine) {
    const struct {
        const char* text;
        bool multiLine;
        const char* stored;
        int lines;
    } cases[] = {
        {"a\nb", true, "ab", 1},
        {"a\r\nb", true, "a\r\nb", 2},
        {"x\r\ny", false, "x", 1},
        {"x\ny", false, "xy", 1},
        {"", false, "", 1},
        {"a\r\n", true, "a\r\n", 2},       // the last line is empty
        {"\r\n\r\n", true, "\r\n\r\n", 3}, // three empty lines
        {"a\rb", true, "a\rb", 1},         // a lone CR is no line break
        {"a\n\r\nb", true, "a\r\nb", 2},
        {"a\r\n\nb", true, "a\r\nb", 2},
        {"\na\n\nb\r\nc\n", true, "ab\r\nc", 2}, // runs between several that go
    };
    for (const auto& c : cases) {
        EditTextModel model = Laid(c.text, c.multiLine);
        EXPECT_EQ(model.Text(), c.stored) << c.text;
        EXPECT_EQ(model.LineCount(), c.lines) << c.text;
    }
}

TEST(EditTextNormalisation, InsertedTextTakesEveryLineBreakFormAsCrLf) {
    const struct {
        const char* text;
        bool multiLine;
        const char* inserted;
    } cases[] = {
        {"a\nb\rc\r\nd", true, "a\r\nb\r\nc\r\nd"},
        {"a\nb", false, "a"},
        {"a\rb", false, "a"},
        {"\r\nb", false, ""},
        {"ab", false, "ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormaliseInsertedText(c.text, c.multiLine), c.inserted) << c.text;
}

TEST(EditTextLines, LinesExcludeTheirBreakAndOutOfRangeLinesAreEmpty) {
    EditTextModel model = Laid("ab\r\n\xD6\xD0x\r\n");
    EXPECT_EQ(model.LineText(1), "ab");
    EXPECT_EQ(model.LineText(2), "\xD6\xD0x"); // 中x
    EXPECT_EQ(model.LineText(3), "");
    EXPECT_EQ(model.LineText(0), "");
    EXPECT_EQ(model.LineText(4), "");
    EXPECT_EQ(model.LineLength(2), 2);
    EXPECT_EQ(model.Line(3).y, 28);
    EXPECT_EQ(model.TotalHeight(), 42);
}

TEST(EditTextLines, DisplayShowsTheMaskPerCharacterOrSpacesAsTabs) {
    EditTextModel model;
    model.SetText("a \xD6\xD0", true, DuiEditInputMode::Masked, "*");
    EXPECT_EQ(model.DisplayText(1), "***"); // three characters, four bytes
    model.SetMode(DuiEditInputMode::Normal);
    EXPECT_EQ(model.DisplayText(1), "a\t\xD6\xD0");
    model.SetSpacesAsTabs(false);
    EXPECT_EQ(model.DisplayText(1), "a \xD6\xD0");
    model.SetText("ab", true, DuiEditInputMode::Masked, "\xA1\xF1"); // ●, a double-byte mask
    EXPECT_EQ(model.DisplayText(1), "\xA1\xF1\xA1\xF1");
}

TEST(EditTextPositions, ColumnsCountDoubleByteCharactersOnce) {
    // Line 2: x 中 国 y; the lead byte 0xB9 at the very end of line 3 is a
    // character of its own.
    EditTextModel model = Laid("ab\r\nx\xD6\xD0\xB9\xFAy\r\nz\xB9");
    const struct {
        EditPosition position;
        std::size_t byte;
    } cases[] = {
        {{1, 0}, 0}, {{1, 2}, 2},  {{2, 0}, 4},  {{2, 1}, 5},  {{2, 2}, 7},
        {{2, 3}, 9}, {{2, 4}, 10}, {{3, 1}, 13}, {{3, 2}, 14}, {{2, 9}, 10}, // beyond the line: its end
    };
    for (const auto& c : cases) {
        EXPECT_EQ(model.ByteOf(c.position), c.byte) << c.position.line << "," << c.position.column;
        if (c.position.column <= model.LineLength(c.position.line)) {
            EXPECT_EQ(model.PositionOf(c.byte), c.position) << c.byte;
        }
    }
    EXPECT_EQ(model.PositionOf(3), (EditPosition{1, 2})); // inside the CR LF: its line's end
    EXPECT_EQ(model.Clamp({7, 9}), (EditPosition{3, 2}));
    EXPECT_EQ(model.Clamp({0, -1}), (EditPosition{1, 0}));
    EXPECT_EQ(model.End(), (EditPosition{3, 2}));
}

TEST(EditTextPositions, HeightsFindTheirLineOnAWrappedLayout) {
    // 10 bytes = 60 pixels wrap into 3 rows of a 25-pixel box.
    EditTextModel model = Laid("ab\r\n0123456789\r\ncd", true, 25);
    EXPECT_EQ(model.Line(2).height, 42);
    const struct {
        double y;
        int line;
    } cases[] = {{-5, 1}, {0, 1}, {13.9, 1}, {14, 2}, {55.9, 2}, {56, 3}, {1000, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(model.LineAtHeight(c.y), c.line) << c.y;
    EXPECT_EQ(model.TotalHeight(), 70);
}

TEST(EditTextEdits, EditsLeaveTheSameTableAsLayingOutTheResult) {
    const std::string base = "one\r\ntwo two\r\n\xD6\xD0\xB9\xFA\r\nfour\r\nlongest line here";
    const struct {
        const char* what;
        std::size_t from, to;
        const char* bytes;
    } cases[] = {
        {"type in the middle of a line", 6, 6, "x"},
        {"split a line", 7, 7, "\r\n"},
        {"join two lines", 3, 5, ""},
        {"delete across three lines", 1, 16, ""},
        {"insert lines at the end", base.size(), base.size(), "\r\nA\r\nB\r\n"},
        {"insert at the start", 0, 0, "zero\r\n"},
        {"remove the widest line", 24, base.size(), ""},
        {"replace everything", 0, base.size(), "x"},
        {"clear", 0, base.size(), ""},
    };
    for (float wrap : {0.0f, 40.0f}) {
        for (const auto& c : cases) {
            EditTextModel model = Laid(base, true, wrap);
            FakeMeasurer measurer(wrap);
            model.Replace(c.from, c.to, c.bytes, measurer);
            std::string expected = base;
            expected.replace(c.from, c.to - c.from, c.bytes);
            ExpectSameLayout(model, Laid(expected, true, wrap), c.what);
        }
    }
}

TEST(EditTextEdits, AnEditMeasuresOnlyTheLinesItTouches) {
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += "line\r\n";
    EditTextModel model = Laid(text);
    FakeMeasurer measurer;
    model.Replace(text.size(), text.size(), "x", measurer);
    EXPECT_EQ(measurer.calls, 1);
    model.Replace(6, 6, "a\r\nb", measurer); // one line becomes two
    EXPECT_EQ(measurer.calls, 3);
    EXPECT_EQ(model.LineCount(), 1002);
    EXPECT_EQ(model.LineText(1002), "x");
}

// Lines one line high are placed without being measured, and measured once
// each when asked; the widest is that of the lines measured. Wrapped lines
// are all measured at once: their heights place the lines below.
TEST(EditTextLayout, LinesAreMeasuredWhenShownUnlessTheyWrap) {
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += std::string(std::size_t(1 + i % 10), 'w') + "\r\n";
    EditTextModel model;
    model.SetText(text, true, DuiEditInputMode::Normal, "*");
    model.SetLayoutRules(14, false);
    FakeMeasurer measurer;
    model.Layout(measurer);
    EXPECT_EQ(measurer.calls, 0);
    EXPECT_EQ(model.Line(1001).y, 14000);
    EXPECT_EQ(model.TotalHeight(), 14014);
    EXPECT_EQ(model.WidestLine(), 0);

    model.MeasureLines(3, 5, measurer); // 3, 4 and 5 bytes of 6 pixels
    EXPECT_EQ(measurer.calls, 3);
    EXPECT_EQ(model.WidestLine(), 30);
    model.MeasureLines(0, 10, measurer); // 1-2 and 6-10 are new
    EXPECT_EQ(measurer.calls, 10);
    EXPECT_EQ(model.WidestLine(), 60);
    model.MeasureLines(990, 5000, measurer);
    EXPECT_EQ(measurer.calls, 22);
    EXPECT_EQ(model.Line(1000).width, 60);

    model.SetLayoutRules(14, true);
    FakeMeasurer wrapped(40);
    model.Layout(wrapped);
    EXPECT_EQ(wrapped.calls, 1001);
    EXPECT_EQ(model.Line(10).height, 28); // 60 pixels in rows of 40
}

TEST(EditTextWords, DigitsAndLettersMakeAWordAndAtLeastOneCharacterIsTaken) {
    const struct {
        const char* line;
        int column;
        int from, to;
    } cases[] = {
        {"abc_def", 1, 0, 3},
        {"abc_def", 3, 0, 3}, // just after the word
        {"abc_def", 5, 4, 7},
        {"A1b2 x", 2, 0, 4},
        {"__", 0, 0, 1},   // no word: the character after
        {"ab__", 4, 3, 4}, // at the end: the character before
        {"\xD6\xD0\xB9\xFA"
         "ab",
         1, 1, 2}, // 中国ab: Chinese is not a word character
        {"\xD6\xD0\xB9\xFA"
         "ab",
         2, 2, 4},
        {"", 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordAround(c.line, c.column), std::make_pair(c.from, c.to)) << c.line << " @" << c.column;
}

TEST(EditTextTyping, EachModeAcceptsItsCharacters) {
    using Mode = DuiEditInputMode;
    const struct {
        Mode mode;
        const char* typed;
        const char* text;
        const char* accepted;
    } cases[] = {
        {Mode::Normal, "a1 .-~", "", "a1 .-~"},   {Mode::Masked, "a1", "", "a1"},
        {Mode::ReadOnly, "a1", "", ""},           {Mode::Integer, "-12a.x", "", "-12"},
        {Mode::Decimal, "-1./9a,", "", "-1./9"},  {Mode::Decimal, ".5", "1.2", "5"}, // one '.' only
        {Mode::Normal, "\x1c\x1f\x7f\t", "", ""}, // control characters never
    };
    for (const auto& c : cases) {
        std::string accepted;
        for (const char* p = c.typed; *p; ++p)
            if (AcceptsTypedCharacter(c.mode, static_cast<unsigned char>(*p), c.text))
                accepted += *p;
        EXPECT_EQ(accepted, c.accepted) << int(c.mode) << " " << c.typed;
    }
}

} // namespace
