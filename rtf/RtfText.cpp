#include "rtf/RtfText.h"

#include "ooxml/common/XmlEscape.h"
#include "rtf/RtfDocument.h"

int ResolveCodePage(const RtfDocument& document, int codePage)
{
    int result = codePage;
    if (result == -1)
    {
        switch (document.m_oProperty.m_eCodePage)
        {
            case 1:
                result = IsSet(document.m_oProperty.m_nAnsiCodePage) ? document.m_oProperty.m_nAnsiCodePage : 0;
                break;
            case 2: result = 2; break;
            case 3: result = 437; break;
            case 4: result = 850; break;
            default: result = -1; break;
        }
    }
    if (result == 0 || result == -1)
    {
        const int language = document.m_nLocaleId > 0 ? RtfUtils::CodePageOfLanguage(document.m_nLocaleId) : 0;
        result = language > 0 ? language : 0;
    }
    return result;
}

int CodePageOfRunFont(const RtfDocument& document, const RtfCharProperty* properties)
{
    if (!properties) return -1;
    const RtfFont* font = document.m_oFontTable.FindById(properties->m_nFont);
    if (!font) return -1;
    if (IsSet(font->m_nCharset)) return RtfUtils::CharsetToCodePage(font->m_nCharset);
    if (IsSet(font->m_nCodePage)) return font->m_nCodePage;
    return -1;
}

std::wstring EncodeRtfText(std::wstring_view text, RtfDocument& document, int codePage)
{
    std::wstring out;
    if (text.empty()) return out;
    document.m_oEncoder.AppendRtf(out, text, ResolveCodePage(document, codePage));
    return out;
}

std::wstring EncodeRunText(std::wstring_view text, RtfDocument& document, const RtfCharProperty* properties)
{
    return EncodeRtfText(text, document, CodePageOfRunFont(document, properties));
}

std::wstring EscapeXmlText(std::wstring_view text) { return NSCommon::EscapeXmlChars(text); }

void AppendEscapedXml(std::wstring& out, std::wstring_view text) { NSCommon::AppendEscapedXmlChars(out, text); }
