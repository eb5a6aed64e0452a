/*
 * Exercises loading and saving the working-state file on disk. The cases are a missing file, a
 * save that makes its folder and later replaces the file, and a faulty file that is moved aside
 * under a dated name so the next save cannot overwrite it. Each test works in a temporary folder
 * named after the run's random seed, emptied before and removed after the test. The folder and the
 * file both have Chinese names, so the paths go beyond ASCII.
 */
#include "app/state/WorkingStateFile.h"

#include "app/state/WorkingStateSamples.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

namespace {

namespace fs = std::filesystem;

class WorkingStateFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("working-state-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        // Removes whatever an earlier run that never reached TearDown left there, so each test
        // starts with no file.
        fs::remove_all(m_dir);
        m_file = m_dir / u8"标题组合器" / u8"工作状态.dat";
    }
    void TearDown() override { fs::remove_all(m_dir); }

    void Write(const fs::path& path, const std::string& bytes) {
        // The file's folder may not exist yet, as in the set-aside test, where the first file is
        // written before any save.
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // Lists bare file names in the file's folder; the iterator throws if that folder is missing,
    // so this is called only after a save.
    std::set<fs::path> Names() const {
        std::set<fs::path> names;
        for (const auto& entry : fs::directory_iterator(m_file.parent_path()))
            names.insert(entry.path().filename());
        return names;
    }

    fs::path m_dir;
    fs::path m_file;
};

TEST_F(WorkingStateFileTest, NoFileIsAFreshStart) {
    const WorkingStateLoad load = LoadWorkingState(m_file);
    EXPECT_FALSE(load.state);
    EXPECT_FALSE(load.fault);
    EXPECT_TRUE(load.keptAs.empty());
}

// The folder is made on the first save; a later save replaces the file and
// leaves nothing else beside it.
TEST_F(WorkingStateFileTest, SavesAndLoadsBack) {
    ASSERT_TRUE(SaveWorkingState(m_file, WorkingState{}));
    const WorkingState full = FullWorkingState();
    ASSERT_TRUE(SaveWorkingState(m_file, full));
    // After two saves the folder holds only the one file: nothing the save wrote on the way is
    // left beside it.
    EXPECT_EQ(Names(), std::set<fs::path>{u8"工作状态.dat"});
    const WorkingStateLoad load = LoadWorkingState(m_file);
    ASSERT_TRUE(load.state);
    EXPECT_TRUE(SameState(*load.state, full));
    EXPECT_FALSE(load.fault);
}

// A file that cannot be read back is kept under a dated name, never
// overwritten by the next save; two in one second get two names.
TEST_F(WorkingStateFileTest, SetsAFaultyFileAside) {
    // Both loads get the same moment, so both want the same dated name and the second has to pick
    // another.
    const auto when = std::chrono::system_clock::now();
    // The first 100 bytes of a full state lack its end line, which the load reports as Truncated.
    const std::string cut = EncodeWorkingState(FullWorkingState()).substr(0, 100);
    Write(m_file, cut);
    const WorkingStateLoad first = LoadWorkingState(m_file, when);
    EXPECT_FALSE(first.state);
    EXPECT_EQ(first.fault, WorkingStateFault::Truncated);
    EXPECT_EQ(first.keptAs, SetAsideName(m_file, when));
    EXPECT_EQ(Read(first.keptAs), cut);
    // The faulty file is moved away, not copied, so the next load finds no file.
    EXPECT_FALSE(fs::exists(m_file));

    Write(m_file, "TitleComposer working state 9\n");
    const WorkingStateLoad second = LoadWorkingState(m_file, when);
    EXPECT_EQ(second.fault, WorkingStateFault::NewerVersion);
    EXPECT_NE(second.keptAs, first.keptAs);
    EXPECT_EQ(second.keptAs.extension(), ".dat");
    EXPECT_EQ(Read(second.keptAs), "TitleComposer working state 9\n");

    ASSERT_TRUE(SaveWorkingState(m_file, WorkingState{}));
    // The two set-aside files plus the newly saved one.
    EXPECT_EQ(Names().size(), 3u);
    EXPECT_EQ(Read(first.keptAs), cut);
}

TEST_F(WorkingStateFileTest, TheDatedNameKeepsTheFileNameAndItsKind) {
    const fs::path name = SetAsideName(m_file, std::chrono::system_clock::now()).filename();
    EXPECT_TRUE(name.u8string().starts_with(u8"工作状态 20")) << name;
    EXPECT_EQ(name.extension(), ".dat");
}

} // namespace
