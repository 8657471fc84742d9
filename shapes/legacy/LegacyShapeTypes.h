#pragma once
// The legacy shape types of the presentation tree: one class per type, each a
// CPPTShape filled from its row of the legacy shape-type table.
#include "shapes/legacy/LegacyShapeTable.h"
#include "shapes/legacy/PPTShape.h"

// Fills a fresh definition with a row: path text (not parsed yet), formulas,
// adjust values and limit, connection angles, text rectangles and handles.
void FillLegacyShapeFromRow(CPPTShape& shape, ELegacyRow row);

#define LEGACY_CLASS(Name, Row)                                                                                        \
    class Name : public CPPTShape                                                                                      \
    {                                                                                                                  \
    public:                                                                                                            \
        Name();                                                                                                        \
    };
#include "shapes/legacy/LegacyShapeClasses.def"
#undef LEGACY_CLASS
