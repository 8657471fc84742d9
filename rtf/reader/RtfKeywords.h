#pragma once
// Ids of the control words the reader's dispatchers know.
#include <cstdint>
#include <string_view>

enum RtfKeywordId : uint16_t
{
    kw_unknown = 0,
#define RTF_KW(id, text) kw_##id,
#include "rtf/reader/RtfKeywords.def"
#undef RTF_KW
    kw_count
};

// The id of a control word (kw_unknown for one the table lacks).
RtfKeywordId FindRtfKeyword(std::string_view keyword);
std::string_view RtfKeywordText(RtfKeywordId id);
