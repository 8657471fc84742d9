#pragma once
// The drawing commands of a custom-geometry path (a:moveTo, a:lnTo, a:close,
// a:cubicBezTo, a:arcTo, a:quadBezTo) and UniPath2D, the holder of one of
// them. Coordinates, radii and angles are kept as the text read (a number
// or a guide name) and never evaluated.
#include <cstdint>
#include <string>

#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    class PathBase : public WrapperWritingElement
    {
    public:
        // The command as unprefixed XML text, read by the shape catalogue.
        virtual std::wstring GetGeometryText() const = 0;
        // The command's record type in the editor binary (1 to 6).
        virtual uint8_t RecordType() const = 0;
    };

    // One point: its x and y texts.
    struct PathPoint
    {
        std::wstring x;
        std::wstring y;
    };

    // A command of n points (moveTo and lnTo: 1; quadBezTo: 2; cubicBezTo: 3).
    template<int N>
    class PointsCommand : public PathBase
    {
    public:
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
        std::wstring GetGeometryText() const override;

        PathPoint points[N];

    protected:
        // The qualified element name ("a:moveTo") and its local part.
        virtual std::wstring_view Name() const = 0;
    };

    class MoveTo : public PointsCommand<1>
    {
    public:
        MoveTo() = default;
        explicit MoveTo(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit MoveTo(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_MoveTo; }
        uint8_t RecordType() const override { return 1; }

    protected:
        std::wstring_view Name() const override { return std::wstring_view(L"a:moveTo", 8); }
    };

    class LineTo : public PointsCommand<1>
    {
    public:
        LineTo() = default;
        explicit LineTo(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit LineTo(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_LineTo; }
        uint8_t RecordType() const override { return 2; }

    protected:
        std::wstring_view Name() const override { return std::wstring_view(L"a:lnTo", 6); }
    };

    class CubicBezTo : public PointsCommand<3>
    {
    public:
        CubicBezTo() = default;
        explicit CubicBezTo(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit CubicBezTo(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_CubicBezTo; }
        uint8_t RecordType() const override { return 4; }

    protected:
        std::wstring_view Name() const override { return std::wstring_view(L"a:cubicBezTo", 12); }
    };

    class QuadBezTo : public PointsCommand<2>
    {
    public:
        QuadBezTo() = default;
        explicit QuadBezTo(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit QuadBezTo(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_QuadBezTo; }
        uint8_t RecordType() const override { return 6; }

    protected:
        std::wstring_view Name() const override { return std::wstring_view(L"a:quadBezTo", 11); }
    };

    class Close : public PathBase
    {
    public:
        Close() = default;
        void ReadStream(XmlUtils::CXmlLiteReader&) override {}
        void ReadNode(XmlUtils::CXmlNode&) override {}
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Close; }
        uint8_t RecordType() const override { return 3; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
        std::wstring GetGeometryText() const override { return L"<close/>"; }
    };

    class ArcTo : public PathBase
    {
    public:
        ArcTo() = default;
        explicit ArcTo(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit ArcTo(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_ArcTo; }
        uint8_t RecordType() const override { return 5; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
        std::wstring GetGeometryText() const override;

        std::wstring wR;
        std::wstring hR;
        std::wstring stAng;
        std::wstring swAng;
    };

    // The holder of one path command (shared by copies of the holder).
    class UniPath2D : public VariantHolder<PathBase>
    {
    public:
        UniPath2D() = default;
        UniPath2D(const UniPath2D&) = default;
        UniPath2D& operator=(const UniPath2D&) = default;
        UniPath2D(UniPath2D&&) noexcept = default;
        UniPath2D& operator=(UniPath2D&&) noexcept = default;

        // Chooses the command by the element's local name (moveTo, lnTo,
        // cubicBezTo, close, arcTo, quadBezTo) and reads it; any other name
        // leaves the holder empty.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        // The first child named a:moveTo, else a:lnTo, a:cubicBezTo, a:close,
        // a:arcTo, a:quadBezTo.
        void ReadVariant(XmlUtils::CXmlNode& oNode) override;
        // The held command's geometry text; empty when none.
        std::wstring GetGeometryText() const
        {
            return m_element.IsSet() ? m_element->GetGeometryText() : std::wstring();
        }
    };
}
