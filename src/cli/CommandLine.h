// What every titlegen subcommand shares: its arguments in GBK (with the path
// each one names, in the system's own form), option parsing, exit codes,
// reading files, and output in the chosen encoding.
#pragma once

#include "util/FileBytes.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct CliArgument {
    std::string gbk;            // the text, for the program's use
    std::filesystem::path path; // the same argument as a file name, unconverted
};

// An option a subcommand accepts: "--name VALUE" or, without a value, a flag.
// A repeated option keeps every value.
struct CliOption {
    std::string_view name;
    bool takesValue;
};

// The exit codes of titlegen, as its help text and the README list them.
enum class CliExit : int {
    Success = 0,
    Failure = 1,        // the program's own failure message is on stderr
    Usage = 2,          // the command line is not one titlegen understands
    TitlesAffected = 3, // check: some title holds a banned word
};

class CliArguments {
public:
    // False with a message (GBK) for an unknown option or a missing value.
    bool Parse(std::span<const CliArgument> arguments, std::span<const CliOption> accepted,
               std::string& error);

    const std::vector<CliArgument>& Positional() const { return m_positional; }
    bool Has(std::string_view name) const;
    // The last value given, or nullptr.
    const CliArgument* Value(std::string_view name) const;
    std::vector<const CliArgument*> Values(std::string_view name) const;

private:
    std::vector<CliArgument> m_positional;
    std::vector<std::pair<std::string, CliArgument>> m_options;
};

enum class CliEncoding { Utf8, Gbk };

// The program's GBK text in an encoding.
std::string EncodeText(std::string_view gbk, CliEncoding encoding);

// Writes the program's GBK text to stdout and stderr in the chosen encoding.
class CliOutput {
public:
    // chosen: the encoding --encoding asked for, if any; stdout and stderr
    // are UTF-8 without it.
    explicit CliOutput(std::optional<CliEncoding> chosen) : m_chosen(chosen) {}

    std::optional<CliEncoding> ChosenEncoding() const { return m_chosen; }
    // Where to find help after a usage error, such as "titlegen compose --help".
    void SetHelpCommand(std::string_view gbk) { m_helpCommand = gbk; }

    void Write(std::string_view gbk);
    // Writes the message and a line end to stderr; returns CliExit::Failure.
    CliExit Fail(std::string_view gbk);
    // Writes a notice and a line end to stderr; the command goes on.
    void Notice(std::string_view gbk) { WriteError(gbk); }
    // Writes the message and where to find help to stderr; returns CliExit::Usage.
    CliExit UsageError(std::string_view gbk);

private:
    void WriteError(std::string_view gbk);

    std::optional<CliEncoding> m_chosen;
    std::string m_helpCommand;
};

// The program's messages are written here in UTF-8 and used as GBK.
std::string Message(std::string_view utf8);

// A file name as the program's GBK text, for messages.
std::string PathText(const std::filesystem::path& path);

// The whole file an argument names; after writing "无法读取文件：NAME" when it
// cannot be read, CliExit::Failure.
CliExit ReadArgumentFile(const CliArgument& file, CliOutput& output, std::string& bytes);
