// DOC to DOCX speed and memory, side by side with LibreOffice: every
// undamaged Word file of poi/doc (or of the folder given) converted
//   - per file: one trandox process per file, one "soffice --convert-to docx"
//     process per file (wall time and peak resident memory of each);
//   - as one batch: the reader and the packing in this process, file after
//     file, and one soffice process converting all files.
//
//   bench_doc [folder] [trandox path]
//
// LibreOffice runs with a private profile in a temporary folder; the first
// soffice run (profile creation) is not timed.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "converter/chains/ChainSteps.h"
#include "legacy/doc/load/Converter.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/Unicode.h"

namespace fs = std::filesystem;

namespace
{
    struct Measure
    {
        double seconds = 0;
        long peakKb = 0;
        int status = -1;
    };

    // Runs a program (no shell), its output discarded; wall time and the
    // peak resident memory of it and its descendants.
    Measure Run(const std::vector<std::string>& args)
    {
        Measure m;
        const auto t0 = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0)
        {
            std::vector<char*> argv;
            for (const std::string& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            (void)freopen("/dev/null", "w", stdout);
            (void)freopen("/dev/null", "w", stderr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        if (pid < 0) return m;
        int status = 0;
        struct rusage usage = {};
        if (wait4(pid, &status, 0, &usage) == pid)
        {
            m.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            m.peakKb = usage.ru_maxrss;
        }
        m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        return m;
    }

    long SelfPeakKb()
    {
        struct rusage usage = {};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    }
}

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : std::string(TX_CORPUS_DIR) + "/poi/doc";
    const std::string trandox = argc > 2 ? argv[2] : std::string(TX_BINARY_DIR) + "/converter/trandox";

    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
    {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name.rfind("clusterfuzz-", 0) == 0 ||
            name.find("password") != std::string::npos)
            continue;
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    if (files.empty())
    {
        std::fprintf(stderr, "no files under %s\n", folder.c_str());
        return 1;
    }

    const fs::path work = fs::temp_directory_path() / ("bench_doc_" + std::to_string(getpid()));
    fs::create_directories(work / "ours");
    fs::create_directories(work / "lo");
    const std::string profile = "-env:UserInstallation=file://" + (work / "profile").string();
    auto soffice = [&](const std::vector<std::string>& inputs)
    {
        std::vector<std::string> args = {"soffice",      profile, "--headless", "--norestore",
                                         "--convert-to", "docx",  "--outdir",   (work / "lo").string()};
        args.insert(args.end(), inputs.begin(), inputs.end());
        return Run(args);
    };
    (void)soffice({files.front().string()});  // makes the profile; not timed
    (void)Run({trandox, files.front().string(), (work / "warm.docx").string()});

    std::printf("%-62s %9s %8s %9s %8s %7s\n", "file", "ours ms", "ours MB", "LO ms", "LO MB", "speedup");
    double oursTotal = 0, loTotal = 0;
    long oursPeak = 0, loPeak = 0;
    std::vector<double> speedups;
    for (const fs::path& file : files)
    {
        const Measure ours =
            Run({trandox, file.string(), (work / "ours" / (file.filename().string() + ".docx")).string()});
        const Measure lo = soffice({file.string()});
        oursTotal += ours.seconds;
        loTotal += lo.seconds;
        oursPeak = std::max(oursPeak, ours.peakKb);
        loPeak = std::max(loPeak, lo.peakKb);
        speedups.push_back(lo.seconds / std::max(ours.seconds, 1e-6));
        std::printf("%-62s %9.1f %8.1f %9.1f %8.1f %6.0fx%s\n", file.filename().string().substr(0, 62).c_str(),
                    ours.seconds * 1000, ours.peakKb / 1024.0, lo.seconds * 1000, lo.peakKb / 1024.0, speedups.back(),
                    ours.status == 0 ? "" : "  (trandox failed)");
    }
    std::sort(speedups.begin(), speedups.end());
    std::printf("\nper file: ours %.2f s in all, LO %.2f s: %.1fx overall, median %.1fx, lowest %.1fx\n", oursTotal,
                loTotal, loTotal / oursTotal, speedups[speedups.size() / 2], speedups.front());
    std::printf("peak memory of one run: ours %.1f MB, LO %.1f MB (%.1fx less)\n", oursPeak / 1024.0, loPeak / 1024.0,
                static_cast<double>(loPeak) / std::max(oursPeak, 1L));

    // One batch: the reader and the packing in this process.
    const auto t0 = std::chrono::steady_clock::now();
    int failures = 0;
    for (const fs::path& file : files)
    {
        const std::wstring unpacked = NSUnicode::Utf8ToWide((work / "batch").string());
        fs::remove_all(work / "batch");
        fs::create_directories(work / "batch");
        COfficeDocFile doc(NSUnicode::Utf8ToWide(work.string()), -1);
        if (doc.ConvertToDocxFolder(NSUnicode::Utf8ToWide(file.string()), unpacked, L"", false) != 0 ||
            NSConverter::PackPackage(unpacked, NSUnicode::Utf8ToWide((work / "ours" / "batch.docx").string())) != 0)
            ++failures;
    }
    const double batch = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::vector<std::string> inputs;
    for (const fs::path& file : files)
        inputs.push_back(file.string());
    const Measure loBatch = soffice(inputs);
    std::printf("batch of %zu files: ours %.2f s (peak %.1f MB, %d failed), LO %.2f s (peak %.1f MB): %.1fx\n",
                files.size(), batch, SelfPeakKb() / 1024.0, failures, loBatch.seconds, loBatch.peakKb / 1024.0,
                loBatch.seconds / batch);
    std::error_code ec;
    fs::remove_all(work, ec);
    return 0;
}
