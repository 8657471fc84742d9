#pragma once
// Choice of the conversion direction: a small integer naming the pair (kind
// of source, kind of target) and so the chain of steps that runs.
//   -1       the direction step had to write a file and could not: the
//            task fails
//   0        no direction: the task ends without converting
//   1        decide from the paths (GetDirectionFromPaths)
//   2..121   a direction: one row of Directions.def each, which also says
//            which source formats and target extensions choose it and which
//            chain it runs
#include <string>

namespace NSConverter
{
    class CTaskParams;

    constexpr int DIRECTION_WRITE_FAILED = -1;
    constexpr int DIRECTION_NONE = 0;
    constexpr int DIRECTION_FROM_PATHS = 1;
    // A source that the checker can only call plain text or CSV although its
    // first bytes announce a ZIP package or a compound file is never
    // converted as text: damaged when it does not open as that container
    // (the task ends as a failed step), of no kind we convert when it does
    // (the task has no direction).
    constexpr int DIRECTION_DAMAGED_CONTAINER = -2;
    constexpr int DIRECTION_UNKNOWN_CONTAINER = -3;
    // DIRECTION_<NAME> for every row of the direction table.
    enum EDirection : int
    {
#define TX_DIRECTION(number, name, sources, targets, targetFormat, chain) DIRECTION_##name = number,
#include "converter/Directions.def"
#undef TX_DIRECTION
    };

    // Direction of a task (or one of the container results above); may change
    // m_nFormatFrom, m_nFormatTo, m_sFileTo, m_nCsvTxtEncoding and
    // m_nCsvDelimiterChar.
    [[nodiscard]] int GetConversionDirection(CTaskParams& params);
    // True when the direction's source is an encrypted container, so that the
    // task decrypts it before the direction's chain runs.
    bool DirectionDecryptsSource(int direction);

    // Direction from a source and a target path (0, 2..111 or one of the
    // container results above).
    [[nodiscard]] int GetDirectionFromPaths(const std::wstring& source, const std::wstring& target);
    // Lookup of the detected source format and the lower-case target extension
    // (with its dot) in the direction table; 0 for a pair it does not list.
    int DirectionFromFormatAndExtension(int detectedFormat, const std::wstring& targetExtension);

    // Pre-check of plain-text and CSV sources: 1 to go on, 0 to stop (the
    // caller must first ask the user for text options), -1 when the files it
    // had to write could not be written. May write "settings.json" and the
    // "origin" copy beside the target.
    [[nodiscard]] int CheckTextSourceOptions(CTaskParams& params);
    // Code page from the byte-order mark: 46 UTF-8 (or empty file), 48 UTF-16
    // LE, 49 UTF-16 BE, -1 none or unreadable.
    [[nodiscard]] int DetectTextEncoding(const std::wstring& path);
    // Delimiter code of the first line (1 tab, 2 ";", 3 ":", 4 ",", 5 space,
    // 0 none).
    [[nodiscard]] int DetectCsvDelimiter(const std::wstring& path);
    // True when the source opens and is 0 bytes long.
    bool SourceFileIsEmpty(const CTaskParams& params);
    // The one-line JSON of "settings.json".
    std::wstring BuildTextSettingsJson(int codePage, int delimiter);
}
