// zlib buffers and the entry-name rules.
#include "platform/bedrock/OfficeUtils.h"
#include "platform/bedrock/ZipEntryName.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <string>
#include <vector>

namespace
{
    std::vector<unsigned char> SampleData()
    {
        std::vector<unsigned char> data;
        for (int i = 0; i < 100000; ++i)
            data.push_back(static_cast<unsigned char>((i * 31) % 251 < 200 ? 'a' + i % 7 : i % 256));
        return data;
    }

    std::vector<unsigned char> ZlibOf(const std::vector<unsigned char>& data)
    {
        uLongf length = compressBound(data.size());
        std::vector<unsigned char> out(length);
        compress2(out.data(), &length, data.data(), data.size(), 6);
        out.resize(length);
        return out;
    }
}

TEST(ZipBuffers, UncompressInflatesZlibStreams)
{
    const auto data = SampleData();
    const auto packed = ZlibOf(data);
    COfficeUtils utils;

    std::vector<unsigned char> out(data.size());
    size_t length = out.size();
    ASSERT_EQ(0, utils.Uncompress(out.data(), &length, packed.data(), packed.size()));
    EXPECT_EQ(data.size(), length);
    EXPECT_EQ(data, out);

    // Larger buffer than needed (as callers allocate size + 64): the length
    // is what was produced.
    std::vector<unsigned char> roomy(data.size() + 64);
    size_t produced = 0;
    EXPECT_TRUE(NSZip::Decompress(packed.data(), packed.size(), roomy.data(), roomy.size(), produced));
    EXPECT_EQ(data.size(), produced);

    // Too small a buffer: failure, but the length reports what fitted.
    std::vector<unsigned char> small(1000);
    length = small.size();
    EXPECT_NE(0, utils.Uncompress(small.data(), &length, packed.data(), packed.size()));
    EXPECT_EQ(1000u, length);
    EXPECT_TRUE(std::equal(small.begin(), small.end(), data.begin()));

    // Truncated and damaged streams fail.
    length = out.size();
    EXPECT_NE(0, utils.Uncompress(out.data(), &length, packed.data(), packed.size() / 2));
    EXPECT_LT(length, data.size());
    auto damaged = packed;
    damaged[0] ^= 0xFF;  // header check fails
    length = out.size();
    EXPECT_NE(0, utils.Uncompress(out.data(), &length, damaged.data(), damaged.size()));
    EXPECT_FALSE(NSZip::Decompress(nullptr, 0, out.data(), out.size(), produced));
    EXPECT_EQ(0u, produced);
}

TEST(ZipBuffers, CompressRoundTrip)
{
    const auto data = SampleData();
    COfficeUtils utils;
    for (short level : {-1, 0, 1, 9})
    {
        SCOPED_TRACE(level);
        std::vector<unsigned char> packed(NSZip::CompressBound(data.size()));
        size_t length = packed.size();
        ASSERT_EQ(0, utils.Compress(packed.data(), &length, data.data(), data.size(), level));
        ASSERT_LE(length, packed.size());
        uLongf back = data.size();
        std::vector<unsigned char> out(data.size());
        ASSERT_EQ(Z_OK, uncompress(out.data(), &back, packed.data(), length));
        EXPECT_EQ(data, out);
    }
    // Incompressible input still fits in CompressBound.
    std::vector<unsigned char> noise(70000);
    uint32_t x = 12345;
    for (auto& b : noise)
        b = static_cast<unsigned char>((x = x * 1103515245 + 12345) >> 24);
    std::vector<unsigned char> packed(NSZip::CompressBound(noise.size()));
    size_t length = 0;
    EXPECT_TRUE(NSZip::Compress(noise.data(), noise.size(), packed.data(), packed.size(), length));
    // Too small an output buffer fails.
    size_t small = 100;
    EXPECT_NE(0, utils.Compress(packed.data(), &small, noise.data(), noise.size()));
}

TEST(ZipNames, SplitEntryName)
{
    struct Case
    {
        const char* name;
        bool accepted;
        std::vector<std::string> parts;
        bool folder;
    };
    const Case cases[] = {
        {"word/document.xml", true, {"word", "document.xml"}, false},
        {"xl\\worksheets\\sheet1.xml", true, {"xl", "worksheets", "sheet1.xml"}, false},
        {"word/", true, {"word"}, true},
        {"./a//b/./c", true, {"a", "b", "c"}, false},
        {"./", true, {}, true},
        {"a..b/..c/d..", true, {"a..b", "..c", "d.."}, false},
        {"../x", false, {}, false},
        {"a/../../x", false, {}, false},
        {"a/..", false, {}, false},
        {"..\\x", false, {}, false},
        {"/etc/passwd", false, {}, false},
        {"\\\\server\\share", false, {}, false},
        {"C:\\x", false, {}, false},
        {"c:x", false, {}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<std::string> parts;
        bool folder = false;
        ASSERT_EQ(c.accepted, NSZip::SplitEntryName(c.name, parts, folder));
        if (c.accepted)
        {
            EXPECT_EQ(c.parts, parts);
            EXPECT_EQ(c.folder, folder);
        }
    }
}

TEST(ZipNames, MatchTemplate)
{
    struct Case
    {
        const char* pattern;
        const char* name;
        bool match;
    };
    const Case cases[] = {
        {"", "anything", true},
        {"*", "", true},
        {"*.xml", "word/document.xml", true},
        {"*.xml", "word/document.xml.rels", false},
        {"*.XML", "a.xml", true},
        {"word/*.xml", "word/theme/theme1.xml", true},
        {"?.xml", "a.xml", true},
        {"?.xml", "ab.xml", false},
        {"a*b*c", "aXXbYYc", true},
        {"a*b*c", "aXXbYY", false},
        {"**a", "bbba", true},
        {"a", "A", true},
        {"a", "ab", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.match, NSZip::MatchTemplate(c.pattern, c.name)) << c.pattern << " ~ " << c.name;
    // Pathological patterns finish quickly (no exponential backtracking).
    const std::string name(5000, 'a');
    EXPECT_FALSE(NSZip::MatchTemplate("*a*a*a*a*a*a*a*a*a*a*b", name));
}
