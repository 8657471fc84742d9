#pragma once
// Building blocks of the keyword tables; included by the families' .cpp files
// only. Tables are written in value order and sorted by text at compile time.

#include "ooxml/simpletypes/SimpleTypes_Base.h"

#include <algorithm>
#include <array>

namespace SimpleTypes::Tables
{
    template<std::size_t N>
    constexpr std::array<KeywordEntry, N> SortedByText(std::array<KeywordEntry, N> a)
    {
        std::sort(a.begin(), a.end(), [](const KeywordEntry& x, const KeywordEntry& y) { return x.text < y.text; });
        return a;
    }

    // A text must not map to two different values.
    template<std::size_t N>
    constexpr bool Unambiguous(const std::array<KeywordEntry, N>& a)
    {
        for (std::size_t i = 1; i < N; ++i)
            if (a[i - 1].text == a[i].text && a[i - 1].value != a[i].value) return false;
        return true;
    }
}

#define SIMPLETYPES_ENTRY(id, value, text) ::SimpleTypes::KeywordEntry{text, value},
#define SIMPLETYPES_ALIAS(value, text) ::SimpleTypes::KeywordEntry{text, value},

// Defines the KeywordSpec Name from an X-list (printed and parsed texts), an
// optional list of further parsed texts, the fallback of unknown texts and the
// text of values outside the table.
#define SIMPLETYPES_SPEC(Name, LIST, EXTRA, Fallback, PrintFallback)                                                   \
    namespace Name##_tables                                                                                            \
    {                                                                                                                  \
        constexpr ::SimpleTypes::KeywordEntry print[] = {LIST(SIMPLETYPES_ENTRY)};                                     \
        constexpr auto parse = ::SimpleTypes::Tables::SortedByText(                                                    \
            std::to_array<::SimpleTypes::KeywordEntry>({LIST(SIMPLETYPES_ENTRY) EXTRA}));                              \
        static_assert(::SimpleTypes::Tables::Unambiguous(parse), "ambiguous keyword table " #Name);                    \
    }                                                                                                                  \
    const ::SimpleTypes::KeywordSpec Name = {Name##_tables::parse.data(),                                              \
                                             Name##_tables::parse.size(),                                              \
                                             Name##_tables::print,                                                     \
                                             std::size(Name##_tables::print),                                          \
                                             Fallback,                                                                 \
                                             PrintFallback};

// Same, when the parser accepts a different set of texts than is printed.
#define SIMPLETYPES_SPEC2(Name, PRINTLIST, PARSELIST, Fallback, PrintFallback)                                         \
    namespace Name##_tables                                                                                            \
    {                                                                                                                  \
        constexpr ::SimpleTypes::KeywordEntry print[] = {PRINTLIST(SIMPLETYPES_ENTRY)};                                \
        constexpr auto parse = ::SimpleTypes::Tables::SortedByText(                                                    \
            std::to_array<::SimpleTypes::KeywordEntry>({PARSELIST(SIMPLETYPES_ALIAS)}));                               \
        static_assert(::SimpleTypes::Tables::Unambiguous(parse), "ambiguous keyword table " #Name);                    \
    }                                                                                                                  \
    const ::SimpleTypes::KeywordSpec Name = {Name##_tables::parse.data(),                                              \
                                             Name##_tables::parse.size(),                                              \
                                             Name##_tables::print,                                                     \
                                             std::size(Name##_tables::print),                                          \
                                             Fallback,                                                                 \
                                             PrintFallback};
