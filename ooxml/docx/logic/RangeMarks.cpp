#include "ooxml/docx/logic/RangeMarks.h"

#include "ooxml/docx/logic/AttrSupport.h"

namespace OOX::Logic
{
    namespace
    {
        using namespace AttrSupport;
        using Attr::Bind;

        // Reads the attributes by the stream table, then passes over the
        // element's content.
        template<class T>
        void ReadMarkStream(T& mark, XmlUtils::CXmlLiteReader& oReader)
        {
            mark.LoadAttributes(oReader);
            SkipToEnd(oReader);
        }
    }

    // Every class: its stream table (kStream), its DOM table (kNode, which is
    // also the writing order), whether the walk stops at the first attribute
    // read, its opening text and terminator, and its kind.
#define DOCX_RANGE_MARK_IMPL(Name, kStream, kNode, bSingle, sOpen, sClose, eKind)                                      \
    Name::Name(OOX::Document* pMainDocument) : WritingElement(pMainDocument) {}                                        \
    Name::Name(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }                   \
    Name::Name(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }                               \
    Name::~Name() = default;                                                                                           \
    void Name::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)                                                       \
    {                                                                                                                  \
        Attr::LoadAttributes<Name>(oReader, *this, kStream, bSingle);                                                  \
    }                                                                                                                  \
    void Name::ReadStream(XmlUtils::CXmlLiteReader& oReader) { ReadMarkStream(*this, oReader); }                       \
    void Name::ReadNode(XmlUtils::CXmlNode& oNode) { Attr::ReadNode<Name>(oNode, *this, kNode); }                      \
    void Name::AppendXmlText(std::wstring& sOut) const                                                                 \
    {                                                                                                                  \
        sOut += sOpen;                                                                                                 \
        AppendAttributes<Name>(sOut, *this, kNode);                                                                    \
        sOut += sClose;                                                                                                \
    }                                                                                                                  \
    OOX::EElementType Name::ElementKind() const { return eKind; }

    // ---- bookmark start ----
    namespace
    {
        const Attr::Entry<CBookmarkStart> kBookmarkStartStream[] = {
            Bind<CBookmarkStart, &CBookmarkStart::m_oColFirst>(L"w:colFirst"),
            Bind<CBookmarkStart, &CBookmarkStart::m_oColLast>(L"w:colLast"),
            Bind<CBookmarkStart, &CBookmarkStart::m_oDisplacedByCustomXml>(L"w:displacedByCustomXml"),
            Bind<CBookmarkStart, &CBookmarkStart::m_oId>(L"w:id"),
            Bind<CBookmarkStart, &CBookmarkStart::m_oId>(L"aml:id"),
            Bind<CBookmarkStart, &CBookmarkStart::m_sName>(L"w:name"),
        };
        const Attr::Entry<CBookmarkStart> kBookmarkStartNode[] = {
            Bind<CBookmarkStart, &CBookmarkStart::m_oColFirst>(L"w:colFirst"),
            Bind<CBookmarkStart, &CBookmarkStart::m_oColLast>(L"w:colLast"),
            Bind<CBookmarkStart, &CBookmarkStart::m_oDisplacedByCustomXml>(L"w:displacedByCustomXml"),
            Bind<CBookmarkStart, &CBookmarkStart::m_oId>(L"w:id"),
            Bind<CBookmarkStart, &CBookmarkStart::m_sName>(L"w:name"),
        };
    }
    DOCX_RANGE_MARK_IMPL(CBookmarkStart, kBookmarkStartStream, kBookmarkStartNode, false, L"<w:bookmarkStart ", L"/>",
                         et_Logic_CBookmarkStart)

    // ---- the range ends with displacement and numeric id ----
#define DOCX_RANGE_END_TABLES(Name, bAml)                                                                              \
    namespace                                                                                                          \
    {                                                                                                                  \
        const Attr::Entry<Name> k##Name##Stream[] = {                                                                  \
            Bind<Name, &Name::m_oDisplacedByCustomXml>(L"w:displacedByCustomXml"),                                     \
            Bind<Name, &Name::m_oId>(L"w:id"),                                                                         \
            Bind<Name, &Name::m_oId>(bAml ? L"aml:id" : L"w:id"),                                                      \
        };                                                                                                             \
        const Attr::Entry<Name> k##Name##Node[] = {                                                                    \
            Bind<Name, &Name::m_oDisplacedByCustomXml>(L"w:displacedByCustomXml"),                                     \
            Bind<Name, &Name::m_oId>(L"w:id"),                                                                         \
        };                                                                                                             \
    }
    DOCX_RANGE_END_TABLES(CBookmarkEnd, true)
    DOCX_RANGE_END_TABLES(CCommentRangeStart, true)
    DOCX_RANGE_END_TABLES(CCommentRangeEnd, true)
    DOCX_RANGE_END_TABLES(CMoveFromRangeEnd, false)
    DOCX_RANGE_END_TABLES(CMoveToRangeEnd, false)
#undef DOCX_RANGE_END_TABLES
    DOCX_RANGE_MARK_IMPL(CBookmarkEnd, kCBookmarkEndStream, kCBookmarkEndNode, false, L"<w:bookmarkEnd ", L" />",
                         et_Logic_CBookmarkEnd)
    DOCX_RANGE_MARK_IMPL(CCommentRangeStart, kCCommentRangeStartStream, kCCommentRangeStartNode, false,
                         L"<w:commentRangeStart ", L" />", et_Logic_CCommentRangeStart)
    DOCX_RANGE_MARK_IMPL(CCommentRangeEnd, kCCommentRangeEndStream, kCCommentRangeEndNode, false,
                         L"<w:commentRangeEnd ", L" />", et_Logic_CCommentRangeEnd)
    DOCX_RANGE_MARK_IMPL(CMoveFromRangeEnd, kCMoveFromRangeEndStream, kCMoveFromRangeEndNode, false,
                         L"<w:moveFromRangeEnd ", L" />", et_Logic_CMoveFromRangeEnd)
    DOCX_RANGE_MARK_IMPL(CMoveToRangeEnd, kCMoveToRangeEndStream, kCMoveToRangeEndNode, false, L"<w:moveToRangeEnd ",
                         L" />", et_Logic_CMoveToRangeEnd)

    // ---- permission ranges ----
    namespace
    {
        const Attr::Entry<CPermStart> kPermStart[] = {
            Bind<CPermStart, &CPermStart::m_oColFirst>(L"w:colFirst"),
            Bind<CPermStart, &CPermStart::m_oColLast>(L"w:colLast"),
            Bind<CPermStart, &CPermStart::m_oDisplacedByCustomXml>(L"w:displacedByCustomXml"),
            Bind<CPermStart, &CPermStart::m_sEd>(L"w:ed"),
            Bind<CPermStart, &CPermStart::m_oEdGrp>(L"w:edGrp"),
            Bind<CPermStart, &CPermStart::m_sId>(L"w:id"),
        };
        const Attr::Entry<CPermEnd> kPermEnd[] = {
            Bind<CPermEnd, &CPermEnd::m_oDisplacedByCustomXml>(L"w:displacedByCustomXml"),
            Bind<CPermEnd, &CPermEnd::m_sId>(L"w:id"),
        };
    }
    DOCX_RANGE_MARK_IMPL(CPermStart, kPermStart, kPermStart, false, L"<w:permStart ", L"/>", et_Logic_CPermStart)
    DOCX_RANGE_MARK_IMPL(CPermEnd, kPermEnd, kPermEnd, false, L"<w:permEnd ", L"/>", et_Logic_CPermEnd)

    // ---- move range starts ----
#define DOCX_MOVE_RANGE_START_TABLE(Name)                                                                              \
    namespace                                                                                                          \
    {                                                                                                                  \
        const Attr::Entry<Name> k##Name[] = {                                                                          \
            Bind<Name, &Name::m_sAuthor>(L"w:author"),                                                                 \
            Bind<Name, &Name::m_oColFirst>(L"w:colFirst"),                                                             \
            Bind<Name, &Name::m_oColLast>(L"w:colLast"),                                                               \
            Bind<Name, &Name::m_oDate>(L"w:date"),                                                                     \
            Bind<Name, &Name::m_oDisplacedByCustomXml>(L"w:displacedByCustomXml"),                                     \
            Bind<Name, &Name::m_oId>(L"w:id"),                                                                         \
            Bind<Name, &Name::m_sName>(L"w:name"),                                                                     \
            Bind<Name, &Name::m_sUserId>(L"qsuserid"),                                                                 \
        };                                                                                                             \
    }
    DOCX_MOVE_RANGE_START_TABLE(CMoveFromRangeStart)
    DOCX_MOVE_RANGE_START_TABLE(CMoveToRangeStart)
#undef DOCX_MOVE_RANGE_START_TABLE
    DOCX_RANGE_MARK_IMPL(CMoveFromRangeStart, kCMoveFromRangeStart, kCMoveFromRangeStart, false,
                         L"<w:moveFromRangeStart ", L"/>", et_Logic_CMoveFromRangeStart)
    DOCX_RANGE_MARK_IMPL(CMoveToRangeStart, kCMoveToRangeStart, kCMoveToRangeStart, false, L"<w:moveToRangeStart ",
                         L"/>", et_Logic_CMoveToRangeStart)

    // ---- custom-XML ranges ----
#define DOCX_CUSTOM_XML_RANGE_TABLES(Start, End)                                                                       \
    namespace                                                                                                          \
    {                                                                                                                  \
        const Attr::Entry<Start> k##Start[] = {                                                                        \
            Bind<Start, &Start::m_sAuthor>(L"w:author"),                                                               \
            Bind<Start, &Start::m_oDate>(L"w:date"),                                                                   \
            Bind<Start, &Start::m_oId>(L"w:id"),                                                                       \
            Bind<Start, &Start::m_sUserId>(L"qsuserid"),                                                               \
        };                                                                                                             \
        const Attr::Entry<End> k##End[] = {                                                                            \
            Bind<End, &End::m_oId>(L"w:id"),                                                                           \
        };                                                                                                             \
    }
    DOCX_CUSTOM_XML_RANGE_TABLES(CCustomXmlDelRangeStart, CCustomXmlDelRangeEnd)
    DOCX_CUSTOM_XML_RANGE_TABLES(CCustomXmlInsRangeStart, CCustomXmlInsRangeEnd)
    DOCX_CUSTOM_XML_RANGE_TABLES(CCustomXmlMoveFromRangeStart, CCustomXmlMoveFromRangeEnd)
    DOCX_CUSTOM_XML_RANGE_TABLES(CCustomXmlMoveToRangeStart, CCustomXmlMoveToRangeEnd)
#undef DOCX_CUSTOM_XML_RANGE_TABLES
    DOCX_RANGE_MARK_IMPL(CCustomXmlDelRangeStart, kCCustomXmlDelRangeStart, kCCustomXmlDelRangeStart, false,
                         L"<w:customXmlDelRangeStart ", L"/>", et_Logic_CCustomXmlDelRangeStart)
    DOCX_RANGE_MARK_IMPL(CCustomXmlInsRangeStart, kCCustomXmlInsRangeStart, kCCustomXmlInsRangeStart, false,
                         L"<w:customXmlInsRangeStart ", L"/>", et_Logic_CCustomXmlInsRangeStart)
    DOCX_RANGE_MARK_IMPL(CCustomXmlMoveFromRangeStart, kCCustomXmlMoveFromRangeStart, kCCustomXmlMoveFromRangeStart,
                         false, L"<w:customXmlMoveFromRangeStart ", L"/>", et_Logic_CCustomXmlMoveFromRangeStart)
    DOCX_RANGE_MARK_IMPL(CCustomXmlMoveToRangeStart, kCCustomXmlMoveToRangeStart, kCCustomXmlMoveToRangeStart, false,
                         L"<w:customXmlMoveToRangeStart ", L"/>", et_Logic_CCustomXmlMoveToRangeStart)
    DOCX_RANGE_MARK_IMPL(CCustomXmlDelRangeEnd, kCCustomXmlDelRangeEnd, kCCustomXmlDelRangeEnd, true,
                         L"<w:customXmlDelRangeEnd ", L" />", et_Logic_CCustomXmlDelRangeEnd)
    DOCX_RANGE_MARK_IMPL(CCustomXmlInsRangeEnd, kCCustomXmlInsRangeEnd, kCCustomXmlInsRangeEnd, true,
                         L"<w:customXmlInsRangeEnd ", L" />", et_Logic_CCustomXmlInsRangeEnd)
    DOCX_RANGE_MARK_IMPL(CCustomXmlMoveFromRangeEnd, kCCustomXmlMoveFromRangeEnd, kCCustomXmlMoveFromRangeEnd, true,
                         L"<w:customXmlMoveFromRangeEnd ", L" />", et_Logic_CCustomXmlMoveFromRangeEnd)
    DOCX_RANGE_MARK_IMPL(CCustomXmlMoveToRangeEnd, kCCustomXmlMoveToRangeEnd, kCCustomXmlMoveToRangeEnd, true,
                         L"<w:customXmlMoveToRangeEnd ", L" />", et_Logic_CCustomXmlMoveToRangeEnd)

    // ---- proofing mark ----
    namespace
    {
        const Attr::Entry<CProofErr> kProofErr[] = {
            Bind<CProofErr, &CProofErr::m_oType>(L"w:type"),
        };
    }
    DOCX_RANGE_MARK_IMPL(CProofErr, kProofErr, kProofErr, true, L"<w:proofErr ", L"/>", et_Logic_CProofErr)

#undef DOCX_RANGE_MARK_IMPL
}
