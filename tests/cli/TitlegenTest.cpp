// titlegen end to end: the built program run on small files written here.
#include "util/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

namespace fs = std::filesystem;

// On Windows the program is found from this test's own path, two folders above the test program's
// folder and then in src/cli; elsewhere the build passes its path in TC_TITLEGEN_PATH.
fs::path TitlegenPath() {
#ifdef _WIN32
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    return fs::path(self).parent_path().parent_path().parent_path() / "src" / "cli" / "titlegen.exe";
#else
    return TC_TITLEGEN_PATH;
#endif
}

class Titlegen : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the run's random seed and the test's name, so each test of this
        // fixture has a folder of its own.
        m_dir = fs::temp_directory_path() /
                ("titlegen-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path Write(const fs::path& name, std::string_view bytes) {
        fs::path path = m_dir / name;
        // Binary mode with an explicit size, so CR LF stays as given and GBK bytes pass through
        // unchanged.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // The command line is written in UTF-8 on both systems (see Run).
    static std::string Quote(const fs::path& path) {
        // u8string gives UTF-8 on every system; string() on Windows would give the ANSI code page,
        // which cannot hold every character.
        const std::u8string name = path.u8string();
        return "\"" + std::string(name.begin(), name.end()) + "\"";
    }

    static std::string ReadAll(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    // Runs titlegen with the arguments (already quoted where needed); stdout
    // and stderr come back as bytes.
    int Run(const std::string& arguments, std::string& out, std::string& err) {
        // popen reads only stdout, so stderr goes to a file in the test folder and is read once
        // the program has ended.
        fs::path errFile = m_dir / "stderr.txt";
        std::string command = Quote(TitlegenPath()) + " " + arguments + " 2>" + Quote(errFile);
#ifdef _WIN32
        // cmd.exe strips the outer quotes of a command line that starts with one.
        command = "\"" + command + "\"";
        // The UTF-8 command becomes UTF-16 for _wpopen, so Chinese file names and arguments reach
        // the shell intact; rb keeps the output's CR LF as the program wrote it.
        FILE* pipe = _wpopen(fs::path(Utf8ToUtf16(command)).c_str(), L"rb");
#else
        FILE* pipe = popen(command.c_str(), "r");
#endif
        EXPECT_NE(pipe, nullptr);
        out.clear();
        char buffer[4096];
        // The loop tests pipe first, so a failed popen reads nothing; otherwise it reads until
        // fread returns 0 at the end of the program's output.
        for (std::size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
#ifdef _WIN32
        int status = _pclose(pipe);
#else
        int status = pclose(pipe);
        // pclose returns a wait status; the exit code is taken from it only for a normal exit, and
        // a program ended by a signal gives -1.
        status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
        // Read only after pclose, when the program has finished writing the file.
        std::ifstream errStream(errFile, std::ios::binary);
        err.assign(std::istreambuf_iterator<char>(errStream), std::istreambuf_iterator<char>());
        return status;
    }

    fs::path m_dir;
};

TEST_F(Titlegen, LoadAndOptimise) {
    fs::path weighted =
        Write("weighted.txt", Utf8ToGbk("连衣裙\t250\r\n修身\t5\r\n连衣裙女\t30\r\n百搭\r\n"));
    // UTF-8 with a byte-order mark and LF, with 连衣裙 given twice.
    fs::path utf8 = Write("utf8.txt", "\xEF\xBB\xBF连衣裙\n修身\n连衣裙\n");
    fs::path banned = Write("banned.txt", Utf8ToGbk("修身\n"));
    const struct {
        std::string arguments;
        std::string out;
    } cases[] = {
        {"load " + Quote(weighted), "1\t连衣裙\t100\n2\t修身\t2\n3\t连衣裙女\t12\n"},
        {"load " + Quote(utf8), "1\t连衣裙\t1\n2\t修身\t1\n"},
        {"load " + Quote(weighted) + " --banned " + Quote(banned), "1\t连衣裙\t100\n2\t连衣裙女\t12\n"},
        {"--encoding utf8 load " + Quote(utf8), "1\t连衣裙\t1\n2\t修身\t1\n"},
        {"optimise " + Quote(weighted), "1\t连衣裙女\t12\n2\t修身\t2\n"},
        {"optimise --banned " + Quote(banned) + " " + Quote(weighted), "1\t连衣裙女\t12\n"},
    };
    // The expected weights are the file's weights times 100/250, so 250 becomes 100, 5 becomes 2
    // and 30 becomes 12. 百搭, which had no weight, is not listed, and the repeated 连衣裙 is listed
    // once. optimise drops 连衣裙, which lies inside 连衣裙女, and --banned works before or after the
    // file.
    for (const auto& c : cases) {
        std::string out, err;
        EXPECT_EQ(Run(c.arguments, out, err), 0) << c.arguments << "\n" << err;
        EXPECT_EQ(out, c.out) << c.arguments;
        EXPECT_EQ(err, "") << c.arguments;
    }
}

// Without --banned, the banned-word file beside titlegen applies, as beside the program.
TEST_F(Titlegen, BannedWordsBesideTheProgram) {
    fs::path roots = Write("roots.txt", Utf8ToGbk("连衣裙\r\n修身\r\n"));
    // This file sits next to titlegen, outside the test folder, so TearDown would not remove it.
    fs::path beside = TitlegenPath().parent_path() / fs::path(u8"违规词.txt");
    std::string out, err;
    // check needs banned words: without any file it fails rather than pass every title.
    EXPECT_EQ(Run("check " + Quote(roots), out, err), 1);
    // 无法读取文件： is seven characters, 21 bytes in UTF-8, so stderr is compared as UTF-8 here.
    EXPECT_EQ(err.substr(0, 21), "无法读取文件：") << err;
    EXPECT_NE(err.find("违规词.txt"), std::string::npos) << err;

    std::ofstream(beside, std::ios::binary) << Utf8ToGbk("修身\r\n");
    int loadStatus = Run("load " + Quote(roots), out, err);
    std::string loaded = out;
    int checkStatus = Run("check " + Quote(roots), out, err);
    // Removed right after the last run that needs it and before the checks, so no later test finds
    // it.
    fs::remove(beside);
    EXPECT_EQ(loadStatus, 0) << err;
    EXPECT_EQ(loaded, "1\t连衣裙\t1\n");
    // Exit 3 with row 2, the row holding 修身; each row gives the line number, the title and the
    // banned word it holds.
    EXPECT_EQ(checkStatus, 3) << err;
    EXPECT_EQ(out, "2\t修身\t修身\n");
}

TEST_F(Titlegen, GbkOutputAndChineseFileNames) {
    fs::path file = Write(fs::path(u8"词根.txt"), Utf8ToGbk("连衣裙\t5\r\n"));
    std::string out, err;
    // --encoding is taken after the file name too.
    ASSERT_EQ(Run("load " + Quote(file) + " --encoding gbk", out, err), 0) << err;
    EXPECT_EQ(out, "1\t\xC1\xAC\xD2\xC2\xC8\xB9\t5\n"); // 连衣裙 in GBK
}

// Usage errors exit with 2 and point at the help; the program's own failures exit with 1.
TEST_F(Titlegen, Failures) {
    fs::path file = Write("a.txt", "a\r\n");
    // help compile is a usage error because compile is no subcommand. A second file, an option
    // given last without its value and an unknown encoding all exit 2. A file that cannot be read
    // exits 1, whether it is the root-word, banned-word or title file.
    const struct {
        std::string arguments;
        int status;
        std::string message; // the start of stderr
    } cases[] = {
        {"", 2, "用法：titlegen load|optimise|compose|check 参数…"},
        {"compile", 2, "未知的子命令：compile\n用法见 titlegen --help"},
        {"--colour", 2, "未知的子命令：--colour"},
        {"help compile", 2, "未知的子命令：compile"},
        {"load", 2, "请给出一个词根文件\n用法见 titlegen load --help"},
        {"load " + Quote(file) + " " + Quote(file), 2, "请给出一个词根文件"},
        {"load " + Quote(file) + " --banned", 2, "选项缺少参数：--banned\n用法见 titlegen load --help"},
        {"load " + Quote(file) + " --colour red", 2, "未知的选项：--colour\n用法见 titlegen load --help"},
        {"load " + Quote(file) + " --encoding latin1", 2, "未知的编码：latin1"},
        {"load " + Quote(file) + " --encoding", 2, "选项缺少参数：--encoding"},
        {"check", 2, "请给出一个标题文件\n用法见 titlegen check --help"},
        {"load " + Quote(m_dir / "missing.txt"), 1, "无法读取文件："},
        {"load " + Quote(file) + " --banned " + Quote(m_dir / "missing.txt"), 1, "无法读取文件："},
        {"check " + Quote(m_dir / "missing.txt") + " --banned " + Quote(file), 1, "无法读取文件："},
        {"check " + Quote(file) + " --banned " + Quote(m_dir / "missing.txt"), 1, "无法读取文件："},
    };
    for (const auto& c : cases) {
        std::string out, err;
        EXPECT_EQ(Run(c.arguments, out, err), c.status) << c.arguments;
        // Only the start of stderr is compared, as some messages go on with a file name; stdout
        // must stay empty on every failure.
        EXPECT_EQ(err.substr(0, c.message.size()), c.message) << c.arguments << "\n" << err;
        EXPECT_EQ(out, "") << c.arguments;
    }
}

// Every way of asking for help prints it on stdout and succeeds: the overview
// with an example of every subcommand, or one subcommand's usage with its
// options, an example and the exit codes.
TEST_F(Titlegen, Help) {
    // An unknown option or a file before --help does not stop the help, and an --encoding given
    // after --help still turns the help into GBK.
    const struct {
        std::string arguments;
        std::vector<std::string> holds;
    } cases[] = {
        {"--help",
         {"用法：titlegen load|optimise|compose|check", "例：titlegen load ", "例：titlegen optimise ",
          "例：titlegen compose ", "例：titlegen check ", "退出码：0 成功；1 失败", "2 命令行用法错误",
          "3 check"}},
        {"-h", {"用法：titlegen load|optimise|compose|check"}},
        {"help", {"用法：titlegen load|optimise|compose|check"}},
        {"help compose",
         {"用法：titlegen compose 词根文件", "--mains 文件", "例：titlegen compose ", "退出码："}},
        {"compose --help", {"用法：titlegen compose 词根文件", "--format text|tsv|jsonl", "--out 文件"}},
        {"compose roots.txt --colour --help", {"用法：titlegen compose 词根文件"}},
        {"load --help", {"用法：titlegen load 词根文件", "--banned 文件", "例：titlegen load "}},
        {"optimise --help --encoding gbk", {Utf8ToGbk("用法：titlegen optimise 词根文件")}},
        {"check -h", {"用法：titlegen check 标题文件", "--banned 文件", "例：titlegen check ", "3 check"}},
    };
    for (const auto& c : cases) {
        std::string out, err;
        EXPECT_EQ(Run(c.arguments, out, err), 0) << c.arguments;
        EXPECT_EQ(err, "") << c.arguments;
        for (const std::string& text : c.holds)
            EXPECT_NE(out.find(text), std::string::npos) << c.arguments << " lacks " << text << "\n" << out;
    }
}

// Twenty root words with weights 1..7, as a seller's file would hold them.
std::string SellerRoots() {
    const char* words[] = {"修身", "百搭",   "韩版", "显瘦", "长款", "气质", "复古", "收腰", "雪纺", "碎花",
                           "法式", "小个子", "高腰", "宽松", "甜美", "名媛", "chic", "a字",  "夏季", "新款"};
    std::string text;
    // Weights cycle through 1 to 7 as i % 7 + 1, so 修身, the first, gets 1, as the share rows in
    // later tests show; the file is GBK with CR LF.
    for (int i = 0; i < 20; ++i)
        text += words[i] + std::string("\t") + std::to_string(i % 7 + 1) + "\r\n";
    return Utf8ToGbk(text);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    // Each \n ends one entry, so a trailing newline adds no empty line and text after the last
    // newline is dropped.
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// A seed gives the same titles on every run and on both builds: these are pinned.
TEST_F(Titlegen, ComposeWithASeedIsReproducible) {
    fs::path roots = Write("roots.txt", SellerRoots());
    // --main 连衣裙--5 asks for five titles with that main word, and --min 20 --max 24 bound each
    // title's length in GBK bytes: 长款连衣裙高腰a字复古 is 4+6+4+3+4 = 21.
    const std::string arguments = "compose " + Quote(roots) + " --main 连衣裙--5 --min 20 --max 24 --seed 7";
    std::string out, err;
    ASSERT_EQ(Run(arguments, out, err), 0) << err;
    EXPECT_EQ(out, "长款连衣裙高腰a字复古\n"
                   "夏季长款连衣裙宽松新款\n"
                   "甜美复古连衣裙夏季小个子\n"
                   "韩版连衣裙高腰法式宽松\n"
                   "复古显瘦宽松连衣裙小个子\n");
    std::string again;
    // A second run with the same seed must print the same titles.
    Run(arguments, again, err);
    EXPECT_EQ(again, out);
}

TEST_F(Titlegen, ComposeMakesTitlesOfTheLengthAskedFor) {
    fs::path roots = Write("roots.txt", SellerRoots());
    std::string out, err;
    ASSERT_EQ(
        Run("compose " + Quote(roots) + " --main 连衣裙--30 --main 半身裙--20 --seed 1 --shares", out, err),
        0)
        << err;
    std::vector<std::string> lines = Lines(out);
    ASSERT_EQ(lines.size(), 30u + 20u + 1u + 20u) << "titles, the separator, one row per root word";
    for (std::size_t i = 0; i < 50; ++i) {
        // Without --min and --max the titles run 58 to 60 bytes; they come out in UTF-8, so they
        // are turned into GBK to count bytes as the limits do, 2 for each Chinese character.
        std::string title = Utf8ToGbk(lines[i]);
        EXPECT_GE(title.size(), 58u) << lines[i];
        EXPECT_LE(title.size(), 60u) << lines[i];
        // The first 30 titles belong to 连衣裙 and the next 20 to 半身裙, in the order the main words
        // were given.
        EXPECT_NE(lines[i].find(i < 30 ? "连衣裙" : "半身裙"), std::string::npos) << lines[i];
    }
    EXPECT_EQ(lines[50], "--");
    // 1\t修身\t1\t is 11 bytes in UTF-8: row 1, 修身 and its weight 1, then a further column.
    EXPECT_EQ(lines[51].substr(0, 11), "1\t修身\t1\t");
}

TEST_F(Titlegen, ComposeFailures) {
    fs::path roots = Write("roots.txt", SellerRoots());
    // Two root words, fewer than compose accepts.
    fs::path few = Write("few.txt", Utf8ToGbk("修身\r\n百搭\r\n"));
    const std::string compose = "compose " + Quote(roots);
    // A main word with no count, an empty count, a length range no title can reach and a position
    // range beyond the title's words each exit 1. A negative seed and an unknown format are usage
    // errors that exit 2. Two-line messages put CR LF between their lines.
    const struct {
        std::string arguments;
        int status;
        std::string message;
        bool titles; // titles of other lines still come out
    } cases[] = {
        {compose, 1, "商品主词未设置或格式错误，请检查！", false},
        {compose + " --main 连衣裙", 1, "商品主词未设置或格式错误，请检查！", false},
        {"compose " + Quote(few) + " --main 连衣裙--5", 1, "词根数量不够，至少15个以上，请增加后重试", false},
        {compose + " --main 连衣裙--5 --main abc--", 1, "商品主词与生成数量格式不正确，请检查！", false},
        {compose + " --main 连衣裙--5 --min 200 --max 210", 1,
         "连衣裙：组合出0个标题（要求5个）。\r\n多数组合的长度落不进标题字符长度的范围", false},
        {compose + " --main 连衣裙--5 --main 半身裙--5 --pos-min 30 --pos-max 30", 1,
         "连衣裙：组合出0个标题（要求5个）。\r\n主词插入位置的范围超出了标题的词数", false},
        {compose + " --mains " + Quote(m_dir / "missing.txt"), 1, "无法读取文件：", false},
        {compose + " --main 连衣裙--5 --out " + Quote(m_dir / "missing" / "out.txt"), 1, "无法写入文件：",
         false},
        {compose + " --main 连衣裙--5 --seed -3", 2, "种子必须是非负整数：-3\n用法见 titlegen compose --help",
         false},
        {compose + " --main 连衣裙--5 --format csv", 2, "未知的格式：csv\n用法见 titlegen compose --help",
         false},
    };
    for (const auto& c : cases) {
        std::string out, err;
        EXPECT_EQ(Run(c.arguments, out, err), c.status) << c.arguments;
        EXPECT_EQ(err.substr(0, c.message.size()), c.message) << c.arguments << "\n" << err;
        EXPECT_EQ(!out.empty(), c.titles) << c.arguments;
    }
    // The --out case must fail without making the missing folder on the way.
    EXPECT_FALSE(fs::exists(m_dir / "missing"));
}

// The seeded run of ComposeWithASeedIsReproducible, with its main-word lines
// from a file (UTF-8, LF) and the command line, in each format.
TEST_F(Titlegen, ComposeFormats) {
    fs::path roots = Write("roots.txt", SellerRoots());
    // UTF-8 with a byte-order mark and LF, read the same as the GBK root file.
    fs::path mains = Write("mains.txt", "\xEF\xBB\xBF连衣裙--3\n");
    const std::string compose = "compose " + Quote(roots) + " --mains " + Quote(mains) +
                                " --main 半身裙--2 --min 20 --max 24 --seed 7";
    // The 连衣裙 titles match the first three of the five-title run with seed 7. tsv puts the main
    // word first. jsonl adds each title's GBK byte count and the main word's place, counted in
    // words from 1, so 长款连衣裙… gives 2. It ends with a line of totals.
    const struct {
        std::string format;
        std::string out;
    } cases[] = {
        {"", "长款连衣裙高腰a字复古\n"
             "夏季长款连衣裙宽松新款\n"
             "甜美复古连衣裙夏季小个子\n"
             "半身裙显瘦chic复古宽松\n"
             "宽松碎花半身裙新款韩版\n"},
        {" --format text", "长款连衣裙高腰a字复古\n"
                           "夏季长款连衣裙宽松新款\n"
                           "甜美复古连衣裙夏季小个子\n"
                           "半身裙显瘦chic复古宽松\n"
                           "宽松碎花半身裙新款韩版\n"},
        {" --format tsv", "连衣裙\t长款连衣裙高腰a字复古\n"
                          "连衣裙\t夏季长款连衣裙宽松新款\n"
                          "连衣裙\t甜美复古连衣裙夏季小个子\n"
                          "半身裙\t半身裙显瘦chic复古宽松\n"
                          "半身裙\t宽松碎花半身裙新款韩版\n"},
        {" --format jsonl",
         "{\"main\":\"连衣裙\",\"title\":\"长款连衣裙高腰a字复古\",\"bytes\":21,\"position\":2}\n"
         "{\"main\":\"连衣裙\",\"title\":\"夏季长款连衣裙宽松新款\",\"bytes\":22,\"position\":3}\n"
         "{\"main\":\"连衣裙\",\"title\":\"甜美复古连衣裙夏季小个子\",\"bytes\":24,\"position\":3}\n"
         "{\"main\":\"半身裙\",\"title\":\"半身裙显瘦chic复古宽松\",\"bytes\":22,\"position\":1}\n"
         "{\"main\":\"半身裙\",\"title\":\"宽松碎花半身裙新款韩版\",\"bytes\":22,\"position\":3}\n"
         "{\"titles\":5,\"skipped\":0}\n"},
    };
    for (const auto& c : cases) {
        std::string out, err;
        EXPECT_EQ(Run(compose + c.format, out, err), 0) << c.format << "\n" << err;
        EXPECT_EQ(out, c.out) << c.format;
    }
}

// JSON strings escape quotes, backslashes and control characters, but never
// the second byte of a double-byte character (淺 is 9C 5C in GBK).
TEST_F(Titlegen, JsonEscapesCharactersNotBytes) {
    std::string text;
    // Twenty roots, a0 to a19, enough for compose, which turns away the two-word file in
    // ComposeFailures.
    for (int i = 0; i < 20; ++i) {
        text += "a";
        text += std::to_string(i);
        text += "\r\n";
    }
    fs::path roots = Write("roots.txt", text);
    fs::path mains = Write("mains.txt", Utf8ToGbk("淺\\\"--1\r\n")); // 淺\"
    std::string out, err;
    // --pos-min 1 --pos-max 1 puts the main word first, so the title begins with it; its 4 GBK
    // bytes and --min 6 --max 8 leave room for one or two roots after it.
    ASSERT_EQ(Run("compose " + Quote(roots) + " --mains " + Quote(mains) +
                      " --min 6 --max 8 --pos-min 1 --pos-max 1 --seed 3 --format jsonl",
                  out, err),
              0)
        << err;
    EXPECT_EQ(out.substr(0, 35), "{\"main\":\"淺\\\\\\\"\",\"title\":\"淺\\\\\\\"a") << out;
}

// The results go to a file as the program saves them, GBK with CR LF unless
// --encoding says otherwise (JSON in UTF-8), and load back as root words.
TEST_F(Titlegen, ComposeOutWritesAFileThatLoadsBack) {
    fs::path roots = Write("roots.txt", SellerRoots());
    const std::string compose = "compose " + Quote(roots) + " --main 连衣裙--3 --min 20 --max 24 --seed 7";
    fs::path file = m_dir / "titles.txt";
    std::ofstream(file, std::ios::binary) << "an older file, replaced whole";
    const struct {
        std::string options;
        std::string bytes;
    } cases[] = {
        {"", Utf8ToGbk("长款连衣裙高腰a字复古\r\n夏季长款连衣裙宽松新款\r\n甜美复古连衣裙夏季小个子\r\n")},
        {" --encoding utf8",
         "长款连衣裙高腰a字复古\r\n夏季长款连衣裙宽松新款\r\n甜美复古连衣裙夏季小个子\r\n"},
        {" --format tsv", Utf8ToGbk("连衣裙\t长款连衣裙高腰a字复古\r\n连衣裙\t夏季长款连衣裙宽松新款\r\n"
                                    "连衣裙\t甜美复古连衣裙夏季小个子\r\n")},
        {" --format jsonl",
         "{\"main\":\"连衣裙\",\"title\":\"长款连衣裙高腰a字复古\",\"bytes\":21,\"position\":2}\r\n"
         "{\"main\":\"连衣裙\",\"title\":\"夏季长款连衣裙宽松新款\",\"bytes\":22,\"position\":3}\r\n"
         "{\"main\":\"连衣裙\",\"title\":\"甜美复古连衣裙夏季小个子\",\"bytes\":24,\"position\":3}\r\n"
         "{\"titles\":3,\"skipped\":0}\r\n"},
        {" --format jsonl --encoding gbk",
         Utf8ToGbk(
             "{\"main\":\"连衣裙\",\"title\":\"长款连衣裙高腰a字复古\",\"bytes\":21,\"position\":2}\r\n"
             "{\"main\":\"连衣裙\",\"title\":\"夏季长款连衣裙宽松新款\",\"bytes\":22,\"position\":3}\r\n"
             "{\"main\":\"连衣裙\",\"title\":\"甜美复古连衣裙夏季小个子\",\"bytes\":24,\"position\":3}\r\n"
             "{\"titles\":3,\"skipped\":0}\r\n")},
    };
    // Each case writes the same file again, and with --out nothing goes to stdout.
    for (const auto& c : cases) {
        std::string out, err;
        EXPECT_EQ(Run(compose + " --out " + Quote(file) + c.options, out, err), 0) << c.options << "\n"
                                                                                   << err;
        EXPECT_EQ(out, "") << c.options;
        EXPECT_EQ(ReadAll(file), c.bytes) << c.options;
    }

    // The shares still come to stdout, without the separator.
    std::string out, err;
    ASSERT_EQ(Run(compose + " --out " + Quote(file) + " --shares", out, err), 0) << err;
    EXPECT_EQ(out.substr(0, 11), "1\t修身\t1\t");
    // Loading the written file gives each title as a root word of weight 1, numbered in order.
    ASSERT_EQ(Run("load " + Quote(file), out, err), 0) << err;
    EXPECT_EQ(out,
              "1\t长款连衣裙高腰a字复古\t1\n2\t夏季长款连衣裙宽松新款\t1\n3\t甜美复古连衣裙夏季小个子\t1\n");
    // Every name in the test folder is checked for .tmp, so a write that leaves a temporary file
    // behind fails here.
    for (const auto& entry : fs::directory_iterator(m_dir))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << "left over: " << entry.path();
}

// A title that holds a banned word, here across the join of 复古 and 连衣裙, is
// skipped and said on stderr; --allow-banned gives the titles of no filter.
TEST_F(Titlegen, ComposeSkipsTitlesThatHoldABannedWord) {
    fs::path roots = Write("roots.txt", SellerRoots());
    // 古连 matches only across the end of 复古 and the start of 连衣裙, as in the third seeded title.
    fs::path banned = Write("banned.txt", Utf8ToGbk("古连\r\n"));
    const std::string compose =
        "compose " + Quote(roots) + " --main 连衣裙--3 --min 20 --max 24 --seed 7 --banned " + Quote(banned);
    std::string out, err;
    ASSERT_EQ(Run(compose, out, err), 0) << err;
    // Three titles still come out: the one skipped is replaced rather than the count falling
    // short.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 3) << out;
    EXPECT_EQ(out.find("古连"), std::string::npos) << out;
    EXPECT_NE(err.find("跳过了 "), std::string::npos) << err;
    ASSERT_EQ(Run(compose + " --format jsonl", out, err), 0) << err;
    EXPECT_NE(out.find("{\"titles\":3,\"skipped\":"), std::string::npos) << out;
    // The skipped count must be above zero.
    EXPECT_EQ(out.find("\"skipped\":0}"), std::string::npos) << out;
    ASSERT_EQ(Run(compose + " --allow-banned", out, err), 0) << err;
    // --allow-banned gives back exactly the seeded titles, with nothing on stderr.
    EXPECT_EQ(out, "长款连衣裙高腰a字复古\n夏季长款连衣裙宽松新款\n甜美复古连衣裙夏季小个子\n");
    EXPECT_EQ(err, "");
}

// Titles that hold a banned word anywhere, also across the join of two root
// words, case-sensitively and on character boundaries; exit 3 when any does.
TEST_F(Titlegen, Check) {
    // 连衣 is C1AC D2C2: the bytes AC D2 across it are 亦, never a match.
    fs::path titles = Write("titles.txt", "\xEF\xBB\xBF连衣裙修身\n\n百搭CHIC连衣裙\r韩版chic半身裙\r\n");
    fs::path banned = Write("banned.txt", Utf8ToGbk("裙修\r\nchic\r\n亦\r\n百搭\r\n"));
    fs::path none = Write("none.txt", Utf8ToGbk("毛衣\r\n"));
    const struct {
        std::string arguments;
        int status;
        std::string out;
    } cases[] = {
        {"check " + Quote(titles) + " --banned " + Quote(banned), 3,
         "1\t连衣裙修身\t裙修\n3\t百搭CHIC连衣裙\t百搭\n4\t韩版chic半身裙\tchic\n"},
        {"check " + Quote(titles) + " --banned " + Quote(banned) + " --encoding gbk", 3,
         Utf8ToGbk("1\t连衣裙修身\t裙修\n3\t百搭CHIC连衣裙\t百搭\n4\t韩版chic半身裙\tchic\n")},
        {"check " + Quote(titles) + " --banned " + Quote(none), 0, ""},
    };
    // --encoding gbk changes only the bytes of stdout; the rows found stay the same.
    for (const auto& c : cases) {
        std::string out, err;
        EXPECT_EQ(Run(c.arguments, out, err), c.status) << c.arguments << "\n" << err;
        EXPECT_EQ(out, c.out) << c.arguments;
    }
}

// Chinese arguments and file names in, results out to a Chinese file name,
// GBK on stdout: as a seller's batch file on Chinese Windows would run it.
TEST_F(Titlegen, ComposeAndCheckWithChineseNames) {
    fs::path roots = Write(fs::path(u8"词根.txt"), SellerRoots());
    fs::path mains = Write(fs::path(u8"主词.txt"), Utf8ToGbk("连衣裙--3\r\n"));
    fs::path banned = Write(fs::path(u8"违禁词.txt"), Utf8ToGbk("高腰\r\n"));
    // The title file's name holds a space, which Quote's quotes keep in one argument.
    fs::path titles = m_dir / fs::path(u8"标题 一.txt");
    std::string out, err;
    ASSERT_EQ(Run("compose " + Quote(roots) + " --mains " + Quote(mains) +
                      " --main 半身裙--2 --min 20 --max 24 --seed 7 --shares --encoding gbk --out " +
                      Quote(titles),
                  out, err),
              0)
        << err;
    // --encoding gbk gives the file in GBK with CR LF, the 连衣裙 titles from the mains file first
    // and then the 半身裙 ones from the command line.
    EXPECT_EQ(ReadAll(titles),
              Utf8ToGbk("长款连衣裙高腰a字复古\r\n夏季长款连衣裙宽松新款\r\n甜美复古连衣裙夏季小个子\r\n"
                        "半身裙显瘦chic复古宽松\r\n宽松碎花半身裙新款韩版\r\n"));
    EXPECT_EQ(out.substr(0, 7), Utf8ToGbk("1\t修身\t")); // the share rows, in GBK

    // The file just written reads back as titles, and only the first holds 高腰.
    EXPECT_EQ(Run("check " + Quote(titles) + " --banned " + Quote(banned) + " --encoding gbk", out, err), 3)
        << err;
    EXPECT_EQ(out, Utf8ToGbk("1\t长款连衣裙高腰a字复古\t高腰\n"));
}

} // namespace
