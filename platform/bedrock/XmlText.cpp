#include "platform/bedrock/XmlText.h"

#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/XmlEscape.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace NSXmlText
{
    namespace
    {
        constexpr wchar_t kReplacement = 0xFFFD;
    }

    void AssignUtf8(std::wstring& out, const char* utf8, size_t length)
    {
        // resize() keeps the capacity, so a reused buffer does not allocate.
        out.resize(length);
        const auto* s = reinterpret_cast<const unsigned char*>(utf8);
        wchar_t* d = out.data();
        size_t i = 0;
        // ASCII, the common case, is widened eight bytes at a time.
        for (; i + 8 <= length; i += 8)
        {
            uint64_t word;
            std::memcpy(&word, s + i, 8);
            if (word & 0x8080808080808080ULL) break;
            for (size_t k = 0; k < 8; ++k)
                d[i + k] = static_cast<wchar_t>(s[i + k]);
        }
        while (i < length && s[i] < 0x80)
        {
            d[i] = static_cast<wchar_t>(s[i]);
            ++i;
        }
        if (i == length) return;
        size_t o = i;
        while (i < length)
        {
            if (s[i] < 0x80)
            {
                d[o++] = static_cast<wchar_t>(s[i++]);
                continue;
            }
            const NSUnicode::Utf8Step step = NSUnicode::DecodeUtf8Step(s, length, i);
            d[o++] = step.valid ? static_cast<wchar_t>(step.codePoint) : kReplacement;
            i += step.size;
        }
        out.resize(o);
    }

    const std::wstring& CWideCache::Fill(const char* utf8, size_t length, size_t slot)
    {
        if (length > kMaxKey)
        {
            AssignUtf8(m_long, utf8, length);
            return m_long;
        }
        if (m_slots[slot].length != ~uint64_t(0)) std::swap(m_slots[slot], m_slots[slot ^ 1]);
        Slot& entry = m_slots[slot];
        entry.length = length;
        std::memset(entry.key, 0, sizeof(entry.key));
        std::memcpy(entry.key, utf8, length);
        AssignUtf8(entry.wide, utf8, length);
        return entry.wide;
    }

    std::wstring DecodeHHHH(std::wstring_view text, bool keepLoneSurrogates)
    {
        std::wstring out;
        if (text.find(L"_x") == std::wstring_view::npos) return std::wstring(text);
        out.reserve(text.size());
        size_t i = 0;
        while (i < text.size())
        {
            const long v = XmlUtils::HHHHEscapeAt(text, i);
            if (v < 0)
            {
                out.push_back(text[i++]);
                continue;
            }
            i += 7;
            if (v >= 0xD800 && v <= 0xDBFF)
            {
                const long low = XmlUtils::HHHHEscapeAt(text, i);
                if (low >= 0xDC00 && low <= 0xDFFF)
                {
                    out.push_back(static_cast<wchar_t>(0x10000 + ((v - 0xD800) << 10) + (low - 0xDC00)));
                    i += 7;
                    continue;
                }
            }
            const bool lone = v >= 0xD800 && v <= 0xDFFF;
            out.push_back(lone && !keepLoneSurrogates ? kReplacement : static_cast<wchar_t>(v));
        }
        return out;
    }
}
