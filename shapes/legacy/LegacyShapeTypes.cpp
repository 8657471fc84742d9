#include "shapes/legacy/LegacyShapeTypes.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>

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

namespace
{
    // Each row's definition is filled once per process; every shape of the
    // row starts as a copy of it. A row filled before is found without
    // taking the lock.
    class CLegacyPrototype : public CPPTShape
    {
    public:
        explicit CLegacyPrototype(ELegacyRow row)
        {
            FillLegacyShapeFromRow(*this, row);
            // Read here, so that copies share the reading.
            (void)ParsedPathText();
        }
    };

    const CPPTShape* Prototype(ELegacyRow row)
    {
        constexpr size_t kRows = static_cast<size_t>(ELegacyRow::Count);
        static std::array<std::atomic<const CPPTShape*>, kRows> ready{};
        static std::array<std::unique_ptr<CPPTShape>, kRows> filled;
        static std::mutex lock;
        const size_t n = static_cast<size_t>(row);
        if (const CPPTShape* shape = ready[n].load(std::memory_order_acquire)) return shape;
        std::lock_guard<std::mutex> guard(lock);
        if (!filled[n])
        {
            filled[n] = std::make_unique<CLegacyPrototype>(row);
            ready[n].store(filled[n].get(), std::memory_order_release);
        }
        return filled[n].get();
    }
}

#define LEGACY_CLASS(Name, Row)                                                                                        \
    Name::Name() : CPPTShape(Prototype(ELegacyRow::Row)) {}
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
