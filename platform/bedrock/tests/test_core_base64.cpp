#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/bedrock/Base64.h"
#include "platform/bedrock/File.h"

namespace
{
    std::string Encode(const std::vector<unsigned char>& bytes, unsigned int flags)
    {
        const int need = NSBase64::Base64EncodeGetRequiredLength(static_cast<int>(bytes.size()), flags);
        std::string out(static_cast<size_t>(need), '\0');
        int length = need;
        EXPECT_TRUE(NSBase64::Base64Encode(bytes.data(), static_cast<int>(bytes.size()),
                                           reinterpret_cast<unsigned char*>(out.data()), &length, flags));
        EXPECT_EQ(length, need);
        out.resize(static_cast<size_t>(length));
        return out;
    }

    bool Decode(const std::string& text, std::vector<unsigned char>& bytes)
    {
        int length = NSBase64::Base64DecodeGetRequiredLength(static_cast<int>(text.size()));
        bytes.assign(static_cast<size_t>(length), 0);
        if (!NSBase64::Base64Decode(text.data(), static_cast<int>(text.size()), bytes.data(), &length)) return false;
        bytes.resize(static_cast<size_t>(length));
        return true;
    }

    TEST(CoreBase64, KnownVectors)
    {
        struct Case
        {
            const char* plain;
            const char* encoded;
        };
        for (const Case& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                              Case{"foob", "Zm9vYg=="}, Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"}})
        {
            const std::vector<unsigned char> bytes(c.plain, c.plain + std::strlen(c.plain));
            EXPECT_EQ(Encode(bytes, NSBase64::B64_BASE64_FLAG_NOCRLF), c.encoded);
            std::vector<unsigned char> back;
            ASSERT_TRUE(Decode(c.encoded, back));
            EXPECT_EQ(back, bytes);
        }
        EXPECT_EQ(Encode({'f'}, NSBase64::B64_BASE64_FLAG_NOPAD | NSBase64::B64_BASE64_FLAG_NOCRLF), "Zg");
    }

    TEST(CoreBase64, AllByteValuesAndLengthsRoundTrip)
    {
        std::vector<unsigned char> all(256);
        for (int i = 0; i < 256; ++i)
            all[static_cast<size_t>(i)] = static_cast<unsigned char>(i);
        for (unsigned int flags : {0u, 1u, 2u, 3u})
        {
            for (size_t length = 0; length <= all.size(); ++length)
            {
                // Each length from 0 to 256 covers every length mod 3 many times;
                // rotating the start covers every byte in every position.
                std::vector<unsigned char> bytes(length);
                for (size_t i = 0; i < length; ++i)
                    bytes[i] = all[(i + length) % 256];
                const std::string text = Encode(bytes, flags);
                std::vector<unsigned char> back;
                ASSERT_TRUE(Decode(text, back)) << "flags " << flags << " length " << length;
                EXPECT_EQ(back, bytes) << "flags " << flags << " length " << length;
            }
        }
    }

    TEST(CoreBase64, LineBreaksEvery76Characters)
    {
        const std::vector<unsigned char> bytes(120, 0xAB);  // 160 characters
        const std::string text = Encode(bytes, NSBase64::B64_BASE64_FLAG_NONE);
        ASSERT_EQ(text.size(), 164u);
        EXPECT_EQ(text.substr(76, 2), "\r\n");
        EXPECT_EQ(text.substr(154, 2), "\r\n");
        EXPECT_EQ(text.find('\n', 156), std::string::npos);
        const std::string exact = Encode(std::vector<unsigned char>(57, 1), NSBase64::B64_BASE64_FLAG_NONE);
        EXPECT_EQ(exact.size(), 76u);  // one full line: no trailing break
        EXPECT_EQ(Encode(bytes, NSBase64::B64_BASE64_FLAG_NOCRLF).find('\r'), std::string::npos);
    }

    TEST(CoreBase64, DecodeAcceptsBlanksAndRejectsGarbage)
    {
        std::vector<unsigned char> out;
        ASSERT_TRUE(Decode(" Zm9v\r\nYmFy\t", out));
        EXPECT_EQ(std::string(out.begin(), out.end()), "foobar");
        ASSERT_TRUE(Decode("Zm9vYg", out));  // padding is optional
        EXPECT_EQ(std::string(out.begin(), out.end()), "foob");
        for (const char* bad : {"Zm9v!", "Zg==Zg==", "Z", "Zm9vY", "Zm-v", "Zm_v", "\xC3\xA9"})
            EXPECT_FALSE(Decode(bad, out)) << bad;

        // A destination too small fails instead of overrunning.
        unsigned char small[2];
        int length = 2;
        EXPECT_FALSE(NSBase64::Base64Decode("Zm9vYmFy", 8, small, &length));
        unsigned char dest[8];
        length = 3;
        EXPECT_FALSE(NSBase64::Base64Encode(reinterpret_cast<const unsigned char*>("foo"), 3, dest, &length, 2));
        EXPECT_EQ(NSBase64::Base64EncodeGetRequiredLength(-1), -1);

        const wchar_t* wide = L"Zm9v";
        length = 8;
        ASSERT_TRUE(NSBase64::Base64Decode(wide, 4, dest, &length));
        EXPECT_EQ(length, 3);
        EXPECT_FALSE(NSBase64::Base64Decode(L"Zm\u0100v", 4, dest, &length));
    }

    TEST(CoreBase64, ConverterBlocks)
    {
        const unsigned char data[] = {0, 255, 128, 7, 64};
        char* text = nullptr;
        int textLength = 0;
        ASSERT_TRUE(NSFile::CBase64Converter::Encode(data, 5, text, textLength, 2));
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(text, "AP+AB0A=");
        EXPECT_EQ(textLength, 8);
        unsigned char* bytes = nullptr;
        int length = 0;
        ASSERT_TRUE(NSFile::CBase64Converter::Decode(text, textLength, bytes, length));
        ASSERT_EQ(length, 5);
        EXPECT_EQ(std::memcmp(bytes, data, 5), 0);
        delete[] text;
        delete[] bytes;
        EXPECT_FALSE(NSFile::CBase64Converter::Decode("@@@@", 4, bytes, length));
        EXPECT_EQ(bytes, nullptr);
        ASSERT_TRUE(NSFile::CBase64Converter::Encode(data, 0, text, textLength, 2));
        EXPECT_STREQ(text, "");
        delete[] text;
    }
}
