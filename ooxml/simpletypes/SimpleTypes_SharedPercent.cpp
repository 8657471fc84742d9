#include "ooxml/simpletypes/SimpleTypes_SharedPercent.h"

#include <cmath>

namespace SimpleTypes
{
    namespace Detail
    {
        int PercentForm(std::wstring_view s)
        {
            const std::size_t p = s.find(L'%');
            if (p == std::wstring_view::npos) return 0;
            return p == s.size() - 1 ? 1 : 2;
        }
    }

    namespace
    {
        double Clamp(double v, double lo, double hi, double nanValue)
        {
            if (std::isnan(v)) return nanValue;
            return v < lo ? lo : (v > hi ? hi : v);
        }
        std::wstring_view BeforePercent(std::wstring_view s) { return s.substr(0, s.size() - 1); }

        // A percentage held between lo and hi: thousandths of a percent, or a
        // number followed by "%" (NaN gives lo); the empty text and a misplaced
        // "%" give 0.
        double ParseFixedPercent(std::wstring_view s, int lo, int hi)
        {
            switch (Detail::PercentForm(s))
            {
                case 0:
                {
                    if (s.empty()) return 0;
                    const int v = Num::ReadInt32(s);
                    return (v < lo * 1000 ? lo * 1000 : (v > hi * 1000 ? hi * 1000 : v)) / 1000.0;
                }
                case 1: return Clamp(Num::ReadDouble(BeforePercent(s)), lo, hi, lo);
                default: return 0;
            }
        }
    }

    double CFixedPercentage::ParseValue(std::wstring& s)
    {
        m_dValue = ParseFixedPercent(s, -100, 100);
        return m_dValue;
    }

    std::wstring CFixedPercentage::ValueToString() const { return Num::DoubleToString(m_dValue) + L"%"; }

    double CPositiveFixedPercentage::ParseValue(std::wstring& s)
    {
        m_dValue = ParseFixedPercent(s, 0, 100);
        return m_dValue;
    }

    std::wstring CPositiveFixedPercentage::ValueToString() const { return Num::DoubleToString(m_dValue) + L"%"; }

    double CPercentage::ParseValue(std::wstring& s)
    {
        switch (Detail::PercentForm(s))
        {
            case 0:
                if (s.empty())
                    m_dValue = 0;
                else
                {
                    const double v = Num::ReadDouble(s);
                    m_dValue = (std::isnan(v) || std::fabs(v) > 1) ? v / 1000 : v;
                }
                break;
            case 1: m_dValue = Num::ReadDouble(BeforePercent(s)); break;
            default: m_dValue = 0;
        }
        return m_dValue;
    }

    std::wstring CPercentage::ValueToString() const { return Num::DoubleToString(m_dValue) + L"%"; }

    std::wstring CPercentage::ValueToThousandths() const
    {
        return Num::IntToString(Num::TruncToInt32(m_dValue * 1000));
    }

    namespace
    {
        // A hostile text ("1e309%", "inf", "nan") saturates to what 32 bits
        // hold; NaN gives 0.
        double Within32Bits(double d)
        {
            if (std::isnan(d)) return 0;
            return d > 2147483647.0 ? 2147483647.0 : (d < -2147483648.0 ? -2147483648.0 : d);
        }
    }

    void CDecimalNumberOrPercent::SetValue(std::wstring_view s)
    {
        if (s.empty()) return;
        if (s.back() == L'%')
        {
            m_bTrailingPercentSign = true;
            m_dValue = Num::ReadDouble(s.substr(0, s.size() - 1));
        }
        else
        {
            m_bTrailingPercentSign = false;
            m_dValue = Num::ReadDouble(s);
        }
        m_dValue = Within32Bits(m_dValue);
    }

    double CDecimalNumberOrPercent::ParseValue(std::wstring_view s, double dDefault)
    {
        if (s.empty())
            m_dValue = dDefault;
        else
            SetValue(s);
        return m_dValue;
    }

    std::wstring CDecimalNumberOrPercent::ToString() const
    {
        if (m_bTrailingPercentSign) return Num::DoubleToString(Within32Bits(m_dValue)) + L"%";
        return Num::IntToString(Num::TruncToInt32(m_dValue));
    }
}
