// Loads, measures and renders vector pictures (EMF, WMF, StarView, SVG) to
// PNG files 1000 pixels wide through the metafile object, and prints the
// milliseconds a file (median of several rounds).
//
//   bench_vector [--out DIR] [--rounds N] [--libreoffice] [--clip N] [FILES...]
//
// Without files it takes the corpus metafiles (poi/emf, poi/wmf), the EMF and
// WMF parts of the corpus packages (found by listing every package), and the StarView and SVG pictures the
// graphics tests made with LibreOffice (in the build folder, when present).
// --out keeps the PNG files. --libreoffice also times LibreOffice's batch
// conversion of the same files to PNG: one batch of all files less a batch of
// one file, divided by the number of files (its start-up taken out).
// --clip N times a generated EMF with N intersect-clip records among N shapes
// (and 2N, to show that the cost grows linearly).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "graphics/fonts/Fonts.h"
#include "graphics/fonts/GraphicsFactories.h"
#include "graphics/metafile/MetaFile.h"
#include "graphics/renderer/ImageFilesCache.h"
#include "platform/bedrock/OfficeUtils.h"
#include "platform/bedrock/Process.h"

namespace fs = std::filesystem;

namespace
{
    using Clock = std::chrono::steady_clock;

    double Ms(Clock::time_point a, Clock::time_point b)
    {
        return std::chrono::duration<double, std::milli>(b - a).count();
    }

    double Median(std::vector<double> v)
    {
        if (v.empty()) return 0;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }

    NSFonts::IApplicationFonts* Fonts()
    {
        NSFonts::IApplicationFonts* f = NSFonts::NSApplication::Create();
        std::vector<std::wstring> files;
        for (const char* dir : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/liberation2",
                                "/usr/share/fonts/truetype/crosextra"})
        {
            std::error_code ec;
            for (const auto& e : fs::directory_iterator(dir, ec))
                if (e.path().extension() == ".ttf") files.push_back(e.path().wstring());
        }
        std::sort(files.begin(), files.end());
        f->InitFromFileList(files, 3);
        return f;
    }

    bool IsVector(const fs::path& p)
    {
        std::string e = p.extension().string();
        for (char& c : e)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return e == ".emf" || e == ".wmf" || e == ".svm" || e == ".svg";
    }

    // The EMF and WMF parts of the corpus packages (every ZIP package whose
    // listing names one), unpacked into dir.
    void UnpackMedia(const fs::path& corpus, const fs::path& dir, std::vector<fs::path>& out)
    {
        static const char* const kPackages[] = {".docx", ".docm", ".dotx", ".pptx", ".pptm", ".ppsx",
                                                ".xlsx", ".xlsm", ".xltx", ".odt",  ".ods",  ".odp"};
        std::vector<fs::path> packages;
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(corpus, ec))
        {
            if (!e.is_regular_file()) continue;
            const std::string ext = e.path().extension().string();
            for (const char* k : kPackages)
                if (ext == k) packages.push_back(e.path());
        }
        std::sort(packages.begin(), packages.end());
        int n = 0;
        for (const fs::path& pkg : packages)
        {
            COfficeUtils zip;
            uint64_t packedEmf = 0, emf = 0, packedWmf = 0, wmf = 0;
            if (zip.GetFilesSize(pkg.wstring(), L"*.emf", packedEmf, emf) != 0) emf = 0;
            if (zip.GetFilesSize(pkg.wstring(), L"*.wmf", packedWmf, wmf) != 0) wmf = 0;
            if (emf + wmf == 0) continue;
            const fs::path target = dir / ("pkg" + std::to_string(n++));
            if (zip.ExtractToDirectory(pkg.wstring(), target.wstring()) != 0) continue;
            std::vector<fs::path> found;
            for (const auto& e : fs::recursive_directory_iterator(target, ec))
                if (e.is_regular_file() && IsVector(e.path())) found.push_back(e.path());
            std::sort(found.begin(), found.end());
            out.insert(out.end(), found.begin(), found.end());
        }
    }

    // An EMF of n rectangles, each after an intersect-clip record.
    std::vector<uint8_t> ClipEmf(int n)
    {
        std::vector<uint8_t> b;
        auto u32 = [&](uint32_t v)
        {
            for (int i = 0; i < 4; ++i)
                b.push_back(static_cast<uint8_t>(v >> (8 * i)));
        };
        u32(1);
        u32(88);
        for (int v : {0, 0, 1000, 1000, 0, 0, 26458, 26458})
            u32(static_cast<uint32_t>(v));
        u32(0x464D4520);
        u32(0x10000);
        for (int i = 0; i < 4; ++i)
            u32(0);
        u32(0);
        u32(0);
        u32(1000);
        u32(1000);
        u32(265);
        u32(265);
        b.resize(88);
        for (int i = 0; i < n; ++i)
        {
            const int x = (i * 37) % 900, y = (i * 53) % 900;
            u32(30);  // EMR_INTERSECTCLIPRECT
            u32(24);
            for (int v : {x, y, x + 100, y + 100})
                u32(static_cast<uint32_t>(v));
            u32(43);  // EMR_RECTANGLE
            u32(24);
            for (int v : {x + 5, y + 5, x + 60, y + 60})
                u32(static_cast<uint32_t>(v));
        }
        u32(14);
        u32(20);
        u32(0);
        u32(16);
        u32(20);
        return b;
    }

    double TimeFile(MetaFile::IMetaFile* mf, const fs::path& file, const fs::path& png, int& type)
    {
        auto t0 = Clock::now();
        type = 0;
        if (mf->LoadFromFile(file.wstring().c_str()))
        {
            type = mf->GetType();
            double x, y, w, h;
            mf->GetBounds(&x, &y, &w, &h);
            if (!mf->ConvertToRaster(png.wstring().c_str(), 4, 1000, -1)) type = -type;
        }
        return Ms(t0, Clock::now());
    }

    double LibreOfficeBatch(const std::vector<fs::path>& files, const fs::path& dir)
    {
        const fs::path profile = dir / "profile";
        std::vector<std::string> args = {"-env:UserInstallation=file://" + profile.string(),
                                         "--headless",
                                         "--convert-to",
                                         "png",
                                         "--outdir",
                                         (dir / "out").string()};
        for (const auto& f : files)
            args.push_back(f.string());
        NSProcess::CRunOptions o;
        o.searchPath = true;
        o.stdoutPath = L"/dev/null";
        o.stderrPath = L"/dev/null";
        o.timeoutMs = 600000;
        auto t0 = Clock::now();
        if (!NSProcess::Run(std::string("soffice"), args, o).Succeeded()) return -1;
        return Ms(t0, Clock::now());
    }
}  // namespace

int main(int argc, char** argv)
{
    fs::path out;
    int rounds = 3, clip = 0;
    bool lo = false;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i)
    {
        std::string a = argv[i];
        if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--rounds" && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (a == "--clip" && i + 1 < argc)
            clip = std::max(1, std::atoi(argv[++i]));
        else if (a == "--libreoffice")
            lo = true;
        else
            files.push_back(a);
    }
    std::string work = (fs::temp_directory_path() / "bench_vector_XXXXXX").string();
    if (!mkdtemp(work.data())) return 1;
    const fs::path workDir(work);
    if (files.empty() && clip == 0)
    {
        const fs::path corpus = TX_CORPUS_DIR;
        for (const char* d : {"poi/emf", "poi/wmf"})
        {
            std::error_code ec;
            std::vector<fs::path> found;
            for (const auto& e : fs::directory_iterator(corpus / d, ec))
                if (IsVector(e.path())) found.push_back(e.path());
            std::sort(found.begin(), found.end());
            files.insert(files.end(), found.begin(), found.end());
        }
        UnpackMedia(corpus, workDir / "media", files);
        std::error_code ec;
        std::vector<fs::path> made;
        for (const auto& e : fs::recursive_directory_iterator(fs::path(TX_BINARY_DIR) / "vector_fixtures", ec))
        {
            const std::string name = e.path().filename().string();
            if (e.is_regular_file() && (name.ends_with(".svm") || name.ends_with(".svg"))) made.push_back(e.path());
        }
        std::sort(made.begin(), made.end());
        files.insert(files.end(), made.begin(), made.end());
        // A picture found twice (the same part in several packages) counts once.
        std::set<std::string> seen;
        std::vector<fs::path> unique;
        for (const fs::path& f : files)
        {
            std::ifstream in(f, std::ios::binary);
            if (seen.insert(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())).second)
                unique.push_back(f);
        }
        files.swap(unique);
    }
    NSFonts::IApplicationFonts* fonts = Fonts();
    MetaFile::IMetaFile* mf = MetaFile::Create(fonts);
    const fs::path pngDir = out.empty() ? workDir / "png" : out;
    fs::create_directories(pngDir);

    double total = 0;
    int index = 0;
    for (const fs::path& f : files)
    {
        std::vector<double> times;
        int type = 0;
        const fs::path png = pngDir / (std::to_string(index++) + "_" + f.filename().string() + ".png");
        for (int r = 0; r < rounds; ++r)
            times.push_back(TimeFile(mf, f, png, type));
        const double m = Median(times);
        total += m;
        std::printf("%8.2f ms  kind %2d  %s\n", m, type, f.string().c_str());
    }
    if (!files.empty())
        std::printf("files %zu, total %.1f ms, %.2f ms a file\n", files.size(), total, total / files.size());

    if (lo && !files.empty())
    {
        const double all = LibreOfficeBatch(files, workDir / "lo_all");
        const double one = LibreOfficeBatch({files.front()}, workDir / "lo_one");
        const double marginal = (all - one) / std::max<size_t>(1, files.size() - 1);
        if (all < 0 || one < 0)
        {
            std::printf("LibreOffice (soffice) did not run\n");
        }
        else
        {
            std::printf("LibreOffice: batch of %zu %.0f ms, batch of 1 %.0f ms, marginal %.2f ms a file\n",
                        files.size(), all, one, marginal);
            if (marginal > 0)
                std::printf("ratio (ours / LibreOffice marginal): %.3f\n", total / files.size() / marginal);
        }
    }

    if (clip > 0)
    {
        for (int n : {clip, 2 * clip})
        {
            const std::vector<uint8_t> data = ClipEmf(n);
            const fs::path emf = workDir / ("clip_" + std::to_string(n) + ".emf");
            std::ofstream(emf, std::ios::binary)
                .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
            int type = 0;
            const double ms = TimeFile(mf, emf, workDir / "clip.png", type);
            std::printf("clip EMF: %d intersect-clip records and %d shapes: %.1f ms (kind %d)\n", n, n, ms, type);
        }
    }

    // Raster pictures through the image cache: the metafile reader is not
    // tried for files the format checker names as raster.
    {
        std::vector<fs::path> pngs;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(pngDir, ec))
            if (e.path().extension() == ".png") pngs.push_back(e.path());
        std::sort(pngs.begin(), pngs.end());
        if (!pngs.empty())
        {
            // With a font catalogue the cache may take a picture as vector;
            // without one it loads every file as raster (as before the
            // vector branch). Alternating rounds, the median of each.
            std::vector<double> withFonts, without;
            for (int r = 0; r < std::max(rounds, 3); ++r)
                for (NSFonts::IApplicationFonts* f : {fonts, static_cast<NSFonts::IApplicationFonts*>(nullptr)})
                {
                    auto t0 = Clock::now();
                    for (const auto& p : pngs)
                    {
                        NSImages::ICacheImage* image = NSImages::NSCacheImage::Create(f, p.wstring());
                        image->Release();
                    }
                    (f ? withFonts : without).push_back(Ms(t0, Clock::now()) / pngs.size());
                }
            std::printf("image cache, %zu PNG files: %.2f ms a file (raster only, no vector branch: %.2f ms)\n",
                        pngs.size(), Median(withFonts), Median(without));
        }
    }
    delete mf;
    fonts->Release();
    std::error_code ec;
    fs::remove_all(workDir, ec);
    return 0;
}
