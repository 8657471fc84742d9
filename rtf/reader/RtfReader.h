#pragma once
// The RTF reader framework: the reader context with the lexer and the stack
// of group states, the base of the destination readers with its token loop,
// and the protocol by which a reader runs a nested reader for a destination.
#include "rtf/RtfDocument.h"
#include "rtf/reader/RtfKeywords.h"
#include "rtf/reader/RtfLexer.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class RtfReader;

// One keyword as the dispatchers see it.
struct RtfKeyword
{
    RtfKeywordId id = kw_unknown;
    std::string_view name;
    bool hasParameter = false;
    int32_t parameter = 0;

    // 0 when a parameter 0 is given, 1 otherwise (the toggle rule).
    int32_t Toggle() const { return hasParameter && parameter == 0 ? 0 : 1; }
};

class RtfAbstractReader
{
public:
    RtfAbstractReader() = default;
    virtual ~RtfAbstractReader() = default;
    RtfAbstractReader(const RtfAbstractReader&) = delete;
    RtfAbstractReader& operator=(const RtfAbstractReader&) = delete;

    // The token loop: runs until the reader's group closes or the data ends.
    bool Parse(RtfDocument& document, RtfReader& reader);

    virtual void OnGroupOpen(RtfReader& reader);
    virtual void OnGroupClose(RtfDocument& document, RtfReader& reader);
    // Whether the keyword was consumed; the base consumes and ignores all.
    virtual bool ExecuteCommand(RtfDocument&, RtfReader&, const RtfKeyword&) { return true; }
    virtual void ExecuteText(RtfDocument&, RtfReader&, std::wstring&) {}
    // The reader's group is closing; its state is still current.
    virtual void ExitReader(RtfDocument&, RtfReader&) {}
    // The state of the reader's group has been popped.
    virtual void AfterExitReader(RtfDocument&, RtfReader&) {}
    virtual void FlushText(RtfDocument& document, RtfReader& reader);

    // Runs a nested reader for the destination keyword being executed; false
    // when the keyword did not directly follow "{" (the reader is not run).
    bool StartSubReader(RtfAbstractReader& child, RtfDocument& document, RtfReader& reader);
    // Consumes the rest of the current group.
    void SkipGroup(RtfDocument& document, RtfReader& reader);
    // The text of a "u" keyword (one UTF-16 unit) with the skip rule applied.
    std::wstring ExecuteUnicode(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword);
    // Bytes decoded with the code page of the current font, or the
    // document's (see the code-page choice).
    std::wstring DecodeText(RtfDocument& document, RtfReader& reader, std::string_view bytes);
    int CurrentCodePage(RtfDocument& document, RtfReader& reader);

    bool m_bDocumentCodePageOnly = false;
    bool m_bGroupJustOpened = false;
    int32_t m_nCharsToSkip = 0;
    bool m_bIgnorable = false;
    bool m_bReaderFinished = false;
    int32_t m_nDepth = 1;
    // While set, text of the destination is decoded as hexadecimal into it.
    std::vector<uint8_t>* m_pHexSink = nullptr;

protected:
    void ApplyUnicodeSkip(std::wstring& text, bool afterU, RtfReader& reader);
};

class RtfReader
{
public:
    // The formatting state of one group.
    struct ReaderState
    {
        ReaderState()
        {
            m_oCharProp.SetDefaultRtf();
            m_oParagraphProp.SetDefaultRtf();
            m_oRowProp.SetDefaultRtf();
            m_oCellProp.SetDefaultRtf();
            m_oOldListBeingRead.SetDefault();
        }
        int32_t m_nUnicodeSkipCount = 1;
        RtfCharProperty m_oCharProp;
        RtfParagraphProperty m_oParagraphProp;
        RtfRowProperty m_oRowProp;
        RtfCellProperty m_oCellProp;
        RtfOldList m_oOldListBeingRead;
        std::string m_sPendingText;
    };

    // Groups nested deeper than this end the read with an error.
    static constexpr size_t kMaxGroupDepth = 4096;
    // Destination readers nested deeper than this are not run: their groups
    // are skipped.
    static constexpr int kMaxDestinationDepth = 96;
    // Table nesting levels ("itap") above this are read as this level.
    static constexpr int32_t kMaxTableLevel = 32;

    RtfReader(RtfDocument& document, const std::wstring& path);
    RtfReader(const RtfReader&) = delete;
    RtfReader& operator=(const RtfReader&) = delete;

    // Reads the whole source into the document. False when the source cannot
    // be read, or its groups nest too deep.
    [[nodiscard]] bool Load();
    // Reads RTF given as bytes.
    [[nodiscard]] bool LoadBytes(std::string_view bytes);

    ReaderState& State() { return m_aStates[m_nTop]; }
    void PushState();
    void PopState();
    size_t GroupDepth() const { return m_nTop; }

    // Stops every running reader (the data is treated as ended).
    void Abort() { m_bFailed = true; }
    bool Failed() const { return m_bFailed; }

    RtfSectionProperty m_oSectionBeingRead;
    RtfLexer m_oLexer;
    int32_t m_nNoteKind = RtfUndefined;
    int32_t m_nGroupDefaultFont = RtfUndefined;
    std::wstring m_sTempFolder;
    RtfDocument* m_pDocument = nullptr;
    std::wstring m_sFilename;
    int m_nDestinationDepth = 0;

private:
    bool Run();

    std::vector<ReaderState> m_aStates;
    size_t m_nTop = 0;
    bool m_bFailed = false;
};

// ---- keyword dispatchers ------------------------------------------------------------
bool ExecuteCharPropertyCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword,
                                RtfCharProperty* target, bool borderFallback = true);
bool ExecuteCharShadingCommand(const RtfKeyword& keyword, RtfShading& shading);
bool ExecuteParagraphPropertyCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword,
                                     RtfParagraphProperty* target);
bool ExecuteParagraphShadingCommand(const RtfKeyword& keyword, RtfShading& shading);
bool ExecuteBorderCommand(const RtfKeyword& keyword, RtfBorder& border);
bool ExecuteRowShadingCommand(const RtfKeyword& keyword, RtfShading& shading);
bool ExecuteCellShadingCommand(RtfReader& reader, const RtfKeyword& keyword, RtfShading& shading);
bool ExecuteRowPropertyCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword,
                               RtfRowProperty* target);
bool ExecuteCellPropertyCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword,
                                RtfCellProperty* target);
bool ExecuteDocumentCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword);
// The footnote or endnote numbering keyword of a format value ("ftnnar" ...).
std::wstring GetFootnoteNumberingKeyword(int32_t format, bool endnotes);
