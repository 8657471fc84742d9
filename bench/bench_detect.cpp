// Format detection speed: runs the office file-format checker over every file
// of the corpus (or of the folder given as the first argument) several times
// and prints the average time per file, overall and per extension.
//
//   bench_detect [folder] [passes]
#include "converter/checker/DocumentFormatChecker.h"
#include "platform/bedrock/Unicode.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    const std::string root = argc > 1 ? argv[1] : TX_CORPUS_DIR;
    const int passes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    std::vector<std::pair<std::wstring, std::string>> files;  // path, extension
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
    {
        if (!it->is_regular_file()) continue;
        std::string ext = it->path().extension().string();
        for (auto& c : ext)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        files.emplace_back(NSUnicode::Utf8ToWide(it->path().string()), ext.empty() ? "(none)" : ext);
    }
    if (files.empty())
    {
        std::fprintf(stderr, "no files under %s\n", root.c_str());
        return 1;
    }
    std::sort(files.begin(), files.end());

    // one untimed pass warms the page cache
    for (const auto& f : files)
    {
        CDocumentFormatChecker checker;
        (void)checker.DetectFormat(f.first);  // only warms the cache
    }

    std::map<std::string, std::pair<double, size_t>> perExtension;  // seconds, runs
    double total = 0;
    long checksum = 0;
    for (int pass = 0; pass < passes; ++pass)
    {
        for (const auto& [path, ext] : files)
        {
            const auto t0 = std::chrono::steady_clock::now();
            CDocumentFormatChecker checker;
            checksum += checker.DetectFormat(path) ? 1 : 0;
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            checksum += checker.nFileType + (checker.bMacroEnabled ? 1 : 0);
            total += s;
            perExtension[ext].first += s;
            perExtension[ext].second += 1;
        }
    }
    const size_t runs = files.size() * static_cast<size_t>(passes);
    std::printf("detect: %zu files x %d passes, average %.1f us per file (total %.3f s, checksum %ld)\n", files.size(),
                passes, total / static_cast<double>(runs) * 1e6, total, checksum);
    for (const auto& [ext, v] : perExtension)
        std::printf("  %-8s %5zu files  %8.1f us\n", ext.c_str(), v.second / static_cast<size_t>(passes),
                    v.first / static_cast<double>(v.second) * 1e6);
    return 0;
}
