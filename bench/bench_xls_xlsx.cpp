// XLS to XLSX through the converter program, one process per file, the way
// services run it: wall time in all and per file, and the peak resident
// memory of the largest process. With --libreoffice the same files are also
// converted by LibreOffice, once per file and once as one batch.
//
//   bench_xls_xlsx [--trandox PATH] [--rounds N] [--libreoffice] [--slowest N] [FILES...]
//
// Without files it takes the workbooks of the shared corpus (poi/xls and
// sheetjs/xls) that the conversion tests take: all but the fuzzing cases, the
// BIFF4 file without a compound file and the password-protected ones.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bedrock/Process.h"

namespace fs = std::filesystem;

namespace
{
    using Clock = std::chrono::steady_clock;

    double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

    std::vector<fs::path> CorpusWorkbooks()
    {
        std::vector<fs::path> files;
        for (const char* folder : {"poi/xls", "sheetjs/xls"})
        {
            std::error_code ec;
            for (const auto& entry : fs::directory_iterator(fs::path(TX_CORPUS_DIR) / folder, ec))
            {
                const std::string name = entry.path().filename().string();
                if (entry.path().extension() != ".xls") continue;
                if (name.rfind("clusterfuzz-", 0) == 0 || name.rfind("password_2002_", 0) == 0 ||
                    name == "testEXCEL_4.xls")
                    continue;
                files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    struct Run
    {
        fs::path file;
        double seconds = 0;
        long peakKb = 0;
        int exitCode = -1;
    };
}

int main(int argc, char** argv)
{
    std::string trandox = std::string(TX_BINARY_DIR) + "/converter/trandox";
    int rounds = 3;
    size_t slowest = 5;
    bool libreoffice = false;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i)
    {
        const std::string a = argv[i];
        if (a == "--trandox" && i + 1 < argc)
            trandox = argv[++i];
        else if (a == "--rounds" && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (a == "--slowest" && i + 1 < argc)
            slowest = static_cast<size_t>(std::max(0, std::atoi(argv[++i])));
        else if (a == "--libreoffice")
            libreoffice = true;
        else
            files.emplace_back(a);
    }
    if (files.empty()) files = CorpusWorkbooks();
    if (files.empty())
    {
        std::fprintf(stderr, "no workbooks (corpus at %s)\n", TX_CORPUS_DIR);
        return 1;
    }
    char pattern[] = "/tmp/bench_xls_xlsx.XXXXXX";
    if (!mkdtemp(pattern))
    {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path scratch = pattern;
    const std::string target = (scratch / "out.xlsx").string();

    std::printf("%zu workbooks, %d rounds, %s\n", files.size(), rounds, trandox.c_str());
    std::vector<double> totals;
    std::vector<Run> best(files.size());
    for (int round = 0; round < rounds; ++round)
    {
        const auto start = Clock::now();
        for (size_t i = 0; i < files.size(); ++i)
        {
            NSProcess::CRunOptions options;
            options.stdoutPath = L"/dev/null";
            options.stderrPath = L"/dev/null";
            const auto t0 = Clock::now();
            const NSProcess::CRunResult r = NSProcess::Run(trandox, {files[i].string(), target}, options);
            const double s = Seconds(t0, Clock::now());
            Run& b = best[i];
            if (round == 0 || s < b.seconds) b.seconds = s;
            b.file = files[i];
            b.peakKb = std::max(b.peakKb, r.peakMemoryKb);
            b.exitCode = r.status == NSProcess::ERunStatus::Exited ? r.exitCode : -1;
        }
        totals.push_back(Seconds(start, Clock::now()));
    }
    std::sort(totals.begin(), totals.end());
    long peak = 0;
    int failed = 0;
    for (const Run& r : best)
    {
        peak = std::max(peak, r.peakKb);
        if (r.exitCode != 0) ++failed;
    }
    std::printf("trandox: all files median %.2f s, best %.2f s (goal under 7 s); mean %.1f ms a file\n",
                totals[totals.size() / 2], totals.front(), 1000.0 * totals.front() / static_cast<double>(files.size()));
    std::printf("  peak resident memory %.1f MB (goal under 60 MB); %d files ended with a non-zero code\n",
                peak / 1024.0, failed);
    std::vector<Run> order = best;
    std::sort(order.begin(), order.end(), [](const Run& a, const Run& b) { return a.seconds > b.seconds; });
    for (size_t i = 0; i < std::min(slowest, order.size()); ++i)
        std::printf("  %7.1f ms %7.1f MB  exit %d  %s\n", 1000.0 * order[i].seconds, order[i].peakKb / 1024.0,
                    order[i].exitCode, order[i].file.filename().c_str());

    if (libreoffice)
    {
        const std::string profile = "-env:UserInstallation=file://" + (scratch / "profile").string();
        auto convert = [&](const std::vector<fs::path>& batch, NSProcess::CRunResult& result)
        {
            std::vector<std::string> args = {
                profile, "--headless", "--norestore", "--convert-to", "xlsx", "--outdir", (scratch / "lo").string()};
            for (const fs::path& f : batch)
                args.push_back(f.string());
            NSProcess::CRunOptions options;
            options.searchPath = true;
            options.stdoutPath = L"/dev/null";
            options.stderrPath = L"/dev/null";
            const auto t0 = Clock::now();
            result = NSProcess::Run(std::string("soffice"), args, options);
            return Seconds(t0, Clock::now());
        };
        NSProcess::CRunResult r;
        (void)convert({files.front()}, r);  // the profile is made once, outside the figures
        double perFile = 0, slowestFile = 0;
        long perFilePeak = 0;
        for (const fs::path& f : files)
        {
            const double s = convert({f}, r);
            perFile += s;
            slowestFile = std::max(slowestFile, s);
            perFilePeak = std::max(perFilePeak, r.peakMemoryKb);
        }
        const double batch = convert(files, r);
        std::printf("LibreOffice: one process a file %.1f s in all (mean %.2f s, slowest %.2f s), peak %.0f MB; "
                    "one batch %.1f s, peak %.0f MB\n",
                    perFile, perFile / static_cast<double>(files.size()), slowestFile, perFilePeak / 1024.0, batch,
                    r.peakMemoryKb / 1024.0);
    }
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return 0;
}
