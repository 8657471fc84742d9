#include "ooxml/pptx/Logic/HeadingVariant.h"

#include "ooxml/common/XmlEscape.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/Numbers.h"
#include "platform/bedrock/Xml.h"

namespace PPTX::Logic
{
    void HeadingVariant::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        XmlUtils::CXmlNode oI4 = oNode.ReadNodeNoNS(L"i4");
        if (oI4.IsValid())
        {
            variantType.SetFromString(L"i4");
            intContent.SetFromString(oI4.GetText());
            return;
        }
        variantType.SetFromString(L"lpstr");
        stringContent = oNode.ReadNodeNoNS(L"lpstr").GetTextExt();
    }

    std::wstring HeadingVariant::ToXmlText() const
    {
        if (variantType.IsSet() && variantType->get() == L"i4")
            return L"<vt:variant><vt:i4>" + NSNumbers::ToWString(intContent.GetValueOr(0)) + L"</vt:i4></vt:variant>";
        return L"<vt:variant><vt:lpstr>" + NSCommon::EscapeXmlChars(stringContent.GetValueOr(std::wstring())) +
               L"</vt:lpstr></vt:variant>";
    }

    void HeadingVariant::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const { oWriter.WriteString(ToXmlText()); }

    void PartTitle::ReadNode(XmlUtils::CXmlNode& oNode) { title = oNode.GetTextExt(); }

    std::wstring PartTitle::ToXmlText() const
    {
        return L"<vt:lpstr>" + NSCommon::EscapeXmlChars(title) + L"</vt:lpstr>";
    }

    void PartTitle::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const { oWriter.WriteString(ToXmlText()); }
}
