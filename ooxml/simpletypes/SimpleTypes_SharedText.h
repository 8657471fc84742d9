#pragma once
// Text-valued simple types (dates, languages, content types, form-field
// texts, relationship ids, panose, macro names), the math character and the
// GUID record.

#include "ooxml/simpletypes/SimpleTypes_Base.h"

#include <cstdint>

namespace SimpleTypes
{
    // The object is its text, kept unchanged.
#define SIMPLETYPES_TEXT_CLASS(Name)                                                                                   \
    class Name : public CStringValue                                                                                   \
    {                                                                                                                  \
    public:                                                                                                            \
        Name() = default;                                                                                              \
        explicit Name(const std::wstring& s) : CStringValue(s) {}                                                      \
        Name& operator=(const std::wstring& s)                                                                         \
        {                                                                                                              \
            SetValue(s);                                                                                               \
            return *this;                                                                                              \
        }                                                                                                              \
    };
    SIMPLETYPES_TEXT_CLASS(CDateTime)
    SIMPLETYPES_TEXT_CLASS(CLang)
    SIMPLETYPES_TEXT_CLASS(CContentType)
    SIMPLETYPES_TEXT_CLASS(CCalloutDrop)
    SIMPLETYPES_TEXT_CLASS(CRelationshipId)
#undef SIMPLETYPES_TEXT_CLASS

    // A text cut to its first N characters.
    template<std::size_t N>
    class CLimitedText
    {
    public:
        CLimitedText() = default;
        explicit CLimitedText(const std::wstring& s) { SetValue(s.c_str()); }
        CLimitedText& operator=(const std::wstring& s)
        {
            SetValue(s);
            return *this;
        }
        std::wstring SetValue(const std::wstring& s)
        {
            m_sValue = s.size() > N ? s.substr(0, N) : s;
            return m_sValue;
        }
        std::wstring SetValue(const wchar_t* p) { return SetValue(std::wstring(p ? p : L"")); }
        const std::wstring& GetValue() const { return m_sValue; }
        std::wstring ValueToString() const { return m_sValue; }
        std::wstring ToString() const { return m_sValue; }

    protected:
        std::wstring m_sValue;
    };
    class CFFHelpTextVal : public CLimitedText<256>
    {
    public:
        using CLimitedText::CLimitedText;
        using CLimitedText::operator=;
    };
    class CFFStatusTextVal : public CLimitedText<140>
    {
    public:
        using CLimitedText::CLimitedText;
        using CLimitedText::operator=;
    };
    class CFFName : public CLimitedText<65>
    {
    public:
        using CLimitedText::CLimitedText;
        using CLimitedText::operator=;
    };
    // A form field's entry or exit macro name: at most 33 characters.
    class CMacroName : public CLimitedText<33>
    {
    public:
        using CLimitedText::CLimitedText;
        using CLimitedText::operator=;
    };

    // The font table's "w:panose1": ten bytes as twenty hexadecimal digits.
    // A shorter text is padded on the right with "0" up to twenty
    // characters, a longer one cut to its first twenty; the digits are not
    // checked.
    class CPanose
    {
    public:
        CPanose() = default;
        explicit CPanose(const std::wstring& s) { SetValue(s.c_str()); }
        CPanose& operator=(const std::wstring& s)
        {
            SetValue(s);
            return *this;
        }

        std::wstring SetValue(const std::wstring& s);
        std::wstring SetValue(const wchar_t* p) { return SetValue(std::wstring(p ? p : L"")); }
        const std::wstring& GetValue() const { return m_sValue; }
        std::wstring ToString() const { return m_sValue; }
        std::wstring ValueToString() const { return m_sValue; }

        static constexpr std::size_t kLength = 20;

    protected:
        std::wstring m_sValue;
    };

    // The character of a math property: its text, with two parse slots.
    class CMChar
    {
    public:
        CMChar() = default;
        explicit CMChar(const std::wstring& s) { ParseValueChars(s.c_str()); }
        CMChar(const CMChar&) = default;
        CMChar& operator=(const CMChar&) = default;
        // Held through optional holders that delete it.
        virtual ~CMChar() = default;
        virtual std::wstring ParseValueConst(const std::wstring& s)
        {
            std::wstring c(s.c_str());
            return ParseValue(c);
        }
        virtual std::wstring ParseValueChars(const wchar_t* p)
        {
            std::wstring c(p ? p : L"");
            return ParseValue(c);
        }
        std::wstring ParseValue(const std::wstring& s)
        {
            m_sValue = s;
            return m_sValue;
        }
        const std::wstring& GetValue() const { return m_sValue; }
        std::wstring ValueToString() const { return m_sValue; }

    protected:
        std::wstring m_sValue;
    };

    // A GUID: a 32-bit number, two 16-bit numbers and eight bytes.
    class CGuid
    {
    public:
        CGuid() = default;
        explicit CGuid(const std::wstring& s) { ParseValue(s); }
        // Only the 38-character braced form is read, group by group; reading
        // stops at the first group that is not hexadecimal. True when every
        // group was read.
        bool ParseValue(std::wstring_view s);
        bool ParseValueChars(const wchar_t* p) { return ParseValue(std::wstring_view(p ? p : L"")); }
        // The braced upper-case form.
        std::wstring ToString() const;
        bool IsZero() const;

        std::uint32_t a = 0;
        std::uint16_t b = 0;
        std::uint16_t c = 0;
        std::uint8_t d[8] = {};
    };
}
