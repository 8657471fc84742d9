// Hostile archives: names that leave the destination, links, bombs, damaged
// and encrypted input.
#include "platform/bedrock/OfficeUtils.h"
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
    void ExpectNothingOutside(const ScratchDir& scratch)
    {
        auto top = Tree(scratch.Path());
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
        ScratchDir scratch;
        ASSERT_TRUE(MakeArchive(scratch / "archive.zip", c.entries));
        fs::create_directories(scratch / "root");
        COfficeUtils utils;
        EXPECT_EQ(NSZip::ZIP_UNSAFE_ENTRY,
                  utils.ExtractToDirectory(scratch.W("archive.zip"), scratch.W("root/dest"), nullptr, 0));
        ExpectNothingOutside(scratch);
        // Refused before anything is written: not even the good entries.
        EXPECT_TRUE(Tree(scratch / "root/dest").empty());
        EXPECT_FALSE(fs::exists("/tmp/zip_slip_absolute_probe.txt"));
    }
}

TEST(ZipSafety, HarmlessOddNamesStayInside)
{
    // "./", doubled separators and Windows separators are normal forms of
    // names inside the destination.
    ScratchDir scratch;
    ASSERT_TRUE(MakeArchive(scratch / "archive.zip",
                            {{"./a.txt", "A"}, {"b//c.txt", "C"}, {"xl\\styles.xml", "S"}, {"d/./e.txt", "E"}}));
    COfficeUtils utils;
    ASSERT_EQ(0, utils.ExtractToDirectory(scratch.W("archive.zip"), scratch.W("root/dest"), nullptr, 0));
    const std::map<std::string, std::string> expected = {
        {"a.txt", "A"}, {"b/c.txt", "C"}, {"xl/styles.xml", "S"}, {"d/e.txt", "E"}};
    EXPECT_EQ(expected, Files(scratch / "root/dest"));
    ExpectNothingOutside(scratch);
}

TEST(ZipSafety, ExistingLinkInDestinationIsNotFollowed)
{
    ScratchDir scratch;
    fs::create_directories(scratch / "outside");
    fs::create_directories(scratch / "root/dest");
    ASSERT_EQ(0, ::symlink((scratch / "outside").c_str(), (scratch / "root/dest/word").c_str()));
    ASSERT_EQ(0, ::symlink((scratch / "outside/file.xml").c_str(), (scratch / "root/dest/top.xml").c_str()));

    COfficeUtils utils;
    ASSERT_TRUE(MakeArchive(scratch / "a1.zip", {{"word/document.xml", "<w/>"}}));
    EXPECT_EQ(NSZip::ZIP_UNSAFE_ENTRY,
              utils.ExtractToDirectory(scratch.W("a1.zip"), scratch.W("root/dest"), nullptr, 0));
    ASSERT_TRUE(MakeArchive(scratch / "a2.zip", {{"top.xml", "<t/>"}}));
    EXPECT_EQ(NSZip::ZIP_UNSAFE_ENTRY,
              utils.ExtractToDirectory(scratch.W("a2.zip"), scratch.W("root/dest"), nullptr, 0));
    EXPECT_TRUE(Tree(scratch / "outside").empty());
}

TEST(ZipSafety, ZipBombStopsAtTheSizeLimit)
{
    ScratchDir scratch;
    const std::string zeros(8 << 20, '\0');  // 8 MB of zeros deflate to a few KB
    ASSERT_TRUE(MakeArchive(scratch / "bomb.zip", {{"a.txt", "small"}, {"bomb.bin", zeros}}));
    ASSERT_LT(fs::file_size(scratch / "bomb.zip"), 64u * 1024);

    COfficeUtils utils;
    NSZip::CLimits limits;
    limits.nMaxUncompressedSize = 1 << 20;
    utils.SetLimits(limits);
    EXPECT_EQ(NSZip::ZIP_LIMIT, utils.ExtractToDirectory(scratch.W("bomb.zip"), scratch.W("dest"), nullptr, 0));
    EXPECT_TRUE(Files(scratch / "dest").empty());

    unsigned char* data = nullptr;
    size_t size = 0;
    EXPECT_EQ(NSZip::ZIP_LIMIT, utils.LoadFileFromArchive(scratch.W("bomb.zip"), L"bomb.bin", &data, size));
    EXPECT_EQ(nullptr, data);

    // The same archive is fine under the default limits.
    COfficeUtils relaxed;
    EXPECT_EQ(0, relaxed.ExtractToDirectory(scratch.W("bomb.zip"), scratch.W("dest"), nullptr, 0));
    EXPECT_EQ(zeros.size(), fs::file_size(scratch / "dest/bomb.bin"));
}

TEST(ZipSafety, BombWithLyingDirectorySizesIsCountedByActualBytes)
{
    ScratchDir scratch;
    const std::string zeros(8 << 20, '\0');
    ASSERT_TRUE(MakeArchive(scratch / "bomb.zip", {{"bomb.bin", zeros}}));
    // Rewrite the recorded uncompressed size (local header and central
    // directory) to 100 bytes: the directory now claims a tiny entry.
    std::string bytes = ReadFile(scratch / "bomb.zip");
    ASSERT_EQ(0x04034b50u, Le32(bytes, 0));
    const size_t central = bytes.find(std::string("PK\x01\x02", 4));
    ASSERT_NE(std::string::npos, central);
    for (size_t at : {size_t(22), central + 24})
    {
        bytes[at] = 100;
        bytes[at + 1] = bytes[at + 2] = bytes[at + 3] = 0;
    }
    WriteFile(scratch / "bomb.zip", bytes);

    COfficeUtils utils;
    NSZip::CLimits limits;
    limits.nMaxUncompressedSize = 1 << 20;
    utils.SetLimits(limits);
    const int result = utils.ExtractToDirectory(scratch.W("bomb.zip"), scratch.W("dest"), nullptr, 0);
    EXPECT_TRUE(result == NSZip::ZIP_LIMIT || result == NSZip::ZIP_CORRUPT) << result;
    EXPECT_TRUE(Files(scratch / "dest").empty());

    unsigned char* data = nullptr;
    size_t size = 0;
    EXPECT_NE(0, utils.LoadFileFromArchive(scratch.W("bomb.zip"), L"bomb.bin", &data, size));
    EXPECT_EQ(nullptr, data);
}

TEST(ZipSafety, EntryCountLimit)
{
    ScratchDir scratch;
    std::vector<FixtureEntry> entries;
    for (int i = 0; i < 50; ++i)
        entries.push_back({std::to_string(i) + ".txt", "x"});
    ASSERT_TRUE(MakeArchive(scratch / "many.zip", entries));
    COfficeUtils utils;
    NSZip::CLimits limits;
    limits.nMaxEntries = 10;
    utils.SetLimits(limits);
    EXPECT_EQ(NSZip::ZIP_LIMIT, utils.ExtractToDirectory(scratch.W("many.zip"), scratch.W("dest"), nullptr, 0));
    EXPECT_TRUE(Tree(scratch / "dest").empty());
    limits.nMaxEntries = 50;
    utils.SetLimits(limits);
    EXPECT_EQ(0, utils.ExtractToDirectory(scratch.W("many.zip"), scratch.W("dest"), nullptr, 0));
    EXPECT_EQ(50u, Files(scratch / "dest").size());
}

TEST(ZipSafety, ProcessDefaultLimitsApplyToNewObjects)
{
    ScratchDir scratch;
    ASSERT_TRUE(MakeArchive(scratch / "a.zip", {{"a", std::string(4096, 'a')}}));
    NSZip::CLimits limits;
    limits.nMaxUncompressedSize = 1000;
    NSZip::SetDefaultLimits(limits);
    COfficeUtils limited;
    NSZip::ResetDefaultLimits();
    COfficeUtils normal;
    EXPECT_EQ(NSZip::ZIP_LIMIT, limited.ExtractToDirectory(scratch.W("a.zip"), scratch.W("d1"), nullptr, 0));
    EXPECT_EQ(0, normal.ExtractToDirectory(scratch.W("a.zip"), scratch.W("d2"), nullptr, 0));
    EXPECT_EQ(NSZip::CLimits().nMaxEntries, NSZip::GetDefaultLimits().nMaxEntries);
}

TEST(ZipSafety, DamagedArchivesFailCleanly)
{
    ScratchDir scratch;
    std::string content;
    for (int i = 0; i < 2000; ++i)
        content += "<w:p><w:r><w:t>line " + std::to_string(i) + "</w:t></w:r></w:p>";
    ASSERT_TRUE(
        MakeArchive(scratch / "good.zip", {{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", content}}));
    const std::string good = ReadFile(scratch / "good.zip");

    // Truncated in the middle of the data: the directory is gone.
    WriteFile(scratch / "truncated.zip", good.substr(0, good.size() / 2));
    // One byte of deflate data flipped: CRC or inflate error.
    std::string flipped = good;
    const size_t dataAt = good.find("word/document.xml") + 17 + 40;
    flipped[dataAt] = static_cast<char>(flipped[dataAt] ^ 0x55);
    WriteFile(scratch / "flipped.zip", flipped);
    WriteFile(scratch / "empty.docx", "");
    WriteFile(scratch / "text.docx", "this is not an archive at all, just some text");

    COfficeUtils utils;
    for (const char* name : {"truncated.zip", "empty.docx", "text.docx", "missing.zip"})
    {
        SCOPED_TRACE(name);
        EXPECT_NE(0, utils.IsArchive(scratch.W(name)));
        EXPECT_NE(0, utils.ExtractToDirectory(scratch.W(name), scratch.W("dest"), nullptr, 0));
        unsigned char* data = nullptr;
        size_t size = 0;
        EXPECT_NE(0, utils.LoadFileFromArchive(scratch.W(name), L"word/document.xml", &data, size));
        EXPECT_EQ(nullptr, data);
        uint64_t c = 1, u = 1;
        EXPECT_NE(0, utils.GetFilesSize(scratch.W(name), L"", c, u));
    }
    EXPECT_EQ(0, utils.IsArchive(scratch.W("flipped.zip")));
    EXPECT_EQ(NSZip::ZIP_CORRUPT, utils.ExtractToDirectory(scratch.W("flipped.zip"), scratch.W("dest"), nullptr, 0));
    EXPECT_TRUE(Tree(scratch / "dest").empty()) << "a failed unpacking leaves nothing behind";
    unsigned char* data = nullptr;
    size_t size = 0;
    EXPECT_EQ(NSZip::ZIP_CORRUPT,
              utils.LoadFileFromArchive(scratch.W("flipped.zip"), L"word/document.xml", &data, size));
    EXPECT_EQ(nullptr, data);
    // A directory or a FIFO named as archive is rejected without blocking.
    EXPECT_NE(0, utils.IsArchive(Wide(scratch.Path())));
    ASSERT_EQ(0, ::mkfifo((scratch / "fifo.zip").c_str(), 0600));
    EXPECT_NE(0, utils.IsArchive(scratch.W("fifo.zip")));
}

TEST(ZipSafety, FailedUnpackingRemovesOnlyWhatItWrote)
{
    ScratchDir scratch;
    WriteFile(scratch / "dest/keep.txt", "mine");
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += "row " + std::to_string(i * 7919 % 10007) + ";";
    ASSERT_TRUE(MakeArchive(scratch / "a.zip", {{"a/b/first.txt", "1"}, {"keep.txt", "theirs"}, {"z.txt", text}}));
    // Damage the last entry's data so that unpacking fails after the first
    // entries are already written.
    std::string bytes = ReadFile(scratch / "a.zip");
    const size_t at = bytes.find("z.txt") + 5 + 100;
    bytes[at] = static_cast<char>(bytes[at] ^ 0xFF);
    WriteFile(scratch / "a.zip", bytes);

    COfficeUtils utils;
    EXPECT_EQ(NSZip::ZIP_CORRUPT, utils.ExtractToDirectory(scratch.W("a.zip"), scratch.W("dest"), nullptr, 0));
    // Folders and files it created are gone; a file that existed stays (with
    // the content the archive gave it: it is not restored).
    const auto tree = Tree(scratch / "dest");
    EXPECT_EQ(1u, tree.size());
    EXPECT_TRUE(tree.count("keep.txt"));
    // A destination folder the call created itself is removed as well.
    EXPECT_EQ(NSZip::ZIP_CORRUPT, utils.ExtractToDirectory(scratch.W("a.zip"), scratch.W("new/dest"), nullptr, 0));
    EXPECT_FALSE(fs::exists(scratch / "new/dest"));
}

TEST(ZipSafety, PasswordProtectedEntries)
{
    ScratchDir scratch;
    FixtureEntry secret{"secret.txt", "classified", false, false, "s3cret"};
    ASSERT_TRUE(MakeArchive(scratch / "locked.zip", {secret}));
    COfficeUtils utils;
    EXPECT_EQ(NSZip::ZIP_ENCRYPTED, utils.ExtractToDirectory(scratch.W("locked.zip"), scratch.W("d1"), nullptr, 0));
    EXPECT_EQ(NSZip::ZIP_ENCRYPTED, utils.ExtractToDirectory(scratch.W("locked.zip"), scratch.W("d2"), L"wrong", 0));
    ASSERT_EQ(0, utils.ExtractToDirectory(scratch.W("locked.zip"), scratch.W("d3"), L"s3cret", 0));
    EXPECT_EQ("classified", ReadFile(scratch / "d3/secret.txt"));
}

TEST(ZipSafety, UnsupportedEncryptionIsRefusedWithAndWithoutPassword)
{
    // An entry marked as encrypted with strong encryption (general purpose
    // flags 0x41 in both headers), which the reader cannot decrypt. With a
    // password set, opening such an entry used to leak the library's reader.
    ScratchDir scratch;
    FixtureEntry entry{"word/document.xml", "<w:document/>", false, true, nullptr};
    ASSERT_TRUE(MakeArchive(scratch / "plain.zip", {entry}));
    std::string bytes = ReadFile(scratch / "plain.zip");
    const size_t local = bytes.find("PK\x03\x04");
    const size_t central = bytes.find("PK\x01\x02");
    ASSERT_NE(std::string::npos, local);
    ASSERT_NE(std::string::npos, central);
    bytes[local + 6] = 0x41;
    bytes[central + 8] = 0x41;
    WriteFile(scratch / "strong.zip", bytes);

    COfficeUtils utils;
    EXPECT_EQ(0, utils.IsArchive(scratch.W("strong.zip")));
    EXPECT_EQ(NSZip::ZIP_ENCRYPTED, utils.ExtractToDirectory(scratch.W("strong.zip"), scratch.W("d1"), nullptr, 0));
    EXPECT_EQ(NSZip::ZIP_ENCRYPTED, utils.ExtractToDirectory(scratch.W("strong.zip"), scratch.W("d2"), L"pw", 0));
    EXPECT_EQ(NSZip::ZIP_ENCRYPTED, utils.ExtractToDirectory(scratch.W("strong.zip"), scratch.W("d3"), L"pw", 1));
    EXPECT_TRUE(Files(scratch / "d2").empty());
    unsigned char* data = nullptr;
    size_t size = 0;
    EXPECT_EQ(NSZip::ZIP_ENCRYPTED,
              utils.LoadFileFromArchive(scratch.W("strong.zip"), L"word/document.xml", &data, size));
    EXPECT_EQ(nullptr, data);
}

TEST(ZipSafety, EncryptedOfficeContainerIsNotAnArchive)
{
    // A password-protected OOXML document is a compound file, whatever its name.
    const std::string path = std::string(TX_CORPUS_DIR) + "/crypto/inputs/example_password.docx";
    if (!fs::exists(path)) GTEST_SKIP() << "corpus not available";
    ScratchDir scratch;
    COfficeUtils utils;
    EXPECT_EQ(NSZip::ZIP_NOT_ARCHIVE, utils.IsArchive(Wide(path)));
    EXPECT_EQ(NSZip::ZIP_NOT_ARCHIVE, utils.ExtractToDirectory(Wide(path), scratch.W("dest"), nullptr, 0));
    EXPECT_FALSE(fs::exists(scratch / "dest"));
}
