// Writes that do not reach the disk are reported, and leave nothing behind
// that could pass for a complete file. The disk is "full" through a small
// file-size limit in a child process (limited_writes.h): no rights needed.
#include "limited_writes.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/OfficeUtils.h"
#include "zip_test_support.h"

#include <gtest/gtest.h>

#include <random>

using namespace ZipTest;

namespace
{
    constexpr uint64_t kLimit = 8 * 1024;

    // Bytes that do not compress, so a packed archive stays as large.
    std::string Noise(size_t n, unsigned seed)
    {
        std::mt19937 random(seed);
        std::string bytes(n, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random() & 0xFF);
        return bytes;
    }

    bool Exists(const std::string& path)
    {
        std::error_code ec;
        return fs::exists(path, ec);
    }
}

TEST(CoreFailedWrites, FileWritesReportWhatDidNotReachTheDisk)
{
    ScratchDir scratch;
    ASSERT_FALSE(scratch.Path().empty());
    WriteFile(scratch / "source.bin", Noise(3 * kLimit, 1));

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
             if (!file.CreateFileW(scratch.W("buffered.bin"))) return false;
             const std::string bytes(3000, 'x');
             const bool written = file.WriteFile(bytes.data(), bytes.size());
             return written && !file.CloseFile();
         },
         nullptr, 1024},
        {"a long write fails at once",
         [&]
         {
             NSFile::CFileBinary file;
             if (!file.CreateFileW(scratch.W("long.bin"))) return false;
             const std::string bytes = Noise(2 * kLimit, 2);
             const bool written = file.WriteFile(bytes.data(), bytes.size());
             (void)file.CloseFile();
             return !written;
         },
         nullptr, kLimit},
        {"SaveToFile",
         [&] { return !NSFile::CFileBinary::SaveToFile(scratch.W("text.txt"), std::wstring(3 * kLimit, L'a')); },
         "text.txt", kLimit},
        {"SaveToFile whose text only the flush at closing fails",
         [&] { return !NSFile::CFileBinary::SaveToFile(scratch.W("short.txt"), std::wstring(3000, L'a')); },
         "short.txt", 1024},
        {"Copy", [&] { return !NSFile::CFileBinary::Copy(scratch.W("source.bin"), scratch.W("copy.bin")); }, "copy.bin",
         kLimit},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(0, limited_writes::RunWithFileSizeLimit(c.limit, [&] { return c.write() ? 0 : 1; }));
        if (c.leftOver)
        {
            EXPECT_FALSE(Exists(scratch / c.leftOver)) << "a file written in part is removed";
        }
    }
}

TEST(CoreFailedWrites, ArchivesThatCannotBeWrittenLeaveNothing)
{
    ScratchDir scratch;
    ASSERT_FALSE(scratch.Path().empty());
    // Each file fits the limit; together, packed, they do not.
    for (unsigned i = 0; i < 3; ++i)
        WriteFile(scratch / ("pkg/media/image" + std::to_string(i) + ".bin"), Noise(kLimit - 1024, 10 + i));
    WriteFile(scratch / "pkg/[Content_Types].xml", "<Types/>");
    WriteFile(scratch / "big/one.bin", Noise(3 * kLimit, 20));
    fs::create_directories(scratch / "out");
    COfficeUtils zip;
    ASSERT_EQ(NSZip::ZIP_OK, zip.CompressFileOrDirectory(scratch.W("big"), scratch.W("big.zip"), true, 8, -1, false));

    EXPECT_EQ(NSZip::ZIP_IO, limited_writes::RunWithFileSizeLimit(kLimit,
                                                                  [&] {
                                                                      return zip.CompressFileOrDirectory(
                                                                          scratch.W("pkg"), scratch.W("out/pkg.zip"),
                                                                          true, 8, -1, false);
                                                                  }))
        << "packing";
    EXPECT_EQ(std::vector<std::string>(), limited_writes::ListTree(scratch / "out"))
        << "neither the archive nor a temporary file of it is left";

    EXPECT_EQ(NSZip::ZIP_IO,
              limited_writes::RunWithFileSizeLimit(
                  kLimit, [&] { return zip.ExtractToDirectory(scratch.W("big.zip"), scratch.W("unpacked")); }))
        << "unpacking";
    EXPECT_FALSE(Exists(scratch / "unpacked")) << "what the unpacking made is removed again";

    // Without the limit both work: the failures above come from the disk.
    EXPECT_EQ(NSZip::ZIP_OK,
              zip.CompressFileOrDirectory(scratch.W("pkg"), scratch.W("out/pkg.zip"), true, 8, -1, false));
    EXPECT_EQ(NSZip::ZIP_OK, zip.ExtractToDirectory(scratch.W("big.zip"), scratch.W("unpacked")));
}
