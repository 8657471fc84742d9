#pragma once
// The one table of legacy shape-type geometry. Each row is the definition of
// one shape type in VML notation (21600 by 21600 space): path text, formulas,
// adjust values, connection angles, text rectangles and handles, with the
// values that only the Word reader's shape types keep. The three class trees
// (presentation shapes, spreadsheet shapes, Word shape types) build their
// definitions from these rows.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shapes/legacy/BaseShape.h"

// Where a row's values come from.
enum class ELegacyRowSource : uint8_t
{
    Documented,  // the definition documented for this system
    Corpus,      // a shape type written by Word, read from a public document (Note names it)
    Written      // written here in VML notation for the shape's known look
};

struct CLegacyShapeRow
{
    ELegacyRowSource Source = ELegacyRowSource::Written;
    const char* Note = "";
    const wchar_t* Path = L"";
    // Formula texts separated by "|".
    const wchar_t* Formulas = L"";
    // Adjust values separated by ",".
    const wchar_t* Adjusts = L"";
    // Connection angles (degrees) separated by ",".
    const wchar_t* Angles = L"";
    // Text rectangles separated by ";", or null for none.
    const wchar_t* TextRects = nullptr;
    // Handles separated by "|", each "position;xrange;yrange;switch;polar;radiusrange".
    const wchar_t* Handles = L"";
    // The largest magnitude a document's adjust value 0 may have (0: none).
    int32_t Limit = 0;
    // Word shape types: the adjust text as written (null: Adjusts), the text
    // box (null: TextRects), connection sites, limo point and flags.
    const wchar_t* DocAdjusts = nullptr;
    const wchar_t* DocTextRects = nullptr;
    const wchar_t* Sites = L"";
    const wchar_t* Limo = L"";
    bool Gradient = false;
    int8_t Join = 0;
    bool Filled = true;
    bool Stroked = true;
    bool TextPath = false;
};

enum class ELegacyRow : uint16_t
{
#define LEGACY_ROW(Key, ...) Key,
#include "shapes/legacy/LegacyShapeRows.def"
#undef LEGACY_ROW
    Count
};

const CLegacyShapeRow& LegacyShapeRow(ELegacyRow row);
// The row's key as written in the table.
const char* LegacyShapeRowName(ELegacyRow row);

// Splitting the row texts.
std::vector<std::wstring_view> SplitRowText(std::wstring_view text, wchar_t separator);
std::vector<int32_t> RowIntegers(std::wstring_view text);
std::vector<CShapeHandle> RowHandles(std::wstring_view text);
