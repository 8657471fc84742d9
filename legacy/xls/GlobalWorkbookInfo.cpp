#include "legacy/xls/GlobalWorkbookInfo.h"

#include <cstring>
#include <functional>

#include "crypto/Decryptor.h"

namespace XLS
{
    namespace
    {
        inline void Mix(size_t& seed, size_t value) noexcept
        {
            seed ^= value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2);
        }
    }

    bool BorderInfo::operator==(const BorderInfo& o) const noexcept
    {
        return dgLeft == o.dgLeft && dgRight == o.dgRight && dgTop == o.dgTop && dgBottom == o.dgBottom &&
               dgDiag == o.dgDiag && grbitDiag == o.grbitDiag && icvLeft == o.icvLeft && icvRight == o.icvRight &&
               icvTop == o.icvTop && icvBottom == o.icvBottom && icvDiag == o.icvDiag;
    }

    bool FontInfo::operator==(const FontInfo& o) const noexcept
    {
        return dyHeight == o.dyHeight && fItalic == o.fItalic && fStrikeOut == o.fStrikeOut && fOutline == o.fOutline &&
               fShadow == o.fShadow && fCondense == o.fCondense && fExtend == o.fExtend && icv == o.icv &&
               bls == o.bls && sss == o.sss && scheme == o.scheme && uls == o.uls && bFamily == o.bFamily &&
               bCharSet == o.bCharSet && colorExt.xclrType == o.colorExt.xclrType &&
               colorExt.reserved == o.colorExt.reserved && colorExt.tint == o.colorExt.tint &&
               colorExt.value == o.colorExt.value && name == o.name;
    }

    size_t BorderInfoHash::operator()(const BorderInfo& b) const noexcept
    {
        const uint8_t bytes[11] = {b.dgLeft,  b.dgRight,  b.dgTop,  b.dgBottom,  b.dgDiag, b.grbitDiag,
                                   b.icvLeft, b.icvRight, b.icvTop, b.icvBottom, b.icvDiag};
        size_t seed = 0;
        for (uint8_t v : bytes)
            Mix(seed, v);
        return seed;
    }

    size_t FillInfoHash::operator()(const FillInfo& f) const noexcept
    {
        size_t seed = 0;
        Mix(seed, f.fls);
        Mix(seed, f.icvFore);
        Mix(seed, f.icvBack);
        return seed;
    }

    size_t FontInfoHash::operator()(const FontInfo& f) const noexcept
    {
        size_t seed = 0;
        Mix(seed, f.dyHeight);
        Mix(seed, (f.fItalic ? 1u : 0u) | (f.fStrikeOut ? 2u : 0u) | (f.fOutline ? 4u : 0u) | (f.fShadow ? 8u : 0u) |
                      (f.fCondense ? 16u : 0u) | (f.fExtend ? 32u : 0u));
        Mix(seed, f.icv);
        Mix(seed, f.bls);
        Mix(seed, f.sss);
        Mix(seed, f.scheme);
        Mix(seed, f.uls);
        Mix(seed, f.bFamily);
        Mix(seed, f.bCharSet);
        Mix(seed, f.colorExt.xclrType);
        Mix(seed, f.colorExt.reserved);
        // Tints compare as doubles: equal values (0.0 and -0.0 included) hash alike.
        Mix(seed, std::hash<double>()(f.colorExt.tint == 0.0 ? 0.0 : f.colorExt.tint));
        Mix(seed, f.colorExt.value);
        Mix(seed, std::hash<std::wstring>()(f.name));
        return seed;
    }

    GlobalWorkbookInfo::GlobalWorkbookInfo(uint16_t codePage, void* converterObject)
        : code_page(codePage), converter(converterObject)
    {
        FillInfo none;
        fill_registry.emplace(none, 0);
        FillInfo gray125;
        gray125.fls = 17;
        gray125.icvFore = 64;
        gray125.icvBack = 65;
        fill_registry.emplace(gray125, 1);
    }

    GlobalWorkbookInfo::~GlobalWorkbookInfo() { ReleaseModel(); }

    void GlobalWorkbookInfo::ReleaseModel()
    {
        // Move the holders out first: releasing a record may release the last
        // other holder of this object's owner, never this object itself
        // (whoever calls this holds it).
        auto takeMap = [](auto& map)
        {
            std::remove_reference_t<decltype(map)> moved;
            moved.swap(map);
        };
        std::vector<BaseObjectPtr> fontsMoved;
        fontsMoved.swap(fonts);
        BaseObjectPtr holder = std::move(fonts_holder);
        takeMap(connections_by_name);
        takeMap(connections_by_stream_id);
        takeMap(pivot_caches_by_stream_id);
        std::vector<BaseObjectPtr> definitions;
        definitions.swap(pivot_cache_definitions);
        takeMap(pivot_views_by_name);
        for (SheetInfo& sheet : sheets)
            sheet.cells.clear();
    }

    int32_t GlobalWorkbookInfo::RegisterBorder(const BorderInfo& border)
    {
        auto it = border_registry.find(border);
        if (it != border_registry.end()) return it->second;
        const int32_t id = static_cast<int32_t>(border_registry.size());
        border_registry.emplace(border, id);
        return id;
    }

    int32_t GlobalWorkbookInfo::RegisterFill(const FillInfo& fill)
    {
        if (fill.fls == 0) return 0;
        auto it = fill_registry.find(fill);
        if (it != fill_registry.end()) return it->second;
        const int32_t id = static_cast<int32_t>(fill_registry.size());
        fill_registry.emplace(fill, id);
        return id;
    }

    int32_t GlobalWorkbookInfo::RegisterFont(const FontInfo& font)
    {
        auto it = font_registry.find(font);
        if (it != font_registry.end()) return it->second;
        const int32_t id = static_cast<int32_t>(font_registry.size());
        font_registry.emplace(font, id);
        return id;
    }

    int32_t GlobalWorkbookInfo::RegisterDxf(const std::wstring& dxfXml)
    {
        if (dxfXml.empty()) return -1;
        auto it = dxf_ids.find(dxfXml);
        if (it != dxf_ids.end()) return it->second;
        const int32_t id = differential_format_count++;
        dxf_ids.emplace(dxfXml, id);
        dxf_list.push_back(dxfXml);
        return id;
    }

    void GlobalWorkbookInfo::AddPaletteColour(int32_t index, const std::wstring& colour)
    {
        palette_colours.emplace(index, colour);
    }
}
