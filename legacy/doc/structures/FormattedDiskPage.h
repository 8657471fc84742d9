#pragma once
// Formatted disk pages (FKPs): 512-byte pages of the "WordDocument" stream
// that map runs of file positions to character (CHPX) or paragraph (PAPX)
// property exceptions.
#include <cstdint>
#include <memory>
#include <vector>

#include "legacy/doc/PropertyExceptions.h"

namespace DocFileFormat
{
    class FormattedDiskPage
    {
    public:
        int32_t type = 0;  // 0 character page, 1 paragraph page
        uint8_t crun = 0;
        std::vector<uint32_t> rgfc;  // crun + 1 file positions
    };

    class FormattedDiskPageCHPX : public FormattedDiskPage
    {
    public:
        // page: the 512 bytes of the page (zeros where the stream ends).
        FormattedDiskPageCHPX(const uint8_t* page, int32_t formatGeneration);
        std::vector<uint8_t> rgb;
        std::vector<std::unique_ptr<CharacterPropertyExceptions>> grpchpx;  // never null
    };

    class FormattedDiskPagePAPX : public FormattedDiskPage
    {
    public:
        FormattedDiskPagePAPX(const uint8_t* page, DataBytes dataStream, int32_t formatGeneration, bool complex);
        std::vector<uint8_t> rgbx;                                          // the PAPX offset byte of each run
        std::vector<std::unique_ptr<ParagraphPropertyExceptions>> grppapx;  // null where the run has none
    };

    constexpr size_t kFormattedDiskPageSize = 512;
}
