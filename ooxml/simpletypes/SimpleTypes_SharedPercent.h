#pragma once
// Percentages: fixed and positive fixed percentages (thousandths of a percent
// or a number with "%"), the plain percentage, and the decimal-or-percent
// value of table widths.

#include "ooxml/simpletypes/SimpleTypes_Base.h"

namespace SimpleTypes
{
    // -100 to 100 percent; no virtual destructor.
    class CFixedPercentage
    {
    public:
        CFixedPercentage() = default;
        explicit CFixedPercentage(const std::wstring& s)
        {
            std::wstring c(s.c_str());
            ParseValue(c);
        }
        virtual double ParseValue(std::wstring& s);
        virtual std::wstring ValueToString() const;
        double GetValue() const { return m_dValue; }
        void SetValue(double d) { m_dValue = d; }

    protected:
        double m_dValue = 0;
    };

    // 0 to 100 percent; no virtual destructor.
    class CPositiveFixedPercentage
    {
    public:
        CPositiveFixedPercentage() = default;
        explicit CPositiveFixedPercentage(const std::wstring& s)
        {
            std::wstring c(s.c_str());
            ParseValue(c);
        }
        virtual double ParseValue(std::wstring& s);
        virtual std::wstring ValueToString() const;
        double GetValue() const { return m_dValue; }
        void SetValue(double d) { m_dValue = d; }

    protected:
        double m_dValue = 0;
    };

    // A percentage without limits; no virtual destructor.
    class CPercentage
    {
    public:
        CPercentage() = default;
        explicit CPercentage(const std::wstring& s)
        {
            std::wstring c(s.c_str());
            ParseValue(c);
        }
        virtual double ParseValue(std::wstring& s);
        virtual std::wstring ValueToString() const;
        // Thousandths of a percent, truncated to 32 bits.
        virtual std::wstring ValueToThousandths() const;
        double GetValue() const { return m_dValue; }
        void SetValue(double d) { m_dValue = d; }

    protected:
        double m_dValue = 0;
    };

    // A number, with a flag telling that its text ended in "%".
    class CDecimalNumberOrPercent
    {
    public:
        // A non-empty text ending in "%" sets the flag and reads the number
        // before the sign; another non-empty text clears it and reads the
        // whole text; the empty text leaves both.
        void SetValue(std::wstring_view s);
        double GetValue() const { return m_dValue; }
        bool IsPercent() const { return m_bTrailingPercentSign; }
        void SetValue(double d, bool bPercent) { m_dValue = d, m_bTrailingPercentSign = bPercent; }
        // As SetValue, but the empty text sets the value to dDefault (the
        // flag stays). Returns the value.
        double ParseValue(std::wstring_view s, double dDefault);
        double ParseValueChars(const wchar_t* p)
        {
            return ParseValue(p ? std::wstring_view(p) : std::wstring_view(), 0);
        }
        // A percentage as its number ("%.17g") and "%"; another value
        // truncated toward zero to a whole number.
        std::wstring ToString() const;

        double m_dValue = 0;
        bool m_bTrailingPercentSign = false;
    };

    namespace Detail
    {
        // The "%"-aware reading shared by the percentage classes: returns the
        // number and tells which form it had (0 none, 1 trailing "%", 2 bad "%").
        int PercentForm(std::wstring_view s);
    }
}
