#pragma once
// A DrawingML paragraph (a:p) and the text body that holds paragraphs
// (p:txBody, c:rich, a:txBody ...: the body keeps its element's name).
#include <string>
#include <vector>

#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/Logic/BodyPr.h"
#include "ooxml/pptx/Logic/RunProperties.h"
#include "ooxml/pptx/Logic/Runs.h"
#include "ooxml/pptx/Logic/TextListStyle.h"
#include "ooxml/pptx/Logic/TextParagraphPr.h"
#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    class Paragraph : public WrapperWritingElement
    {
    public:
        Paragraph() = default;
        // Copies share the run elements.
        Paragraph(const Paragraph&) = default;
        Paragraph& operator=(const Paragraph&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override { ReadStreamContent(oReader, true); }
        void ReadNode(XmlUtils::CXmlNode& oNode) override { ReadNodeContent(oNode, true); }
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Paragraph; }
        void LinkParents() override;
        // Always "a:p"; the paragraph properties as "a:pPr".
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        // With clearRuns false the element's content is added to the runs
        // read so far (alternate content).
        virtual void ReadStreamContent(XmlUtils::CXmlLiteReader& oReader, bool clearRuns);
        virtual void ReadNodeContent(XmlUtils::CXmlNode& oNode, bool clearRuns);
        // The runs' text, a line feed for each break; a final line feed when
        // asked.
        std::wstring GetText(bool endWithLineFeed = true) const;

        NSCommon::nullable<TextParagraphPr> pPr;
        std::vector<RunElem> RunElems;
        NSCommon::nullable<RunProperties> endParaRPr;
    };

    class TxBody : public WrapperWritingElement
    {
    public:
        explicit TxBody(const std::wstring& name = L"p:txBody") : m_name(name) {}
        explicit TxBody(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit TxBody(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        TxBody(const TxBody&) = default;
        TxBody& operator=(const TxBody&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        void LinkParents() override;
        // The body properties with the prefix "a", the list style as
        // "a:lstStyle".
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        NSCommon::nullable<BodyPr> bodyPr;
        NSCommon::nullable<TextListStyle> lstStyle;
        std::vector<Paragraph> Paragrs;
        std::wstring m_name;
    };
}
