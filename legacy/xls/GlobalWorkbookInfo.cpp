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

    namespace
    {
        bool SideEquals(uint8_t style1, uint8_t colour1, uint8_t style2, uint8_t colour2) noexcept
        {
            return (style1 == style2 && colour1 == colour2) || (style1 == 0 && style2 == 0);
        }
    }

    bool BorderDescription::Equals(const BorderDescription& o) const noexcept
    {
        return SideEquals(dgBottom, icvBottom, o.dgBottom, o.icvBottom) &&
               SideEquals(dgLeft, icvLeft, o.dgLeft, o.icvLeft) &&
               SideEquals(dgRight, icvRight, o.dgRight, o.icvRight) && SideEquals(dgTop, icvTop, o.dgTop, o.icvTop) &&
               ((dgDiag == o.dgDiag && grbitDiag == o.grbitDiag && icvDiag == o.icvDiag) ||
                (dgDiag == 0 && o.dgDiag == 0 && grbitDiag == 0 && o.grbitDiag == 0));
    }

    bool FontDescription::Equals(const FontDescription& o) const noexcept
    {
        if (!(dyHeight == o.dyHeight && name == o.name && scheme == o.scheme && fItalic == o.fItalic &&
              fStrikeOut == o.fStrikeOut && fOutline == o.fOutline && fShadow == o.fShadow &&
              fCondense == o.fCondense && fExtend == o.fExtend && bls == o.bls && sss == o.sss && uls == o.uls &&
              bFamily == o.bFamily && bCharSet == o.bCharSet))
            return false;
        if (!color.set && !o.color.set) return icv == o.icv;
        return color.type == o.color.type && color.index == o.color.index && color.tint == o.color.tint &&
               color.value == o.color.value;
    }

    size_t BorderDescriptionHash::operator()(const BorderDescription& b) const noexcept
    {
        // A side's colour counts only with a line; a diagonal only with a
        // line or a direction.
        const uint8_t bytes[11] = {b.dgLeft,
                                   b.dgRight,
                                   b.dgTop,
                                   b.dgBottom,
                                   b.dgDiag,
                                   b.grbitDiag,
                                   b.dgLeft ? b.icvLeft : uint8_t(0),
                                   b.dgRight ? b.icvRight : uint8_t(0),
                                   b.dgTop ? b.icvTop : uint8_t(0),
                                   b.dgBottom ? b.icvBottom : uint8_t(0),
                                   (b.dgDiag || b.grbitDiag) ? b.icvDiag : uint8_t(0)};
        size_t seed = 0;
        for (uint8_t v : bytes)
            Mix(seed, v);
        return seed;
    }

    size_t FillDescriptionHash::operator()(const FillDescription& f) const noexcept
    {
        size_t seed = 0;
        Mix(seed, f.fls);
        Mix(seed, f.icvFore);
        Mix(seed, f.icvBack);
        return seed;
    }

    size_t FontDescriptionHash::operator()(const FontDescription& f) const noexcept
    {
        // The colour is left out: which colour fields decide sameness
        // depends on both descriptions compared.
        size_t seed = 0;
        Mix(seed, f.dyHeight);
        Mix(seed, (f.fItalic ? 1u : 0u) | (f.fStrikeOut ? 2u : 0u) | (f.fOutline ? 4u : 0u) | (f.fShadow ? 8u : 0u) |
                      (f.fCondense ? 16u : 0u) | (f.fExtend ? 32u : 0u));
        Mix(seed, f.bls);
        Mix(seed, f.sss);
        Mix(seed, f.scheme);
        Mix(seed, f.uls);
        Mix(seed, f.bFamily);
        Mix(seed, f.bCharSet);
        Mix(seed, std::hash<std::wstring>()(f.name));
        return seed;
    }

    GlobalWorkbookInfo::GlobalWorkbookInfo(uint16_t codePage, void* converterObject)
        : code_page(codePage), converter(converterObject)
    {
        FillDescription none;
        fill_registry.emplace(none, 0);
        fill_list.push_back(none);
        FillDescription gray125;
        gray125.fls = 17;
        gray125.icvFore = 64;
        gray125.icvBack = 65;
        fill_registry.emplace(gray125, 1);
        fill_list.push_back(gray125);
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

    int32_t GlobalWorkbookInfo::RegisterBorder(const BorderDescription& border)
    {
        auto it = border_registry.find(border);
        if (it != border_registry.end()) return it->second;
        const int32_t id = static_cast<int32_t>(border_registry.size());
        border_registry.emplace(border, id);
        border_list.push_back(border);
        return id;
    }

    int32_t GlobalWorkbookInfo::RegisterFill(const FillDescription& fill)
    {
        if (fill.fls == 0) return 0;
        auto it = fill_registry.find(fill);
        if (it != fill_registry.end()) return it->second;
        const int32_t id = static_cast<int32_t>(fill_registry.size());
        fill_registry.emplace(fill, id);
        fill_list.push_back(fill);
        return id;
    }

    int32_t GlobalWorkbookInfo::RegisterFont(const FontDescription& font)
    {
        auto it = font_registry.find(font);
        if (it != font_registry.end()) return it->second;
        const int32_t id = static_cast<int32_t>(font_registry.size());
        font_registry.emplace(font, id);
        font_list.push_back(font);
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

    int32_t GlobalWorkbookInfo::CellXfPosition(uint32_t ixfe) const
    {
        if (ixfe >= xf_positions.size() || xf_is_style[ixfe]) return -1;
        return xf_positions[ixfe];
    }

    int32_t GlobalWorkbookInfo::StyleXfPosition(uint32_t ixfe) const
    {
        if (ixfe >= xf_positions.size() || !xf_is_style[ixfe]) return -1;
        return xf_positions[ixfe];
    }
}
