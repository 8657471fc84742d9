#pragma once
// The base of every shape definition: the legacy (VML notation) definitions
// and the DrawingML preset definitions share their adjust values, handles,
// text rectangles and parsed path here, and the operations that read, compute,
// draw and copy a definition.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shapes/legacy/ShapePath.h"

class IRenderer;
namespace XmlUtils
{
    class CXmlNode;
}

// One adjust handle of a legacy definition, in VML handle syntax; an empty
// text means the attribute is absent.
struct CShapeHandle
{
    std::wstring Position;
    std::wstring XRange;
    std::wstring YRange;
    std::wstring Switch;
    std::wstring Polar;
    std::wstring RadiusRange;
    bool operator==(const CShapeHandle&) const = default;
};

// A text rectangle as integers (left, top, right, bottom).
struct CTextRectValue
{
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
};

namespace ODRAW
{
    class CPen;
    class CBrush;

    class CBaseShape
    {
    public:
        CBaseShape() = default;
        virtual ~CBaseShape() = default;
        CBaseShape(const CBaseShape&) = delete;
        CBaseShape& operator=(const CBaseShape&) = delete;

        // Loads a definition from an element / an XML text.
        virtual bool LoadFromXmlNode(const XmlUtils::CXmlNode& node) = 0;
        virtual bool LoadFromXmlText(const std::wstring& xml) = 0;
        // Adjust values ("adj" list, or the "avLst" of DrawingML).
        virtual bool SetAdjustmentsText(const std::wstring& text) = 0;
        // Formulas ("v:formulas", or the "gdLst" of DrawingML).
        virtual bool LoadFormulasXml(const std::wstring& xml) = 0;
        virtual bool LoadHandlesXml(const std::wstring& xml) = 0;
        virtual bool LoadConnectionsXml(const std::wstring& xml) = 0;
        // Text rectangles ("textboxrect", or the "rect" of DrawingML).
        virtual bool SetTextRects(const std::wstring& text) = 0;
        // The path (VML path text, or the "pathLst" of DrawingML).
        virtual bool SetPathText(const std::wstring& text) = 0;
        virtual bool SetAdjustValue(int32_t index, int32_t value) = 0;
        // Computes the formulas and re-reads the path.
        virtual bool Recalculate() = 0;
        // The path as text for a target rectangle.
        virtual std::wstring BuildPathText(const CShapeDrawingRect& rect) = 0;
        // Draws every part of the parsed path into the renderer.
        virtual void DrawToRenderer(IRenderer* renderer, CShapeDrawingRect& rect, const CPen& pen, const CBrush& brush);
        // The guide space (DrawingML definitions only).
        virtual double SetGuideSize(double width, double height);
        virtual void GetGuideSize(double& width, double& height) const;
        virtual void AddFormulaText(const std::wstring& text) = 0;
        // 1 for DrawingML definitions, 2 for legacy ones.
        virtual int32_t ShapeClassKind() const = 0;
        virtual bool CopyFrom(const CBaseShape* other);
        virtual bool CopyTo(CBaseShape* other) const;

        // Fills this definition from the catalogue of its kind (1 preset
        // geometries, 2 legacy shape types): true when the catalogue has the
        // type; otherwise the type becomes 4096 and nothing else changes.
        bool SetType(int32_t kind, uint32_t typeNumber);

        std::vector<int32_t> AdjustLimits;
        std::vector<int32_t> AdjustValues;
        std::vector<double> GuideValues;
        bool IsCustomGeometry = false;
        std::vector<int32_t> ConnectionAngles;
        std::vector<CTextRectValue> TextRectValues;
        std::vector<CShapeHandle> Handles;
        std::wstring PathText;
        std::wstring TextRectXml;
        CShapePathList Path;
        uint16_t ShapeType = 0;
    };

    using CBaseShapePtr = std::shared_ptr<CBaseShape>;
}
