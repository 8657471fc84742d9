#pragma once
// Integer-valued simple types: decimal numbers with their defaults and
// limits, hexadecimal numbers of several widths, 64-bit EMU distances, the
// conditional-formatting flag string, the plain double and the
// full-precision printing of numeric cell values.

#include "ooxml/simpletypes/SimpleTypes_Base.h"

namespace SimpleTypes
{
    namespace Detail
    {
        // Reads 8 hexadecimal digits; false (nothing stored) for a shorter
        // text, false with the non-digits read as 0 otherwise.
        bool ParseHex8(std::wstring_view s, unsigned int& value);
        // wcstoul in base 10 with a 32-bit unsigned long.
        unsigned int ReadUInt32Wrap(std::wstring_view s);
        std::wstring Hex(unsigned int v, int digits);
        // Reads the last up to four characters as hexadecimal digits.
        bool ParseShortHex(std::wstring_view s, int& value);
        unsigned short ReadCnfFlags(std::wstring_view s, unsigned short value);
        std::wstring CnfToString(unsigned short value);
    }

    // A decimal integer with a default used only before any text is parsed.
    template<int D = 0>
    class CDecimalNumber : public CSimpleType<int, D>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CDecimalNumber)
        int ParseValue(std::wstring& s) override { return this->m_eValue = Num::ReadInt32(s); }
        std::wstring ValueToString() const override { return Num::IntToString(this->m_eValue); }
    };

    // Read as a signed 32-bit integer, kept as its unsigned bit pattern.
    template<int D = 0>
    class CUnsignedDecimalNumber : public CSimpleType<unsigned int, D>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CUnsignedDecimalNumber)
        unsigned int ParseValue(std::wstring& s) override { return this->m_eValue = (unsigned int)Num::ReadInt32(s); }
        std::wstring ValueToString() const override { return Num::UIntToString(this->m_eValue); }
    };

    // The math spacing amounts: the same reading and printing.
    template<int D = 0>
    class CUnSignedInteger : public CSimpleType<unsigned int, D>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CUnSignedInteger)
        unsigned int ParseValue(std::wstring& s) override { return this->m_eValue = (unsigned int)Num::ReadInt32(s); }
        std::wstring ValueToString() const override { return Num::UIntToString(this->m_eValue); }
    };

    // Eighths of a point; "auto" keeps the value.
    template<int D = 0>
    class CEighthPointMeasure : public CSimpleType<int, D>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CEighthPointMeasure)
        int ParseValue(std::wstring& s) override
        {
            if (s == L"auto") return this->m_eValue;
            return this->m_eValue = s.empty() ? 0 : Num::ReadInt32(s);
        }
        std::wstring ValueToString() const override { return Num::IntToString(this->m_eValue); }
    };

    template<int D = 0>
    class CPointMeasure : public CSimpleType<int, D>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CPointMeasure)
        int ParseValue(std::wstring& s) override { return this->m_eValue = Num::ReadInt32(s); }
        std::wstring ValueToString() const override { return Num::IntToString(this->m_eValue); }
    };

    template<int D = 0>
    class CPixelsMeasure : public CSimpleType<int, D>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CPixelsMeasure)
        int ParseValue(std::wstring& s) override { return this->m_eValue = Num::ReadInt32(s); }
        std::wstring ValueToString() const override { return Num::IntToString(this->m_eValue); }
    };

    // An integer limited to [Lo, Hi] after reading.
    template<class Frame, int Lo, int Hi>
    class CClampedInteger : public Frame
    {
    public:
        int ParseValue(std::wstring& s) override
        {
            const int v = Num::ReadInt32(s);
            return this->m_eValue = v < Lo ? Lo : (v > Hi ? Hi : v);
        }
        std::wstring ValueToString() const override { return Num::IntToString(this->m_eValue); }
    };

    // Office Math counts, 1 to 255.
    template<int D = 1>
    class CInteger255 : public CClampedInteger<CSimpleType<int, D>, 1, 255>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CInteger255)
    };

    // Office Math argument size, -2 to 2.
    template<int D = 0>
    class CInteger2 : public CClampedInteger<CSimpleType<int, D>, -2, 2>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CInteger2)
    };

    // Office Math spacing rule, 0 to 4.
    template<int D = 0>
    class CSpacingRule : public CClampedInteger<CSimpleType<int, D>, 0, 4>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CSpacingRule)
    };

    // Horizontal text scale in percent, always within 0 to 600.
    template<int D = 100>
    class CTextScale : public CClampedInteger<CSimpleType<int, D>, 0, 600>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CTextScale)
        void SetValue(int v) override { this->m_eValue = v <= 0 ? 0 : (v >= 600 ? 600 : v); }
    };

    // Eight hexadecimal digits (revision identifiers, signatures).
    template<int D = 0>
    class CLongHexNumber : public CSimpleType<int, D>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CLongHexNumber)
        int ParseValue(std::wstring& s) override
        {
            unsigned int v = 0;
            return this->m_eValue = Detail::ParseHex8(s, v) ? int(v) : 0;
        }
        std::wstring ValueToString() const override { return Detail::Hex((unsigned int)this->m_eValue, 8); }
    };

    // Four hexadecimal digits; the last four characters of the text count.
    template<int D = 0>
    class CShortHexNumber : public CSimpleType<int, D>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CShortHexNumber)
        int ParseValue(std::wstring& s) override
        {
            int v = 0;
            return this->m_eValue = Detail::ParseShortHex(s, v) ? v : 0;
        }
        std::wstring ValueToString() const override { return Detail::Hex((unsigned int)this->m_eValue, 4); }
    };

    // One byte as two hexadecimal digits (theme shade and tint).
    template<int D = 0>
    class CUcharHexNumber : public CSimpleType<unsigned char, D>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CUcharHexNumber)
        unsigned char ParseValue(std::wstring& s) override
        {
            int hi = s.size() >= 2 ? Num::HexDigit(s[0]) : -1;
            int lo = s.size() >= 2 ? Num::HexDigit(s[1]) : -1;
            return this->m_eValue = (hi < 0 || lo < 0) ? 0 : (unsigned char)(hi * 16 + lo);
        }
        std::wstring ValueToString() const override { return Detail::Hex(this->m_eValue, 2); }
    };

    // 64-bit signed EMU offset of an anchored drawing.
    template<int D = 0>
    class CPositionOffset : public CSimpleType<long long, D>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CPositionOffset)
        long long ParseValue(std::wstring& s) override { return this->m_eValue = Num::ReadInt64(s); }
        std::wstring ValueToString() const override { return Num::IntToString(this->m_eValue); }
    };

    template<int D = 0>
    class CPositiveCoordinate : public CSimpleType<long long, D>
    {
    public:
        CPositiveCoordinate() = default;
        CPositiveCoordinate(const CPositiveCoordinate&) = default;
        CPositiveCoordinate& operator=(const CPositiveCoordinate&) = default;
        // Unlike the other classes, the text constructor parses the whole string.
        explicit CPositiveCoordinate(const std::wstring& sValue)
        {
            this->m_eValue = 0;
            std::wstring s(sValue);
            ParseValue(s);
        }
        long long ParseValue(std::wstring& s) override { return this->m_eValue = Num::ReadInt64(s); }
        std::wstring ValueToString() const override { return Num::IntToString(this->m_eValue); }
    };

    // Distance between a drawing and the text, read like wcstoul (32 bits).
    template<int D = 0>
    class CWrapDistance : public CSimpleType<long long, D>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CWrapDistance)
        long long ParseValue(std::wstring& s) override { return this->m_eValue = (long long)Detail::ReadUInt32Wrap(s); }
        std::wstring ValueToString() const override { return Num::IntToString(this->m_eValue); }
    };

    // Twelve conditional-formatting flags of table cells and rows.
    template<int D = 0>
    class CCnf : public CSimpleType<unsigned short, D>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CCnf)
        unsigned short ParseValue(std::wstring& s) override
        {
            return this->m_eValue = Detail::ReadCnfFlags(s, this->m_eValue);
        }
        std::wstring ValueToString() const override { return Detail::CnfToString(this->m_eValue); }
    };

    // A double with its own slot order.
    class CDouble
    {
    public:
        CDouble() = default;
        CDouble(const CDouble&) = default;
        CDouble& operator=(const CDouble&) = default;
        explicit CDouble(const std::wstring& s) { ParseValueChars(s.c_str()); }
        CDouble& operator=(const std::wstring& s)
        {
            ParseValueChars(s.c_str());
            return *this;
        }
        virtual ~CDouble();

        virtual double ParseValueConst(const std::wstring& s)
        {
            std::wstring c(s.c_str());
            return ParseValue(c);
        }
        virtual double ParseValueChars(const wchar_t* p)
        {
            std::wstring c(p ? p : L"");
            return ParseValue(c);
        }
        virtual double ParseValue(std::wstring& s) { return m_dValue = Num::ReadDouble(s); }
        virtual std::wstring ValueToString() const { return Num::DoubleToString(m_dValue); }
        virtual std::wstring ToString() const { return Num::DoubleToString(m_dValue); }

        double GetValue() const { return m_dValue; }
        void SetValue(double d) { m_dValue = d; }

    protected:
        double m_dValue = 0;
    };

    // A double as the C runtime's _gcvt gives it with 17 significant digits,
    // without a trailing decimal point ("2" for 2.0); numeric cell values.
    std::wstring FormatDoubleFullPrecision(double dValue);
}
