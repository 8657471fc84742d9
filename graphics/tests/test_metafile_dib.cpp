// Device-independent bitmaps of metafile records.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/metafile/MetaFileDib.h"
#include "graphics/tests/vector_test_support.h"

using namespace vector_test;
using MetaFile::CDibPixels;

namespace
{
    // A 40-byte information header.
    CBytes Header(int32_t w, int32_t h, uint16_t bits, uint32_t compression = 0, uint32_t used = 0)
    {
        CBytes b;
        b.U32(40).I32(w).I32(h).U16(1).U16(bits).U32(compression).U32(0).U32(0).U32(0).U32(used).U32(0);
        return b;
    }

    CDibPixels Decode(const CBytes& header, const CBytes& bits)
    {
        CDibPixels out;
        MetaFile::ReadImage(header.b.data(), header.Size(), bits.b.data(), bits.Size(), out);
        return out;
    }

    std::vector<int> Px(const CDibPixels& p, uint32_t x, uint32_t y)
    {
        const uint8_t* q = p.Data.get() + (static_cast<size_t>(y) * p.Width + x) * 4;
        return {q[0], q[1], q[2], q[3]};
    }
}  // namespace

TEST(MetafileDib, PaletteBitmaps)
{
    {
        SCOPED_TRACE("1 bit, 3 pixels: bits 7, 6, 5 of the only byte");
        CBytes h = Header(3, 1, 1);
        h.U8(0).U8(0).U8(0).U8(0).U8(255).U8(255).U8(255).U8(0);
        CDibPixels p = Decode(h, CBytes().U8(0xA0).U8(0).U8(0).U8(0));
        ASSERT_FALSE(p.Empty());
        EXPECT_EQ(Px(p, 0, 0), (std::vector<int>{255, 255, 255, 255}));
        EXPECT_EQ(Px(p, 1, 0), (std::vector<int>{0, 0, 0, 255}));
        EXPECT_EQ(Px(p, 2, 0), (std::vector<int>{255, 255, 255, 255}));
    }
    {
        SCOPED_TRACE("4 bits: bits one byte longer than the rows fail");
        CBytes h = Header(2, 1, 4, 0, 2);
        h.U32(0).U32(0xFFFFFF);
        EXPECT_FALSE(Decode(h, CBytes().U32(0x10)).Empty());
        EXPECT_TRUE(Decode(h, CBytes().U32(0x10).U8(0)).Empty());
    }
    {
        SCOPED_TRACE("8-bit run lengths ending early leave entry 0; bottom-up rows");
        CBytes h = Header(4, 2, 8, 1, 2);
        h.U32(0x0000FF).U32(0x00FF00);
        CDibPixels p = Decode(h, CBytes().U8(4).U8(1).U8(0).U8(1));
        ASSERT_FALSE(p.Empty());
        EXPECT_EQ(Px(p, 0, 1), (std::vector<int>{0, 255, 0, 255}));  // first stored row is the bottom one
        EXPECT_EQ(Px(p, 0, 0), (std::vector<int>{255, 0, 0, 255}));
    }
    {
        SCOPED_TRACE("a core header is not decoded");
        CBytes h;
        h.U32(12).U16(1).U16(1).U16(1).U16(24);
        EXPECT_TRUE(Decode(h, CBytes().U32(0)).Empty());
    }
}

TEST(MetafileDib, DirectColourBitmaps)
{
    {
        CBytes h = Header(2, 1, 16);
        CDibPixels p = Decode(h, CBytes().U16(0x7FFF).U16(0x0001));
        ASSERT_FALSE(p.Empty());
        EXPECT_EQ(Px(p, 0, 0), (std::vector<int>{255, 255, 255, 255}));
        EXPECT_EQ(Px(p, 1, 0), (std::vector<int>{8, 0, 0, 255}));
    }
    {
        SCOPED_TRACE("32 bits, 5 wide: the output keeps the width");
        CBytes h = Header(5, 1, 32);
        CBytes bits;
        for (int i = 0; i < 5; ++i)
            bits.U8(1).U8(2).U8(3).U8(4);
        CDibPixels p = Decode(h, bits);
        ASSERT_FALSE(p.Empty());
        EXPECT_EQ(p.Width, 5u);
        EXPECT_EQ(Px(p, 4, 0), (std::vector<int>{1, 2, 3, 255}));
    }
    {
        SCOPED_TRACE("8-bit masks in any order copy the bytes");
        CBytes h = Header(1, 1, 32, 3);
        h.U32(0x000000FF).U32(0x0000FF00).U32(0x00FF0000);
        CDibPixels p = Decode(h, CBytes().U8(10).U8(20).U8(30).U8(40));
        ASSERT_FALSE(p.Empty());
        EXPECT_EQ(Px(p, 0, 0), (std::vector<int>{10, 20, 30, 255}));
    }
    {
        SCOPED_TRACE("negative heights with compression fail; 24 bits with compression fail");
        EXPECT_TRUE(Decode(Header(1, -1, 8, 1), CBytes().U8(0).U8(0)).Empty());
        EXPECT_TRUE(Decode(Header(1, 1, 24, 3), CBytes().U32(0)).Empty());
    }
    {
        SCOPED_TRACE("sizes beyond the pixel cap or the bits are refused before anything is allocated");
        EXPECT_TRUE(Decode(Header(0x7FFFFFFF, 0x7FFFFFFF, 1), CBytes().U32(0)).Empty());
        EXPECT_TRUE(Decode(Header(100000, 100000, 24), CBytes().U32(0)).Empty());
    }
}

TEST(MetafileDib, PackedAndRasterOperations)
{
    CBytes packed = Header(1, 1, 24);
    packed.U8(255).U8(255).U8(255).U8(0);
    CDibPixels p;
    MetaFile::ReadPackedImage(packed.b.data(), packed.Size(), 0, p);
    ASSERT_FALSE(p.Empty());
    MetaFile::ApplyRasterOperation(0x008800C6, p.Data.get(), p.Width, p.Height);
    EXPECT_EQ(Px(p, 0, 0)[3], 0);
    CDibPixels none;
    MetaFile::ReadPackedImage(packed.b.data(), packed.Size(), 1, none);
    EXPECT_TRUE(none.Empty());
    // A header size beyond the buffer.
    CBytes bad;
    bad.U32(0xFFFFFFF0u).U32(0);
    MetaFile::ReadPackedImage(bad.b.data(), bad.Size(), 0, none);
    EXPECT_TRUE(none.Empty());
}

TEST(MetafileDib, InvertMaskAndSourceRectangle)
{
    // Two rows, bottom-up: the bottom row black, the top row red.
    CBytes bits;
    bits.U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0);
    bits.U8(0).U8(0).U8(255).U8(0).U8(0).U8(255).U8(0).U8(0);
    CDibPixels p = Decode(Header(2, 2, 24), bits);
    ASSERT_EQ(p.Height, 2u);
    MetaFile::ApplyRasterOperation(0x00660046, p.Data.get(), p.Width, p.Height);  // SRCINVERT
    EXPECT_EQ(Px(p, 0, 0)[3], 255);
    EXPECT_EQ(Px(p, 0, 1)[3], 0);
    // The source rectangle counts rows from the top.
    MetaFile::CropPixels(p, 1, 0, 1, 1);
    ASSERT_EQ(p.Width, 1u);
    ASSERT_EQ(p.Height, 1u);
    EXPECT_EQ(Px(p, 0, 0)[2], 255);
    // Outside the bitmap, empty or the whole of it: the bitmap stays whole.
    CDibPixels q = Decode(Header(2, 2, 24), bits);
    MetaFile::CropPixels(q, 1, 1, 2, 2);
    MetaFile::CropPixels(q, -1, 0, 1, 1);
    MetaFile::CropPixels(q, 0, 0, 0, 1);
    MetaFile::CropPixels(q, 0, 0, 2, 2);
    EXPECT_EQ(q.Width, 2u);
    EXPECT_EQ(q.Height, 2u);
}

TEST(MetafileDib, PackedColoursUsedAndSelectedPalette)
{
    // Colours used (2) is read from its own field, not the one after it.
    CBytes two = Header(1, 1, 8, 0, 2);
    two.b[36] = 0xFF;  // colours important: not a count
    two.U8(0).U8(0).U8(0).U8(0).U8(10).U8(20).U8(30).U8(0);
    two.U8(1).U8(0).U8(0).U8(0);
    CDibPixels p;
    MetaFile::ReadPackedImage(two.b.data(), two.Size(), 0, p);
    ASSERT_FALSE(p.Empty());
    EXPECT_EQ(Px(p, 0, 0), (std::vector<int>{10, 20, 30, 255}));
    // An 8-bit bitmap without colour table takes the selected palette's.
    CBytes bare = Header(1, 1, 8);
    bare.U8(1).U8(0).U8(0).U8(0);
    const uint8_t table[] = {0, 0, 0, 0, 40, 50, 60, 0};
    MetaFile::ReadPackedImage(bare.b.data(), bare.Size(), 0, p, table, 2);
    ASSERT_FALSE(p.Empty());
    EXPECT_EQ(Px(p, 0, 0), (std::vector<int>{40, 50, 60, 255}));
}
