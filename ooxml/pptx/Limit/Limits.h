#pragma once
// PPTX::Limit: the enumerated attribute values of the presentation model.
//
// A value keeps the exact XML word it was given. Setting it from text accepts
// only the class's own words (a few 3-D classes take any text); a word it
// does not accept leaves the value as it was. Each class converts its word to
// and from the one-byte code of the editor binary by its own table, with its
// own fallbacks for words and codes outside the table. The tables are data
// (Limits.def); one set of functions serves every class.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace PPTX::Limit
{
    class BaseLimit
    {
    public:
        // Stores the text unchecked (the concrete classes then store their
        // default word).
        explicit BaseLimit(const std::wstring& text = std::wstring()) : m_strValue(text) {}
        BaseLimit(const BaseLimit&) = default;
        BaseLimit& operator=(const BaseLimit&) = default;
        virtual ~BaseLimit() = default;

        virtual void SetFromString(const std::wstring& text) = 0;
        virtual unsigned char GetByteCode() const { return 0; }
        virtual void SetFromByteCode(const unsigned char&) {}

        const std::wstring& get() const noexcept { return m_strValue; }
        bool operator==(const BaseLimit& other) const noexcept { return m_strValue == other.m_strValue; }

        std::wstring m_strValue;
    };

    namespace Detail
    {
        enum class ECodes : uint8_t
        {
            Both,
            WriteOnly,
            None
        };
        enum class EOutOfRange : uint8_t
        {
            Keep,
            Fallback
        };
        enum class ECheck : uint8_t
        {
            Checked,
            Unchecked
        };

        // One class's table: its words in byte-code order and its rules.
        struct LimitSpec
        {
            const std::wstring_view* words;
            size_t count;
            std::wstring_view defaultWord;
            ECodes codes;
            uint8_t unknownCode;
            EOutOfRange outOfRange;
            std::wstring_view fallbackWord;
            ECheck check;
        };

        // The position of the word in the table, or -1.
        int FindWord(const LimitSpec& spec, std::wstring_view word) noexcept;
        void SetFromString(const LimitSpec& spec, std::wstring& value, const std::wstring& text);
        unsigned char GetByteCode(const LimitSpec& spec, const std::wstring& value) noexcept;
        void SetFromByteCode(const LimitSpec& spec, std::wstring& value, unsigned char code);

#define TX_LIMIT(Name, ...) extern const LimitSpec k##Name;
#include "ooxml/pptx/Limit/Limits.def"
#undef TX_LIMIT
    }

#define TX_LIMIT(Name, ...)                                                                                            \
    class Name : public BaseLimit                                                                                      \
    {                                                                                                                  \
    public:                                                                                                            \
        Name() : BaseLimit() { m_strValue = Detail::k##Name.defaultWord; }                                             \
        Name(const Name&) = default;                                                                                   \
        Name& operator=(const Name&) = default;                                                                        \
        void SetFromString(const std::wstring& text) override                                                          \
        {                                                                                                              \
            Detail::SetFromString(Detail::k##Name, m_strValue, text);                                                  \
        }                                                                                                              \
        unsigned char GetByteCode() const override { return Detail::GetByteCode(Detail::k##Name, m_strValue); }        \
        void SetFromByteCode(const unsigned char& code) override                                                       \
        {                                                                                                              \
            Detail::SetFromByteCode(Detail::k##Name, m_strValue, code);                                                \
        }                                                                                                              \
        virtual void SetValue(const std::wstring& text) { SetFromString(text); }                                       \
        static const Detail::LimitSpec& Spec() noexcept { return Detail::k##Name; }                                    \
    };
#include "ooxml/pptx/Limit/Limits.def"
#undef TX_LIMIT

    // The 190 preset colour names of the value layer's colour table; no byte
    // codes (the editor binary carries the name).
    class PrstClrVal : public BaseLimit
    {
    public:
        PrstClrVal() : BaseLimit() { m_strValue = L"black"; }
        PrstClrVal(const PrstClrVal&) = default;
        PrstClrVal& operator=(const PrstClrVal&) = default;
        void SetFromString(const std::wstring& text) override;
        virtual void SetValue(const std::wstring& text) { SetFromString(text); }
    };

    // The theme colour a colour map assigns: the twelve theme colour names
    // (and the word-processing long forms, stored as the short ones), coded
    // by the scheme colour numbers; codes set nothing.
    class ColorSchemeIndex : public BaseLimit
    {
    public:
        ColorSchemeIndex() : BaseLimit() { m_strValue = L"accent1"; }
        ColorSchemeIndex(const ColorSchemeIndex&) = default;
        ColorSchemeIndex& operator=(const ColorSchemeIndex&) = default;
        void SetFromString(const std::wstring& text) override;
        unsigned char GetByteCode() const override;
        virtual void SetValue(const std::wstring& text) { SetFromString(text); }
    };

    // The scheme colour numbers of the editor binary (the codes of
    // SchemeClrVal): the name of a number, "accent1" for one outside 0..16,
    // and the number of a name, 0 for a name outside the table.
    std::wstring_view SchemeColorName(unsigned int number) noexcept;
    unsigned char SchemeColorNumber(std::wstring_view name) noexcept;
}
