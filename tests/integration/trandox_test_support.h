#pragma once
// Helpers of the program tests: a temp-folder fixture that runs trandox and
// collects what it printed.
#include "platform/bedrock/File.h"
#include "platform/bedrock/Process.h"
#include "tests/support/Corpus.h"
#include "tests/support/Files.h"
#include "tests/support/Packages.h"
#include "tests/support/TempFolder.h"

#include <string>
#include <vector>

namespace trandoxtest
{
    using txtest::CorpusPath;
    using txtest::EntryBytes;
    using txtest::ReadBytes;

    // What one run of trandox ended with and printed.
    struct Output
    {
        int exitCode = -1;
        std::string out;
        std::string err;
    };

    class TrandoxTest : public txtest::TempFolderTest
    {
    protected:
        // Runs trandox with args and extra environment variables ("NAME=value").
        Output RunTrandox(const std::vector<std::wstring>& args, const std::vector<std::wstring>& environment = {})
        {
            NSProcess::CRunOptions options;
            options.timeoutMs = 120000;
            options.environment = environment;
            options.stdoutPath = Path(L"stdout.txt");
            options.stderrPath = Path(L"stderr.txt");
            const NSProcess::CRunResult r = NSProcess::Run(NSFile::PathFromNative(TRANDOX_PATH), args, options);
            Output o;
            EXPECT_EQ(r.status, NSProcess::ERunStatus::Exited);
            o.exitCode = r.exitCode;
            EXPECT_TRUE(NSFile::CFileBinary::ReadAllTextUtf8A(Path(L"stdout.txt"), o.out));
            EXPECT_TRUE(NSFile::CFileBinary::ReadAllTextUtf8A(Path(L"stderr.txt"), o.err));
            EXPECT_TRUE(NSFile::CFileBinary::Remove(Path(L"stdout.txt")));
            EXPECT_TRUE(NSFile::CFileBinary::Remove(Path(L"stderr.txt")));
            return o;
        }
    };
}
