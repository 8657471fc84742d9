#pragma once
// Every simple type at once (for converters and tools that use many of them).
//
// The files are grouped by the schema whose attributes read the values:
//   SimpleTypes_Base, SimpleTypes_Tables   the frame and the keyword tables
//   SimpleTypes_Shared*                    value forms several schemas read:
//                                          numbers, lengths, percentages,
//                                          booleans, texts, colours, and the
//                                          keywords of more than one schema
//   SimpleTypes_Word*                      WordprocessingML (w:, w14:, w15:)
//   SimpleTypes_Drawing*                   DrawingML (a:, wp:)
//   SimpleTypes_Vml*                       VML (v:, o:, w10:, wd:)
//   SimpleTypes_Math*                      Office Math (m:)
//   SimpleTypes_Spreadsheet*               SpreadsheetML
// A keyword type goes into the <Schema>Keywords file of its schema; a value
// form that more than one schema reads goes into the Shared file of its kind.

#include "ooxml/simpletypes/SimpleTypes_Base.h"

#include "ooxml/simpletypes/SimpleTypes_SharedColors.h"
#include "ooxml/simpletypes/SimpleTypes_SharedKeywords.h"
#include "ooxml/simpletypes/SimpleTypes_SharedMeasures.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"
#include "ooxml/simpletypes/SimpleTypes_SharedOnOff.h"
#include "ooxml/simpletypes/SimpleTypes_SharedPercent.h"
#include "ooxml/simpletypes/SimpleTypes_SharedText.h"

#include "ooxml/simpletypes/SimpleTypes_WordBorders.h"
#include "ooxml/simpletypes/SimpleTypes_WordFontClasses.h"
#include "ooxml/simpletypes/SimpleTypes_WordKeywords.h"
#include "ooxml/simpletypes/SimpleTypes_WordNumberFormat.h"
#include "ooxml/simpletypes/SimpleTypes_WordStyleSort.h"
#include "ooxml/simpletypes/SimpleTypes_WordTableValues.h"

#include "ooxml/simpletypes/SimpleTypes_DrawingKeywords.h"
#include "ooxml/simpletypes/SimpleTypes_DrawingShapeType.h"

#include "ooxml/simpletypes/SimpleTypes_Vml.h"
#include "ooxml/simpletypes/SimpleTypes_VmlBorderTextShape.h"
#include "ooxml/simpletypes/SimpleTypes_VmlFillType.h"
#include "ooxml/simpletypes/SimpleTypes_VmlKeywords.h"
#include "ooxml/simpletypes/SimpleTypes_VmlValueForms.h"

#include "ooxml/simpletypes/SimpleTypes_MathKeywords.h"

#include "ooxml/simpletypes/SimpleTypes_SpreadsheetKeywords.h"
