#include "ooxml/common/XmlEscape.h"

namespace NSCommon
{
    namespace
    {
        std::wstring_view UpToNul(std::wstring_view text)
        {
            const size_t nul = text.find(L'\0');
            return nul == std::wstring_view::npos ? text : text.substr(0, nul);
        }
    }

    std::wstring EscapeXmlChars(std::wstring_view text, bool strict)
    {
        return XmlUtils::EncodeXmlText(strict ? text : UpToNul(text), XmlUtils::XmlEscapeEntities);
    }

    std::wstring EscapeXmlEntities(std::wstring_view text)
    {
        return XmlUtils::EncodeXmlText(UpToNul(text), XmlUtils::XmlEscapeEntities);
    }

    std::wstring EscapeXmlCharsAndBreaks(std::wstring_view text, bool strict)
    {
        return XmlUtils::EncodeXmlText(strict ? text : UpToNul(text),
                                       XmlUtils::XmlEscapeEntities | XmlUtils::XmlEscapeBreaks);
    }

    void EscapeXmlCharsInPlace(std::wstring& text) { text = EscapeXmlChars(text, true); }

    std::wstring CleanListText(std::wstring_view text, std::wstring_view separator)
    {
        std::wstring cleaned;
        cleaned.reserve(text.size());
        size_t start = 0;
        for (;;)
        {
            const size_t nul = text.find(L'\0', start);
            const std::wstring_view piece =
                text.substr(start, nul == std::wstring_view::npos ? text.npos : nul - start);
            for (wchar_t c : XmlUtils::EncodeXmlText(piece, XmlUtils::XmlEscapeDrop))
                if (static_cast<uint32_t>(c) >= 0x20) cleaned.push_back(c);
            if (nul == std::wstring_view::npos) break;
            cleaned.append(separator);
            start = nul + 1;
        }
        return cleaned;
    }

    void AppendEscapedAttributeValue(std::wstring& out, std::wstring_view value)
    {
        value = UpToNul(value);
        size_t start = 0;
        for (;;)
        {
            const size_t lf = value.find(L'\n', start);
            XmlUtils::AppendEncodedXmlText(out,
                                           value.substr(start, lf == std::wstring_view::npos ? value.npos : lf - start),
                                           XmlUtils::XmlEscapeEntities);
            if (lf == std::wstring_view::npos) return;
            out.append(L"&#10;");
            start = lf + 1;
        }
    }
}
