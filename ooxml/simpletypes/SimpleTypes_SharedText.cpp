#include "ooxml/simpletypes/SimpleTypes_SharedText.h"

namespace SimpleTypes
{
    namespace
    {
        bool ReadHexGroup(std::wstring_view s, std::size_t pos, std::size_t len, std::uint32_t& out)
        {
            std::uint32_t v = 0;
            for (std::size_t i = 0; i < len; ++i)
            {
                const int d = Num::HexDigit(s[pos + i]);
                if (d < 0) return false;
                v = (v << 4) | std::uint32_t(d);
            }
            out = v;
            return true;
        }
    }

    bool CGuid::ParseValue(std::wstring_view s)
    {
        a = 0, b = 0, c = 0;
        for (auto& x : d)
            x = 0;
        // {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}
        if (s.size() != 38) return false;
        std::uint32_t v;
        if (!ReadHexGroup(s, 1, 8, v)) return false;
        a = v;
        if (!ReadHexGroup(s, 10, 4, v)) return false;
        b = std::uint16_t(v);
        if (!ReadHexGroup(s, 15, 4, v)) return false;
        c = std::uint16_t(v);
        static constexpr std::size_t kBytePos[8] = {20, 22, 25, 27, 29, 31, 33, 35};
        for (int i = 0; i < 8; ++i)
        {
            if (!ReadHexGroup(s, kBytePos[i], 2, v)) return false;
            d[i] = std::uint8_t(v);
        }
        return true;
    }

    std::wstring CGuid::ToString() const
    {
        static const wchar_t kDigits[] = L"0123456789ABCDEF";
        std::wstring out = L"{";
        auto put = [&](std::uint32_t v, int digits)
        {
            for (int i = digits - 1; i >= 0; --i)
                out.push_back(kDigits[(v >> (4 * i)) & 0xF]);
        };
        put(a, 8), out.push_back(L'-'), put(b, 4), out.push_back(L'-'), put(c, 4), out.push_back(L'-');
        put(d[0], 2), put(d[1], 2), out.push_back(L'-');
        for (int i = 2; i < 8; ++i)
            put(d[i], 2);
        out.push_back(L'}');
        return out;
    }

    bool CGuid::IsZero() const
    {
        for (auto x : d)
            if (x) return false;
        return a == 0 && b == 0 && c == 0;
    }

    std::wstring CPanose::SetValue(const std::wstring& s)
    {
        m_sValue = s.size() > kLength ? s.substr(0, kLength) : s;
        m_sValue.resize(kLength, L'0');
        return m_sValue;
    }
}
