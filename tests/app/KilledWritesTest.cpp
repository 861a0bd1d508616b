// The program killed while it writes its output: whatever the moment, the output stays the last
// whole file, and the next write into the folder removes what the kills left behind.
#include <poll.h>
#include <sys/inotify.h>

#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include "core/SafeFileWriter.h"
#include "items/Multipoint_PlotData.h"
#include "model/ChromaticityFigure.h"
#include "tests/app/VelkoraRun.h"

namespace {

using namespace velkora_test;

// The inotify events of one folder.
class FolderEvents {
public:
    explicit FolderEvents(const fs::path& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (fd_ >= 0 && ::inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE) < 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~FolderEvents()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FolderEvents(const FolderEvents&) = delete;
    FolderEvents& operator=(const FolderEvents&) = delete;

    bool Ready() const { return fd_ >= 0; }

    // Waits (a minute at most) for an event of `mask` on a file whose name starts with `prefix`;
    // false when none came.
    bool WaitFor(std::uint32_t mask, const std::string& prefix)
    {
        for (;;) {
            pollfd watch{fd_, POLLIN, 0};
            if (::poll(&watch, 1, 60000) <= 0) {
                return false;
            }
            alignas(inotify_event) char buffer[4096];
            const ssize_t length = ::read(fd_, buffer, sizeof buffer);
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                if ((event->mask & mask) != 0 && event->len > 0 && std::string(event->name).starts_with(prefix)) {
                    return true;
                }
            }
        }
    }

    // Drops the events that have come.
    void Drain()
    {
        alignas(inotify_event) char buffer[4096];
        while (::read(fd_, buffer, sizeof buffer) > 0) {
        }
    }

private:
    int fd_;
};

class KilledWrites : public VelkoraRun {
protected:
    void SetUp() override
    {
        VelkoraRun::SetUp();
        // A Multipoint item of some thousand points: its summary is written in many blocks.
        Brisol::ChromaticityFigure diagram;
        auto item = std::make_unique<Brisol::Multipoint_PlotData>();
        item->scaleType = Brisol::kScaleXy;
        item->ResetNullValues();
        std::vector<double> values;
        for (int i = 0; i < 3000; ++i) {
            values.push_back(0.25 + 0.2 * i / 3000.0);
            values.push_back(0.3 + 0.1 * i / 3000.0);
        }
        item->SetPointsFromValues(values.data(), static_cast<int>(values.size()));
        ASSERT_TRUE(diagram.AppendItem(std::move(item), true));
        data_ = dir_ / "points.vkd";
        ASSERT_TRUE(diagram.SaveText(data_.string(), nullptr, false));
        outFolder_ = dir_ / "out";
        fs::create_directory(outFolder_);
        out_ = outFolder_ / "out.csv";
    }

    std::vector<std::string> Arguments() const { return {data_.string(), "DT_TEXT_ST", "1", out_.string(), "1"}; }

    // Fifty runs killed at the first event of `mask` on their temporary file each leave the output
    // as the whole file it was; then one more run removes the temporaries they left.
    void KillDuringWrites(std::uint32_t mask)
    {
#if defined(__SANITIZE_ADDRESS__)
        // What is checked here is the file on disk after a kill, which the sanitizers do not watch,
        // and an instrumented program takes most of a second to start: 150 starts are left to the
        // normal build.
        GTEST_SKIP() << "the kills are checked in the normal build";
#endif
        const RunResult first = Run(Arguments());
        ASSERT_EQ(first.exitCode, 0) << first.errors;
        const std::string whole = ReadFile(out_);
        ASSERT_GT(whole.size(), 64U * 1024U);

        FolderEvents events(outFolder_);
        ASSERT_TRUE(events.Ready());
        const std::string temporary = Brisol::SafeFileWriter::TemporaryPrefix(out_.filename().string());
        constexpr int kKills = 50;
        for (int kill = 0; kill < kKills; ++kill) {
            events.Drain();
            const pid_t child = StartProgram(BuiltProgram(), Arguments(), dir_ / "scratch");
            ASSERT_GT(child, 0);
            const bool seen = events.WaitFor(mask, temporary);
            ::kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(seen) << "no write seen in a minute (kill " << kill << ")";
            ASSERT_EQ(ReadFile(out_), whole) << "after kill " << kill;
        }

        // The kills' temporary files are removed by the next write at once, young as they are:
        // their processes are gone.
        const RunResult last = Run(Arguments());
        ASSERT_EQ(last.exitCode, 0) << last.errors;
        EXPECT_EQ(ReadFile(out_), whole);
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(outFolder_)) {
            left.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(left, std::vector<std::string>{"out.csv"});
    }

    fs::path data_;
    fs::path outFolder_;
    fs::path out_;
};

// 150 kills in all: when the temporary file appears, at its first written block, and once it is
// written and closed (before it replaces the output).
TEST_F(KilledWrites, WhenTheTemporaryAppears)
{
    KillDuringWrites(IN_CREATE);
}

TEST_F(KilledWrites, AtItsFirstWrittenBlock)
{
    KillDuringWrites(IN_MODIFY);
}

TEST_F(KilledWrites, OnceItIsWrittenAndClosed)
{
    KillDuringWrites(IN_CLOSE_WRITE);
}

}  // namespace
