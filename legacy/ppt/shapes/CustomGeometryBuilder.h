#pragma once
// Legacy shape geometry (VML notation: formulas, path text, text rectangle,
// handles and adjust values of a CPPTShape) written as DrawingML custom
// geometry ("a:custGeom"): every legacy formula becomes one or more guides,
// every path point guides that the path commands name.
#include <cstdint>
#include <string>
#include <vector>

#include "shapes/legacy/BaseShape.h"

class CPPTShape;
class CLegacyFormula;
struct CLegacyPath;

// The units the conversion works in: the legacy angle unit (65536 per degree)
// given as (value, operand kind, value).
struct CLegacyGeometryUnits
{
    int32_t Unit = 65536;
    int32_t Kind = 2;
    int32_t Unit2 = 65536;
};

// The geometry element of a legacy definition: a preset geometry for the
// rectangle (1, 75, 202), the ellipse (3) and the line (20) and for a
// definition without path, custom geometry otherwise; with the flag the
// element declares the DrawingML namespace.
std::wstring WriteLegacyGeometry(CPPTShape& shape, const CLegacyGeometryUnits& units, bool declareNamespace);

class CCustomGeometryBuilder
{
public:
    // A legacy operand: value and kind (0 formula result, 1 adjust value,
    // 2 constant, other: none).
    struct COperand
    {
        int32_t Value = 0;
        int32_t Kind = 2;
    };
    struct CPathCommand
    {
        int32_t PathValues[2] = {0, 0};
        int32_t Kind = 0;
        std::vector<COperand> X;
        std::vector<COperand> Y;
    };
    // The handle record WriteHandle takes, cleared for every handle.
    struct CHandleRecord
    {
        COperand Ref1, Ref2;
        bool HasXRef = false, HasYRef = false, HasRadiusRef = false, HasAngleRef = false;
        COperand Max1, Max2;
        bool RangeByte1 = false, RangeByte2 = false;
        COperand Min1, Min2;
        bool HasXRange = false, HasYRange = false, HasRadiusRange = false, HasAngleRange = false;
        COperand PosX{0, 0}, PosY{0, 0};
        COperand PolarX, PolarY;
    };

    CCustomGeometryBuilder() = default;

    void WriteBaseGuides(const CLegacyGeometryUnits& units);
    void ConvertFormulas(const std::vector<CLegacyFormula>& formulas);
    void ConvertPaths(const std::wstring& pathText, const std::vector<CPathPart>& records);
    // The same from a path text read before (ReadLegacyPath).
    void ConvertPaths(const CLegacyPath& path, const std::vector<CPathPart>& records);
    void WriteTextRect(const std::wstring& text);
    void ConvertHandles(const std::vector<CShapeHandle>& handles, std::vector<int32_t>& adjustValues,
                        int32_t shapeType);
    void WriteAdjustList(const std::vector<int32_t>& adjustValues);
    // The assembled "a:custGeom" element (its start tag given).
    std::wstring Assemble(const std::wstring& startTag) const;

    // Guide writers: one guide each, operands with their direct flags.
    void WriteGuide(const wchar_t* op, std::initializer_list<std::pair<COperand, bool>> operands);
    void WriteValGuide(COperand a, bool direct = false) { WriteGuide(L"val", {{a, direct}}); }
    void WriteSqrtGuide(COperand a, bool direct = false) { WriteGuide(L"sqrt", {{a, direct}}); }
    void WriteTanGuide(COperand a, bool da, COperand b, bool db) { WriteGuide(L"tan", {{a, da}, {b, db}}); }
    void WriteAddSubGuide(COperand a, bool da, COperand b, bool db, COperand c, bool dc)
    {
        WriteGuide(L"+-", {{a, da}, {b, db}, {c, dc}});
    }
    // The text of an operand (kind 0 with the direct flag: the guide number itself).
    void AppendOperand(std::wstring& out, COperand o, bool direct);
    std::wstring OperandText(COperand o, bool direct);

    // Path command writers.
    void WriteMoveTo(const CPathCommand& c);
    void WriteLineTo(const CPathCommand& c);
    void WriteRelMoveTo(const CPathCommand& c);
    void WriteRelLineTo(const CPathCommand& c);
    void WriteRelCurveTo(const CPathCommand& c);
    void WriteQuadBezier(const CPathCommand& c);
    void ConvertCurveTo(const CPathCommand& c);
    void ConvertAngleEllipseArcs(const CPathCommand& c);
    void ConvertArcsCounterClockwise(const CPathCommand& c);
    void ConvertArcsClockwise(const CPathCommand& c);
    void ConvertQuadrantsX(const CPathCommand& c);
    void ConvertQuadrantsY(const CPathCommand& c);
    void WriteQuadrant(COperand x, COperand y, bool horizontal);

    void WriteHandle(const CHandleRecord& h);
    // A guide "*/ dim operand extent" (keywords: fractions of dim); with
    // appendEntry its number becomes the newest entry. Returns its number.
    int32_t WriteScaledGuide(const wchar_t* dim, const std::wstring& operand, int32_t extent, bool appendEntry);

    // Values of a handle coordinate text against an extent.
    static COperand ParseHandleCoordinate(const std::wstring& text, int32_t extent);

    int32_t Cursor = -1;
    int32_t NextGuide = 0;
    int32_t PathWidth = 0;
    int32_t PathHeight = 0;
    int32_t PathValues[2] = {0, 0};
    std::vector<int32_t> Entries;
    int32_t UnitGuide = 0;
    int32_t UnitKind = 0;
    int32_t Unit = 65536;
    int32_t MaxAdjust = -1;
    std::wstring Guides;
    std::wstring PathText;
    std::wstring HandleList;
    std::wstring AdjustList;
    std::wstring Rect;
    std::wstring BaseGuides;

private:
    class CPiece;
    void PutOperand(CPiece& out, COperand o, bool direct);
    void PutOperandPoint(CPiece& out, COperand x, COperand y);
    static void PutGuidePoint(CPiece& out, int64_t x, int64_t y);
    // A moveTo (or lnTo) element to the point of guides x and y.
    void WritePathPoint(bool move, int64_t x, int64_t y);
    void AppendEntry(int32_t guide);
    COperand Last(int back) const { return {NextGuide - back, 0}; }
    void EnsureCurrentPoint();
    void WriteGuidePoint(std::wstring& out, int64_t x, int64_t y);
    void WriteOperandPoint(std::wstring& out, COperand x, COperand y);
    void WritePoint(std::wstring& out, const std::wstring& x, const std::wstring& y);
    void WriteArcTo(int32_t wR, int32_t hR, int32_t st, int32_t sw);
    void WriteEllipsePoint(int32_t cx, int32_t cy, COperand px, COperand py, int32_t theta, int32_t w, int32_t h);
    void BoxArcs(const CPathCommand& c, bool clockwise);
    bool m_hasPoint = false;
};
