// Code page layer: fuzz bytes decoded with a fuzz-chosen character set name
// or Windows code page number, the text encoded back, and fuzz code points
// (any 32-bit value) encoded.
#include "platform/charflux/CodePages.h"
#include "platform/charflux/Charflux.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
    // Every name and number the table knows, so the fuzzer reaches each row.
    struct Known
    {
        std::vector<std::string> names;
        std::vector<int> numbers;
        Known()
        {
            size_t count = 0;
            const NSCharflux::CodePageRow* rows = NSCharflux::CodePageRows(count);
            for (size_t i = 0; i < count; ++i)
            {
                if (rows[i].codePage != 0) numbers.push_back(rows[i].codePage);
                std::string_view names_ = rows[i].names;
                size_t start = 0;
                while (start <= names_.size())
                {
                    size_t bar = names_.find('|', start);
                    if (bar == std::string_view::npos) bar = names_.size();
                    names.emplace_back(names_.substr(start, bar - start));
                    start = bar + 1;
                }
            }
            // A few names ICU knows that the table does not list.
            for (const char* n : {"SCSU",
                                  "BOCU-1",
                                  "UTF-7",
                                  "CESU-8",
                                  "IMAP-mailbox-name",
                                  "ISO-2022-JP",
                                  "ISO-2022-KR",
                                  "ISO-2022-CN",
                                  "HZ",
                                  "LMBCS-1",
                                  "x11-compound-text",
                                  "ISCII,version=0",
                                  "iscii-dev",
                                  "ibm-930",
                                  "ibm-1390",
                                  "UTF-16",
                                  "UTF-32",
                                  "GB18030",
                                  "EUC-TW",
                                  "ebcdic-xml-us",
                                  "UTF16_PlatformEndian",
                                  "US-ASCII",
                                  "ibm-37"})
                names.emplace_back(n);
        }
    };

    // Decoded text holds code points only.
    void ExpectScalars(const std::wstring& text, const char* what)
    {
        for (wchar_t c : text)
        {
            const auto v = static_cast<uint32_t>(c);
            if (v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
            {
                std::fprintf(stderr, "%s gave U+%X\n", what, v);
                std::abort();
            }
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Known known;
    FuzzedDataProvider fdp(data, size);
    NSCharflux::CCharflux flux;

    const int how = fdp.ConsumeIntegralInRange<int>(0, 3);
    std::string name;
    int number = 0;
    switch (how)
    {
        case 0: name = known.names[fdp.ConsumeIntegralInRange<size_t>(0, known.names.size() - 1)]; break;
        case 1: name = fdp.ConsumeRandomLengthString(80); break;
        case 2: number = known.numbers[fdp.ConsumeIntegralInRange<size_t>(0, known.numbers.size() - 1)]; break;
        default: number = fdp.ConsumeIntegral<int>(); break;
    }
    const bool byName = how < 2;
    const bool encodeRaw = fdp.ConsumeBool();
    const std::string bytes = fdp.ConsumeRemainingBytesAsString();
    if (std::getenv("FUZZ_CHARFLUX_SHOW"))
        std::fprintf(stderr, "name '%s' number %d raw %d bytes %zu\n", name.c_str(), number, encodeRaw, bytes.size());

    if (byName)
        (void)NSCharflux::CCharflux::IsSupported(name);
    else
        (void)NSCharflux::CCharflux::IsSupported(number);

    if (!encodeRaw)
    {
        const std::wstring text = byName ? flux.toUnicode(bytes.data(), bytes.size(), std::string_view(name))
                                         : flux.toUnicode(bytes.data(), bytes.size(), number);
        ExpectScalars(text, "toUnicode");
        const std::string back = byName ? flux.fromUnicode(text, name) : flux.fromUnicode(text, number);
        (void)back;
        return 0;
    }

    // The bytes as 32-bit values: any wchar_t, valid or not.
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    for (size_t i = 0; i < text.size(); ++i)
    {
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k)
            v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i * 4 + k])) << (8 * k);
        // Mostly plausible characters, now and then anything.
        if ((v >> 28) != 0xF) v &= 0x1FFFFF;
        text[i] = static_cast<wchar_t>(v);
    }
    const std::string encoded = byName ? flux.fromUnicode(text, name) : flux.fromUnicode(text, number);
    const std::wstring again = byName ? flux.toUnicode(encoded, name) : flux.toUnicode(encoded, number);
    ExpectScalars(again, "round trip");
    return 0;
}
