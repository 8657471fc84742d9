#include "ooxml/pptx/WrapperWritingElement.h"

#include "ooxml/pptx/FileContainer.h"
#include "ooxml/pptx/Logic/SpTree.h"
#include "ooxml/pptx/Theme.h"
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

    bool WrapperWritingElement::IsInFileContainer() const { return GetParentFileContainer() != nullptr; }

    FileContainer* WrapperWritingElement::GetParentFileContainer() const
    {
        return dynamic_cast<FileContainer*>(m_pParentFile);
    }

    bool WrapperWritingElement::IsInSlide() const { return dynamic_cast<Slide*>(m_pParentFile) != nullptr; }

    bool WrapperWritingElement::IsInSlideLayout() const { return dynamic_cast<SlideLayout*>(m_pParentFile) != nullptr; }

    bool WrapperWritingElement::IsInSlideMaster() const { return GetParentSlideMaster() != nullptr; }

    SlideMaster* WrapperWritingElement::GetParentSlideMaster() const
    {
        return dynamic_cast<SlideMaster*>(m_pParentFile);
    }

    bool WrapperWritingElement::IsParentSpTree() const
    {
        return dynamic_cast<Logic::SpTree*>(m_pParentElement) != nullptr;
    }
}
