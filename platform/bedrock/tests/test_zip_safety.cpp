// Hostile archives: names that leave the destination, links, bombs, damaged
// and encrypted input.
#include "platform/bedrock/OfficeUtils.h"
#include "tests/support/Corpus.h"
#include "zip_test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace ZipTest;

namespace
{
    struct SlipCase
    {
        const char* label;
        std::vector<FixtureEntry> entries;
    };

    // The destination is scratch/root/dest; nothing may appear in scratch/root
    // besides dest, nor anywhere under scratch besides root.
    void ExpectNothingOutside(const txtest::TempFolder& scratch)
    {
        auto top = Tree(scratch.Native());
        for (const auto& [name, content] : top)
        {
            const bool allowed =
                name == "archive.zip" || name == "root" || name == "root/dest" || name.rfind("root/dest/", 0) == 0;
            EXPECT_TRUE(allowed) << "written outside the destination: " << name;
        }
    }
}

TEST(ZipSafety, EntryNamesLeavingTheDestinationRefuseTheArchive)
{
    const std::vector<SlipCase> cases = {
        {"parent", {{"ok.txt", "fine"}, {"../evil.txt", "x"}}},
        {"nested parent", {{"a/../../evil.txt", "x"}}},
        {"deep parent", {{"a/b/../../../../evil.txt", "x"}}},
        {"absolute", {{"/tmp/zip_slip_absolute_probe.txt", "x"}}},
        {"backslash parent", {{"..\\evil.txt", "x"}}},
        {"mixed separators", {{"a\\..\\..\\evil.txt", "x"}}},
        {"backslash absolute", {{"\\evil.txt", "x"}}},
        {"drive letter", {{"C:/evil.txt", "x"}}},
        {"link to outside", {{"link", "/etc", true}}},
        {"link then through it", {{"up", "..", true}, {"up/evil.txt", "x"}}},
    };
    for (const SlipCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        txtest::TempFolder scratch;
        ASSERT_TRUE(MakeArchive(scratch.Native("archive.zip"), c.entries));
        fs::create_directories(scratch.Native("root"));
        COfficeUtils utils;
        EXPECT_EQ(NSZip::ZIP_UNSAFE_ENTRY,
                  utils.ExtractToDirectory(scratch.Path(L"archive.zip"), scratch.Path(L"root/dest"), nullptr, 0));
        ExpectNothingOutside(scratch);
        // Refused before anything is written: not even the good entries.
        EXPECT_TRUE(Tree(scratch.Native("root/dest")).empty());
        EXPECT_FALSE(fs::exists("/tmp/zip_slip_absolute_probe.txt"));
    }
}

TEST(ZipSafety, HarmlessOddNamesStayInside)
{
    // "./", doubled separators and Windows separators are normal forms of
    // names inside the destination.
    txtest::TempFolder scratch;
    ASSERT_TRUE(MakeArchive(scratch.Native("archive.zip"),
                            {{"./a.txt", "A"}, {"b//c.txt", "C"}, {"xl\\styles.xml", "S"}, {"d/./e.txt", "E"}}));
    COfficeUtils utils;
    ASSERT_EQ(0, utils.ExtractToDirectory(scratch.Path(L"archive.zip"), scratch.Path(L"root/dest"), nullptr, 0));
    const std::map<std::string, std::string> expected = {
        {"a.txt", "A"}, {"b/c.txt", "C"}, {"xl/styles.xml", "S"}, {"d/e.txt", "E"}};
    EXPECT_EQ(expected, Files(scratch.Native("root/dest")));
    ExpectNothingOutside(scratch);
}

TEST(ZipSafety, ExistingLinkInDestinationIsNotFollowed)
{
    txtest::TempFolder scratch;
    fs::create_directories(scratch.Native("outside"));
    fs::create_directories(scratch.Native("root/dest"));
    ASSERT_EQ(0, ::symlink((scratch.Native("outside")).c_str(), (scratch.Native("root/dest/word")).c_str()));
    ASSERT_EQ(0,
              ::symlink((scratch.Native("outside/file.xml")).c_str(), (scratch.Native("root/dest/top.xml")).c_str()));

    COfficeUtils utils;
    ASSERT_TRUE(MakeArchive(scratch.Native("a1.zip"), {{"word/document.xml", "<w/>"}}));
    EXPECT_EQ(NSZip::ZIP_UNSAFE_ENTRY,
              utils.ExtractToDirectory(scratch.Path(L"a1.zip"), scratch.Path(L"root/dest"), nullptr, 0));
    ASSERT_TRUE(MakeArchive(scratch.Native("a2.zip"), {{"top.xml", "<t/>"}}));
    EXPECT_EQ(NSZip::ZIP_UNSAFE_ENTRY,
              utils.ExtractToDirectory(scratch.Path(L"a2.zip"), scratch.Path(L"root/dest"), nullptr, 0));
    EXPECT_TRUE(Tree(scratch.Native("outside")).empty());
}

TEST(ZipSafety, ZipBombStopsAtTheSizeLimit)
{
    txtest::TempFolder scratch;
    const std::string zeros(8 << 20, '\0');  // 8 MB of zeros deflate to a few KB
    ASSERT_TRUE(MakeArchive(scratch.Native("bomb.zip"), {{"a.txt", "small"}, {"bomb.bin", zeros}}));
    ASSERT_LT(fs::file_size(scratch.Native("bomb.zip")), 64u * 1024);

    COfficeUtils utils;
    NSZip::CLimits limits;
    limits.nMaxUncompressedSize = 1 << 20;
    utils.SetLimits(limits);
    EXPECT_EQ(NSZip::ZIP_LIMIT, utils.ExtractToDirectory(scratch.Path(L"bomb.zip"), scratch.Path(L"dest"), nullptr, 0));
    EXPECT_TRUE(Files(scratch.Native("dest")).empty());

    unsigned char* data = nullptr;
    size_t size = 0;
    EXPECT_EQ(NSZip::ZIP_LIMIT, utils.LoadFileFromArchive(scratch.Path(L"bomb.zip"), L"bomb.bin", &data, size));
    EXPECT_EQ(nullptr, data);

    // The same archive is fine under the default limits.
    COfficeUtils relaxed;
    EXPECT_EQ(0, relaxed.ExtractToDirectory(scratch.Path(L"bomb.zip"), scratch.Path(L"dest"), nullptr, 0));
    EXPECT_EQ(zeros.size(), fs::file_size(scratch.Native("dest/bomb.bin")));
}

TEST(ZipSafety, BombWithLyingDirectorySizesIsCountedByActualBytes)
{
    txtest::TempFolder scratch;
    const std::string zeros(8 << 20, '\0');
    ASSERT_TRUE(MakeArchive(scratch.Native("bomb.zip"), {{"bomb.bin", zeros}}));
    // Rewrite the recorded uncompressed size (local header and central
    // directory) to 100 bytes: the directory now claims a tiny entry.
    std::string bytes = ReadFile(scratch.Native("bomb.zip"));
    ASSERT_EQ(0x04034b50u, Le32(bytes, 0));
    const size_t central = bytes.find(std::string("PK\x01\x02", 4));
    ASSERT_NE(std::string::npos, central);
    for (size_t at : {size_t(22), central + 24})
    {
        bytes[at] = 100;
        bytes[at + 1] = bytes[at + 2] = bytes[at + 3] = 0;
    }
    WriteFile(scratch.Native("bomb.zip"), bytes);

    COfficeUtils utils;
    NSZip::CLimits limits;
    limits.nMaxUncompressedSize = 1 << 20;
    utils.SetLimits(limits);
    const int result = utils.ExtractToDirectory(scratch.Path(L"bomb.zip"), scratch.Path(L"dest"), nullptr, 0);
    EXPECT_TRUE(result == NSZip::ZIP_LIMIT || result == NSZip::ZIP_CORRUPT) << result;
    EXPECT_TRUE(Files(scratch.Native("dest")).empty());

    unsigned char* data = nullptr;
    size_t size = 0;
    EXPECT_NE(0, utils.LoadFileFromArchive(scratch.Path(L"bomb.zip"), L"bomb.bin", &data, size));
    EXPECT_EQ(nullptr, data);
}

TEST(ZipSafety, EntryCountLimit)
{
    txtest::TempFolder scratch;
    std::vector<FixtureEntry> entries;
    for (int i = 0; i < 50; ++i)
        entries.push_back({std::to_string(i) + ".txt", "x"});
    ASSERT_TRUE(MakeArchive(scratch.Native("many.zip"), entries));
    COfficeUtils utils;
    NSZip::CLimits limits;
    limits.nMaxEntries = 10;
    utils.SetLimits(limits);
    EXPECT_EQ(NSZip::ZIP_LIMIT, utils.ExtractToDirectory(scratch.Path(L"many.zip"), scratch.Path(L"dest"), nullptr, 0));
    EXPECT_TRUE(Tree(scratch.Native("dest")).empty());
    limits.nMaxEntries = 50;
    utils.SetLimits(limits);
    EXPECT_EQ(0, utils.ExtractToDirectory(scratch.Path(L"many.zip"), scratch.Path(L"dest"), nullptr, 0));
    EXPECT_EQ(50u, Files(scratch.Native("dest")).size());
}

TEST(ZipSafety, ProcessDefaultLimitsApplyToNewObjects)
{
    txtest::TempFolder scratch;
    ASSERT_TRUE(MakeArchive(scratch.Native("a.zip"), {{"a", std::string(4096, 'a')}}));
    NSZip::CLimits limits;
    limits.nMaxUncompressedSize = 1000;
    NSZip::SetDefaultLimits(limits);
    COfficeUtils limited;
    NSZip::ResetDefaultLimits();
    COfficeUtils normal;
    EXPECT_EQ(NSZip::ZIP_LIMIT, limited.ExtractToDirectory(scratch.Path(L"a.zip"), scratch.Path(L"d1"), nullptr, 0));
    EXPECT_EQ(0, normal.ExtractToDirectory(scratch.Path(L"a.zip"), scratch.Path(L"d2"), nullptr, 0));
    EXPECT_EQ(NSZip::CLimits().nMaxEntries, NSZip::GetDefaultLimits().nMaxEntries);
}

TEST(ZipSafety, DamagedArchivesFailCleanly)
{
    txtest::TempFolder scratch;
    std::string content;
    for (int i = 0; i < 2000; ++i)
        content += "<w:p><w:r><w:t>line " + std::to_string(i) + "</w:t></w:r></w:p>";
    ASSERT_TRUE(
        MakeArchive(scratch.Native("good.zip"), {{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", content}}));
    const std::string good = ReadFile(scratch.Native("good.zip"));

    // Truncated in the middle of the data: the directory is gone.
    WriteFile(scratch.Native("truncated.zip"), good.substr(0, good.size() / 2));
    // One byte of deflate data flipped: CRC or inflate error.
    std::string flipped = good;
    const size_t dataAt = good.find("word/document.xml") + 17 + 40;
    flipped[dataAt] = static_cast<char>(flipped[dataAt] ^ 0x55);
    WriteFile(scratch.Native("flipped.zip"), flipped);
    WriteFile(scratch.Native("empty.docx"), "");
    WriteFile(scratch.Native("text.docx"), "this is not an archive at all, just some text");

    COfficeUtils utils;
    for (const char* name : {"truncated.zip", "empty.docx", "text.docx", "missing.zip"})
    {
        SCOPED_TRACE(name);
        EXPECT_NE(0, utils.IsArchive(Wide(scratch.Native(name))));
        EXPECT_NE(0, utils.ExtractToDirectory(Wide(scratch.Native(name)), scratch.Path(L"dest"), nullptr, 0));
        unsigned char* data = nullptr;
        size_t size = 0;
        EXPECT_NE(0, utils.LoadFileFromArchive(Wide(scratch.Native(name)), L"word/document.xml", &data, size));
        EXPECT_EQ(nullptr, data);
        uint64_t c = 1, u = 1;
        EXPECT_NE(0, utils.GetFilesSize(Wide(scratch.Native(name)), L"", c, u));
    }
    EXPECT_EQ(0, utils.IsArchive(scratch.Path(L"flipped.zip")));
    EXPECT_EQ(NSZip::ZIP_CORRUPT,
              utils.ExtractToDirectory(scratch.Path(L"flipped.zip"), scratch.Path(L"dest"), nullptr, 0));
    EXPECT_TRUE(Tree(scratch.Native("dest")).empty()) << "a failed unpacking leaves nothing behind";
    unsigned char* data = nullptr;
    size_t size = 0;
    EXPECT_EQ(NSZip::ZIP_CORRUPT,
              utils.LoadFileFromArchive(scratch.Path(L"flipped.zip"), L"word/document.xml", &data, size));
    EXPECT_EQ(nullptr, data);
    // A directory or a FIFO named as archive is rejected without blocking.
    EXPECT_NE(0, utils.IsArchive(Wide(scratch.Native())));
    ASSERT_EQ(0, ::mkfifo((scratch.Native("fifo.zip")).c_str(), 0600));
    EXPECT_NE(0, utils.IsArchive(scratch.Path(L"fifo.zip")));
}

TEST(ZipSafety, FailedUnpackingRemovesOnlyWhatItWrote)
{
    txtest::TempFolder scratch;
    WriteFile(scratch.Native("dest/keep.txt"), "mine");
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += "row " + std::to_string(i * 7919 % 10007) + ";";
    ASSERT_TRUE(
        MakeArchive(scratch.Native("a.zip"), {{"a/b/first.txt", "1"}, {"keep.txt", "theirs"}, {"z.txt", text}}));
    // Damage the last entry's data so that unpacking fails after the first
    // entries are already written.
    std::string bytes = ReadFile(scratch.Native("a.zip"));
    const size_t at = bytes.find("z.txt") + 5 + 100;
    bytes[at] = static_cast<char>(bytes[at] ^ 0xFF);
    WriteFile(scratch.Native("a.zip"), bytes);

    COfficeUtils utils;
    EXPECT_EQ(NSZip::ZIP_CORRUPT, utils.ExtractToDirectory(scratch.Path(L"a.zip"), scratch.Path(L"dest"), nullptr, 0));
    // Folders and files it created are gone; a file that existed stays (with
    // the content the archive gave it: it is not restored).
    const auto tree = Tree(scratch.Native("dest"));
    EXPECT_EQ(1u, tree.size());
    EXPECT_TRUE(tree.count("keep.txt"));
    // A destination folder the call created itself is removed as well.
    EXPECT_EQ(NSZip::ZIP_CORRUPT,
              utils.ExtractToDirectory(scratch.Path(L"a.zip"), scratch.Path(L"new/dest"), nullptr, 0));
    EXPECT_FALSE(fs::exists(scratch.Native("new/dest")));
}

TEST(ZipSafety, PasswordProtectedEntries)
{
    txtest::TempFolder scratch;
    FixtureEntry secret{"secret.txt", "classified", false, false, "s3cret"};
    ASSERT_TRUE(MakeArchive(scratch.Native("locked.zip"), {secret}));
    COfficeUtils utils;
    EXPECT_EQ(NSZip::ZIP_ENCRYPTED,
              utils.ExtractToDirectory(scratch.Path(L"locked.zip"), scratch.Path(L"d1"), nullptr, 0));
    EXPECT_EQ(NSZip::ZIP_ENCRYPTED,
              utils.ExtractToDirectory(scratch.Path(L"locked.zip"), scratch.Path(L"d2"), L"wrong", 0));
    ASSERT_EQ(0, utils.ExtractToDirectory(scratch.Path(L"locked.zip"), scratch.Path(L"d3"), L"s3cret", 0));
    EXPECT_EQ("classified", ReadFile(scratch.Native("d3/secret.txt")));
}

TEST(ZipSafety, UnsupportedEncryptionIsRefusedWithAndWithoutPassword)
{
    // An entry marked as encrypted with strong encryption (general purpose
    // flags 0x41 in both headers), which the reader cannot decrypt. With a
    // password set, opening such an entry used to leak the library's reader.
    txtest::TempFolder scratch;
    FixtureEntry entry{"word/document.xml", "<w:document/>", false, true, nullptr};
    ASSERT_TRUE(MakeArchive(scratch.Native("plain.zip"), {entry}));
    std::string bytes = ReadFile(scratch.Native("plain.zip"));
    const size_t local = bytes.find("PK\x03\x04");
    const size_t central = bytes.find("PK\x01\x02");
    ASSERT_NE(std::string::npos, local);
    ASSERT_NE(std::string::npos, central);
    bytes[local + 6] = 0x41;
    bytes[central + 8] = 0x41;
    WriteFile(scratch.Native("strong.zip"), bytes);

    COfficeUtils utils;
    EXPECT_EQ(0, utils.IsArchive(scratch.Path(L"strong.zip")));
    EXPECT_EQ(NSZip::ZIP_ENCRYPTED,
              utils.ExtractToDirectory(scratch.Path(L"strong.zip"), scratch.Path(L"d1"), nullptr, 0));
    EXPECT_EQ(NSZip::ZIP_ENCRYPTED,
              utils.ExtractToDirectory(scratch.Path(L"strong.zip"), scratch.Path(L"d2"), L"pw", 0));
    EXPECT_EQ(NSZip::ZIP_ENCRYPTED,
              utils.ExtractToDirectory(scratch.Path(L"strong.zip"), scratch.Path(L"d3"), L"pw", 1));
    EXPECT_TRUE(Files(scratch.Native("d2")).empty());
    unsigned char* data = nullptr;
    size_t size = 0;
    EXPECT_EQ(NSZip::ZIP_ENCRYPTED,
              utils.LoadFileFromArchive(scratch.Path(L"strong.zip"), L"word/document.xml", &data, size));
    EXPECT_EQ(nullptr, data);
}

TEST(ZipSafety, EncryptedOfficeContainerIsNotAnArchive)
{
    // A password-protected OOXML document is a compound file, whatever its name.
    TX_SKIP_WITHOUT_CORPUS();
    const std::string path = txtest::CorpusFile("crypto/inputs/example_password.docx");
    ASSERT_TRUE(fs::exists(path));
    txtest::TempFolder scratch;
    COfficeUtils utils;
    EXPECT_EQ(NSZip::ZIP_NOT_ARCHIVE, utils.IsArchive(Wide(path)));
    EXPECT_EQ(NSZip::ZIP_NOT_ARCHIVE, utils.ExtractToDirectory(Wide(path), scratch.Path(L"dest"), nullptr, 0));
    EXPECT_FALSE(fs::exists(scratch.Native("dest")));
}

TEST(ZipSafety, NamesNestedTooDeepOrTooLongAreRefusedUpFront)
{
    std::string deep, limit;
    for (int i = 0; i < 300; ++i)
        deep += "d/";
    for (int i = 0; i < 255; ++i)
        limit += "d/";
    const std::vector<SlipCase> refused = {
        {"300 levels", {{"ok.txt", "fine"}, {deep + "x.txt", "x"}}},
        {"2000 bytes", {{std::string(2000, 'n') + ".txt", "x"}}},
    };
    for (const SlipCase& c : refused)
    {
        SCOPED_TRACE(c.label);
        txtest::TempFolder scratch;
        ASSERT_TRUE(MakeArchive(scratch.Native("archive.zip"), c.entries));
        COfficeUtils utils;
        EXPECT_EQ(NSZip::ZIP_DEEP_ENTRY,
                  utils.ExtractToDirectory(scratch.Path(L"archive.zip"), scratch.Path(L"root/dest"), nullptr, 0));
        EXPECT_TRUE(Tree(scratch.Native("root/dest")).empty());
    }
    // The bound itself is allowed: 256 levels.
    txtest::TempFolder scratch;
    ASSERT_TRUE(MakeArchive(scratch.Native("archive.zip"), {{limit + "x.txt", "x"}}));
    COfficeUtils utils;
    EXPECT_EQ(0, utils.ExtractToDirectory(scratch.Path(L"archive.zip"), scratch.Path(L"dest"), nullptr, 0));
    EXPECT_EQ("x", ReadFile(scratch.Native("dest/" + limit + "x.txt")));
}

TEST(ZipSafety, EntriesNamingOneFileTwiceAreRefused)
{
    const std::vector<SlipCase> cases = {
        {"dot segment", {{"a.txt", "first"}, {"./a.txt", "second"}}},
        {"backslash", {{"w/a.txt", "first"}, {"w\\a.txt", "second"}}},
        {"doubled separator", {{"w/a.txt", "first"}, {"w//a.txt", "second"}}},
    };
    for (const SlipCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        txtest::TempFolder scratch;
        ASSERT_TRUE(MakeArchive(scratch.Native("archive.zip"), c.entries));
        COfficeUtils utils;
        EXPECT_EQ(NSZip::ZIP_DUPLICATE,
                  utils.ExtractToDirectory(scratch.Path(L"archive.zip"), scratch.Path(L"dest"), nullptr, 0));
        EXPECT_TRUE(Tree(scratch.Native("dest")).empty());
        unsigned char* data = nullptr;
        size_t size = 0;
        EXPECT_EQ(NSZip::ZIP_DUPLICATE, utils.LoadFileFromArchive(scratch.Path(L"archive.zip"), L"a.txt", &data, size));
        EXPECT_EQ(nullptr, data);
    }
    // Folder entries may repeat; files of other names are no duplicates.
    txtest::TempFolder scratch;
    ASSERT_TRUE(
        MakeArchive(scratch.Native("archive.zip"), {{"w/", ""}, {"w/", ""}, {"w/a.txt", "a"}, {"w/A.txt", "A"}}));
    COfficeUtils utils;
    EXPECT_EQ(0, utils.ExtractToDirectory(scratch.Path(L"archive.zip"), scratch.Path(L"dest"), nullptr, 0));
}

TEST(ZipSafety, AnEntryNamingTheArchiveItselfIsRefused)
{
    txtest::TempFolder scratch;
    fs::create_directories(scratch.Native("dest"));
    ASSERT_TRUE(MakeArchive(scratch.Native("dest/self.zip"), {{"a.txt", "a"}, {"self.zip", "replaced"}}));
    const std::string before = ReadFile(scratch.Native("dest/self.zip"));
    COfficeUtils utils;
    EXPECT_EQ(NSZip::ZIP_OVERWRITES_ARCHIVE,
              utils.ExtractToDirectory(scratch.Path(L"dest/self.zip"), scratch.Path(L"dest"), nullptr, 0));
    EXPECT_EQ(before, ReadFile(scratch.Native("dest/self.zip")));
    EXPECT_FALSE(fs::exists(scratch.Native("dest/a.txt")));  // what it wrote went again
    // The same file under another name (a hard link) is the archive too.
    ASSERT_TRUE(MakeArchive(scratch.Native("dest/third.zip"), {{"alias.zip", "x"}}));
    ASSERT_EQ(0, ::link(scratch.Native("dest/third.zip").c_str(), scratch.Native("dest/alias.zip").c_str()));
    const std::string third = ReadFile(scratch.Native("dest/third.zip"));
    EXPECT_EQ(NSZip::ZIP_OVERWRITES_ARCHIVE,
              utils.ExtractToDirectory(scratch.Path(L"dest/third.zip"), scratch.Path(L"dest"), nullptr, 0));
    EXPECT_EQ(third, ReadFile(scratch.Native("dest/third.zip")));
}

TEST(ZipSafety, EntryTemplateLimitsCountTheMatchingEntries)
{
    txtest::TempFolder scratch;
    ASSERT_TRUE(MakeArchive(scratch.Native("a.zip"), {{"word/document.xml", std::string(8192, 'd')},
                                                      {"word/media/image1.png", std::string(3000, 'p')},
                                                      {"word/media/image2.png", std::string(3000, 'p')}}));
    COfficeUtils utils;
    NSZip::CLimits limits;
    limits.entryLimits.push_back({"*/MEDIA/*", 5000});  // letter case ignored
    utils.SetLimits(limits);
    EXPECT_EQ(NSZip::ZIP_LIMIT, utils.ExtractToDirectory(scratch.Path(L"a.zip"), scratch.Path(L"d1"), nullptr, 0));
    EXPECT_TRUE(Tree(scratch.Native("d1")).empty());
    unsigned char* data = nullptr;
    size_t size = 0;
    ASSERT_EQ(0, utils.LoadFileFromArchive(scratch.Path(L"a.zip"), L"word/document.xml", &data, size));
    delete[] data;
    limits.entryLimits[0].nMaxUncompressed = 6000;
    utils.SetLimits(limits);
    EXPECT_EQ(0, utils.ExtractToDirectory(scratch.Path(L"a.zip"), scratch.Path(L"d2"), nullptr, 0));
}
