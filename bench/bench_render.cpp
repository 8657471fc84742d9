// Renders a page-command stream of A4 pages (paths, text runs, gradients,
// hatches) to PNG files with the raster page output and prints pages per
// second.
//
//   bench_render [pages] [runs-per-page] [fonts-folder]
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/fonts/Fonts.h"
#include "graphics/renderer/MetafileToRendererRaster.h"

namespace fs = std::filesystem;

namespace {

struct Stream {
  std::vector<uint8_t> b;
  void Op(uint8_t v) { b.push_back(v); }
  void I32(int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
  }
  void Len(double mm) { I32(static_cast<int32_t>(mm * 100000.0)); }
  void Str(const std::u16string& s) {
    b.push_back(static_cast<uint8_t>(s.size() & 0xFF));
    b.push_back(static_cast<uint8_t>(s.size() >> 8));
    for (char16_t c : s) {
      b.push_back(static_cast<uint8_t>(c & 0xFF));
      b.push_back(static_cast<uint8_t>(c >> 8));
    }
  }
};

// One A4 page: per run a filled or stroked path (rectangle, curve, hatch,
// gradient) and a line of text.
void AddPage(Stream& s, int runs, int page) {
  s.Op(202);
  s.Op(200); s.Len(210);
  s.Op(201); s.Len(297);
  s.Op(41); s.Str(u"DejaVu Sans");
  s.Op(42); s.Len(10);
  const std::u16string words[] = {u"The quick brown fox jumps", u"over the lazy dog 0123456789",
                                  u"Lorem ipsum dolor sit amet,", u"consectetur adipiscing elit"};
  for (int i = 0; i < runs; ++i) {
    double x = 10 + (i * 37 + page * 11) % 150, y = 10 + (i * 13) % 270;
    int kind = i % 5;
    s.Op(100);
    s.Op(91); s.Len(x); s.Len(y);
    if (kind == 3) {
      s.Op(94); s.Len(x + 10); s.Len(y - 8); s.Len(x + 30); s.Len(y + 8); s.Len(x + 40); s.Len(y);
    } else {
      s.Op(92); s.Len(x + 40); s.Len(y);
      s.Op(92); s.Len(x + 40); s.Len(y + 6);
      s.Op(92); s.Len(x); s.Len(y + 6);
      s.Op(97);
    }
    if (kind == 1) {
      s.Op(21); s.I32(4009); s.Op(26); s.Str(u"dkUpDiag");
    } else if (kind == 2) {
      s.Op(31); s.Op(0);
      s.Op(0); s.Op(0); s.I32(0); s.Len(x); s.Len(y); s.Len(x + 40); s.Len(y);
      s.Op(2); s.I32(2); s.Len(0); s.I32(static_cast<int32_t>(0xFFFF0000)); s.Len(1); s.I32(static_cast<int32_t>(0xFF00FFFF));
      s.Op(251);
    } else {
      s.Op(21); s.I32(1000);
    }
    s.Op(22); s.I32((i * 2654435761u) & 0xFFFFFF);
    s.Op(1); s.I32(0x202020);
    s.Op(3); s.Len(0.3);
    s.Op(99); s.I32(kind == 3 ? 1 : 257);
    s.Op(98);
    s.Op(21); s.I32(1000);
    s.Op(22); s.I32(0);
    s.Op(80); s.Str(words[i % 4]); s.Len(x); s.Len(y + 12);
  }
  s.Op(203);
}

}  // namespace

int main(int argc, char** argv) {
  int pages = argc > 1 ? std::atoi(argv[1]) : 10;
  int runs = argc > 2 ? std::atoi(argv[2]) : 300;
  std::string folder = argc > 3 ? argv[3] : "/usr/share/fonts/truetype/dejavu";
  if (pages < 1 || runs < 1) return 2;

  NSFonts::IApplicationFonts* fonts = NSFonts::NSApplication::Create();
  fonts->InitFromFolder(fs::path(folder).wstring(), false);

  Stream s;
  for (int p = 0; p < pages; ++p) AddPage(s, runs, p);

  std::string tmpl = (fs::temp_directory_path() / "bench_render_XXXXXX").string();
  std::vector<char> dir(tmpl.begin(), tmpl.end());
  dir.push_back('\0');
  if (!mkdtemp(dir.data())) return 1;
  fs::path out(dir.data());

  for (int format : {4, 0}) {  // PNG, then drawing only (no file type: saving fails fast)
    NSWebdeskBinToPdf::CMetafileToRenderterRaster conv;
    conv.SetApplication(fonts);
    conv.SetIsOnlyFirst(false);
    conv.SetRasterFormat(format);
    conv.SetFileName((out / "page.png").wstring());
    auto t0 = std::chrono::steady_clock::now();
    bool ok = conv.ConvertBuffer(s.b.data(), static_cast<int32_t>(s.b.size()));
    double sec = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%s: %d A4 pages at 96 dpi, %d runs each (%zu bytes of commands): %.1f ms/page, %.1f pages/s%s\n",
                format == 4 ? "render+PNG" : "render only", pages, runs, s.b.size(),
                sec * 1000 / pages, pages / sec, ok ? "" : " (conversion failed)");
  }
  std::error_code ec;
  fs::remove_all(out, ec);
  fonts->Release();
  return 0;
}
