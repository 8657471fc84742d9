#include "platform/bedrock/StringBuilder.h"

#include "platform/bedrock/Numbers.h"
#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/XmlEscape.h"

#include <cstring>

namespace NSStringUtils
{
    namespace
    {
        std::wstring_view ViewOf(const wchar_t* text, long length)
        {
            if (!text) return std::wstring_view();
            if (length < 0) return std::wstring_view(text);
            return std::wstring_view(text, static_cast<size_t>(length));
        }
    }

    std::wstring EncodeXmlString(std::wstring_view text) { return XmlUtils::EncodeXmlText(text); }

    void CStringBuilder::WriteEncodeXmlString(std::wstring_view text) { XmlUtils::AppendEncodedXmlText(m_data, text); }

    void CStringBuilder::WriteEncodeXmlString(const wchar_t* text, long length)
    {
        XmlUtils::AppendEncodedXmlText(m_data, ViewOf(text, length));
    }

    void CStringBuilder::WriteEncodeXmlStringHHHH(std::wstring_view text)
    {
        XmlUtils::AppendEncodedXmlText(m_data, text, XmlUtils::XmlEscapeEntities | XmlUtils::XmlEscapeHHHH);
    }

    void CStringBuilder::WriteEncodeXmlStringHHHH(const wchar_t* text, long length)
    {
        WriteEncodeXmlStringHHHH(ViewOf(text, length));
    }

    void CStringBuilder::WriteEncodeXmlChar(wchar_t c)
    {
        XmlUtils::AppendEncodedXmlText(m_data, std::wstring_view(&c, 1));
    }

    void CStringBuilder::StartNode(std::wstring_view name)
    {
        m_data.push_back(L'<');
        m_data.append(name);
    }

    void CStringBuilder::EndNode(std::wstring_view name)
    {
        m_data.append(L"</");
        m_data.append(name);
        m_data.push_back(L'>');
    }

    void CStringBuilder::WriteAttributeEncodeXml(std::wstring_view name, std::wstring_view value)
    {
        m_data.push_back(L' ');
        m_data.append(name);
        m_data.append(L"=\"");
        XmlUtils::AppendEncodedXmlText(m_data, value);
        m_data.push_back(L'"');
    }

    void CStringBuilder::WriteAttribute(std::wstring_view name, std::wstring_view value)
    {
        m_data.push_back(L' ');
        m_data.append(name);
        m_data.append(L"=\"");
        m_data.append(value);
        m_data.push_back(L'"');
    }

    void CStringBuilder::WriteAttribute(std::wstring_view name, int value)
    {
        WriteAttribute(name, NSNumbers::ToWString(value));
    }
    void CStringBuilder::WriteAttribute(std::wstring_view name, unsigned int value)
    {
        WriteAttribute(name, NSNumbers::ToWStringU(value));
    }
    void CStringBuilder::WriteAttribute(std::wstring_view name, long long value)
    {
        WriteAttribute(name, NSNumbers::ToWString(value));
    }
    void CStringBuilder::WriteAttribute(std::wstring_view name, unsigned long long value)
    {
        WriteAttribute(name, NSNumbers::ToWStringU(value));
    }
    void CStringBuilder::WriteAttribute(std::wstring_view name, double value)
    {
        WriteAttribute(name, NSNumbers::DoubleToWString(value));
    }
    void CStringBuilder::WriteAttribute(std::wstring_view name, bool value)
    {
        WriteAttribute(name, std::wstring_view(value ? L"1" : L"0"));
    }

    void CStringBuilder::AddInt(int value) { m_data.append(NSNumbers::ToWString(value)); }
    void CStringBuilder::AddUInt(unsigned int value) { m_data.append(NSNumbers::ToWStringU(value)); }
    void CStringBuilder::AddInt64(long long value) { m_data.append(NSNumbers::ToWString(value)); }

    namespace
    {
        // value / divisor (10 or 100) with the fraction's trailing zeros dropped.
        std::wstring DividedText(int value, int divisor, int fractionDigits)
        {
            long long v = value;
            std::wstring out;
            if (v < 0)
            {
                out.push_back(L'-');
                v = -v;
            }
            out += NSNumbers::ToWString(v / divisor);
            std::wstring fraction = NSNumbers::ToWString(v % divisor);
            if (fraction != L"0")
            {
                fraction.insert(0, static_cast<size_t>(fractionDigits) - fraction.size(), L'0');
                while (fraction.back() == L'0')
                    fraction.pop_back();
                out.push_back(L'.');
                out += fraction;
            }
            return out;
        }
    }

    void CStringBuilder::AddIntDel100(int value) { m_data.append(DividedText(value, 100, 2)); }
    void CStringBuilder::AddIntDel10(int value) { m_data.append(DividedText(value, 10, 1)); }

    void CStringBuilder::AddDouble(double value, int significantDigits)
    {
        if (value != value || value - value != 0)  // NaN or infinite
        {
            m_data.push_back(L'0');
            return;
        }
        m_data.append(NSNumbers::DoubleToWString(value, significantDigits));
    }

    void CStringBuilder::WriteHexColor3(unsigned int colour)
    {
        const unsigned int rgb = ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
        m_data.push_back(L'#');
        m_data.append(NSNumbers::ToHexW(rgb, 6, true));
    }

    void CStringBuilder::WriteHexInt(unsigned int value, int digits)
    {
        m_data.append(NSNumbers::ToHexW(value, digits, true));
    }

    bool CStringBuilder::IsSpace() const
    {
        if (m_data.empty()) return false;
        const wchar_t c = m_data.back();
        return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r';
    }

    void CStringBuilder::RemoveLastSpaces()
    {
        while (IsSpace())
            m_data.pop_back();
    }

    // ---------------------------------------------------------------- CStringBuilderA

    void CStringBuilderA::WriteStringW(std::wstring_view text) { m_data.append(NSUnicode::WideToUtf8(text)); }

    void CStringBuilderA::WriteEncodeXmlString(std::wstring_view text)
    {
        XmlUtils::AppendEncodedXmlTextUtf8(m_data, text);
    }

    void CStringBuilderA::WriteEncodeXmlString(std::string_view utf8)
    {
        XmlUtils::AppendEncodedXmlTextUtf8(m_data, utf8);
    }

    void CStringBuilderA::AddInt(int value) { m_data.append(NSNumbers::ToString(value)); }
    void CStringBuilderA::AddUInt(unsigned int value) { m_data.append(NSNumbers::ToString(value)); }
    void CStringBuilderA::AddInt64(long long value) { m_data.append(NSNumbers::ToString(value)); }

    void CStringBuilderA::AddDouble(double value, int significantDigits)
    {
        if (value != value || value - value != 0)
        {
            m_data.push_back('0');
            return;
        }
        m_data.append(NSNumbers::DoubleToString(value, significantDigits));
    }

    // ---------------------------------------------------------------- string_replace

    namespace
    {
        template<typename Str>
        void ReplaceAll(Str& text, const Str& from, const Str& to)
        {
            if (from.empty()) return;
            size_t pos = 0;
            while ((pos = text.find(from, pos)) != Str::npos)
            {
                text.replace(pos, from.size(), to);
                pos += to.size();
            }
        }
    }

    void string_replace(std::wstring& text, const std::wstring& from, const std::wstring& to)
    {
        ReplaceAll(text, from, to);
    }
    void string_replaceA(std::string& text, const std::string& from, const std::string& to)
    {
        ReplaceAll(text, from, to);
    }
}
