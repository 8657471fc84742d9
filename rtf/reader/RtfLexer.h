#pragma once
// The RTF lexer: cuts the bytes of an RTF file into group starts and ends,
// keywords with an optional signed parameter, control symbols and runs of
// text bytes. It holds the whole file and reads it through the bounded byte
// cursor; code pages are the reader's business.
#include "platform/bedrock/ByteCursor.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class RtfTokenKind : int32_t
{
    None = 0,
    Keyword = 1,
    Control = 2,
    Text = 3,
    Eof = 4,
    GroupStart = 5,
    GroupEnd = 6
};

struct RtfToken
{
    RtfTokenKind m_eType = RtfTokenKind::None;
    // Keyword: the letters (or the symbol of the five symbol keywords);
    // Control: the decimal value of the symbol's byte; Text: the bytes.
    std::string m_sKey;
    uint16_t m_nKeyword = 0;  // Keyword: the id of a known keyword (0 unknown)
    bool m_bHasParameter = false;
    int32_t m_nParameter = 0;

    void Reset()
    {
        m_eType = RtfTokenKind::None;
        m_sKey.clear();
        m_nKeyword = 0;
        m_bHasParameter = false;
        m_nParameter = 0;
    }
};

class RtfLexer
{
public:
    // Reads the whole file; a file that cannot be read leaves the lexer empty
    // (the first token is Eof). False in that case.
    [[nodiscard]] bool Load(const std::wstring& path);
    // Lexes the bytes given (owned copy).
    void LoadBytes(std::string_view bytes);
    // Releases the data: every later token is Eof.
    void Release();

    const RtfToken& NextToken();
    const RtfToken& CurrentToken() const { return m_oToken; }

    // The count bytes that follow the current position, when all of them are
    // there: they are appended to out and the position moves past them.
    // Otherwise nothing changes and the answer is false.
    bool ReadBinary(uint64_t count, std::vector<uint8_t>& out);

    // While a hex sink is set, text bytes are decoded as hexadecimal pairs
    // into it (white space skipped) instead of forming text tokens. Clearing
    // the sink drops an odd last digit.
    void SetHexSink(std::vector<uint8_t>* sink)
    {
        m_pHexSink = sink;
        m_nHexHigh = -1;
    }
    // The same, keeping a started digit when the sink does not change.
    void SetHexSinkKeep(std::vector<uint8_t>* sink)
    {
        if (sink != m_pHexSink) SetHexSink(sink);
    }
    std::vector<uint8_t>* GetHexSink() const { return m_pHexSink; }
    // While set, text runs give empty text tokens (a group being skipped).
    void SetDiscardText(bool discard) { m_bDiscardText = discard; }

    uint64_t Size() const { return m_oData.size(); }
    uint64_t Position() const { return m_oCursor.Position(); }

private:
    void ReadEscape();
    void ReadTextRun();

    std::string m_oData;
    NSBinary::CByteCursor m_oCursor;
    RtfToken m_oToken;
    std::vector<uint8_t>* m_pHexSink = nullptr;
    int m_nHexHigh = -1;
    bool m_bDiscardText = false;
};
