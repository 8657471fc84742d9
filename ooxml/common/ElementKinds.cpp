#include "ooxml/common/ElementKinds.h"

#include <algorithm>
#include <array>

namespace OOX
{
    namespace
    {
        struct KindEntry
        {
            int32_t number;
            std::string_view name;
        };

        constexpr KindEntry kListed[] = {
#define TX_ELEMENT_KIND(name, number) {number, #name},
#include "ooxml/common/ElementKinds.def"
#undef TX_ELEMENT_KIND
        };
        constexpr size_t kListedCount = sizeof(kListed) / sizeof(kListed[0]);

        // The list sorted by number (first listed name wins for a number).
        constexpr std::array<KindEntry, kListedCount> SortedKinds()
        {
            std::array<KindEntry, kListedCount> a{};
            for (size_t i = 0; i < kListedCount; ++i)
                a[i] = kListed[i];
            std::sort(a.begin(), a.end(), [](const KindEntry& x, const KindEntry& y) { return x.number < y.number; });
            return a;
        }
        constexpr auto kSorted = SortedKinds();

        constexpr bool NumbersAreDistinct()
        {
            for (size_t i = 1; i < kSorted.size(); ++i)
                if (kSorted[i].number == kSorted[i - 1].number) return false;
            return true;
        }
        static_assert(NumbersAreDistinct(), "two element kinds share a number");
    }

    std::string_view ElementKindName(EElementType kind) noexcept
    {
        const auto it = std::lower_bound(kSorted.begin(), kSorted.end(), static_cast<int32_t>(kind),
                                         [](const KindEntry& e, int32_t n) { return e.number < n; });
        if (it == kSorted.end() || it->number != static_cast<int32_t>(kind)) return {};
        return it->name;
    }

    size_t ElementKindCount() noexcept { return kSorted.size(); }
}
