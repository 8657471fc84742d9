// Font scan throughput: links about a hundred font files from Debian's font
// folders into a private temporary folder (each file under a few names) and
// times the catalogue scan, the catalogue file round trip, the coverage walk
// over every face, and selection requests against the result.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/fonts/FontList.h"
#include "graphics/fonts/Fonts.h"

namespace
{
    namespace fs = std::filesystem;
    using Clock = std::chrono::steady_clock;

    double Ms(Clock::time_point a, Clock::time_point b)
    {
        return std::chrono::duration<double, std::milli>(b - a).count();
    }

    struct CCount : NSFonts::CApplicationFontsSymbolsChecker
    {
        long long n = 0;
        void OnCodePoint(const int32_t&, const uint32_t&) override { ++n; }
    };
}  // namespace

int main()
{
    std::vector<fs::path> sources;
    for (const char* dir : {"/usr/share/fonts/truetype", "/usr/share/fonts/opentype"})
    {
        std::error_code ec;
        if (!fs::exists(dir, ec)) continue;
        for (auto& e : fs::recursive_directory_iterator(dir, ec))
            if (e.is_regular_file()) sources.push_back(e.path());
    }
    if (sources.empty())
    {
        std::printf("no fonts under /usr/share/fonts\n");
        return 0;
    }
    std::string tmpl = (fs::temp_directory_path() / "bench_fonts_XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return 1;
    fs::path dir = tmpl;
    std::vector<std::wstring> files;
    for (int copy = 0; files.size() < 100; ++copy)
        for (const fs::path& s : sources)
        {
            fs::path link = dir / (std::to_string(copy) + "_" + s.filename().string());
            fs::create_symlink(s, link);
            files.push_back(link.wstring());
        }
    long long bytes = 0;
    for (const auto& f : files)
        bytes += static_cast<long long>(fs::file_size(f));
    std::printf("font files: %zu (%zu distinct), %.1f MB\n", files.size(), sources.size(), bytes / 1e6);

    const int runs = 5;
    double best = 1e9;
    size_t records = 0;
    NSFonts::IApplicationFonts* fonts = nullptr;
    for (int r = 0; r < runs; ++r)
    {
        if (fonts) fonts->Release();
        fonts = NSFonts::NSApplication::Create();
        std::vector<std::wstring> list = files;
        auto t0 = Clock::now();
        if (fonts->InitFromFileList(list, 3) != 0) std::printf("the font library did not start\n");
        auto t1 = Clock::now();
        best = std::min(best, Ms(t0, t1));
        records = fonts->GetFontList()->GetFaceRecords().size();
    }
    std::printf("scan: %zu records, best of %d: %.1f ms (%.2f ms per file)\n", records, runs, best,
                best / files.size());

    uint8_t* buffer = nullptr;
    int32_t size = 0;
    auto t0 = Clock::now();
    fonts->GetFontList()->SerializeToBuffer(&buffer, &size, L"", false, 1);
    auto t1 = Clock::now();
    CFontList reread;
    if (!reread.LoadSelectionBuffer(buffer, static_cast<size_t>(size), L"/x"))
        std::printf("catalogue file unreadable\n");
    auto t2 = Clock::now();
    std::printf("catalogue file: %d bytes, write %.2f ms, read %.2f ms\n", size, Ms(t0, t1), Ms(t1, t2));
    delete[] buffer;

    NSFonts::CApplicationFontsSymbols walker;
    CCount count;
    t0 = Clock::now();
    for (const CFontFaceRecord* r : fonts->GetFontList()->GetFaceRecords())
        walker.CheckSymbols(r->m_wsPath, r->m_lIndex, &count);
    t1 = Clock::now();
    std::printf("coverage walk: %lld codes over %zu faces, %.1f ms\n", count.n, records, Ms(t0, t1));

    const wchar_t* names[] = {L"Arial", L"Times New Roman", L"Calibri", L"DejaVu Sans Bold", L"Unknown Font"};
    const int requests = 2000;
    t0 = Clock::now();
    for (int i = 0; i < requests; ++i)
    {
        CFontRequest q;
        q.m_wsName = names[i % 5];
        q.m_bBold = i & 1;
        fonts->GetFontList()->FindBestFont(&q, true);
    }
    t1 = Clock::now();
    std::printf("selection: %d requests, %.1f us per request\n", requests, Ms(t0, t1) * 1000 / requests);
    fonts->Release();
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}
