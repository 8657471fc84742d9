#include "ooxml/simpletypes/SimpleTypes_SharedMeasures.h"

#include <cmath>

namespace SimpleTypes
{
    namespace
    {
        std::wstring Points(double d) { return Num::DoubleToString(d) + L"pt"; }

        // A length within what 32 bits hold in the class's unit (perPoint to
        // the point): a hostile text ("1e400", "inf", "nan") saturates, NaN
        // gives 0, so that no written number leaves that range.
        double Saturated(double d, double perPoint)
        {
            if (std::isnan(d)) return 0;
            const double limit = 2147483647.0 / perPoint;
            return d > limit ? limit : (d < -limit ? -limit : d);
        }

        // A length read with a unit prints as points; one read as a bare number
        // prints back as a whole number of the class's unit (perPoint to the
        // point).
        std::wstring PointsOrWhole(double d, bool unit, double perPoint)
        {
            if (unit) return Points(Saturated(d, perPoint));
            return Num::IntToString(Num::TruncToInt32(d * perPoint));
        }
    }

    double CEmu::ParseValue(std::wstring& s)
    {
        Parse(s, 12700);
        return m_dValue;
    }

    std::wstring CEmu::ValueToString() const { return Points(m_dValue); }

    double CCoordinate::ParseValue(std::wstring& s)
    {
        Parse(s, 12700);
        return m_dValue;
    }

    std::wstring CCoordinate::ValueToString() const
    {
        if (m_bUnit) return Points(m_dValue);
        const double emu = std::round(m_dValue * 12700);
        return Num::IntToString(Num::TruncToInt64(emu));
    }

    double CHpsMeasure::ParseValue(std::wstring& s)
    {
        Parse(s, 2);
        m_dValue = std::fabs(m_dValue);
        return m_dValue;
    }

    std::wstring CHpsMeasure::ValueToString() const { return PointsOrWhole(m_dValue, m_bUnit, 2); }

    double CSignedHpsMeasure::ParseValue(std::wstring& s)
    {
        Parse(s, 2);
        return m_dValue;
    }

    std::wstring CSignedHpsMeasure::ValueToString() const { return Points(Saturated(m_dValue, 2)); }

    double CTwipsMeasure::ParseValue(std::wstring& s)
    {
        Parse(s, 20);
        m_dValue = std::fabs(m_dValue);
        return m_dValue;
    }

    std::wstring CTwipsMeasure::ValueToString() const { return PointsOrWhole(m_dValue, m_bUnit, 20); }

    double CSignedTwipsMeasure::ParseValue(std::wstring& s)
    {
        Parse(s, 20);
        return m_dValue;
    }

    std::wstring CSignedTwipsMeasure::ValueToString() const { return PointsOrWhole(m_dValue, m_bUnit, 20); }

    double CInch::ParseValue(std::wstring& s)
    {
        Parse(s, 1.0 / 72);
        return m_dValue;
    }

    std::wstring CInch::ValueToString() const { return Num::DoubleToString(m_dValue / 72) + L"in"; }

    double CUniversalMeasureOrPercent::ParseValue(std::wstring& s)
    {
        m_bUnit = false;
        m_bPercent = false;
        m_dValue = 0;
        if (s.empty()) return m_dValue;
        if (s.back() == L'%')
        {
            m_bPercent = true;
            m_dValue = Num::ReadDouble(std::wstring_view(s).substr(0, s.size() - 1));
            return m_dValue;
        }
        Parse(s, 1);
        return m_dValue;
    }

    std::wstring CUniversalMeasureOrPercent::ValueToString() const
    {
        return Num::DoubleToString(m_dValue) + (m_bPercent ? L"%" : L"pt");
    }
}
