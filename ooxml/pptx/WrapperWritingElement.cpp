#include "ooxml/pptx/WrapperWritingElement.h"

#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/Xml.h"

namespace PPTX
{
    std::wstring WrapperWritingElement::ToXmlText() const
    {
        NSBinPptxRW::CXmlTextWriter oWriter(0);
        WriteXmlTo(oWriter);
        return oWriter.GetXmlString();
    }

    void WrapperWritingElement::SetParent(WrapperWritingElement* pParent)
    {
        m_pParentElement = pParent;
        m_pParentFile = pParent ? pParent->GetParentFile() : nullptr;
        LinkParents();
    }

    void WrapperWritingElement::SetParentFile(WrapperFile* pParentFile)
    {
        m_pParentFile = pParentFile;
        LinkParents();
    }

    void WrapperWritingElement::ReadXmlText(const std::wstring& sXml)
    {
        XmlUtils::CXmlNode oNode;
        if (!oNode.FromXmlString(sXml)) oNode.Clear();
        ReadNode(oNode);
    }

    void WrapperWritingElement::WriteXmlTo(NSBinPptxRW::CXmlTextWriter&) const {}
}
