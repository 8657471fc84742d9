#include "platform/bedrock/Unicode.h"

#include "platform/bedrock/ByteCursor.h"

namespace NSUnicode
{
    namespace
    {
        constexpr uint32_t kReplacement = 0xFFFD;

        inline bool IsSurrogate(uint32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
    }

    std::wstring Utf8ToWide(const char* data, size_t length)
    {
        std::wstring out;
        out.reserve(length);
        const auto* s = reinterpret_cast<const unsigned char*>(data);
        size_t i = 0;
        while (i < length)
        {
            const Utf8Step step = DecodeUtf8Step(s, length, i);
            out.push_back(static_cast<wchar_t>(step.valid ? step.codePoint : kReplacement));
            i += step.size;
        }
        return out;
    }

    std::wstring Utf8ToWide(std::string_view text) { return Utf8ToWide(text.data(), text.size()); }

    bool IsValidUtf8(std::string_view text)
    {
        const auto* s = reinterpret_cast<const unsigned char*>(text.data());
        for (size_t i = 0; i < text.size();)
        {
            const Utf8Step step = DecodeUtf8Step(s, text.size(), i);
            if (!step.valid) return false;
            i += step.size;
        }
        return true;
    }

    void AppendUtf8(std::string& out, uint32_t c)
    {
        if (c > 0x10FFFF || IsSurrogate(c)) c = kReplacement;
        unsigned char bytes[4];
        out.append(reinterpret_cast<const char*>(bytes), EncodeUtf8(c, bytes));
    }

    std::string WideToUtf8(std::wstring_view text)
    {
        std::string out;
        out.reserve(text.size());
        const size_t n = text.size();
        size_t i = 0;
        while (i < n)
        {
            // A run of ASCII is copied in one step; anything else is encoded
            // character by character.
            size_t j = i;
            while (j < n && static_cast<uint32_t>(text[j]) < 0x80)
                ++j;
            if (j > i)
            {
                const size_t start = out.size();
                out.resize(start + (j - i));
                char* p = out.data() + start;
                for (size_t k = i; k < j; ++k)
                    *p++ = static_cast<char>(text[k]);
                i = j;
            }
            if (i < n) AppendUtf8(out, static_cast<uint32_t>(text[i++]));
        }
        return out;
    }

    namespace
    {
        // UTF-16 units (unit(i) gives the i-th) to wide text in one pass: a
        // pair of surrogates becomes its character, a lone one U+FFFD.
        template<class Unit>
        std::wstring DecodeUtf16(size_t count, Unit unit)
        {
            std::wstring out(count, L'\0');
            size_t n = 0;
            for (size_t i = 0; i < count; ++i)
            {
                const uint32_t u = unit(i);
                if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count)
                {
                    const uint32_t lo = unit(i + 1);
                    if (lo >= 0xDC00 && lo <= 0xDFFF)
                    {
                        out[n++] = static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
                        ++i;
                        continue;
                    }
                }
                out[n++] = static_cast<wchar_t>(IsSurrogate(u) ? kReplacement : u);
            }
            out.resize(n);
            return out;
        }
    }

    std::wstring Utf16ToWide(const char16_t* units, size_t count)
    {
        return DecodeUtf16(count, [units](size_t i) { return static_cast<uint32_t>(units[i]); });
    }

    std::wstring Utf16ToWide(std::u16string_view units) { return Utf16ToWide(units.data(), units.size()); }

    std::wstring Utf16LeToWide(const uint8_t* data, size_t byteLength)
    {
        std::wstring out;
        Utf16LeToWide(data, byteLength, out);
        return out;
    }

    void Utf16LeToWide(const uint8_t* data, size_t byteLength, std::wstring& out)
    {
        const size_t count = byteLength / 2;
        // resize() keeps the capacity, so a reused buffer does not allocate.
        out.resize(count);
        wchar_t* d = out.data();
        size_t i = 0;
        // Units outside the surrogate range, the common case, are copied as
        // they are; the first surrogate hands over to the general decoder.
        for (; i < count; ++i)
        {
            const uint32_t u = NSBinary::LoadU16(data + 2 * i);
            if (IsSurrogate(u)) break;
            d[i] = static_cast<wchar_t>(u);
        }
        if (i == count) return;
        const std::wstring rest = DecodeUtf16(count - i, [data, i](size_t k)
                                              { return static_cast<uint32_t>(NSBinary::LoadU16(data + 2 * (i + k))); });
        out.replace(i, std::wstring::npos, rest);
    }

    std::u16string WideToUtf16(std::wstring_view text)
    {
        std::u16string out;
        out.reserve(text.size());
        for (wchar_t w : text)
        {
            auto c = static_cast<uint32_t>(w);
            if (c >= 0x10000 && c <= 0x10FFFF)
            {
                c -= 0x10000;
                out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
                out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
            }
            else if (c > 0x10FFFF)
                out.push_back(static_cast<char16_t>(kReplacement));
            else
                out.push_back(static_cast<char16_t>(c));
        }
        return out;
    }

    std::string WideToUtf16Le(std::wstring_view text)
    {
        const std::u16string units = WideToUtf16(text);
        std::string out(units.size() * 2, '\0');
        for (size_t i = 0; i < units.size(); ++i)
        {
            out[2 * i] = static_cast<char>(units[i] & 0xFF);
            out[2 * i + 1] = static_cast<char>(units[i] >> 8);
        }
        return out;
    }

    size_t Utf16Length(std::wstring_view text)
    {
        size_t n = 0;
        for (wchar_t w : text)
        {
            const auto c = static_cast<uint32_t>(w);
            n += (c >= 0x10000 && c <= 0x10FFFF) ? 2 : 1;
        }
        return n;
    }

    void AppendUtf16Unit(std::wstring& out, uint16_t unit)
    {
        if (unit >= 0xDC00 && unit <= 0xDFFF && !out.empty())
        {
            const uint32_t last = static_cast<uint32_t>(out.back());
            if (last >= 0xD800 && last <= 0xDBFF)
            {
                out.back() = static_cast<wchar_t>(0x10000 + ((last - 0xD800) << 10) + (unit - 0xDC00u));
                return;
            }
        }
        out.push_back(static_cast<wchar_t>(unit));
    }

    std::wstring Utf16LeToWideKeepLone(const uint8_t* data, size_t byteLength)
    {
        std::wstring out;
        if (!data) return out;
        out.reserve(byteLength / 2);
        for (size_t i = 0; i + 1 < byteLength; i += 2)
            AppendUtf16Unit(out, static_cast<uint16_t>(data[i] | (data[i + 1] << 8)));
        return out;
    }
}
