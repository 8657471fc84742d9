// The word-processing model with its formatting, read and written back, on
// two large documents of the corpus (poi/docx/bug59058.docx and
// poi/docx/bib-chernigovka.netdo.ru_download_docs_17459.docx):
//  - model: the unpacked package opened through OOX::CDocx and its main
//    document written with every part it relates (stories, styles,
//    numbering, settings, font table, web settings) and the content types;
//  - bare: pugixml parsing and saving the same XML files (the top-level
//    parts of word/ and their relationships);
//  - LibreOffice headless converting the same file DOCX to DOCX.
// Times are medians of rounds (LibreOffice: one run, start-up included);
// memory is the peak resident size of a child process doing one round.
// Goals: the model within 3x of bare pugixml; 20x faster than LibreOffice
// with a fifth of its memory.
#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "converter/Startup.h"
#include "ooxml/docx/Docx.h"
#include "ooxml/docx/MainDocument.h"
#include "ooxml/package/ContentTypes.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/OfficeUtils.h"

namespace
{
    namespace fs = std::filesystem;
    using Clock = std::chrono::steady_clock;
    constexpr int kRounds = 7;

    double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

    double Median(std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }

    // One model round: read the package, write it into the folder.
    bool ModelRound(const fs::path& source, const fs::path& target)
    {
        std::error_code ec;
        fs::remove_all(target, ec);
        fs::create_directories(target / "word", ec);
        const OOX::CDocx oDocx(OOX::CPartPath(NSFile::PathFromNative(source.string()), true));
        if (!oDocx.m_pDocument) return false;
        OOX::CContentTypes oContentTypes;
        if (!oDocx.m_pDocument->WritePart(
                OOX::CPartPath(NSFile::PathFromNative((target / "word/document.xml").string()), true),
                OOX::CPartPath(L"word", true), oContentTypes))
            return false;
        return oContentTypes.Write(NSFile::PathFromNative(target.string()));
    }

    // The XML files the bare round parses and saves.
    std::vector<fs::path> BareFiles(const fs::path& folder)
    {
        std::vector<fs::path> files;
        for (const fs::path& dir : {folder / "word", folder / "word/_rels"})
        {
            std::error_code ec;
            for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
                if (e.is_regular_file() && (e.path().extension() == ".xml" || e.path().extension() == ".rels"))
                    files.push_back(e.path());
        }
        return files;
    }

    bool BareRound(const std::vector<fs::path>& files, const fs::path& target)
    {
        std::error_code ec;
        fs::create_directories(target, ec);
        for (size_t i = 0; i < files.size(); ++i)
        {
            pugi::xml_document doc;
            if (!doc.load_file(files[i].c_str(), pugi::parse_default | pugi::parse_ws_pcdata)) return false;
            if (!doc.save_file((target / (std::to_string(i) + ".xml")).c_str(), "", pugi::format_raw)) return false;
        }
        return true;
    }

    // Runs the work in a child process; its peak resident size in MB (0 on
    // failure).
    template<class F>
    double PeakMegabytes(F work)
    {
        const pid_t pid = ::fork();
        if (pid < 0) return 0;
        if (pid == 0) ::_exit(work() ? 0 : 1);
        int status = 0;
        struct rusage usage = {};
        if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 0;
        return usage.ru_maxrss / 1024.0;
    }
}

int main()
{
    NSConverter::RegisterAll();
    const std::string corpus = TX_CORPUS_DIR;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/bench_docx_format_XXXXXX";
    if (!::mkdtemp(pattern.data()))
    {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    const fs::path scratch = pattern;
    std::printf("%-58s %10s %10s %6s %10s %8s %10s %8s\n", "file", "model ms", "bare ms", "ratio", "office ms",
                "speedup", "model MB", "office MB");
    for (const char* name : {"poi/docx/bug59058.docx", "poi/docx/bib-chernigovka.netdo.ru_download_docs_17459.docx"})
    {
        const fs::path file = fs::path(corpus) / name;
        const fs::path source = scratch / "src" / file.stem();
        fs::create_directories(source);
        COfficeUtils oZip;
        if (oZip.ExtractToDirectory(NSFile::PathFromNative(file.string()), NSFile::PathFromNative(source.string())) !=
            NSZip::ZIP_OK)
        {
            std::fprintf(stderr, "%s does not unpack\n", name);
            continue;
        }
        const std::vector<fs::path> bareFiles = BareFiles(source);
        std::vector<double> model, bare;
        for (int round = 0; round < kRounds; ++round)
        {
            auto t0 = Clock::now();
            if (!ModelRound(source, scratch / "model")) std::fprintf(stderr, "%s: the model failed\n", name);
            auto t1 = Clock::now();
            if (!BareRound(bareFiles, scratch / "bare")) std::fprintf(stderr, "%s: pugixml failed\n", name);
            auto t2 = Clock::now();
            model.push_back(Seconds(t0, t1));
            bare.push_back(Seconds(t1, t2));
        }
        const double modelMb = PeakMegabytes([&] { return ModelRound(source, scratch / "model_child"); });

        // LibreOffice, one run with a private profile; its peak memory is
        // that of its children.
        const std::string profile = "-env:UserInstallation=file://" + (scratch / "profile").string();
        const std::string outDir = (scratch / "office").string();
        double officeSeconds = 0, officeMb = 0;
        {
            auto t0 = Clock::now();
            const pid_t pid = ::fork();
            if (pid == 0)
            {
                const int devnull = ::open("/dev/null", O_WRONLY);
                if (devnull >= 0)
                {
                    ::dup2(devnull, 1);
                    ::dup2(devnull, 2);
                }
                ::execlp("soffice", "soffice", profile.c_str(), "--headless", "--norestore", "--convert-to", "docx",
                         "--outdir", outDir.c_str(), file.c_str(), static_cast<char*>(nullptr));
                ::_exit(127);
            }
            int status = 0;
            struct rusage usage = {};
            if (pid > 0 && ::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0)
            {
                officeSeconds = Seconds(t0, Clock::now());
                struct rusage children = {};
                ::getrusage(RUSAGE_CHILDREN, &children);
                officeMb = std::max(usage.ru_maxrss, children.ru_maxrss) / 1024.0;
            }
            else
                std::fprintf(stderr, "LibreOffice (soffice) did not convert %s\n", name);
        }
        std::printf("%-58s %10.1f %10.1f %6.2f %10.1f %8.1f %10.1f %8.1f\n", file.filename().c_str(),
                    Median(model) * 1e3, Median(bare) * 1e3, Median(model) / Median(bare), officeSeconds * 1e3,
                    officeSeconds > 0 ? officeSeconds / Median(model) : 0.0, modelMb, officeMb);
    }
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return 0;
}
