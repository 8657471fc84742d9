#pragma once
// Shape styles and style references: a style reference (a:lnRef, a:fillRef,
// a:effectRef, p:bgRef), the shape style (p:style, wps:style ...) with its
// four references, a table-cell border that is a line or a line reference,
// and the fill of a table style (a:fill).
#include <cstdint>
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/Logic/Colors.h"
#include "ooxml/pptx/Logic/Fills.h"
#include "ooxml/pptx/Logic/Ln.h"
#include "ooxml/pptx/Logic/TextFont.h"
#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    class StyleRef : public WrapperWritingElement
    {
    public:
        StyleRef() = default;
        explicit StyleRef(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        StyleRef(const StyleRef&) = default;
        StyleRef& operator=(const StyleRef&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        void LinkParents() override { Color.SetParent(this); }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        UniColor Color;
        NSCommon::nullable_int idx;
        std::wstring m_name;
    };

    class ShapeStyle : public WrapperWritingElement
    {
    public:
        explicit ShapeStyle(const std::wstring& ns = L"p") : m_namespace(ns) {}
        explicit ShapeStyle(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit ShapeStyle(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        ShapeStyle(const ShapeStyle&) = default;
        ShapeStyle& operator=(const ShapeStyle&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_ShapeStyle; }
        void LinkParents() override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        StyleRef lnRef;
        StyleRef fillRef;
        StyleRef effectRef;
        FontRef fontRef;
        std::wstring m_namespace;
    };

    class LineStyle : public WrapperWritingElement
    {
    public:
        LineStyle() = default;
        explicit LineStyle(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        LineStyle(const LineStyle&) = default;
        LineStyle& operator=(const LineStyle&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader&) override {}
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        void LinkParents() override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        NSCommon::nullable<Ln> ln;
        NSCommon::nullable<StyleRef> lnRef;
        std::wstring m_name;
    };

    class FillStyle : public WrapperWritingElement
    {
    public:
        FillStyle() = default;
        explicit FillStyle(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        FillStyle(const FillStyle&) = default;
        FillStyle& operator=(const FillStyle&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader&) override {}
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        void LinkParents() override { Fill.SetParent(this); }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        UniFill Fill;
    };
}
