#pragma once
// The notation of legacy (VML) shape paths: the one tokenizer of path texts,
// the reader of one operand (shared with the legacy formula texts), the
// command table, the fill and stroke switches and the quadratic-to-cubic step.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Operand kinds of legacy paths and formulas.
enum ELegacyOperandKind : int32_t
{
    LegacyOperandFormula = 0,
    LegacyOperandAdjust = 1,
    LegacyOperandConstant = 2
};

// Command codes of legacy paths (and of DrawingML path elements, from 100).
enum ELegacyPathCommand : int32_t
{
    LegacyLineTo = 0,
    LegacyCurveTo = 1,
    LegacyMoveTo = 2,
    LegacyClose = 3,
    LegacyEnd = 4,
    LegacyRelMoveTo = 5,
    LegacyRelLineTo = 6,
    LegacyRelCurveTo = 7,
    LegacyNoFill = 8,
    LegacyNoStroke = 9,
    LegacyAngleEllipseTo = 10,
    LegacyAngleEllipse = 11,
    LegacyArc = 12,
    LegacyArcTo = 13,
    LegacyClockwiseArcTo = 14,
    LegacyClockwiseArc = 15,
    LegacyQuadrantX = 16,
    LegacyQuadrantY = 17,
    LegacyQuadBezier = 18,
    DrawingMoveTo = 100,
    DrawingLineTo = 101,
    DrawingCubicBezTo = 102,
    DrawingArcTo = 103,
    DrawingQuadBezTo = 104,
    DrawingClose = 105,
    DrawingEnd = 106
};

// Splits a legacy path text into command and operand tokens. Operands are
// separated by "," (an empty operand reads "0"), and an operand that starts
// with "@", "#" or "-" may follow the previous one directly; a run of letters
// is cut into command words ("xe" is "x" and "e"), while the operand names
// ("height", "pixelLineWidth" ...) and the DrawingML command names stay whole.
// "h" and the letter "a" to "i" after it are dropped; blanks separate.
void SplitLegacyPathTokens(std::wstring_view text, std::vector<std::wstring_view>& tokens);

// One part of a path: the tokens between two end commands ("e"), without the
// fill and stroke switches, which become the two flags.
struct CLegacyPathPiece
{
    // Views into the split text (or constant texts): valid while it lives.
    std::vector<std::wstring_view> Tokens;
    bool Filled = true;
    bool Stroked = true;
};
// The parts of a path text; a text that ends with "e" gives an empty last part.
std::vector<CLegacyPathPiece> SplitLegacyPathPieces(std::wstring_view text);

// A legacy path text read once into its parts: per part the fill and stroke
// flags and, in order, its commands and its operands (tokens that are
// neither are left out). Drawing and writing the path use this reading.
struct CLegacyPathItem
{
    // A command code (Kind -1), or an operand of kind Kind
    // (ELegacyOperandKind) with its value as ParseLegacyPathOperand reads it.
    int32_t Kind = -1;
    int32_t Value = 0;
    bool IsCommand() const { return Kind < 0; }
};
struct CLegacyPathPart
{
    std::vector<CLegacyPathItem> Items;
    bool Filled = true;
    bool Stroked = true;
};
struct CLegacyPath
{
    // The text read.
    std::wstring Text;
    std::vector<CLegacyPathPart> Parts;
};
CLegacyPath ReadLegacyPath(std::wstring_view text);

// The command code of a token (false "found" for any other token).
int32_t LegacyPathCommandCode(std::wstring_view token, bool& found);

// Reads one operand of a path or formula text: "#n" an adjust value, "@n" a
// formula result, digits and "-" (or nothing) a constant, "width" and
// "pixelWidth" the width, "height" and "pixelHeight" the height,
// "pixelLineWidth" and "lineDrawn" 1; anything else is the constant 0 with
// "valid" false.
int32_t ParseLegacyPathOperand(std::wstring_view token, int32_t& kind, bool& valid, int32_t width = 21600,
                               int32_t height = 21600);

// The leading decimal integer of a text (0 for none; clamped to 32 bits).
int32_t StringToInt(std::wstring_view text);

// Removes the fill and stroke switches of a path text ("nf" and "F" clear
// filled, "ns" and "S" clear stroked) until none is left.
void StripFillStrokeFlags(std::wstring& text, bool& filled, bool& stroked);

// Rewrites a quadratic command (18, or 104) as cubic (1, or 102); the points
// start with the current point.
void RaiseQuadraticToCubic(int32_t& code, std::vector<std::pair<double, double>>& points);
