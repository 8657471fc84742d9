#pragma once
// The catalogue entry of one font face and the font selection request.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "graphics/Export.h"

// One face of one font file, as the catalogue holds it.
class GRAPHICS_EXPORT CFontFaceRecord
{
public:
    std::wstring m_wsName;   // family name
    std::wstring m_wsPath;   // font file path
    int32_t m_lIndex = 0;    // face index within the file
    std::wstring m_wsStyle;  // style name as FreeType reports it
    int32_t m_bBold = 0;
    int32_t m_bItalic = 0;
    int32_t m_bIsFixed = 0;  // 4 for scanned fixed-width faces
    std::array<uint8_t, 10> m_aPanose{};
    uint32_t m_ulUnicodeRange1 = 0;
    uint32_t m_ulUnicodeRange2 = 0;
    uint32_t m_ulUnicodeRange3 = 0;
    uint32_t m_ulUnicodeRange4 = 0;
    uint32_t m_ulCodePageRange1 = 0;
    uint32_t m_ulCodePageRange2 = 0;
    uint16_t m_usWeigth = 0;
    uint16_t m_usWidth = 0;
    int16_t m_sFamilyClass = 0;
    int32_t m_eFontFormat = 0;     // 0 Windows FNT, 1 TrueType, 2 CFF, 3 other
    int16_t m_shAvgCharWidth = 0;  // thousandths of an em, like the metrics below
    int16_t m_shAscent = 0;
    int16_t m_shDescent = 0;
    int16_t m_shLineGap = 0;
    int16_t m_shXHeight = 0;
    int16_t m_shCapHeight = 0;
    std::vector<std::wstring> m_arNamesAdditional;  // other family names
};

// A font request: every field is optional.
class GRAPHICS_EXPORT CFontRequest
{
public:
    std::optional<std::wstring> m_wsName;
    std::optional<std::wstring> m_wsAltName;
    std::optional<std::wstring> m_wsFamilyClass;  // "any", "swiss", "roman", ...
    std::optional<int16_t> m_sFamilyClass;
    std::optional<int32_t> m_bBold;
    std::optional<int32_t> m_bItalic;
    std::optional<int32_t> m_bFixedWidth;
    std::optional<std::array<uint8_t, 10>> m_aPanose;
    std::optional<uint32_t> m_ulRange[6];  // Unicode ranges 1-4, code-page ranges 1-2
    std::optional<uint16_t> m_usWeight;
    std::optional<uint16_t> m_usWidth;
    std::optional<uint8_t> m_nCharset;
    std::optional<int16_t> m_shAvgCharWidth;
    std::optional<int16_t> m_shAscent;
    std::optional<int16_t> m_shDescent;
    std::optional<int16_t> m_shLineGap;
    std::optional<int16_t> m_shXHeight;
    std::optional<int16_t> m_shCapHeight;

    // Removes every field.
    void Clear();
    // Completes the request from the built-in font dictionary; true when done.
    bool CompleteFromDictionary();
    // Removes the words bold, italic and oblique from the name (ASCII case
    // folded) and sets bold/italic when absent. False when the name holds none.
    bool StripStyleWords();
};
