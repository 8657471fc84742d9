#pragma once
// FreeType and fontconfig, opened when fonts are first needed rather than
// linked (platform/bedrock/LazyLibrary.h): most conversions never measure or
// draw text, and the two libraries with the ones they pull in cost every
// process time at start.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_FONT_FORMATS_H
#include FT_GLYPH_H
#include FT_LCD_FILTER_H
#include FT_OUTLINE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_TABLES_H

#include "platform/bedrock/LazyLibrary.h"

namespace NSFonts
{
// clang-format off
#define TX_FREETYPE_FUNCTIONS(X) \
    X(FT_Done_Face) \
    X(FT_Done_FreeType) \
    X(FT_Done_Glyph) \
    X(FT_Get_Char_Index) \
    X(FT_Get_First_Char) \
    X(FT_Get_Font_Format) \
    X(FT_Get_Glyph) \
    X(FT_Get_Kerning) \
    X(FT_Get_Name_Index) \
    X(FT_Get_Next_Char) \
    X(FT_Get_Sfnt_Name) \
    X(FT_Get_Sfnt_Name_Count) \
    X(FT_Get_Sfnt_Table) \
    X(FT_Glyph_Get_CBox) \
    X(FT_Init_FreeType) \
    X(FT_Library_SetLcdFilter) \
    X(FT_Load_Glyph) \
    X(FT_Open_Face) \
    X(FT_Outline_Decompose) \
    X(FT_Render_Glyph) \
    X(FT_Set_Char_Size) \
    X(FT_Set_Charmap) \
    X(FT_Set_Transform)
    // clang-format on
    TX_LAZY_TABLE(CFreeTypeApi, TX_FREETYPE_FUNCTIONS)

    // The FreeType functions, or null when the library cannot be opened.
    const CFreeTypeApi* FreeTypeApi();
    // Only where a FreeType library handle exists: FT_Init_FreeType, which
    // made it, was reached through FreeTypeApi().
    inline const CFreeTypeApi& FreeType() { return *FreeTypeApi(); }

    // Starts a FreeType library; false (lib untouched) when FreeType cannot be
    // opened or fails to start.
    bool InitFreeType(FT_Library* lib);
}
