#include "ooxml/docx/logic/Revisions.h"

#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/ContentDispatch.h"
#include "ooxml/docx/math/MathRun.h"

namespace OOX::Logic
{
    using namespace AttrSupport;

    namespace
    {
        const Attr::Entry<CRevisionBase> kRevision[] = {
            Attr::Bind<CRevisionBase, &CRevisionBase::m_sAuthor>(L"w:author"),
            Attr::Bind<CRevisionBase, &CRevisionBase::m_oDate>(L"w:date"),
            Attr::Bind<CRevisionBase, &CRevisionBase::m_oId>(L"w:id"),
            Attr::Bind<CRevisionBase, &CRevisionBase::m_sUserId>(L"qsuserid"),
        };

        // Math runs inside w:ins and w:del.
        bool ReadMathRun(void* pContext, const std::wstring& sName, XmlUtils::CXmlLiteReader& oReader,
                         std::vector<WritingElement*>& arrItems)
        {
            if (!pContext || sName != L"m:r") return false;
            arrItems.push_back(new CMRun(oReader));
            return true;
        }
    }

    CRevisionBase::~CRevisionBase() = default;

    void CRevisionBase::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CRevisionBase>(oReader, *this, kRevision, false);
    }

    void CRevisionBase::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        if (oReader.IsEmptyNode()) return;
        // A non-null context tells the hook that math runs are accepted.
        static int s_accept = 0;
        ReadContent(oReader, kContentInline, nullptr, m_arrItems, &ReadMathRun,
                    AcceptsMathRuns() ? &s_accept : nullptr);
    }

    void CRevisionBase::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Attr::ReadNode<CRevisionBase>(oNode, *this, kRevision);
        ReadContentNode(oNode, kContentInlineNode, m_arrItems);
    }

    void CRevisionBase::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L'<';
        sOut += XmlName();
        sOut += L' ';
        AppendAttributes<CRevisionBase>(sOut, *this, kRevision);
        sOut += L'>';
        for (const WritingElement* pItem : m_arrItems)
            if (pItem) pItem->AppendXmlText(sOut);
        sOut += L"</";
        sOut += XmlName();
        sOut += L'>';
    }

#define DOCX_REVISION_IMPL(Name, sName, eKind, bMath)                                                                  \
    OOX::EElementType Name::ElementKind() const { return eKind; }                                                      \
    const wchar_t* Name::XmlName() const { return sName; }                                                             \
    bool Name::AcceptsMathRuns() const { return bMath; }
    DOCX_REVISION_IMPL(CIns, L"w:ins", et_Logic_CIns, true)
    DOCX_REVISION_IMPL(CDel, L"w:del", et_Logic_CDel, true)
    DOCX_REVISION_IMPL(CMoveFrom, L"w:moveFrom", et_Logic_CMoveFrom, false)
    DOCX_REVISION_IMPL(CMoveTo, L"w:moveTo", et_Logic_CMoveTo, false)
#undef DOCX_REVISION_IMPL
}
