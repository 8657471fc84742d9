#include "rtf/reader/RtfReader.h"

#include "rtf/RtfText.h"
#include "rtf/reader/RtfReaders.h"

#include <algorithm>

// ---- RtfReader ------------------------------------------------------------------------

RtfReader::RtfReader(RtfDocument& document, const std::wstring& path) : m_pDocument(&document), m_sFilename(path)
{
    // States never move: references to the current state stay valid while
    // nested readers push and pop.
    m_aStates.reserve(kMaxGroupDepth);
    m_aStates.emplace_back();
}

void RtfReader::PushState()
{
    if (m_nTop + 1 >= kMaxGroupDepth)
    {
        Abort();
        return;
    }
    if (m_nTop + 1 < m_aStates.size())
        m_aStates[m_nTop + 1] = m_aStates[m_nTop];
    else
        m_aStates.push_back(m_aStates[m_nTop]);
    ++m_nTop;
    ReaderState& state = m_aStates[m_nTop];
    state.m_sPendingText.clear();
    if (!IsSet(state.m_oCharProp.m_nFont)) state.m_oCharProp.m_nFont = m_nGroupDefaultFont;
}

void RtfReader::PopState()
{
    if (m_nTop > 0)
    {
        m_aStates[m_nTop].m_sPendingText.clear();
        --m_nTop;
    }
}

bool RtfReader::Load()
{
    if (!m_oLexer.Load(m_sFilename)) return false;
    return Run();
}

bool RtfReader::LoadBytes(std::string_view bytes)
{
    m_oLexer.LoadBytes(bytes);
    return Run();
}

bool RtfReader::Run()
{
    {
        RtfNormalReader reader(*m_pDocument, *this);
        (void)reader.Parse(*m_pDocument, *this);  // the loop always answers true
        // Data that ends before the outermost group closes is finished as at
        // its closing brace.
        if (!m_bFailed) reader.FinishDocument(*m_pDocument, *this);
    }
    m_oLexer.Release();
    return !m_bFailed;
}

// ---- RtfAbstractReader ------------------------------------------------------------------

bool RtfAbstractReader::Parse(RtfDocument& document, RtfReader& reader)
{
    RtfLexer& lexer = reader.m_oLexer;
    std::vector<uint8_t>* const outerSink = lexer.GetHexSink();
    lexer.SetHexSink(m_pHexSink);

    const RtfToken* token = &lexer.CurrentToken();
    if (token->m_eType == RtfTokenKind::None) token = &lexer.NextToken();
    std::string key;
    while (token->m_eType != RtfTokenKind::Eof && !m_bReaderFinished && !reader.Failed())
    {
        switch (token->m_eType)
        {
            case RtfTokenKind::Keyword:
            {
                FlushText(document, reader);
                key = token->m_sKey;
                RtfKeyword keyword;
                keyword.id = static_cast<RtfKeywordId>(token->m_nKeyword);
                keyword.name = key;
                keyword.hasParameter = token->m_bHasParameter;
                keyword.parameter = token->m_nParameter;
                if (keyword.id == kw_u)
                {
                    std::wstring text = ExecuteUnicode(document, reader, keyword);
                    if (!text.empty()) ExecuteText(document, reader, text);
                }
                else
                {
                    const bool consumed = ExecuteCommand(document, reader, keyword);
                    if (m_bIgnorable)
                    {
                        if (!consumed && !m_bReaderFinished) SkipGroup(document, reader);
                        m_bIgnorable = false;
                    }
                    m_bGroupJustOpened = false;
                }
                break;
            }
            case RtfTokenKind::Control:
                if (token->m_sKey == "42")
                    m_bIgnorable = true;
                else if (token->m_sKey == "39" && token->m_bHasParameter)
                    reader.State().m_sPendingText.push_back(static_cast<char>(token->m_nParameter & 0xFF));
                break;
            case RtfTokenKind::Text: reader.State().m_sPendingText += token->m_sKey; break;
            case RtfTokenKind::GroupStart:
                FlushText(document, reader);
                OnGroupOpen(reader);
                break;
            case RtfTokenKind::GroupEnd:
                FlushText(document, reader);
                OnGroupClose(document, reader);
                break;
            default: break;
        }
        // A nested reader may have changed the lexer's sink.
        lexer.SetHexSinkKeep(m_pHexSink);
        if (!m_bReaderFinished) token = &lexer.NextToken();
    }
    if (!m_bReaderFinished) FlushText(document, reader);
    lexer.SetHexSink(outerSink);
    return true;
}

void RtfAbstractReader::OnGroupOpen(RtfReader& reader)
{
    reader.PushState();
    ++m_nDepth;
    m_bGroupJustOpened = true;
}

void RtfAbstractReader::OnGroupClose(RtfDocument& document, RtfReader& reader)
{
    if (m_nDepth > 0) --m_nDepth;
    if (m_nDepth == 0)
    {
        m_bReaderFinished = true;
        ExitReader(document, reader);
    }
    reader.PopState();
    if (m_nDepth == 0) AfterExitReader(document, reader);
}

bool RtfAbstractReader::StartSubReader(RtfAbstractReader& child, RtfDocument& document, RtfReader& reader)
{
    if (!m_bGroupJustOpened) return false;
    m_bGroupJustOpened = false;
    if (reader.m_nDestinationDepth >= RtfReader::kMaxDestinationDepth)
    {
        // Nested too deep to be read: the group is dropped.
        SkipGroup(document, reader);
        return false;
    }
    --m_nDepth;
    child.m_bIgnorable = m_bIgnorable;
    ++reader.m_nDestinationDepth;
    (void)child.Parse(document, reader);  // the loop always answers true
    --reader.m_nDestinationDepth;
    return true;
}

void RtfAbstractReader::SkipGroup(RtfDocument& document, RtfReader& reader)
{
    RtfLexer& lexer = reader.m_oLexer;
    std::vector<uint8_t>* const sink = lexer.GetHexSink();
    lexer.SetHexSink(nullptr);
    lexer.SetDiscardText(true);
    int64_t level = 1;
    while (level > 0)
    {
        const RtfToken& token = lexer.NextToken();
        if (token.m_eType == RtfTokenKind::Eof) break;
        if (token.m_eType == RtfTokenKind::GroupStart)
            ++level;
        else if (token.m_eType == RtfTokenKind::GroupEnd)
            --level;
    }
    lexer.SetDiscardText(false);
    lexer.SetHexSink(sink);
    reader.State().m_sPendingText.clear();
    OnGroupClose(document, reader);
}

void RtfAbstractReader::ApplyUnicodeSkip(std::wstring& text, bool afterU, RtfReader& reader)
{
    if (m_nCharsToSkip > 0)
    {
        // Text a keyword gives counts one unit a UTF-16 code unit.
        size_t drop = 0;
        while (drop < text.size() && m_nCharsToSkip > 0)
        {
            m_nCharsToSkip -= static_cast<uint32_t>(text[drop]) > 0xFFFF ? 2 : 1;
            ++drop;
        }
        text.erase(0, drop);
        m_nCharsToSkip = 0;
    }
    if (afterU) m_nCharsToSkip = std::max<int32_t>(reader.State().m_nUnicodeSkipCount, 0);
}

std::wstring RtfAbstractReader::ExecuteUnicode(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    std::wstring text;
    const bool isU = keyword.id == kw_u;
    if (isU)
    {
        if (keyword.hasParameter) text.assign(1, static_cast<wchar_t>(static_cast<uint16_t>(keyword.parameter)));
    }
    else if (keyword.name == "39")
    {
        if (keyword.hasParameter)
        {
            const char byte = static_cast<char>(keyword.parameter & 0xFF);
            text = DecodeText(document, reader, std::string_view(&byte, 1));
        }
    }
    else
        text = DecodeText(document, reader, keyword.name);
    ApplyUnicodeSkip(text, isU, reader);
    return text;
}

void RtfAbstractReader::FlushText(RtfDocument& document, RtfReader& reader)
{
    std::string& pending = reader.State().m_sPendingText;
    if (pending.empty()) return;
    if (m_nCharsToSkip > 0)
    {
        // The fallback of a Unicode character is counted in bytes, as the
        // file holds them: a double-byte character written as two "\'hh"
        // is two.
        pending.erase(0, std::min<size_t>(pending.size(), static_cast<size_t>(m_nCharsToSkip)));
        m_nCharsToSkip = 0;
        if (pending.empty()) return;
    }
    std::wstring text = DecodeText(document, reader, pending);
    pending.clear();
    if (!text.empty()) ExecuteText(document, reader, text);
}

int RtfAbstractReader::CurrentCodePage(RtfDocument& document, RtfReader& reader)
{
    int codePage = -1;
    if (!m_bDocumentCodePageOnly)
    {
        if (const RtfFont* font = document.m_oFontTable.FindById(reader.State().m_oCharProp.m_nFont))
        {
            if (IsSet(font->m_nCharset))
                codePage = RtfUtils::CharsetToCodePage(font->m_nCharset);
            else if (IsSet(font->m_nCodePage))
                codePage = font->m_nCodePage;
        }
    }
    if (codePage == -1)
    {
        switch (document.m_oProperty.m_eCodePage)
        {
            case 1:
                codePage = IsSet(document.m_oProperty.m_nAnsiCodePage) ? document.m_oProperty.m_nAnsiCodePage : 0;
                break;
            case 2: codePage = 2; break;
            case 3: codePage = 437; break;
            case 4: codePage = 850; break;
            default: codePage = -1; break;
        }
    }
    if (codePage == 0 || codePage == -1)
    {
        const int language = document.m_nLocaleId > 0 ? RtfUtils::CodePageOfLanguage(document.m_nLocaleId) : 0;
        codePage = language > 0 ? language : 0;
    }
    return codePage;
}

std::wstring RtfAbstractReader::DecodeText(RtfDocument& document, RtfReader& reader, std::string_view bytes)
{
    return document.m_oDecoder.Decode(bytes, CurrentCodePage(document, reader));
}

// ---- TextReader -------------------------------------------------------------------------------

void TextReader::ExecuteText(RtfDocument&, RtfReader&, std::wstring& text)
{
    if (m_bDropSemicolons)
    {
        for (wchar_t c : text)
            if (c != L';') m_sTarget += c;
    }
    else
        m_sTarget += text;
}
