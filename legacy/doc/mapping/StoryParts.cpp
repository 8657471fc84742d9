// The story parts: the main document, headers and footers, footnotes,
// endnotes, comments (with their reply threads) and the text of text boxes.
#include <vector>

#include "legacy/doc/drawing/OfficeArtRecords.h"
#include "legacy/doc/drawing/VmlMappings.h"
#include "legacy/doc/load/WordDocument.h"
#include "legacy/doc/mapping/ConversionContext.h"
#include "legacy/doc/mapping/PropertiesMapping.h"
#include "legacy/doc/mapping/StoryMappings.h"
#include "legacy/doc/structures/DocumentProperties.h"
#include "legacy/doc/structures/FileInformationBlock.h"
#include "legacy/xls/drawing/OfficeArtFOPT.h"
#include "ooxml/docx/LegacyMappingHelpers.h"
#include "platform/bedrock/Numbers.h"

namespace DocFileFormat
{
    namespace
    {
        struct Namespace
        {
            const char* prefix;
            const char* uri;
        };
        constexpr Namespace kNamespaces[] = {
            {"w", "http://schemas.openxmlformats.org/wordprocessingml/2006/main"},
            {"v", "urn:schemas-microsoft-com:vml"},
            {"o", "urn:schemas-microsoft-com:office:office"},
            {"r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
            {"w10", "urn:schemas-microsoft-com:office:word"},
            {"m", "http://schemas.openxmlformats.org/officeDocument/2006/math"},
            {"wpc", "http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas"},
            {"cx", "http://schemas.microsoft.com/office/drawing/2014/chartex"},
            {"cx1", "http://schemas.microsoft.com/office/drawing/2015/9/8/chartex"},
            {"mc", "http://schemas.openxmlformats.org/markup-compatibility/2006"},
            {"wp14", "http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing"},
            {"wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
            {"w14", "http://schemas.microsoft.com/office/word/2010/wordml"},
            {"w15", "http://schemas.microsoft.com/office/word/2012/wordml"},
            {"w16se", "http://schemas.microsoft.com/office/word/2015/wordml/symex"},
            {"wpg", "http://schemas.microsoft.com/office/word/2010/wordprocessingGroup"},
            {"wpi", "http://schemas.microsoft.com/office/word/2010/wordprocessingInk"},
            {"wne", "http://schemas.microsoft.com/office/word/2006/wordml"},
            {"wps", "http://schemas.microsoft.com/office/word/2010/wordprocessingShape"},
            {"a", "http://schemas.openxmlformats.org/drawingml/2006/main"},
        };

        // Writes the declaration and the root start tag with the namespaces
        // named in order (a space-separated list of prefixes).
        void WriteRoot(XmlStringWriter& w, std::string_view element, std::string_view prefixes,
                       const char* ignorable = nullptr)
        {
            w.WriteDeclaration();
            w.WriteNodeBegin(element, true);
            size_t start = 0;
            while (start < prefixes.size())
            {
                size_t end = prefixes.find(' ', start);
                if (end == std::string_view::npos) end = prefixes.size();
                const std::string_view prefix = prefixes.substr(start, end - start);
                for (const Namespace& ns : kNamespaces)
                    if (prefix == ns.prefix) w.WriteAttributeAscii(std::string("xmlns:") + ns.prefix, ns.uri);
                start = end + 1;
            }
            if (ignorable) w.WriteAttributeAscii("mc:Ignorable", ignorable);
            w.WriteRaw(">");
        }

        // The position stored at an index of a plex, or -1.
        template<class T>
        int32_t PlcPosition(const std::unique_ptr<Plc<T>>& plc, size_t index)
        {
            return plc && index < plc->characterPositions.size() ? plc->characterPositions[index] : -1;
        }

        void Report(const ProgressCallbacks* progress, int32_t value, bool& cancelled)
        {
            if (!progress) return;
            if (progress->OnProgress) progress->OnProgress(progress->UserData, 0, value);
            if (progress->OnCheckCancel)
            {
                int16_t cancel = 0;
                progress->OnCheckCancel(progress->UserData, 0, value, &cancel);
                if (cancel != 0) cancelled = true;
            }
        }

        // ---- main document -------------------------------------------------------------------

        class MainDocumentMapping : public DocumentMapping
        {
        public:
            MainDocumentMapping(ConversionContext* context, const ProgressCallbacks* progress)
                : DocumentMapping(context, StoryKind::MainDocument), m_progress(progress)
            {
            }

            bool Apply()
            {
                if (!m_document || !m_document->fib || !m_context->Package()) return true;
                XmlStringWriter& w = *m_writer;
                WriteRoot(w, "w:document", "w v o r w10 m wpc cx cx1 mc wp14 wp w14 w15 w16se wpg wpi wne wps",
                          "w14 w15 w16se wp14");
                WriteBackground();
                w.WriteRaw("<w:body>");
                PrimePapx();

                const int32_t length =
                    std::min<int32_t>(m_document->fib->ccpText, static_cast<int32_t>(m_document->text.size()));
                const int32_t step = length / 10;
                uint32_t threshold = 0;
                int32_t cp = 0;
                while (cp < length && cp >= 0)
                {
                    if (m_document->FcAtCp(cp) < 0) break;
                    const ParagraphPropertyExceptions* papx = PapxAtCp(cp);
                    // A paragraph without properties is still a paragraph of
                    // its own (writing the rest as one would merge them).
                    if (papx && ParagraphTableInfo(papx).fInTable)
                        cp = ConvertTableAt(cp);
                    else
                    {
                        const int32_t next = ConvertParagraphAt(cp, length - 1);
                        if (next < 0) break;
                        cp = next > cp ? next : cp + 1;
                    }
                    if (m_progress && static_cast<uint32_t>(cp) > threshold)
                    {
                        bool cancelled = false;
                        Report(m_progress, static_cast<int32_t>(300000.0 / length * cp + 500000.0), cancelled);
                        if (cancelled) return false;
                        threshold += static_cast<uint32_t>(step);
                    }
                }

                if (!m_document->allSepx.empty())
                {
                    SectionPropertiesMapping section(m_writer, m_context, sectionCount);
                    section.Apply(m_document->allSepx.rbegin()->second.get());
                }
                w.WriteRaw("</w:body></w:document>");
                m_context->Package()->DocumentXML = w.TakeXmlString();
                return true;
            }

        private:
            void WriteBackground()
            {
                ShapeContainer* background = m_document->officeArt ? m_document->officeArt->backgroundShape : nullptr;
                if (!background) return;
                if (m_document->properties) m_document->properties->displayBackgroundShape = true;
                if (const auto fill = background->FindOption(0x01BF))
                {
                    const uint32_t op = fill->op;
                    if ((op & (1u << 20)) && !(op & (1u << 4))) return;
                }
                m_writer->WriteRaw("<w:background w:color=\"FFFFFF\">");
                VMLShapeMapping shape(m_context, m_writer, nullptr, nullptr, m_owner, false);
                shape.Apply(background);
                m_writer->WriteRaw("</w:background>");
            }

            const ProgressCallbacks* m_progress;
        };

        // ---- headers and footers -------------------------------------------------------------

        class HeaderMapping : public DocumentMapping
        {
        public:
            HeaderMapping(ConversionContext* context, bool header)
                : DocumentMapping(context, header ? StoryKind::Header : StoryKind::Footer), m_header(header)
            {
            }

            void Apply(const CharacterRange& range)
            {
                XmlStringWriter& w = *m_writer;
                WriteRoot(w, m_header ? "w:hdr" : "w:ftr", "w v o w10 r");
                PrimePapx();
                const size_t before = w.GetXmlString().size();
                const int64_t end = static_cast<int64_t>(range.characterPosition) + range.characterCount - 1;
                WalkRange(range.characterPosition, static_cast<int32_t>(std::min<int64_t>(end, INT32_MAX)));
                // A part holds at least one paragraph.
                if (w.GetXmlString().size() == before) w.WriteRaw("<w:p/>");
                w.WriteRaw(m_header ? "</w:hdr>" : "</w:ftr>");
                WordprocessingDocument* package = m_context->Package();
                (m_header ? package->HeaderXMLList : package->FooterXMLList).push_back(w.TakeXmlString());
            }

        private:
            bool m_header;
        };

        // ---- footnotes and endnotes ----------------------------------------------------------

        class NotesMapping : public DocumentMapping
        {
        public:
            NotesMapping(ConversionContext* context, bool footnotes)
                : DocumentMapping(context, footnotes ? StoryKind::Footnotes : StoryKind::Endnotes),
                  m_footnotes(footnotes)
            {
            }

            void Apply()
            {
                if (!m_document || !m_document->fib) return;
                const FileInformationBlock& fib = *m_document->fib;
                const int32_t count = m_footnotes ? fib.ccpFtn : fib.ccpEdn;
                if (count <= 0) return;
                WordprocessingDocument* package = m_context->Package();
                if (m_footnotes)
                    package->AddFootnotesPart();
                else
                    package->AddEndnotesPart();
                XmlStringWriter& w = *m_writer;
                if (m_footnotes)
                    WriteRoot(w, "w:footnotes", "w v o w10 r wpc mc wp14 wp w14 wpg wpi wne wps a m", "w14 wp14");
                else
                    WriteRoot(w, "w:endnotes", "w v o w10 r");
                const int64_t start64 = m_footnotes
                                            ? static_cast<int64_t>(fib.ccpText)
                                            : static_cast<int64_t>(fib.ccpText) + fib.ccpFtn + fib.ccpHdd + fib.ccpAtn;
                const int64_t last64 = start64 + count - 2;
                const int64_t length = static_cast<int64_t>(m_document->text.size());
                const auto& texts = m_footnotes ? m_document->footnoteTexts : m_document->endnoteTexts;
                const char* element = m_footnotes ? "w:footnote" : "w:endnote";
                if (start64 >= 0 && start64 < length)
                {
                    const int32_t start = static_cast<int32_t>(start64);
                    int32_t cp = start;
                    size_t j = 0;
                    while (cp <= last64 && cp < length)
                    {
                        w.WriteNodeBegin(element, true);
                        w.WriteAttribute("w:id", static_cast<int64_t>(j));
                        w.WriteRaw(">");
                        ++j;
                        const int32_t limit = PlcPosition(texts, j);
                        const size_t before = w.GetXmlString().size();
                        const int32_t from = cp;
                        if (limit >= 0)
                            cp = WalkRange(cp, static_cast<int32_t>(std::min<int64_t>(start64 + limit, INT32_MAX)));
                        if (w.GetXmlString().size() == before) w.WriteRaw("<w:p/>");
                        w.WriteNodeEnd(element);
                        // A note that made no progress ends the part.
                        if (cp <= from) break;
                    }
                }
                w.WriteRaw(m_footnotes ? "</w:footnotes>" : "</w:endnotes>");
                (m_footnotes ? package->FootnotesXML : package->EndnotesXML) = w.TakeXmlString();
            }

        private:
            bool m_footnotes;
        };

        // ---- comments ----------------------------------------------------------------------------

        class CommentsMapping : public DocumentMapping
        {
        public:
            explicit CommentsMapping(ConversionContext* context) : DocumentMapping(context, StoryKind::Comments) {}

            void Apply()
            {
                if (!m_document || !m_document->fib || m_document->fib->ccpAtn <= 0) return;
                const FileInformationBlock& fib = *m_document->fib;
                WordprocessingDocument* package = m_context->Package();
                package->AddCommentsPart();
                XmlStringWriter& w = *m_writer;
                const char* prefixes = "w v o w10 r wpc cx cx1 mc m wp14 wp w14 w15 w16se wpg wpi wne wps";
                const char* ignorable = "w14 w15 w16se wp14";
                WriteRoot(w, "w:comments", prefixes, ignorable);

                const int64_t start64 = static_cast<int64_t>(fib.ccpText) + fib.ccpFtn + fib.ccpHdd;
                const int64_t length = static_cast<int64_t>(m_document->text.size());
                const AnnotationReferenceExDescriptors* extended = m_document->annotationReferencesEx.get();
                std::vector<std::wstring> paragraphIds;
                uint32_t nextParagraphId = 0x10000001;
                if (m_document->annotationReferences && start64 >= 0 && start64 < length)
                {
                    const int32_t start = static_cast<int32_t>(start64);
                    int32_t cp = start;
                    const auto& references = m_document->annotationReferences->elements;
                    for (size_t i = 0; i < references.size(); ++i)
                    {
                        AnnotationReferenceDescriptor* reference = references[i].get();
                        m_paragraphId.clear();
                        if (reference && reference->commentId < 0) reference->commentId = m_context->nextCommentId++;
                        w.WriteNodeBegin("w:comment", true);
                        w.WriteAttribute("w:id", static_cast<int64_t>(reference ? reference->commentId : -1));
                        if (reference && reference->authorIndex < m_document->annotationOwners.size())
                            w.WriteAttribute("w:author", m_document->annotationOwners[reference->authorIndex]);
                        const bool hasExtended = extended && i < extended->entries.size();
                        if (hasExtended) w.WriteAttribute("w:date", extended->entries[i].dttm.ToString());
                        w.WriteAttribute("w:initials", reference ? reference->userInitials : std::wstring());
                        w.WriteRaw(">");

                        const int32_t limit = PlcPosition(m_document->annotationTexts, i + 1);
                        const size_t before = w.GetXmlString().size();
                        const int64_t end = start64 + limit;
                        while (limit >= 0 && cp < end && cp < length)
                        {
                            if (m_document->FcAtCp(cp) < 0) break;
                            const ParagraphPropertyExceptions* papx = PapxAtCp(cp);
                            int32_t next = -1;
                            if (papx && ParagraphTableInfo(papx).fInTable)
                            {
                                // Paragraphs in tables get no identifier (it
                                // would repeat the one before the table).
                                std::wstring kept;
                                kept.swap(m_paragraphId);
                                next = ConvertTableAt(cp);
                                m_paragraphId.swap(kept);
                            }
                            else
                            {
                                if (hasExtended) m_paragraphId = FormatNumber(nextParagraphId++, L"%08X");
                                next = ConvertParagraphAt(cp);
                            }
                            cp = next > cp ? next : cp + 1;
                        }
                        if (w.GetXmlString().size() == before) w.WriteRaw("<w:p/>");
                        paragraphIds.push_back(m_paragraphId);
                        w.WriteRaw("</w:comment>");
                    }
                }
                w.WriteRaw("</w:comments>");
                package->CommentsXML = w.TakeXmlString();
                m_paragraphId.clear();

                bool anyId = false;
                for (const std::wstring& id : paragraphIds)
                    anyId = anyId || !id.empty();
                if (!anyId || !extended || extended->entries.empty()) return;
                package->AddCommentsExtendedPart();
                WriteRoot(w, "w15:commentsEx", prefixes, ignorable);
                for (size_t i = 0; i < extended->entries.size() && i < paragraphIds.size(); ++i)
                {
                    // A comment without a paragraph of its own has no entry.
                    if (paragraphIds[i].empty()) continue;
                    w.WriteNodeBegin("w15:commentEx", true);
                    w.WriteAttribute("w15:paraId", paragraphIds[i]);
                    const AnnotationReferenceExDescriptor& entry = extended->entries[i];
                    if (entry.cDepth != 0)
                    {
                        const int64_t parent = static_cast<int64_t>(i) + entry.diatrdParent;
                        if (parent >= 0 && static_cast<size_t>(parent) < paragraphIds.size() &&
                            !paragraphIds[static_cast<size_t>(parent)].empty())
                            w.WriteAttribute("w15:paraIdParent", paragraphIds[static_cast<size_t>(parent)]);
                    }
                    w.WriteAttributeAscii("w15:done", "0");
                    w.WriteRaw("></w15:commentEx>");
                }
                w.WriteRaw("</w15:commentsEx>");
                package->CommentsExtendedXML = w.TakeXmlString();
            }
        };

        // ---- text boxes ------------------------------------------------------------------------

        class TextboxMapping : public DocumentMapping
        {
        public:
            TextboxMapping(ConversionContext* context, XmlStringWriter* writer, DocumentMapping* owner)
                : DocumentMapping(context, StoryKind::Textbox, writer, owner)
            {
            }

            void Apply(int32_t index, const double insets[4], const std::wstring& style)
            {
                if (!m_document || !m_document->fib) return;
                XmlStringWriter& w = *m_writer;
                w.WriteNodeBegin("v:textbox", true);
                if (insets && insets[0] >= 0 && insets[1] >= 0 && insets[2] >= 0 && insets[3] >= 0)
                {
                    std::wstring inset;
                    for (int k = 0; k < 4; ++k)
                    {
                        if (k > 0) inset += L",";
                        inset += OOX::FormatDoubleText(insets[k]) + L"pt";
                    }
                    w.WriteAttribute("inset", inset);
                }
                if (!style.empty()) w.WriteAttribute("style", style);
                w.WriteRaw("><w:txbxContent>");

                const FileInformationBlock& fib = *m_document->fib;
                int64_t base = static_cast<int64_t>(fib.ccpText) + fib.ccpFtn + fib.ccpHdd + fib.ccpAtn + fib.ccpEdn;
                int64_t first = 0;
                int64_t end = 0;
                const StoryKind ownerKind = m_owner && m_owner != this ? m_owner->Kind() : StoryKind::Other;
                if (index >= 0 && ownerKind == StoryKind::MainDocument)
                {
                    const size_t i = static_cast<size_t>(index);
                    if (PlcPosition(m_document->textboxBreaks, i + 1) >= 0)
                    {
                        first = base + PlcPosition(m_document->textboxBreaks, i);
                        end = base + PlcPosition(m_document->textboxBreaks, i + 1);
                    }
                    else if (PlcPosition(m_document->textboxStories, i + 1) >= 0)
                    {
                        first = base + PlcPosition(m_document->textboxStories, i);
                        end = base + PlcPosition(m_document->textboxStories, i + 1);
                    }
                }
                else if (index >= 0 && (ownerKind == StoryKind::Header || ownerKind == StoryKind::Footer))
                {
                    base += fib.ccpTxbx;
                    const size_t i = static_cast<size_t>(index);
                    if (PlcPosition(m_document->headerTextboxBreaks, i + 1) >= 0)
                    {
                        first = base + PlcPosition(m_document->headerTextboxBreaks, i);
                        end = base + PlcPosition(m_document->headerTextboxBreaks, i + 1);
                    }
                }
                const int64_t length = static_cast<int64_t>(m_document->text.size());
                first = std::clamp<int64_t>(first, 0, length);
                end = std::clamp<int64_t>(end, 0, length);

                SetInlinePictures(true);
                PrimePapx();
                const size_t before = w.GetXmlString().size();
                if (first < end) WalkRange(static_cast<int32_t>(first), static_cast<int32_t>(end));
                if (w.GetXmlString().size() == before) w.WriteRaw("<w:p/>");
                SetInlinePictures(false);
                w.WriteRaw("</w:txbxContent></v:textbox>");
            }
        };
    }

    // ---- entries -----------------------------------------------------------------------------------

    bool ConvertMainDocument(ConversionContext* context, const ProgressCallbacks* progress)
    {
        if (!context) return true;
        MainDocumentMapping mapping(context, progress);
        return mapping.Apply();
    }

    int32_t WriteHeaderFooterPart(ConversionContext* context, const CharacterRange& range, bool header)
    {
        if (!context || !context->Package()) return 0;
        WordprocessingDocument* package = context->Package();
        const int32_t relationship = header ? package->AddHeaderPart() : package->AddFooterPart();
        HeaderMapping mapping(context, header);
        mapping.Apply(range);
        return relationship;
    }

    void ConvertFootnotes(ConversionContext* context)
    {
        if (!context || !context->Package()) return;
        NotesMapping mapping(context, true);
        mapping.Apply();
    }

    void ConvertEndnotes(ConversionContext* context)
    {
        if (!context || !context->Package()) return;
        NotesMapping mapping(context, false);
        mapping.Apply();
    }

    void ConvertComments(ConversionContext* context)
    {
        if (!context || !context->Package()) return;
        CommentsMapping mapping(context);
        mapping.Apply();
    }

    void ConvertTextbox(ConversionContext* context, XmlStringWriter* writer, DocumentMapping* owner, int32_t index,
                        const double insets[4], const std::wstring& style, std::string* oleXml,
                        const std::wstring& textShapeId)
    {
        if (!context || !writer) return;
        // Every text box mapping counts; one without an index takes the
        // count of those made before it.
        if (index < 0) index = context->textboxMappingCount;
        ++context->textboxMappingCount;
        TextboxMapping mapping(context, writer, owner);
        mapping.SetTextShapeId(textShapeId);
        mapping.Apply(index, insets, style);
        if (oleXml) *oleXml = mapping.OleXml();
    }
}
