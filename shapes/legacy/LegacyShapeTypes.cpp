#include "shapes/legacy/LegacyShapeTypes.h"

#include <array>

void FillLegacyShapeFromRow(CPPTShape& shape, ELegacyRow r)
{
    const CLegacyShapeRow& row = LegacyShapeRow(r);
    shape.PathText = row.Path;
    for (std::wstring_view f : SplitRowText(row.Formulas, L'|'))
        shape.AddFormulaText(std::wstring(f));
    shape.AdjustValues = RowIntegers(row.Adjusts);
    if (row.Limit > 0) shape.AdjustLimits.push_back(row.Limit);
    shape.ConnectionAngles = RowIntegers(row.Angles);
    if (row.TextRects != nullptr) (void)shape.SetTextRects(row.TextRects);
    shape.Handles = RowHandles(row.Handles);
}

#define LEGACY_CLASS(Name, Row)                                                                                        \
    Name::Name() { FillLegacyShapeFromRow(*this, ELegacyRow::Row); }
#include "shapes/legacy/LegacyShapeClasses.def"
#undef LEGACY_CLASS

namespace
{
    using FMake = ODRAW::CBaseShapePtr (*)();
    template<class T>
    ODRAW::CBaseShapePtr Make()
    {
        return std::make_shared<T>();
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
    if (InTree(#trees, 'P')) t[n] = &Make<Class>;
#include "shapes/legacy/LegacyShapeNumbers.def"
#undef LEGACY_NUMBER
        t[201] = &Make<CPPTShape>;
        return t;
    }
    constexpr std::array<FMake, 203> kTypes = BuildTable();
}

ODRAW::CBaseShapePtr CPPTShape::NewShapeForType(uint32_t type)
{
    const uint16_t n = static_cast<uint16_t>(type & 0xFFFF);
    if (n >= kTypes.size() || kTypes[n] == nullptr) return nullptr;
    ODRAW::CBaseShapePtr shape = kTypes[n]();
    shape->ShapeType = n;
    return shape;
}
