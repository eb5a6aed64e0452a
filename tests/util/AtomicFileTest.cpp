/*
 * Checks WriteFileAtomically. Binary data, shorter data over longer, and empty data each replace
 * the file's whole content. A failed write returns false and leaves whatever was at the path.
 * ExpectOnly counts each test's own fresh temporary folder to show no extra file is left behind.
 */
#include "util/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random seed in the name keeps runs with different seeds apart, and a leftover from
        // an earlier run with the same seed is removed first.
        m_dir = fs::temp_directory_path() /
                ("atomic-file-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // The folder holds exactly these names: no temporary file is left over.
    void ExpectOnly(std::initializer_list<fs::path> names) {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(m_dir))
            ++count;
        EXPECT_EQ(count, names.size());
        for (const fs::path& name : names)
            EXPECT_TRUE(fs::exists(m_dir / name)) << name;
    }

    fs::path m_dir;
};

TEST_F(AtomicFileTest, WritesAndReplaces) {
    const fs::path path = m_dir / "results.txt";
    // The CR LF and NUL inside show the bytes are written unchanged, with no newline translation
    // or stop at zero.
    ASSERT_TRUE(WriteFileAtomically(path, std::string("a\r\nb\0c", 6)));
    EXPECT_EQ(ReadAll(path), std::string("a\r\nb\0c", 6));
    ASSERT_TRUE(WriteFileAtomically(path, "shorter"));
    EXPECT_EQ(ReadAll(path), "shorter");
    ASSERT_TRUE(WriteFileAtomically(path, ""));
    EXPECT_EQ(ReadAll(path), "");
    ExpectOnly({"results.txt"});
}

TEST_F(AtomicFileTest, AFailureKeepsWhatWasThere) {
    // A folder of that name cannot be replaced by a file.
    const fs::path folder = m_dir / "taken";
    fs::create_directories(folder / "inside");
    EXPECT_FALSE(WriteFileAtomically(folder, "x"));
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
    // Nor can a file be made in a folder that does not exist.
    EXPECT_FALSE(WriteFileAtomically(m_dir / "missing" / "results.txt", "x"));
    ExpectOnly({"taken"});
}

} // namespace
