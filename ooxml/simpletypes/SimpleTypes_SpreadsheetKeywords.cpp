#include "ooxml/simpletypes/SimpleTypes_SpreadsheetKeywords.h"

#include <string>

#include "ooxml/simpletypes/SimpleTypes_Tables.h"

namespace SimpleTypes::Spreadsheet
{
    SIMPLETYPES_SPEC(kCCellFormulaTypeSpec, ST_LIST_SIMPLETYPES_SPREADSHEET_CCELLFORMULATYPE, , cellformulatypeNormal,
                     L"normal")
    SIMPLETYPES_SPEC(kCCellTypeTypeSpec, ST_LIST_SIMPLETYPES_SPREADSHEET_CCELLTYPETYPE, , celltypeNumber, L"n")

    namespace Detail
    {
        int ParseKeywordBytes(const ::SimpleTypes::KeywordSpec& spec, std::string_view text, int fallback)
        {
            // Keywords are ASCII: a longer text or any other byte matches none.
            constexpr std::size_t kLongest = 16;
            if (text.size() > kLongest) return fallback;
            wchar_t wide[kLongest];
            for (std::size_t i = 0; i < text.size(); ++i)
                wide[i] = static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
            int value;
            return ::SimpleTypes::KeywordFind(spec, std::wstring_view(wide, text.size()), value) ? value : fallback;
        }
    }
}
