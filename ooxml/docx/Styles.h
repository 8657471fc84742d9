#pragma once
// OOX::CStyles, the styles part ("styles.xml"): the document defaults, the
// latent styles and the style definitions in document order, with two
// lookup tables built while reading (style position by identifier, the
// default style of each type). It is also what a flat document's w:styles is
// read into.
//
// ImportEmbeddedStyle copies a style of an embedded document's styles, with
// the styles it is based on, into this part under new identifiers.
#include <map>
#include <string>
#include <vector>

#include "ooxml/common/Nullable.h"
#include "ooxml/common/WritingElement.h"
#include "ooxml/docx/logic/OwnedList.h"
#include "ooxml/docx/properties/Style.h"
#include "ooxml/package/File.h"

namespace OOX
{
    namespace Logic
    {
        class CParagraphProperty;
        class CRunProperty;
    }

    // w:docDefaults: the paragraph and run properties every style starts
    // from.
    class CDocDefaults : public WritingElement
    {
    public:
        explicit CDocDefaults(Document* pMainDocument = nullptr) noexcept;
        CDocDefaults(const CDocDefaults&) = delete;
        CDocDefaults& operator=(const CDocDefaults&) = delete;
        ~CDocDefaults() override;

        // The w:pPr of w:pPrDefault and the w:rPr of w:rPrDefault.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        void AppendXmlText(std::wstring& sOut) const override;
        EElementType ElementKind() const override { return et_CDocDefaults; }

        NSCommon::nullable<Logic::CParagraphProperty> m_oParPr;
        NSCommon::nullable<Logic::CRunProperty> m_oRunPr;
    };

    // w:latentStyles: six defaults, always written, and the exceptions.
    class CLatentStyles : public WritingElement
    {
    public:
        explicit CLatentStyles(Document* pMainDocument = nullptr) noexcept : WritingElement(pMainDocument) {}
        explicit CLatentStyles(XmlUtils::CXmlLiteReader& oReader);
        CLatentStyles(const CLatentStyles&) = delete;
        CLatentStyles& operator=(const CLatentStyles&) = delete;
        ~CLatentStyles() override;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        void AppendXmlText(std::wstring& sOut) const override;
        EElementType ElementKind() const override { return et_CLatentStyles; }
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        SimpleTypes::CDecimalNumber<0> m_oCount;
        SimpleTypes::COnOff<0> m_oDefLockedState;
        SimpleTypes::COnOff<0> m_oDefQFormat;
        SimpleTypes::COnOff<0> m_oDefSemiHidden;
        SimpleTypes::CDecimalNumber<99> m_oDefUIPriority;
        SimpleTypes::COnOff<0> m_oDefUnhideWhenUsed;
        Logic::COwnedList<ComplexTypes::Word::CLsdException> m_arrLsdException;
    };

    class CStyles : public File, public WritingElement
    {
    public:
        // An empty part; registered with a package root.
        explicit CStyles(Document* pMainDocument);
        // Registered, then ReadPart.
        CStyles(Document* pMainDocument, const CPartPath& oFilePath);
        // An empty part without a document, then ReadStream (the w:styles
        // of a flat document).
        explicit CStyles(XmlUtils::CXmlLiteReader& oReader);
        CStyles(const CStyles&) = delete;
        CStyles& operator=(const CStyles&) = delete;
        ~CStyles() override;

        void ReadPart(const CPartPath& oFilePath) override;
        [[nodiscard]] bool WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                                     CContentTypes& oContentTypes) const override;
        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override;
        CPartPath PartFileName() const override;

        // The children of w:styles: styles are appended, the defaults and
        // latent styles replaced.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode&) override {}
        std::wstring ToXmlText() const override;
        void AppendXmlText(std::wstring& sOut) const override;
        EElementType ElementKind() const override { return et_CStyles; }

        // Copies the source part's style of the identifier into this part as
        // "EmbeddedStyle" + the number of the embedded document (the count of
        // embeddedIdMaps) + "_" + the identifier, with the styles it is based
        // on (a base already copied for this document is reused, a cycle of
        // bases ends), and maps the identifier in the last map of
        // embeddedIdMaps. Answers the new identifier; the empty text (and
        // nothing changed) for an identifier the source does not hold.
        std::wstring ImportEmbeddedStyle(const CStyles& oSource, const std::wstring& sStyleId);

        NSCommon::nullable<CDocDefaults> m_oDocDefaults;
        NSCommon::nullable<CLatentStyles> m_oLatentStyles;
        // The styles in document order.
        Logic::COwnedList<CStyle> styleList;
        // Position in styleList by style identifier (the first style of an
        // identifier).
        std::map<std::wstring, size_t> styleIndexById;
        // Position of the first default style of each style type.
        std::map<int, size_t> defaultStyleByType;
        // One map per embedded document written inline: its style
        // identifiers to those of their copies here.
        std::vector<std::map<std::wstring, std::wstring>> embeddedIdMaps;

        CPartPath m_oReadPath;
    };
}
