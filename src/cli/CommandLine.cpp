/*
 * Parses GBK arguments into positional ones and named options, writes GBK text to stdout or stderr
 * in the chosen encoding, and reads argument files with a failure message. Parse keeps options in
 * the order given, so Value takes the last match and Values takes all of them. Fail, UsageError
 * and Notice all go through WriteError.
 */
#include "cli/CommandLine.h"

#include "util/CodePage.h"

#include <cstdio>
#include <fstream>
#include <iterator>

bool CliArguments::Parse(std::span<const CliArgument> arguments, std::span<const CliOption> accepted,
                         std::string& error) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& text = arguments[i].gbk;
        // Only text of at least three bytes that begins with "--" is an option, so "--" alone and
        // "-x" are positional; for example, "--max" gives the name "max".
        if (text.size() < 3 || text.compare(0, 2, "--") != 0) {
            m_positional.push_back(arguments[i]);
            continue;
        }
        std::string name = text.substr(2);
        const CliOption* option = nullptr;
        // Every candidate is checked, so with a duplicate name in accepted the last one wins.
        for (const CliOption& candidate : accepted) {
            if (candidate.name == name)
                option = &candidate;
        }
        if (!option) {
            error = Message("未知的选项：") + text;
            return false;
        }
        if (!option->takesValue) {
            // A flag keeps an empty argument so that Has still finds it through Value.
            m_options.emplace_back(name, CliArgument{});
            continue;
        }
        if (i + 1 >= arguments.size()) {
            error = Message("选项缺少参数：") + text;
            return false;
        }
        // The value is the next argument whatever it holds, even one beginning with "--"; ++i
        // skips it in the loop.
        m_options.emplace_back(name, arguments[++i]);
    }
    return true;
}

bool CliArguments::Has(std::string_view name) const {
    return Value(name) != nullptr;
}

const CliArgument* CliArguments::Value(std::string_view name) const {
    const CliArgument* found = nullptr;
    for (const auto& [optionName, value] : m_options) {
        if (optionName == name)
            found = &value;
    }
    return found;
}

std::vector<const CliArgument*> CliArguments::Values(std::string_view name) const {
    std::vector<const CliArgument*> values;
    for (const auto& [optionName, value] : m_options) {
        if (optionName == name)
            values.push_back(&value);
    }
    return values;
}

std::string EncodeText(std::string_view gbk, CliEncoding encoding) {
    return encoding == CliEncoding::Utf8 ? GbkToUtf8(gbk) : std::string(gbk);
}

void CliOutput::Write(std::string_view gbk) {
    std::string bytes = EncodeText(gbk, m_chosen.value_or(CliEncoding::Utf8));
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

void CliOutput::WriteError(std::string_view gbk) {
    std::string bytes = EncodeText(gbk, m_chosen.value_or(CliEncoding::Utf8));
    bytes += '\n';
    // Flushing stdout first keeps earlier output ahead of the message when both streams go to the
    // same place.
    std::fflush(stdout);
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
}

CliExit CliOutput::Fail(std::string_view gbk) {
    WriteError(gbk);
    return CliExit::Failure;
}

CliExit CliOutput::UsageError(std::string_view gbk) {
    std::string text(gbk);
    text += '\n';
    text += Message("用法见 ");
    text += m_helpCommand.empty() ? "titlegen --help" : m_helpCommand;
    WriteError(text);
    return CliExit::Usage;
}

std::string Message(std::string_view utf8) {
    return Utf8ToGbk(utf8);
}

std::string PathText(const std::filesystem::path& path) {
    return Utf16ToGbk(path.u16string());
}

CliExit ReadArgumentFile(const CliArgument& file, CliOutput& output, std::string& bytes) {
    if (!ReadFileBytes(file.path, bytes))
        return output.Fail(Message("无法读取文件：") + file.gbk);
    return CliExit::Success;
}
