#include "legacy/doc/ShapeType.h"

#include <string_view>

#include "shapes/legacy/LegacyShapeTable.h"

namespace DocFileFormat
{
    namespace
    {
        // The text path of every text effect: on, kerned, fitted to the path.
        constexpr const wchar_t* kWordArtTextPath = L" on=\"t\" style=\"v-text-kern:t\" fitpath=\"t\"";

        std::wstring_view TrimTrailingBlanks(std::wstring_view text)
        {
            while (!text.empty() && text.back() == L' ')
                text.remove_suffix(1);
            return text;
        }

        // Replaces the geometry fields with the row's; the number, the lock
        // option and the text path stay as they are.
        void FillFromRow(ShapeType& type, ELegacyRow key)
        {
            const CLegacyShapeRow& row = LegacyShapeRow(key);
            type.gradientShapeOk = row.Gradient;
            type.joinStyle = row.Join;
            type.pathText = row.Path;
            type.formulaList.clear();
            for (std::wstring_view formula : SplitRowText(row.Formulas, L'|'))
                type.formulaList.emplace_back(TrimTrailingBlanks(formula));
            type.adjustValues = row.DocAdjusts ? row.DocAdjusts : row.Adjusts;
            type.connectLocations = row.Sites;
            type.connectAngles = row.Angles;
            type.textboxRect = row.DocTextRects ? row.DocTextRects : (row.TextRects ? row.TextRects : L"");
            type.limoText = row.Limo;
            type.handleList.clear();
            for (const CShapeHandle& handle : RowHandles(row.Handles))
                type.handleList.push_back(ShapeHandle{handle.Position, handle.XRange, handle.Switch, handle.YRange,
                                                      handle.Polar, handle.RadiusRange});
            type.filled = row.Filled;
            type.stroked = row.Stroked;
        }
    }

    ShapeType::ShapeType(int32_t number) : shapeTypeNumber(number) {}

    ShapeType::~ShapeType() = default;

    WordArtTextType::WordArtTextType(int32_t number) : ShapeType(number)
    {
        FillFromRow(*this, ELegacyRow::DocWordArt);
        textPathAttributes = kWordArtTextPath;
    }

    WordArtTextType::~WordArtTextType() = default;

    RectangleType::RectangleType() : ShapeType(1) { FillFromRow(*this, ELegacyRow::Rectangle); }

#define DOC_SHAPE_TYPE_CTOR_ShapeType(Number, Class, Row)                                                              \
    Class::Class() : ShapeType(Number) { FillFromRow(*this, ELegacyRow::Row); }
#define DOC_SHAPE_TYPE_CTOR_RectangleType(Number, Class, Row)                                                          \
    Class::Class()                                                                                                     \
    {                                                                                                                  \
        shapeTypeNumber = Number;                                                                                      \
        FillFromRow(*this, ELegacyRow::Row);                                                                           \
    }
#define DOC_SHAPE_TYPE_CTOR_WordArtTextType(Number, Class, Row)                                                        \
    Class::Class() : WordArtTextType(Number) { FillFromRow(*this, ELegacyRow::Row); }
#define DOC_SHAPE_TYPE_CTOR_Rectangle(Number, Class, Row)
#define DOC_SHAPE_TYPE(Number, Class, Base, Row) DOC_SHAPE_TYPE_CTOR_##Base(Number, Class, Row)
#include "legacy/doc/ShapeTypeNumbers.def"
#undef DOC_SHAPE_TYPE

    std::unique_ptr<ShapeType> NewShapeType(int32_t number)
    {
        switch (number)
        {
#define DOC_SHAPE_TYPE(Number, Class, Base, Row)                                                                       \
    case Number:                                                                                                       \
        return std::make_unique<Class>();
#include "legacy/doc/ShapeTypeNumbers.def"
#undef DOC_SHAPE_TYPE
            default: break;
        }
        // The text effects without a class of their own.
        if (number >= 136 && number <= 175) return std::make_unique<WordArtTextType>(number);
        return nullptr;
    }
}
