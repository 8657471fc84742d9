#pragma once
// mc:AlternateContent inside a run, which keeps the run content of every
// branch (the converters choose; it is not written back), and w:altChunk, a
// block-level reference to a part whose content is imported in its place.
#include <string>
#include <vector>

#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/ElementMacros.h"
#include "ooxml/docx/properties/WordHolders.h"
#include "ooxml/simpletypes/SimpleTypes_SharedText.h"

namespace OOX::Logic
{
    class CAlternateContent : public WritingElement
    {
    public:
        explicit CAlternateContent(OOX::Document* pMainDocument = nullptr) noexcept : WritingElement(pMainDocument) {}
        CAlternateContent(const CAlternateContent&) = delete;
        CAlternateContent& operator=(const CAlternateContent&) = delete;
        ~CAlternateContent() override;

        // The run content of every mc:Choice and mc:Fallback, read as if it
        // stood in a run; "Requires" of the last Choice that has one.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode&) override {}
        std::wstring ToXmlText() const override { return std::wstring(); }
        OOX::EElementType ElementKind() const override { return et_Logic_CAlternateContent; }

        NSCommon::nullable_string m_sRequires;
        std::vector<WritingElement*> m_arrChoiceItems;
        std::vector<WritingElement*> m_arrFallbackItems;
    };

    // w:altChunkPr.
    class CAltChunkPr : public WritingElement
    {
    public:
        CAltChunkPr() noexcept : WritingElement(nullptr) {}
        CAltChunkPr(const CAltChunkPr&) = delete;
        CAltChunkPr& operator=(const CAltChunkPr&) = delete;
        ~CAltChunkPr() override;
        DOCX_ELEMENT_OPERATIONS()

        NSCommon::nullable<ComplexTypes::Word::CMatchSrc> m_oMatchSrc;
    };

    // w:altChunk.
    class CAltChunk : public WritingElement
    {
    public:
        DOCX_ELEMENT_CONSTRUCTORS(CAltChunk)
        ~CAltChunk() override;
        DOCX_ELEMENT_OPERATIONS()
        // The first "r:id".
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<CAltChunkPr> m_oAltChunkPr;
        NSCommon::nullable<SimpleTypes::CRelationshipId> m_oId;
    };
}
