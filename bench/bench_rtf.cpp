// RTF to DOCX against LibreOffice, side by side, and the RTF writer against
// the DOCX writer.
//
//   bench_rtf [--no-libreoffice] [--rounds N] [FILES...]
//
// Without files it takes the RTFs the tests make with LibreOffice from the
// corpus DOC files (build folder "rtf_fixtures", made first when missing by
// tools/rtf_fixtures.py). It prints:
//  - trandox, one process a file: the total time and the largest peak memory;
//  - LibreOffice (soffice.bin, headless, private profile) converting the same
//    files to DOCX in one batch, and one file alone: time and peak memory;
//  - both on the largest file alone;
//  - in one process: reading the RTF into the model, writing the model as a
//    DOCX folder and as RTF (each writer on its own freshly read model).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bedrock/File.h"
#include "platform/bedrock/Process.h"
#include "rtf/RtfDocument.h"
#include "rtf/docx/OOXWriter.h"
#include "rtf/reader/RtfReader.h"
#include "rtf/writer/RtfDocumentWriter.h"

namespace fs = std::filesystem;

namespace
{
    using Clock = std::chrono::steady_clock;

    double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

    struct Run
    {
        double seconds = 0;
        double peakMb = 0;
        bool ok = false;
    };

    Run Launch(const std::wstring& program, const std::vector<std::wstring>& args, int* exitCode = nullptr)
    {
        NSProcess::CRunOptions options;
        options.timeoutMs = 600000;
        options.stdoutPath = L"/dev/null";
        options.stderrPath = L"/dev/null";
        const NSProcess::CRunResult r = NSProcess::Run(program, args, options);
        if (exitCode) *exitCode = r.exitCode;
        return Run{r.wallSeconds, r.peakMemoryKb / 1024.0, r.Succeeded()};
    }

    std::wstring Wide(const fs::path& p) { return NSFile::PathFromNative(p.string()); }

    std::wstring Trandox() { return NSFile::PathFromNative(std::string(TX_BINARY_DIR) + "/converter/trandox"); }

    // soffice.bin converting files to DOCX into out, with its own profile.
    Run LibreOffice(const std::vector<fs::path>& files, const fs::path& out, const fs::path& profile)
    {
        std::vector<std::wstring> args = {L"-env:UserInstallation=file://" + Wide(profile),
                                          L"--headless",
                                          L"--norestore",
                                          L"--convert-to",
                                          L"docx",
                                          L"--outdir",
                                          Wide(out)};
        for (const fs::path& f : files)
            args.push_back(Wide(f));
        // A new profile makes the first start end with 81 ("start again").
        int code = 0;
        Run run = Launch(L"/usr/lib/libreoffice/program/soffice.bin", args, &code);
        if (code == 81) run = Launch(L"/usr/lib/libreoffice/program/soffice.bin", args);
        return run;
    }

    struct InProcess
    {
        double read = 0, docx = 0, rtf = 0;
    };

    InProcess Measure(const fs::path& file, const fs::path& scratch)
    {
        InProcess m;
        const std::wstring temp = Wide(scratch / "temp");
        fs::create_directories(scratch / "temp");
        for (int writer = 0; writer < 2; ++writer)
        {
            RtfDocument document;
            document.m_oProperty.SetDefault();
            document.m_oProperty.m_bUseLtbaln = 0;
            RtfReader reader(document, Wide(file));
            reader.m_sTempFolder = temp;
            const auto a = Clock::now();
            if (!reader.Load()) std::fprintf(stderr, "cannot read %s\n", file.c_str());
            const auto b = Clock::now();
            if (writer == 0)
            {
                const fs::path folder = scratch / "docx";
                fs::remove_all(folder);
                fs::create_directories(folder);
                OOXPackageWriter docx(document, Wide(folder));
                docx.m_sTempFolder = temp;
                if (!docx.Save()) std::fprintf(stderr, "cannot write DOCX of %s\n", file.c_str());
                m.read = Seconds(a, b);
                m.docx = Seconds(b, Clock::now());
            }
            else
            {
                RtfDocumentWriter rtf(document, Wide(scratch / "out.rtf"), temp);
                if (!rtf.Save()) std::fprintf(stderr, "cannot write RTF of %s\n", file.c_str());
                m.rtf = Seconds(b, Clock::now());
            }
        }
        return m;
    }

    std::vector<fs::path> DefaultFiles()
    {
        const fs::path folder = fs::path(TX_BINARY_DIR) / "rtf_fixtures";
        if (!fs::exists(folder / "manifest.tsv"))
        {
            std::printf("making the RTF fixtures with LibreOffice...\n");
            (void)Launch(L"/usr/bin/python3",
                         {NSFile::PathFromNative(std::string(TX_SOURCE_DIR) + "/tools/rtf_fixtures.py"), L"make",
                          NSFile::PathFromNative(TX_CORPUS_DIR), Wide(folder)});
        }
        std::vector<fs::path> files;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(folder / "rtf" / "poi-doc", ec))
            if (e.path().extension() == ".rtf") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        return files;
    }
}

int main(int argc, char** argv)
{
    bool libreOffice = true;
    int rounds = 1;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i)
    {
        if (!std::strcmp(argv[i], "--no-libreoffice"))
            libreOffice = false;
        else if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else
            files.push_back(argv[i]);
    }
    if (files.empty()) files = DefaultFiles();
    if (files.empty())
    {
        std::fprintf(stderr, "no RTF files\n");
        return 1;
    }
    uintmax_t bytes = 0;
    fs::path largest = files.front();
    for (const fs::path& f : files)
    {
        bytes += fs::file_size(f);
        if (fs::file_size(f) > fs::file_size(largest)) largest = f;
    }
    const fs::path scratch = fs::temp_directory_path() / ("bench_rtf." + std::to_string(::getpid()));
    fs::create_directories(scratch / "trandox");
    std::printf("%zu RTF files, %.1f MB\n", files.size(), bytes / 1048576.0);

    for (int round = 0; round < rounds; ++round)
    {
        double total = 0, peak = 0;
        size_t failed = 0;
        for (size_t i = 0; i < files.size(); ++i)
        {
            const Run r =
                Launch(Trandox(), {Wide(files[i]), Wide(scratch / "trandox" / (std::to_string(i) + ".docx"))});
            total += r.seconds;
            peak = std::max(peak, r.peakMb);
            if (!r.ok) ++failed;
        }
        std::printf("trandox, a process a file: %.2f s, peak %.0f MB%s\n", total, peak,
                    failed ? (", " + std::to_string(failed) + " failed").c_str() : "");
        if (libreOffice)
        {
            const Run batch = LibreOffice(files, scratch / "lo", scratch / "profile");
            size_t made = 0;
            std::error_code ec;
            for (const auto& e : fs::directory_iterator(scratch / "lo", ec))
                made += e.path().extension() == ".docx";
            std::printf("LibreOffice, one batch: %.2f s, peak %.0f MB, %zu DOCX made\n", batch.seconds, batch.peakMb,
                        made);
            const Run single = LibreOffice({files.front()}, scratch / "lo1", scratch / "profile");
            const Run ours = Launch(Trandox(), {Wide(files.front()), Wide(scratch / "single.docx")});
            std::printf("one file (%s): trandox %.3f s, %.0f MB; LibreOffice %.2f s, %.0f MB\n",
                        files.front().filename().c_str(), ours.seconds, ours.peakMb, single.seconds, single.peakMb);
            const Run bigLo = LibreOffice({largest}, scratch / "lo2", scratch / "profile");
            const Run big = Launch(Trandox(), {Wide(largest), Wide(scratch / "largest.docx")});
            std::printf("largest file (%s, %.1f MB): trandox %.2f s, %.0f MB; LibreOffice %.2f s, %.0f MB\n",
                        largest.filename().c_str(), fs::file_size(largest) / 1048576.0, big.seconds, big.peakMb,
                        bigLo.seconds, bigLo.peakMb);
        }
        InProcess sum;
        for (const fs::path& f : files)
        {
            const InProcess m = Measure(f, scratch / "inprocess");
            sum.read += m.read;
            sum.docx += m.docx;
            sum.rtf += m.rtf;
        }
        std::printf("in one process: reading %.3f s, DOCX writing %.3f s, RTF writing %.3f s (%.2fx DOCX)\n", sum.read,
                    sum.docx, sum.rtf, sum.docx > 0 ? sum.rtf / sum.docx : 0.0);
    }
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return 0;
}
