// Image frame and format checker behaviour on small generated pictures.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/images/BgraFrame.h"
#include "graphics/images/ImageFileFormatChecker.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace
{
    class GraphicsImagesFrame : public ::testing::Test
    {
    protected:
        void SetUp() override { ASSERT_TRUE(m_folder.Valid()); }
        std::wstring Path(const std::string& name) const
        {
            const std::string p = m_folder.Native(name);
            return std::wstring(p.begin(), p.end());
        }
        void Write(const std::string& name, const std::vector<unsigned char>& bytes) const
        {
            ASSERT_TRUE(txtest::WriteFile(m_folder.Native(name), bytes));
        }
        void Write(const std::string& name, const std::string& text) const
        {
            ASSERT_TRUE(txtest::WriteFile(m_folder.Native(name), text));
        }
        txtest::TempFolder m_folder{"gimages_frame"};
    };

    // A w x h frame, top row first (stride 4w), pixel (x, y) = (x*40, y*40, 200, alpha).
    unsigned char* MakePixels(int w, int h, unsigned char alpha = 255)
    {
        unsigned char* p = new unsigned char[size_t(w) * h * 4];
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                unsigned char* px = p + (size_t(y) * w + x) * 4;
                px[0] = static_cast<unsigned char>(x * 40);
                px[1] = static_cast<unsigned char>(y * 40);
                px[2] = 200;
                px[3] = alpha;
            }
        return p;
    }

    // Pixel (x, y counted from the top) of a frame, whatever its row order.
    const unsigned char* At(const CBgraFrame& f, int x, int y)
    {
        const int stride = f.get_Stride() == 0 ? f.get_Width() * 4 : f.get_Stride();
        const int row = stride < 0 ? f.get_Height() - 1 - y : y;
        return f.get_Data() + size_t(row) * size_t(std::abs(stride)) + size_t(x) * 4;
    }
}

TEST_F(GraphicsImagesFrame, PngIsDetectedAndStoredBottomUp)
{
    CBgraFrame source;
    source.put_Data(MakePixels(5, 3));
    source.put_Width(5);
    source.put_Height(3);
    source.put_Stride(20);  // top row first
    ASSERT_TRUE(source.SaveFile(Path("a.png"), 4));

    CBgraFrame frame;
    ASSERT_TRUE(frame.OpenFile(Path("a.png")));
    EXPECT_EQ(frame.get_FileType(), 4u);
    EXPECT_EQ(frame.get_Width(), 5);
    EXPECT_EQ(frame.get_Height(), 3);
    EXPECT_EQ(frame.get_Stride(), -20);
    // The first buffer row is the bottom row of the picture (y = 2).
    EXPECT_EQ(frame.get_Data()[1], 80);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
        {
            const unsigned char* p = At(frame, x, y);
            EXPECT_EQ(p[0], x * 40);
            EXPECT_EQ(p[1], y * 40);
            EXPECT_EQ(p[2], 200);
            EXPECT_EQ(p[3], 255);
        }

    // Saving the bottom-up frame keeps the picture upright.
    ASSERT_TRUE(frame.SaveFile(Path("b.png"), 4));
    CBgraFrame again;
    ASSERT_TRUE(again.OpenFile(Path("b.png")));
    EXPECT_EQ(At(again, 4, 0)[0], 160);
    EXPECT_EQ(At(again, 0, 2)[1], 80);
}

TEST_F(GraphicsImagesFrame, SaveTypesRoundTrip)
{
    // Lossless types keep the pixels; JPEG stays close.
    const struct
    {
        unsigned type;
        int tolerance;
    } cases[] = {{1, 0}, {2, 0}, {3, 40}, {4, 0}, {6, 0}, {7, 0}, {8, 0}, {11, 0}};
    for (const auto& c : cases)
    {
        CBgraFrame source;
        source.put_Data(MakePixels(6, 4));
        source.put_Width(6);
        source.put_Height(4);
        source.put_Stride(0);  // read as width x 4, top row first
        const std::string name = std::string("t") + std::to_string(c.type);
        ASSERT_TRUE(source.SaveFile(Path(name), c.type)) << c.type;
        CBgraFrame frame;
        ASSERT_TRUE(frame.OpenFile(Path(name))) << c.type;
        EXPECT_EQ(frame.get_FileType(), c.type);
        ASSERT_EQ(frame.get_Width(), 6);
        ASSERT_EQ(frame.get_Height(), 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
            {
                EXPECT_NEAR(At(frame, x, y)[0], x * 40, c.tolerance) << c.type;
                EXPECT_NEAR(At(frame, x, y)[1], y * 40, c.tolerance) << c.type;
                EXPECT_NEAR(At(frame, x, y)[2], 200, c.tolerance) << c.type;
            }
    }
}

TEST_F(GraphicsImagesFrame, PaletteFrameSavesIndexedPng)
{
    // 8-bit frame (stride = width) with a 2-entry palette.
    unsigned char* pixels = new unsigned char[4 * 2]{0, 1, 1, 0, 1, 1, 0, 0};
    unsigned char palette[8] = {0, 0, 255, 0, 255, 0, 0, 0};  // red, blue
    CBgraFrame frame;
    frame.put_Data(pixels);
    frame.put_Width(4);
    frame.put_Height(2);
    frame.put_Stride(4);
    int count = 2;
    frame.put_Palette(palette, count);
    ASSERT_TRUE(frame.SaveFile(Path("p.png"), 4));
    CBgraFrame back;
    ASSERT_TRUE(back.OpenFile(Path("p.png")));
    EXPECT_EQ(At(back, 0, 0)[2], 255);  // red
    EXPECT_EQ(At(back, 1, 0)[0], 255);  // blue
    EXPECT_EQ(At(back, 3, 1)[2], 255);
}

TEST_F(GraphicsImagesFrame, GifTransparentIndexGivesAlpha)
{
    unsigned char* pixels = MakePixels(4, 4);
    pixels[3] = 0;  // top-left pixel transparent
    CBgraFrame source;
    source.put_Data(pixels);
    source.put_Width(4);
    source.put_Height(4);
    source.put_Stride(16);
    ASSERT_TRUE(source.SaveFile(Path("t.gif"), 2));
    CBgraFrame frame;
    ASSERT_TRUE(frame.OpenFile(Path("t.gif")));
    EXPECT_EQ(frame.get_FileType(), 2u);
    EXPECT_EQ(At(frame, 0, 0)[3], 0);
    EXPECT_EQ(At(frame, 1, 0)[3], 255);
    EXPECT_EQ(At(frame, 3, 3)[3], 255);
    EXPECT_EQ(At(frame, 3, 3)[0], 120);
}

TEST_F(GraphicsImagesFrame, OneBitBmpOpensBlackAndWhite)
{
    // 8 x 2, 1 bit a pixel, top row 10101010, bottom row 11110000.
    const unsigned char head[] = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0,  // file header
                                  40,  0,   0,  0, 8, 0, 0, 0, 2, 0, 0,  0, 1, 0,
                                  1,   0,                             // size, width, height, planes, bpp
                                  0,   0,   0,  0, 8, 0, 0, 0};       // compression, image bytes
    const unsigned char tail[] = {0,    0, 0, 0, 255,  255, 255, 0,   // palette: black, white
                                  0xF0, 0, 0, 0, 0xAA, 0,   0,   0};  // rows, bottom first
    std::vector<unsigned char> bmp(70, 0);                            // resolution and colour counts stay 0
    std::copy(std::begin(head), std::end(head), bmp.begin());
    std::copy(std::begin(tail), std::end(tail), bmp.begin() + 54);
    ASSERT_EQ(bmp.size(), 70u);
    Write("bw.bmp", bmp);
    CBgraFrame frame;
    ASSERT_TRUE(frame.OpenFile(Path("bw.bmp")));
    EXPECT_EQ(frame.get_FileType(), 1u);
    EXPECT_EQ(At(frame, 0, 0)[0], 255);
    EXPECT_EQ(At(frame, 1, 0)[0], 0);
    EXPECT_EQ(At(frame, 3, 1)[1], 255);
    EXPECT_EQ(At(frame, 4, 1)[2], 0);
    EXPECT_EQ(At(frame, 4, 1)[3], 255);
    EXPECT_TRUE(frame.IsGrayScale());
}

TEST_F(GraphicsImagesFrame, VectorFilesDoNotOpen)
{
    Write("a.svg", std::string("<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\"/>"));
    std::vector<unsigned char> emf(88, 0);
    emf[0] = 1;
    std::memcpy(emf.data() + 40, " EMF", 4);
    Write("a.emf", emf);
    CBgraFrame frame;
    EXPECT_FALSE(frame.OpenFile(Path("a.svg")));
    EXPECT_EQ(frame.get_FileType(), 24u);
    EXPECT_FALSE(frame.OpenFile(Path("a.emf")));
    EXPECT_EQ(frame.get_FileType(), 21u);
    EXPECT_EQ(frame.get_Data(), nullptr);
    EXPECT_FALSE(frame.OpenFile(Path("missing.png")));
}

TEST_F(GraphicsImagesFrame, RecolourUndetectableFileSavesBmp)
{
    // A 3 x 1 wireless bitmap: the checker does not name it, the decoders read it.
    Write("pattern", std::vector<unsigned char>{0, 0, 3, 1, 0xA0});
    CBgraFrame frame;
    ASSERT_TRUE(frame.ReColorPatternImage(Path("pattern"), 0x0000FF, 0x00FF00));
    CImageFileFormatChecker checker(Path("pattern"));
    EXPECT_EQ(checker.eFileType, 1u);
    CBgraFrame back;
    ASSERT_TRUE(back.OpenFile(Path("pattern")));
    // White pixels (1 bits) became green, black ones blue.
    EXPECT_EQ(At(back, 0, 0)[1], 255);
    EXPECT_EQ(At(back, 0, 0)[0], 0);
    EXPECT_EQ(At(back, 1, 0)[0], 255);
    EXPECT_EQ(At(back, 1, 0)[1], 0);
    EXPECT_FALSE(frame.ReColorPatternImage(Path("missing"), 0, 0));
}

TEST_F(GraphicsImagesFrame, EncodeAndResize)
{
    CBgraFrame frame;
    frame.put_Data(MakePixels(4, 4));
    frame.put_Width(4);
    frame.put_Height(4);
    frame.put_Stride(16);

    unsigned char* buffer = nullptr;
    int size = 0;
    ASSERT_TRUE(frame.Encode(buffer, size, 3));
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(CImageFileFormatChecker().DetectFormatByData(buffer, size), L"jpg");
    unsigned char* again = buffer;
    EXPECT_FALSE(frame.Encode(again, size, 4));  // the pointer must be null
    std::free(buffer);

    EXPECT_FALSE(frame.Resize(0, 100));
    EXPECT_EQ(frame.get_Width(), 4);
    EXPECT_EQ(frame.get_Stride(), 16);
    ASSERT_TRUE(frame.Resize(8, 2));
    EXPECT_EQ(frame.get_Width(), 8);
    EXPECT_EQ(frame.get_Height(), 2);
    EXPECT_EQ(frame.get_Stride(), -32);
    EXPECT_EQ(At(frame, 0, 0)[2], 200);
    EXPECT_LT(At(frame, 0, 0)[0], At(frame, 7, 0)[0]);
}

TEST_F(GraphicsImagesFrame, SaveRefusesUnusableFrames)
{
    CBgraFrame frame;
    EXPECT_FALSE(frame.SaveFile(Path("x.png"), 4));  // no pixels
    frame.put_Data(MakePixels(2, 2));
    frame.put_Width(2);
    frame.put_Height(2);
    frame.put_Stride(4);  // 2 bytes a pixel: no such depth
    EXPECT_FALSE(frame.SaveFile(Path("x.png"), 4));
    frame.put_Stride(8);
    EXPECT_FALSE(frame.SaveFile(Path("x.svg"), 24));  // no encoder
    EXPECT_FALSE(fs::exists(m_folder.Native("x.svg")));
    EXPECT_TRUE(frame.SaveFile(Path("x.png"), 4));
}

// ------------------------------------------------------------------ checker

TEST(GraphicsImagesChecker, BufferSignatures)
{
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    const std::string jp2("\0\0\0\x0cjP  \r\n\x87\n\0\0\0\x14"
                          "ftypjp2 \0\0\0\0jp2 ",
                          32);
    std::string bmp(34, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    bmp[26] = 1;
    bmp[28] = 24;
    std::string psd("8BPS\0\x01\0\0\x12\0\0\x12", 12);
    std::string ras("\x59\xa6\x6a\x95\0\0\0\x10\0\0\0\x10\0\0\0\x18", 16);
    std::string ras8 = ras;
    ras8[15] = 8;
    const struct
    {
        std::string bytes;
        unsigned type;
        const wchar_t* ext;
    } cases[] = {
        {png, 4, L"png"},
        {png.substr(0, 15), 0, L""},
        {"GIF89a", 2, L"gif"},
        {"\xff\xd8\xff\xe0", 3, L"jpg"},
        {bmp, 1, L"bmp"},
        {std::string("II*\0", 4), 6, L"tif"},
        {std::string("MM\0*", 4), 6, L"tif"},
        {std::string("\xd7\xcd\xc6\x9a\0\0", 6), 10, L"wmf"},
        {std::string("\x01\0\x09\0\0\x03", 6), 10, L"wmf"},
        {psd, 20, L""},
        {std::string("8BPS\0\x01\0\0\0\0\0\0", 12), 0, L""},
        {ras, 15, L"ras"},
        {ras8, 0, L""},
        {jp2, 11, L""},
        {"WWBB1111", 22, L""},
        {std::string("VCLMTF\x01\0\0\0\0\0", 12), 0, L"svm"},
        {"<?xml <svg/>", 24, L"svg"},
    };
    txtest::TempFolder folder("gimages_sig");
    ASSERT_TRUE(folder.Valid());
    for (const auto& c : cases)
    {
        const std::string n = folder.Native("signature");
        ASSERT_TRUE(txtest::WriteFile(n, c.bytes));
        CImageFileFormatChecker checker;
        const bool recognised = checker.isImageFile(std::wstring(n.begin(), n.end()));
        EXPECT_EQ(checker.eFileType, c.type) << c.bytes.size();
        EXPECT_EQ(recognised, c.type != 0);
        const auto* bytes = reinterpret_cast<const unsigned char*>(c.bytes.data());
        EXPECT_EQ(CImageFileFormatChecker().DetectFormatByData(bytes, int(c.bytes.size())), c.ext) << c.bytes.size();
    }
    EXPECT_EQ(CImageFileFormatChecker().DetectFormatByData(nullptr, 10), L"");
    EXPECT_EQ(CImageFileFormatChecker().DetectFormatByData(reinterpret_cast<const unsigned char*>(png.data()), -5),
              L"");
}

TEST(GraphicsImagesChecker, FoundTypeBlocksLaterBufferTests)
{
    CImageFileFormatChecker checker;
    const auto* gif = reinterpret_cast<const unsigned char*>("GIF89a");
    EXPECT_TRUE(checker.isGifFile(gif, 6));
    EXPECT_EQ(checker.eFileType, 2u);
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    EXPECT_FALSE(checker.isPngFile(reinterpret_cast<const unsigned char*>(png.data()), 16));
    EXPECT_EQ(checker.DetectFormatByData(reinterpret_cast<const unsigned char*>(png.data()), 16), L"");
    checker.eFileType = 0;
    EXPECT_EQ(checker.DetectFormatByData(reinterpret_cast<const unsigned char*>(png.data()), 16), L"png");
    EXPECT_EQ(checker.eFileType, 0u);
    EXPECT_FALSE(checker.isRawFile(L"/tmp"));
}

TEST_F(GraphicsImagesFrame, PathTests)
{
    Write("bom.svg", std::string("\xEF\xBB\xBF<svg xmlns=\"http://www.w3.org/2000/svg\"/>"));
    Write("note.xml", std::string("<?xml version=\"1.0\"?><doc><svg>not a picture</svg></doc>"));
    Write("short.svg", std::string("<sv"));
    Write("sfw", std::string("SFW94A\x04\0\x10\0\x01\0\x64\0\0\0\xcc\0\0\0\x3b\0\0\0\xda\x07\0\0\x07\x01\0\0\x44\0\0\0"
                             "\xd0\x07\0\0\x4b\x01\0\0",
                             44));
    Write("a.svm", std::string("VCLMTF\x01\0\0\0\0\0", 12));
    CImageFileFormatChecker checker;
    EXPECT_FALSE(checker.isImageFile(Path("bom.svg")));
    EXPECT_TRUE(checker.isImageFile(Path("note.xml")));
    EXPECT_EQ(checker.eFileType, 24u);
    EXPECT_FALSE(checker.isSvgFile(Path("short.svg")));
    EXPECT_FALSE(checker.isImageFile(Path("sfw")));
    EXPECT_FALSE(checker.isImageFile(Path("a.svm")));
    EXPECT_TRUE(checker.isSvmFile(Path("a.svm")));
    EXPECT_EQ(checker.eFileType, 23u);
    EXPECT_FALSE(checker.isPngFile(Path("a.svm")));
    EXPECT_EQ(checker.eFileType, 0u);
    EXPECT_FALSE(checker.isImageFile(Path("missing")));
}
