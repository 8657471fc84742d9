#pragma once
// Fixtures of the vector picture tests, made once from the corpus and cached
// in the build folder ("vector_fixtures"): the metafiles of the corpus (the
// poi/emf and poi/wmf files and the EMF/WMF parts of the corpus packages),
// and what LibreOffice makes of them (drawings for the frame sizes, PNG
// renderings, SVG exports), the StarView replacement pictures of two charts
// and LibreOffice's renderings of those. A lock file serialises the tests
// that run in parallel; LibreOffice runs with a private profile.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/bedrock/OfficeUtils.h"
#include "tests/support/Corpus.h"
#include "tests/support/Files.h"
#include "tests/support/Programs.h"

namespace vector_test
{

    namespace fs = std::filesystem;

    struct CVectorFixtures
    {
        fs::path dir;                     // build/vector_fixtures
        bool ok = false;                  // metafiles gathered
        bool office = false;              // LibreOffice outputs present
        std::vector<fs::path> metafiles;  // dir/metafiles/*
        std::vector<fs::path> svms;       // dir/svm/*.svm

        fs::path Lo(const fs::path& file, const char* ext) const
        {
            return dir / "lo" / (file.stem().string() + "." + ext);
        }
    };

    // The corpus packages that hold EMF or WMF parts (every one found by
    // listing the archives of the corpus).
    inline const std::vector<std::string>& VectorPackages()
    {
        static const std::vector<std::string> p = {
            "poi/docx/VariousPictures.docx",
            "poi/docx/TestPackageCommon.docx",
            "poi/docx/testPDFEmbeddingAndEmbedded.docx",
            "poi/docx/tika-3388.docx",
            "poi/docx/OPCCompliance_DerivedPartNameFAIL.docx",
            "poi/pptm/PPTWithAttachments.pptm",
            "poi/pptx/45541_Header.pptx",
            "poi/pptx/KEY02.pptx",
            "poi/pptx/aascu.org_workarea_downloadasset.aspx_id=5864.pptx",
            "poi/pptx/alterman_security.pptx",
            "poi/pptx/at.ecodesign.www_downloads_Vertiefungsvortrag_elektronik.pptx",
            "poi/pptx/bug54570.pptx",
            "poi/pptx/bug64693.pptx",
            "poi/pptx/sample_pptx_grouping_issues.pptx",
            "poi/pptx/tika-2605.pptx",
            "poi/xlsx/45540_form_Footer.xlsx",
            "poi/xlsx/47813.xlsx",
            "poi/xlsx/58325_db.xlsx",
            "poi/xlsx/WithDrawing.xlsx",
            "poi/xlsx/hello-world-signed.xlsx",
            "pandoc/docx/image_with_textbox_caption.docx",
        };
        return p;
    }

    // The corpus metafiles whose SVG exports hold neither text nor bitmaps,
    // which the SVG painter draws whole (LibreOffice's text spans and
    // image references are not drawn).
    inline const std::vector<const char*>& TextFreeSvgs()
    {
        static const std::vector<const char*> stems = {
            "wrench", "empty-polygon-close", "61338", "part0_image1", "part0_image3", "part7_image5", "part9_image5"};
        return stems;
    }

    // Written into the stamp: fixtures of another version are made again.
    inline const char* const kFixturesVersion = "vector fixtures 2";

    inline bool IsMetafileName(const fs::path& p)
    {
        std::string e = p.extension().string();
        for (char& c : e)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return e == ".emf" || e == ".wmf";
    }

    // LibreOffice with a private profile (parallel runs do not share one).
    inline bool RunOffice(const fs::path& profile, const std::vector<std::string>& args)
    {
        std::vector<std::string> all = {"soffice", "-env:UserInstallation=file://" + profile.string(), "--headless",
                                        "--norestore"};
        all.insert(all.end(), args.begin(), args.end());
        int code = -1;
        txtest::RunProgram(all, &code);
        return code == 0;
    }

    // soffice on PATH (looked up, not started: starting it takes seconds).
    inline bool HaveOffice()
    {
        const char* path = std::getenv("PATH");
        std::string dirs = path ? path : "";
        size_t start = 0;
        while (start <= dirs.size())
        {
            const size_t end = std::min(dirs.find(':', start), dirs.size());
            const fs::path candidate = fs::path(dirs.substr(start, end - start)) / "soffice";
            if (end > start && access(candidate.c_str(), X_OK) == 0) return true;
            start = end + 1;
        }
        return false;
    }

    // The setup installs LibreOffice: a test that compares with it fails
    // without it.
    inline const char* const kNoOffice = "soffice is not installed: setup.sh installs libreoffice-draw-nogui";

    inline std::string Slurp(const fs::path& p) { return txtest::ReadFile(p.string()); }

    inline void Build(CVectorFixtures& f)
    {
        const fs::path corpus = txtest::CorpusDir();
        const fs::path metafiles = f.dir / "metafiles";
        fs::create_directories(metafiles);
        std::set<size_t> seen;
        auto add = [&](const fs::path& src, const std::string& name)
        {
            const std::string data = Slurp(src);
            if (data.empty() || !seen.insert(std::hash<std::string>()(data)).second) return;
            txtest::WriteFile((metafiles / name).string(), data);
        };
        for (const char* d : {"poi/emf", "poi/wmf"})
        {
            std::error_code ec;
            for (const auto& e : fs::directory_iterator(corpus / d, ec))
                if (IsMetafileName(e.path())) add(e.path(), e.path().filename().string());
        }
        int n = 0;
        for (const std::string& p : VectorPackages())
        {
            const fs::path unpacked = f.dir / "unpacked" / std::to_string(n);
            COfficeUtils zip;
            if (zip.ExtractToDirectory((corpus / p).wstring(), unpacked.wstring()) == 0)
            {
                std::error_code ec;
                std::vector<fs::path> found;
                for (const auto& e : fs::recursive_directory_iterator(unpacked, ec))
                    if (e.is_regular_file() && IsMetafileName(e.path())) found.push_back(e.path());
                std::sort(found.begin(), found.end());
                for (const fs::path& m : found)
                    add(m, "part" + std::to_string(n) + "_" + m.filename().string());
            }
            ++n;
        }
        std::error_code ec;
        fs::remove_all(f.dir / "unpacked", ec);
        if (!HaveOffice()) return;

        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(metafiles))
            names.push_back(e.path().string());
        std::sort(names.begin(), names.end());
        const fs::path profile = f.dir / "profile";
        const fs::path lo = f.dir / "lo";
        for (const char* format : {"odg", "png", "svg"})
        {
            std::vector<std::string> args = {"--convert-to", format, "--outdir", lo.string()};
            args.insert(args.end(), names.begin(), names.end());
            RunOffice(profile, args);
        }
        // The SVG exports of the text-free pictures, rendered by LibreOffice.
        std::vector<std::string> svgs;
        for (const char* stem : TextFreeSvgs())
            svgs.push_back((lo / (std::string(stem) + ".svg")).string());
        std::vector<std::string> args = {"--convert-to", "png", "--outdir", (f.dir / "svgpng").string()};
        args.insert(args.end(), svgs.begin(), svgs.end());
        RunOffice(profile, args);
        // StarView replacement pictures of two charts, taken from presentations.
        const fs::path svm = f.dir / "svm";
        fs::create_directories(svm);
        std::vector<std::string> decks;
        for (const char* p : {"poi/pptx/line-chart.pptx", "poi/pptx/chart-slide-bg.pptx"})
            decks.push_back((corpus / p).string());
        args = {"--convert-to", "odp", "--outdir", (f.dir / "odp").string()};
        args.insert(args.end(), decks.begin(), decks.end());
        RunOffice(profile, args);
        std::vector<std::string> svmNames;
        for (const char* stem : {"line-chart", "chart-slide-bg"})
        {
            COfficeUtils zip;
            unsigned char* data = nullptr;
            size_t size = 0;
            const fs::path odp = f.dir / "odp" / (std::string(stem) + ".odp");
            if (zip.LoadFileFromArchive(odp.wstring(), L"ObjectReplacements/Object 1", &data, size) == 0 && data)
            {
                const fs::path out = svm / (std::string(stem) + ".svm");
                txtest::WriteFile(out.string(), std::string_view(reinterpret_cast<const char*>(data), size));
                svmNames.push_back(out.string());
            }
            delete[] data;
        }
        args = {"--convert-to", "png", "--outdir", svm.string()};
        args.insert(args.end(), svmNames.begin(), svmNames.end());
        RunOffice(profile, args);
        fs::remove_all(profile, ec);
        std::ofstream(f.dir / "office.stamp") << "made";
    }

    // The fixtures, made by the first test that asks.
    inline const CVectorFixtures& Fixtures()
    {
        static CVectorFixtures f = []
        {
            CVectorFixtures r;
            r.dir = fs::path(TX_BINARY_DIR) / "vector_fixtures";
            fs::create_directories(r.dir);
            const int lock = open((r.dir / "lock").c_str(), O_CREAT | O_RDWR, 0644);
            if (lock >= 0) flock(lock, LOCK_EX);
            const bool stale =
                Slurp(r.dir / "stamp") != kFixturesVersion || (!fs::exists(r.dir / "office.stamp") && HaveOffice());
            if (stale && txtest::HaveCorpus())
            {
                std::error_code ec;
                fs::remove(r.dir / "office.stamp", ec);
                for (const char* sub : {"metafiles", "lo", "svm", "svgpng", "odp"})
                    fs::remove_all(r.dir / sub, ec);
                Build(r);
                std::ofstream(r.dir / "stamp") << kFixturesVersion;
            }
            if (lock >= 0)
            {
                flock(lock, LOCK_UN);
                close(lock);
            }
            std::error_code ec;
            for (const auto& e : fs::directory_iterator(r.dir / "metafiles", ec))
                r.metafiles.push_back(e.path());
            std::sort(r.metafiles.begin(), r.metafiles.end());
            for (const auto& e : fs::directory_iterator(r.dir / "svm", ec))
                if (e.path().extension() == ".svm") r.svms.push_back(e.path());
            std::sort(r.svms.begin(), r.svms.end());
            r.ok = !r.metafiles.empty();
            r.office = fs::exists(r.dir / "office.stamp");
            return r;
        }();
        return f;
    }

}  // namespace vector_test
