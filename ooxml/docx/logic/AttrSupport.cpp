#include "ooxml/docx/logic/AttrSupport.h"

#include "ooxml/common/XmlEscape.h"

namespace OOX::Logic::AttrSupport
{
    void AppendEscapedAttribute(std::wstring& sOut, std::wstring_view sName, std::wstring_view sValue)
    {
        sOut.append(sName);
        sOut += L"=\"";
        NSCommon::AppendEscapedXmlAttribute(sOut, sValue);
        sOut += L"\" ";
    }
}
