#include "ooxml/simpletypes/SimpleTypes_Base.h"

#include "platform/bedrock/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace SimpleTypes
{
    namespace Num
    {
        int ReadInt32(std::wstring_view s) { return NSNumbers::ToInt32(s); }
        long long ReadInt64(std::wstring_view s) { return NSNumbers::ToInt64(s); }

        double ReadDouble(std::wstring_view s) { return NSNumbers::ToDouble(s); }
        double ReadDouble(std::wstring_view s, std::size_t& consumed) { return NSNumbers::ToDouble(s, consumed); }

        std::wstring DoubleToString(double d)
        {
            char buf[64];
            auto res = std::to_chars(buf, buf + sizeof(buf), d, std::chars_format::general, 17);
            return std::wstring(buf, res.ptr);
        }

        int TruncToInt32(double d)
        {
            if (!(d == d)) return 0;
            if (d >= 2147483647.0) return 2147483647;
            if (d <= -2147483648.0) return -2147483647 - 1;
            return int(d);
        }

        long long TruncToInt64(double d)
        {
            if (!(d == d)) return 0;
            if (d >= 9223372036854775807.0) return std::numeric_limits<long long>::max();
            if (d <= -9223372036854775808.0) return std::numeric_limits<long long>::min();
            return (long long)d;
        }

        std::wstring IntToString(long long v) { return NSNumbers::ToWString(v); }
        std::wstring UIntToString(unsigned long long v) { return NSNumbers::ToWStringU(v); }
    }

    bool KeywordFind(const KeywordSpec& spec, std::wstring_view text, int& value)
    {
        const KeywordEntry* first = spec.parse;
        const KeywordEntry* last = spec.parse + spec.nParse;
        const KeywordEntry* it =
            std::lower_bound(first, last, text, [](const KeywordEntry& e, std::wstring_view t) { return e.text < t; });
        if (it != last && it->text == text)
        {
            value = it->value;
            return true;
        }
        return false;
    }

    std::wstring_view KeywordText(const KeywordSpec& spec, int value)
    {
        // Most tables are dense from 0: try the direct slot first.
        if (value >= 0 && std::size_t(value) < spec.nPrint && spec.print[value].value == value)
            return spec.print[value].text;
        for (std::size_t i = 0; i < spec.nPrint; ++i)
            if (spec.print[i].value == value) return spec.print[i].text;
        return spec.printFallback;
    }

    // ---------------------------------------------------------------------------
    CUniversalMeasure::~CUniversalMeasure() = default;

    void CUniversalMeasure::Parse(std::wstring_view sValue, double dFactor)
    {
        m_bUnit = false;
        m_dValue = 0;
        const std::size_t n = sValue.size();
        if (n == 0) return;
        if (n > 2)
        {
            const std::wstring_view suffix = sValue.substr(n - 2);
            const std::wstring_view number = sValue.substr(0, n - 2);
            m_bUnit = true;
            if (suffix == L"cm")
            {
                m_dValue = Num::ReadDouble(number) * 72 / 2.54;
                return;
            }
            if (suffix == L"mm")
            {
                m_dValue = Num::ReadDouble(number) * 72 / 10 / 2.54;
                return;
            }
            if (suffix == L"in")
            {
                m_dValue = Num::ReadDouble(number) * 72;
                return;
            }
            if (suffix == L"pt")
            {
                m_dValue = Num::ReadDouble(number);
                return;
            }
            if (suffix == L"pc" || suffix == L"pi")
            {
                m_dValue = Num::ReadDouble(number) * 12;
                return;
            }
            m_bUnit = false;
        }
        m_dValue = Num::ReadDouble(sValue) / dFactor;
    }

    double CPoint::ParseValue(std::wstring& sValue)
    {
        Parse(sValue, 1);
        return m_dValue;
    }

    std::wstring CPoint::ValueToString() const { return Num::DoubleToString(m_dValue) + L"pt"; }
}
