#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>

#include "platform/bedrock/File.h"
#include "platform/bedrock/Process.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

namespace
{
    using txtest::ReadFile;

    TEST(CoreProcess, ArgumentsReachTheProgramUnchanged)
    {
        txtest::TempFolder dir;
        ASSERT_TRUE(dir.Valid());
        const std::vector<std::wstring> args = {
            L"%s|\n",
            L"two words",
            L"\"double\" 'single'",
            L"a;touch " + dir.Path(L"injected"),
            L"$(echo no) `echo no` $HOME *",
            L"",
            L"\u00E9\U0001F600",
        };
        NSProcess::CRunOptions options;
        options.stdoutPath = dir.Path(L"out.txt");
        const NSProcess::CRunResult r = NSProcess::Run(L"/usr/bin/printf", args, options);
        ASSERT_EQ(r.status, NSProcess::ERunStatus::Exited);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(r.Succeeded());
        const std::string expected = "two words|\n\"double\" 'single'|\na;touch " + dir.Native("injected") +
                                     "|\n$(echo no) `echo no` $HOME *|\n|\n\xC3\xA9\xF0\x9F\x98\x80|\n";
        EXPECT_EQ(ReadFile(dir.Native("out.txt")), expected);
        EXPECT_FALSE(NSFile::CFileBinary::Exists(dir.Path(L"injected")));
    }

    TEST(CoreProcess, ExitCodes)
    {
        for (int code : {0, 1, 7, 255})
        {
            const NSProcess::CRunResult r =
                NSProcess::Run(std::string("/bin/sh"), {"-c", "exit " + std::to_string(code)});
            ASSERT_EQ(r.status, NSProcess::ERunStatus::Exited);
            EXPECT_EQ(r.exitCode, code);
            EXPECT_EQ(r.Succeeded(), code == 0);
        }
        EXPECT_EQ(NSProcess::RunAndWait(L"/bin/sh", {L"-c", L"exit 3"}), 3);
    }

    // The program's own resource usage comes back with its result.
    TEST(CoreProcess, ResourceUsageOfTheProgram)
    {
        const NSProcess::CRunResult r =
            NSProcess::Run(L"/bin/sh", {L"-c", L"head -c 50000000 /dev/zero | tr '\\0' x > /dev/null; sleep 0.2"});
        ASSERT_TRUE(r.Succeeded());
        EXPECT_GT(r.peakMemoryKb, 0);
        EXPECT_GE(r.wallSeconds, 0.2);
        EXPECT_GT(r.cpuSeconds, 0.0);
    }

    TEST(CoreProcess, StartFailures)
    {
        txtest::TempFolder dir;
        NSProcess::CRunResult r = NSProcess::Run(dir.Path(L"no-such-program"), {});
        EXPECT_EQ(r.status, NSProcess::ERunStatus::StartFailed);
        EXPECT_NE(r.error, 0);
        EXPECT_FALSE(r.Succeeded());
        EXPECT_EQ(NSProcess::RunAndWait(dir.Path(L"no-such-program"), {}), -1);

        // A bare name is not looked up in $PATH unless asked.
        r = NSProcess::Run(L"true", {});
        EXPECT_EQ(r.status, NSProcess::ERunStatus::StartFailed);
        NSProcess::CRunOptions options;
        options.searchPath = true;
        r = NSProcess::Run(L"true", {}, options);
        EXPECT_TRUE(r.Succeeded());
    }

    TEST(CoreProcess, TimeoutKillsTheProgramAndItsChildren)
    {
        NSProcess::CRunOptions options;
        options.timeoutMs = 100;
        const auto start = std::chrono::steady_clock::now();
        const NSProcess::CRunResult r = NSProcess::Run(L"/bin/sh", {L"-c", L"sleep 20 & sleep 20; wait"}, options);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(r.status, NSProcess::ERunStatus::TimedOut);
        EXPECT_FALSE(r.Succeeded());
        EXPECT_LT(elapsed, std::chrono::seconds(5));

        options.timeoutMs = 10000;
        EXPECT_TRUE(NSProcess::Run(L"/bin/sh", {L"-c", L"exit 0"}, options).Succeeded());
    }

    // With a timeout, the end of the program is noticed when it happens, as
    // without one, not at the next of a series of growing sleeps (which
    // reported a 26 ms run as 51 ms). The fastest of a few runs each way keeps
    // a busy machine out of the comparison.
    TEST(CoreProcess, TimedRunEndsWhenTheProgramEnds)
    {
        NSProcess::CRunOptions timed;
        timed.timeoutMs = 10000;
        double fastestTimed = 1e9, fastestUntimed = 1e9;
        for (int i = 0; i < 5; ++i)
        {
            const NSProcess::CRunResult a = NSProcess::Run(L"/bin/sleep", {L"0.026"}, timed);
            const NSProcess::CRunResult b = NSProcess::Run(L"/bin/sleep", {L"0.026"});
            ASSERT_TRUE(a.Succeeded());
            ASSERT_TRUE(b.Succeeded());
            fastestTimed = std::min(fastestTimed, a.wallSeconds);
            fastestUntimed = std::min(fastestUntimed, b.wallSeconds);
        }
        EXPECT_LT(fastestTimed, fastestUntimed + 0.010) << fastestTimed << " s against " << fastestUntimed << " s";
    }

    TEST(CoreProcess, SignalWorkingFolderAndEnvironment)
    {
        NSProcess::CRunResult r = NSProcess::Run(L"/bin/sh", {L"-c", L"kill -TERM $$"});
        EXPECT_EQ(r.status, NSProcess::ERunStatus::Signalled);
        EXPECT_EQ(r.signal, SIGTERM);

        txtest::TempFolder dir;
        NSProcess::CRunOptions options;
        options.workingDirectory = dir.Path();
        options.environment = {L"CORE_TEST_VALUE=a b;c"};
        options.stdoutPath = dir.Path(L"out.txt");
        r = NSProcess::Run(L"/bin/sh", {L"-c", L"pwd; printf '%s\\n' \"$CORE_TEST_VALUE\""}, options);
        ASSERT_TRUE(r.Succeeded());
        EXPECT_EQ(ReadFile(dir.Native("out.txt")), dir.Native() + "\na b;c\n");
    }
}
