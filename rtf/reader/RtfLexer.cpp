#include "rtf/reader/RtfLexer.h"

#include "platform/bedrock/File.h"
#include "rtf/reader/RtfKeywords.h"

#include <cstring>

namespace
{
    inline bool IsLetter(uint8_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    inline bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }
    inline bool IsHexSpace(uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}

bool RtfLexer::Load(const std::wstring& path)
{
    Release();
    std::string bytes;
    if (!NSFile::CFileBinary::ReadAllBytes(path, bytes)) return false;
    m_oData = std::move(bytes);
    m_oCursor = NSBinary::CByteCursor(m_oData.data(), m_oData.size());
    return true;
}

void RtfLexer::LoadBytes(std::string_view bytes)
{
    Release();
    m_oData.assign(bytes.data(), bytes.size());
    m_oCursor = NSBinary::CByteCursor(m_oData.data(), m_oData.size());
}

void RtfLexer::Release()
{
    std::string().swap(m_oData);
    m_oCursor = NSBinary::CByteCursor();
}

const RtfToken& RtfLexer::NextToken()
{
    m_oToken.Reset();
    // Control bytes between tokens are dropped.
    while (m_oCursor.Has(1) && m_oCursor.PeekU8() < 0x20)
        (void)m_oCursor.Skip(1);
    if (!m_oCursor.Has(1))
    {
        m_oToken.m_eType = RtfTokenKind::Eof;
        return m_oToken;
    }
    const uint8_t c = m_oCursor.ReadU8();
    switch (c)
    {
        case '\\': ReadEscape(); break;
        case '{': m_oToken.m_eType = RtfTokenKind::GroupStart; break;
        case '}': m_oToken.m_eType = RtfTokenKind::GroupEnd; break;
        default:
            (void)m_oCursor.Back(1);
            ReadTextRun();
            break;
    }
    return m_oToken;
}

void RtfLexer::ReadEscape()
{
    if (!m_oCursor.Has(1))
    {
        m_oToken.m_eType = RtfTokenKind::Text;
        m_oToken.m_sKey.assign(1, '\\');
        return;
    }
    const uint8_t c = m_oCursor.PeekU8();
    if (IsLetter(c))
    {
        m_oToken.m_eType = RtfTokenKind::Keyword;
        const auto rest = m_oCursor.RemainingBytes();
        size_t n = 0;
        while (n < rest.size() && IsLetter(rest[n]))
            ++n;
        m_oToken.m_sKey.assign(reinterpret_cast<const char*>(rest.data()), n);
        (void)m_oCursor.Skip(n);
        if (m_oCursor.Has(1) && (IsDigit(m_oCursor.PeekU8()) || m_oCursor.PeekU8() == '-'))
        {
            m_oToken.m_bHasParameter = true;
            bool negative = false;
            if (m_oCursor.PeekU8() == '-')
            {
                negative = true;
                (void)m_oCursor.Skip(1);
            }
            int64_t value = 0;
            while (m_oCursor.Has(1) && IsDigit(m_oCursor.PeekU8()))
            {
                // Saturates at the 32-bit limits, as the C conversion does.
                if (value <= INT32_MAX)
                    value = value * 10 + (m_oCursor.ReadU8() - '0');
                else
                    (void)m_oCursor.Skip(1);
            }
            if (value > INT32_MAX) value = negative ? int64_t(INT32_MAX) + 1 : INT32_MAX;
            if (negative) value = -value;
            m_oToken.m_nParameter = static_cast<int32_t>(value);
        }
        // One space after the keyword belongs to it.
        if (m_oCursor.Has(1) && m_oCursor.PeekU8() == ' ') (void)m_oCursor.Skip(1);
        m_oToken.m_nKeyword = FindRtfKeyword(m_oToken.m_sKey);
        return;
    }

    (void)m_oCursor.Skip(1);
    switch (c)
    {
        case '\\':
        case '{':
        case '}':
            m_oToken.m_eType = RtfTokenKind::Text;
            m_oToken.m_sKey.assign(1, static_cast<char>(c));
            return;
        case '\t':
            m_oToken.m_eType = RtfTokenKind::Keyword;
            m_oToken.m_sKey = "tab";
            m_oToken.m_nKeyword = kw_tab;
            return;
        case '\n':
            m_oToken.m_eType = RtfTokenKind::Keyword;
            m_oToken.m_sKey = "par";
            m_oToken.m_nKeyword = kw_par;
            return;
        case '-':
        case ':':
        case '_':
        case '|':
        case '~':
            m_oToken.m_eType = RtfTokenKind::Keyword;
            m_oToken.m_sKey.assign(1, static_cast<char>(c));
            m_oToken.m_nKeyword = FindRtfKeyword(m_oToken.m_sKey);
            return;
        case '\'':
        {
            m_oToken.m_eType = RtfTokenKind::Control;
            m_oToken.m_sKey = "39";
            m_oToken.m_bHasParameter = true;
            // Two hexadecimal digits; a digit cut off by the end counts 0.
            uint8_t value = 0;
            for (int i = 0; i < 2; ++i)
            {
                value = static_cast<uint8_t>(value << 4);
                if (!m_oCursor.Has(1)) continue;
                const uint8_t d = m_oCursor.ReadU8();
                uint8_t digit;
                if (d > 'F')
                    digit = static_cast<uint8_t>(d - 87);
                else if (d <= '9')
                    digit = static_cast<uint8_t>(d - 48);
                else
                    digit = static_cast<uint8_t>(d - 55);
                value = static_cast<uint8_t>(value | (digit & 0x0F));
            }
            m_oToken.m_nParameter = value;
            return;
        }
        default:
            if (c >= 1 && c < 0x20)
            {
                // A backslash before a control byte (CR among them) gives nothing.
                m_oToken.m_eType = RtfTokenKind::Text;
                return;
            }
            m_oToken.m_eType = RtfTokenKind::Control;
            m_oToken.m_sKey = std::to_string(c);
            return;
    }
}

void RtfLexer::ReadTextRun()
{
    m_oToken.m_eType = RtfTokenKind::Text;
    const auto rest = m_oCursor.RemainingBytes();
    size_t n = 0;
    while (n < rest.size())
    {
        const uint8_t c = rest[n];
        if (c == '\\' || c == '{' || c == '}') break;
        ++n;
    }
    const uint8_t* run = rest.data();
    (void)m_oCursor.Skip(n);
    if (m_pHexSink)
    {
        for (size_t i = 0; i < n; ++i)
        {
            const uint8_t c = run[i];
            if (IsHexSpace(c)) continue;
            uint8_t digit;
            if (c > 'F')
                digit = static_cast<uint8_t>(c - 87);
            else if (c <= '9')
                digit = static_cast<uint8_t>(c - 48);
            else
                digit = static_cast<uint8_t>(c - 55);
            digit &= 0x0F;
            if (m_nHexHigh < 0)
                m_nHexHigh = digit;
            else
            {
                m_pHexSink->push_back(static_cast<uint8_t>((m_nHexHigh << 4) | digit));
                m_nHexHigh = -1;
            }
        }
        return;
    }
    // Text of a group being skipped is not kept.
    if (m_bDiscardText) return;
    // CR and LF are never part of a run; a NUL ends what the run contributes.
    std::string& key = m_oToken.m_sKey;
    key.reserve(n);
    for (size_t i = 0; i < n; ++i)
    {
        const uint8_t c = run[i];
        if (c == '\r' || c == '\n') continue;
        if (c == 0)
        {
            // Skip the rest of the run's bytes up to the end of the run.
            break;
        }
        key.push_back(static_cast<char>(c));
    }
}

bool RtfLexer::ReadBinary(uint64_t count, std::vector<uint8_t>& out)
{
    if (!m_oCursor.Has(count)) return false;
    const auto bytes = m_oCursor.TakeBytes(count);
    out.insert(out.end(), bytes.begin(), bytes.end());
    return true;
}
