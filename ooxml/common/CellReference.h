#pragma once
// A1 text of spreadsheet cell references, and the rewriting of R1C1
// references in formula texts (SpreadsheetML 2003) into A1 form.
#include <cstdint>
#include <string>
#include <string_view>

namespace OOX::Spreadsheet
{
    // Letters of a one-based column: 1 "A", 26 "Z", 27 "AA", 16384 "XFD".
    std::wstring ColumnLetters(int64_t column);
    std::string ColumnLettersA(int64_t column);

    // Column name of a zero-based column 0..16383; any other column gives "A".
    std::wstring_view ColumnName(uint32_t column) noexcept;

    // Zero-based row and column -> "A1" form; a column of 16384 or more is
    // written as column A.
    std::wstring MakeCellReference(int32_t row, uint32_t column);

    // One-based row and column: "$" before an absolute column, the letters,
    // "$" before an absolute row, the row number.
    std::wstring MakeA1Reference(int64_t row, int64_t column, bool rowAbsolute, bool columnAbsolute);
    std::string MakeA1ReferenceA(int64_t row, int64_t column, bool rowAbsolute, bool columnAbsolute);

    // The replacement of one R1C1 reference: the row part (text after "R")
    // and the column part (text after "C"): empty = the base (relative);
    // "[n]" = base + n (relative); "n" = n (absolute). The base is the task
    // state's R1C1 base row and column. A part that is not a signed 64-bit
    // decimal number (brackets included) throws boost::bad_lexical_cast.
    std::wstring FormatR1C1Reference(std::wstring_view rowPart, std::wstring_view columnPart);

    // Every match of "(R((\[?-?\d+\]?)?)C((\[?-?\d+\]?)?))" replaced by its
    // A1 form; set the base cell (NSCommon::TaskState()) first.
    std::wstring ConvertR1C1ToA1(const std::wstring& formula);

    // Leading capital letters A..Z as a one-based column (A = 1), then the
    // rest read as an integer row. True when at least one letter was read
    // and something follows them; "AB" gives column 28, row 0, false.
    [[nodiscard]] bool ParseCellReference(std::wstring_view text, int& column, int& row);
}
