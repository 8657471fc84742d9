// Writes that do not reach the disk are reported, and leave nothing behind
// that could pass for a complete file. The disk is "full" through a small
// file-size limit in a child process (tests/support/LimitedWrites.h): no
// rights needed.
#include "tests/support/LimitedWrites.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/OfficeUtils.h"
#include "zip_test_support.h"

#include <gtest/gtest.h>

using namespace ZipTest;

namespace
{
    constexpr uint64_t kLimit = 8 * 1024;

    bool Exists(const std::string& path)
    {
        std::error_code ec;
        return fs::exists(path, ec);
    }
}

TEST(CoreFailedWrites, FileWritesReportWhatDidNotReachTheDisk)
{
    txtest::TempFolder scratch;
    ASSERT_TRUE(scratch.Valid());
    ASSERT_TRUE(WriteFile(scratch.Native("source.bin"), txtest::IncompressibleBytes(3 * kLimit, 1)));

    struct Case
    {
        const char* name;
        std::function<bool()> write;  // true: the failure was reported as it should be
        const char* leftOver;         // a file that must not be there afterwards, or null
        uint64_t limit;
    };
    const Case cases[] = {
        // The bytes fit the stream's buffer: the write "succeeds" and only the
        // flush at closing can tell that they never reached the file.
        {"close reports the failed flush",
         [&]
         {
             NSFile::CFileBinary file;
             if (!file.CreateFileW(scratch.Path(L"buffered.bin"))) return false;
             const std::string bytes(3000, 'x');
             const bool written = file.WriteFile(bytes.data(), bytes.size());
             return written && !file.CloseFile();
         },
         nullptr, 1024},
        {"a long write fails at once",
         [&]
         {
             NSFile::CFileBinary file;
             if (!file.CreateFileW(scratch.Path(L"long.bin"))) return false;
             const std::string bytes = txtest::IncompressibleBytes(2 * kLimit, 2);
             const bool written = file.WriteFile(bytes.data(), bytes.size());
             (void)file.CloseFile();
             return !written;
         },
         nullptr, kLimit},
        {"SaveToFile",
         [&] { return !NSFile::CFileBinary::SaveToFile(scratch.Path(L"text.txt"), std::wstring(3 * kLimit, L'a')); },
         "text.txt", kLimit},
        {"SaveToFile whose text only the flush at closing fails",
         [&] { return !NSFile::CFileBinary::SaveToFile(scratch.Path(L"short.txt"), std::wstring(3000, L'a')); },
         "short.txt", 1024},
        {"Copy", [&] { return !NSFile::CFileBinary::Copy(scratch.Path(L"source.bin"), scratch.Path(L"copy.bin")); },
         "copy.bin", kLimit},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(0, txtest::RunWithFileSizeLimit(c.limit, [&] { return c.write() ? 0 : 1; }));
        if (c.leftOver)
        {
            EXPECT_FALSE(Exists(scratch.Native(c.leftOver))) << "a file written in part is removed";
        }
    }
}

TEST(CoreFailedWrites, ArchivesThatCannotBeWrittenLeaveNothing)
{
    txtest::TempFolder scratch;
    ASSERT_TRUE(scratch.Valid());
    // Each file fits the limit; together, packed, they do not.
    for (unsigned i = 0; i < 3; ++i)
        ASSERT_TRUE(WriteFile(scratch.Native("pkg/media/image" + std::to_string(i) + ".bin"),
                              txtest::IncompressibleBytes(kLimit - 1024, 10 + i)));
    ASSERT_TRUE(WriteFile(scratch.Native("pkg/[Content_Types].xml"), "<Types/>"));
    ASSERT_TRUE(WriteFile(scratch.Native("big/one.bin"), txtest::IncompressibleBytes(3 * kLimit, 20)));
    fs::create_directories(scratch.Native("out"));
    COfficeUtils zip;
    ASSERT_EQ(NSZip::ZIP_OK,
              zip.CompressFileOrDirectory(scratch.Path(L"big"), scratch.Path(L"big.zip"), true, 8, -1, false));

    EXPECT_EQ(NSZip::ZIP_IO, txtest::RunWithFileSizeLimit(kLimit,
                                                          [&] {
                                                              return zip.CompressFileOrDirectory(
                                                                  scratch.Path(L"pkg"), scratch.Path(L"out/pkg.zip"),
                                                                  true, 8, -1, false);
                                                          }))
        << "packing";
    EXPECT_EQ(std::vector<std::string>(), txtest::ListTree(scratch.Native("out")))
        << "neither the archive nor a temporary file of it is left";

    EXPECT_EQ(NSZip::ZIP_IO,
              txtest::RunWithFileSizeLimit(
                  kLimit, [&] { return zip.ExtractToDirectory(scratch.Path(L"big.zip"), scratch.Path(L"unpacked")); }))
        << "unpacking";
    EXPECT_FALSE(Exists(scratch.Native("unpacked"))) << "what the unpacking made is removed again";

    // Without the limit both work: the failures above come from the disk.
    EXPECT_EQ(NSZip::ZIP_OK,
              zip.CompressFileOrDirectory(scratch.Path(L"pkg"), scratch.Path(L"out/pkg.zip"), true, 8, -1, false));
    EXPECT_EQ(NSZip::ZIP_OK, zip.ExtractToDirectory(scratch.Path(L"big.zip"), scratch.Path(L"unpacked")));
}
