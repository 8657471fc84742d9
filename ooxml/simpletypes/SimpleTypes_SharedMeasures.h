#pragma once
// Lengths held in points, each reading bare numbers in its own unit: EMU
// (CEmu, CCoordinate), half-points (CHpsMeasure, CSignedHpsMeasure), twips
// (CTwipsMeasure, CSignedTwipsMeasure), inches (CInch), and the length or
// percentage of drawings (CUniversalMeasureOrPercent).

#include "ooxml/simpletypes/SimpleTypes_Base.h"

#include <cmath>

namespace SimpleTypes
{
    // Bare numbers are EMU (12700 to the point); prints points with "pt".
    class CEmu : public CMeasure
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CEmu)
        double ParseValue(std::wstring& s) override;
        std::wstring ValueToString() const override;

        virtual double FromPx(double dPx)
        {
            m_dValue = dPx * 3 * 0.25;
            return m_dValue;
        }
        virtual double ToMm() const { return m_dValue * 2.54 * 10 / 72; }
        virtual long long ToEmu() const { return Num::TruncToInt64(m_dValue * 12700); }
        virtual int ToPx() const { return Num::TruncToInt32(m_dValue * 4 / 3); }
    };

    // Like CEmu, but a number read without a unit prints back as EMU.
    class CCoordinate : public CMeasure
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CCoordinate)
        double ParseValue(std::wstring& s) override;
        std::wstring ValueToString() const override;
    };

    // Font sizes: bare numbers are half-points; the length is never negative.
    class CHpsMeasure : public CMeasure
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CHpsMeasure)
        double ParseValue(std::wstring& s) override;
        std::wstring ValueToString() const override;
        double SetPoints(double d) override
        {
            m_dValue = std::fabs(d);
            return m_dValue;
        }
        double FromInches(double d) override
        {
            m_dValue = std::fabs(72 * d);
            return m_dValue;
        }
        virtual double FromHps(double d)
        {
            m_dValue = d / 2;
            return m_dValue;
        }
    };

    // Signed half-points; always prints points with "pt".
    class CSignedHpsMeasure : public CMeasure
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CSignedHpsMeasure)
        double ParseValue(std::wstring& s) override;
        std::wstring ValueToString() const override;
    };

    // Twips (twentieths of a point); the length is never negative.
    class CTwipsMeasure : public CMeasure
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CTwipsMeasure)
        double ParseValue(std::wstring& s) override;
        std::wstring ValueToString() const override;
        double SetPoints(double d) override
        {
            m_dValue = std::fabs(d);
            return m_dValue;
        }
        double FromInches(double d) override
        {
            m_dValue = std::fabs(d * 72);
            return m_dValue;
        }
    };

    // Twips with the sign kept.
    class CSignedTwipsMeasure : public CMeasure
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CSignedTwipsMeasure)
        double ParseValue(std::wstring& s) override;
        std::wstring ValueToString() const override;
    };

    // Bare numbers are inches; prints inches followed by "in".
    class CInch : public CMeasure
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CInch)
        double ParseValue(std::wstring& s) override;
        std::wstring ValueToString() const override;
    };

    // A length (bare numbers are points) or a percentage ending in "%".
    class CUniversalMeasureOrPercent : public CUniversalMeasure
    {
    public:
        CUniversalMeasureOrPercent() = default;
        CUniversalMeasureOrPercent(const CUniversalMeasureOrPercent&) = default;
        CUniversalMeasureOrPercent& operator=(const CUniversalMeasureOrPercent&) = default;
        explicit CUniversalMeasureOrPercent(const std::wstring& s)
        {
            std::wstring c(s.c_str());
            ParseValue(c);
        }

        double ParseValue(std::wstring& s) override;
        std::wstring ValueToString() const override;
        bool IsPercent() const { return m_bPercent; }

    protected:
        bool m_bPercent = false;
    };
}
