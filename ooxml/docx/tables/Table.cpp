#include "ooxml/docx/tables/Table.h"

#include "ooxml/docx/logic/AttrSupport.h"

namespace OOX::Logic
{
    namespace
    {
        namespace Attr = ComplexTypes::Attr;
        const Attr::Entry<CTr> kTr[] = {
            Attr::Bind<CTr, &CTr::m_oRsidDel>(L"w:rsidDel"),
            Attr::Bind<CTr, &CTr::m_oRsidR>(L"w:rsidR"),
            Attr::Bind<CTr, &CTr::m_oRsidRPr>(L"w:rsidRPr"),
            Attr::Bind<CTr, &CTr::m_oRsidTr>(L"w:rsidTr"),
        };
    }

    CTbl::~CTbl() = default;

    void CTbl::ClearItems()
    {
        m_oTblGrid.Reset();
        m_oTableProperties = nullptr;
        m_nCountRow = 0;
        WritingElementWithChilds<>::ClearItems();
    }

    CTr::~CTr() = default;

    void CTr::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CTr>(oReader, *this, kTr, false);
    }

    void CTr::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        SkipNotReadYet(oReader);
    }
}
