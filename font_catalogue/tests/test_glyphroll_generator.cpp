// The generator over a fixture folder of Debian fonts: "AllFonts.js",
// "font_selection.bin", web copies and the code-point assignment.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <boost/regex.hpp>
#include <sstream>

#include "font_catalogue/FontCatalogueGenerator.h"
#include "font_catalogue/GlyphrollMain.h"
#include "graphics/fonts/FontList.h"
#include "graphics/fonts/Fonts.h"
#include "platform/bedrock/ByteCursor.h"
#include "platform/bedrock/File.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace
{

    namespace fs = std::filesystem;

    // A folder of fonts: hard links (or copies) of Debian's files.
    struct CFontFolder
    {
        txtest::TempFolder tmp{"glyphroll"};
        fs::path fonts;
        size_t count = 0;
        explicit CFontFolder(const std::vector<std::string>& files)
        {
            fonts = tmp.Native("fonts");
            fs::create_directories(fonts / "sub");
            for (size_t i = 0; i < files.size(); ++i)
            {
                std::error_code ec;
                if (!fs::exists(files[i], ec)) continue;
                fs::path target = (i % 2 ? fonts / "sub" : fonts) / fs::path(files[i]).filename();
                fs::create_hard_link(files[i], target, ec);
                if (ec) fs::copy_file(files[i], target, ec);
                if (!ec) ++count;
            }
        }
    };

    const char* const kFontsMissing =
        "Debian fonts absent: setup.sh installs fonts-dejavu-core, fonts-liberation2 and fonts-crosextra-carlito";

    const std::vector<std::string> kFonts = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
        "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
        "/usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf",
        "/usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf",
        "/usr/share/fonts/truetype/crosextra/Carlito-Bold.ttf",
    };

    std::string ReadText(const fs::path& p) { return txtest::ReadFile(p.string()); }

    std::vector<std::string> Lines(const std::string& text)
    {
        std::vector<std::string> out;
        std::stringstream s(text);
        std::string line;
        while (std::getline(s, line))
            out.push_back(line);
        return out;
    }

    // The first 32 bytes of a web copy are the original's XORed with the key;
    // the rest is unchanged.
    void ExpectScrambled(const std::string& original, const std::string& copy, const uint8_t* key)
    {
        ASSERT_EQ(original.size(), copy.size());
        for (size_t j = 0; j < 32; ++j)
            EXPECT_EQ(static_cast<uint8_t>(original[j]) ^ key[j % 16], static_cast<uint8_t>(copy[j])) << j;
        EXPECT_EQ(original.substr(32), copy.substr(32));
    }

    std::vector<std::wstring> Args(const CFontFolder& f, const std::vector<std::string>& extra)
    {
        std::vector<std::wstring> args = {L"glyphroll", L"--input=" + f.fonts.wstring()};
        for (const auto& e : extra)
            args.push_back(NSFile::CUtf8Converter::GetUnicodeStringFromUTF8(e.c_str(), static_cast<long>(e.size())));
        return args;
    }

}  // namespace

TEST(GlyphrollGenerator, WritesAllFontsAndSelectionInTheirLayout)
{
    CFontFolder f(kFonts);
    ASSERT_EQ(f.count, kFonts.size()) << kFontsMissing;
    fs::path out = f.tmp.Native("out");
    fs::create_directories(out);
    ASSERT_EQ(0, RunGlyphroll(Args(f, {"--allfonts=" + (out / "AllFonts.js").string(),
                                       "--selection=" + (out / "font_selection.bin").string()})));
    std::string js = ReadText(out / "AllFonts.js");
    ASSERT_GE(js.size(), 3u);
    EXPECT_EQ("\xEF\xBB\xBF", js.substr(0, 3));
    js = js.substr(3);
    std::vector<std::string> lines = Lines(js);
    ASSERT_GT(lines.size(), 20u);
    size_t k = 0;
    EXPECT_EQ("window[\"__all_fonts_js_version__\"] = 1;", lines[k++]);
    EXPECT_EQ("", lines[k++]);
    EXPECT_EQ("window[\"__fonts_files\"] = [", lines[k++]);
    // Files in catalogue order: the scan order of the folder listing.
    std::vector<std::string> files;
    while (k < lines.size() && lines[k] != "];")
        files.push_back(lines[k++]);
    ASSERT_EQ(7u, files.size());
    for (size_t i = 0; i < files.size(); ++i)
    {
        EXPECT_EQ('"', files[i].front());
        EXPECT_EQ(i + 1 < files.size() ? "\"," : "\"", files[i].substr(files[i].rfind('"')));
        EXPECT_EQ(0u, files[i].find("\"" + f.fonts.string() + "/"));
    }
    ++k;
    EXPECT_EQ("", lines[k++]);
    EXPECT_EQ("window[\"__fonts_infos\"] = [", lines[k++]);
    std::vector<std::string> infos;
    while (k < lines.size() && lines[k] != "];")
        infos.push_back(lines[k++]);
    ASSERT_EQ(3u, infos.size());
    EXPECT_EQ(0u, infos[0].find("[\"Carlito\",-1,-1,-1,-1,"));
    EXPECT_EQ(",0,-1,-1],", infos[0].substr(infos[0].size() - 10));
    EXPECT_EQ(0u, infos[1].find("[\"DejaVu Sans\","));
    EXPECT_TRUE(boost::regex_match(infos[2], boost::regex(R"(\["Liberation Sans",\d,0,\d,0,\d,0,\d,0\])")));
    ++k;
    EXPECT_EQ("", lines[k++]);
    EXPECT_EQ("window[\"__fonts_ranges\"] = [", lines[k++]);
    // One line of numbers followed directly by "];".
    std::string ranges = lines[k++];
    ASSERT_EQ("];", ranges.substr(ranges.size() - 2));
    std::vector<long> numbers;
    std::stringstream rs(ranges.substr(0, ranges.size() - 2));
    std::string item;
    while (std::getline(rs, item, ','))
        numbers.push_back(std::stol(item));
    ASSERT_EQ(0u, numbers.size() % 3);
    long previous = -1;
    bool latinA = false;
    for (size_t i = 0; i < numbers.size(); i += 3)
    {
        EXPECT_GT(numbers[i], previous);
        EXPECT_LE(numbers[i], numbers[i + 1]);
        EXPECT_LE(numbers[i + 1], 1114110);
        EXPECT_GE(numbers[i + 2], 0);
        EXPECT_LT(numbers[i + 2], 3);
        previous = numbers[i + 1];
        // "Liberation Sans" is preferred (key 9) over "DejaVu Sans" (12).
        if (numbers[i] <= 0x41 && 0x41 <= numbers[i + 1]) latinA = numbers[i + 2] == 2;
    }
    EXPECT_TRUE(latinA);
    EXPECT_EQ("", lines[k++]);
    ASSERT_LT(k, lines.size());
    boost::smatch m;
    ASSERT_TRUE(boost::regex_match(lines[k], m,
                                   boost::regex(R"re(window\["g_fonts_selection_bin"\] = "([A-Za-z0-9+/=]+)";)re")));
    EXPECT_EQ(k + 1, lines.size());
    EXPECT_EQ('\n', js.back());

    // The Base64 catalogue holds bare file names; the file holds full paths.
    unsigned char* decoded = nullptr;
    int decodedSize = 0;
    std::string b64 = m[1];
    ASSERT_TRUE(NSFile::CBase64Converter::Decode(b64.c_str(), static_cast<int>(b64.size()), decoded, decodedSize));
    CFontList fromJs;
    ASSERT_TRUE(fromJs.LoadSelectionBuffer(decoded, static_cast<size_t>(decodedSize), L"/base"));
    delete[] decoded;

    NSFonts::IApplicationFonts* loaded = NSFonts::NSApplication::Create();
    loaded->InitFromFolder(out.wstring(), true);
    auto& records = loaded->GetFontList()->GetFaceRecords();
    ASSERT_EQ(7u, records.size());
    ASSERT_EQ(7u, fromJs.GetFaceRecords().size());
    for (size_t i = 0; i < records.size(); ++i)
    {
        EXPECT_EQ(0u, records[i]->m_wsPath.find(f.fonts.wstring() + L"/"));
        EXPECT_EQ(L"/base/" + NSFile::GetFileName(records[i]->m_wsPath), fromJs.GetFaceRecords()[i]->m_wsPath);
        EXPECT_EQ(records[i]->m_wsName, fromJs.GetFaceRecords()[i]->m_wsName);
        EXPECT_EQ(records[i]->m_usWeigth, fromJs.GetFaceRecords()[i]->m_usWeigth);
    }
    loaded->Release();
}

TEST(GlyphrollGenerator, WebVariantNumbersAndScramblesCopies)
{
    CFontFolder f(kFonts);
    ASSERT_EQ(f.count, kFonts.size()) << kFontsMissing;
    fs::path out = f.tmp.Native("out"), web = f.tmp.Native("web");
    fs::create_directories(out);
    fs::create_directories(web);
    ASSERT_EQ(0, RunGlyphroll(
                     Args(f, {"--allfonts=" + (out / "AllFonts.js").string(),
                              "--allfonts-web=" + (out / "web.js").string(), "--output-web=" + web.string() + "/"})));
    std::string native = ReadText(out / "AllFonts.js"), webJs = ReadText(out / "web.js");
    size_t nativeInfos = native.find("window[\"__fonts_infos\"]"), webInfos = webJs.find("window[\"__fonts_infos\"]");
    ASSERT_NE(std::string::npos, webInfos);
    EXPECT_EQ(native.substr(nativeInfos), webJs.substr(webInfos));
    // Web names are numbers in path order, written in catalogue order.
    std::vector<std::string> names;
    std::string section = webJs.substr(0, webInfos);
    boost::regex quoted("\"(\\d+)\"");
    for (boost::sregex_iterator it(section.begin(), section.end(), quoted), end; it != end; ++it)
        names.push_back((*it)[1]);
    ASSERT_EQ(7u, names.size());
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ("000", sorted.front());
    EXPECT_EQ("006", sorted.back());
    // Native files in path order map to 000, 001, ...
    std::vector<std::string> paths;
    std::string nativeSection = native.substr(0, nativeInfos);
    boost::regex quotedPath("\"(/[^\"]+)\"");
    for (boost::sregex_iterator it(nativeSection.begin(), nativeSection.end(), quotedPath), end; it != end; ++it)
        paths.push_back((*it)[1]);
    ASSERT_EQ(7u, paths.size());
    for (size_t i = 0; i < paths.size(); ++i)
    {
        ExpectScrambled(ReadText(paths[i]), ReadText(web / names[i]),
                        NSCommon::CFontCatalogueGenerator::kDefaultWebKey);
    }
    std::vector<std::string> byPath = paths;
    std::sort(byPath.begin(), byPath.end());
    for (size_t i = 0; i < paths.size(); ++i)
    {
        size_t rank = static_cast<size_t>(std::find(byPath.begin(), byPath.end(), paths[i]) - byPath.begin());
        EXPECT_EQ(rank, static_cast<size_t>(std::stoi(names[i])));
    }
}

TEST(GlyphrollGenerator, WebKeyOptionChangesTheScrambling)
{
    const std::vector<std::string> one = {kFonts[0]};
    CFontFolder f(one);
    ASSERT_GE(f.count, 1u) << kFontsMissing;
    fs::path web = f.tmp.Native("web"), js = f.tmp.Native("web.js"), native = f.tmp.Native("AllFonts.js");
    fs::create_directories(web);
    const uint8_t key[16] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                             0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
    ASSERT_EQ(0, RunGlyphroll(Args(f, {"--allfonts=" + native.string(), "--allfonts-web=" + js.string(),
                                       "--output-web=" + web.string(), "--web-key=00112233445566778899AABBCCDDEEFF"})));
    ExpectScrambled(ReadText(kFonts[0]), ReadText(web / "000"), key);

    // A malformed key stops the run before anything is written.
    fs::remove_all(web);
    fs::create_directories(web);
    fs::remove(js);
    fs::remove(native);
    EXPECT_EQ(1, RunGlyphroll(Args(f, {"--allfonts=" + native.string(), "--allfonts-web=" + js.string(),
                                       "--output-web=" + web.string(), "--web-key=0011223344556677"})));
    EXPECT_FALSE(fs::exists(native));
    EXPECT_FALSE(fs::exists(js));
    EXPECT_TRUE(fs::is_empty(web));
}

TEST(GlyphrollGenerator, EmptyCatalogueAndNoOptions)
{
    txtest::TempFolder tmp("glyphroll");
    fs::path js = tmp.Native("AllFonts.js");
    ASSERT_EQ(0, RunGlyphroll({L"glyphroll"}));
    ASSERT_EQ(0, RunGlyphroll({L"glyphroll", L"--allfonts=" + js.wstring(), L"--input=" + tmp.Path(L"none")}));
    std::string text = ReadText(js).substr(3);
    EXPECT_EQ("window[\"__all_fonts_js_version__\"] = 1;\n\n"
              "window[\"__fonts_files\"] = []; \n\n"
              "window[\"__fonts_infos\"] = [\n];\n\n"
              "window[\"__fonts_ranges\"] = [];\n\n"
              "window[\"g_fonts_selection_bin\"] = \"AAAAAA==\";\n",
              text);
    EXPECT_EQ(1u, static_cast<size_t>(std::distance(fs::directory_iterator(tmp.Native()), fs::directory_iterator())));
}

TEST(GlyphrollGenerator, RunsAssignCodePointsByPriorityAndRunLength)
{
    std::vector<int32_t> coverage(0x110000, 0);
    NSCommon::CSymbolSimpleChecker2 checker(coverage);
    const int32_t families = 2;
    auto report = [&](int32_t from, int32_t to, uint8_t style)
    {
        checker.m_nStyle = style;
        for (int32_t c = from; c <= to; ++c)
            checker.OnCodePoint(c, 1);
    };
    // Family priority 1: a short run of 5 at 100..104 and 2000..2004, a long run at 300..399.
    checker.m_nPriority = 1;
    report(100, 104, 1);
    report(300, 399, 1);
    report(2000, 2004, 1);
    checker.ApplyFamily(1, families);
    // Family priority 2, regular and bold: long run 90..250; bold lacks 2000..2004.
    checker.m_nPriority = 2;
    report(90, 250, 1);
    report(90, 250, 2);
    report(300, 310, 1);
    report(300, 310, 2);
    report(2000, 2004, 1);
    const int32_t bad = -7, big = 0x7FFFFFFF;
    checker.OnCodePoint(bad, 1);  // ignored
    checker.OnCodePoint(big, 1);
    checker.ApplyFamily(3, families);
    for (int32_t& c : coverage)
        if (c > families + 1) c -= families + 1;
    EXPECT_EQ(2, coverage[102]);  // long run beats a short one
    EXPECT_EQ(2, coverage[90]);
    EXPECT_EQ(1, coverage[305]);   // both long: smaller priority wins
    EXPECT_EQ(1, coverage[2002]);  // only some of family 2's styles: no claim
    EXPECT_EQ(0, coverage[260]);
    EXPECT_EQ(0x110000, checker.m_nMin);
    EXPECT_EQ(-1, checker.m_nMax);
}

TEST(GlyphrollGenerator, EscapesScriptStrings)
{
    EXPECT_EQ(L"a\\\"b\\\\c\\nd", NSCommon::CFontCatalogueGenerator::EscapeJs(L"a\"b\\c\nd"));
    EXPECT_EQ(L"plain", NSCommon::CFontCatalogueGenerator::EscapeJs(L"plain"));
}

TEST(GlyphrollGenerator, ProgramWritesTheCatalogueFiles)
{
    std::string program = std::string(TX_BINARY_DIR) + "/font_catalogue/glyphroll";
    ASSERT_TRUE(fs::exists(program)) << "glyphroll not built (the test target depends on it)";
    CFontFolder f(kFonts);
    ASSERT_EQ(f.count, kFonts.size()) << kFontsMissing;
    fs::path out = f.tmp.Native("out");
    fs::create_directories(out);
    std::vector<std::string> args = {
        program, "--input=" + f.fonts.string(), "--allfonts=" + (out / "AllFonts.js").string(),
        "--selection=" + (out / "font_selection.bin").string(), "--images=" + out.string()};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(0, posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ));
    int status = 0;
    ASSERT_EQ(pid, waitpid(pid, &status, 0));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
    EXPECT_TRUE(fs::exists(out / "AllFonts.js"));
    EXPECT_TRUE(fs::exists(out / "font_selection.bin"));
    NSFonts::IApplicationFonts* fonts = NSFonts::NSApplication::Create();
    fonts->InitFromFolder(out.wstring(), true);
    EXPECT_EQ(7u, fonts->GetFontList()->GetFaceRecords().size());
    fonts->Release();
}

TEST(GlyphrollGenerator, ThumbnailsHaveOneRowPerFamilyAtBothScales)
{
    CFontFolder f(kFonts);
    ASSERT_EQ(f.count, kFonts.size()) << kFontsMissing;
    fs::path out = f.tmp.Native("img");
    fs::create_directories(out);
    ASSERT_EQ(0, RunGlyphroll(Args(f, {"--images=" + out.string() + "/"})));
    struct
    {
        const char* name;
        uint32_t width, rowHeight;
    } images[] = {{"fonts_thumbnail.png", 302, 26}, {"fonts_thumbnail@2x.png", 604, 52}};
    for (const auto& img : images)
    {
        std::string png = ReadText(out / img.name);
        ASSERT_GT(png.size(), 24u) << img.name;
        EXPECT_EQ("\x89PNG\r\n\x1a\n", png.substr(0, 8));
        auto be32 = [&png](size_t at)
        { return NSBinary::CByteCursor(png.data(), png.size()).SubAt(at, 4).ReadU32BE(); };
        EXPECT_EQ(img.width, be32(16)) << img.name;
        EXPECT_EQ(img.rowHeight * 3, be32(20)) << img.name;  // three families
    }
    EXPECT_EQ(2u, static_cast<size_t>(std::distance(fs::directory_iterator(out), fs::directory_iterator())));
}

TEST(GlyphrollGenerator, MissingOutputFoldersAreMadeAndUnwritableOutputsExitWithTwo)
{
    CFontFolder f({kFonts[0]});
    if (f.count < 1) GTEST_SKIP() << "Debian fonts absent";

    // The folders of thumbnails and web copies are made when missing.
    const fs::path made = fs::path(f.tmp.Native("made"));
    ASSERT_EQ(0, RunGlyphroll(Args(f, {"--images=" + (made / "images").string(),
                                       "--allfonts=" + fs::path(f.tmp.Native("AllFonts.js")).string(),
                                       "--allfonts-web=" + fs::path(f.tmp.Native("web.js")).string(),
                                       "--output-web=" + (made / "web").string()})));
    EXPECT_TRUE(fs::exists(made / "images" / "fonts_thumbnail.png"));
    EXPECT_TRUE(fs::exists(made / "images" / "fonts_thumbnail@2x.png"));
    EXPECT_TRUE(fs::exists(made / "web" / "000"));

    // A regular file where a folder must go: nothing can be written there,
    // whoever runs the program. Each output fails on its own; the others are
    // still made.
    const fs::path blocker = fs::path(f.tmp.Native("blocker"));
    ASSERT_TRUE(txtest::WriteFile(blocker.string(), "a file"));
    const fs::path selection = fs::path(f.tmp.Native("font_selection.bin"));
    const std::string good = "--selection=" + selection.string();
    struct Case
    {
        const char* name;
        std::vector<std::string> options;  // the failing output, then one that works, when any
    };
    const Case cases[] = {
        {"thumbnails", {"--images=" + (blocker / "images").string(), good}},
        {"catalogue script", {"--allfonts=" + (blocker / "AllFonts.js").string(), good}},
        {"selection file", {"--selection=" + (blocker / "font_selection.bin").string()}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove(selection);
        EXPECT_EQ(2, RunGlyphroll(Args(f, c.options)));
        EXPECT_EQ(c.options.size() == 2, fs::exists(selection)) << "the other outputs are still made";
    }
    EXPECT_TRUE(fs::is_regular_file(blocker));

    // An empty catalogue has no thumbnail to draw: no file and no failure.
    const fs::path empty = fs::path(f.tmp.Native("empty"));
    ASSERT_EQ(0, RunGlyphroll({L"glyphroll", L"--input=" + fs::path(f.tmp.Native("none")).wstring(),
                               L"--images=" + empty.wstring()}));
    EXPECT_TRUE(fs::is_empty(empty));
}
