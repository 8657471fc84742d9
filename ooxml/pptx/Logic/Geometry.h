#pragma once
// Shape geometry: the preset geometry (a:prstGeom), the custom geometry
// (a:custGeom) and Geometry, the holder of one of them in shape properties.
#include <string>
#include <vector>

#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/Limit/Limits.h"
#include "ooxml/pptx/Logic/Ah.h"
#include "ooxml/pptx/Logic/Cxn.h"
#include "ooxml/pptx/Logic/Gd.h"
#include "ooxml/pptx/Logic/Path2D.h"
#include "ooxml/pptx/Logic/Rect.h"

namespace PPTX::Logic
{
    class PrstGeom : public WrapperWritingElement
    {
    public:
        PrstGeom() = default;
        explicit PrstGeom(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit PrstGeom(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        PrstGeom(const PrstGeom&) = delete;
        PrstGeom& operator=(const PrstGeom&) = delete;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_PrstGeom; }
        void LinkParents() override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
        std::wstring GetGeometryText() const;

        Limit::ShapeType prst;
        std::vector<Gd> avLst;
    };

    class CustGeom : public WrapperWritingElement
    {
    public:
        CustGeom() = default;
        explicit CustGeom(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit CustGeom(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        CustGeom(const CustGeom&) = delete;
        CustGeom& operator=(const CustGeom&) = delete;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_CustGeom; }
        void LinkParents() override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
        // "<ooxml-shape>" with the unprefixed lists, read by the shape catalogue.
        std::wstring GetGeometryText() const;
        static std::wstring GetConnectionSiteText(const Cxn& site);

        std::vector<Gd> avLst;
        std::vector<Gd> gdLst;
        std::vector<AhBase> ahLst;
        std::vector<Cxn> cxnLst;
        NSCommon::nullable<Rect> rect;
        std::vector<Path2D> pathLst;
    };

    class Geometry : public VariantHolder<WrapperWritingElement>
    {
    public:
        Geometry() = default;
        Geometry(const Geometry&) = default;
        Geometry& operator=(const Geometry&) = default;

        // By the element's local name: prstGeom or custGeom; any other
        // element empties the holder.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        // The child a:prstGeom, else a:custGeom, of the node.
        void ReadVariant(XmlUtils::CXmlNode& oNode) override;

        // The held element's geometry text; empty when none.
        std::wstring GetGeometryText() const;
    };
}
