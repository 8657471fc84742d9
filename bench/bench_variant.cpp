// Variant conversion (XLSM to XLSX: unpack, rewrite the content types, drop
// the VBA project, repack) against unzip + zip of the same file.
//
//   bench_variant [package ...]
// Without arguments: the largest .xlsm of the corpus and the largest package
// of the corpus. Prints the median of several runs for each.
#include "converter/Direction.h"
#include "converter/TaskParams.h"
#include "converter/TaskRunner.h"
#include "converter/chains/ChainContext.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/Process.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
    using Clock = std::chrono::steady_clock;

    double Median(std::vector<double> values)
    {
        std::sort(values.begin(), values.end());
        return values.empty() ? 0.0 : values[values.size() / 2];
    }

    std::string Largest(const std::string& root, const std::vector<std::string>& extensions)
    {
        std::string best;
        uintmax_t bestSize = 0;
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        {
            if (ec || !it->is_regular_file()) continue;
            const std::string ext = it->path().extension().string();
            if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
            if (it->file_size() > bestSize)
            {
                bestSize = it->file_size();
                best = it->path().string();
            }
        }
        return best;
    }

    void Measure(const std::string& source, int runs)
    {
        const std::wstring src = NSFile::PathFromNative(source);
        std::vector<double> chain;
        std::vector<double> tools;
        for (int i = 0; i < runs; ++i)
        {
            const std::wstring work = NSDirectory::CreateDirectoryWithUniqueName(L"");
            const std::wstring target = work + L"/out.xlsx";

            auto t0 = Clock::now();
            NSConverter::CTaskParams params;
            NSConverter::CChainContext context(params);
            context.source = src;
            context.target = target;
            context.workFolder = work;
            const int32_t result = NSConverter::DispatchDirection(NSConverter::DIRECTION_XLSM_TO_XLSX, context);
            auto t1 = Clock::now();
            if (result != 0)
            {
                std::printf("chain failed on %s: %08x\n", source.c_str(), static_cast<unsigned>(result));
                (void)NSDirectory::DeleteDirectory(work, true);  // cleanup only
                return;
            }
            chain.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());

            NSProcess::CRunOptions quiet;
            quiet.searchPath = true;
            quiet.stdoutPath = L"/dev/null";
            quiet.stderrPath = L"/dev/null";
            const std::wstring unpacked = work + L"/tools";
            auto t2 = Clock::now();
            const bool unzipped =
                NSProcess::Run(std::wstring(L"unzip"), {L"-q", src, L"-d", unpacked}, quiet).Succeeded();
            NSProcess::CRunOptions inFolder = quiet;
            inFolder.workingDirectory = unpacked;
            const bool zipped =
                NSProcess::Run(std::wstring(L"zip"), {L"-q", L"-r", L"-X", work + L"/tools.xlsx", L"."}, inFolder)
                    .Succeeded();
            if (!unzipped || !zipped) std::printf("unzip/zip failed on %s\n", source.c_str());
            auto t3 = Clock::now();
            tools.push_back(std::chrono::duration<double, std::milli>(t3 - t2).count());

            (void)NSDirectory::DeleteDirectory(work, true);  // cleanup only
        }
        std::error_code ec;
        const auto size = std::filesystem::file_size(source, ec);
        std::printf("%s (%ju bytes), median of %d runs:\n", source.c_str(), static_cast<uintmax_t>(size), runs);
        std::printf("  variant chain (unpack, rewrite, repack): %8.2f ms\n", Median(chain));
        std::printf("  unzip + zip:                              %8.2f ms\n", Median(tools));
    }
}

int main(int argc, char** argv)
{
    NSLog::SetLevel(NSLog::ELevel::None);
    std::vector<std::string> sources;
    for (int i = 1; i < argc; ++i)
        sources.push_back(argv[i]);
    if (sources.empty())
    {
        sources.push_back(Largest(TX_CORPUS_DIR, {".xlsm"}));
        sources.push_back(Largest(TX_CORPUS_DIR, {".xlsx", ".xlsm", ".docx", ".docm", ".pptx", ".pptm", ".dotx"}));
    }
    for (const std::string& source : sources)
        if (!source.empty()) Measure(source, 9);
    return 0;
}
