#pragma once
// The font catalogue generator: file table, families, ranking, code-point
// assignment, "AllFonts.js", web copies, thumbnails and "font_selection.bin".
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "graphics/fonts/Fonts.h"

namespace NSCommon
{

    // One font family with the file and face index of each of its four styles.
    struct CFontFamilyEntry
    {
        std::wstring name;
        int32_t regular[2] = {-1, -1};
        int32_t italic[2] = {-1, -1};
        int32_t bold[2] = {-1, -1};
        int32_t boldItalic[2] = {-1, -1};
    };

    // Coverage collector: per code point, the style bits of the current family's
    // faces that map it.
    class CSymbolSimpleChecker2 : public NSFonts::CApplicationFontsSymbolsChecker
    {
    public:
        explicit CSymbolSimpleChecker2(std::vector<int32_t>& coverage);
        void OnCodePoint(const int32_t& code, const uint32_t& glyphIndex) override;

        int32_t m_nMaxSymbols = 0x10FFFF;
        std::vector<int32_t>& m_arCoverage;
        int32_t m_nPriority = 0;
        uint8_t m_nStyle = 0;
        std::vector<uint8_t> m_arStyles;
        int32_t m_nMin;
        int32_t m_nMax = -1;

        // Scores the runs of code points that every style of the family (mask)
        // maps, then clears the style bits seen. familyCount is N.
        void ApplyFamily(uint8_t mask, int32_t familyCount);
    };

    struct CGeneratorPaths
    {
        std::wstring allFonts, allFontsWeb, images, selection, outputWeb;
    };

    class CFontCatalogueGenerator
    {
    public:
        explicit CFontCatalogueGenerator(NSFonts::IApplicationFonts* fonts);

        // Builds the tables and writes every output asked for (the folders of
        // thumbnails and web copies are created when missing). False when any
        // of them could not be written completely; each failure is reported
        // on stderr, the other outputs are still made, and a file that could
        // not be written completely is removed again.
        [[nodiscard]] bool Run(const CGeneratorPaths& paths);

        // Tables (filled by BuildTables, which Run calls first).
        void BuildTables();
        std::vector<std::wstring> m_arFiles;
        std::map<std::wstring, int32_t> m_mapFiles;
        std::vector<CFontFamilyEntry> m_arFamilies;  // sorted by name after BuildTables
        std::map<std::wstring, int32_t> m_mapInfos;  // family name -> position

        // Priority of each family (by position in m_arFamilies), from 1.
        std::vector<int32_t> Rank() const;
        // Coverage array after the assignment (priorities, 0 = none).
        std::vector<int32_t> AssignCodePoints(const std::vector<int32_t>& priorities) const;
        // The native and web texts of "AllFonts.js"; web copies are made while the
        // web file list is built when outputWeb is not empty. False when a web
        // copy could not be written (the texts are built in any case).
        [[nodiscard]] bool BuildAllFonts(std::wstring& native, std::wstring* web, const std::wstring& outputWeb);
        // Both thumbnails; false when one could not be drawn or saved. An
        // empty catalogue has nothing to draw: no file, and no failure.
        [[nodiscard]] bool DrawThumbnails(const std::wstring& folder);
        [[nodiscard]] bool WriteSelection(const std::wstring& path);

        static std::wstring EscapeJs(const std::wstring& text);
        // The key that scrambles the first 32 bytes of each web copy (byte j is
        // XORed with key[j % 16]); m_webKey starts as kDefaultWebKey.
        static const uint8_t kDefaultWebKey[16];
        std::array<uint8_t, 16> m_webKey;

    private:
        NSFonts::IApplicationFonts* m_pFonts;
    };

}  // namespace NSCommon
