// Unpacks and repacks the largest package of the corpus with COfficeUtils and
// with the unzip/zip command-line tools, and prints the times.
//
//   bench_zip [package] [rounds]
#include "platform/bedrock/OfficeUtils.h"
#include "platform/bedrock/Process.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
    std::wstring Wide(const std::string& s)
    {
        return std::wstring(s.begin(), s.end());  // corpus and scratch paths are ASCII
    }

    // Runs a program found in $PATH, optionally in another folder, output
    // discarded. True when it exited with status 0.
    bool Run(const std::vector<std::string>& args, const std::string& workDir = {})
    {
        NSProcess::CRunOptions options;
        options.searchPath = true;
        options.newProcessGroup = false;
        options.workingDirectory = Wide(workDir);
        options.stdoutPath = L"/dev/null";
        options.stderrPath = L"/dev/null";
        return NSProcess::Run(args[0], std::vector<std::string>(args.begin() + 1, args.end()), options).Succeeded();
    }

    double Median(std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    }

    // Milliseconds of one run of f, which must succeed.
    double TimeMs(const std::function<bool()>& f)
    {
        const auto start = std::chrono::steady_clock::now();
        if (!f())
        {
            std::fprintf(stderr, "a benchmark step failed\n");
            std::exit(1);
        }
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    std::string LargestPackage()
    {
        static const std::set<std::string> extensions = {".docx", ".docm", ".dotx", ".xlsx", ".xlsm", ".xlsb", ".pptx",
                                                         ".pptm", ".potx", ".odt",  ".ods",  ".odp",  ".epub"};
        std::string best;
        uintmax_t bestSize = 0;
        std::error_code ec;
        COfficeUtils utils;
        for (auto it = fs::recursive_directory_iterator(TX_CORPUS_DIR, ec); it != fs::recursive_directory_iterator();
             it.increment(ec))
        {
            if (!it->is_regular_file() || !extensions.count(it->path().extension().string())) continue;
            const uintmax_t size = it->file_size();
            if (size > bestSize && utils.IsArchive(Wide(it->path().string())) == 0)
            {
                best = it->path().string();
                bestSize = size;
            }
        }
        return best;
    }
}

int main(int argc, char** argv)
{
    const std::string package = argc > 1 ? argv[1] : LargestPackage();
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    if (package.empty())
    {
        std::fprintf(stderr, "no package found in %s\n", TX_CORPUS_DIR);
        return 1;
    }
    char scratchName[] = "/tmp/bench_zip_XXXXXX";
    if (!mkdtemp(scratchName)) return 1;
    const std::string scratch = scratchName;

    std::vector<double> ourUnpack, ourPack, toolUnpack, toolPack;
    uintmax_t ourSize = 0, toolSize = 0;
    for (int round = 0; round < rounds; ++round)
    {
        const std::string ours = scratch + "/ours", tools = scratch + "/tools";
        fs::remove_all(ours);
        fs::remove_all(tools);
        fs::remove(scratch + "/ours.zip");
        fs::remove(scratch + "/tools.zip");

        COfficeUtils utils;
        ourUnpack.push_back(
            TimeMs([&] { return utils.ExtractToDirectory(Wide(package), Wide(ours), nullptr, 0) == 0; }));
        ourPack.push_back(TimeMs(
            [&] {
                return utils.CompressFileOrDirectory(Wide(ours), Wide(scratch + "/ours.zip"), true, 8, -1, false) == 0;
            }));
        toolUnpack.push_back(TimeMs([&] { return Run({"unzip", "-q", "-o", package, "-d", tools}); }));
        toolPack.push_back(TimeMs([&] { return Run({"zip", "-q", "-r", "-X", scratch + "/tools.zip", "."}, tools); }));
        ourSize = fs::file_size(scratch + "/ours.zip");
        toolSize = fs::file_size(scratch + "/tools.zip");
    }
    fs::remove_all(scratch);

    const double ou = Median(ourUnpack), op = Median(ourPack), tu = Median(toolUnpack), tp = Median(toolPack);
    std::printf("package: %s (%ju bytes), %d rounds, medians\n", package.c_str(),
                static_cast<uintmax_t>(fs::file_size(package)), rounds);
    std::printf("%-10s %12s %12s %12s %14s\n", "", "unpack ms", "repack ms", "total ms", "archive bytes");
    std::printf("%-10s %12.2f %12.2f %12.2f %14ju\n", "bedrock", ou, op, ou + op, ourSize);
    std::printf("%-10s %12.2f %12.2f %12.2f %14ju\n", "unzip+zip", tu, tp, tu + tp, toolSize);
    std::printf("ratio bedrock/tools: unpack %.2f, repack %.2f, total %.2f\n", ou / tu, op / tp, (ou + op) / (tu + tp));
    return 0;
}
