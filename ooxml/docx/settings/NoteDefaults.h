#pragma once
// The document-wide defaults of the settings part: the footnote and endnote
// properties (w:footnotePr, w:endnotePr: the section-level properties and the
// special notes of the notes parts, by identifier) and the defaults for new
// drawing shapes (w:shapeDefaults, w:hdrShapeDefaults: legacy VML office
// elements, kept as the VML model reads them).
#include "ooxml/common/WritingElement.h"
#include "ooxml/docx/logic/OwnedList.h"
#include "ooxml/docx/sections/PageSettings.h"
#include "ooxml/docx/settings/SettingsMacros.h"

namespace OOX
{
    class CFtnEdnSepRef;
}

namespace OOX::Settings
{
    // The note references first, then format, restart, start and position.
    template<class TPos>
    class CDocNoteProps : public Logic::CNoteProps<TPos>
    {
    public:
        CDocNoteProps() noexcept;
        CDocNoteProps(const CDocNoteProps&) = delete;
        CDocNoteProps& operator=(const CDocNoteProps&) = delete;
        ~CDocNoteProps() override;

        Logic::COwnedList<CFtnEdnSepRef> m_arrNotes;
    };

#define DOCX_DOC_NOTE_PROPS_CLASS(Name, TPos)                                                                          \
    class Name : public CDocNoteProps<TPos>                                                                            \
    {                                                                                                                  \
    public:                                                                                                            \
        Name() noexcept = default;                                                                                     \
        explicit Name(XmlUtils::CXmlLiteReader& oReader);                                                              \
        ~Name() override;                                                                                              \
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;                                                   \
        void ReadNode(XmlUtils::CXmlNode&) override {}                                                                 \
        std::wstring ToXmlText() const override                                                                        \
        {                                                                                                              \
            std::wstring sXml;                                                                                         \
            AppendXmlText(sXml);                                                                                       \
            return sXml;                                                                                               \
        }                                                                                                              \
        void AppendXmlText(std::wstring& sOut) const override;                                                         \
        EElementType ElementKind() const override;                                                                     \
    };
    DOCX_DOC_NOTE_PROPS_CLASS(CFtnDocProps, ComplexTypes::Word::CFtnPos)
    DOCX_DOC_NOTE_PROPS_CLASS(CEdnDocProps, ComplexTypes::Word::CEdnPos)
#undef DOCX_DOC_NOTE_PROPS_CLASS

    // w:shapeDefaults and w:hdrShapeDefaults: the kind is taken from the
    // element's name when read (another name reads nothing and writes
    // nothing; a DOM node gives no kind).
    class CShapeDefaults : public WritingElementWithChilds<WritingElement>
    {
    public:
        explicit CShapeDefaults(OOX::Document* pMainDocument = nullptr) noexcept
            : WritingElementWithChilds<WritingElement>(pMainDocument)
        {
        }
        CShapeDefaults(const CShapeDefaults&) = delete;
        CShapeDefaults& operator=(const CShapeDefaults&) = delete;
        ~CShapeDefaults() override;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode&) override { m_eType = et_Unknown; }
        std::wstring ToXmlText() const override;
        EElementType ElementKind() const override { return m_eType; }

        EElementType m_eType = et_Unknown;
    };
}
