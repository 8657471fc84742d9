#include "ooxml/docx/sections/SectionProperty.h"

#include "ooxml/docx/DocxFlat.h"
#include "ooxml/docx/HeaderFooter.h"
#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/ChildTable.h"

namespace OOX::Logic
{
    using namespace AttrSupport;

    namespace
    {
        namespace C = Children;
        using S = CSectionProperty;

        const Attr::Entry<S> kSectionAttrs[] = {
            Attr::Bind<S, &S::m_oRsidDel>(L"w:rsidDel"),
            Attr::Bind<S, &S::m_oRsidR>(L"w:rsidR"),
            Attr::Bind<S, &S::m_oRsidRPr>(L"w:rsidRPr"),
            Attr::Bind<S, &S::m_oRsidSect>(L"w:rsidSect"),
        };

        // A header or footer written inline (a flat document): read into a
        // part, referred to by an id numbered across the document.
        void ReadInline(S& h, XmlUtils::CXmlLiteReader& r, bool bHeader)
        {
            OOX::CHdrFtr* pPart = new OOX::CHdrFtr(h.m_pMainDocument);
            pPart->ReadStream(r);
            OOX::CDocxFlat* pFlat = dynamic_cast<OOX::CDocxFlat*>(h.m_pMainDocument);
            COwnedList<ComplexTypes::Word::CHdrFtrRef>& oList =
                bHeader ? h.m_arrHeaderReference : h.m_arrFooterReference;
            const size_t nNumber = pFlat ? pFlat->NextInlineHeaderFooterNumber(bHeader) : oList.size() + 1;
            const std::wstring sId = (bHeader ? L"hdrId" : L"ftrId") + std::to_wstring(nNumber);
            auto* pReference = new ComplexTypes::Word::CHdrFtrRef();
            pReference->m_oId = SimpleTypes::CRelationshipId(sId);
            if (pPart->m_oType.IsSet()) pReference->m_oType = *pPart->m_oType;
            oList.push_back(pReference);
            if (pFlat)
                pFlat->AddHeaderFooter(sId, pPart);
            else
                delete pPart;
        }
        void StreamHeader(S& h, XmlUtils::CXmlLiteReader& r) { ReadInline(h, r, true); }
        void StreamFooter(S& h, XmlUtils::CXmlLiteReader& r) { ReadInline(h, r, false); }

        const C::Entry<S> kSection[] = {
            C::Holder<S, &S::m_oBidi>(L"w:bidi"),
            C::Element<S, &S::m_oCols>(L"w:cols"),
            C::Holder<S, &S::m_oDocGrid>(L"w:docGrid"),
            C::Element<S, &S::m_oEndnotePr>(L"w:endnotePr"),
            C::HolderList<S, &S::m_arrFooterReference>(L"w:footerReference", C::kNotInChange),
            C::Element<S, &S::m_oFootnotePr>(L"w:footnotePr"),
            C::Holder<S, &S::m_oFormProt>(L"w:formProt"),
            C::HolderList<S, &S::m_arrHeaderReference>(L"w:headerReference", C::kNotInChange),
            C::Holder<S, &S::m_oLnNumType>(L"w:lnNumType"),
            C::Holder<S, &S::m_oNoEndnote>(L"w:noEndnote"),
            C::Holder<S, &S::m_oPaperSrc>(L"w:paperSrc"),
            C::Element<S, &S::m_oPgBorders>(L"w:pgBorders"),
            C::Holder<S, &S::m_oPgMar>(L"w:pgMar"),
            C::Holder<S, &S::m_oPgNumType>(L"w:pgNumType"),
            C::Holder<S, &S::m_oPgSz>(L"w:pgSz"),
            C::Holder<S, &S::m_oPrinterSettings>(L"w:printerSettings"),
            C::Holder<S, &S::m_oRtlGutter>(L"w:rtlGutter"),
            C::Element<S, &S::m_oSectPrChange>(L"w:sectPrChange", C::kNotInChange),
            C::Holder<S, &S::m_oTextDirection>(L"w:textDirection"),
            C::Holder<S, &S::m_oTitlePg>(L"w:titlePg"),
            C::Holder<S, &S::m_oType>(L"w:type"),
            C::Holder<S, &S::m_oVAlign>(L"w:vAlign"),
            C::Entry<S>{L"w:hdr", &StreamHeader, nullptr, nullptr, nullptr, C::kNone},
            C::Entry<S>{L"w:ftr", &StreamFooter, nullptr, nullptr, nullptr, C::kNone},
        };

        const C::CIndex<S>& SectionIndex()
        {
            static const C::CIndex<S> index(kSection);
            return index;
        }

        const Attr::Entry<CSectPrChange> kSectPrChange[] = {
            Attr::Bind<CSectPrChange, &CSectPrChange::m_sAuthor>(L"w:author"),
            Attr::Bind<CSectPrChange, &CSectPrChange::m_oDate>(L"w:date"),
            Attr::Bind<CSectPrChange, &CSectPrChange::m_oId>(L"w:id"),
            Attr::Bind<CSectPrChange, &CSectPrChange::m_sUserId>(L"qsuserid"),
        };
    }

    // ---- w:sectPr ----
    CSectionProperty::CSectionProperty(OOX::Document* pMainDocument) noexcept : WritingElement(pMainDocument) {}
    CSectionProperty::CSectionProperty(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr)
    {
        ReadStream(oReader);
    }
    CSectionProperty::CSectionProperty(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CSectionProperty::CSectionProperty(const CSectionProperty& other) = default;
    CSectionProperty& CSectionProperty::operator=(const CSectionProperty& other) = default;
    CSectionProperty::~CSectionProperty() { ClearItems(); }

    void CSectionProperty::ClearItems()
    {
        m_arrFooterReference.clear();
        m_arrHeaderReference.clear();
    }

    void CSectionProperty::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<S>(oReader, *this, kSectionAttrs, false);
    }

    void CSectionProperty::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        C::ReadStream(*this, oReader, SectionIndex());
    }

    void CSectionProperty::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        if (oNode.GetName() != L"w:sectPr") return;
        Attr::ReadNode<S>(oNode, *this, kSectionAttrs);
        C::ReadNode<S>(*this, oNode, kSection);
    }

    void CSectionProperty::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:sectPr ";
        AppendAttributes<S>(sOut, *this, kSectionAttrs);
        sOut += L'>';
        C::Write<S>(*this, sOut, kSection);
        sOut += L"</w:sectPr>";
    }

    // ---- w:sectPrChange ----
    namespace
    {
        void MakePrevious(NSCommon::nullable<CSectionProperty>& oHolder)
        {
            CSectionProperty* pPrevious = new CSectionProperty(nullptr);
            pPrevious->m_bInChange = true;
            oHolder.AttachElement(pPrevious);
        }
    }

    CSectPrChange::CSectPrChange(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr)
    {
        MakePrevious(m_pSecPr);
        ReadNode(oNode);
    }
    CSectPrChange::CSectPrChange(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr)
    {
        MakePrevious(m_pSecPr);
        ReadStream(oReader);
    }
    CSectPrChange::~CSectPrChange() = default;

    void CSectPrChange::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CSectPrChange>(oReader, *this, kSectPrChange, false);
    }

    void CSectPrChange::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        if (oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
            if (oReader.GetName() == L"w:sectPr" && m_pSecPr.IsSet()) m_pSecPr->ReadStream(oReader);
    }

    void CSectPrChange::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Attr::ReadNode<CSectPrChange>(oNode, *this, kSectPrChange);
        XmlUtils::CXmlNode oChild;
        if (m_pSecPr.IsSet() && oNode.GetNode(L"w:sectPr", oChild)) m_pSecPr->ReadNode(oChild);
    }

    void CSectPrChange::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:sectPrChange ";
        AppendAttributes<CSectPrChange>(sOut, *this, kSectPrChange);
        sOut += L'>';
        if (m_pSecPr.IsSet()) m_pSecPr->AppendXmlText(sOut);
        sOut += L"</w:sectPrChange>";
    }
}
