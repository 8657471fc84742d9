#include "ooxml/docx/tables/Table.h"

#include <climits>

#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/ContentDispatch.h"
#include "ooxml/docx/logic/ReadSupport.h"

namespace OOX::Logic
{
    using namespace AttrSupport;

    namespace
    {
        const Attr::Entry<CTr> kTr[] = {
            Attr::Bind<CTr, &CTr::m_oRsidDel>(L"w:rsidDel"),
            Attr::Bind<CTr, &CTr::m_oRsidR>(L"w:rsidR"),
            Attr::Bind<CTr, &CTr::m_oRsidRPr>(L"w:rsidRPr"),
            Attr::Bind<CTr, &CTr::m_oRsidTr>(L"w:rsidTr"),
        };

        const Attr::Entry<CTc> kTc[] = {
            Attr::Bind<CTc, &CTc::m_sId>(L"w:id"),
        };

        // The running column sum of a row, kept within 32 bits.
        int AddSpan(int nSum, int nSpan)
        {
            const long long nTotal = static_cast<long long>(nSum) + nSpan;
            if (nTotal > INT_MAX) return INT_MAX;
            if (nTotal < INT_MIN) return INT_MIN;
            return static_cast<int>(nTotal);
        }

        // The table's own children.
        bool ReadTableChild(void* pContext, const std::wstring& sName, XmlUtils::CXmlLiteReader& oReader,
                            std::vector<WritingElement*>& arrItems)
        {
            CTbl& oTable = *static_cast<CTbl*>(pContext);
            if (sName == L"w:tr")
            {
                CTr* pRow = new CTr(oTable.m_pMainDocument);
                arrItems.push_back(pRow);
                pRow->ReadStream(oReader);
                ++oTable.m_nCountRow;
                return true;
            }
            if (sName == L"w:tblPr")
            {
                CTableProperty* pProperties = new CTableProperty(oTable.m_pMainDocument);
                arrItems.push_back(pProperties);
                oTable.m_oTableProperties = pProperties;
                pProperties->ReadStream(oReader);
                return true;
            }
            if (sName == L"w:tblGrid")
            {
                // A second grid adds its columns to the first.
                if (!oTable.m_oTblGrid.IsSet()) oTable.m_oTblGrid.AttachElement(new CTblGrid(oTable.m_pMainDocument));
                oTable.m_oTblGrid->ReadStream(oReader);
                return true;
            }
            return false;
        }

        struct RowContext
        {
            CTr* pRow;
            int nSum;
        };

        bool ReadRowChild(void* pContext, const std::wstring& sName, XmlUtils::CXmlLiteReader& oReader,
                          std::vector<WritingElement*>& arrItems)
        {
            RowContext& oContext = *static_cast<RowContext*>(pContext);
            CTr& oRow = *oContext.pRow;
            if (sName == L"w:tc")
            {
                CTc* pCell = new CTc(oRow.m_pMainDocument);
                arrItems.push_back(pCell);
                pCell->ReadStream(oReader);
                pCell->m_nGridColumn = oContext.nSum;
                oContext.nSum = AddSpan(oContext.nSum, pCell->GridSpan());
                return true;
            }
            if (sName == L"w:trPr")
            {
                // Later w:trPr are read into the first.
                if (!oRow.m_pTableRowProperties)
                {
                    oRow.m_pTableRowProperties = new CTableRowProperties(oRow.m_pMainDocument);
                    arrItems.push_back(oRow.m_pTableRowProperties);
                }
                oRow.m_pTableRowProperties->ReadStream(oReader);
                return true;
            }
            if (sName == L"w:tblPrEx")
            {
                CTblPrEx* pExceptions = new CTblPrEx(oRow.m_pMainDocument);
                arrItems.push_back(pExceptions);
                pExceptions->ReadStream(oReader);
                return true;
            }
            return false;
        }

        bool ReadCellChild(void* pContext, const std::wstring& sName, XmlUtils::CXmlLiteReader& oReader,
                           std::vector<WritingElement*>& arrItems)
        {
            CTc& oCell = *static_cast<CTc*>(pContext);
            if (sName != L"w:tcPr") return false;
            if (!oCell.m_pTableCellProperties)
            {
                oCell.m_pTableCellProperties = new CTableCellProperties(oCell.m_pMainDocument);
                arrItems.push_back(oCell.m_pTableCellProperties);
            }
            oCell.m_pTableCellProperties->ReadStream(oReader);
            return true;
        }

        // The DOM walk of a container: every child element in document order,
        // the container's own names through fnOwn, the rest through the
        // content dispatch of the set.
        template<class Fn>
        void ReadChildNodes(XmlUtils::CXmlNode& oNode, uint32_t nSet, std::vector<WritingElement*>& arrItems,
                            Fn&& fnOwn)
        {
            CNestingGuard oGuard;
            if (oGuard.Refused()) return;
            XmlUtils::CXmlNodes oChildren;
            if (!oNode.GetNodes(L"*", oChildren)) return;
            for (int i = 0; i < oChildren.GetCount(); ++i)
            {
                XmlUtils::CXmlNode oChild;
                if (!oChildren.GetAt(i, oChild)) continue;
                if (!fnOwn(oChild.GetName(), oChild)) ReadContentNodeChild(oChild, nSet, arrItems);
            }
        }
    }

    // ---- w:tbl ----
    CTbl::CTbl(OOX::Document* pMainDocument) : WritingElementWithChilds<>(pMainDocument) {}
    CTbl::CTbl(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr) { ReadStream(oReader); }
    CTbl::CTbl(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }
    CTbl::~CTbl() { m_oTableProperties = nullptr; }

    void CTbl::ClearItems()
    {
        m_oTblGrid.Reset();
        m_oTableProperties = nullptr;
        m_nCountRow = 0;
        WritingElementWithChilds<>::ClearItems();
    }

    void CTbl::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ReadContent(oReader, kContentTableMarks, m_pMainDocument, m_arrItems, &ReadTableChild, this);
    }

    void CTbl::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        ReadChildNodes(oNode, kContentTableMarksNode, m_arrItems,
                       [&](const std::wstring& sName, XmlUtils::CXmlNode& oChild)
                       {
                           if (sName == L"w:tr")
                           {
                               m_arrItems.push_back(new CTr(oChild));
                               ++m_nCountRow;
                               return true;
                           }
                           if (sName == L"w:tblPr")
                           {
                               m_oTableProperties = new CTableProperty(oChild);
                               m_arrItems.push_back(m_oTableProperties);
                               return true;
                           }
                           if (sName == L"w:tblGrid")
                           {
                               m_oTblGrid.AttachElement(new CTblGrid(oChild));
                               return true;
                           }
                           return false;
                       });
    }

    void CTbl::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:tbl>";
        if (m_oTblGrid.IsSet()) m_oTblGrid->AppendXmlText(sOut);
        AppendItems(sOut, m_arrItems);
        sOut += L"</w:tbl>";
    }

    OOX::EElementType CTbl::ElementKind() const { return et_Logic_CTbl; }

    // ---- w:tr ----
    CTr::CTr(OOX::Document* pMainDocument) : WritingElementWithChilds<>(pMainDocument) {}
    CTr::CTr(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr) { ReadStream(oReader); }
    CTr::CTr(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }
    CTr::~CTr() { m_pTableRowProperties = nullptr; }

    void CTr::ClearItems()
    {
        m_pTableRowProperties = nullptr;
        m_oRsidDel.Reset();
        m_oRsidR.Reset();
        m_oRsidRPr.Reset();
        m_oRsidTr.Reset();
        WritingElementWithChilds<>::ClearItems();
    }

    void CTr::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CTr>(oReader, *this, kTr, false);
    }

    void CTr::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        RowContext oContext{this, 0};
        ReadContent(oReader, kContentTableMarks, m_pMainDocument, m_arrItems, &ReadRowChild, &oContext);
        m_nCellSpanTotal = oContext.nSum;
    }

    void CTr::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Attr::ReadNode<CTr>(oNode, *this, kTr);
        int nSum = 0;
        ReadChildNodes(oNode, kContentTableMarksNode, m_arrItems,
                       [&](const std::wstring& sName, XmlUtils::CXmlNode& oChild)
                       {
                           if (sName == L"w:tc")
                           {
                               CTc* pCell = new CTc(oChild);
                               m_arrItems.push_back(pCell);
                               pCell->m_nGridColumn = nSum;
                               nSum = AddSpan(nSum, pCell->GridSpan());
                               return true;
                           }
                           if (sName == L"w:trPr")
                           {
                               m_pTableRowProperties = new CTableRowProperties(oChild);
                               m_arrItems.push_back(m_pTableRowProperties);
                               return true;
                           }
                           if (sName == L"w:tblPrEx")
                           {
                               m_arrItems.push_back(new CTblPrEx(oChild));
                               return true;
                           }
                           return false;
                       });
        m_nCellSpanTotal = nSum;
    }

    void CTr::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:tr ";
        AppendAttributes<CTr>(sOut, *this, kTr);
        sOut += L'>';
        AppendItems(sOut, m_arrItems);
        sOut += L"</w:tr>";
    }

    OOX::EElementType CTr::ElementKind() const { return et_Logic_CTr; }

    // ---- w:tc ----
    CTc::CTc(OOX::Document* pMainDocument) : WritingElementWithChilds<>(pMainDocument) {}
    CTc::CTc(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr) { ReadStream(oReader); }
    CTc::CTc(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }
    CTc::~CTc() { m_pTableCellProperties = nullptr; }

    void CTc::ClearItems()
    {
        m_pTableCellProperties = nullptr;
        m_nGridColumn = 0;
        m_sId.Reset();
        WritingElementWithChilds<>::ClearItems();
    }

    void CTc::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CTc>(oReader, *this, kTc, true);
    }

    void CTc::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        ReadContent(oReader, kContentBlock, m_pMainDocument, m_arrItems, &ReadCellChild, this);
    }

    void CTc::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Attr::ReadNode<CTc>(oNode, *this, kTc);
        ReadChildNodes(oNode, kContentBlockNode, m_arrItems,
                       [&](const std::wstring& sName, XmlUtils::CXmlNode& oChild)
                       {
                           if (sName != L"w:tcPr") return false;
                           m_pTableCellProperties = new CTableCellProperties(oChild);
                           m_arrItems.push_back(m_pTableCellProperties);
                           return true;
                       });
    }

    void CTc::AppendXmlText(std::wstring& sOut) const
    {
        if (m_sId.IsSet())
        {
            sOut += L"<w:tc w:id=\"";
            NSCommon::AppendEscapedXmlAttribute(sOut, std::wstring_view(m_sId->c_str()));
            sOut += L"\">";
        }
        else
            sOut += L"<w:tc>";
        AppendItems(sOut, m_arrItems);
        sOut += L"</w:tc>";
    }

    OOX::EElementType CTc::ElementKind() const { return et_Logic_CTc; }

    int CTc::GridSpan() const
    {
        if (m_pTableCellProperties && m_pTableCellProperties->m_oGridSpan.IsSet() &&
            m_pTableCellProperties->m_oGridSpan->m_oVal.IsSet())
            return *m_pTableCellProperties->m_oGridSpan->m_oVal;
        return 1;
    }
}
