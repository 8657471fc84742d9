#pragma once
// Text-valued simple types whose setter does more than keep the text: the
// font table's panose number, and the VML path text.

#include "ooxml/simpletypes/SimpleTypes_Base.h"

namespace SimpleTypes
{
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
}

namespace SimpleTypes::Vml
{
    // A VML path text ("m0,0l10,10e"), kept unchanged.
    class CVmlPath : public CStringValue
    {
    public:
        CVmlPath() = default;
        explicit CVmlPath(const std::wstring& s) : CStringValue(s) {}
        CVmlPath& operator=(const std::wstring& s)
        {
            SetValue(s);
            return *this;
        }
    };
}
