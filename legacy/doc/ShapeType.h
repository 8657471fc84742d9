#pragma once
// The geometry of one legacy shape-type number as a Word document's drawing
// names it: VML texts (path, formulas, adjust values, handles, connection
// sites, text box) and a few flags, over a 21600 by 21600 space. The classes
// only differ in what their constructors put into the base's fields; all of
// them are filled from the shared legacy shape-type table.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "legacy/doc/IVisitable.h"

namespace ODRAW
{
    class OfficeArtFOPTE;
}

namespace DocFileFormat
{
    struct ShapeHandle
    {
        std::wstring position;
        std::wstring xRange;
        std::wstring switchValue;
        std::wstring yRange;
        std::wstring polar;
        std::wstring radiusRange;
        bool operator==(const ShapeHandle&) const = default;
    };

    class ShapeType : public IVisitable
    {
    public:
        explicit ShapeType(int32_t number);
        ~ShapeType() override;

        std::wstring pathText;
        // Entry n is the formula that "@n" names in the other texts.
        std::vector<std::wstring> formulaList;
        std::wstring adjustValues;
        std::wstring connectLocations;
        std::vector<ShapeHandle> handleList;
        std::wstring textboxRect;
        bool gradientShapeOk = false;
        // 0 miter, 1 round, 2 bevel.
        int32_t joinStyle = 0;
        std::wstring limoText;
        std::wstring connectAngles;
        bool filled = true;
        bool stroked = true;
        // The aspect-ratio lock option, when the drawing gave one.
        std::shared_ptr<ODRAW::OfficeArtFOPTE> lockOption;
        // Attribute text of the text path element (text effects only).
        std::wstring textPathAttributes;
        int32_t shapeTypeNumber = 0;
    };

    // The text-effect shapes: a text path and, without a subclass, the plain
    // effect's geometry.
    class WordArtTextType : public ShapeType
    {
    public:
        explicit WordArtTextType(int32_t number);
        ~WordArtTextType() override;
    };

    class RectangleType : public ShapeType
    {
    public:
        RectangleType();
    };

#define DOC_SHAPE_TYPE_CLASS_ShapeType(Class)                                                                          \
    class Class : public ShapeType                                                                                     \
    {                                                                                                                  \
    public:                                                                                                            \
        Class();                                                                                                       \
    };
#define DOC_SHAPE_TYPE_CLASS_RectangleType(Class)                                                                      \
    class Class : public RectangleType                                                                                 \
    {                                                                                                                  \
    public:                                                                                                            \
        Class();                                                                                                       \
    };
#define DOC_SHAPE_TYPE_CLASS_WordArtTextType(Class)                                                                    \
    class Class : public WordArtTextType                                                                               \
    {                                                                                                                  \
    public:                                                                                                            \
        Class();                                                                                                       \
    };
#define DOC_SHAPE_TYPE_CLASS_Rectangle(Class)
#define DOC_SHAPE_TYPE(Number, Class, Base, Row) DOC_SHAPE_TYPE_CLASS_##Base(Class)
#include "legacy/doc/ShapeTypeNumbers.def"
#undef DOC_SHAPE_TYPE
#undef DOC_SHAPE_TYPE_CLASS_ShapeType
#undef DOC_SHAPE_TYPE_CLASS_RectangleType
#undef DOC_SHAPE_TYPE_CLASS_WordArtTextType
#undef DOC_SHAPE_TYPE_CLASS_Rectangle

    // The shape type of a number (the caller owns it), or null for a number
    // that has none.
    std::unique_ptr<ShapeType> NewShapeType(int32_t number);
}
