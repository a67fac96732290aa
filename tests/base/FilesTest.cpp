#include "base/files/Files.h"
#include "base/FullDisk.h"
#include "base/files/Settings.h"
#include "base/text/Format.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sstream>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class FilesTest : public testing::Test {
protected:
    ~FilesTest() override { Files::Remove(folder); }

    std::string Write(const char* name, std::string_view bytes) {
        const std::string path = Files::Join(folder, name);
        Files::Write(path, bytes);
        return path;
    }

    const std::string folder = Files::MakeTemporaryFolder();
};

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileAndNothingElse) {
    const std::string path = Write("deep/save", "old");
    EXPECT_ANY_THROW((FullDisk(), Write("deep/save", "much longer")));
    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_THAT(Files::ListRecursively(folder), ElementsAre(path));
    EXPECT_FALSE(Files::TryRead(path + "2"));
    EXPECT_ANY_THROW(Files::Read(folder));
}

TEST_F(FilesTest, ASimulatedFullDiskRefusesWritesBelowItsFolderOnly) {
    const std::string path = Write("deep/save", "old");
    Files::SimulateFullDisk(Files::Join(folder, "deep"));
    EXPECT_THAT([&] { Write("deep/save", "new"); }, ThrowsMessage<std::runtime_error>(HasSubstr("No space left")));
    EXPECT_ANY_THROW(Files::Append(path, "more"));
    Write("other", "room");
    Files::SimulateFullDisk("");
    EXPECT_EQ(Files::Read(path), "old");
    Write("deep/save", "new");
    EXPECT_EQ(Files::Read(path), "new");
}

TEST_F(FilesTest, ASimulatedReadOnlyFolderRefusesWritesAndRemovalsButReads) {
    const std::string path = Write("deep/save", "old");
    Files::SimulateReadOnly(Files::Join(folder, "deep"));
    EXPECT_THAT([&] { Write("deep/save", "new"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Read-only")));
    EXPECT_ANY_THROW(Files::Append(path, "more"));
    EXPECT_ANY_THROW(Files::Remove(path));
    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_EQ(Files::SimulatedWriteError(Files::Join(folder, "other")), 0);
    Files::SimulateReadOnly("");
    EXPECT_EQ(Files::SimulatedWriteError(path), 0);
    Write("deep/save", "new");
    EXPECT_EQ(Files::Read(path), "new");
}

// How a draft names its writer: its id and when it started, in the system's ticks since boot.
std::string WriterOf(pid_t pid) {
    const std::string stat = Files::Read(Format("/proc/{0}/stat", pid));
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string start;
    for (int field = 0; field < 20; ++field)
        fields >> start;
    return Format("{0}_{1}", pid, start);
}

// A kill in the middle of a write leaves its draft; the next start takes away those of processes that have ended, also
// when another process has since been given the id of the ended one. Drafts of an older version name the id alone.
TEST_F(FilesTest, DraftsOfEndedWritersAreRemovedAndThoseOfLivingOnesStay) {
    const pid_t ended = fork();
    if (ended == 0) {
        pause();
        _exit(0);
    }
    ASSERT_GT(ended, 0);
    const std::string endedWriter = WriterOf(ended);
    kill(ended, SIGKILL);
    waitpid(ended, nullptr, 0);

    const std::string save = Write("option", "kept");
    for (const std::string& name : {Format("option.{0}-1.tmp", endedWriter), Format("option.{0}-2.tmp", ended),
                                    Format("eq0.{0}-12.tmp", getpid()), Format("eql.{0}_1-3.tmp", getppid())})
        Write(name.c_str(), "half");
    const std::string living = Write(Format("pet.{0}-2.tmp", WriterOf(getppid())).c_str(), "in progress");
    const std::string older = Write(Format("eqn.{0}-4.tmp", getppid()).c_str(), "in progress");
    const std::string other = Write("notes.tmp", "not a draft");

    Files::RemoveDrafts(folder);
    EXPECT_THAT(Files::List(folder), ElementsAre(older, other, save, living));
    EXPECT_EQ(Files::Read(save), "kept");
}

// A killed writer is listed still, with the moment it started, while it finishes a call that waits for the disk and
// then until its end is collected, which on a busy machine can take seconds after the kill. It writes nothing more. The
// one held by a tracer at its exit stands for the first, its end uncollected for the second.
TEST_F(FilesTest, DraftsOfAKilledWriterAreRemovedWhileItIsStillListed) {
    const auto start = [](bool traced) {
        const pid_t child = fork();
        if (child == 0) {
            if (traced) ptrace(PTRACE_TRACEME, 0, nullptr, nullptr), raise(SIGSTOP);
            pause();
            _exit(0);
        }
        return child;
    };
    const pid_t held = start(true), unreaped = start(false);
    ASSERT_GT(held, 0);
    ASSERT_GT(unreaped, 0);
    int status = 0;
    ASSERT_EQ(waitpid(held, &status, 0), held);
    ASSERT_EQ(ptrace(PTRACE_SETOPTIONS, held, nullptr, PTRACE_O_TRACEEXIT), 0);
    ASSERT_EQ(ptrace(PTRACE_CONT, held, nullptr, 0), 0);
    const std::string heldWriter = WriterOf(held), unreapedWriter = WriterOf(unreaped);

    kill(held, SIGKILL);
    kill(unreaped, SIGKILL);
    ASSERT_EQ(waitpid(held, &status, 0), held);
    EXPECT_EQ(status >> 8, SIGTRAP | PTRACE_EVENT_EXIT << 8); // stopped on its way out
    siginfo_t end{};
    ASSERT_EQ(waitid(P_PID, unreaped, &end, WEXITED | WNOWAIT), 0); // ended, and not collected
    for (const std::string& name : {Format("dg.{0}-1.tmp", heldWriter), Format("option.{0}-2.tmp", unreapedWriter),
                                    Format("eqn.{0}-3.tmp", unreaped)})
        Write(name.c_str(), "half");

    Files::RemoveDrafts(folder);
    EXPECT_THAT(Files::List(folder), ElementsAre());
    ptrace(PTRACE_CONT, held, nullptr, 0);
    waitpid(held, nullptr, 0);
    waitpid(unreaped, nullptr, 0);
}

TEST_F(FilesTest, SettingsTakeOverridesAndNameTheLineOfABadOne) {
    Settings::LoadDefaults(Write("defaults.ini", "# note\n[a]\ncount = 3\non = false\nurl = x#y=z\ncode = \"007\"\n"));
    Settings::LoadOverrides(Files::Join(folder, "absent.ini"));
    Settings::LoadOverrides(Write("user.ini", "[a]\r\non = true\r\ncode = bond\r\n"));
    EXPECT_EQ(Settings::Int("a.count"), 3);
    EXPECT_TRUE(Settings::Bool("a.on"));
    EXPECT_EQ(Settings::Text("a.url"), "x#y=z");
    EXPECT_EQ(Settings::Text("a.code"), "bond");
    EXPECT_ANY_THROW(Settings::Text("a.other"));

    for (const char* bad : {"[a]\ncount = many", "[a]\ncuont = 1", "[a]\nnonsense"})
        EXPECT_THAT([&] { Settings::LoadOverrides(Write("user.ini", bad)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("user.ini:2")));
}

} // namespace
