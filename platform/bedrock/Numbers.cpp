#include "platform/bedrock/Numbers.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace NSNumbers
{
    namespace
    {
        template<typename Ch>
        bool IsBlank(Ch c)
        {
            return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
        }

        template<typename Ch>
        bool IsDigit(Ch c)
        {
            return c >= '0' && c <= '9';
        }

        template<typename Ch>
        int HexValue(Ch c)
        {
            return HexDigitValue(static_cast<char32_t>(c));
        }

        // Leading integer with saturation at [minValue, maxValue].
        template<typename Ch>
        int64_t PrefixInteger(std::basic_string_view<Ch> text, int64_t minValue, int64_t maxValue)
        {
            size_t i = 0;
            while (i < text.size() && IsBlank(text[i]))
                ++i;
            bool negative = false;
            if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            {
                negative = text[i] == '-';
                ++i;
            }
            // Accumulate the magnitude as unsigned, stopping growth once it passes the
            // largest magnitude either bound can take.
            const uint64_t limit =
                negative ? static_cast<uint64_t>(-(minValue + 1)) + 1 : static_cast<uint64_t>(maxValue);
            uint64_t magnitude = 0;
            bool overflow = false;
            for (; i < text.size() && IsDigit(text[i]); ++i)
            {
                if (overflow) continue;
                const uint64_t digit = static_cast<uint64_t>(text[i] - '0');
                if (magnitude > (limit - digit) / 10)
                    overflow = true;
                else
                    magnitude = magnitude * 10 + digit;
            }
            if (overflow) return negative ? minValue : maxValue;
            if (negative) return magnitude == 0 ? 0 : -static_cast<int64_t>(magnitude - 1) - 1;
            return static_cast<int64_t>(magnitude);
        }

        locale_t CLocale()
        {
            static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
            return loc;
        }

        // ASCII case-insensitive match of a lower-case word at text[i].
        template<typename Ch>
        bool WordAt(std::basic_string_view<Ch> text, size_t i, std::string_view word)
        {
            if (text.size() - i < word.size()) return false;
            for (size_t k = 0; k < word.size(); ++k)
            {
                Ch c = text[i + k];
                if (c >= 'A' && c <= 'Z') c = static_cast<Ch>(c - 'A' + 'a');
                if (c != static_cast<Ch>(word[k])) return false;
            }
            return true;
        }

        // The one reader of a leading floating-point number: leading blanks, an
        // optional sign, then "inf", "infinity" or "nan" (any case), or decimal
        // digits with an optional fraction and an optional exponent (an "e" not
        // followed by digits is not part of the number). consumed receives the
        // characters taken, 0 when there is no number (the value is then 0).
        template<typename Ch>
        double PrefixDouble(std::basic_string_view<Ch> text, size_t& consumed)
        {
            consumed = 0;
            const size_t n = text.size();
            size_t i = 0;
            while (i < n && IsBlank(text[i]))
                ++i;
            bool negative = false;
            if (i < n && (text[i] == '+' || text[i] == '-'))
            {
                negative = text[i] == '-';
                ++i;
            }
            if (i < n && (text[i] == 'i' || text[i] == 'I' || text[i] == 'n' || text[i] == 'N'))
            {
                double special;
                if (WordAt(text, i, "infinity"))
                {
                    consumed = i + 8;
                    special = std::numeric_limits<double>::infinity();
                }
                else if (WordAt(text, i, "inf"))
                {
                    consumed = i + 3;
                    special = std::numeric_limits<double>::infinity();
                }
                else if (WordAt(text, i, "nan"))
                {
                    consumed = i + 3;
                    special = std::numeric_limits<double>::quiet_NaN();
                }
                else
                    return 0.0;
                return negative ? -special : special;
            }

            const size_t start = i;
            bool digits = false;
            while (i < n && IsDigit(text[i]))
            {
                ++i;
                digits = true;
            }
            if (i < n && text[i] == '.')
            {
                ++i;
                while (i < n && IsDigit(text[i]))
                {
                    ++i;
                    digits = true;
                }
            }
            if (!digits) return 0.0;
            if (i < n && (text[i] == 'e' || text[i] == 'E'))
            {
                size_t j = i + 1;
                if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
                if (j < n && IsDigit(text[j]))
                {
                    while (j < n && IsDigit(text[j]))
                        ++j;
                    i = j;
                }
            }
            consumed = i;

            // The number is ASCII by construction: narrow it (zero-terminated).
            const size_t length = i - start;
            char small[128];
            std::string big;
            char* buffer = small;
            if (length >= sizeof(small))
            {
                big.resize(length);
                buffer = big.data();
            }
            for (size_t k = 0; k < length; ++k)
                buffer[k] = static_cast<char>(text[start + k]);
            buffer[length] = 0;
            double value = 0.0;
            const auto result = std::from_chars(buffer, buffer + length, value, std::chars_format::general);
            // Out of range: strtod_l in the C locale gives +-HUGE_VAL on
            // overflow and 0 (or the nearest subnormal) on underflow, as the C
            // library's readers do.
            if (result.ec != std::errc()) value = strtod_l(buffer, nullptr, CLocale());
            return negative ? -value : value;
        }

        template<typename Ch, typename T>
        bool TryInteger(std::basic_string_view<Ch> text, T& value)
        {
            if (text.empty() || text.size() > 64) return false;
            std::string narrow;
            size_t i = 0;
            if (text[0] == '+') i = 1;
            for (; i < text.size(); ++i)
            {
                const Ch c = text[i];
                if (!(IsDigit(c) || (c == '-' && narrow.empty()))) return false;
                narrow.push_back(static_cast<char>(c));
            }
            if (narrow.empty() || narrow == "-") return false;
            if (text[0] == '+' && narrow[0] == '-') return false;
            T parsed{};
            const auto result = std::from_chars(narrow.data(), narrow.data() + narrow.size(), parsed);
            if (result.ec != std::errc() || result.ptr != narrow.data() + narrow.size()) return false;
            value = parsed;
            return true;
        }

        template<typename Ch>
        bool TryDouble(std::basic_string_view<Ch> text, double& value)
        {
            if (text.empty() || text.size() > 1024) return false;
            std::string narrow;
            narrow.reserve(text.size());
            for (size_t i = 0; i < text.size(); ++i)
            {
                const Ch c = text[i];
                if (c <= 0 || c > 0x7F) return false;
                narrow.push_back(static_cast<char>(c));
            }
            const char* begin = narrow.data();
            const char* end = begin + narrow.size();
            if (*begin == '+')
            {
                ++begin;
                if (begin == end || *begin == '-') return false;
            }
            double parsed = 0;
            const auto result = std::from_chars(begin, end, parsed, std::chars_format::general);
            if (result.ec != std::errc() || result.ptr != end) return false;
            value = parsed;
            return true;
        }

        template<typename Ch>
        bool TryHex(std::basic_string_view<Ch> text, uint32_t& value)
        {
            if (text.empty()) return false;
            uint64_t v = 0;
            for (const Ch c : text)
            {
                const int h = HexValue(c);
                if (h < 0) return false;
                v = v * 16 + static_cast<uint64_t>(h);
                if (v > 0xFFFFFFFFull) return false;
            }
            value = static_cast<uint32_t>(v);
            return true;
        }

        template<typename Str>
        Str Widen(const std::string& s)
        {
            return Str(s.begin(), s.end());
        }

        // Formats a finite, non-zero magnitude's decimal digits and exponent (value =
        // d.ddd x 10^exponent) in plain or scientific notation.
        std::string Layout(bool negative, const std::string& digits, int exponent)
        {
            std::string out;
            if (negative) out.push_back('-');
            if (exponent >= -5 && exponent < 17)
            {
                if (exponent >= 0)
                {
                    const size_t intLen = static_cast<size_t>(exponent) + 1;
                    if (digits.size() <= intLen)
                    {
                        out += digits;
                        out.append(intLen - digits.size(), '0');
                    }
                    else
                    {
                        out.append(digits, 0, intLen);
                        out.push_back('.');
                        out.append(digits, intLen, std::string::npos);
                    }
                }
                else
                {
                    out += "0.";
                    out.append(static_cast<size_t>(-exponent - 1), '0');
                    out += digits;
                }
                return out;
            }
            out.push_back(digits[0]);
            if (digits.size() > 1)
            {
                out.push_back('.');
                out.append(digits, 1, std::string::npos);
            }
            out.push_back('e');
            out.push_back(exponent < 0 ? '-' : '+');
            const int e = exponent < 0 ? -exponent : exponent;
            if (e < 10) out.push_back('0');
            out += std::to_string(e);
            return out;
        }

        std::string FormatDouble(double value, int significantDigits)
        {
            if (std::isnan(value)) return "nan";
            if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
            if (value == 0) return "0";
            char buffer[64];
            std::to_chars_result r;
            if (significantDigits <= 0)
                r = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
            else
            {
                if (significantDigits > 17) significantDigits = 17;
                r = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific,
                                  significantDigits - 1);
            }
            const std::string text(buffer, r.ptr);
            // text: [-]d[.ddd]e[+-]xx
            bool negative = false;
            size_t i = 0;
            if (text[0] == '-')
            {
                negative = true;
                i = 1;
            }
            std::string digits;
            const size_t ePos = text.find('e');
            for (size_t k = i; k < ePos; ++k)
                if (text[k] != '.') digits.push_back(text[k]);
            while (digits.size() > 1 && digits.back() == '0')
                digits.pop_back();
            int exponent = 0;
            std::from_chars(text.data() + ePos + (text[ePos + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
            if (digits == "0") return "0";
            return Layout(negative, digits, exponent);
        }
    }

    int32_t ToInt32(std::wstring_view t) { return static_cast<int32_t>(PrefixInteger(t, INT32_MIN, INT32_MAX)); }
    int32_t ToInt32(std::string_view t) { return static_cast<int32_t>(PrefixInteger(t, INT32_MIN, INT32_MAX)); }
    int64_t ToInt64(std::wstring_view t) { return PrefixInteger(t, INT64_MIN, INT64_MAX); }
    int64_t ToInt64(std::string_view t) { return PrefixInteger(t, INT64_MIN, INT64_MAX); }

    uint32_t ToUInt32(std::wstring_view t)
    {
        const int64_t v = PrefixInteger(t, INT64_MIN, INT64_MAX);
        return v < 0 ? 0u : (v > static_cast<int64_t>(UINT32_MAX) ? UINT32_MAX : static_cast<uint32_t>(v));
    }
    uint32_t ToUInt32(std::string_view t)
    {
        const int64_t v = PrefixInteger(t, INT64_MIN, INT64_MAX);
        return v < 0 ? 0u : (v > static_cast<int64_t>(UINT32_MAX) ? UINT32_MAX : static_cast<uint32_t>(v));
    }

    double ToDouble(std::wstring_view t)
    {
        size_t consumed;
        return PrefixDouble(t, consumed);
    }
    double ToDouble(std::string_view t)
    {
        size_t consumed;
        return PrefixDouble(t, consumed);
    }
    double ToDouble(std::wstring_view t, size_t& consumed) { return PrefixDouble(t, consumed); }

    bool TryParseInt32(std::wstring_view t, int32_t& v) { return TryInteger(t, v); }
    bool TryParseInt32(std::string_view t, int32_t& v) { return TryInteger(t, v); }
    bool TryParseInt64(std::wstring_view t, int64_t& v) { return TryInteger(t, v); }
    bool TryParseInt64(std::string_view t, int64_t& v) { return TryInteger(t, v); }
    bool TryParseUInt32(std::wstring_view t, uint32_t& v) { return TryInteger(t, v); }
    bool TryParseUInt32(std::string_view t, uint32_t& v) { return TryInteger(t, v); }
    bool TryParseDouble(std::wstring_view t, double& v) { return TryDouble(t, v); }
    bool TryParseDouble(std::string_view t, double& v) { return TryDouble(t, v); }
    bool TryParseHex(std::wstring_view t, uint32_t& v) { return TryHex(t, v); }
    bool TryParseHex(std::string_view t, uint32_t& v) { return TryHex(t, v); }

    uint32_t HexToUInt32(std::wstring_view text)
    {
        uint64_t v = 0;
        for (const wchar_t c : text)
        {
            const int h = HexValue(c);
            if (h < 0) break;
            v = v * 16 + static_cast<uint64_t>(h);
            if (v > 0xFFFFFFFFull) return UINT32_MAX;
        }
        return static_cast<uint32_t>(v);
    }

    std::string ToString(int64_t value) { return std::to_string(value); }
    std::wstring ToWString(int64_t value) { return Widen<std::wstring>(std::to_string(value)); }
    std::wstring ToWStringU(uint64_t value) { return Widen<std::wstring>(std::to_string(value)); }

    std::string DoubleToString(double value, int significantDigits) { return FormatDouble(value, significantDigits); }
    std::wstring DoubleToWString(double value, int significantDigits)
    {
        return Widen<std::wstring>(FormatDouble(value, significantDigits));
    }

    std::wstring DoubleToWStringFixed(double value, int decimals)
    {
        if (std::isnan(value)) return L"nan";
        if (std::isinf(value)) return value < 0 ? L"-inf" : L"inf";
        if (decimals < 0) decimals = 0;
        if (decimals > 100) decimals = 100;
        char buffer[512];
        const auto r = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, decimals);
        if (r.ec != std::errc()) return L"0";
        return std::wstring(buffer, r.ptr);
    }

    std::string ToHex(uint64_t value, int digits, bool upper)
    {
        const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
        std::string out;
        do
        {
            out.insert(out.begin(), alphabet[value & 0xF]);
            value >>= 4;
        } while (value != 0);
        if (digits > 16) digits = 16;
        if (static_cast<int>(out.size()) < digits) out.insert(0, static_cast<size_t>(digits) - out.size(), '0');
        return out;
    }

    std::wstring ToHexW(uint64_t value, int digits, bool upper)
    {
        return Widen<std::wstring>(ToHex(value, digits, upper));
    }
}
