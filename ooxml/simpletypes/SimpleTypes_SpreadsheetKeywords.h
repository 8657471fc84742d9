#pragma once
// Spreadsheet cell enumerations: the formula type ("t" of "f") and the cell
// type ("t" of "c"), with the byte-text parsers the streaming sheet reader
// uses.

#include <string_view>

#include "ooxml/simpletypes/SimpleTypes_Base.h"

namespace SimpleTypes::Spreadsheet
{
// clang-format off
#define ST_LIST_SIMPLETYPES_SPREADSHEET_CCELLFORMULATYPE(X)                                                            \
    X(cellformulatypeArray, 0, L"array")                                                                               \
    X(cellformulatypeDataTable, 1, L"dataTable")                                                                       \
    X(cellformulatypeNormal, 2, L"normal")                                                                             \
    X(cellformulatypeShared, 3, L"shared")
    // clang-format on
    enum ECellFormulaType : int
    {
        ST_LIST_SIMPLETYPES_SPREADSHEET_CCELLFORMULATYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCCellFormulaTypeSpec;

// clang-format off
#define ST_LIST_SIMPLETYPES_SPREADSHEET_CCELLTYPETYPE(X)                                                               \
    X(celltypeBool, 0, L"b")                                                                                           \
    X(celltypeDate, 1, L"d")                                                                                           \
    X(celltypeError, 2, L"e")                                                                                          \
    X(celltypeInlineStr, 3, L"inlineStr")                                                                              \
    X(celltypeNumber, 4, L"n")                                                                                         \
    X(celltypeSharedString, 5, L"s")                                                                                   \
    X(celltypeStr, 6, L"str")
    // clang-format on
    enum ECellTypeType : int
    {
        ST_LIST_SIMPLETYPES_SPREADSHEET_CCELLTYPETYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCCellTypeTypeSpec;

    namespace Detail
    {
        // The table value of a narrow (ASCII) text, or the fallback.
        int ParseKeywordBytes(const ::SimpleTypes::KeywordSpec& spec, std::string_view text, int fallback);
    }

    // Formula type: any text outside the table gives "normal".
    template<int D = cellformulatypeNormal>
    class CCellFormulaType
        : public ::SimpleTypes::CKeywordValue<CSimpleType<ECellFormulaType, D>, kCCellFormulaTypeSpec, D>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CCellFormulaType)
        ECellFormulaType ParseValueBytes(std::string_view text)
        {
            return this->m_eValue =
                       ECellFormulaType(Detail::ParseKeywordBytes(kCCellFormulaTypeSpec, text, cellformulatypeNormal));
        }
    };

    // Cell type: any text outside the table gives "n".
    template<int D = celltypeNumber>
    class CCellTypeType : public ::SimpleTypes::CKeywordValue<CSimpleType<ECellTypeType, D>, kCCellTypeTypeSpec, D>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CCellTypeType)
        ECellTypeType ParseValueBytes(std::string_view text)
        {
            return this->m_eValue = ECellTypeType(Detail::ParseKeywordBytes(kCCellTypeTypeSpec, text, celltypeNumber));
        }
    };
}
