// Codec layer: our own readers on fixtures written from the formats' layouts,
// encoder round trips, and hostile input (size caps, truncation).
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include <zlib.h>

#include "platform/imagecodecs/ImageCodecs.h"

using namespace NSImageCodecs;

namespace
{
    using Bytes = std::vector<uint8_t>;

    void LE16(Bytes& b, uint32_t v)
    {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(v >> 8));
    }
    void LE32(Bytes& b, uint32_t v)
    {
        LE16(b, v & 0xFFFF);
        LE16(b, v >> 16);
    }
    void BE16(Bytes& b, uint32_t v)
    {
        b.push_back(uint8_t(v >> 8));
        b.push_back(uint8_t(v));
    }
    void BE32(Bytes& b, uint32_t v)
    {
        BE16(b, v >> 16);
        BE16(b, v & 0xFFFF);
    }
    void Append(Bytes& b, const uint8_t* p, size_t n)
    {
        for (size_t i = 0; i < n; ++i)
            b.push_back(p[i]);
    }

    // Pixel (x, y from the top) as b, g, r, a.
    std::vector<int> Px(const CImage& image, uint32_t x, uint32_t y)
    {
        const uint32_t row = image.GetHeight() - 1 - y;
        const uint8_t* p = image.GetRow(row);
        std::vector<int> out(4, 255);
        if (image.GetBpp() <= 8)
        {
            uint32_t index = image.GetBpp() == 8 ? p[x]
                                                 : (image.GetBpp() == 4 ? ((x & 1) ? p[x / 2] & 15 : p[x / 2] >> 4)
                                                                        : (p[x / 8] >> (7 - x % 8)) & 1);
            const auto& e = image.Palette().at(index);
            out = {e.b, e.g, e.r, 255};
        }
        else
        {
            const uint32_t step = image.GetBpp() / 8;
            out = {p[x * step], p[x * step + 1], p[x * step + 2], 255};
        }
        if (image.HasAlpha()) out[3] = image.GetAlpha()[size_t(row) * image.GetWidth() + x];
        return out;
    }

    // 2 x 2 reference picture, top row: red, green; bottom row: blue, white.
    const int kRef[2][2][3] = {{{0, 0, 255}, {0, 255, 0}}, {{255, 0, 0}, {255, 255, 255}}};

    void ExpectRef(const CImage& image, const std::string& what)
    {
        ASSERT_TRUE(image.IsValid()) << what << ": " << image.GetLastError();
        ASSERT_EQ(image.GetWidth(), 2u) << what;
        ASSERT_EQ(image.GetHeight(), 2u) << what;
        for (uint32_t y = 0; y < 2; ++y)
            for (uint32_t x = 0; x < 2; ++x)
            {
                const auto p = Px(image, x, y);
                for (int c = 0; c < 3; ++c)
                    EXPECT_EQ(p[size_t(c)], kRef[y][x][c]) << what << " at " << x << "," << y;
            }
    }

    // Fixtures of the reference picture, one per own reader.
    Bytes Bmp24()
    {
        Bytes b = {'B', 'M'};
        LE32(b, 54 + 16);
        LE32(b, 0);
        LE32(b, 54);
        LE32(b, 40);
        LE32(b, 2);
        LE32(b, 2);
        LE16(b, 1);
        LE16(b, 24);
        for (int i = 0; i < 6; ++i)
            LE32(b, 0);
        // bottom row first, rows padded to 8 bytes
        const uint8_t rows[] = {255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0};
        Append(b, rows, 16);
        return b;
    }

    Bytes Bmp8Rle()
    {
        Bytes b = {'B', 'M'};
        LE32(b, 0);
        LE32(b, 0);
        LE32(b, 54 + 16);
        LE32(b, 40);
        LE32(b, 2);
        LE32(b, 2);
        LE16(b, 1);
        LE16(b, 8);
        LE32(b, 1);  // RLE8
        LE32(b, 0);
        LE32(b, 0);
        LE32(b, 0);
        LE32(b, 4);
        LE32(b, 0);
        const uint8_t pal[] = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0};  // red green blue white
        Append(b, pal, 16);
        const uint8_t rle[] = {1, 2, 1, 3, 0, 0, 1, 0, 1, 1, 0, 1};  // bottom: blue, white; top: red, green; end
        Append(b, rle, sizeof(rle));
        return b;
    }

    Bytes TgaRle32()
    {
        Bytes b(12, 0);
        b[2] = 10;  // run-length true colour
        LE16(b, 2);
        LE16(b, 2);
        b.push_back(32);
        b.push_back(0x28);  // top-down, 8 alpha bits
        const uint8_t data[] = {0x80, 0,   0, 255, 128, 0x80, 0,   255, 0,   128,
                                0x80, 255, 0, 0,   128, 0x80, 255, 255, 255, 128};
        Append(b, data, sizeof(data));
        return b;
    }

    Bytes Pcx24()
    {
        Bytes b(128, 0);
        b[0] = 10;
        b[1] = 5;
        b[2] = 1;
        b[3] = 8;
        b[8] = 1;
        b[10] = 1;  // xmax = ymax = 1
        b[65] = 3;
        b[66] = 2;  // bytes a line
        // Row 0: R=255,0 G=0,255 B=0,0; row 1: R=0,255 G=0,255 B=255,255.
        const uint8_t data[] = {0xC1, 255, 0, 0, 0xC1, 255, 0, 0, 0, 0xC1, 255, 0, 0xC1, 255, 0xC2, 255};
        Append(b, data, sizeof(data));
        return b;
    }

    Bytes Ras8()
    {
        Bytes b;
        BE32(b, 0x59A66A95);
        BE32(b, 2);
        BE32(b, 2);
        BE32(b, 8);
        BE32(b, 4);
        BE32(b, 2);  // run-length
        BE32(b, 1);
        BE32(b, 12);
        const uint8_t map[] = {255, 0,   0, 255, 0,   255,
                               0,   255, 0, 0,   255, 255};  // red green blue white (R, G, B planes)
        Append(b, map, 12);
        const uint8_t data[] = {0, 1, 2, 3};
        Append(b, data, 4);
        return b;
    }

    Bytes PsdRle()
    {
        Bytes b = {'8', 'B', 'P', 'S'};
        BE16(b, 1);
        b.resize(b.size() + 6, 0);
        BE16(b, 3);
        BE32(b, 2);
        BE32(b, 2);
        BE16(b, 8);
        BE16(b, 3);
        BE32(b, 0);
        BE32(b, 0);
        BE32(b, 0);
        BE16(b, 1);
        for (int i = 0; i < 6; ++i)
            BE16(b, 3);
        // Planes R, G, B; each row as one literal run of two bytes.
        const uint8_t rows[6][2] = {{255, 0}, {0, 255}, {0, 255}, {0, 255}, {0, 0}, {255, 255}};
        for (const auto& r : rows)
        {
            b.push_back(1);
            b.push_back(r[0]);
            b.push_back(r[1]);
        }
        return b;
    }

    Bytes Ska()
    {
        Bytes b;
        LE16(b, 2);
        LE16(b, 2);
        b.push_back(3);
        LE32(b, 0);
        Bytes pal(1024, 0);
        const uint8_t entries[] = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0};
        std::memcpy(pal.data(), entries, 16);
        Append(b, pal.data(), pal.size());
        const uint8_t data[] = {0, 1, 2, 3};
        Append(b, data, 4);
        return b;
    }

    Bytes Ppm()
    {
        const std::string head = "P6\n# comment\n2 2\n255\n";
        Bytes b(head.begin(), head.end());
        const uint8_t data[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
        Append(b, data, 12);
        return b;
    }

    Bytes IcoDib32()
    {
        Bytes dib;
        LE32(dib, 40);
        LE32(dib, 2);
        LE32(dib, 4);  // doubled height
        LE16(dib, 1);
        LE16(dib, 32);
        for (int i = 0; i < 6; ++i)
            LE32(dib, 0);
        const uint8_t px[] = {255, 0, 0, 255, 255, 255, 255, 255, 0, 0, 255, 255, 0, 255, 0, 0};  // last pixel alpha 0
        Append(dib, px, 16);
        dib.resize(dib.size() + 8, 0);  // mask
        Bytes b;
        LE16(b, 0);
        LE16(b, 1);
        LE16(b, 1);
        b.push_back(2);
        b.push_back(2);
        b.push_back(0);
        b.push_back(0);
        LE16(b, 1);
        LE16(b, 32);
        LE32(b, uint32_t(dib.size()));
        LE32(b, 22);
        Append(b, dib.data(), dib.size());
        return b;
    }

    struct CFixture
    {
        const char* name;
        uint32_t type;
        Bytes (*make)();
    };

    const CFixture kFixtures[] = {
        {"bmp24", IMAGE_TYPE_BMP, Bmp24},
        {"bmp-rle8", IMAGE_TYPE_BMP, Bmp8Rle},
        {"tga-rle32", IMAGE_TYPE_TGA, TgaRle32},
        {"pcx24", IMAGE_TYPE_PCX, Pcx24},
        {"ras-rle8", IMAGE_TYPE_RAS, Ras8},
        {"psd-rle", IMAGE_TYPE_PSD, PsdRle},
        {"ska", IMAGE_TYPE_SKA, Ska},
        {"ppm", IMAGE_TYPE_PNM, Ppm},
        {"ico32", IMAGE_TYPE_ICO, IcoDib32},
    };
}

TEST(ImageCodecsReaders, FixturesDecode)
{
    for (const CFixture& f : kFixtures)
    {
        const Bytes bytes = f.make();
        CImage image;
        ASSERT_TRUE(image.Decode(bytes.data(), bytes.size(), f.type)) << f.name << ": " << image.GetLastError();
        ExpectRef(image, f.name);
        // Automatic detection finds a decoder too.
        CImage any;
        EXPECT_TRUE(any.Decode(bytes.data(), bytes.size(), IMAGE_TYPE_UNKNOWN)) << f.name;
    }
}

TEST(ImageCodecsReaders, AlphaAndIconDetails)
{
    const Bytes tga = TgaRle32();
    CImage image;
    ASSERT_TRUE(image.Decode(tga.data(), tga.size(), IMAGE_TYPE_TGA));
    ASSERT_TRUE(image.HasAlpha());
    EXPECT_EQ(Px(image, 1, 1)[3], 128);
    const Bytes ico = IcoDib32();
    ASSERT_TRUE(image.Decode(ico.data(), ico.size(), IMAGE_TYPE_ICO));
    EXPECT_EQ(Px(image, 1, 0)[3], 0);
    EXPECT_EQ(Px(image, 0, 0)[3], 255);
    // A wireless bitmap: 1 bits are white.
    const Bytes wbmp = {0, 0, 3, 1, 0xA0};
    ASSERT_TRUE(image.Decode(wbmp.data(), wbmp.size(), IMAGE_TYPE_WBMP));
    EXPECT_EQ(Px(image, 0, 0)[0], 255);
    EXPECT_EQ(Px(image, 1, 0)[0], 0);
    EXPECT_TRUE(image.IsGrayScale());
}

TEST(ImageCodecsReaders, TruncatedFixturesFail)
{
    for (const CFixture& f : kFixtures)
    {
        const Bytes bytes = f.make();
        for (size_t keep = 0; keep < bytes.size(); ++keep)
        {
            // The icon's transparency mask is optional: cuts inside it still decode.
            if (f.type == IMAGE_TYPE_ICO && keep >= bytes.size() - 8) continue;
            Bytes cut(bytes.begin(), bytes.begin() + long(keep));
            CImage image;
            EXPECT_FALSE(image.Decode(cut.data(), cut.size(), f.type)) << f.name << " cut at " << keep;
            EXPECT_FALSE(image.IsValid());
        }
    }
}

TEST(ImageCodecsReaders, TgaIdentificationFieldPastTheEndFails)
{
    // A 1 x 1 true-colour picture whose identification field claims more
    // bytes than follow: its three bytes are not the pixel.
    Bytes tga(12, 0);
    tga[0] = 4;
    tga[2] = 2;
    LE16(tga, 1);
    LE16(tga, 1);
    tga.push_back(24);
    tga.push_back(0);
    tga.insert(tga.end(), {10, 20, 30});
    CImage image;
    EXPECT_FALSE(image.Decode(tga.data(), tga.size(), IMAGE_TYPE_TGA));
    tga[0] = 0;  // without the field the same bytes are the pixel
    ASSERT_TRUE(image.Decode(tga.data(), tga.size(), IMAGE_TYPE_TGA));
    EXPECT_EQ(Px(image, 0, 0)[0], 10);
}

TEST(ImageCodecsReaders, HugeDeclaredSizesAreRefusedCheaply)
{
    // Headers that claim 60000 x 60000 pixels over a few bytes of data.
    Bytes bmp = Bmp24();
    bmp[18] = 0x60, bmp[19] = 0xEA, bmp[22] = 0x60, bmp[23] = 0xEA;
    Bytes tga = TgaRle32();
    tga[12] = 0x60, tga[13] = 0xEA, tga[14] = 0x60, tga[15] = 0xEA;
    Bytes psd = PsdRle();
    psd[14] = 0x00, psd[15] = 0x01, psd[18] = 0x00, psd[19] = 0x01;  // 65538 x 65538
    Bytes pcx = Pcx24();
    pcx[8] = 0x5F, pcx[9] = 0xEA, pcx[10] = 0x5F, pcx[11] = 0xEA;
    const std::pair<uint32_t, Bytes> cases[] = {{IMAGE_TYPE_BMP, bmp},
                                                {IMAGE_TYPE_TGA, tga},
                                                {IMAGE_TYPE_PSD, psd},
                                                {IMAGE_TYPE_PCX, pcx},
                                                {IMAGE_TYPE_WBMP, Bytes{0, 0, 0x83, 0xD4, 0x60, 0x83, 0xD4, 0x60, 1}}};
    const auto start = std::chrono::steady_clock::now();
    for (const auto& [type, bytes] : cases)
    {
        CImage image;
        EXPECT_FALSE(image.Decode(bytes.data(), bytes.size(), type)) << type;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

    // The pixel cap applies to every decoder and to Create.
    const uint64_t saved = GetMaxPixels();
    SetMaxPixels(3);
    const Bytes ok = Bmp24();
    CImage image;
    EXPECT_FALSE(image.Decode(ok.data(), ok.size(), IMAGE_TYPE_BMP));
    EXPECT_FALSE(image.Create(2, 2, 24));
    SetMaxPixels(saved);
    EXPECT_TRUE(image.Decode(ok.data(), ok.size(), IMAGE_TYPE_BMP));
}

TEST(ImageCodecsEncoders, RoundTrips)
{
    CImage ref;
    const Bytes bmp = Bmp24();
    ASSERT_TRUE(ref.Decode(bmp.data(), bmp.size(), IMAGE_TYPE_BMP));
    ASSERT_TRUE(ref.CreateAlpha(255));
    const uint32_t types[] = {IMAGE_TYPE_BMP, IMAGE_TYPE_GIF, IMAGE_TYPE_PNG, IMAGE_TYPE_ICO, IMAGE_TYPE_TIF,
                              IMAGE_TYPE_TGA, IMAGE_TYPE_PCX, IMAGE_TYPE_RAS, IMAGE_TYPE_JP2, IMAGE_TYPE_JPC};
    for (uint32_t type : types)
    {
        Bytes out;
        ASSERT_TRUE(ref.Encode(out, type)) << type << ": " << ref.GetLastError();
        CImage back;
        ASSERT_TRUE(back.Decode(out.data(), out.size(), type)) << type << ": " << back.GetLastError();
        ExpectRef(back, "type " + std::to_string(type));
        // Every truncation of the encoded file fails without a crash (the
        // last bytes may be a trailer that readers do not need).
        for (size_t keep = 0; keep + 12 < out.size(); keep += 1 + out.size() / 64)
        {
            CImage cut;
            EXPECT_FALSE(cut.Decode(out.data(), keep, type)) << type << " cut at " << keep;
        }
    }
    Bytes jpeg;
    ASSERT_TRUE(ref.Encode(jpeg, IMAGE_TYPE_JPG));
    CImage back;
    ASSERT_TRUE(back.Decode(jpeg.data(), jpeg.size(), IMAGE_TYPE_JPG));
    EXPECT_EQ(back.GetWidth(), 2u);
    Bytes none;
    EXPECT_FALSE(ref.Encode(none, IMAGE_TYPE_PSD));
    EXPECT_FALSE(CImage().Encode(none, IMAGE_TYPE_PNG));
}

TEST(ImageCodecsEncoders, ResampleKeepsFlatColour)
{
    CImage image;
    ASSERT_TRUE(image.Create(3, 3, 24));
    for (uint32_t y = 0; y < 3; ++y)
        for (uint32_t x = 0; x < 9; ++x)
            image.GetRow(y)[x] = 77;
    EXPECT_FALSE(image.Resample(0, 4));
    ASSERT_TRUE(image.Resample(7, 5));
    EXPECT_EQ(image.GetWidth(), 7u);
    EXPECT_EQ(image.GetHeight(), 5u);
    EXPECT_EQ(Px(image, 6, 4)[1], 77);
}

namespace
{
    void Chunk(Bytes& out, const char* type, const Bytes& body)
    {
        BE32(out, uint32_t(body.size()));
        Bytes typed(type, type + 4);
        Append(typed, body.data(), body.size());
        Append(out, typed.data(), typed.size());
        BE32(out, uint32_t(crc32(0, typed.data(), uInt(typed.size()))));
    }
}

TEST(ImageCodecsReaders, MngFirstFrame)
{
    // An MNG stream: MHDR, the chunks of a PNG picture, MEND.
    CImage ref;
    const Bytes bmp = Bmp24();
    ASSERT_TRUE(ref.Decode(bmp.data(), bmp.size(), IMAGE_TYPE_BMP));
    Bytes png;
    ASSERT_TRUE(ref.Encode(png, IMAGE_TYPE_PNG));
    Bytes mng = {0x8A, 'M', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    Bytes mhdr;
    BE32(mhdr, 2);
    BE32(mhdr, 2);
    BE32(mhdr, 1);  // ticks a second
    for (int i = 0; i < 4; ++i)
        BE32(mhdr, 0);
    Chunk(mng, "MHDR", mhdr);
    // The PNG chunks without signature and IEND, then IEND and MEND.
    Append(mng, png.data() + 8, png.size() - 8);
    Chunk(mng, "MEND", Bytes());
    CImage image;
    ASSERT_TRUE(image.Decode(mng.data(), mng.size(), IMAGE_TYPE_MNG)) << image.GetLastError();
    ExpectRef(image, "mng");
    EXPECT_EQ(Px(image, 0, 0)[3], 255);
    // Truncated streams fail.
    for (size_t keep : {size_t(8), size_t(30), mng.size() / 2, mng.size() - 13})
    {
        CImage cut;
        EXPECT_FALSE(cut.Decode(mng.data(), keep, IMAGE_TYPE_MNG)) << keep;
    }
    // A header that asks for a huge canvas is refused.
    mng[16] = 0x7F;
    mng[20] = 0x7F;
    Bytes fixed(mng.begin(), mng.begin() + 8);
    Bytes body(mng.begin() + 16, mng.begin() + 16 + 28);
    Chunk(fixed, "MHDR", body);
    Append(fixed, mng.data() + 8 + 40, mng.size() - 48);
    CImage huge;
    EXPECT_FALSE(huge.Decode(fixed.data(), fixed.size(), IMAGE_TYPE_MNG));
}

TEST(ImageCodecsReaders, LibrariesOpenedOnDemandAreFound)
{
    // TIFF, JPEG 2000, MNG and camera raw libraries are opened when first
    // needed: bytes that carry the format's signature but no picture must be
    // refused by the codec itself, not for want of its library.
    const struct
    {
        uint32_t type;
        Bytes bytes;
        const char* error;
    } cases[] = {
        {IMAGE_TYPE_TIF, {'I', 'I', 42, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0}, "TIFF: bad header"},
        {IMAGE_TYPE_JP2,
         {0, 0, 0, 0x0C, 0x6A, 0x50, 0x20, 0x20, 0x0D, 0x0A, 0x87, 0x0A, 0, 0},
         "JPEG 2000: cannot decode"},
        {IMAGE_TYPE_JPC, {0xFF, 0x4F, 0xFF, 0x51, 0, 0}, "JPEG 2000: cannot decode"},
        {IMAGE_TYPE_MNG, {0x8A, 'M', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0}, "MNG: cannot decode"},
        {IMAGE_TYPE_RAW, Bytes(4096, 0x5A), "RAW: cannot decode"},
    };
    for (const auto& c : cases)
    {
        CImage image;
        EXPECT_FALSE(image.Decode(c.bytes.data(), c.bytes.size(), c.type)) << c.type;
        EXPECT_EQ(image.GetLastError(), c.error) << c.type;
    }
}
