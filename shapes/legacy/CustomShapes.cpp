#include "shapes/legacy/CustomShapes.h"

#include <array>

#include "shapes/legacy/LegacyPathText.h"

namespace NSCustomShapesConvert
{
    bool CBaseShape::CopyFrom(const CBaseShape* other)
    {
        if (other == nullptr) return false;
        AdjustValues = other->AdjustValues;
        ConnectionAngles = other->ConnectionAngles;
        Handles = other->Handles;
        PathText = other->PathText;
        Path = other->Path;
        return true;
    }

    CCustomShape::CCustomShape()
    {
        Formulas.AdjustValues = &AdjustValues;
        Freeform.AdjustValues = &AdjustValues;
    }

    bool CCustomShape::SetTextRects(const std::wstring& text)
    {
        std::vector<std::wstring_view> pieces = SplitRowText(text, L';');
        while (!pieces.empty() && pieces.back().empty())
            pieces.pop_back();
        if (pieces.empty()) return true;
        TextRects.clear();
        for (std::wstring_view p : pieces)
            TextRects.emplace_back(p);
        return true;
    }

    bool CCustomShape::SetPathText(const std::wstring& text)
    {
        if (&text != &PathText) PathText = text;
        Path.ParseLegacyPath(PathText, Formulas, AdjustValues);
        // Empty parts at the end are dropped.
        while (!Path.Parts.empty() && Path.Parts.back().Commands.empty())
            Path.Parts.pop_back();
        Path.SetSizes(21600, 21600);
        return true;
    }

    bool CCustomShape::CopyFrom(const CBaseShape* other)
    {
        if (other == nullptr) return false;
        if (const CCustomShape* o = dynamic_cast<const CCustomShape*>(other))
        {
            Formulas = o->Formulas;
            Formulas.AdjustValues = &AdjustValues;
        }
        return CBaseShape::CopyFrom(other);
    }

    void CCustomShape::AddFormulaText(const std::wstring& text)
    {
        std::wstring_view t = text;
        while (!t.empty() && t.back() == L' ')
            t.remove_suffix(1);
        Formulas.AddFormula(t);
    }

    bool CCustomShape::SetAdjustValue(int32_t index, int32_t value)
    {
        if (index < 0 || static_cast<size_t>(index) >= AdjustValues.size()) return false;
        AdjustValues[static_cast<size_t>(index)] = value;
        return true;
    }

    void CCustomShape::Recalculate()
    {
        Formulas.AdjustValues = &AdjustValues;
        Formulas.ResetResults();
        Formulas.EvaluateAll();
        if (!PathText.empty()) (void)SetPathText(PathText);
    }

    void FillCustomShapeFromRow(CCustomShape& shape, ELegacyRow r)
    {
        const CLegacyShapeRow& row = LegacyShapeRow(r);
        shape.PathText = row.Path;
        for (std::wstring_view f : SplitRowText(row.Formulas, L'|'))
            shape.AddFormulaText(std::wstring(f));
        shape.AdjustValues = RowIntegers(row.Adjusts);
        shape.ConnectionAngles = RowIntegers(row.Angles);
        if (row.TextRects != nullptr) (void)shape.SetTextRects(row.TextRects);
        shape.Handles = RowHandles(row.Handles);
    }

#define LEGACY_CLASS(Name, Row)                                                                                        \
    Name::Name() { FillCustomShapeFromRow(*this, ELegacyRow::Row); }
#include "shapes/legacy/LegacyShapeClasses.def"
#undef LEGACY_CLASS

    namespace
    {
        using FMake = CCustomShape* (*)();
        template<class T>
        CCustomShape* Make()
        {
            return new T();
        }
        constexpr bool InTree(const char* trees, char tree)
        {
            for (; *trees; ++trees)
                if (*trees == tree) return true;
            return false;
        }
        constexpr std::array<FMake, 203> BuildTable()
        {
            std::array<FMake, 203> t{};
#define LEGACY_NUMBER(n, Class, trees)                                                                                 \
    if (InTree(#trees, 'X')) t[n] = &Make<Class>;
#include "shapes/legacy/LegacyShapeNumbers.def"
#undef LEGACY_NUMBER
            return t;
        }
        constexpr std::array<FMake, 203> kTypes = BuildTable();
    }

    CCustomShape* CCustomShape::NewShapeForType(int32_t type)
    {
        if (type < 0 || type >= static_cast<int32_t>(kTypes.size()) || kTypes[static_cast<size_t>(type)] == nullptr)
            return nullptr;
        CCustomShape* shape = kTypes[static_cast<size_t>(type)]();
        shape->ShapeType = type;
        return shape;
    }
}
