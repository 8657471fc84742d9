// Renders a page-command stream of A4 pages (paths, text runs, gradients,
// hatches) to PNG files with the raster page output. Prints, as medians over
// several rounds: milliseconds a page for drawing plus PNG, for drawing only,
// and for the PNG save alone (the rendered pages re-saved from memory), with
// the PNG file sizes. The re-saved files are read back and compared with the
// pixels they were made from.
//
//   bench_render [pages] [runs-per-page] [rounds] [fonts-folder]
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/fonts/Fonts.h"
#include "graphics/images/BgraFrame.h"
#include "graphics/renderer/MetafileToRendererRaster.h"

namespace fs = std::filesystem;

namespace
{

    struct Stream
    {
        std::vector<uint8_t> b;
        void Op(uint8_t v) { b.push_back(v); }
        void I32(int32_t v)
        {
            for (int i = 0; i < 4; ++i)
                b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        }
        void Len(double mm) { I32(static_cast<int32_t>(mm * 100000.0)); }
        void Str(const std::u16string& s)
        {
            b.push_back(static_cast<uint8_t>(s.size() & 0xFF));
            b.push_back(static_cast<uint8_t>(s.size() >> 8));
            for (char16_t c : s)
            {
                b.push_back(static_cast<uint8_t>(c & 0xFF));
                b.push_back(static_cast<uint8_t>(c >> 8));
            }
        }
    };

    // One A4 page: per run a filled or stroked path (rectangle, curve, hatch,
    // gradient) and a line of text.
    void AddPage(Stream& s, int runs, int page)
    {
        s.Op(202);
        s.Op(200);
        s.Len(210);
        s.Op(201);
        s.Len(297);
        s.Op(41);
        s.Str(u"DejaVu Sans");
        s.Op(42);
        s.Len(10);
        const std::u16string words[] = {u"The quick brown fox jumps", u"over the lazy dog 0123456789",
                                        u"Lorem ipsum dolor sit amet,", u"consectetur adipiscing elit"};
        for (int i = 0; i < runs; ++i)
        {
            double x = 10 + (i * 37 + page * 11) % 150, y = 10 + (i * 13) % 270;
            int kind = i % 5;
            s.Op(100);
            s.Op(91);
            s.Len(x);
            s.Len(y);
            if (kind == 3)
            {
                s.Op(94);
                s.Len(x + 10);
                s.Len(y - 8);
                s.Len(x + 30);
                s.Len(y + 8);
                s.Len(x + 40);
                s.Len(y);
            }
            else
            {
                s.Op(92);
                s.Len(x + 40);
                s.Len(y);
                s.Op(92);
                s.Len(x + 40);
                s.Len(y + 6);
                s.Op(92);
                s.Len(x);
                s.Len(y + 6);
                s.Op(97);
            }
            if (kind == 1)
            {
                s.Op(21);
                s.I32(4009);
                s.Op(26);
                s.Str(u"dkUpDiag");
            }
            else if (kind == 2)
            {
                s.Op(31);
                s.Op(0);
                s.Op(0);
                s.Op(0);
                s.I32(0);
                s.Len(x);
                s.Len(y);
                s.Len(x + 40);
                s.Len(y);
                s.Op(2);
                s.I32(2);
                s.Len(0);
                s.I32(static_cast<int32_t>(0xFFFF0000));
                s.Len(1);
                s.I32(static_cast<int32_t>(0xFF00FFFF));
                s.Op(251);
            }
            else
            {
                s.Op(21);
                s.I32(1000);
            }
            s.Op(22);
            s.I32((i * 2654435761u) & 0xFFFFFF);
            s.Op(1);
            s.I32(0x202020);
            s.Op(3);
            s.Len(0.3);
            s.Op(99);
            s.I32(kind == 3 ? 1 : 257);
            s.Op(98);
            s.Op(21);
            s.I32(1000);
            s.Op(22);
            s.I32(0);
            s.Op(80);
            s.Str(words[i % 4]);
            s.Len(x);
            s.Len(y + 12);
        }
        s.Op(203);
    }

    double Median(std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }

    double Since(std::chrono::steady_clock::time_point t0)
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }

    // Renders every page; format 4 saves PNG files, 0 saves nothing. Seconds.
    double RenderAll(NSFonts::IApplicationFonts* fonts, const Stream& s, const fs::path& out, int format, bool& ok)
    {
        NSWebdeskBinToPdf::CMetafileToRenderterRaster conv;
        conv.SetApplication(fonts);
        conv.SetIsOnlyFirst(false);
        conv.SetRasterFormat(format);
        conv.SetFileName((out / "page.png").wstring());
        const auto t0 = std::chrono::steady_clock::now();
        ok = conv.ConvertBuffer(s.b.data(), static_cast<int32_t>(s.b.size()));
        return Since(t0);
    }

    // A rendered page held in memory the way the raster output holds it: top-down
    // rows, positive stride.
    struct Page
    {
        int w = 0, h = 0;
        std::vector<unsigned char> bgra;
    };

    bool LoadPage(const fs::path& file, Page& page)
    {
        CBgraFrame f;
        if (!f.OpenFile(file.wstring(), 4)) return false;
        page.w = f.get_Width();
        page.h = f.get_Height();
        const int stride = f.get_Stride();
        const size_t row = size_t(page.w) * 4;
        page.bgra.resize(row * size_t(page.h));
        for (int y = 0; y < page.h; ++y)
        {
            const int src = stride < 0 ? page.h - 1 - y : y;
            std::memcpy(page.bgra.data() + row * size_t(y), f.get_Data() + row * size_t(src), row);
        }
        return true;
    }

    bool SavePage(const Page& page, const fs::path& file)
    {
        CBgraFrame f;
        f.put_Width(page.w);
        f.put_Height(page.h);
        f.put_Stride(page.w * 4);
        f.put_Data(const_cast<unsigned char*>(page.bgra.data()));
        const bool ok = f.SaveFile(file.wstring(), 4);
        f.ClearNoAttack();
        return ok;
    }

}  // namespace

int main(int argc, char** argv)
{
    int pages = argc > 1 ? std::atoi(argv[1]) : 10;
    int runs = argc > 2 ? std::atoi(argv[2]) : 300;
    int rounds = argc > 3 ? std::atoi(argv[3]) : 5;
    std::string folder = argc > 4 ? argv[4] : "/usr/share/fonts/truetype/dejavu";
    if (pages < 1 || runs < 1 || rounds < 1)
    {
        std::fprintf(stderr, "usage: bench_render [pages] [runs-per-page] [rounds] [fonts-folder]\n");
        return 2;
    }

    NSFonts::IApplicationFonts* fonts = NSFonts::NSApplication::Create();
    fonts->InitFromFolder(fs::path(folder).wstring(), false);

    Stream s;
    for (int p = 0; p < pages; ++p)
        AddPage(s, runs, p);

    std::string tmpl = (fs::temp_directory_path() / "bench_render_XXXXXX").string();
    std::vector<char> dir(tmpl.begin(), tmpl.end());
    dir.push_back('\0');
    if (!mkdtemp(dir.data())) return 1;
    fs::path out(dir.data());

    std::vector<double> withPng, drawOnly, saveOnly;
    bool allOk = true;
    for (int r = 0; r < rounds; ++r)
    {
        bool ok = false;
        withPng.push_back(RenderAll(fonts, s, out, 4, ok) * 1000 / pages);
        allOk = allOk && ok;
    }

    // The pages as rendered, then the PNG save alone on them.
    std::vector<Page> rendered(static_cast<size_t>(pages));
    uintmax_t fileBytes = 0;
    for (int p = 0; p < pages; ++p)
    {
        const fs::path file = out / ("page" + std::to_string(p + 1) + ".png");
        std::error_code ec;
        fileBytes += fs::file_size(file, ec);
        if (ec || !LoadPage(file, rendered[size_t(p)]))
        {
            std::fprintf(stderr, "cannot read back %s\n", file.string().c_str());
            allOk = false;
        }
    }
    for (int r = 0; r < rounds && allOk; ++r)
    {
        const auto t0 = std::chrono::steady_clock::now();
        for (int p = 0; p < pages; ++p)
            allOk = SavePage(rendered[size_t(p)], out / ("again" + std::to_string(p) + ".png")) && allOk;
        saveOnly.push_back(Since(t0) * 1000 / pages);
    }
    // The re-saved files must hold exactly the pixels they were made from.
    bool same = allOk;
    for (int p = 0; p < pages && same; ++p)
    {
        Page back;
        same = LoadPage(out / ("again" + std::to_string(p) + ".png"), back) && back.w == rendered[size_t(p)].w &&
               back.h == rendered[size_t(p)].h && back.bgra == rendered[size_t(p)].bgra;
    }

    const Page& first = rendered.front();
    std::printf("bench_render: %d A4 pages (%d x %d px), %d runs each, %zu bytes of commands; medians of %d rounds\n",
                pages, first.w, first.h, runs, s.b.size(), rounds);
    std::printf("  draw + PNG save   %7.1f ms/page  %6.1f pages/s\n", Median(withPng), 1000 / Median(withPng));
    // Drawing alone: a page that cannot be saved now fails the whole output,
    // so it is the full run less the PNG save of the same pages.
    for (double v : withPng)
        drawOnly.push_back(v - Median(saveOnly));
    std::printf("  draw only         %7.1f ms/page  %6.1f pages/s\n", Median(drawOnly), 1000 / Median(drawOnly));
    if (!saveOnly.empty()) std::printf("  PNG save alone    %7.1f ms/page\n", Median(saveOnly));
    std::printf("  PNG size          %7.1f KB/page (raw pixels %.1f KB)\n", double(fileBytes) / pages / 1024,
                double(first.w) * first.h * 4 / 1024);
    std::printf("  PNG read-back     %s\n", same ? "identical pixels" : "MISMATCH");
    if (!allOk) std::printf("  (conversion or save failed)\n");
    std::error_code ec;
    fs::remove_all(out, ec);
    fonts->Release();
    return allOk && same ? 0 : 1;
}
