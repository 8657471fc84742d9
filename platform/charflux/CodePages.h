#pragma once
// The table behind the code page layer: which names and Windows code page
// numbers select which conversion engine. Internal to platform/charflux.
#include <cstdint>
#include <string_view>

namespace NSCharflux
{
    enum class Engine : uint8_t
    {
        Icu,    // an ICU converter, by ICU name
        Iconv,  // a glibc iconv converter, for the few sets ICU lacks
        Table,  // a built-in table for bytes 0x80-0xFF, ASCII below
        Symbol  // the Windows symbol code page (42): byte b <-> U+F000 + b
    };

    // Flags of a row.
    enum : uint8_t
    {
        // The ICU table exchanges the controls 0x1A, 0x1C and 0x7F (IBM PC
        // layout); Windows maps them to themselves, so the layer puts them back.
        kSwapsControls = 1,
        // A Unicode encoding: what it cannot hold (lone surrogates) becomes U+FFFD.
        kUnicode = 2,
        // The iconv table reads 0x5C as the won sign (U+20A9); Windows and the
        // other Korean tables read it as the backslash, so the layer does too.
        kBackslashNotWon = 4
    };

    struct CodePageRow
    {
        int codePage;            // Windows code page number; 0 for rows reached by name only
        std::string_view names;  // "|"-separated names, the first is the usual one
        Engine engine;
        std::string_view target;  // ICU or iconv converter name
        const uint32_t* table;    // Engine::Table: 128 entries for bytes 0x80-0xFF
        uint8_t flags;
    };

    // Entries of the built-in tables: a code point, optionally marked with
    // kOneWay when the byte is a presentation variant that text is never
    // encoded to while another byte carries the same character.
    constexpr uint32_t kOneWay = 0x80000000u;
    constexpr uint32_t kUndefined = 0xFFFD;

    const CodePageRow* FindCodePage(int codePage);
    // Name lookup over the table: names of the forms "CP1250", "windows-1250",
    // "x-cp1250", "IBM437", "ms936" by their number when the table has that
    // number, else the rows' names (any case).
    const CodePageRow* FindCharset(std::string_view name);

    // All rows, for tests and diagnostics.
    const CodePageRow* CodePageRows(size_t& count);
}
