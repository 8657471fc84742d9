#pragma once
// The frame shared by every typed attribute value of the OOXML object models:
// enumerations and integers (CSimpleType and its spreadsheet twin), lengths
// held in points (CUniversalMeasure, CPoint), and the small number and
// keyword helpers all value classes use.

#include "platform/bedrock/Numbers.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace SimpleTypes
{
    // ---------------------------------------------------------------------
    // Number reading and printing in the C locale.
    // ---------------------------------------------------------------------
    namespace Num
    {
        // Reads a decimal integer the way the C runtime's _wtoi does: leading
        // white space, an optional sign, digits up to the first other
        // character; no digits gives 0; values beyond the 32-bit range give the
        // nearest limit.
        int ReadInt32(std::wstring_view s);
        // The same, clamped to the 64-bit range (_wtoi64).
        long long ReadInt64(std::wstring_view s);
        // Reads a decimal number like wcstod/_wtof: leading white space, sign,
        // digits, an optional fraction and exponent; "inf", "infinity" and "nan"
        // (any case) as the C runtime does; no number gives 0.
        double ReadDouble(std::wstring_view s);
        // Like ReadDouble, also telling how many characters were consumed
        // (0 when no number was found).
        double ReadDouble(std::wstring_view s, size_t& consumed);

        // "%.*g" with precision 17; "nan", "-nan", "inf", "-inf".
        std::wstring DoubleToString(double d);
        std::wstring IntToString(long long v);
        // Truncation toward zero into 32 bits; out-of-range values saturate
        // and NaN gives 0 (a plain cast would be undefined).
        int TruncToInt32(double d);
        long long TruncToInt64(double d);
        std::wstring UIntToString(unsigned long long v);

        // ASCII white space as the C locale knows it.
        constexpr bool IsSpace(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }
        constexpr int HexDigit(wchar_t c) { return NSNumbers::HexDigitValue(static_cast<char32_t>(c)); }
    }

    // ---------------------------------------------------------------------
    // Keyword tables: text <-> value, searched by binary search over a table
    // sorted once (at compile time) by text.
    // ---------------------------------------------------------------------
    struct KeywordEntry
    {
        std::wstring_view text;
        int value;
    };

    // What a parser stores for a text that is not in its table.
    enum : int
    {
        kParseDefault = INT32_MIN,       // the class's default (template argument)
        kParseUnchanged = INT32_MIN + 1  // the value stays as it was
    };

    struct KeywordSpec
    {
        const KeywordEntry* parse;  // sorted by text (ordinal, case-sensitive)
        std::size_t nParse;
        const KeywordEntry* print;  // value -> printed text (first match wins)
        std::size_t nPrint;
        int parseFallback;  // a value, kParseDefault or kParseUnchanged
        std::wstring_view printFallback;
    };

    // Finds the text in the sorted parse table; returns false when absent.
    [[nodiscard]] bool KeywordFind(const KeywordSpec& spec, std::wstring_view text, int& value);
    // The printed text of the value, or the spec's fallback text.
    std::wstring_view KeywordText(const KeywordSpec& spec, int value);
    // Full parse rule: table value, else the fallback (default / unchanged).
    inline int KeywordParse(const KeywordSpec& spec, std::wstring_view text, int current, int def)
    {
        int v;
        if (KeywordFind(spec, text, v)) return v;
        if (spec.parseFallback == kParseDefault) return def;
        if (spec.parseFallback == kParseUnchanged) return current;
        return spec.parseFallback;
    }

    // Parses a copy of the text up to its first NUL (none for null): the
    // value classes' entry points for texts they may not change.
    template<class Value>
    auto ParseCopy(Value& value, const wchar_t* pValue)
    {
        std::wstring sCopy(pValue ? pValue : L"");
        return value.ParseValue(sCopy);
    }

    // ---------------------------------------------------------------------
    // The frame of enumerated and integer values.
    // ---------------------------------------------------------------------
    namespace Detail
    {
        // The value and operations of CSimpleType and its spreadsheet twin.
        template<typename E, long long D>
        class CSimpleTypeFrame
        {
        public:
            CSimpleTypeFrame() : m_eValue(static_cast<E>(D)) {}
            CSimpleTypeFrame(const CSimpleTypeFrame&) = default;
            CSimpleTypeFrame& operator=(const CSimpleTypeFrame&) = default;
            virtual ~CSimpleTypeFrame() = default;

            virtual E GetValue() const { return m_eValue; }
            virtual void SetValue(E eValue) { m_eValue = eValue; }
            virtual E ParseValue(std::wstring& sValue) = 0;
            virtual std::wstring ValueToString() const = 0;
            virtual E ParseValueConst(const std::wstring& sValue) { return ParseCopy(*this, sValue.c_str()); }
            virtual E ParseValueChars(const wchar_t* pValue) { return ParseCopy(*this, pValue); }

        protected:
            E m_eValue;
        };
    }

    template<typename E, long long D = 0>
    class CSimpleType : public Detail::CSimpleTypeFrame<E, D>
    {
    };

    // A text-valued simple type: the object is its text.
    class CStringValue
    {
    public:
        CStringValue() = default;
        explicit CStringValue(const std::wstring& s) : m_sValue(s.c_str()) {}
        std::wstring SetValue(const std::wstring& s)
        {
            m_sValue = s;
            return m_sValue;
        }
        std::wstring SetValue(const wchar_t* p)
        {
            m_sValue = p ? p : L"";
            return m_sValue;
        }
        const std::wstring& GetValue() const { return m_sValue; }
        std::wstring ToString() const { return m_sValue; }
        std::wstring ValueToString() const { return m_sValue; }

    protected:
        std::wstring m_sValue;
    };

    // ---------------------------------------------------------------------
    // Lengths held in points.
    // ---------------------------------------------------------------------
    class CUniversalMeasure
    {
    public:
        CUniversalMeasure() = default;
        CUniversalMeasure(const CUniversalMeasure&) = default;
        CUniversalMeasure& operator=(const CUniversalMeasure&) = default;
        virtual ~CUniversalMeasure();

        virtual double ParseValue(std::wstring& sValue) = 0;
        virtual std::wstring ValueToString() const = 0;
        virtual double SetPoints(double dPoints)
        {
            m_dValue = dPoints;
            return m_dValue;
        }
        virtual double FromTwips(double dValue)
        {
            m_dValue = dValue / 20;
            return m_dValue;
        }
        virtual double FromMm(double dValue)
        {
            m_dValue = dValue * 72 / 10 / 2.54;
            return m_dValue;
        }
        virtual double FromInches(double dValue)
        {
            m_dValue = dValue * 72;
            return m_dValue;
        }
        virtual double FromEmu(double dValue)
        {
            m_dValue = dValue / 12700;
            return m_dValue;
        }

        double GetValue() const { return m_dValue; }
        bool IsUnits() const { return m_bUnit; }

        // Length in the unit the class reads bare numbers in.
        double ToPoints() const { return m_dValue; }
        double ToTwips() const { return m_dValue * 20; }
        double ToInches() const { return m_dValue / 72; }

        // Reads a number with an optional unit suffix (cm, mm, in, pt, pc, pi);
        // a bare number is divided by dFactor (units of the class per point).
        void Parse(std::wstring_view sValue, double dFactor);

    protected:
        bool m_bUnit = false;
        double m_dValue = 0;
    };

    // Adds the two further parsing entry points every concrete measure has.
    class CMeasure : public CUniversalMeasure
    {
    public:
        virtual double ParseValueConst(const std::wstring& sValue) { return ParseCopy(*this, sValue.c_str()); }
        virtual double ParseValueChars(const wchar_t* pValue) { return ParseCopy(*this, pValue); }
    };

    // A length whose text form is points followed by "pt"; bare numbers are
    // points.
    class CPoint : public CMeasure
    {
    public:
        CPoint() = default;
        explicit CPoint(const std::wstring& sValue) { ParseValueChars(sValue.c_str()); }
        CPoint& operator=(const std::wstring& sValue)
        {
            ParseValueChars(sValue.c_str());
            return *this;
        }

        double ParseValue(std::wstring& sValue) override;
        std::wstring ValueToString() const override;
    };
}

namespace SimpleTypes
{
    // ---------------------------------------------------------------------
    // One template serves every keyword-valued class: the class's table
    // (KeywordSpec) gives the texts, the values and the fallbacks.
    // ---------------------------------------------------------------------
    template<class Frame, const KeywordSpec& Spec, long long D>
    class CKeywordValue : public Frame
    {
    public:
        using ValueType = decltype(std::declval<const Frame&>().GetValue());

        ValueType ParseValue(std::wstring& sValue) override
        {
            this->m_eValue = static_cast<ValueType>(KeywordParse(Spec, sValue, int(this->m_eValue), int(D)));
            return this->m_eValue;
        }
        std::wstring ValueToString() const override { return std::wstring(KeywordText(Spec, int(this->m_eValue))); }
        // Allocation-free parse of a text that is not a std::wstring.
        ValueType ParseView(std::wstring_view sValue)
        {
            this->m_eValue = static_cast<ValueType>(KeywordParse(Spec, sValue, int(this->m_eValue), int(D)));
            return this->m_eValue;
        }
    };
}

// Declares a keyword-valued class Name<D> over the enumeration EName whose
// texts are in Spec (a KeywordSpec defined in the family's .cpp), with the
// frame default FrameDefault.
#define SIMPLETYPES_KEYWORD_CLASS_FD(Frame, Name, EName, DefaultValue, FrameDefault, Spec)                             \
    template<int D = DefaultValue>                                                                                     \
    class Name : public ::SimpleTypes::CKeywordValue<Frame<EName, FrameDefault>, Spec, FrameDefault>                   \
    {                                                                                                                  \
    public:                                                                                                            \
        SIMPLETYPES_VALUE_CTORS(Name)                                                                                  \
    };

// The common case: the frame default is the class's own number D.
#define SIMPLETYPES_KEYWORD_CLASS(Frame, Name, EName, DefaultValue, Spec)                                              \
    SIMPLETYPES_KEYWORD_CLASS_FD(Frame, Name, EName, DefaultValue, D, Spec)

// Constructors every value class has: default, copy, from text (the
// default first, then the text parsed up to its first NUL) and text
// assignment.
#define SIMPLETYPES_VALUE_CTORS(Name)                                                                                  \
    Name() = default;                                                                                                  \
    Name(const Name&) = default;                                                                                       \
    Name& operator=(const Name&) = default;                                                                            \
    explicit Name(const std::wstring& sValue) { this->ParseValueChars(sValue.c_str()); }                               \
    Name& operator=(const std::wstring& sValue)                                                                        \
    {                                                                                                                  \
        this->ParseValueChars(sValue.c_str());                                                                         \
        return *this;                                                                                                  \
    }

// X-list helpers: each family lists X(identifier, value, text).
#define SIMPLETYPES_ENUMERATOR(id, value, text) id = value,

namespace SimpleTypes::Spreadsheet
{
    // The spreadsheet model's twin of the frame: same value, same operations.
    template<typename E, long long D = 0>
    class CSimpleType : public ::SimpleTypes::Detail::CSimpleTypeFrame<E, D>
    {
    };
}
