// The story walk shared by every story mapping: paragraphs, runs, their
// characters, fields, bookmarks, comment ranges, note and comment references,
// symbols, pictures and drawn objects.
#include <algorithm>

#include "legacy/doc/drawing/OfficeArtRecords.h"
#include "legacy/doc/drawing/Spa.h"
#include "legacy/doc/drawing/VmlMappings.h"
#include "legacy/doc/load/WordDocument.h"
#include "legacy/doc/mapping/ConversionContext.h"
#include "legacy/doc/mapping/PropertiesMapping.h"
#include "legacy/doc/mapping/StoryMappings.h"
#include "legacy/doc/mapping/Table.h"
#include "legacy/doc/package/OleObject.h"
#include "legacy/doc/package/PictureDescriptor.h"
#include "legacy/doc/structures/FileInformationBlock.h"
#include "legacy/doc/structures/FormattedDiskPage.h"
#include "legacy/doc/structures/PieceTable.h"
#include "legacy/doc/structures/Values.h"
#include "platform/bedrock/Numbers.h"
#include "platform/bedrock/Unicode.h"

namespace DocFileFormat
{
    namespace
    {
        // Field code texts longer than this are cut: only their first tokens
        // decide anything.
        constexpr size_t kMaxFieldCodeText = 32768;

        bool Contains(const std::wstring& text, const wchar_t* what) { return text.find(what) != std::wstring::npos; }

        // The special-character flag of a run: the first of the modifiers
        // that decide it.
        bool IsSpecialRun(const CharacterPropertyExceptions* chpx)
        {
            if (!chpx) return false;
            for (const SinglePropertyModifier& sprm : chpx->modifiers)
                switch (sprm.opcode)
                {
                    case 0x004A:
                    case 0x6A03:
                    case 0x6A09:
                    case 0x6A12: return true;
                    case 0x0075:
                    case 0x0855: return sprm.Byte(0) != 0;
                    default: break;
                }
            return false;
        }

        std::string Utf8(std::wstring_view text) { return NSUnicode::WideToUtf8(text); }

        // Writes "w:ffData" of a form field.
        void WriteFormFieldData(XmlStringWriter& writer, const FormFieldData& data)
        {
            if (!data.body.hasBody) return;
            writer.WriteRaw("<w:ffData>");
            writer.WriteNodeBegin("w:name", true);
            writer.WriteAttribute("w:val", data.body.name);
            writer.WriteNodeEnd("", true);
            writer.WriteNodeBegin("w:calcOnExit", true);
            writer.WriteAttributeAscii("w:val", data.body.recalc ? "1" : "0");
            writer.WriteNodeEnd("", true);
            writer.WriteRaw("<w:textInput>");
            writer.WriteNodeBegin("w:maxLength", true);
            writer.WriteAttribute("w:val", static_cast<int64_t>(data.body.maxLength));
            writer.WriteNodeEnd("", true);
            writer.WriteRaw("</w:textInput></w:ffData>");
        }
    }

    // ---- construction ----------------------------------------------------------------------

    DocumentMapping::DocumentMapping(ConversionContext* context, StoryKind kind, XmlStringWriter* writer,
                                     DocumentMapping* owner)
        : m_context(context), m_document(context ? context->Document() : nullptr), m_kind(kind),
          m_owner(owner ? owner : this)
    {
        if (writer)
            m_writer = writer;
        else
        {
            m_ownWriter = std::make_unique<XmlStringWriter>();
            m_writer = m_ownWriter.get();
        }
    }

    DocumentMapping::~DocumentMapping() = default;

    PartKind DocumentMapping::RegistrationKind() const
    {
        switch (m_kind)
        {
            case StoryKind::MainDocument: return PartKind::MainDocument;
            case StoryKind::Header: return PartKind::Header;
            case StoryKind::Footer: return PartKind::Footer;
            case StoryKind::Footnotes: return PartKind::Footnotes;
            case StoryKind::Endnotes: return PartKind::Endnotes;
            case StoryKind::Comments: return PartKind::Comments;
            case StoryKind::Numbering: return PartKind::Numbering;
            default: break;
        }
        return m_owner && m_owner != this ? m_owner->RegistrationKind() : PartKind::MainDocument;
    }

    void DocumentMapping::PrimePapx()
    {
        m_currentPapx = nullptr;
        if (m_document && !m_document->papxFkps.empty() && m_document->papxFkps.front() &&
            !m_document->papxFkps.front()->grppapx.empty())
            m_currentPapx = m_document->papxFkps.front()->grppapx.front().get();
    }

    const ParagraphPropertyExceptions* DocumentMapping::PapxAtCp(int32_t cp)
    {
        if (!m_document) return nullptr;
        int32_t mark = m_document->ParagraphEndCp(cp);
        if (mark < 0) mark = cp;
        const ParagraphPropertyExceptions* papx = m_document->PapxAtFc(m_document->FcAtCp(mark));
        if (!papx && mark != cp) papx = m_document->PapxAtFc(m_document->FcAtCp(cp));
        papx = m_document->WithPieceModifiers(papx, mark);
        if (papx) m_currentPapx = papx;
        return papx;
    }

    // ---- walking -------------------------------------------------------------------------------

    int32_t DocumentMapping::ConvertParagraphAt(int32_t cp, int32_t lastCp)
    {
        if (!m_document) return cp;
        const std::u16string& text = m_document->text;
        if (cp < 0 || static_cast<size_t>(cp) >= text.size()) return cp;
        const int32_t mark = m_document->ParagraphEndCp(cp);
        if (mark < 0) return cp;
        const int32_t end = mark + 1;
        if (text[static_cast<size_t>(mark)] == 0x0C && m_document->IsSectionEnd(end))
            return EmitParagraph(cp, end, true);
        return EmitParagraph(cp, std::min(end, lastCp), false);
    }

    int32_t DocumentMapping::WalkRange(int32_t first, int32_t end)
    {
        if (!m_document) return first;
        const int32_t length = static_cast<int32_t>(m_document->text.size());
        int32_t cp = first;
        while (cp >= 0 && cp < end && cp < length)
        {
            if (m_document->FcAtCp(cp) < 0) break;
            const ParagraphPropertyExceptions* papx = PapxAtCp(cp);
            const ParagraphTableInfo info(papx);
            const int32_t next = papx && info.fInTable ? ConvertTableAt(cp) : ConvertParagraphAt(cp);
            cp = next > cp ? next : cp + 1;
        }
        return cp;
    }

    int32_t DocumentMapping::ConvertTableAt(int32_t cp)
    {
        if (cp < m_noTableBefore || m_tableDepth >= kMaxTableDepth)
        {
            const int32_t next = ConvertParagraphAt(cp);
            return next > cp ? next : cp + 1;
        }
        const ParagraphTableInfo info(PapxAtCp(cp));
        Table table(this, cp, info.iTap > 0 ? 1 : 0);
        if (table.rows.empty())
        {
            // Table paragraphs without a row end make no table: they are
            // written as paragraphs, and not looked at again as a table.
            m_noTableBefore = std::max(table.cpEnd, cp + 1);
            const int32_t next = ConvertParagraphAt(cp);
            return next > cp ? next : cp + 1;
        }
        table.Convert(this);
        return table.cpEnd > cp ? table.cpEnd : cp + 1;
    }

    void DocumentMapping::CollectRuns(int32_t cpStart, int32_t cpEnd, std::vector<RunSpan>& runs) const
    {
        runs.clear();
        if (!m_document || cpEnd <= cpStart) return;
        std::vector<ChpxRun> found;
        // Adds the runs of one stretch of text that lies contiguously at
        // fcStart with bytesPerChar bytes per character.
        auto addStretch = [&](int32_t cp, int32_t cpLimit, uint64_t fcStart, uint32_t bytesPerChar)
        {
            const uint64_t fcEnd = fcStart + static_cast<uint64_t>(cpLimit - cp) * bytesPerChar;
            if (fcStart > UINT32_MAX || fcEnd > UINT32_MAX)
            {
                runs.push_back({cp, cpLimit - cp, nullptr});
                return;
            }
            m_document->ChpxRunsInRange(static_cast<uint32_t>(fcStart), static_cast<uint32_t>(fcEnd), found);
            int32_t at = cp;
            for (const ChpxRun& run : found)
            {
                const uint64_t s = std::max<uint64_t>(run.fcStart, fcStart);
                const uint64_t e = std::min<uint64_t>(run.fcEnd, fcEnd);
                if (e <= s) continue;
                int32_t runStart = cp + static_cast<int32_t>((s - fcStart) / bytesPerChar);
                const int32_t runEnd = cp + static_cast<int32_t>((e - fcStart + bytesPerChar - 1) / bytesPerChar);
                runStart = std::max(runStart, at);
                if (runEnd <= runStart) continue;
                if (runStart > at) runs.push_back({at, runStart - at, nullptr});
                runs.push_back({runStart, runEnd - runStart, run.chpx});
                at = runEnd;
            }
            if (at < cpLimit) runs.push_back({at, cpLimit - at, nullptr});
        };

        if (!m_document->fib || !m_document->fib->fComplex || !m_document->pieceTable)
        {
            const int64_t fc = m_document->FcAtCp(cpStart);
            if (fc < 0)
                runs.push_back({cpStart, cpEnd - cpStart, nullptr});
            else
                addStretch(cpStart, cpEnd, static_cast<uint64_t>(fc),
                           static_cast<uint32_t>(m_document->plainBytesPerCharacter));
            return;
        }
        int32_t cp = cpStart;
        while (cp < cpEnd)
        {
            const PieceDescriptor* piece = m_document->pieceTable->PieceAt(cp);
            if (!piece)
            {
                runs.push_back({cp, cpEnd - cp, nullptr});
                break;
            }
            const int32_t limit = std::min(piece->cpEnd, cpEnd);
            if (limit <= cp)
            {
                runs.push_back({cp, cpEnd - cp, nullptr});
                break;
            }
            const uint32_t bytes = piece->BytesPerCharacter();
            const size_t first = runs.size();
            addStretch(cp, limit, static_cast<uint64_t>(piece->fc) + static_cast<uint64_t>(cp - piece->cpStart) * bytes,
                       bytes);
            if (piece->modifierList >= 0)
                for (size_t k = first; k < runs.size(); ++k)
                    runs[k].chpx = m_document->WithPieceModifiers(runs[k].chpx, runs[k].cp);
            cp = limit;
        }
    }

    int32_t DocumentMapping::EmitParagraph(int32_t cpStart, int32_t cpEnd, bool sectionEnd)
    {
        if (!m_document || cpStart < 0 || cpEnd <= cpStart || static_cast<size_t>(cpEnd) > m_document->text.size())
            return -1;
        if (m_document->FcAtCp(cpStart) < 0) return -1;

        const int32_t mark = cpEnd - 1;
        const ParagraphPropertyExceptions* papx = PapxAtCp(mark);
        const CharacterPropertyExceptions* markChpx =
            m_document->WithPieceModifiers(m_document->ChpxAtFc(m_document->FcAtCp(mark)), mark);

        XmlStringWriter& w = *m_writer;
        w.WriteNodeBegin("w:p", true);
        if (!m_paragraphId.empty()) w.WriteAttribute("w14:paraId", m_paragraphId);
        if (papx)
            for (const SinglePropertyModifier& sprm : papx->modifiers)
                if (sprm.opcode == 0x6467)
                {
                    const std::wstring rsid = FormatNumber(sprm.operand.size() >= 4 ? sprm.U32(0) : 0, L"%08X");
                    m_context->AddRsid(rsid);
                    w.WriteAttribute("w:rsidP", rsid);
                    break;
                }
        w.WriteRaw(">");

        const SectionPropertyExceptions* sectionSepx = m_document->SepxAt(m_document->SectionEndCp(cpStart));
        const bool rightToLeft = sectionSepx && sectionSepx->isBidirectional;
        m_sectionBreakKind = 0;
        if (sectionEnd)
        {
            if (papx)
            {
                ParagraphPropertiesMapping properties(m_writer, m_context, markChpx, rightToLeft,
                                                      m_document->SepxAt(cpEnd), sectionCount, true);
                properties.Apply(papx);
                m_sectionBreakKind = properties.SectionBreakResult();
            }
            ++sectionCount;
        }
        else if (papx)
        {
            ParagraphPropertiesMapping properties(m_writer, m_context, markChpx, rightToLeft, true);
            properties.Apply(papx);
        }

        std::vector<RunSpan> runs;
        CollectRuns(cpStart, cpEnd, runs);
        for (const RunSpan& run : runs)
            EmitRunPieces(run);
        CloseRun();
        CloseHyperlink();
        if (!m_afterRunXml.empty())
        {
            w.WriteRaw(m_afterRunXml);
            m_afterRunXml.clear();
        }
        w.WriteRaw("</w:p>");
        return cpEnd;
    }

    // ---- bookmarks and comment ranges -------------------------------------------------------

    namespace
    {
        void BuildRangeBoundaries(ConversionContext& context, WordDocument& document)
        {
            context.rangeBoundariesBuilt = true;
            std::vector<ConversionContext::RangeBoundary>& list = context.rangeBoundaries;
            if (document.annotationBookmarkStarts && document.annotationBookmarkStarts->isValid)
                for (size_t i = 0; i < document.annotationBookmarkCps.size(); ++i)
                {
                    const auto& range = document.annotationBookmarkCps[i];
                    list.push_back({range.start, 0, static_cast<int32_t>(i), 0});
                    list.push_back({range.end, 0, static_cast<int32_t>(i), 1});
                }
            for (size_t i = 0; i < document.bookmarkCps.size(); ++i)
            {
                list.push_back({document.bookmarkCps[i].first, 1, static_cast<int32_t>(i), 0});
                list.push_back({document.bookmarkCps[i].second, 1, static_cast<int32_t>(i), 1});
            }
            std::sort(list.begin(), list.end());
        }
    }

    void DocumentMapping::EmitRunPieces(const RunSpan& run)
    {
        if (!m_context->rangeBoundariesBuilt) BuildRangeBoundaries(*m_context, *m_document);
        const std::vector<ConversionContext::RangeBoundary>& list = m_context->rangeBoundaries;
        const int32_t end = run.cp + run.length;
        int32_t at = run.cp;
        auto it = std::lower_bound(list.begin(), list.end(), ConversionContext::RangeBoundary{at, INT32_MIN, 0, 0});
        while (at < end)
        {
            bool write = true;
            if (it != list.end() && it->cp == at) write = EmitBoundariesAt(at);
            while (it != list.end() && it->cp <= at)
                ++it;
            const int32_t next = it != list.end() && it->cp < end ? it->cp : end;
            if (write) EmitRun(at, next - at, run.chpx);
            at = next;
        }
    }

    bool DocumentMapping::EmitBoundariesAt(int32_t cp)
    {
        const std::vector<ConversionContext::RangeBoundary>& list = m_context->rangeBoundaries;
        auto it = std::lower_bound(list.begin(), list.end(), ConversionContext::RangeBoundary{cp, INT32_MIN, 0, 0});
        bool write = true;
        for (; it != list.end() && it->cp == cp; ++it)
        {
            if (it->group == 0)
            {
                const auto& range = m_document->annotationBookmarkCps[static_cast<size_t>(it->index)];
                CloseRun();
                m_writer->WriteNodeBegin(it->end ? "w:commentRangeEnd" : "w:commentRangeStart", true);
                m_writer->WriteAttribute("w:id", static_cast<int64_t>(CommentIdForTag(range.tag)));
                m_writer->WriteNodeEnd("", true);
                continue;
            }
            const WideString* name = m_document->bookmarkNames
                                         ? m_document->bookmarkNames->EntryAt(static_cast<size_t>(it->index))
                                         : nullptr;
            if (name && name->text == L"_PictureBullets")
            {
                // The hidden bookmark of the picture bullets: its pictures are
                // written with the numbering, not as text.
                write = false;
                continue;
            }
            write = true;
            if (!name) continue;  // a bookmark without a name gets no markers
            CloseRun();
            m_writer->WriteNodeBegin(it->end ? "w:bookmarkEnd" : "w:bookmarkStart", true);
            m_writer->WriteAttribute("w:id", static_cast<int64_t>(it->index));
            if (!it->end) m_writer->WriteAttribute("w:name", std::wstring(CutAtNul(name->text)));
            m_writer->WriteNodeEnd("", true);
        }
        return write;
    }

    int32_t DocumentMapping::CommentIdForTag(int32_t tag)
    {
        const auto found = m_context->commentIdsByTag.find(tag);
        if (found != m_context->commentIdsByTag.end()) return found->second;
        const int32_t id = m_context->nextCommentId++;
        m_context->commentIdsByTag.emplace(tag, id);
        return id;
    }

    // ---- runs ------------------------------------------------------------------------------------

    int32_t DocumentMapping::EmitRun(int32_t cp, int32_t length, const CharacterPropertyExceptions* chpx)
    {
        if (length <= 0) return cp;
        m_runChpx = chpx;
        m_runRevision = std::make_unique<RevisionData>(chpx);
        m_runDeleted = m_runRevision->type == RevisionData::Deleted;
        EmitRunText(cp, length, chpx);
        CloseRun();
        m_runChpx = nullptr;
        return cp + length;
    }

    void DocumentMapping::OpenRun()
    {
        if (m_runOpen) return;
        XmlStringWriter& w = *m_writer;
        const RevisionData* revision = m_runRevision.get();
        m_runWrapper = 0;
        const auto authorAt = [this](int32_t index)
        {
            std::wstring author = L"[kel: could not retrieve author]";
            if (index >= 0 && m_document->revisionAuthors)
                if (const WideString* entry = m_document->revisionAuthors->EntryAt(static_cast<size_t>(index)))
                    author = std::wstring(CutAtNul(entry->text));
            return author;
        };
        if (revision && revision->type == RevisionData::Deleted)
        {
            // The deletion's own author and time; a date that was not
            // recorded is left out (a placeholder text is no date).
            w.WriteNodeBegin("w:del", true);
            w.WriteAttribute("w:author", authorAt(revision->deletionAuthorIndex));
            if (revision->hasDeletionDateTime) w.WriteAttribute("w:date", revision->deletionDateTime.ToString());
            w.WriteRaw(">");
            m_runWrapper = 2;
        }
        else if (revision && revision->type == RevisionData::Inserted)
        {
            const std::wstring author = authorAt(revision->authorIndex);
            w.WriteNodeBegin("w:ins", true);
            w.WriteAttribute("w:author", author);
            w.WriteAttribute("w:date", revision->dateTime.ToString());
            w.WriteRaw(">");
            m_runWrapper = 1;
        }
        w.WriteNodeBegin("w:r", true);
        if (revision)
        {
            const std::pair<const char*, uint32_t> ids[3] = {{"w:rsidR", revision->rsidText},
                                                             {"w:rsidDel", revision->rsidDeleted},
                                                             {"w:rsidRPr", revision->rsidProperties}};
            for (const auto& [name, value] : ids)
                if (value != 0)
                {
                    const std::wstring text = FormatNumber(value, L"%08X");
                    m_context->AddRsid(text);
                    w.WriteAttribute(name, text);
                }
        }
        w.WriteRaw(">");
        CharacterPropertiesMapping properties(m_writer, m_context, revision, m_currentPapx, false, true);
        properties.webHidden = m_inPageRefHyperlink;
        properties.Apply(m_runChpx);
        m_runOpen = true;
    }

    void DocumentMapping::CloseRun()
    {
        FlushText();
        if (m_runOpen)
        {
            m_writer->WriteRaw("</w:r>");
            if (m_runWrapper == 1) m_writer->WriteRaw("</w:ins>");
            if (m_runWrapper == 2) m_writer->WriteRaw("</w:del>");
            m_runOpen = false;
            m_runWrapper = 0;
        }
        if (!m_afterRunXml.empty())
        {
            m_writer->WriteRaw(m_afterRunXml);
            m_afterRunXml.clear();
        }
    }

    void DocumentMapping::SplitRun(std::string_view between)
    {
        CloseRun();
        m_writer->WriteRaw(between);
    }

    const char* DocumentMapping::TextElementName() const
    {
        if (m_runDeleted) return "delText";
        if (!m_fieldStack.empty() && m_fieldStack.back().beginWritten && !m_fieldStack.back().separatorMet)
            return "instrText";
        return "t";
    }

    void DocumentMapping::FlushText()
    {
        if (m_pending.empty()) return;
        std::wstring text;
        text.swap(m_pending);
        OpenRun();
        const char* name = TextElementName();
        m_writer->WriteRaw("<w:");
        m_writer->WriteRaw(name);
        m_writer->WriteRaw(" xml:space=\"preserve\">");
        m_writer->WriteText(text);
        m_writer->WriteRaw("</w:");
        m_writer->WriteRaw(name);
        m_writer->WriteRaw(">");
    }

    bool DocumentMapping::Suppressed() const
    {
        for (const FieldEntry& entry : m_fieldStack)
            if (entry.suppressAll || (entry.suppressCode && !entry.separatorMet)) return true;
        return false;
    }

    void DocumentMapping::EmitRunText(int32_t cp, int32_t length, const CharacterPropertyExceptions* chpx)
    {
        const std::u16string& text = m_document->text;
        const bool special = IsSpecialRun(chpx);
        const bool notes = m_document->footnoteReferences || m_document->footnoteTexts ||
                           m_document->endnoteReferences || m_document->endnoteTexts;
        const int32_t end = std::min<int32_t>(cp + length, static_cast<int32_t>(text.size()));
        bool embedCandidate = false;
        for (int32_t at = cp; at < end; ++at)
        {
            const char16_t c = text[static_cast<size_t>(at)];
            if (c == 0x13 || c == 0x14 || c == 0x15)
            {
                FlushText();
                if (c == 0x13)
                {
                    int32_t fieldEnd = m_document->NextCharCp(at, 0x15);
                    if (fieldEnd < 0) fieldEnd = at;
                    const size_t count = std::min<size_t>(static_cast<size_t>(fieldEnd - at) + 1, kMaxFieldCodeText);
                    std::wstring code;
                    code.reserve(count);
                    for (size_t k = 0; k < count; ++k)
                        code.push_back(static_cast<wchar_t>(text[static_cast<size_t>(at) + k]));
                    BeginField(code, at, fieldEnd);
                }
                else if (c == 0x14)
                    SeparateField();
                else
                    EndField();
                continue;
            }
            if (Suppressed()) continue;
            switch (c)
            {
                case 0x09:
                    FlushText();
                    OpenRun();
                    m_writer->WriteRaw("<w:tab/>");
                    break;
                case 0x0B:
                    FlushText();
                    if (std::string_view(TextElementName()) == "instrText")
                    {
                        // A line break inside a field code ends the run; the
                        // next one has the same properties.
                        CloseRun();
                    }
                    OpenRun();
                    m_writer->WriteRaw("<w:br/>");
                    break;
                case 0x0C:
                    if (m_sectionBreakKind == 0)
                    {
                        FlushText();
                        OpenRun();
                        m_writer->WriteRaw("<w:br w:type=\"page\"/>");
                    }
                    break;
                case 0x0D: break;
                case 0x0E:
                    FlushText();
                    OpenRun();
                    m_writer->WriteRaw("<w:br w:type=\"column\"/>");
                    break;
                case 0x28:
                    if (special)
                    {
                        FlushText();
                        EmitNoteReference(at);
                        WriteSymbol(chpx);
                    }
                    else
                    {
                        if (notes) EmitNoteReference(at);
                        m_pending.push_back(static_cast<wchar_t>(c));
                    }
                    break;
                case 0x08:
                    if (special)
                    {
                        FlushText();
                        WriteDrawnObject(at, chpx);
                    }
                    break;
                case 0x01:
                    if (special)
                    {
                        FlushText();
                        WritePicture(at, chpx);
                    }
                    break;
                case 0x02:
                    if (special)
                    {
                        FlushText();
                        EmitNoteReference(at);
                    }
                    break;
                case 0x05:
                    FlushText();
                    EmitCommentReference(at);
                    break;
                case 0x1E:
                    FlushText();
                    OpenRun();
                    m_writer->WriteRaw("<w:noBreakHyphen/>");
                    break;
                case 0x1F:
                    FlushText();
                    OpenRun();
                    m_writer->WriteRaw("<w:softHyphen/>");
                    break;
                default:
                    if (c < 0x20 || c == 0xFFFF) break;
                    if (notes) EmitNoteReference(at);
                    m_pending.push_back(static_cast<wchar_t>(c));
                    if (c == u'D') embedCandidate = true;
                    break;
            }
        }

        // An object whose field begin was lost: the text names EMBED outside
        // any field code, and the rest of an unterminated field (a picture,
        // then a field end, with no field begin before them) follows.
        if (embedCandidate && m_pending.find(L"EMBED") != std::wstring::npos &&
            (m_fieldStack.empty() || !m_fieldStack.back().beginWritten || m_fieldStack.back().separatorMet))
        {
            const int32_t picture = m_document->NextCharCp(cp, 0x01);
            const int32_t fieldEnd = m_document->NextCharCp(cp, 0x15);
            const int32_t nextBegin = m_document->NextCharCp(cp, 0x13);
            if (picture > cp && fieldEnd > picture && (nextBegin < 0 || nextBegin > fieldEnd) && end <= picture)
            {
                std::wstring code;
                code.swap(m_pending);
                BeginField(code, cp, fieldEnd);
            }
        }
        FlushText();
    }

    // ---- fields ----------------------------------------------------------------------------------

    int32_t DocumentMapping::FieldTypeAt(int32_t cp) const
    {
        // The field's type as its begin character's descriptor records it
        // (field names in the code are those of the language of the Word
        // that wrote it).
        const FileInformationBlock& fib = *m_document->fib;
        const int32_t lengths[7] = {fib.ccpText, fib.ccpFtn,  fib.ccpHdd,    fib.ccpAtn,
                                    fib.ccpEdn,  fib.ccpTxbx, fib.ccpHdrTxbx};
        int64_t starts[8] = {0};
        for (int k = 0; k < 7; ++k)
            starts[k + 1] = starts[k] + lengths[k];
        const Plc<FieldCharacter>* plexes[7] = {
            m_document->mainFields.get(),         m_document->footnoteFields.get(), m_document->headerFields.get(),
            m_document->annotationFields.get(),   m_document->endnoteFields.get(),  m_document->textboxFields.get(),
            m_document->headerTextboxFields.get()};
        for (int k = 0; k < 7; ++k)
        {
            if (cp < starts[k] || cp >= starts[k + 1]) continue;
            if (!plexes[k]) return -1;
            const FieldCharacter* field = plexes[k]->ElementAt(static_cast<int32_t>(cp - starts[k]));
            return field && (field->fldch & 0x1F) == 0x13 ? field->grffld : -1;
        }
        return -1;
    }

    void DocumentMapping::BeginField(const std::wstring& codeText, int32_t cpBegin, int32_t cpEnd)
    {
        FieldEntry entry;
        if (Suppressed() || m_fieldStack.size() >= kMaxFieldDepth)
        {
            // Inside a field part that is not written (or too deep): nothing
            // of this field is written either, or its text as plain text.
            m_fieldStack.push_back(entry);
            return;
        }
        m_fieldStack.push_back(entry);

        std::vector<std::wstring> tokens;
        {
            size_t start = 0;
            while (true)
            {
                const size_t slash = codeText.find(L'\\', start);
                tokens.push_back(
                    codeText.substr(start, slash == std::wstring::npos ? std::wstring::npos : slash - start));
                if (slash == std::wstring::npos) break;
                start = slash + 1;
            }
        }
        const std::wstring& first = tokens.empty() ? codeText : tokens.front();
        const int32_t type = FieldTypeAt(cpBegin);
        const bool formType = type == 70 || type == 71 || type == 83;
        const bool chart = Contains(first, L"Chart");
        const bool embed = Contains(first, L"EMBED") || Contains(first, L"embed") || type == 58;
        const bool link = Contains(first, L"LINK") || type == 56;
        const bool openDocument = Contains(first, L"opendocument");
        const bool form = Contains(first, L"FORM") || formType;
        const bool mergeFormat = Contains(first, L"MERGEFORMAT");
        const bool excel = Contains(first, L"Excel");
        const bool word = Contains(first, L"Word");
        const bool hyperlink = Contains(first, L"HYPERLINK") || type == 88;
        const bool quote = Contains(first, L"QUOTE") || type == 35;
        const bool toc = Contains(first, L"TOC") || type == 13;
        const bool pageRef = hyperlink && tokens.size() >= 2 && Contains(tokens[1], L"PAGEREF");
        if (toc) m_inTableOfContents = true;

        XmlStringWriter& w = *m_writer;
        if (form)
        {
            OpenRun();
            w.WriteRaw("<w:fldChar w:fldCharType=\"begin\">");
            if (Contains(first, L" FORMTEXT") || Contains(first, L" FORMCHECKBOX") ||
                Contains(first, L" FORMDROPDOWN") || formType)
            {
                const int32_t picture = m_document->NextCharCp(cpBegin, 0x01);
                if (picture >= 0 && picture < cpEnd)
                    if (const CharacterPropertyExceptions* pictureChpx =
                            m_document->ChpxAtFc(m_document->FcAtCp(picture)))
                        WriteFormFieldData(w, FormFieldData(1, pictureChpx, m_document->DataStreamBytes()));
            }
            w.WriteRaw("</w:fldChar>");
            m_fieldStack.back().beginWritten = true;
            return;
        }
        if ((mergeFormat || excel || word || openDocument) && (embed || link) && chart)
        {
            OpenRun();
            w.WriteRaw("<w:fldChar w:fldCharType=\"begin\"></w:fldChar>");
            m_fieldStack.back().beginWritten = true;
            return;
        }
        if (hyperlink && pageRef)
        {
            if (m_inTableOfContents)
            {
                OpenRun();
                w.WriteRaw("<w:fldChar w:fldCharType=\"begin\"/>");
                m_fieldStack.back().beginWritten = true;
                return;
            }
            // A link to a bookmark whose result shows the bookmark's page:
            // the result becomes a hyperlink to the bookmark, the code is
            // dropped.
            m_fieldStack.back().suppressCode = true;
            const std::wstring& second = tokens[1];
            const size_t at = second.find(L"PAGEREF");
            if (at != std::wstring::npos && at > 0)
            {
                size_t nameStart = at + 7;
                while (nameStart < second.size() && (second[nameStart] == L' ' || second[nameStart] == L'"'))
                    ++nameStart;
                size_t nameEnd = nameStart;
                while (nameEnd < second.size() && second[nameEnd] != L' ' && second[nameEnd] != L'"' &&
                       second[nameEnd] >= 0x20)
                    ++nameEnd;
                const std::wstring anchor = second.substr(nameStart, nameEnd - nameStart);
                CloseHyperlink();
                CloseRun();
                w.WriteNodeBegin("w:hyperlink", true);
                w.WriteAttribute("w:anchor", anchor);
                w.WriteAttributeAscii("w:history", "1");
                w.WriteRaw(">");
                m_hyperlinkOpen = true;
                m_inPageRefHyperlink = true;
                m_fieldStack.back().closesHyperlink = true;
            }
            return;
        }
        if (embed || (link && !hyperlink) || quote)
        {
            if (WriteObjectField(cpBegin, cpEnd))
                m_fieldStack.back().suppressAll = true;
            else
                m_fieldStack.back().suppressCode = true;
            return;
        }
        OpenRun();
        w.WriteRaw("<w:fldChar w:fldCharType=\"begin\"/>");
        m_fieldStack.back().beginWritten = true;
    }

    void DocumentMapping::SeparateField()
    {
        if (m_fieldStack.empty()) return;
        FieldEntry& top = m_fieldStack.back();
        top.separatorMet = true;
        if (top.beginWritten)
        {
            OpenRun();
            m_writer->WriteRaw("<w:fldChar w:fldCharType=\"separate\"/>");
        }
    }

    void DocumentMapping::EndField()
    {
        if (!m_fieldStack.empty())
        {
            const FieldEntry top = m_fieldStack.back();
            if (top.beginWritten)
            {
                OpenRun();
                m_writer->WriteRaw("<w:fldChar w:fldCharType=\"end\"/>");
            }
            m_fieldStack.pop_back();
            if (top.closesHyperlink) CloseHyperlink();
        }
        if (m_fieldStack.empty()) m_inTableOfContents = false;
    }

    void DocumentMapping::CloseHyperlink()
    {
        if (!m_hyperlinkOpen) return;
        SplitRun("</w:hyperlink>");
        m_hyperlinkOpen = false;
        m_inPageRefHyperlink = false;
        for (FieldEntry& entry : m_fieldStack)
            entry.closesHyperlink = false;
    }

    bool DocumentMapping::WriteObjectField(int32_t cpBegin, int32_t cpEnd)
    {
        const int32_t picture = m_document->NextCharCp(cpBegin, 0x01);
        const int32_t separator = m_document->NextCharCp(cpBegin, 0x14);
        if (picture < 0 || picture >= cpEnd) return false;
        const CharacterPropertyExceptions* pictureChpx = m_document->ChpxAtFc(m_document->FcAtCp(picture));
        if (!pictureChpx) return false;

        XmlStringWriter object;
        XmlStringWriter ole;
        VMLPictureMapping pictureMapping(m_context, &object, true, m_owner, false);
        if (!m_textShapeId.empty()) pictureMapping.shapeId = m_textShapeId;
        const PartKind kind = RegistrationKind();

        auto writeObjectStart = [&](const PictureDescriptor& descriptor)
        {
            object.WriteNodeBegin("w:object", true);
            object.WriteAttribute("w:dxaOrig", static_cast<int64_t>(descriptor.dxaGoal + descriptor.dxaOrigin));
            object.WriteAttribute("w:dyaOrig", static_cast<int64_t>(descriptor.dyaGoal + descriptor.dyaOrigin));
            object.WriteRaw(">");
        };

        if (m_document->formatGeneration > 0)
        {
            OleObject oleObject(pictureChpx, m_document);
            writeObjectStart(oleObject.picture);
            pictureMapping.Apply(&oleObject.picture);
            WriteOleObject(ole, m_context, kind, oleObject, pictureMapping.shapeId);
        }
        else
        {
            PictureDescriptor descriptor(pictureChpx, m_document->DataStream(), INT32_MAX, 0);
            writeObjectStart(descriptor);
            pictureMapping.Apply(&descriptor);
            if (separator >= 0 && separator < cpEnd && m_document->pieceTable)
                if (const CharacterPropertyExceptions* separatorChpx =
                        m_document->ChpxAtFc(m_document->FcAtCp(separator)))
                {
                    OleObject oleObject(separatorChpx, m_document);
                    if (pictureMapping.isEmbedded)
                    {
                        oleObject.isEquation = pictureMapping.isEquation;
                        oleObject.isEmbeddedPackage = true;
                        oleObject.data = pictureMapping.embeddedData;
                    }
                    WriteOleObject(ole, m_context, kind, oleObject, pictureMapping.shapeId);
                }
        }
        if (!m_textShapeId.empty() && !ole.Empty())
        {
            // The text of an object shape: the shape itself shows the object.
            m_oleXml += ole.GetXmlString();
            return true;
        }
        object.WriteRaw(ole.GetXmlString());
        object.WriteRaw("</w:object>");

        if (pictureMapping.isEmbedded || !pictureMapping.isEquation)
        {
            // The object stands in a run of its own, with the properties of
            // its picture character.
            CloseRun();
            std::unique_ptr<RevisionData> savedRevision = std::move(m_runRevision);
            const CharacterPropertyExceptions* savedChpx = m_runChpx;
            const bool savedDeleted = m_runDeleted;
            m_runRevision = std::make_unique<RevisionData>(pictureChpx);
            m_runChpx = pictureChpx;
            m_runDeleted = false;
            OpenRun();
            m_writer->WriteRaw(object.GetXmlString());
            CloseRun();
            m_runRevision = std::move(savedRevision);
            m_runChpx = savedChpx;
            m_runDeleted = savedDeleted;
        }
        else
            m_afterRunXml = Utf8(pictureMapping.equationXml);
        return true;
    }

    // ---- notes, comments, symbols -----------------------------------------------------------

    void DocumentMapping::EmitNoteReference(int32_t cp)
    {
        const FileInformationBlock& fib = *m_document->fib;
        auto writeReference = [&](const char* name, FootnoteDescriptor* descriptor, int32_t& count)
        {
            if (!descriptor || descriptor->written) return;
            descriptor->written = true;
            FlushText();
            OpenRun();
            m_writer->WriteNodeBegin(name, true);
            if (descriptor->aFtnIdx == 0) m_writer->WriteAttributeAscii("w:customMarkFollows", "1");
            m_writer->WriteAttribute("w:id", static_cast<int64_t>(count));
            ++count;
            m_writer->WriteNodeEnd("", true);
        };
        if (m_document->footnoteReferences && m_document->footnoteReferences->Contains(cp))
        {
            writeReference("w:footnoteReference",
                           m_document->footnoteReferences->Element(static_cast<size_t>(m_footnoteCount)),
                           m_footnoteCount);
            return;
        }
        const int64_t inFootnotes = static_cast<int64_t>(cp) - fib.ccpText;
        if (m_document->footnoteTexts && inFootnotes >= INT32_MIN && inFootnotes <= INT32_MAX &&
            m_document->footnoteTexts->Contains(static_cast<int32_t>(inFootnotes)))
        {
            FlushText();
            OpenRun();
            m_writer->WriteRaw("<w:footnoteRef/>");
            return;
        }
        if (m_document->endnoteReferences && m_document->endnoteReferences->Contains(cp))
        {
            writeReference("w:endnoteReference",
                           m_document->endnoteReferences->Element(static_cast<size_t>(m_endnoteCount)), m_endnoteCount);
            return;
        }
        const int64_t endnoteStart = static_cast<int64_t>(fib.ccpText) + fib.ccpFtn + fib.ccpHdd + fib.ccpAtn;
        if (m_document->endnoteTexts && cp - endnoteStart >= INT32_MIN && cp - endnoteStart <= INT32_MAX &&
            m_document->endnoteTexts->Contains(static_cast<int32_t>(cp - endnoteStart)))
        {
            FlushText();
            OpenRun();
            m_writer->WriteRaw("<w:endnoteRef/>");
        }
    }

    void DocumentMapping::EmitCommentReference(int32_t cp)
    {
        if (m_kind == StoryKind::Comments)
        {
            OpenRun();
            m_writer->WriteRaw("<w:annotationRef/>");
            return;
        }
        if (!m_document->annotationReferences) return;
        OpenRun();
        m_writer->WriteNodeBegin("w:commentReference", true);
        if (AnnotationReferenceDescriptor* descriptor = m_document->annotationReferences->ElementAt(cp))
        {
            if (descriptor->commentId < 0)
                descriptor->commentId =
                    descriptor->bookmarkId < 0 ? m_context->nextCommentId++ : CommentIdForTag(descriptor->bookmarkId);
            m_writer->WriteAttribute("w:id", static_cast<int64_t>(descriptor->commentId));
        }
        m_writer->WriteNodeEnd("", true);
    }

    void DocumentMapping::WriteSymbol(const CharacterPropertyExceptions* chpx)
    {
        std::wstring font;
        std::wstring code;
        if (chpx)
            for (const SinglePropertyModifier& sprm : chpx->modifiers)
            {
                if (sprm.opcode != 0x6A09 && sprm.opcode != 0x004A) continue;
                const uint16_t index = sprm.U16(0);
                if (m_document->fontTable)
                    if (const FontFamilyName* entry = m_document->fontTable->EntryAt(index)) font = entry->Name();
                if (sprm.opcode == 0x6A09)
                    code = FormatNumber(static_cast<int16_t>(sprm.U16(2)), L"%04X");
                else
                    code = L"f0" + FormatNumber(sprm.Byte(2), L"%02x");
                if (code.size() > 4) code = code.substr(code.size() - 4);
                break;
            }
        OpenRun();
        m_writer->WriteNodeBegin("w:sym", true);
        m_writer->WriteAttribute("w:font", font);
        m_writer->WriteAttribute("w:char", code);
        m_writer->WriteNodeEnd("", true);
    }

    // ---- pictures and drawings -------------------------------------------------------------

    void DocumentMapping::PlacePictureXml(std::string&& xml)
    {
        if (!m_fieldStack.empty())
        {
            FieldEntry& top = m_fieldStack.back();
            if (!top.separatorMet || top.pictureWritten) return;
            top.pictureWritten = true;
        }
        OpenRun();
        m_writer->WriteRaw(xml);
    }

    bool DocumentMapping::WriteDrawnObject(int32_t cp, const CharacterPropertyExceptions* chpx)
    {
        Spa* anchor = nullptr;
        const FileInformationBlock& fib = *m_document->fib;
        if (m_kind == StoryKind::MainDocument && m_document->mainAnchors)
            anchor = m_document->mainAnchors->ElementAt(cp);
        else if ((m_kind == StoryKind::Header || m_kind == StoryKind::Footer) && m_document->headerAnchors)
        {
            const int64_t relative = static_cast<int64_t>(cp) - fib.ccpText - fib.ccpFtn;
            if (relative >= INT32_MIN && relative <= INT32_MAX)
                anchor = m_document->headerAnchors->ElementAt(static_cast<int32_t>(relative));
        }
        bool written = false;
        if (anchor)
        {
            PictureDescriptor picture(chpx, m_document->WordDocumentStream(), INT32_MAX, m_document->formatGeneration);
            ShapeContainer* container =
                m_document->officeArt ? m_document->officeArt->FindShapeContainer(static_cast<uint32_t>(anchor->spid))
                                      : nullptr;
            if (container)
            {
                XmlStringWriter buffer;
                buffer.WriteRaw("<w:pict>");
                VMLShapeMapping shape(m_context, &buffer, anchor, &picture, m_owner, false);
                shape.Apply(container);
                buffer.WriteRaw("</w:pict>");
                OpenRun();
                m_writer->WriteRaw(buffer.GetXmlString());
                written = true;
            }
            if (!anchor->primitives.items.empty())
            {
                XmlStringWriter buffer;
                buffer.WriteRaw("<w:pict>");
                VMLShapeMapping shape(m_context, &buffer, anchor, &picture, m_owner, false);
                shape.Apply(anchor->primitives);
                buffer.WriteRaw("</w:pict>");
                OpenRun();
                m_writer->WriteRaw(buffer.GetXmlString());
                written = true;
            }
        }
        if (!m_fieldStack.empty() && m_fieldStack.back().separatorMet) m_fieldStack.back().pictureWritten = written;
        return written;
    }

    void DocumentMapping::WritePicture(int32_t cp, const CharacterPropertyExceptions* chpx)
    {
        (void)cp;
        PictureDescriptor picture(
            chpx, m_document->formatGeneration > 0 ? m_document->WordDocumentStream() : m_document->DataStream(),
            INT32_MAX, m_document->formatGeneration);
        if (picture.HasOwnData())
        {
            XmlStringWriter buffer;
            buffer.WriteRaw("<w:pict>");
            VMLPictureMapping mapping(m_context, &buffer, false, m_owner, m_inlinePictures);
            mapping.Apply(&picture);
            buffer.WriteRaw("</w:pict>");
            PlacePictureXml(buffer.TakeXmlString());
            return;
        }
        if (picture.mm <= 98 || !picture.shapeContainer) return;
        XmlStringWriter buffer;
        buffer.WriteRaw("<w:pict>");
        bool formula = false;
        if (picture.shapeContainer->ShapeTypeNumber == 75)
        {
            VMLPictureMapping mapping(m_context, &buffer, false, m_owner, m_inlinePictures);
            mapping.Apply(&picture);
            if (mapping.isEmbedded && !mapping.isMetroBlob)
            {
                OleObject oleObject(chpx, m_document);
                oleObject.isEquation = mapping.isEquation;
                oleObject.isEmbeddedPackage = true;
                oleObject.data = mapping.embeddedData;
                WriteOleObject(buffer, m_context, RegistrationKind(), oleObject, mapping.shapeId);
            }
            else if (mapping.isEquation)
            {
                m_afterRunXml = Utf8(mapping.equationXml);
                formula = true;
            }
            else if (mapping.isMetroBlob && !mapping.metroBlobXml.empty())
            {
                m_afterRunXml = Utf8(mapping.metroBlobXml);
                formula = true;
            }
        }
        else
        {
            VMLShapeMapping shape(m_context, &buffer, nullptr, &picture, m_owner, m_inlinePictures);
            shape.Apply(picture.shapeContainer.get());
        }
        buffer.WriteRaw("</w:pict>");
        if (!formula) PlacePictureXml(buffer.TakeXmlString());
    }
}
