#pragma once
// Empty marker elements of the body: where a bookmark, a commented range, a
// range of editing permission, a tracked move, a tracked change of custom XML
// markup or a proofing error begins or ends. A start and its end belong
// together only through equal ids; nothing here pairs them.
//
// Reading: the attributes (each known one replaces its member; the custom-XML
// range ends and the proofing mark stop at their one attribute); anything
// inside the element is passed over. Bookmarks and comment ranges also take
// "aml:id" from the streaming reader (the legacy annotation form).
// Writing: "<" + name + " ", then name="value" and a blank for every set
// member in member order, then "/>" ("<w:bookmarkEnd ", "<w:commentRangeStart
// ", "<w:commentRangeEnd ", the move-range ends and the custom-XML range ends
// end with " />"). Texts are escaped.
#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/ElementMacros.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"
#include "ooxml/simpletypes/SimpleTypes_SharedText.h"
#include "ooxml/simpletypes/SimpleTypes_WordKeywords.h"

namespace OOX::Logic
{
#define DOCX_RANGE_MARK_MEMBERS(Name)                                                                                  \
public:                                                                                                                \
    DOCX_ELEMENT_CONSTRUCTORS(Name)                                                                                    \
    ~Name() override;                                                                                                  \
    DOCX_ELEMENT_OPERATIONS()                                                                                          \
    void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

    class CBookmarkStart : public WritingElement
    {
        DOCX_RANGE_MARK_MEMBERS(CBookmarkStart)

        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oColFirst;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oColLast;
        NSCommon::nullable<SimpleTypes::CDisplacedByCustomXml<0>> m_oDisplacedByCustomXml;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oId;
        NSCommon::nullable<std::wstring> m_sName;
    };

    // w:bookmarkEnd, w:commentRangeStart, w:commentRangeEnd, w:moveFromRangeEnd
    // and w:moveToRangeEnd: a displacement and a numeric id.
#define DOCX_RANGE_END_CLASS(Name)                                                                                     \
    class Name : public WritingElement                                                                                 \
    {                                                                                                                  \
        DOCX_RANGE_MARK_MEMBERS(Name)                                                                                  \
                                                                                                                       \
        NSCommon::nullable<SimpleTypes::CDisplacedByCustomXml<0>> m_oDisplacedByCustomXml;                             \
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oId;                                                      \
    };
    DOCX_RANGE_END_CLASS(CBookmarkEnd)
    DOCX_RANGE_END_CLASS(CCommentRangeStart)
    DOCX_RANGE_END_CLASS(CCommentRangeEnd)
    DOCX_RANGE_END_CLASS(CMoveFromRangeEnd)
    DOCX_RANGE_END_CLASS(CMoveToRangeEnd)
#undef DOCX_RANGE_END_CLASS

    // The id of a permission range is text.
    class CPermStart : public WritingElement
    {
        DOCX_RANGE_MARK_MEMBERS(CPermStart)

        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oColFirst;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oColLast;
        NSCommon::nullable<SimpleTypes::CDisplacedByCustomXml<0>> m_oDisplacedByCustomXml;
        NSCommon::nullable<std::wstring> m_sEd;
        NSCommon::nullable<SimpleTypes::CEdGrp<4>> m_oEdGrp;
        NSCommon::nullable<std::wstring> m_sId;
    };

    class CPermEnd : public WritingElement
    {
        DOCX_RANGE_MARK_MEMBERS(CPermEnd)

        NSCommon::nullable<SimpleTypes::CDisplacedByCustomXml<0>> m_oDisplacedByCustomXml;
        NSCommon::nullable<std::wstring> m_sId;
    };

    // w:moveFromRangeStart and w:moveToRangeStart.
#define DOCX_MOVE_RANGE_START_CLASS(Name)                                                                              \
    class Name : public WritingElement                                                                                 \
    {                                                                                                                  \
        DOCX_RANGE_MARK_MEMBERS(Name)                                                                                  \
                                                                                                                       \
        NSCommon::nullable<std::wstring> m_sAuthor;                                                                    \
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oColFirst;                                                \
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oColLast;                                                 \
        NSCommon::nullable<SimpleTypes::CDateTime> m_oDate;                                                            \
        NSCommon::nullable<SimpleTypes::CDisplacedByCustomXml<0>> m_oDisplacedByCustomXml;                             \
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oId;                                                      \
        NSCommon::nullable<std::wstring> m_sName;                                                                      \
        NSCommon::nullable<std::wstring> m_sUserId;                                                                    \
    };
    DOCX_MOVE_RANGE_START_CLASS(CMoveFromRangeStart)
    DOCX_MOVE_RANGE_START_CLASS(CMoveToRangeStart)
#undef DOCX_MOVE_RANGE_START_CLASS

    // The four custom-XML range starts: author, date, id, editor's user id.
#define DOCX_CUSTOM_XML_RANGE_START_CLASS(Name)                                                                        \
    class Name : public WritingElement                                                                                 \
    {                                                                                                                  \
        DOCX_RANGE_MARK_MEMBERS(Name)                                                                                  \
                                                                                                                       \
        NSCommon::nullable<std::wstring> m_sAuthor;                                                                    \
        NSCommon::nullable<SimpleTypes::CDateTime> m_oDate;                                                            \
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oId;                                                      \
        NSCommon::nullable<std::wstring> m_sUserId;                                                                    \
    };
    DOCX_CUSTOM_XML_RANGE_START_CLASS(CCustomXmlDelRangeStart)
    DOCX_CUSTOM_XML_RANGE_START_CLASS(CCustomXmlInsRangeStart)
    DOCX_CUSTOM_XML_RANGE_START_CLASS(CCustomXmlMoveFromRangeStart)
    DOCX_CUSTOM_XML_RANGE_START_CLASS(CCustomXmlMoveToRangeStart)
#undef DOCX_CUSTOM_XML_RANGE_START_CLASS

    // The four custom-XML range ends: an id.
#define DOCX_CUSTOM_XML_RANGE_END_CLASS(Name)                                                                          \
    class Name : public WritingElement                                                                                 \
    {                                                                                                                  \
        DOCX_RANGE_MARK_MEMBERS(Name)                                                                                  \
                                                                                                                       \
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oId;                                                      \
    };
    DOCX_CUSTOM_XML_RANGE_END_CLASS(CCustomXmlDelRangeEnd)
    DOCX_CUSTOM_XML_RANGE_END_CLASS(CCustomXmlInsRangeEnd)
    DOCX_CUSTOM_XML_RANGE_END_CLASS(CCustomXmlMoveFromRangeEnd)
    DOCX_CUSTOM_XML_RANGE_END_CLASS(CCustomXmlMoveToRangeEnd)
#undef DOCX_CUSTOM_XML_RANGE_END_CLASS

    class CProofErr : public WritingElement
    {
        DOCX_RANGE_MARK_MEMBERS(CProofErr)

        NSCommon::nullable<SimpleTypes::CProofErr<3>> m_oType;
    };

#undef DOCX_RANGE_MARK_MEMBERS
}
