// The true colour PNG writer: page-sized pictures (compressed in several bands)
// must decode to exactly the pixels given, the file must be well formed chunk
// by chunk, and the colour type must follow the alpha values.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <zlib.h>

#include "platform/bedrock/ByteCursor.h"
#include "platform/imagecodecs/ImageCodecs.h"

using namespace NSImageCodecs;

namespace
{
    using Bytes = std::vector<uint8_t>;

    uint32_t ReadBE32(const uint8_t* p) { return NSBinary::LoadU32BE(p); }

    // A page-like picture, top-down BGRA: white paper, flat boxes, text-like
    // speckle, a band of photo-like noise and a horizontal gradient.
    Bytes Page(uint32_t w, uint32_t h, bool translucent)
    {
        Bytes px(size_t(w) * h * 4, 255);
        uint32_t seed = 12345;
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x)
            {
                uint8_t* p = px.data() + (size_t(y) * w + x) * 4;
                seed = seed * 1103515245u + 12345u;
                if (y > h / 3 && y < h / 2)  // noise: rows without repeats
                {
                    p[0] = uint8_t(seed >> 16);
                    p[1] = uint8_t(x + (seed >> 24));
                    p[2] = uint8_t(y * 3 + (seed >> 8));
                }
                else if (y > h / 2 && y < h / 2 + 40)  // gradient
                {
                    p[0] = uint8_t(x);
                    p[1] = uint8_t(255 - x);
                    p[2] = uint8_t(x / 2);
                }
                else if ((x / 37 + y / 23) % 5 == 0)  // boxes
                {
                    p[0] = uint8_t(y);
                    p[1] = 40;
                    p[2] = uint8_t(x / 4);
                }
                else if ((seed >> 20) % 11 == 0)  // glyph edges
                    p[0] = p[1] = p[2] = uint8_t(seed >> 24);
                if (translucent && x % 7 == 2) p[3] = uint8_t((x + y) % 256);  // 0 included: colour must survive
            }
        return px;
    }

    struct Parsed
    {
        bool ok = false;
        uint32_t width = 0, height = 0;
        int colourType = -1;
        Bytes inflated;
        std::string error;
    };

    // Walks the chunks checking every CRC, then inflates the IDAT data (which
    // checks the stream's own checksum).
    Parsed Parse(const Bytes& png)
    {
        Parsed r;
        static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
        if (png.size() < 8 || std::memcmp(png.data(), sig, 8) != 0)
        {
            r.error = "signature";
            return r;
        }
        Bytes idat;
        size_t at = 8;
        bool end = false;
        while (at + 12 <= png.size() && !end)
        {
            const uint32_t n = ReadBE32(&png[at]);
            if (at + 12 + n > png.size())
            {
                r.error = "chunk past the end";
                return r;
            }
            const std::string type(reinterpret_cast<const char*>(&png[at + 4]), 4);
            const uint8_t* body = &png[at + 8];
            if (uint32_t(crc32(0, &png[at + 4], n + 4)) != ReadBE32(body + n))
            {
                r.error = "crc of " + type;
                return r;
            }
            if (type == "IHDR")
            {
                r.width = ReadBE32(body);
                r.height = ReadBE32(body + 4);
                r.colourType = body[9];
            }
            else if (type == "IDAT")
                idat.insert(idat.end(), body, body + n);
            else if (type == "IEND")
                end = true;
            at += 12 + n;
        }
        if (!end || at != png.size())
        {
            r.error = "no IEND at the end";
            return r;
        }
        z_stream z;
        std::memset(&z, 0, sizeof(z));
        inflateInit(&z);
        r.inflated.resize(size_t(r.width) * r.height * 4 + r.height + 16);
        z.next_in = idat.data();
        z.avail_in = uInt(idat.size());
        z.next_out = r.inflated.data();
        z.avail_out = uInt(r.inflated.size());
        const int rc = inflate(&z, Z_FINISH);
        r.inflated.resize(z.total_out);
        const bool allUsed = z.avail_in == 0;
        inflateEnd(&z);
        if (rc != Z_STREAM_END || !allUsed)
        {
            r.error = "deflate stream";
            return r;
        }
        r.ok = true;
        return r;
    }

    // Decodes and compares with the BGRA pixels given (alpha 255 everywhere
    // when the file has none).
    void ExpectPixels(const Bytes& png, const Bytes& bgra, uint32_t w, uint32_t h, const std::string& what)
    {
        CImage back;
        ASSERT_TRUE(back.Decode(png.data(), png.size(), IMAGE_TYPE_PNG)) << what << ": " << back.GetLastError();
        ASSERT_EQ(back.GetWidth(), w) << what;
        ASSERT_EQ(back.GetHeight(), h) << what;
        size_t wrong = 0;
        for (uint32_t y = 0; y < h; ++y)
        {
            const uint8_t* row = back.GetRow(h - 1 - y);
            for (uint32_t x = 0; x < w; ++x)
            {
                const uint8_t* s = bgra.data() + (size_t(y) * w + x) * 4;
                const uint8_t a = back.HasAlpha() ? back.GetAlpha()[size_t(h - 1 - y) * w + x] : 255;
                if (row[x * 3] != s[0] || row[x * 3 + 1] != s[1] || row[x * 3 + 2] != s[2] || a != s[3]) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0u) << what;
    }
}

TEST(ImageCodecsPngWriter, PagesRoundTripExactly)
{
    // Large enough for several bands, odd sizes, opaque and translucent.
    struct Case
    {
        uint32_t w, h;
        bool translucent;
        int colourType;
    } cases[] = {{794, 1123, false, 2}, {517, 901, true, 6}, {1, 1, false, 2}, {3, 2000, true, 6}, {2000, 3, false, 2}};
    for (const Case& c : cases)
    {
        const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
        const Bytes px = Page(c.w, c.h, c.translucent);
        Bytes png;
        ASSERT_TRUE(EncodePngBgra(px.data(), c.w, c.h, ptrdiff_t(c.w) * 4, png)) << what;
        const Parsed parsed = Parse(png);
        ASSERT_TRUE(parsed.ok) << what << ": " << parsed.error;
        EXPECT_EQ(parsed.width, c.w) << what;
        EXPECT_EQ(parsed.height, c.h) << what;
        EXPECT_EQ(parsed.colourType, c.colourType) << what;
        const size_t row = size_t(c.w) * (c.colourType == 6 ? 4 : 3) + 1;
        ASSERT_EQ(parsed.inflated.size(), row * c.h) << what;
        for (uint32_t y = 0; y < c.h; ++y)
            EXPECT_LE(parsed.inflated[row * y], 4) << what << " filter of row " << y;
        ExpectPixels(png, px, c.w, c.h, what);
        // Same picture, same bytes.
        Bytes again;
        ASSERT_TRUE(EncodePngBgra(px.data(), c.w, c.h, ptrdiff_t(c.w) * 4, again));
        EXPECT_EQ(again, png) << what;
    }
}

TEST(ImageCodecsPngWriter, BottomUpBufferAndPaddedRows)
{
    const uint32_t w = 301, h = 407;
    const Bytes px = Page(w, h, true);
    Bytes topDown;
    ASSERT_TRUE(EncodePngBgra(px.data(), w, h, ptrdiff_t(w) * 4, topDown));
    // The same rows stored bottom-up with 12 bytes of padding each.
    const size_t stride = size_t(w) * 4 + 12;
    Bytes flipped(stride * h, 0xCD);
    for (uint32_t y = 0; y < h; ++y)
        std::memcpy(flipped.data() + (h - 1 - y) * stride, px.data() + size_t(y) * w * 4, size_t(w) * 4);
    Bytes bottomUp;
    ASSERT_TRUE(EncodePngBgra(flipped.data() + (h - 1) * stride, w, h, -ptrdiff_t(stride), bottomUp));
    EXPECT_EQ(bottomUp, topDown);
}

TEST(ImageCodecsPngWriter, ImagePathsAgreeWithFramePath)
{
    // CImage::Encode (24 bits plus alpha plane) writes the same file as the
    // frame path for the same pixels; an all-opaque alpha plane gives RGB.
    const uint32_t w = 640, h = 480;
    for (bool translucent : {false, true})
    {
        const Bytes px = Page(w, h, translucent);
        CImage image;
        ASSERT_TRUE(image.CreateFromArray(px.data(), w, h, 32, size_t(w) * 4, true));
        Bytes viaImage, viaFrame;
        ASSERT_TRUE(image.Encode(viaImage, IMAGE_TYPE_PNG)) << image.GetLastError();
        ASSERT_TRUE(EncodePngBgra(px.data(), w, h, ptrdiff_t(w) * 4, viaFrame));
        EXPECT_EQ(viaImage, viaFrame) << translucent;
        EXPECT_EQ(Parse(viaImage).colourType, translucent ? 6 : 2);
        // Truncated files never decode.
        for (size_t keep = 0; keep + 12 < viaImage.size(); keep += 1 + viaImage.size() / 16)
        {
            CImage cut;
            EXPECT_FALSE(cut.Decode(viaImage.data(), keep, IMAGE_TYPE_PNG)) << keep;
        }
    }
}

TEST(ImageCodecsPngWriter, RefusesEmptyAndOversizedPictures)
{
    const uint8_t px[4] = {1, 2, 3, 255};
    Bytes out = {1, 2, 3};
    std::string error;
    EXPECT_FALSE(EncodePngBgra(px, 0, 1, 4, out, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(EncodePngBgra(px, 1, 0, 4, out));
    EXPECT_FALSE(EncodePngBgra(nullptr, 1, 1, 4, out));
    const uint64_t saved = GetMaxPixels();
    SetMaxPixels(100);
    EXPECT_FALSE(EncodePngBgra(px, 11, 10, 0, out));  // never read: refused by size first
    SetMaxPixels(saved);
    EXPECT_TRUE(EncodePngBgra(px, 1, 1, 4, out));
}
