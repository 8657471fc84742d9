#include "ooxml/docx/logic/TxbxContent.h"

#include "ooxml/docx/logic/ContentDispatch.h"
#include "platform/bedrock/Xml.h"

namespace OOX::Logic
{
    CTxbxContent::CTxbxContent(OOX::Document* pMainDocument) : WritingElementWithChilds<>(pMainDocument) {}
    CTxbxContent::~CTxbxContent() = default;

    void CTxbxContent::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ClearItems();
        if (oReader.IsEmptyNode()) return;
        ReadContent(oReader, kContentBlock, m_pMainDocument, m_arrItems);
    }

    void CTxbxContent::ReadNode(XmlUtils::CXmlNode&) {}

    void CTxbxContent::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:txbxContent>";
        AppendItems(sOut, m_arrItems);
        sOut += L"</w:txbxContent>";
    }

    OOX::EElementType CTxbxContent::ElementKind() const { return et_Logic_CTxbxContent; }
}
