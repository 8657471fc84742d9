#pragma once
// Tracked insertions, deletions and moves of inline content: w:ins, w:del,
// w:moveFrom and w:moveTo, containers of the paragraph content they mark
// (w:ins and w:del also of math runs). They are written back with their
// attributes and content.
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/ElementMacros.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"
#include "ooxml/simpletypes/SimpleTypes_SharedText.h"

namespace OOX::Logic
{
    class CRevisionBase : public WritingElementWithChilds<>
    {
    public:
        explicit CRevisionBase(OOX::Document* pMainDocument) noexcept : WritingElementWithChilds<>(pMainDocument) {}
        ~CRevisionBase() override;

        // The attributes; then the children (the paragraph-content dispatch,
        // also "m:r" where the mark takes math runs), each read from the
        // reader without a document.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        // The attributes; then the children of the dispatch's DOM form.
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override
        {
            std::wstring sXml;
            AppendXmlText(sXml);
            return sXml;
        }
        // "<" + name + " ", the set attributes (w:author, w:date, w:id,
        // qsuserid) each with a blank, ">", the children, the end tag.
        void AppendXmlText(std::wstring& sOut) const override;
        // "w:author", "w:date", "w:id" and "qsuserid".
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<std::wstring> m_sAuthor;
        NSCommon::nullable<SimpleTypes::CDateTime> m_oDate;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oId;
        NSCommon::nullable<std::wstring> m_sUserId;

    protected:
        virtual const wchar_t* XmlName() const = 0;
        virtual bool AcceptsMathRuns() const = 0;
    };

#define DOCX_REVISION_CLASS(Name)                                                                                      \
    class Name : public CRevisionBase                                                                                  \
    {                                                                                                                  \
    public:                                                                                                            \
        explicit Name(OOX::Document* pMainDocument = nullptr) noexcept : CRevisionBase(pMainDocument) {}               \
        explicit Name(XmlUtils::CXmlLiteReader& oReader) : CRevisionBase(nullptr) { ReadStream(oReader); }             \
        explicit Name(XmlUtils::CXmlNode& oNode) : CRevisionBase(nullptr) { ReadNode(oNode); }                         \
        OOX::EElementType ElementKind() const override;                                                                \
                                                                                                                       \
    protected:                                                                                                         \
        const wchar_t* XmlName() const override;                                                                       \
        bool AcceptsMathRuns() const override;                                                                         \
    };
    DOCX_REVISION_CLASS(CIns)
    DOCX_REVISION_CLASS(CDel)
    DOCX_REVISION_CLASS(CMoveFrom)
    DOCX_REVISION_CLASS(CMoveTo)
#undef DOCX_REVISION_CLASS
}
