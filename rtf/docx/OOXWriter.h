#pragma once
// The DOCX package writer of the RTF model: relationships, content types, the
// document part (written through a buffered file while it is produced) and
// the auxiliary parts (notes, comments, fonts, numbering, settings, styles,
// headers and footers, properties, theme).
#include "rtf/BufferedFileWriter.h"
#include "rtf/RtfBase.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class RtfDocument;
class TextItemContainer;

class OOXRelsWriter
{
public:
    OOXRelsWriter(std::wstring partName, RtfDocument& document)
        : m_sPartName(std::move(partName)), m_pDocument(&document)
    {
    }
    // The id of the relationship with that target (an existing one is reused).
    std::wstring AddRelationship(const std::wstring& type, const std::wstring& target, bool internal = true);
    std::wstring BuildXml() const;
    // Writes "_rels/<part>.rels" into the folder; false when there is nothing
    // to write or the file could not be written.
    [[nodiscard]] bool Write(const std::wstring& folder) const;
    bool IsEmpty() const { return m_aTargets.empty(); }

private:
    std::vector<std::wstring> m_aTargets, m_aTypes, m_aIds;
    std::vector<bool> m_aInternal;
    std::wstring m_sPartName;
    RtfDocument* m_pDocument;
};

class OOXContentTypesWriter
{
public:
    void AddOverride(const std::wstring& contentType, const std::wstring& partName);
    void AddDefault(const std::wstring& contentType, const std::wstring& extension);
    std::wstring BuildXml() const;
    [[nodiscard]] bool Write(const std::wstring& folder) const;
    // Replaces the content type of an override (the main document's, for the
    // macro-enabled and template variants).
    void SetOverrideType(const std::wstring& partName, const std::wstring& contentType);

private:
    std::vector<std::wstring> m_aOverrideNames, m_aOverrideTypes;
    std::vector<std::wstring> m_aDefaultExtensions, m_aDefaultTypes;
};

class OOXPackageWriter;

// A part assembled in memory: its content, its relationships.
struct OOXPartWriter
{
    OOXPartWriter(const std::wstring& fileName, RtfDocument& document)
        : m_pRels(std::make_shared<OOXRelsWriter>(fileName, document))
    {
    }
    std::shared_ptr<OOXRelsWriter> m_pRels;
    std::wstring m_sContent;
};

struct CommentRecord
{
    int32_t m_nId = 0;
    int32_t m_nParentOffset = 0;
    std::wstring m_sAuthor, m_sDate, m_sContent, m_sInitials, m_sParagraphId;
};

class OOXCommentsWriter
{
public:
    explicit OOXCommentsWriter(RtfDocument& document) : m_oPart(L"comments.xml", document) {}
    // The id of the comment with that key, made when it is new.
    int32_t IdOfKey(const std::wstring& key);
    void SetAuthor(const std::wstring& author);
    void SetInitials(const std::wstring& initials);
    void SetDate(const std::wstring& key, const std::wstring& date);
    void SetContent(const std::wstring& key, const std::wstring& paragraphId, const std::wstring& content);
    void SetParentOffset(const std::wstring& key, const std::wstring& text);

    // A comment without a reference key (an annotation alone): a record of
    // its own under a key no reference text can have, with the author and
    // initials given last. Its id.
    int32_t AddUnkeyedComment(std::wstring& key);

    OOXPartWriter m_oPart;
    std::map<std::wstring, CommentRecord> m_mapComments;
    std::wstring m_sCurrentKey;
    std::wstring m_sLastAuthor, m_sLastInitials;
    int32_t m_nUnkeyed = 0;
    std::map<int32_t, std::wstring> m_mapParagraphIds;
};

class OOXPackageWriter
{
public:
    // The RTF-to-DOCX writer (the package writer of the conversion).
    OOXPackageWriter(RtfDocument& document, const std::wstring& destinationFolder);
    ~OOXPackageWriter();
    OOXPackageWriter(const OOXPackageWriter&) = delete;
    OOXPackageWriter& operator=(const OOXPackageWriter&) = delete;

    // Writes the whole package into the destination folder. False when any
    // part could not be written completely.
    [[nodiscard]] bool Save();

    // A fresh writer state over the document part's relationships.
    RtfWriteState MakeState();
    // Writes a header or footer part; its relationship id.
    std::wstring WriteHeaderFooter(const std::shared_ptr<TextItemContainer>& content, const RtfWriteState& state,
                                   bool header);
    // Records a failed write of a part (the package is then incomplete).
    void MarkFailed() { m_bFailed = true; }

    // Main content type of the document part (the variant the target asks).
    std::wstring m_sMainContentType;

    std::wstring m_sFitTextId;
    int32_t m_nFitTextWidth = RtfUndefined;
    int32_t m_nElementId = 0;
    int32_t m_nParagraphId = 0;
    std::unique_ptr<OOXRelsWriter> m_oDocumentRels;
    std::unique_ptr<OOXRelsWriter> m_oPackageRels;
    std::vector<std::shared_ptr<OOXRelsWriter>> m_aPartRels;
    OOXContentTypesWriter m_oContentTypes;
    OOXPartWriter m_oFootnotes;
    OOXPartWriter m_oEndnotes;
    OOXPartWriter m_oFontTable;
    OOXPartWriter m_oNumbering;
    OOXPartWriter m_oSettings;
    OOXPartWriter m_oStyles;
    OOXCommentsWriter m_oComments;
    std::wstring m_sTempFolder;
    std::wstring m_sDestinationFolder;
    std::map<std::wstring, int32_t> m_mapBookmarks;
    RtfDocument* m_pDocument;
    std::wstring m_sTheme;

    // The document properties (core and extended) the information fills.
    struct CoreProperties
    {
        std::wstring m_sTitle, m_sSubject, m_sCreator, m_sKeywords, m_sDescription, m_sLastModifiedBy;
        bool m_bTitle = false, m_bSubject = false, m_bCreator = true, m_bKeywords = false, m_bDescription = false;
    } m_oCore;
    struct AppProperties
    {
        int32_t m_nTotalTime = RtfUndefined, m_nPages = RtfUndefined, m_nWords = RtfUndefined,
                m_nCharactersWithSpaces = RtfUndefined;
    } m_oApp;

private:
    bool BeginDocument();
    bool WriteSection(bool lastRemaining);
    bool FinishDocument();
    bool WriteParts();
    void WriteBytes(const std::wstring& text);
    std::wstring BuildHead();
    std::wstring BuildTail();
    bool WritePart(const std::wstring& path, const std::wstring& text);

    std::unique_ptr<NFileWriter::CBufferedFileWriter> m_pDocumentOutput;
    bool m_bFailed = false;
};

// The namespace declarations of the document, header and footer parts.
const std::wstring& DocumentNamespaces();
