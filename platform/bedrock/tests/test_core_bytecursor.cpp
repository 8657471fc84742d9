#include "platform/bedrock/ByteCursor.h"

#include <gtest/gtest.h>

#include <vector>

using NSBinary::CByteCursor;
using NSBinary::ReadPolicy;

namespace
{
    const std::vector<uint8_t> kBytes = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09};
}

TEST(ByteCursor, IntegersInBothByteOrders)
{
    CByteCursor c(kBytes.data(), kBytes.size());
    EXPECT_EQ(c.ReadU8(), 0x01);
    EXPECT_EQ(c.ReadU16(), 0x0302);
    EXPECT_EQ(c.ReadU16BE(), 0x0405);
    EXPECT_EQ(c.ReadU32(), 0x09080706u);
    EXPECT_TRUE(c.Ok());
    EXPECT_TRUE(c.AtEnd());

    CByteCursor d(kBytes.data(), kBytes.size());
    EXPECT_EQ(d.ReadU64(), 0x0807060504030201ull);
    d.Seek(0);
    EXPECT_EQ(d.ReadU64BE(), 0x0102030405060708ull);
    d.Seek(0);
    EXPECT_EQ(d.ReadUIntLE(3), 0x030201u);
    EXPECT_EQ(d.ReadUIntBE(3), 0x040506u);
    EXPECT_EQ(d.ReadI16(), static_cast<int16_t>(0x0807));
}

TEST(ByteCursor, RealsAreIeee)
{
    const uint8_t one[] = {0x00, 0x00, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0x40, 0x00, 0, 0, 0, 0, 0, 0};
    CByteCursor c(one, sizeof one);
    EXPECT_EQ(c.ReadF32(), 1.0f);
    EXPECT_EQ(c.ReadF64(), 1.0);
    EXPECT_EQ(c.ReadF64BE(), 2.0);
}

TEST(ByteCursor, StrictReadPastEndFailsStickyAndKeepsFirstOffset)
{
    CByteCursor c(kBytes.data(), kBytes.size());
    c.Skip(7);
    EXPECT_EQ(c.ReadU32(), 0u);  // only two bytes remain
    EXPECT_TRUE(c.Failed());
    EXPECT_EQ(c.ErrorOffset(), 7u);
    EXPECT_EQ(c.Position(), 7u);
    EXPECT_EQ(c.ReadU8(), 0u);  // sticky: even a fitting read fails now
    EXPECT_EQ(c.ErrorOffset(), 7u);
    EXPECT_FALSE(c.Skip(100));
    EXPECT_FALSE(c.Seek(100));
    EXPECT_EQ(c.Position(), 7u);
}

TEST(ByteCursor, ZeroFillReadsZerosAndAdvances)
{
    CByteCursor c(kBytes.data(), kBytes.size(), ReadPolicy::ZeroFill);
    c.Skip(8);
    EXPECT_EQ(c.ReadU32(), 0x09u);  // 09 00 00 00
    EXPECT_EQ(c.Position(), 12u);
    EXPECT_EQ(c.ErrorOffset(), 9u);
    EXPECT_EQ(c.ReadU16(), 0u);
    EXPECT_EQ(c.Position(), 14u);
    uint8_t buf[4] = {1, 1, 1, 1};
    EXPECT_FALSE(c.ReadBytes(buf, 4));
    EXPECT_EQ(buf[0] | buf[1] | buf[2] | buf[3], 0);
    EXPECT_TRUE(c.Seek(3));  // seeking back inside the span is fine
    EXPECT_EQ(c.ReadU8(), 0x04);
}

TEST(ByteCursor, HugeCountsNeverWrapOrAllocate)
{
    CByteCursor c(kBytes.data(), kBytes.size());
    EXPECT_TRUE(c.TakeBytes(UINT64_MAX).empty());
    EXPECT_TRUE(c.Failed());
    CByteCursor d(kBytes.data(), kBytes.size());
    EXPECT_TRUE(d.ReadUtf16(UINT64_MAX / 2 + 3).empty());
    EXPECT_TRUE(d.Failed());
    CByteCursor z(kBytes.data(), kBytes.size(), ReadPolicy::ZeroFill);
    z.Skip(5);
    EXPECT_FALSE(z.Skip(UINT64_MAX));
    EXPECT_EQ(z.Position(), UINT64_MAX);
    EXPECT_EQ(z.Remaining(), 0u);
    EXPECT_EQ(z.ReadU32(), 0u);
}

TEST(ByteCursor, Strings)
{
    const std::vector<uint8_t> b = {
        0x02, 0x00, 'A',  0x00, 0x3D, 0xD8, 0x00, 0x00,  // count 2: "A" + a lone high surrogate
        'h',  'i',  0x00,                                // NUL-ended 8-bit
        'x',  0x00, 'y',  0x00, 0x00, 0x00,              // NUL-ended UTF-16
        0x03, 'a',  'b',  'c',                           // counted 8-bit
    };
    CByteCursor c(b.data(), b.size());
    EXPECT_EQ(c.ReadUtf16Counted16(), std::wstring(L"A\xFFFD"));
    EXPECT_EQ(c.ReadU16(), 0u);
    EXPECT_EQ(c.ReadStringZ(), "hi");
    EXPECT_EQ(c.ReadUtf16Z(), L"xy");
    EXPECT_EQ(c.ReadByteStringCounted8(), "abc");
    EXPECT_TRUE(c.Ok());
    EXPECT_TRUE(c.AtEnd());

    const uint8_t noNul[] = {'a', 'b'};
    CByteCursor d(noNul, sizeof noNul);
    EXPECT_EQ(d.ReadStringZ(), "ab");
    EXPECT_TRUE(d.Failed());
    CByteCursor e(noNul, sizeof noNul);
    EXPECT_EQ(e.ReadStringZ(1), "a");
    EXPECT_TRUE(e.Failed());
}

TEST(ByteCursor, SubCursorsStayInsideTheirParent)
{
    CByteCursor c(kBytes.data(), kBytes.size());
    c.Skip(1);
    CByteCursor rec = c.Sub(4);
    EXPECT_EQ(c.Position(), 5u);
    EXPECT_EQ(rec.BaseOffset(), 1u);
    EXPECT_EQ(rec.ReadU32(), 0x05040302u);
    EXPECT_EQ(rec.ReadU8(), 0u);  // the next byte belongs to the parent
    EXPECT_TRUE(rec.Failed());
    EXPECT_TRUE(c.Ok());

    CByteCursor tooLong = c.Sub(5);
    EXPECT_TRUE(tooLong.Failed());
    EXPECT_EQ(tooLong.Size(), 0u);
    EXPECT_TRUE(c.Failed());
    EXPECT_EQ(c.ErrorOffset(), 5u);

    CByteCursor whole(kBytes.data(), kBytes.size());
    CByteCursor at = whole.SubAt(7, 2);
    EXPECT_EQ(at.ReadU16(), 0x0908);
    EXPECT_TRUE(whole.SubAt(8, 2).Failed());
    EXPECT_TRUE(whole.SubAt(UINT64_MAX, 2).Failed());
    EXPECT_EQ(whole.Position(), 0u);
}

TEST(ByteCursor, PeekDoesNotMoveOrFail)
{
    CByteCursor c(kBytes.data(), kBytes.size());
    EXPECT_EQ(c.PeekU16(), 0x0201);
    EXPECT_EQ(c.PeekU32(7), 0u);
    EXPECT_TRUE(c.Ok());
    EXPECT_EQ(c.Position(), 0u);
}

TEST(ByteCursor, NullDataIsEmpty)
{
    CByteCursor c(nullptr, 100);
    EXPECT_EQ(c.Size(), 0u);
    EXPECT_EQ(c.ReadU8(), 0u);
    EXPECT_TRUE(c.Failed());
}

TEST(ByteCursor, ZeroFillErrorIsRecordedButDoesNotStopLaterReads)
{
    // A legacy reader reads past the end, seeks back and goes on: what is
    // there still reads as it is, whichever way it is read.
    const std::vector<uint8_t> b = {0x02, 0x00, 'h', 'i', 0x00, 0x07, 0x08};
    CByteCursor c(b.data(), b.size(), ReadPolicy::ZeroFill);
    c.Seek(6);
    uint32_t v = 1;
    EXPECT_FALSE(c.Read(v));
    EXPECT_EQ(v, 0x08u);
    EXPECT_EQ(c.ErrorOffset(), 7u);
    c.Seek(0);
    uint16_t n = 0;
    EXPECT_TRUE(c.Read(n));
    EXPECT_EQ(n, 2u);
    EXPECT_EQ(c.PeekU8(), 'h');
    EXPECT_EQ(c.ReadStringZ(), "hi");
    CByteCursor rec = c.Sub(2);
    EXPECT_EQ(rec.Size(), 2u);
    EXPECT_EQ(rec.ReadU16(), 0x0807);
    c.Seek(2);
    EXPECT_EQ(c.TakeBytes(2).size(), 2u);
    c.Seek(0);
    EXPECT_EQ(c.ReadByteStringCounted8(), std::string("\0h", 2));
    EXPECT_EQ(c.ErrorOffset(), 7u);  // the first failure is kept

    // A Strict cursor stops at its first failure, peeks included.
    CByteCursor s(b.data(), b.size());
    s.Seek(6);
    EXPECT_FALSE(s.Read(v));
    s.Seek(0);
    EXPECT_FALSE(s.Read(n));
    EXPECT_EQ(s.PeekU8(), 0u);
    EXPECT_TRUE(s.TakeBytes(1).empty());
    EXPECT_EQ(s.Sub(1).Size(), 0u);
}

TEST(ByteCursor, Utf16ByteCountPassesOverAnOddLastByte)
{
    const uint8_t b[] = {'a', 0x00, 'b', 0x00, 'c', 'z'};
    CByteCursor c(b, sizeof b);
    EXPECT_EQ(c.ReadUtf16Bytes(5), L"ab");
    EXPECT_EQ(c.Position(), 5u);
    EXPECT_TRUE(c.ReadUtf16Bytes(2).empty());
    EXPECT_TRUE(c.Failed());
}

TEST(ByteCursor, ArraysOfLittleEndianValues)
{
    CByteCursor c(kBytes.data(), kBytes.size());
    uint16_t pair[2] = {};
    EXPECT_TRUE(c.ReadArrayLE(pair, 2));
    EXPECT_EQ(pair[0], 0x0201);
    EXPECT_EQ(pair[1], 0x0403);
    uint32_t words[2] = {7, 7};
    EXPECT_FALSE(c.ReadArrayLE(words, 2));  // 8 bytes wanted, 5 there
    EXPECT_EQ(words[0], 7u);                // nothing copied
    EXPECT_EQ(c.Position(), 4u);
    CByteCursor huge(kBytes.data(), kBytes.size());
    EXPECT_FALSE(huge.ReadArrayLE(words, SIZE_MAX / 2));
    EXPECT_TRUE(huge.Failed());

    CByteCursor z(kBytes.data(), kBytes.size(), ReadPolicy::ZeroFill);
    z.Skip(5);
    EXPECT_FALSE(z.ReadArrayLE(words, 2));
    EXPECT_EQ(words[0], 0x09080706u);
    EXPECT_EQ(words[1], 0u);
}
