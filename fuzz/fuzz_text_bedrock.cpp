// Text helpers of the platform layer on fuzz bytes: Base64 decoding, the
// "_xHHHH_" escapes, number parsing and the UTF-8/16/32 and single-byte
// conversions.
#include "platform/bedrock/Base64.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Numbers.h"
#include "platform/bedrock/StringExt.h"
#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/XmlText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
    void Check(bool ok, const char* what)
    {
        if (!ok)
        {
            std::fprintf(stderr, "broken: %s\n", what);
            std::abort();
        }
    }

    bool AllScalars(const std::wstring& text)
    {
        for (wchar_t c : text)
        {
            const auto v = static_cast<uint32_t>(c);
            if (v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return false;
        }
        return true;
    }

    void Base64(const char* text, size_t length, const std::wstring& wide)
    {
        const int n = static_cast<int>(length);
        const int need = NSBase64::Base64DecodeGetRequiredLength(n);
        Check(need >= 0, "decode length");
        std::vector<unsigned char> out(static_cast<size_t>(need) + 1);
        int outLength = need;
        if (NSBase64::Base64Decode(text, n, out.data(), &outLength))
        {
            Check(outLength >= 0 && outLength <= need, "decode count");
            // What decodes encodes back to text that decodes the same.
            const int encLength = NSBase64::Base64EncodeGetRequiredLength(outLength);
            std::vector<unsigned char> enc(static_cast<size_t>(encLength) + 1);
            int written = encLength;
            Check(NSBase64::Base64Encode(out.data(), outLength, enc.data(), &written), "encode");
            std::vector<unsigned char> again(static_cast<size_t>(NSBase64::Base64DecodeGetRequiredLength(written)) + 1);
            int againLength = static_cast<int>(again.size());
            Check(
                NSBase64::Base64Decode(reinterpret_cast<const char*>(enc.data()), written, again.data(), &againLength),
                "decode of encoded");
            Check(againLength == outLength &&
                      std::memcmp(again.data(), out.data(), static_cast<size_t>(outLength)) == 0,
                  "round trip");
        }
        // A destination that is too small must be refused, not overrun.
        if (need > 0)
        {
            std::vector<unsigned char> small(static_cast<size_t>(need / 2));
            int smallLength = static_cast<int>(small.size());
            (void)NSBase64::Base64Decode(text, n, small.data(), &smallLength);
            Check(smallLength <= static_cast<int>(small.size()), "small destination");
        }
        int wideLength = NSBase64::Base64DecodeGetRequiredLength(static_cast<int>(wide.size()));
        std::vector<unsigned char> wideOut(static_cast<size_t>(wideLength) + 1);
        (void)NSBase64::Base64Decode(wide.data(), static_cast<int>(wide.size()), wideOut.data(), &wideLength);

        unsigned char* block = nullptr;
        int blockLength = 0;
        if (NSFile::CBase64Converter::Decode(text, n, block, blockLength))
            Check(block != nullptr || blockLength == 0, "block");
        delete[] block;
    }

    void Escapes(const unsigned char* bytes, size_t length)
    {
        const long n = static_cast<long>(length);
        const std::wstring a = NSFile::CUtf8Converter::GetUnicodeStringFromUTF8WithHHHH(bytes, n);
        std::vector<wchar_t> buffer(static_cast<size_t>(NSFile::CUtf8Converter::GetUnicodeStringFromUTF8BufferSize(n)) +
                                    1);
        long outLength = 0;
        NSFile::CUtf8Converter::GetUnicodeStringFromUTF8WithHHHH(bytes, n, buffer.data(), outLength);
        Check(outLength >= 0 && static_cast<size_t>(outLength) < buffer.size(), "HHHH buffer");
        Check(std::wstring(buffer.data(), static_cast<size_t>(outLength)) == a, "HHHH buffer text");
        const std::wstring plain = NSFile::CUtf8Converter::GetUnicodeStringFromUTF8(bytes, n);
        Check(AllScalars(plain), "UTF-8 scalars");
        const std::wstring decoded = NSXmlText::DecodeHHHH(plain);
        Check(AllScalars(decoded), "HHHH scalars");
        Check(decoded.size() <= plain.size(), "HHHH grows");
        (void)NSXmlText::DecodeHHHH(plain, true);
        long plainLength = 0;
        NSFile::CUtf8Converter::GetUnicodeStringFromUTF8(bytes, n, buffer.data(), plainLength);
        Check(std::wstring(buffer.data(), static_cast<size_t>(plainLength)) == plain, "UTF-8 buffer text");
        // UTF-8 round trip of valid text.
        const std::string utf8 = NSFile::CUtf8Converter::GetUtf8StringFromUnicode(plain);
        Check(NSUnicode::Utf8ToWide(utf8) == plain, "UTF-8 round trip");
    }

    void Numbers(const char* text, size_t length, const std::wstring& wide)
    {
        const std::string_view s(text, length);
        (void)NSNumbers::ToInt32(s);
        (void)NSNumbers::ToInt32(wide);
        (void)NSNumbers::ToInt64(s);
        (void)NSNumbers::ToInt64(wide);
        (void)NSNumbers::ToUInt32(s);
        (void)NSNumbers::ToUInt32(wide);
        const double d = NSNumbers::ToDouble(s);
        (void)NSNumbers::ToDouble(wide);
        int32_t i32 = 0;
        int64_t i64 = 0;
        uint32_t u32 = 0;
        double dd = 0;
        (void)NSNumbers::TryParseInt32(s, i32);
        (void)NSNumbers::TryParseInt32(wide, i32);
        (void)NSNumbers::TryParseInt64(s, i64);
        (void)NSNumbers::TryParseInt64(wide, i64);
        (void)NSNumbers::TryParseUInt32(s, u32);
        (void)NSNumbers::TryParseUInt32(wide, u32);
        (void)NSNumbers::TryParseDouble(s, dd);
        (void)NSNumbers::TryParseDouble(wide, dd);
        (void)NSNumbers::TryParseHex(s, u32);
        (void)NSNumbers::TryParseHex(wide, u32);
        (void)NSNumbers::HexToUInt32(wide);
        // Printing: the shortest form reads back to the same value.
        const std::wstring printed = NSNumbers::DoubleToWString(d);
        if (d == d && printed != L"inf" && printed != L"-inf")
        {
            double back = 0;
            Check(NSNumbers::TryParseDouble(printed, back) && back == d, "double round trip");
        }
        const int digits = length ? static_cast<unsigned char>(text[0]) % 20 : 0;
        (void)NSNumbers::DoubleToWString(d, digits);
        (void)NSNumbers::DoubleToString(d, digits);
        (void)NSNumbers::DoubleToWStringFixed(d, digits);
        (void)NSNumbers::DoubleToWStringFixed(d, length ? static_cast<signed char>(text[0]) * 3 : 0);
        (void)NSNumbers::ToHexW(static_cast<uint64_t>(NSNumbers::ToInt64(s)), digits - 3);
        (void)NSNumbers::ToWString(NSNumbers::ToInt64(wide));
    }

    void Conversions(const unsigned char* bytes, size_t length)
    {
        const long n = static_cast<long>(length);
        std::vector<unsigned short> units(length / 2);
        if (!units.empty()) std::memcpy(units.data(), bytes, units.size() * 2);
        const std::wstring a =
            NSStringExt::CConverter::GetUnicodeFromUTF16(units.data(), static_cast<long>(units.size()));
        Check(AllScalars(a), "UTF-16 scalars");
        Check(a == NSFile::CUtf8Converter::GetWStringFromUTF16(units.data(), static_cast<long>(units.size())),
              "UTF-16 twins");
        Check(NSUnicode::Utf16LeToWide(bytes, length) == a, "UTF-16LE bytes");
        std::vector<unsigned int> points(length / 4);
        if (!points.empty()) std::memcpy(points.data(), bytes, points.size() * 4);
        const std::wstring b =
            NSStringExt::CConverter::GetUnicodeFromUTF32(points.data(), static_cast<long>(points.size()));
        Check(AllScalars(b), "UTF-32 scalars");
        // Raw wide text (any value) through the helpers that take wide text.
        std::wstring raw(points.size(), L'\0');
        for (size_t i = 0; i < points.size(); ++i)
            raw[i] = static_cast<wchar_t>(points[i]);
        unsigned int count = 0;
        unsigned int* out = NSStringExt::CConverter::GetUtf32FromUnicode(raw, count);
        delete[] out;
        (void)NSUnicode::WideToUtf8(raw);
        (void)NSUnicode::WideToUtf16(raw);
        (void)NSUnicode::Utf16Length(raw);
        (void)NSFile::CUtf8Converter::GetUtf16StringFromUnicode(raw);
        (void)NSFile::CUtf8Converter::GetUtf8StringFromUnicode2(raw.data(), static_cast<long>(raw.size()), true);
        unsigned char* utf8 = nullptr;
        long utf8Length = 0;
        NSFile::CUtf8Converter::GetUtf8StringFromUnicode(raw.data(), static_cast<long>(raw.size()), utf8, utf8Length,
                                                         false);
        delete[] utf8;
        const int charset = length ? bytes[0] : 0;
        (void)NSStringExt::CConverter::GetUnicodeFromSingleByteString(bytes, n, charset);
        (void)NSFile::CUtf8Converter::GetUnicodeFromCharPtr(reinterpret_cast<const char*>(bytes), n, charset & 1);
        const std::wstring text = NSFile::CUtf8Converter::GetUnicodeStringFromUTF8(bytes, n);
        (void)NSStringExt::Split(text, L',');
        (void)NSStringExt::Split(std::string_view(reinterpret_cast<const char*>(bytes), length), ';');
        (void)NSStringExt::Trim(text);
        (void)NSStringExt::ToUpperAscii(text);
        (void)NSStringExt::EqualsIgnoreCaseAscii(text, NSStringExt::ToLowerAscii(text));
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const int which = data[0] & 3;
    const unsigned char* bytes = data + 1;
    const size_t length = size - 1;
    const char* text = reinterpret_cast<const char*>(bytes);
    const std::wstring wide = NSFile::CUtf8Converter::GetUnicodeStringFromUTF8(bytes, static_cast<long>(length));
    switch (which)
    {
        case 0: Base64(text, length, wide); break;
        case 1: Escapes(bytes, length); break;
        case 2: Numbers(text, length, wide); break;
        default: Conversions(bytes, length); break;
    }
    return 0;
}
