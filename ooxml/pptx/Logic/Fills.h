#pragma once
// DrawingML fills: the union UniFill that every paintable element holds, and
// the six fill elements it can hold: no fill, solid, gradient (with its
// stops, linear direction and path), pattern, picture (with the picture
// reference, tiling and stretching) and group fill.
//
// The editor-binary records of these classes are functions of the editor
// binary library (editor_binary/PresentationBinary.h).
#include <cstdint>
#include <string>
#include <vector>

#include "ooxml/common/CountedPtr.h"
#include "ooxml/common/Nullable.h"
#include "ooxml/package/File.h"
#include "ooxml/package/RId.h"
#include "ooxml/pptx/Limit/Limits.h"
#include "ooxml/pptx/Logic/Colors.h"
#include "ooxml/pptx/Logic/Rect.h"
#include "ooxml/pptx/Logic/UniEffect.h"
#include "ooxml/pptx/WrapperWritingElement.h"

namespace OOX
{
    class IFileContainer;
}

namespace PPTX::Logic
{
    class UniFill : public WrapperWritingElement
    {
    public:
        // The fill kinds of the union (the record types of the editor binary
        // differ: 1 blipFill, 2 noFill, 3 solidFill, 4 gradFill, 5 pattFill,
        // 6 grpFill).
        enum Type : int32_t
        {
            notInit = 0,
            noFill = 1,
            solidFill = 2,
            gradFill = 3,
            blipFill = 4,
            pattFill = 5,
            grpFill = 6
        };

        UniFill() = default;
        // Copies share the fill element.
        UniFill(const UniFill&) = default;
        UniFill(UniFill&&) noexcept = default;
        UniFill& operator=(const UniFill&) = default;
        UniFill& operator=(UniFill&&) noexcept = default;

        // The reader or node stands on the fill element; any other element
        // empties the union.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override;
        void LinkParents() override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        // The first child (document order) whose local name is a fill name;
        // empty when there is none.
        void ReadFirstFill(XmlUtils::CXmlNode& oNode);
        bool IsInit() const noexcept { return Fill.IsSet(); }
        // Takes the other union's links, shared fill, kind and namespace text.
        void AssignCopy(const UniFill& other);
        // Lays this fill over the target: another kind (or none) is replaced
        // by a copy; solid over solid takes a set colour; gradient over
        // gradient merges.
        void Merge(UniFill& target) const;
        // Holds a fill made elsewhere with its kind.
        void SetFill(WrapperWritingElement* pFill, int32_t type);

        NSCommon::counted_ptr<WrapperWritingElement> Fill;
        int32_t m_type = notInit;
        std::wstring m_namespace;
    };

    class NoFill : public WrapperWritingElement
    {
    public:
        explicit NoFill(const std::wstring& ns = std::wstring()) : m_namespace(ns) {}
        explicit NoFill(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit NoFill(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_NoFill; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        std::wstring m_namespace;
    };

    class GrpFill : public WrapperWritingElement
    {
    public:
        GrpFill() = default;
        explicit GrpFill(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit GrpFill(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_GrpFill; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        std::wstring m_namespace;
    };

    class SolidFill : public WrapperWritingElement
    {
    public:
        explicit SolidFill(const std::wstring& ns = std::wstring()) : m_namespace(ns) {}
        explicit SolidFill(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit SolidFill(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_SolidFill; }
        void LinkParents() override { Color.SetParent(this); }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
        // A set colour of this fill is shared by the target.
        void Merge(SolidFill& target) const;

        UniColor Color;
        std::wstring m_namespace;
    };

    // One gradient stop (a:gs).
    class Gs : public WrapperWritingElement
    {
    public:
        Gs() = default;
        Gs(const Gs&) = default;
        Gs& operator=(const Gs&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Gs; }
        void LinkParents() override { color.SetParent(this); }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        UniColor color;
        int32_t pos = 0;
    };

    // The linear direction of a gradient (a:lin).
    class Lin : public WrapperWritingElement
    {
    public:
        Lin() = default;
        explicit Lin(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit Lin(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        Lin(const Lin&) = default;
        Lin& operator=(const Lin&) = default;

        // ang is kept within 0..21600000.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Lin; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        NSCommon::nullable_int ang;
        NSCommon::nullable_bool scaled;
    };

    // The path gradient (a:path) with its fill-to rectangle.
    class Path : public WrapperWritingElement
    {
    public:
        Path() = default;
        explicit Path(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit Path(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        Path(const Path&) = default;
        Path& operator=(const Path&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        // The number the custom geometry's path reports as well.
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Path2D; }
        void LinkParents() override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        NSCommon::nullable<Rect> rect;
        NSCommon::nullable_limit<Limit::FillPath> path;
    };

    class GradFill : public WrapperWritingElement
    {
    public:
        explicit GradFill(const std::wstring& ns = std::wstring()) : m_namespace(ns) {}
        explicit GradFill(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit GradFill(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        GradFill(const GradFill&) = default;
        GradFill& operator=(const GradFill&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_GradFill; }
        void LinkParents() override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
        // Lays the set values over the target (a set lin clears the target's
        // path and a set path its lin; a non-empty stop list replaces).
        void Merge(GradFill& target) const;

        NSCommon::nullable_limit<Limit::Flip> flip;
        NSCommon::nullable_bool rotWithShape;
        std::vector<Gs> GsLst;
        NSCommon::nullable<Lin> lin;
        NSCommon::nullable<Path> path;
        NSCommon::nullable<Rect> tileRect;
        std::wstring m_namespace;
    };

    class PattFill : public WrapperWritingElement
    {
    public:
        explicit PattFill(const std::wstring& ns = std::wstring()) : m_namespace(ns) {}
        explicit PattFill(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit PattFill(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_PattFill; }
        void LinkParents() override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        NSCommon::nullable_limit<Limit::PattFillVal> prst;
        UniColor fgClr;
        UniColor bgClr;
        std::wstring m_namespace;
    };

    // How a picture tiles a shape (a:tile).
    class Tile : public WrapperWritingElement
    {
    public:
        Tile() = default;
        explicit Tile(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit Tile(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        Tile(const Tile&) = default;
        Tile& operator=(const Tile&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Tile; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        NSCommon::nullable_limit<Limit::RectAlign> algn;
        NSCommon::nullable_limit<Limit::Flip> flip;
        NSCommon::nullable_int sx;
        NSCommon::nullable_int sy;
        NSCommon::nullable_int tx;
        NSCommon::nullable_int ty;
    };

    // How a picture is stretched over a shape (a:stretch).
    class Stretch : public WrapperWritingElement
    {
    public:
        Stretch() = default;
        explicit Stretch(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit Stretch(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        Stretch(const Stretch&) = default;
        Stretch& operator=(const Stretch&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Stretch; }
        void LinkParents() override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        NSCommon::nullable<Rect> fillRect;
    };

    // The picture reference (a:blip) with its picture effects.
    class Blip : public WrapperWritingElement
    {
    public:
        explicit Blip(const std::wstring& ns = std::wstring()) : m_namespace(ns) {}
        explicit Blip(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit Blip(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        Blip(const Blip&) = default;
        Blip& operator=(const Blip&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Blip; }
        void LinkParents() override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        // The path of the picture: embed (else link) looked up in the
        // container when it holds an image part under it, else through the
        // parent file's container; empty otherwise.
        virtual std::wstring GetPicturePath(OOX::IFileContainer* pContainer = nullptr) const;
        // The path of the part related under the id in the container (or the
        // parent file's container); empty when there is none.
        virtual std::wstring GetLinkedFilePath(const std::wstring& rId,
                                               OOX::IFileContainer* pContainer = nullptr) const;

        std::vector<UniEffect> Effects;
        NSCommon::nullable_limit<Limit::BlipCompression> cstate;
        NSCommon::nullable<OOX::RId> embed;
        NSCommon::nullable<OOX::RId> link;
        std::wstring m_namespace;
        // Filled by the editor-binary path only.
        std::wstring mediaRid;
        std::wstring mediaFilepath;
        std::wstring oleRid;
        std::wstring oleFilepathBin;
        std::wstring oleFilepathImage;
        std::wstring dataFilepathImageA;
    };

    class BlipFill : public WrapperWritingElement
    {
    public:
        explicit BlipFill(const std::wstring& ns = std::wstring()) : m_namespace(ns) {}
        explicit BlipFill(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit BlipFill(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        BlipFill(const BlipFill&);
        BlipFill& operator=(const BlipFill&);
        ~BlipFill() override;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_BlipFill; }
        void LinkParents() override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        std::wstring m_namespace;
        NSCommon::nullable<Blip> blip;
        NSCommon::nullable<Rect> srcRect;
        NSCommon::nullable<Tile> tile;
        NSCommon::nullable<Stretch> stretch;
        NSCommon::nullable_int dpi;
        NSCommon::nullable_bool rotWithShape;
        // The part the picture stands for (an embedded object or media) and
        // its text, set by owners; not part of the XML.
        NSCommon::counted_ptr<OOX::File> additionalFile;
        std::wstring oleData;
    };
}
