#pragma once
// The story mappings: the walk over a range of character positions that
// writes paragraphs, runs, fields, bookmarks, notes, comments, pictures and
// tables (DocumentMapping), and the parts built on it: main document,
// headers and footers, footnotes and endnotes, comments and text boxes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "legacy/doc/PropertyExceptions.h"
#include "legacy/doc/mapping/XmlWriting.h"
#include "legacy/doc/package/WordprocessingDocument.h"

namespace DocFileFormat
{
    class ConversionContext;
    class WordDocument;
    struct CharacterRange;
    struct ProgressCallbacks;
    class Table;
    class TableRow;
    class TableCell;
    class RevisionData;

    enum class StoryKind
    {
        MainDocument,
        Header,
        Footer,
        Footnotes,
        Endnotes,
        Comments,
        Textbox,
        Numbering,
        Other,
    };

    // Fields nested deeper than this are written as plain text.
    constexpr size_t kMaxFieldDepth = 64;
    // Tables nested deeper than this are written as paragraphs.
    constexpr int32_t kMaxTableDepth = 32;

    class DocumentMapping
    {
    public:
        // writer: the buffer written into (null: the mapping's own);
        // owner: the mapping on whose behalf this one writes (null: itself).
        DocumentMapping(ConversionContext* context, StoryKind kind, XmlStringWriter* writer = nullptr,
                        DocumentMapping* owner = nullptr);
        virtual ~DocumentMapping();
        DocumentMapping(const DocumentMapping&) = delete;
        DocumentMapping& operator=(const DocumentMapping&) = delete;

        XmlStringWriter& Writer() { return *m_writer; }
        StoryKind Kind() const { return m_kind; }
        DocumentMapping* Owner() const { return m_owner; }
        // The kind of part whose relationships part takes this story's
        // relationships.
        PartKind RegistrationKind() const;
        ConversionContext* Context() const { return m_context; }
        WordDocument* Document() const { return m_document; }

        // Writes the paragraph that begins at cp (not past lastCp, unless it
        // ends a section); the position after it, or -1 when nothing could
        // be written.
        int32_t ConvertParagraphAt(int32_t cp, int32_t lastCp = INT32_MAX);
        // Writes one "w:p" for [cpStart, cpEnd); cpEnd, or -1.
        int32_t EmitParagraph(int32_t cpStart, int32_t cpEnd, bool sectionEnd);
        // Writes the paragraphs and tables of [first, end); every step moves
        // at least one position. The position where the walk ended.
        int32_t WalkRange(int32_t first, int32_t end);
        // Writes the table that begins at cp; the position after it (always
        // above cp).
        int32_t ConvertTableAt(int32_t cp);

        // The paragraph properties of the paragraph holding cp (those in force
        // at its paragraph mark); they become the current ones when found.
        const ParagraphPropertyExceptions* PapxAtCp(int32_t cp);
        const ParagraphPropertyExceptions* CurrentPapx() const { return m_currentPapx; }
        void SetCurrentPapx(const ParagraphPropertyExceptions* papx) { m_currentPapx = papx; }
        // Makes the first paragraph properties of the document the current ones.
        void PrimePapx();

        // The embedded-object element written while this mapping walked the
        // text of an object shape (the shape id was given): the shape carries
        // the object.
        const std::string& OleXml() const { return m_oleXml; }
        void SetTextShapeId(std::wstring id) { m_textShapeId = std::move(id); }
        void SetInlinePictures(bool on) { m_inlinePictures = on; }
        void SetParagraphId(std::wstring id) { m_paragraphId = std::move(id); }
        const std::wstring& ParagraphId() const { return m_paragraphId; }

        int32_t sectionCount = 0;

    protected:
        struct FieldEntry
        {
            bool beginWritten = false;
            bool separatorMet = false;
            bool pictureWritten = false;
            bool endWritten = false;
            // The code (before the separator) is not written.
            bool suppressCode = false;
            // Nothing of the field is written (its object was written at its begin).
            bool suppressAll = false;
            // Closing this field closes the page-reference hyperlink.
            bool closesHyperlink = false;
        };

        struct RunSpan
        {
            int32_t cp = 0;
            int32_t length = 0;
            const CharacterPropertyExceptions* chpx = nullptr;
        };

        // The character runs of [cpStart, cpEnd), in text order, through the
        // pieces that hold them.
        void CollectRuns(int32_t cpStart, int32_t cpEnd, std::vector<RunSpan>& runs) const;
        // Writes a run cut at the bookmark and comment range boundaries in it.
        void EmitRunPieces(const RunSpan& run);
        int32_t EmitRun(int32_t cp, int32_t length, const CharacterPropertyExceptions* chpx);
        void EmitRunText(int32_t cp, int32_t length, const CharacterPropertyExceptions* chpx);

        // The run element is opened when its first content is written.
        void OpenRun();
        void CloseRun();
        // Flushes the text, closes the run and writes markup between it and
        // the next one.
        void SplitRun(std::string_view between);

        // Fields.
        void BeginField(const std::wstring& codeText, int32_t cpBegin, int32_t cpEnd);
        void SeparateField();
        void EndField();
        // True when an object was written.
        bool WriteObjectField(int32_t cpBegin, int32_t cpEnd);
        bool Suppressed() const;
        // The type (flt) of the field that begins at cp, or -1.
        int32_t FieldTypeAt(int32_t cp) const;
        void CloseHyperlink();

        // Bookmarks, comment ranges, notes, comments. EmitBoundariesAt: false
        // when the piece that starts there is not to be written.
        bool EmitBoundariesAt(int32_t cp);
        void EmitNoteReference(int32_t cp);
        void EmitCommentReference(int32_t cp);
        int32_t CommentIdForTag(int32_t tag);

        // Pictures and drawings.
        bool WriteDrawnObject(int32_t cp, const CharacterPropertyExceptions* chpx);
        void WritePicture(int32_t cp, const CharacterPropertyExceptions* chpx);
        void WriteSymbol(const CharacterPropertyExceptions* chpx);
        // Appends the picture XML at the run, unless the field rules drop it.
        void PlacePictureXml(std::string&& xml);

        void FlushText();
        const char* TextElementName() const;

        ConversionContext* m_context;
        WordDocument* m_document;
        StoryKind m_kind;
        DocumentMapping* m_owner;
        std::unique_ptr<XmlStringWriter> m_ownWriter;
        XmlStringWriter* m_writer;

        const ParagraphPropertyExceptions* m_currentPapx = nullptr;
        int32_t m_sectionBreakKind = 0;
        int32_t m_footnoteCount = 0;
        int32_t m_endnoteCount = 0;
        bool m_inlinePictures = false;
        bool m_inPageRefHyperlink = false;
        bool m_hyperlinkOpen = false;
        std::string m_afterRunXml;
        std::string m_oleXml;
        std::wstring m_paragraphId;
        std::wstring m_textShapeId;
        std::vector<FieldEntry> m_fieldStack;
        bool m_inTableOfContents = false;
        int32_t m_tableDepth = 0;
        // Positions before this one were found to hold no table.
        int32_t m_noTableBefore = 0;

        // The run being written.
        const CharacterPropertyExceptions* m_runChpx = nullptr;
        std::unique_ptr<RevisionData> m_runRevision;
        bool m_runOpen = false;
        bool m_runDeleted = false;
        int32_t m_runWrapper = 0;  // 0 none, 1 "w:ins", 2 "w:del"
        std::wstring m_pending;    // text not yet written, UTF-16 units

        friend class Table;
        friend class TableRow;
        friend class TableCell;
    };

    // ---- the parts --------------------------------------------------------------------------

    // Writes word/document.xml into the package. False when cancelled.
    [[nodiscard]] bool ConvertMainDocument(ConversionContext* context, const ProgressCallbacks* progress);
    // Registers a header (or footer) part, writes its story into it and
    // returns its relationship number.
    int32_t WriteHeaderFooterPart(ConversionContext* context, const CharacterRange& range, bool header);
    void ConvertFootnotes(ConversionContext* context);
    void ConvertEndnotes(ConversionContext* context);
    void ConvertComments(ConversionContext* context);
    // Writes the "v:textbox" of a text box story into the writer. index -1:
    // the next index of the conversion's count.
    void ConvertTextbox(ConversionContext* context, XmlStringWriter* writer, DocumentMapping* owner, int32_t index,
                        const double insets[4], const std::wstring& style, std::string* oleXml = nullptr,
                        const std::wstring& textShapeId = std::wstring());
}
