#pragma once
// OOX::RId: a relationship id. A text "rId" followed by a digit is held as its
// number (so "rId05" comes back as "rId5"); any other text is kept as text.
#include <cstdint>
#include <string>
#include <string_view>

namespace OOX
{
    class RId
    {
    public:
        RId() noexcept = default;
        explicit RId(uint32_t number) noexcept : m_id(number), m_bHasNumber(true) {}
        explicit RId(const std::wstring& text) { FromString(text); }
        explicit RId(const wchar_t* text) { FromString(text ? std::wstring(text) : std::wstring()); }

        // "rId" + digit: the number read after "rId" (decimal digits up to the
        // first other character, clamped to 2^31-1), flag set, no text.
        // Otherwise number 0, flag clear, the text kept.
        void FromString(std::wstring_view text);
        RId& operator=(const std::wstring& text)
        {
            FromString(text);
            return *this;
        }

        // The stored text when not empty; else "rId" + number when the flag is
        // set; else empty.
        std::wstring ToString() const;
        // The id whose number is one above this one's (flag set, no text).
        RId Next() const noexcept { return RId(m_id + 1); }

        uint32_t GetNumber() const noexcept { return m_id; }
        bool HasNumber() const noexcept { return m_bHasNumber; }
        const std::wstring& GetText() const noexcept { return m_sText; }

        bool operator==(const RId& other) const { return ToString() == other.ToString(); }

    private:
        uint32_t m_id = 0;
        std::wstring m_sText;
        bool m_bHasNumber = false;
    };

    // Elsewhere the same value is called a relationship reference.
    using CRelationshipRef = RId;
}
