#include "legacy/doc/structures/FormattedDiskPage.h"

#include <algorithm>

namespace DocFileFormat
{
    namespace
    {
        void ReadFcs(FormattedDiskPage& page, const uint8_t* bytes)
        {
            page.crun = bytes[511];
            page.rgfc.resize(static_cast<size_t>(page.crun) + 1);
            for (size_t i = 0; i < page.rgfc.size(); ++i)
            {
                const size_t p = 4 * i;
                page.rgfc[i] = p + 3 <= 511
                                   ? static_cast<uint32_t>(bytes[p] | (bytes[p + 1] << 8) | (bytes[p + 2] << 16) |
                                                           (static_cast<uint32_t>(bytes[p + 3]) << 24))
                                   : 0;
            }
        }

        // The byte at a page position; 0 past the page.
        uint8_t At(const uint8_t* page, size_t position) { return position < 512 ? page[position] : 0; }
    }

    FormattedDiskPageCHPX::FormattedDiskPageCHPX(const uint8_t* page, int32_t formatGeneration)
    {
        type = 0;
        ReadFcs(*this, page);
        const size_t base = 4 * (static_cast<size_t>(crun) + 1);
        for (size_t j = 0; j < crun; ++j)
        {
            const uint8_t offset = At(page, base + j);
            rgb.push_back(offset);
            if (offset == 0)
            {
                grpchpx.push_back(std::make_unique<CharacterPropertyExceptions>());
                continue;
            }
            const size_t p = 2 * static_cast<size_t>(offset);
            const size_t cb = At(page, p);
            const size_t first = std::min<size_t>(p + 1, 512);
            const size_t n = std::min(cb, 512 - first);
            grpchpx.push_back(std::make_unique<CharacterPropertyExceptions>(page + first, n, formatGeneration));
        }
    }

    FormattedDiskPagePAPX::FormattedDiskPagePAPX(const uint8_t* page, DataBytes dataStream, int32_t formatGeneration,
                                                 bool complex)
    {
        type = 1;
        ReadFcs(*this, page);
        const size_t base = 4 * (static_cast<size_t>(crun) + 1);
        const size_t bxSize = complex || formatGeneration == 0 ? 13 : (formatGeneration == 1 ? 7 : 1);
        for (size_t j = 0; j < crun; ++j)
        {
            const uint8_t b = At(page, base + j * bxSize);
            rgbx.push_back(b);
            if (b == 0)
            {
                grppapx.push_back(std::make_unique<ParagraphPropertyExceptions>());
                continue;
            }
            const size_t p = 2 * static_cast<size_t>(b);
            size_t cb = At(page, p);
            size_t first = p + 1;
            if (cb == 0)
            {
                cb = At(page, p + 1);
                first = p + 2;
                if (cb == 0)
                {
                    grppapx.push_back(nullptr);
                    continue;
                }
            }
            first = std::min<size_t>(first, 512);
            const size_t n = std::min(2 * cb, 512 - first);
            grppapx.push_back(
                std::make_unique<ParagraphPropertyExceptions>(page + first, n, dataStream, formatGeneration));
        }
    }
}
