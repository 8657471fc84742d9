#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"

#include <cstdint>

namespace SimpleTypes
{
    CDouble::~CDouble() = default;

    namespace Detail
    {
        bool ParseHex8(std::wstring_view s, unsigned int& value)
        {
            if (s.size() < 8) return false;
            bool ok = true;
            unsigned int v = 0;
            for (int i = 0; i < 8; ++i)
            {
                int d = Num::HexDigit(s[i]);
                if (d < 0)
                {
                    ok = false;
                    d = 0;
                }
                v = (v << 4) | unsigned(d);
            }
            value = v;
            return ok;
        }

        unsigned int ReadUInt32Wrap(std::wstring_view s)
        {
            std::size_t i = 0, n = s.size();
            while (i < n && Num::IsSpace(s[i]))
                ++i;
            bool neg = false;
            if (i < n && (s[i] == L'+' || s[i] == L'-'))
            {
                neg = (s[i] == L'-');
                ++i;
            }
            std::uint64_t acc = 0;
            bool overflow = false;
            for (; i < n && s[i] >= L'0' && s[i] <= L'9'; ++i)
            {
                acc = acc * 10 + std::uint64_t(s[i] - L'0');
                if (acc > 0xFFFFFFFFull)
                {
                    overflow = true;
                    acc = 0xFFFFFFFFull + 1;  // keep bounded
                }
            }
            if (overflow) return 0xFFFFFFFFu;
            unsigned int v = (unsigned int)acc;
            return neg ? 0u - v : v;
        }

        std::wstring Hex(unsigned int v, int digits)
        {
            static const wchar_t kDigits[] = L"0123456789ABCDEF";
            wchar_t buf[16];
            int n = 0;
            do
            {
                buf[n++] = kDigits[v & 0xF];
                v >>= 4;
            } while (v != 0);
            while (n < digits)
                buf[n++] = L'0';
            std::wstring out;
            out.reserve(n);
            while (n > 0)
                out.push_back(buf[--n]);
            return out;
        }

        bool ParseShortHex(std::wstring_view s, int& value)
        {
            if (s.empty()) return false;
            int v = 0, mul = 1;
            for (std::size_t k = 0; k < 4 && k < s.size(); ++k)
            {
                const int d = Num::HexDigit(s[s.size() - 1 - k]);
                if (d < 0) return false;
                v += d * mul;
                mul *= 16;
            }
            value = v;
            return true;
        }

        unsigned short ReadCnfFlags(std::wstring_view s, unsigned short value)
        {
            for (std::size_t i = 0; i < 12 && i < s.size(); ++i)
            {
                if (s[i] == L'1')
                    value = (unsigned short)(value ^ (1u << i));
                else if (s[i] != L'0')
                    break;
            }
            return value;
        }

        std::wstring CnfToString(unsigned short value)
        {
            std::wstring out(12, L'0');
            for (int i = 0; i < 12; ++i)
                if (value & (1u << i)) out[i] = L'1';
            return out;
        }
    }

    std::wstring FormatDoubleFullPrecision(double dValue)
    {
        std::wstring s = Num::DoubleToString(dValue);
        if (!s.empty() && s.back() == L'.') s.pop_back();
        return s;
    }
}
