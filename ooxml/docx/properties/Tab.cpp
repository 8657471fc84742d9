#include "ooxml/docx/properties/Tab.h"

#include "platform/bedrock/Xml.h"

namespace OOX::Logic
{
    CTab::CTab(OOX::Document* pMainDocument) : WritingElement(pMainDocument) {}
    CTab::CTab(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CTab::CTab(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CTab::~CTab() = default;

    void CTab::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (!oReader.IsEmptyNode()) oReader.ReadTillEnd();
    }
    void CTab::ReadNode(XmlUtils::CXmlNode&) {}
    void CTab::AppendXmlText(std::wstring& sOut) const { sOut += L"<w:tab />"; }
    OOX::EElementType CTab::ElementKind() const { return et_Logic_CTab; }
}
