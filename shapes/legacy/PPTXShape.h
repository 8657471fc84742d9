#pragma once
// The DrawingML preset definition: adjust values and guides with their
// formulas, a text rectangle and paths, read from an "ooxml-shape" text (the
// standard's definition of a preset) and evaluated for a given size.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bedrock/Xml.h"
#include "shapes/legacy/BaseShape.h"
#include "shapes/legacy/GuideFormula.h"

class CPPTXShape : public ODRAW::CBaseShape
{
public:
    CPPTXShape();
    ~CPPTXShape() override;

    bool LoadFromXmlNode(const XmlUtils::CXmlNode& node) override;
    bool LoadFromXmlText(const std::wstring& xml) override;
    // "avLst" text: one adjust value per "gd".
    bool SetAdjustmentsText(const std::wstring& xml) override;
    // "gdLst" text: one guide per "gd".
    bool LoadFormulasXml(const std::wstring& xml) override;
    bool LoadHandlesXml(const std::wstring& xml) override;
    bool LoadConnectionsXml(const std::wstring& xml) override;
    // "rect" text: the first text rectangle.
    bool SetTextRects(const std::wstring& xml) override;
    // "pathLst" text: the paths.
    bool SetPathText(const std::wstring& xml) override;
    // Sets adjust value n (every guide becomes "not computed" in any case).
    bool SetAdjustValue(int32_t index, int32_t value) override;
    bool Recalculate() override;
    std::wstring BuildPathText(const CShapeDrawingRect& rect) override;
    void DrawToRenderer(IRenderer* renderer, CShapeDrawingRect& rect, const ODRAW::CPen& pen,
                        const ODRAW::CBrush& brush) override;
    double SetGuideSize(double width, double height) override;
    void GetGuideSize(double& width, double& height) const override;
    void AddFormulaText(const std::wstring& text) override;
    int32_t ShapeClassKind() const override { return 1; }
    bool CopyFrom(const ODRAW::CBaseShape* other) override;
    bool CopyTo(ODRAW::CBaseShape* other) const override;

    // Loads a definition text given as UTF-8 (the embedded preset texts).
    bool LoadFromXmlTextUtf8(const char* xml, size_t length);

    // The preset of a type number (1 to 227 but 64, 121 and 143; the low 16
    // bits count), fully loaded; none for a number without a preset.
    static ODRAW::CBaseShapePtr NewShapeForType(uint32_t type);
    // The preset name of a type number; empty when there is none.
    static const char* PresetName(uint32_t type);

    CGuideFormulaList Guides;

protected:
    // A preset shape starts as a copy of the preset's definition.
    explicit CPPTXShape(const CPPTXShape* prototype);

    bool ReadAdjustNode(const XmlUtils::CXmlNode& avLst);
    bool ReadGuideNode(const XmlUtils::CXmlNode& gdLst);
    bool ReadRectNode(const XmlUtils::CXmlNode& rect);
    bool ReadPathNode(const XmlUtils::CXmlNode& pathLst);

private:
    struct CRectSource;
    struct CBoundPath;
    // The text rectangle from the rectangle's names.
    void EvaluateRect();

    // The last "rect" and "pathLst" read, with their names resolved against
    // the guides; shared by copies, resolved again when the guides change,
    // evaluated on each recalculation.
    std::shared_ptr<const CRectSource> m_rect;
    std::shared_ptr<const CBoundPath> m_path;
};
