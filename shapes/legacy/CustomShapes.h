#pragma once
// The legacy shape types of the spreadsheet drawing tree (the custom geometry
// writer of legacy spreadsheet drawings): the same definitions as the
// presentation tree, without a default text rectangle or adjust limit.
#include <cstdint>
#include <string>
#include <vector>

#include "shapes/legacy/BaseShape.h"
#include "shapes/legacy/LegacyFormula.h"
#include "shapes/legacy/LegacyShapeTable.h"
#include "shapes/legacy/ShapePath.h"

namespace NSCustomShapesConvert
{
    class CBaseShape
    {
    public:
        CBaseShape() = default;
        // Objects of the tree are deleted through their bases.
        virtual ~CBaseShape() = default;
        virtual bool SetTextRects(const std::wstring& text) = 0;
        virtual bool SetPathText(const std::wstring& text) = 0;
        virtual bool CopyFrom(const CBaseShape* other);

        std::vector<int32_t> AdjustValues;
        std::vector<int32_t> ConnectionAngles;
        std::vector<CShapeHandle> Handles;
        std::wstring PathText;
        CShapePathList Path;
    };

    // Free-form geometry the custom-geometry writer lays over a definition.
    struct CFreeformData
    {
        int32_t PathKind = 1;
        std::vector<CPathPoint> Vertices;
        std::vector<int32_t> SegmentInfo;
        std::vector<std::wstring> Guides;
        const std::vector<int32_t>* AdjustValues = nullptr;
        bool PathKindGiven = false;
    };

    class CCustomShape : public CBaseShape
    {
    public:
        CCustomShape();
        CCustomShape(const CCustomShape&) = delete;
        CCustomShape& operator=(const CCustomShape&) = delete;

        // Replaces the text rectangles by the ";"-separated pieces (empty
        // pieces at the end dropped); an empty text changes nothing.
        bool SetTextRects(const std::wstring& text) override;
        // Stores and parses the path text.
        bool SetPathText(const std::wstring& text) override;
        bool CopyFrom(const CBaseShape* other) override;
        // Appends a formula ("sum width 0 #0"); trailing blanks change nothing.
        virtual void AddFormulaText(const std::wstring& text);
        virtual bool Reserved1() { return true; }
        virtual bool Reserved2() { return true; }
        virtual bool SetAdjustValue(int32_t index, int32_t value);
        // Evaluates the formulas over the adjust values and parses the path.
        virtual void Recalculate();

        // A new definition of a legacy shape type (0 to 202), or null; the
        // caller owns it.
        static CCustomShape* NewShapeForType(int32_t type);

        int32_t ShapeType = 0;
        CLegacyFormulaSet Formulas;
        CFreeformData Freeform;
        std::vector<std::wstring> TextRects;
    };

    void FillCustomShapeFromRow(CCustomShape& shape, ELegacyRow row);

#define LEGACY_CLASS(Name, Row)                                                                                        \
    class Name : public CCustomShape                                                                                   \
    {                                                                                                                  \
    public:                                                                                                            \
        Name();                                                                                                        \
    };
#include "shapes/legacy/LegacyShapeClasses.def"
#undef LEGACY_CLASS
}
