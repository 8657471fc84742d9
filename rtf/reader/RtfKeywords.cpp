#include "rtf/reader/RtfKeywords.h"

#include <string>
#include <unordered_map>

namespace
{
    constexpr std::string_view kTexts[] = {
        "",
#define RTF_KW(id, text) text,
#include "rtf/reader/RtfKeywords.def"
#undef RTF_KW
    };

    const std::unordered_map<std::string_view, RtfKeywordId>& Table()
    {
        static const std::unordered_map<std::string_view, RtfKeywordId> table = []
        {
            std::unordered_map<std::string_view, RtfKeywordId> map;
            map.reserve(kw_count * 2);
            for (uint16_t i = 1; i < kw_count; ++i)
                map.emplace(kTexts[i], static_cast<RtfKeywordId>(i));
            return map;
        }();
        return table;
    }
}

RtfKeywordId FindRtfKeyword(std::string_view keyword)
{
    const auto& table = Table();
    auto it = table.find(keyword);
    return it == table.end() ? kw_unknown : it->second;
}

std::string_view RtfKeywordText(RtfKeywordId id) { return id < kw_count ? kTexts[id] : std::string_view(); }
