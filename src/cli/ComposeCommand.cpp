// titlegen compose ROOTS --main 'WORD--COUNT' [--main ...] [--mains FILE]
//     [--min 58] [--max 60] [--pos-min 1] [--pos-max 15] [--banned FILE]
//     [--allow-banned] [--seed N] [--format text|tsv|jsonl] [--out FILE] [--shares]
// Runs a generation over the main-word lines and prints the titles as the
// result box would hold them, one per line, or as rows a script takes apart;
// --out writes them to a file instead. --shares then prints "--" and the rows
// with their share. Titles that hold a banned word are skipped, as in the
// window, unless --allow-banned; how many is said on stderr, and jsonl ends
// with {"titles":N,"skipped":M}. The program's messages go to stderr, and any
// of them makes the exit code 1.
#include "cli/CliRootWords.h"
#include "cli/Subcommands.h"
#include "generate/BannedTitleFilter.h"
#include "generate/GenerationRun.h"
#include "generate/MainWordSpec.h"
#include "generate/RandomGenerator.h"
#include "generate/RunResults.h"
#include "util/AtomicFile.h"
#include "util/Gbk.h"
#include "util/TextFile.h"
#include "util/TextSplit.h"
#include "words/MemoryRowTable.h"
#include "words/RootWordList.h"

#include <charconv>
#include <cstdio>
#include <optional>

namespace {

// The boxes of the main window, filled from the command line once.
class CommandLineInput : public TitleEngineInput {
public:
    CommandLineInput(const CliArguments& arguments, std::string mainWordBox, const RowTable& list)
        : m_mainWordBox(std::move(mainWordBox)) {
        m_minimum = ValueOr(arguments, "min", "58");
        m_maximum = ValueOr(arguments, "max", "60");
        m_positionMinimum = ValueOr(arguments, "pos-min", "1");
        m_positionMaximum = ValueOr(arguments, "pos-max", "15");
        m_rows = ReadRootWords(list);
    }

    std::string MainWordBoxText() override { return m_mainWordBox; }
    std::string MinimumLengthText() override { return m_minimum; }
    std::string MaximumLengthText() override { return m_maximum; }
    std::string PositionMinimumText() override { return m_positionMinimum; }
    std::string PositionMaximumText() override { return m_positionMaximum; }
    std::vector<RootWord> RootWords() override { return m_rows; }
    const std::vector<RootWord>& Rows() const { return m_rows; }

private:
    static std::string ValueOr(const CliArguments& arguments, std::string_view name, const char* fallback) {
        const CliArgument* value = arguments.Value(name);
        return value ? value->gbk : fallback;
    }

    std::string m_mainWordBox;
    std::string m_minimum, m_maximum, m_positionMinimum, m_positionMaximum;
    std::vector<RootWord> m_rows;
};

struct ComposedTitle {
    std::string text;
    std::string mainWord;
    std::size_t mainWordPosition;
};

class CommandLineReport : public TitleEngineReport {
public:
    explicit CommandLineReport(CliOutput& output) : m_output(output) {}

    void RunStarted(std::int32_t) override {}
    void TitleAccepted(const AcceptedTitle& title) override {
        m_titles.push_back({std::string(title.text), std::string(title.mainWord), title.mainWordPosition});
    }
    void PhaseChanged(TitleRunPhase) override {}
    void ShowMessage(const RunMessage& message) override {
        m_output.Fail(message.text);
        m_messagesShown = true;
    }
    bool StopRequested() override { return false; }
    bool MessagesShown() const { return m_messagesShown; }
    const std::vector<ComposedTitle>& Titles() const { return m_titles; }

private:
    CliOutput& m_output;
    std::vector<ComposedTitle> m_titles;
    bool m_messagesShown = false;
};

enum class ResultFormat {
    Text,      // the result box's lines
    Tsv,       // main word TAB title
    JsonLines, // {"main":…,"title":…,"bytes":…,"position":…}
};

std::optional<ResultFormat> ParseFormat(std::string_view text) {
    if (text == "text")
        return ResultFormat::Text;
    if (text == "tsv")
        return ResultFormat::Tsv;
    if (text == "jsonl")
        return ResultFormat::JsonLines;
    return std::nullopt;
}

std::optional<std::uint64_t> ParseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return seed;
}

// The main-word box as the command line fills it: the lines of each --mains
// file, then each --main.
CliExit ReadMainWordBox(const CliArguments& arguments, CliOutput& output, std::string& box) {
    std::vector<std::string> lines;
    for (const CliArgument* file : arguments.Values("mains")) {
        std::string bytes;
        if (CliExit exit = ReadArgumentFile(*file, output, bytes); exit != CliExit::Success)
            return exit;
        for (std::string& line : SplitLines(DecodeTextFile(bytes)))
            lines.push_back(std::move(line));
    }
    for (const CliArgument* line : arguments.Values("main"))
        lines.push_back(line->gbk);
    box.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            box += "\r\n";
        box += lines[i];
    }
    return CliExit::Success;
}

// A JSON string of GBK text, escaped character by character: the second byte
// of a double-byte character may be 0x5C, which is no backslash there.
void AppendJsonString(std::string_view gbk, std::string& out) {
    out += '"';
    for (std::size_t i = 0; i < gbk.size(); i += GbkCharLength(gbk, i)) {
        const unsigned char c = static_cast<unsigned char>(gbk[i]);
        if (GbkCharLength(gbk, i) == 2) {
            out.append(gbk.substr(i, 2));
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

std::string FormatTitles(ResultFormat format, const RunResults& results,
                         const std::vector<ComposedTitle>& titles, std::int32_t skipped, std::string_view lineEnd) {
    std::string text;
    if (format == ResultFormat::Text) {
        for (const std::string& line : SplitLines(results.resultText))
            text.append(line).append(lineEnd);
        return text;
    }
    for (const ComposedTitle& title : titles) {
        if (format == ResultFormat::Tsv) {
            text.append(title.mainWord).append("\t").append(title.text);
        } else {
            text += "{\"main\":";
            AppendJsonString(title.mainWord, text);
            text += ",\"title\":";
            AppendJsonString(title.text, text);
            text += ",\"bytes\":" + std::to_string(title.text.size()) + ",\"position\":";
            text += title.mainWordPosition > 0 ? std::to_string(title.mainWordPosition) : "null";
            text += '}';
        }
        text.append(lineEnd);
    }
    if (format == ResultFormat::JsonLines)
        text.append("{\"titles\":" + std::to_string(titles.size()) + ",\"skipped\":" + std::to_string(skipped) + "}")
            .append(lineEnd);
    return text;
}

// A file holds CR LF lines, in GBK as the program saves them (so that they
// load back as root words), but JSON in UTF-8, as JSON is; --encoding decides
// where it is given.
CliEncoding FileEncoding(ResultFormat format, const CliOutput& output) {
    return output.ChosenEncoding().value_or(format == ResultFormat::JsonLines ? CliEncoding::Utf8
                                                                              : CliEncoding::Gbk);
}

} // namespace

CliExit RunComposeCommand(const CliArguments& arguments, CliOutput& output) {
    ResultFormat format = ResultFormat::Text;
    if (const CliArgument* formatText = arguments.Value("format")) {
        std::optional<ResultFormat> parsed = ParseFormat(formatText->gbk);
        if (!parsed)
            return output.UsageError(Message("未知的格式：") + formatText->gbk);
        format = *parsed;
    }
    RandomGenerator random;
    if (const CliArgument* seedText = arguments.Value("seed")) {
        std::optional<std::uint64_t> seed = ParseSeed(seedText->gbk);
        if (!seed)
            return output.UsageError(Message("种子必须是非负整数：") + seedText->gbk);
        random.Seed(*seed);
    }

    MemoryRowTable list;
    if (CliExit exit = LoadRootWordFile(arguments, output, list); exit != CliExit::Success)
        return exit;
    std::string mainWordBox;
    if (CliExit exit = ReadMainWordBox(arguments, output, mainWordBox); exit != CliExit::Success)
        return exit;

    CommandLineInput input(arguments, std::move(mainWordBox), list);
    if (std::optional<RunMessage> refused = CheckBeforeStart(input.MainWordBoxText(), input.Rows().size()))
        return output.Fail(refused->text);

    BannedTitleFilter filter;
    if (!arguments.Has("allow-banned")) {
        BannedWordList banned;
        if (CliExit exit = ReadBannedWords(arguments, WithoutBannedFile::BanNothing, output, banned);
            exit != CliExit::Success)
            return exit;
        filter = BannedTitleFilter(banned.Words());
    }
    CommandLineReport report(output);
    GenerationRun run(input, report, random, &filter);
    if (run.Run() == GenerationRun::End::FormatError)
        return CliExit::Failure;
    const std::int32_t skipped = run.State().skippedBanned;
    if (skipped > 0)
        output.Notice(Message("跳过了 ") + std::to_string(skipped) + Message(" 个含违规词的标题"));

    RunResults results = CollectRunResults(run.State(), input.Rows());
    std::string shareRows;
    if (arguments.Has("shares")) {
        for (int row = 1; row <= list.RowCount(); ++row)
            list.SetCellText(row, kShareColumn, results.shares[static_cast<std::size_t>(row - 1)]);
        shareRows = RootWordRowsText(list, ShareColumn::With);
    }
    if (const CliArgument* out = arguments.Value("out")) {
        const std::string text = FormatTitles(format, results, report.Titles(), skipped, "\r\n");
        if (!WriteFileAtomically(out->path, EncodeText(text, FileEncoding(format, output))))
            return output.Fail(Message("无法写入文件：") + out->gbk);
        output.Write(shareRows); // the titles are in the file: no separator
    } else {
        output.Write(FormatTitles(format, results, report.Titles(), skipped, "\n"));
        if (!shareRows.empty()) {
            output.Write("--\n");
            output.Write(shareRows);
        }
    }
    return report.MessagesShown() ? CliExit::Failure : CliExit::Success;
}
