// titlegen, the command-line composer: titlegen SUBCOMMAND ARGUMENTS
// [--encoding utf8|gbk], titlegen --help, titlegen SUBCOMMAND --help.
// Arguments arrive in the terminal's encoding (UTF-8 here, UTF-16 on Windows)
// and are used as GBK; output is UTF-8 unless --encoding gbk.
#include "cli/CliPlatform.h"
#include "cli/CommandLine.h"
#include "cli/Subcommands.h"

#include <algorithm>
#include <optional>

namespace {

bool IsHelpOption(const CliArgument& argument) {
    return argument.gbk == "--help" || argument.gbk == "-h";
}

// Takes --encoding out of the arguments wherever it stands.
bool TakeEncoding(std::vector<CliArgument>& arguments, std::optional<CliEncoding>& encoding,
                  std::string& error) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i].gbk != "--encoding")
            continue;
        if (i + 1 >= arguments.size()) {
            error = Message("选项缺少参数：--encoding");
            return false;
        }
        const std::string& value = arguments[i + 1].gbk;
        if (value == "gbk" || value == "GBK") {
            encoding = CliEncoding::Gbk;
        } else if (value == "utf8" || value == "utf-8" || value == "UTF-8") {
            encoding = CliEncoding::Utf8;
        } else {
            error = Message("未知的编码：") + value;
            return false;
        }
        arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                        arguments.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        --i;
    }
    return true;
}

// titlegen help [SUBCOMMAND], titlegen --help
CliExit ShowHelp(std::span<const CliArgument> topics, CliOutput& output) {
    if (topics.empty()) {
        output.Write(OverviewHelp());
        return CliExit::Success;
    }
    const Subcommand* subcommand = FindSubcommand(topics[0].gbk);
    if (!subcommand)
        return output.UsageError(Message("未知的子命令：") + topics[0].gbk);
    output.Write(SubcommandHelp(*subcommand));
    return CliExit::Success;
}

CliExit Run(std::span<const CliArgument> arguments, CliOutput& output) {
    if (arguments.empty())
        return output.UsageError(UsageLine());
    if (IsHelpOption(arguments[0]) || arguments[0].gbk == "help")
        return ShowHelp(arguments.subspan(1), output);
    const Subcommand* subcommand = FindSubcommand(arguments[0].gbk);
    if (!subcommand)
        return output.UsageError(Message("未知的子命令：") + arguments[0].gbk);

    output.SetHelpCommand("titlegen " + std::string(subcommand->name) + " --help");
    const std::span<const CliArgument> rest = arguments.subspan(1);
    if (std::any_of(rest.begin(), rest.end(), IsHelpOption)) {
        output.Write(SubcommandHelp(*subcommand));
        return CliExit::Success;
    }
    CliArguments parsed;
    std::string error;
    if (!parsed.Parse(rest, subcommand->options, error))
        return output.UsageError(error);
    return subcommand->run(parsed, output);
}

} // namespace

int main(int argc, char** argv) {
    UseBinaryConsole();
    std::vector<CliArgument> arguments = CommandLineArguments(argc, argv);
    std::optional<CliEncoding> encoding;
    std::string error;
    if (!TakeEncoding(arguments, encoding, error))
        return static_cast<int>(CliOutput(std::nullopt).UsageError(error));
    CliOutput output(encoding);
    return static_cast<int>(Run(arguments, output));
}
