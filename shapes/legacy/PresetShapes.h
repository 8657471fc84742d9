#pragma once
// The DrawingML preset geometries, one class each in OOXMLShapes: each is a
// CPPTXShape that loads the standard's definition of its preset when built.
#include "shapes/legacy/PPTXShape.h"

namespace OOXMLShapes
{
#define PRESET_SHAPE_TEXT(Name, preset, number, length, text)                                                          \
    class C##Name : public CPPTXShape                                                                                  \
    {                                                                                                                  \
    public:                                                                                                            \
        C##Name();                                                                                                     \
    };
#include "shapes/legacy/PresetShapeTexts.inc"
#undef PRESET_SHAPE_TEXT

    // The definition text of a preset type number (UTF-8), with its length;
    // null when the number has no preset.
    const char* PresetText(uint32_t type, size_t& length);
}
