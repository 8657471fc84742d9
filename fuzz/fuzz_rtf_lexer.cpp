// The RTF lexer on hostile bytes, with and without a hexadecimal sink, and
// binary reads of the sizes the data names. Seeds: the corpus RTFs
// (pandoc/rtf).
#include <cstdint>
#include <string_view>
#include <vector>

#include "rtf/reader/RtfLexer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RtfLexer lexer;
    lexer.LoadBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<uint8_t> sink;
    std::vector<uint8_t> binary;
    for (size_t count = 0;; ++count)
    {
        const RtfToken& token = lexer.NextToken();
        if (token.m_eType == RtfTokenKind::Eof) break;
        if (token.m_eType == RtfTokenKind::Keyword && token.m_sKey == "bin" && token.m_bHasParameter &&
            token.m_nParameter > 0)
            (void)lexer.ReadBinary(static_cast<uint64_t>(token.m_nParameter), binary);
        // Alternate the sink every few tokens, as the picture readers do.
        if (count % 7 == 0) lexer.SetHexSink(lexer.GetHexSink() ? nullptr : &sink);
        if (sink.size() > (1u << 24)) sink.clear();
        if (binary.size() > (1u << 24)) binary.clear();
    }
    return 0;
}
