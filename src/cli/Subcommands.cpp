/*
 * Holds the table of subcommands, each with the options it accepts, its run function and its help
 * texts, and builds help text from that table. FindSubcommand and UsageLine walk kSubcommands in
 * order, so the first entry with a given name wins and the usage line lists names in table order.
 * OverviewHelp and SubcommandHelp turn each UTF-8 literal into GBK through Message before joining
 * them.
 */
#include "cli/Subcommands.h"

#include "cli/CliRootWords.h"

namespace {

// load and optimise share this list, which holds only --banned.
const CliOption kRootWordOptions[] = {kBannedOption};
// shares and allow-banned are compose's only flags; every other option takes a value, and main and
// mains may repeat, since ReadMainWordBox reads all their values.
const CliOption kComposeOptions[] = {
    kBannedOption,     {"main", true}, {"mains", true},   {"min", true},    {"max", true}, {"pos-min", true},
    {"pos-max", true}, {"seed", true}, {"shares", false}, {"format", true}, {"out", true},
    {"allow-banned", false},
};
const CliOption kCheckOptions[] = {kBannedOption};

// These strings are UTF-8 until Message turns them into GBK. Each details text ends in a line end,
// so SubcommandHelp appends the encoding line right after it.
const Subcommand kSubcommands[] = {
    {"load", kRootWordOptions, RunLoadCommand, "读入词根文件，每行输出 编号<TAB>词根<TAB>权重",
     "titlegen load 词根.txt --banned 违规词.txt",
     "用法：titlegen load 词根文件 [--banned 违规词文件]\n"
     "按“导入”按钮的方式读入词根文件（“词根<TAB>权重”或每行一个词根；GBK、UTF-8 或 UTF-16，\n"
     "任何换行），每行输出一个词根：编号<TAB>词根<TAB>权重。\n"
     "  --banned 文件         违规词文件，每行一个词，与整行相同的词根不读入；默认为\n"
     "                        titlegen 所在文件夹中的“违规词.txt”，没有这个文件时不禁词\n"},
    {"optimise", kRootWordOptions, RunOptimiseCommand, "读入词根文件后做词根优化，输出同 load",
     "titlegen optimise 词根.txt",
     "用法：titlegen optimise 词根文件 [--banned 违规词文件]\n"
     "读入词根文件后做“词根优化”（去掉被更长的词根包含的词根），输出同 load。\n"
     "  --banned 文件         同 load\n"},
    {"compose", kComposeOptions, RunComposeCommand, "按商品主词组合标题，输出结果框中的标题",
     "titlegen compose 词根.txt --main 连衣裙--100 --seed 7 --out 标题.txt",
     "用法：titlegen compose 词根文件 (--main 主词--数量 … | --mains 主词文件) [选项]\n"
     "按商品主词组合标题，与主窗口的“开始组合”相同；默认输出结果框中的标题，每行一个。\n"
     "  --main 主词--数量     商品主词框的一行，可重复\n"
     "  --mains 文件          商品主词框的内容，每行“主词--数量”（GBK、UTF-8 或 UTF-16，\n"
     "                        任何换行）；与 --main 同用时文件中的行在前\n"
     "  --min 58 --max 60     标题长度范围，按 GBK 字节计（汉字 2，字母和数字 1）\n"
     "  --pos-min 1 --pos-max 15\n"
     "                        主词所在词位的范围\n"
     "  --banned 文件         违规词文件，同 load；含违规词的词根不读入，含违规词的标题（违规词在\n"
     "                        词根之内或跨两个词根，同 check）不采用，跳过的个数写在标准错误上\n"
     "  --allow-banned        采用含违规词的标题（只去掉与违规词完全相同的词根）\n"
     "  --seed N              随机种子（非负整数），给出后结果可以重现\n"
     "  --format text|tsv|jsonl\n"
     "                        text：结果框的内容（默认）；tsv：每行 主词<TAB>标题；jsonl：每个标题\n"
     "                        一个 JSON 对象 {\"main\":主词,\"title\":标题,\"bytes\":GBK 字节数,\n"
     "                        \"position\":主词是标题的第几个词（主词跨两个词根时为 null）}，\n"
     "                        最后一行是 {\"titles\":标题数,\"skipped\":跳过的含违规词标题数}\n"
     "  --out 文件            把结果写入文件：先写临时文件再改名，写入失败时原文件不变；\n"
     "                        CR LF 换行，默认 GBK（与主程序保存的相同，可用 load 读回），\n"
     "                        jsonl 默认 UTF-8；--encoding 指定时按它\n"
     "  --shares              结果之后输出一行“--”和带几率的词根行：编号<TAB>词根<TAB>权重<TAB>几率；\n"
     "                        有 --out 时标准输出上只有词根行\n"},
    {"check", kCheckOptions, RunCheckCommand, "找出标题文件中含违规词的标题",
     "titlegen check 标题.txt --banned 违规词.txt",
     "用法：titlegen check 标题文件 [--banned 违规词文件]\n"
     "找出含违规词的标题：违规词出现在标题中任何位置都算，两个词根相接之处也算；区分大小写，\n"
     "只从字的边界开始匹配。每个这样的标题输出一行：行号<TAB>标题<TAB>违规词,违规词。\n"
     "标题文件可为 GBK、UTF-8 或 UTF-16，任何换行。\n"
     "  --banned 文件         违规词文件，每行一个词；默认为 titlegen 所在文件夹中的\n"
     "                        “违规词.txt”，没有这个文件时失败\n"},
};

// Used by both help texts; SubcommandHelp indents it by two spaces to match the option lines of
// details.
const char kEncodingHelp[] = "--encoding utf8|gbk   标准输出和标准错误的编码，默认 utf8\n";
const char kExitCodeHelp[] = "退出码：0 成功；1 失败（程序的提示在标准错误上）；2 命令行用法错误；\n"
                             "        3 check 找到了含违规词的标题\n";

} // namespace

// The span covers the whole fixed table, in its order.
std::span<const Subcommand> Subcommands() {
    return kSubcommands;
}

const Subcommand* FindSubcommand(std::string_view name) {
    for (const Subcommand& subcommand : kSubcommands) {
        if (subcommand.name == name)
            return &subcommand;
    }
    return nullptr;
}

// With the table as it stands, this joins to load|optimise|compose|check.
std::string UsageLine() {
    std::string names;
    for (const Subcommand& subcommand : kSubcommands) {
        if (!names.empty())
            names += '|';
        names += subcommand.name;
    }
    // The names are ASCII, which GBK holds unchanged, so only the literals around them pass
    // through Message.
    return Message("用法：titlegen ") + names + Message(" 参数… [--encoding utf8|gbk]");
}

std::string OverviewHelp() {
    std::string help = Message("titlegen：标题组合器的命令行版，读入、组合和违规词的规则与主程序相同。\n\n");
    help += UsageLine();
    help += Message("\n      titlegen 子命令 --help    子命令的用法\n\n子命令：\n");
    for (const Subcommand& subcommand : kSubcommands) {
        std::string name(subcommand.name);
        // Pads the name with spaces to ten bytes so the summaries line up; resize would cut a name
        // longer than ten bytes.
        name.resize(10, ' ');
        help += "  " + name + Message(subcommand.summary) + "\n";
        // The example line's indent of twelve spaces lines up with the summary, which follows two
        // spaces and a ten-byte name.
        help += Message("            例：") + Message(subcommand.example) + "\n";
    }
    help += "\n";
    help += Message(kEncodingHelp);
    help += Message("没有 --banned 时，titlegen 所在文件夹中的“违规词.txt”即违规词表，与主程序相同。\n");
    help += Message(kExitCodeHelp);
    return help;
}

std::string SubcommandHelp(const Subcommand& subcommand) {
    std::string help = Message(subcommand.details);
    help += "  " + Message(kEncodingHelp);
    help += Message("例：") + Message(subcommand.example) + "\n";
    help += Message(kExitCodeHelp);
    return help;
}
