// Packing and unpacking: layout of written archives, single entries, sizes.
#include "platform/bedrock/OfficeUtils.h"
#include "tests/support/LimitedWrites.h"
#include "zip_test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

using namespace ZipTest;

namespace
{
    void MakeOdfFolder(const std::string& root)
    {
        WriteFile(root + "/mimetype", "application/vnd.oasis.opendocument.text");
        WriteFile(root + "/META-INF/manifest.xml", "<manifest:manifest/>");
        WriteFile(root + "/content.xml", std::string(3000, 'c'));
        WriteFile(root + "/Pictures/a.png", "png");
        WriteFile(root + "/styles.xml", "<office:document-styles/>");
        WriteFile(root + "/Configurations2/accelerator/current.xml", "");
        fs::create_directories(root + "/Configurations2/floater");
    }

    zip_int32_t Method(const std::string& archivePath, const std::string& entry)
    {
        int error = 0;
        zip_t* archive = zip_open(archivePath.c_str(), ZIP_RDONLY, &error);
        zip_stat_t st;
        zip_stat_init(&st);
        zip_int32_t method = -1;
        if (archive && zip_stat(archive, entry.c_str(), 0, &st) == 0) method = static_cast<zip_int32_t>(st.comp_method);
        if (archive) zip_discard(archive);
        return method;
    }
}

TEST(ZipArchive, OpenDocumentLayoutPutsStoredMimetypeFirst)
{
    txtest::TempFolder scratch;
    MakeOdfFolder(scratch.Native("odt"));
    COfficeUtils utils;
    // The OpenDocument profile without and with a save password.
    for (int method : {8, 0})
    {
        SCOPED_TRACE(method);
        ASSERT_EQ(
            0, utils.CompressFileOrDirectory(scratch.Path(L"odt"), scratch.Path(L"out.odt"), false, method, -1, false));
        const std::string bytes = ReadFile(scratch.Native("out.odt"));
        ASSERT_GT(bytes.size(), 38u + 39u);
        EXPECT_EQ(0x04034b50u, Le32(bytes, 0));
        EXPECT_EQ(0u, Le16(bytes, 6) & 0x08) << "no data descriptor";
        EXPECT_EQ(0, Le16(bytes, 8)) << "stored";
        EXPECT_EQ(39u, Le32(bytes, 18)) << "compressed size";
        EXPECT_EQ(39u, Le32(bytes, 22)) << "uncompressed size";
        EXPECT_EQ(8, Le16(bytes, 26));
        EXPECT_EQ(0, Le16(bytes, 28)) << "no extra field";
        EXPECT_EQ("mimetype", bytes.substr(30, 8));
        EXPECT_EQ("application/vnd.oasis.opendocument.text", bytes.substr(38, 39));

        const std::vector<std::string> expected = {"mimetype",
                                                   "Configurations2/accelerator/current.xml",
                                                   "Configurations2/floater/",
                                                   "META-INF/manifest.xml",
                                                   "Pictures/a.png",
                                                   "content.xml",
                                                   "styles.xml"};
        EXPECT_EQ(expected, EntryNames(scratch.Native("out.odt")));
        EXPECT_EQ(method == 8 ? ZIP_CM_DEFLATE : ZIP_CM_STORE, Method(scratch.Native("out.odt"), "content.xml"));

        ASSERT_EQ(0, utils.ExtractToDirectory(scratch.Path(L"out.odt"), scratch.Path(L"back" + std::to_wstring(method)),
                                              nullptr, 0));
        EXPECT_EQ(Tree(scratch.Native("odt")), Tree(scratch.Native("back" + std::to_string(method))));
    }
}

TEST(ZipArchive, PackageOutputIsSortedAndReproducible)
{
    txtest::TempFolder scratch;
    const std::string root = scratch.Native("pkg");
    WriteFile(root + "/word/document.xml", "<w:document/>");
    WriteFile(root + "/[Content_Types].xml", "<Types/>");
    WriteFile(root + "/_rels/.rels", "<Relationships/>");
    WriteFile(root + "/docProps/app.xml", "<Properties/>");
    WriteFile(root + "/word/_rels/document.xml.rels", "<Relationships/>");
    COfficeUtils utils;
    ASSERT_EQ(0, utils.CompressFileOrDirectory(Wide(root), scratch.Path(L"a.docx"), true, 8, -1, false));
    const std::vector<std::string> expected = {"[Content_Types].xml", "_rels/.rels", "docProps/app.xml",
                                               "word/_rels/document.xml.rels", "word/document.xml"};
    EXPECT_EQ(expected, EntryNames(scratch.Native("a.docx")));

    // Other file times, same bytes.
    const struct timespec times[2] = {{1000000, 0}, {1000000, 0}};
    ASSERT_EQ(0, ::utimensat(AT_FDCWD, (root + "/word/document.xml").c_str(), times, 0));
    ASSERT_EQ(0, utils.CompressFileOrDirectory(Wide(root), scratch.Path(L"b.docx"), true, 8, -1, false));
    EXPECT_EQ(ReadFile(scratch.Native("a.docx")), ReadFile(scratch.Native("b.docx")));
}

TEST(ZipArchive, DateFlagKeepsFileTimes)
{
    txtest::TempFolder scratch;
    WriteFile(scratch.Native("dir/a.txt"), "a");
    const time_t when = 1600000000;  // 2020-09-13
    const struct timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(0, ::utimensat(AT_FDCWD, (scratch.Native("dir/a.txt")).c_str(), times, 0));
    COfficeUtils utils;
    ASSERT_EQ(0, utils.CompressFileOrDirectory(scratch.Path(L"dir"), scratch.Path(L"with.zip"), false, 8, -1, true));
    ASSERT_EQ(0,
              utils.CompressFileOrDirectory(scratch.Path(L"dir"), scratch.Path(L"without.zip"), false, 8, -1, false));
    auto mtime = [](const std::string& path)
    {
        int error = 0;
        zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
        zip_stat_t st;
        zip_stat_init(&st);
        zip_stat(archive, "a.txt", 0, &st);
        zip_discard(archive);
        return st.mtime;
    };
    EXPECT_LE(std::abs(static_cast<long>(mtime(scratch.Native("with.zip")) - when)), 2 + 24 * 3600)
        << "DOS times are local times";
    struct tm fixed;
    const time_t without = mtime(scratch.Native("without.zip"));
    localtime_r(&without, &fixed);
    EXPECT_EQ(80, fixed.tm_year);
}

TEST(ZipArchive, SingleFileAndEmptyFolder)
{
    txtest::TempFolder scratch;
    WriteFile(scratch.Native("in/report.csv"), "a,b\n1,2\n");
    COfficeUtils utils;
    ASSERT_EQ(0, utils.CompressFileOrDirectory(scratch.Path(L"in/report.csv"), scratch.Path(L"one.zip"), false, 8, -1,
                                               false));
    EXPECT_EQ(std::vector<std::string>{"report.csv"}, EntryNames(scratch.Native("one.zip")));

    fs::create_directories(scratch.Native("empty"));
    ASSERT_EQ(0,
              utils.CompressFileOrDirectory(scratch.Path(L"empty"), scratch.Path(L"empty.zip"), false, 8, -1, false));
    EXPECT_EQ(0, utils.IsArchive(scratch.Path(L"empty.zip")));
    EXPECT_TRUE(EntryNames(scratch.Native("empty.zip")).empty());
    ASSERT_EQ(0, utils.ExtractToDirectory(scratch.Path(L"empty.zip"), scratch.Path(L"out"), nullptr, 0));
    EXPECT_TRUE(fs::is_directory(scratch.Native("out")));

    EXPECT_EQ(NSZip::ZIP_NOT_FOUND,
              utils.CompressFileOrDirectory(scratch.Path(L"nothing"), scratch.Path(L"x.zip"), false, 8, -1, false));
    EXPECT_EQ(NSZip::ZIP_ERROR,
              utils.CompressFileOrDirectory(scratch.Path(L"in"), scratch.Path(L"x.zip"), false, 12, -1, false));
    EXPECT_NE(0, utils.CompressFileOrDirectory(scratch.Path(L"in"), scratch.Path(L"no/such/folder/x.zip"), false, 8, -1,
                                               false));
    EXPECT_FALSE(fs::exists(scratch.Native("x.zip")));
}

// The archive is written beside its target and renamed over it: a target that
// exists keeps its permissions, a new one takes 0666 less the umask, a link of
// the target's name is replaced rather than written through, and a target that
// cannot be replaced leaves nothing behind.
TEST(ZipArchive, ArchiveReplacesItsTarget)
{
    txtest::TempFolder scratch;
    WriteFile(scratch.Native("in/a.txt"), "a");
    COfficeUtils utils;
    auto pack = [&](const char* target)
    { return utils.CompressFileOrDirectory(scratch.Path(L"in"), Wide(scratch.Native(target)), false, 8, -1, false); };
    auto mode = [](const std::string& path)
    {
        struct stat st;
        return ::lstat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
    };

    const mode_t mask = ::umask(022);
    ASSERT_EQ(0, pack("new.zip"));
    EXPECT_EQ(0644, mode(scratch.Native("new.zip")));

    WriteFile(scratch.Native("old.zip"), "not an archive");
    ASSERT_EQ(0, ::chmod(scratch.Native("old.zip").c_str(), 0604));
    ASSERT_EQ(0, pack("old.zip"));
    EXPECT_EQ(0604, mode(scratch.Native("old.zip")));
    EXPECT_EQ(std::vector<std::string>{"a.txt"}, EntryNames(scratch.Native("old.zip")));
    ::umask(mask);

    WriteFile(scratch.Native("elsewhere.txt"), "kept");
    ASSERT_EQ(0, ::symlink(scratch.Native("elsewhere.txt").c_str(), scratch.Native("link.zip").c_str()));
    ASSERT_EQ(0, pack("link.zip"));
    EXPECT_EQ("kept", ReadFile(scratch.Native("elsewhere.txt")));
    EXPECT_EQ(std::vector<std::string>{"a.txt"}, EntryNames(scratch.Native("link.zip")));

    fs::create_directories(scratch.Native("out/taken.zip/inside"));
    EXPECT_EQ(NSZip::ZIP_IO, pack("out/taken.zip"));
    EXPECT_EQ(std::vector<std::string>({"taken.zip", "taken.zip/inside"}), txtest::ListTree(scratch.Native("out")))
        << "no temporary file is left beside the target";
}

TEST(ZipArchive, PackingSkipsLinksAndTheArchiveItself)
{
    txtest::TempFolder scratch;
    WriteFile(scratch.Native("secret.txt"), "outside");
    WriteFile(scratch.Native("dir/a.txt"), "a");
    ASSERT_EQ(0, ::symlink((scratch.Native("secret.txt")).c_str(), (scratch.Native("dir/link.txt")).c_str()));
    ASSERT_EQ(0, ::symlink(scratch.Native().c_str(), (scratch.Native("dir/up")).c_str()));
    COfficeUtils utils;
    // Written into the folder being packed, twice: the old archive is not
    // packed into the new one.
    ASSERT_EQ(0,
              utils.CompressFileOrDirectory(scratch.Path(L"dir"), scratch.Path(L"dir/self.zip"), false, 8, -1, false));
    ASSERT_EQ(0,
              utils.CompressFileOrDirectory(scratch.Path(L"dir"), scratch.Path(L"dir/self.zip"), false, 8, -1, false));
    EXPECT_EQ(std::vector<std::string>{"a.txt"}, EntryNames(scratch.Native("dir/self.zip")));
}

TEST(ZipArchive, ReplacesAnExistingArchive)
{
    txtest::TempFolder scratch;
    WriteFile(scratch.Native("dir/a.txt"), "a");
    WriteFile(scratch.Native("out.zip"), "old content, not an archive");
    COfficeUtils utils;
    ASSERT_EQ(0, utils.CompressFileOrDirectory(scratch.Path(L"dir"), scratch.Path(L"out.zip"), false, 8, -1, false));
    EXPECT_EQ(std::vector<std::string>{"a.txt"}, EntryNames(scratch.Native("out.zip")));
}

TEST(ZipArchive, UnicodeNamesRoundTrip)
{
    txtest::TempFolder scratch;
    const std::wstring folder = scratch.Path(L"") + L"Пример 文档";
    const std::string folderUtf8 =
        scratch.Native("") + "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xBC\xD0\xB5\xD1\x80 \xE6\x96\x87\xE6\xA1\xA3";
    WriteFile(folderUtf8 + "/m\xC3\xA9"
                           "dia/\xF0\x9F\x98\x80.png",
              "smile");
    COfficeUtils utils;
    ASSERT_EQ(0, utils.CompressFileOrDirectory(folder, folder + L".zip", true, 8, -1, false));
    EXPECT_EQ(std::vector<std::string>{"m\xC3\xA9"
                                       "dia/\xF0\x9F\x98\x80.png"},
              EntryNames(folderUtf8 + ".zip"));
    unsigned char* data = nullptr;
    size_t size = 0;
    ASSERT_EQ(0, utils.LoadFileFromArchive(folder + L".zip", L"média/\U0001F600.png", &data, size));
    EXPECT_EQ("smile", std::string(reinterpret_cast<char*>(data), size));
    delete[] data;
    ASSERT_EQ(0, utils.ExtractToDirectory(folder + L".zip", folder + L" out", nullptr, 0));
    EXPECT_EQ(Tree(folderUtf8), Tree(folderUtf8 + " out"));
}

TEST(ZipArchive, LegacyCp437NamesBecomeUtf8)
{
    // Without the UTF-8 flag, names are CP437: 0x81 is "ü", 0xE1 is "ß".
    txtest::TempFolder scratch;
    ASSERT_TRUE(MakeArchive(scratch.Native("a.zip"), {{"\x81"
                                                       "ber/Stra\xE1"
                                                       "e.txt",
                                                       "x"}}));
    COfficeUtils utils;
    ASSERT_EQ(0, utils.ExtractToDirectory(scratch.Path(L"a.zip"), scratch.Path(L"out"), nullptr, 0));
    EXPECT_EQ("x", ReadFile(scratch.Native("out/\xC3\xBC"
                                           "ber/Stra\xC3\x9F"
                                           "e.txt")));
    EXPECT_EQ(0, utils.IsFileExistInArchive(scratch.Path(L"a.zip"), L"\u00FCber/Stra\u00DFe.txt"));
}

TEST(ZipArchive, ExtractWithoutPathFlattens)
{
    txtest::TempFolder scratch;
    ASSERT_TRUE(MakeArchive(scratch.Native("a.zip"), {{"x/y/one.txt", "1"}, {"two.txt", "2"}, {"dir/", ""}}));
    COfficeUtils utils;
    ASSERT_EQ(0, utils.ExtractToDirectory(scratch.Path(L"a.zip"), scratch.Path(L"flat"), nullptr, 1));
    const std::map<std::string, std::string> expected = {{"one.txt", "1"}, {"two.txt", "2"}};
    EXPECT_EQ(expected, Tree(scratch.Native("flat")));
}

TEST(ZipArchive, LoadFileFromArchive)
{
    txtest::TempFolder scratch;
    const std::string big(300000, 'q');
    ASSERT_TRUE(MakeArchive(scratch.Native("a.zip"), {{"[Content_Types].xml", "<Types/>"},
                                                      {"drs/shapexml.xml", "<shape/>"},
                                                      {"xl\\styles.xml", "<styleSheet/>"},
                                                      {"empty.bin", ""},
                                                      {"big.txt", big, false, true}}));
    COfficeUtils utils;
    struct Case
    {
        const wchar_t* name;
        const char* expected;  // null: not found
    };
    const Case cases[] = {
        {L"[Content_Types].xml", "<Types/>"},
        {L"[content_types].XML", "<Types/>"},  // case-insensitive fallback
        {L"/drs/shapexml.xml", "<shape/>"},    // leading separator
        {L"drs\\shapexml.xml", "<shape/>"},
        {L"xl/styles.xml", "<styleSheet/>"},  // stored with a Windows separator
        {L"empty.bin", ""},
        {L"drs/diagrams/drawing1.xml", nullptr},
        {L"", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.name, c.name + std::wcslen(c.name)));
        unsigned char* data = reinterpret_cast<unsigned char*>(1);
        size_t size = 99;
        const int result = utils.LoadFileFromArchive(scratch.Path(L"a.zip"), c.name, &data, size);
        if (!c.expected)
        {
            EXPECT_EQ(NSZip::ZIP_NOT_FOUND, result);
            EXPECT_EQ(nullptr, data);
            EXPECT_EQ(0u, size);
            EXPECT_EQ(NSZip::ZIP_NOT_FOUND, utils.IsFileExistInArchive(scratch.Path(L"a.zip"), c.name));
            continue;
        }
        ASSERT_EQ(0, result);
        ASSERT_NE(nullptr, data);
        EXPECT_EQ(c.expected, std::string(reinterpret_cast<char*>(data), size));
        delete[] data;
        EXPECT_EQ(0, utils.IsFileExistInArchive(scratch.Path(L"a.zip"), c.name));
    }
    unsigned char* data = nullptr;
    uint32_t size32 = 0;
    ASSERT_EQ(0, utils.LoadFileFromArchive(scratch.Path(L"a.zip"), L"big.txt", &data, size32));
    EXPECT_EQ(big, std::string(reinterpret_cast<char*>(data), size32));
    delete[] data;
}

TEST(ZipArchive, LoadFileFromArchiveBufferReadsInMemory)
{
    txtest::TempFolder scratch;
    const std::string big(300000, 'q');
    ASSERT_TRUE(
        MakeArchive(scratch.Native("a.zip"), {{"drs/shapexml.xml", "<shape/>"}, {"empty.bin", ""}, {"big.txt", big}}));
    const std::string archive = ReadFile(scratch.Native("a.zip"));
    const auto* bytes = reinterpret_cast<const unsigned char*>(archive.data());
    COfficeUtils utils;
    std::vector<unsigned char> data{1, 2, 3};
    ASSERT_EQ(NSZip::ZIP_OK, utils.LoadFileFromArchiveBuffer(bytes, archive.size(), L"drs\\shapexml.xml", data));
    EXPECT_EQ("<shape/>", std::string(data.begin(), data.end()));
    ASSERT_EQ(NSZip::ZIP_OK, utils.LoadFileFromArchiveBuffer(bytes, archive.size(), L"empty.bin", data));
    EXPECT_TRUE(data.empty());
    EXPECT_EQ(NSZip::ZIP_NOT_FOUND, utils.LoadFileFromArchiveBuffer(bytes, archive.size(), L"other.xml", data));
    EXPECT_TRUE(data.empty());

    // Bytes that are no archive, none at all, and a truncated archive.
    const std::string text(100, 'P');
    EXPECT_EQ(
        NSZip::ZIP_NOT_ARCHIVE,
        utils.LoadFileFromArchiveBuffer(reinterpret_cast<const unsigned char*>(text.data()), text.size(), L"a", data));
    EXPECT_EQ(NSZip::ZIP_NOT_ARCHIVE, utils.LoadFileFromArchiveBuffer(nullptr, 0, L"a", data));
    EXPECT_NE(NSZip::ZIP_OK, utils.LoadFileFromArchiveBuffer(bytes, archive.size() / 2, L"big.txt", data));
    EXPECT_TRUE(data.empty());

    // The object's limit on inflated bytes holds for the entry.
    NSZip::CLimits limits;
    limits.nMaxUncompressedSize = 1000;
    utils.SetLimits(limits);
    EXPECT_EQ(NSZip::ZIP_LIMIT, utils.LoadFileFromArchiveBuffer(bytes, archive.size(), L"big.txt", data));
    EXPECT_TRUE(data.empty());
    ASSERT_EQ(NSZip::ZIP_OK, utils.LoadFileFromArchiveBuffer(bytes, archive.size(), L"drs/shapexml.xml", data));
}

TEST(ZipArchive, GetFilesSizeWithTemplate)
{
    txtest::TempFolder scratch;
    ASSERT_TRUE(MakeArchive(scratch.Native("a.zip"), {{"word/document.xml", std::string(1000, 'd')},
                                                      {"word/media/image1.png", std::string(500, 'p'), false, true},
                                                      {"docProps/app.xml", std::string(200, 'a')},
                                                      {"xl\\worksheets\\sheet1.xml", std::string(70, 's')}}));
    // Compressed sizes as the directory records them.
    std::map<std::string, uint64_t> compressed;
    {
        int error = 0;
        zip_t* archive = zip_open((scratch.Native("a.zip")).c_str(), ZIP_RDONLY, &error);
        ASSERT_NE(nullptr, archive);
        for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
        {
            zip_stat_t st;
            zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st);
            compressed[st.name] = st.comp_size;
        }
        zip_discard(archive);
    }
    const uint64_t cDoc = compressed["word/document.xml"], cPng = compressed["word/media/image1.png"],
                   cApp = compressed["docProps/app.xml"], cSheet = compressed["xl\\worksheets\\sheet1.xml"];
    EXPECT_EQ(500u, cPng);
    struct Case
    {
        const wchar_t* pattern;
        uint64_t compressed, uncompressed;
    };
    const Case cases[] = {
        {L"", cDoc + cPng + cApp + cSheet, 1770},
        {L"*", cDoc + cPng + cApp + cSheet, 1770},
        {L"*.xml", cDoc + cApp + cSheet, 1270},
        {L"word/*", cDoc + cPng, 1500},
        {L"WORD/*.XML", cDoc, 1000},
        {L"xl/worksheets/sheet?.xml", cSheet, 70},
        {L"*/media/*", cPng, 500},
        {L"*.bin", 0, 0},
    };
    COfficeUtils utils;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.pattern, c.pattern + std::wcslen(c.pattern)));
        uint64_t comp = 7, uncomp = 7;
        ASSERT_EQ(0, utils.GetFilesSize(scratch.Path(L"a.zip"), c.pattern, comp, uncomp));
        EXPECT_EQ(c.compressed, comp);
        EXPECT_EQ(c.uncompressed, uncomp);
    }
}
