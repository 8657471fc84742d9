#pragma once
// The content of a DrawingML paragraph: the holder RunElem of one run element
// (shared by copies of the paragraph) and the kinds it can hold: a text run
// (a:r), a line break (a:br), a field (a:fld) and an equation (a14:m, whose
// Office Math the presentation model does not keep).
#include <string>

#include "ooxml/common/CountedPtr.h"
#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/Logic/RunProperties.h"
#include "ooxml/pptx/Logic/TextParagraphPr.h"
#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    class RunBase : public WrapperWritingElement
    {
    public:
        RunBase() = default;
        void ReadStream(XmlUtils::CXmlLiteReader&) override {}
        // The plain text of the element.
        virtual std::wstring GetText() const = 0;
    };

    class Run : public RunBase
    {
    public:
        Run() = default;
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Run; }
        void LinkParents() override
        {
            if (rPr.IsSet()) rPr->SetParent(this);
        }
        // The run properties are written as "a:rPr".
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
        std::wstring GetText() const override { return text.GetValueOr(std::wstring()); }

        NSCommon::nullable<RunProperties> rPr;
        NSCommon::nullable_string text;
    };

    class Br : public RunBase
    {
    public:
        Br() = default;
        explicit Br(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit Br(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Br; }
        void LinkParents() override
        {
            if (rPr.IsSet()) rPr->SetParent(this);
        }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
        std::wstring GetText() const override { return L"\n"; }

        NSCommon::nullable<RunProperties> rPr;
    };

    class Fld : public RunBase
    {
    public:
        Fld() = default;
        explicit Fld(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit Fld(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Fld; }
        void LinkParents() override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
        std::wstring GetText() const override { return text.GetValueOr(std::wstring()); }

        std::wstring id;
        NSCommon::nullable_string type;
        NSCommon::nullable<RunProperties> rPr;
        NSCommon::nullable<TextParagraphPr> pPr;
        NSCommon::nullable_string text;
    };

    // An equation. The Office Math model is not part of the presentation
    // model yet: the element is dropped (it writes nothing and contributes no
    // text), and says so in the log when read.
    class MathParaWrapper : public RunBase
    {
    public:
        MathParaWrapper();
        explicit MathParaWrapper(XmlUtils::CXmlLiteReader& oReader) : MathParaWrapper() { ReadStream(oReader); }
        explicit MathParaWrapper(XmlUtils::CXmlNode& oNode) : MathParaWrapper() { ReadNode(oNode); }
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override { return std::wstring(); }
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_MathParaWrapper; }
        std::wstring GetText() const override { return std::wstring(); }
    };

    class RunElem : public WrapperWritingElement
    {
    public:
        RunElem() = default;
        RunElem(const RunElem&) = default;
        RunElem& operator=(const RunElem&) = default;

        // The kind by the element's local name (r, fld, br, m); any other
        // name leaves the holder empty.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override { return Elem.IsSet() ? Elem->ToXmlText() : std::wstring(); }
        OOX::EElementType ElementKind() const override { return Elem.IsSet() ? Elem->ElementKind() : OOX::et_Unknown; }
        void SetParent(WrapperWritingElement* pParent) override
        {
            if (Elem.IsSet()) Elem->SetParent(pParent);
        }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override
        {
            if (Elem.IsSet()) Elem->WriteXmlTo(oWriter);
        }
        bool IsInit() const noexcept { return Elem.IsSet(); }
        std::wstring GetText() const { return Elem.IsSet() ? Elem->GetText() : std::wstring(); }
        void InitRun(RunBase* pElem) { Elem.Reset(pElem); }

        NSCommon::counted_ptr<RunBase> Elem;
    };
}
