#pragma once
// The legacy (VML notation) shape definition: path text, formulas with their
// results, adjust values, handles and text rectangles in a 21600 by 21600
// space, loaded from the catalogue by type number or from VML.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ooxml/common/Nullable.h"
#include "ooxml/vml/VmlSignatureLine.h"
#include "shapes/legacy/BaseShape.h"
#include "shapes/legacy/LegacyFormula.h"
#include "shapes/legacy/LegacyPathText.h"
#include "shapes/legacy/ShapeValues.h"

// Free-form geometry that binary documents give as vertices, segments and
// guides. Kept with the definition; turning it into path text is not built
// yet, so its readers log that and leave it empty.
class CLegacyCustomGeometry
{
public:
    struct CGuideEntry
    {
        int32_t Operation = 0;
        uint8_t Calculated[3] = {0, 0, 0};
        uint16_t Operands[3] = {0, 0, 0};
        int32_t Width = 21600;
        int32_t Height = 21600;
    };
    struct CSegment
    {
        int32_t Kind = 0;
        uint16_t Count = 0;
    };

    // Each logs that free-form geometry is not read yet and changes nothing.
    void ReadVertices(const uint8_t* data, uint32_t length, bool halfSize);
    void ReadSegments(const uint8_t* data, uint32_t length, bool halfSize);
    void ReadGuideEntries(const uint8_t* data, uint32_t length, bool halfSize);

    int32_t PathKind = 1;
    std::vector<CPathPoint> Vertices;
    std::vector<CSegment> Segments;
    std::vector<CGuideEntry> Guides;
    const std::vector<int32_t>* AdjustValues = nullptr;
    std::vector<CPathPoint> ConnectionSites;
    std::vector<CTextRectValue> InscribeRects;
    std::vector<double> ConnectionDirections;
    bool VerticesPresent = false;
    bool SegmentsPresent = false;
    ODRAW::CBrush Brush;
    ODRAW::CPen Pen;
};

// 3-D extrusion settings of a legacy shape, with the drawing format's defaults.
struct CShapeExtrusion
{
    bool Flags[9] = {false, false, false, true, true, false, true, true, true};
    int32_t EdgeThickness = 12700;
    int32_t ExtrusionDepth = 457200;
    int32_t SkewAmount = 50;
    int32_t Reserved = 0;
    double KeyLightIntensity = 38000.0 / 65536;
    double KeyLightX = 50000.0 / 65536;
    double KeyLightY = 0;
    double FillLightX = -50000.0 / 65536;
    double FillLightY = 0;
    double OriginX = 0.5;
    double OriginY = -0.5;
    double SkewAngle = 225;
    double ViewpointX = 1250000.0 / 65536;
    double ViewpointY = -1250000.0 / 65536;
};

class CPPTShape : public ODRAW::CBaseShape
{
public:
    CPPTShape();
    ~CPPTShape() override;

    bool LoadFromXmlNode(const XmlUtils::CXmlNode& node) override;
    bool LoadFromXmlText(const std::wstring& xml) override;
    bool SetAdjustmentsText(const std::wstring& text) override;
    bool LoadFormulasXml(const std::wstring& xml) override;
    bool LoadHandlesXml(const std::wstring& xml) override;
    bool LoadConnectionsXml(const std::wstring& xml) override;
    bool SetTextRects(const std::wstring& text) override;
    bool SetPathText(const std::wstring& text) override;
    bool SetAdjustValue(int32_t index, int32_t value) override;
    bool Recalculate() override;
    std::wstring BuildPathText(const CShapeDrawingRect& rect) override;
    void AddFormulaText(const std::wstring& text) override;
    int32_t ShapeClassKind() const override { return 2; }
    bool CopyFrom(const ODRAW::CBaseShape* other) override;
    bool CopyTo(ODRAW::CBaseShape* other) const override;
    // Loads a VML "v:shape" or "v:shapetype" element.
    virtual bool LoadFromVml(const XmlUtils::CXmlNode& element);
    // PathText as read into parts, commands and operands; read again only
    // when the text changed since the last reading (copies share readings).
    const CLegacyPath& ParsedPathText();

    // The catalogue definition of a legacy shape type (its low 16 bits), or
    // none for a number without one.
    static ODRAW::CBaseShapePtr NewShapeForType(uint32_t type);

    CLegacyFormulaSet Formulas;
    CLegacyCustomGeometry CustomGeometry;
    CShapeExtrusion ThreeD;
    std::wstring WidePathText;
    std::wstring TallPathText;
    std::vector<std::wstring> TextRects;
    bool KeepAsText = false;
    bool Filled = true;
    bool Stroked = true;
    NSCommon::nullable<OOX::VmlOffice::CSignatureLine> SignatureLine;

protected:
    // A shape of a legacy type starts as a copy of the type's definition.
    explicit CPPTShape(const CPPTShape* prototype);

    // Reads the "v:f" children of a "v:formulas" element.
    bool LoadFormulasNode(const XmlUtils::CXmlNode& formulas);

private:
    std::shared_ptr<const CLegacyPath> m_pathReading;
};
