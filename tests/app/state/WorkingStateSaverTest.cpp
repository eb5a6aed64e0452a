#include "app/state/WorkingStateSaver.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace {

std::shared_ptr<const WorkingState> StateWith(const std::string& mainWords) {
    auto state = std::make_shared<WorkingState>();
    state->mainWords = mainWords;
    return state;
}

// A writer that records what it wrote and can be held at its start.
struct RecordingWriter {
    std::mutex lock;
    std::condition_variable changed;
    bool held = false;
    bool writing = false;
    bool fail = false;
    std::vector<std::string> written;

    WorkingStateSaver::Writer Writer() {
        return [this](const WorkingState& state) {
            std::unique_lock<std::mutex> guard(lock);
            writing = true;
            changed.notify_all();
            changed.wait(guard, [this] { return !held; });
            written.push_back(state.mainWords);
            writing = false;
            return !fail;
        };
    }
    void Hold() {
        const std::lock_guard<std::mutex> guard(lock);
        held = true;
    }
    void WaitUntilWriting() {
        std::unique_lock<std::mutex> guard(lock);
        changed.wait(guard, [this] { return writing; });
    }
    void Release() {
        {
            const std::lock_guard<std::mutex> guard(lock);
            held = false;
        }
        changed.notify_all();
    }
};

// States handed over while one is being written replace each other: only the
// newest is written after it.
TEST(WorkingStateSaver, WritesTheNewestOfWhatWaited) {
    RecordingWriter writer;
    WorkingStateSaver saver(writer.Writer());
    writer.Hold();
    saver.Save(StateWith("a"));
    writer.WaitUntilWriting();
    saver.Save(StateWith("b"));
    saver.Save(StateWith("c"));
    writer.Release();
    EXPECT_TRUE(saver.Flush());
    EXPECT_EQ(writer.written, (std::vector<std::string>{"a", "c"}));
}

TEST(WorkingStateSaver, ReportsAFailedWriteUntilOneSucceeds) {
    RecordingWriter writer;
    WorkingStateSaver saver(writer.Writer());
    writer.fail = true;
    saver.Save(StateWith("a"));
    EXPECT_FALSE(saver.Flush());
    EXPECT_TRUE(saver.LastWriteFailed());
    writer.fail = false;
    saver.Save(StateWith("b"));
    EXPECT_TRUE(saver.Flush());
    EXPECT_FALSE(saver.LastWriteFailed());
}

// Closing the program hands over the last state and ends the saver: it is
// written before the saver goes.
TEST(WorkingStateSaver, WritesWhatWaitsBeforeItEnds) {
    RecordingWriter writer;
    {
        WorkingStateSaver saver(writer.Writer());
        writer.Hold();
        saver.Save(StateWith("a"));
        writer.WaitUntilWriting();
        saver.Save(StateWith("last"));
        writer.Release();
    }
    EXPECT_EQ(writer.written, (std::vector<std::string>{"a", "last"}));
}

} // namespace
