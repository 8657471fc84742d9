#include "legacy/doc/package/WordprocessingDocument.h"

#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/DocProps.h"
#include "legacy/doc/load/WordDocument.h"
#include "legacy/doc/mapping/XmlWriting.h"
#include "legacy/doc/package/CompoundOutput.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/Numbers.h"
#include "platform/bedrock/SystemUtils.h"
#include "platform/compound/CompoundStorage.h"

namespace DocFileFormat
{
    namespace
    {
        const std::wstring kRelsType = L"application/vnd.openxmlformats-package.relationships+xml";
        const std::wstring kRelBase = L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
        const std::wstring kWmlBase = L"application/vnd.openxmlformats-officedocument.wordprocessingml.";

        bool IsDefaultOnlyType(const std::wstring& contentType)
        {
            return contentType.empty() || contentType == L"application/xml" ||
                   contentType == L"application/vnd.openxmlformats-officedocument.wordprocessingml.document" ||
                   contentType == L"application/vnd.openxmlformats-officedocument.oleObject" ||
                   contentType == L"application/vnd.ms-excel" || contentType == L"application/msword" ||
                   contentType == L"application/vnd.ms-powerpoint";
        }

        std::wstring WithoutDot(const std::wstring& extension)
        {
            return !extension.empty() && extension[0] == L'.' ? extension.substr(1) : extension;
        }

        std::wstring ReplaceAll(std::wstring text, const std::wstring& from, const std::wstring& to)
        {
            for (size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
                text.replace(at, from.size(), to);
            return text;
        }
    }

    MediaEntry MediaEntry::FromBytes(std::wstring extension, std::vector<uint8_t> bytes, int32_t type)
    {
        auto owned = std::make_shared<std::vector<uint8_t>>(std::move(bytes));
        MediaEntry entry;
        entry.extension = std::move(extension);
        entry.data = owned->data();
        entry.size = owned->size();
        entry.keep = owned;
        entry.blipType = type;
        return entry;
    }

    std::wstring ImageExtensionOf(int32_t pictureType)
    {
        switch (pictureType)
        {
            case 2: return L".emf";
            case 3: return L".wmf";
            case 4: return L".pcz";
            case 5:
            case 18: return L".jpg";
            case 7: return L".bmp";
            case 17: return L".tif";
            default: return L".png";
        }
    }

    std::wstring ImageContentTypeOf(int32_t pictureType)
    {
        switch (pictureType)
        {
            case 2: return L"image/x-emf";
            case 3: return L"image/x-wmf";
            case 4: return L"image/x-pcz";
            case 5:
            case 18: return L"image/jpeg";
            case 7: return L"image/bmp";
            case 17: return L"image/tiff";
            default: return L"image/png";
        }
    }

    std::wstring ObjectExtensionOf(const std::wstring& kind)
    {
        if (kind == L"Biff8") return L".xls";
        if (kind == L"MSWordDoc") return L".doc";
        if (kind == L"MSPresentation") return L".ppt";
        if (kind == L"MSWordDocx") return L".docx";
        if (kind == L"Equation") return L".xml";
        return L".bin";
    }

    std::wstring ObjectContentTypeOf(const std::wstring& kind)
    {
        if (kind == L"Biff8") return L"application/vnd.ms-excel";
        if (kind == L"MSWordDoc") return L"application/msword";
        if (kind == L"MSPresentation") return L"application/vnd.ms-powerpoint";
        if (kind == L"MSWordDocx") return L"application/vnd.openxmlformats-officedocument.wordprocessingml.document";
        if (kind == L"Equation") return L"application/xml";
        return L"application/vnd.openxmlformats-officedocument.oleObject";
    }

    WordprocessingDocument::WordprocessingDocument(std::wstring outputFolder, WordDocument* document)
        : m_document(document), m_outputFolder(std::move(outputFolder))
    {
        m_defaults.emplace(L"rels", kRelsType);
        m_defaults.emplace(L"xml", L"application/xml");
        m_packageRels.path = L"_rels/.rels";
        AddRelationship(m_packageRels, kRelBase + L"officeDocument", L"word/document.xml", L"");
        AddRelationship(m_packageRels,
                        L"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties",
                        L"docProps/core.xml", L"");
        AddRelationship(m_packageRels, kRelBase + L"extended-properties", L"docProps/app.xml", L"");
        m_documentRels.path = L"word/_rels/document.xml.rels";
        m_documentRels.counter = 1;
        m_footnotesRels.path = L"word/_rels/footnotes.xml.rels";
        m_endnotesRels.path = L"word/_rels/endnotes.xml.rels";
        m_commentsRels.path = L"word/_rels/comments.xml.rels";
        m_numberingRels.path = L"word/_rels/numbering.xml.rels";
    }

    int32_t WordprocessingDocument::AddRelationship(RelationshipsPart& part, const std::wstring& type,
                                                    const std::wstring& target, const std::wstring& targetMode)
    {
        ++part.counter;
        part.relationships.push_back({L"rId" + NSNumbers::ToWString(part.counter), type, target, targetMode});
        return part.counter;
    }

    int32_t WordprocessingDocument::AddPart(const std::wstring& folder, const std::wstring& file,
                                            const std::wstring& contentType, const std::wstring& relationshipType,
                                            const std::wstring& targetMode)
    {
        if (!IsDefaultOnlyType(contentType))
            m_overrides.emplace(folder.empty() ? L"/" + file : L"/" + folder + L"/" + file, contentType);
        if (relationshipType.empty()) return m_documentRels.counter;
        return AddRelationship(m_documentRels, relationshipType, file, targetMode);
    }

    int32_t WordprocessingDocument::AddPartForMapping(PartKind kind, const std::wstring& folder,
                                                      const std::wstring& file, const std::wstring& contentType,
                                                      const std::wstring& relationshipType,
                                                      const std::wstring& targetMode)
    {
        switch (kind)
        {
            case PartKind::MainDocument: return AddPart(folder, file, contentType, relationshipType, targetMode);
            case PartKind::Header:
                return m_headerRels.empty() ? 0
                                            : AddRelationship(m_headerRels.back(), relationshipType, file, targetMode);
            case PartKind::Footer:
                return m_footerRels.empty() ? 0
                                            : AddRelationship(m_footerRels.back(), relationshipType, file, targetMode);
            case PartKind::Footnotes: return AddRelationship(m_footnotesRels, relationshipType, file, targetMode);
            case PartKind::Endnotes: return AddRelationship(m_endnotesRels, relationshipType, file, targetMode);
            case PartKind::Comments: return AddRelationship(m_commentsRels, relationshipType, file, targetMode);
            case PartKind::Numbering: return AddRelationship(m_numberingRels, relationshipType, file, targetMode);
            default: return 0;
        }
    }

    int32_t WordprocessingDocument::AddFontTablePart()
    {
        return AddPart(L"word", L"fontTable.xml", kWmlBase + L"fontTable+xml", kRelBase + L"fontTable");
    }

    int32_t WordprocessingDocument::AddStylesPart()
    {
        return AddPart(L"word", L"styles.xml", kWmlBase + L"styles+xml", kRelBase + L"styles");
    }

    int32_t WordprocessingDocument::AddNumberingPart()
    {
        return AddPart(L"word", L"numbering.xml", kWmlBase + L"numbering+xml", kRelBase + L"numbering");
    }

    int32_t WordprocessingDocument::AddSettingsPart()
    {
        return AddPart(L"word", L"settings.xml", kWmlBase + L"settings+xml", kRelBase + L"settings");
    }

    int32_t WordprocessingDocument::AddFootnotesPart()
    {
        return AddPart(L"word", L"footnotes.xml", kWmlBase + L"footnotes+xml", kRelBase + L"footnotes");
    }

    int32_t WordprocessingDocument::AddEndnotesPart()
    {
        return AddPart(L"word", L"endnotes.xml", kWmlBase + L"endnotes+xml", kRelBase + L"endnotes");
    }

    int32_t WordprocessingDocument::AddCommentsPart()
    {
        return AddPart(L"word", L"comments.xml", kWmlBase + L"comments+xml", kRelBase + L"comments");
    }

    int32_t WordprocessingDocument::AddCommentsExtendedPart()
    {
        return AddPart(L"word", L"commentsExtended.xml", kWmlBase + L"commentsExtended+xml",
                       L"http://schemas.microsoft.com/office/2011/relationships/commentsExtended");
    }

    int32_t WordprocessingDocument::AddHeaderPart()
    {
        ++m_headerCount;
        const std::wstring n = NSNumbers::ToWString(m_headerCount);
        RelationshipsPart part;
        part.path = L"word/_rels/header" + n + L".xml.rels";
        m_headerRels.push_back(std::move(part));
        return AddPart(L"word", L"header" + n + L".xml", kWmlBase + L"header+xml", kRelBase + L"header");
    }

    int32_t WordprocessingDocument::AddFooterPart()
    {
        ++m_footerCount;
        const std::wstring n = NSNumbers::ToWString(m_footerCount);
        RelationshipsPart part;
        part.path = L"word/_rels/footer" + n + L".xml.rels";
        m_footerRels.push_back(std::move(part));
        return AddPart(L"word", L"footer" + n + L".xml", kWmlBase + L"footer+xml", kRelBase + L"footer");
    }

    int32_t WordprocessingDocument::AddImagePart(PartKind kind, int32_t pictureType)
    {
        ++m_imageCount;
        const std::wstring extension = ImageExtensionOf(pictureType);
        const std::wstring contentType = ImageContentTypeOf(pictureType);
        m_defaults.emplace(WithoutDot(extension), contentType);
        m_defaults.emplace(L"vml", L"application/vnd.openxmlformats-officedocument.vmlDrawing");
        return AddPartForMapping(kind, L"word", L"media/image" + NSNumbers::ToWString(m_imageCount) + extension,
                                 contentType, kRelBase + L"image");
    }

    int32_t WordprocessingDocument::AddEmbeddedObjectPart(PartKind kind, const std::wstring& objectKind)
    {
        ++m_objectCount;
        const std::wstring extension = ObjectExtensionOf(objectKind);
        m_defaults.emplace(WithoutDot(extension), ObjectContentTypeOf(objectKind));
        return AddPartForMapping(kind, L"word",
                                 L"embeddings/oleObject" + NSNumbers::ToWString(m_objectCount) + extension,
                                 ObjectContentTypeOf(objectKind), kRelBase + L"oleObject");
    }

    int32_t WordprocessingDocument::AddEmbeddedPackagePart(PartKind kind, const std::wstring& objectKind)
    {
        ++m_objectCount;
        const std::wstring extension = ObjectExtensionOf(objectKind);
        m_defaults.emplace(WithoutDot(extension), ObjectContentTypeOf(objectKind));
        return AddPartForMapping(kind, L"word",
                                 L"embeddings/oleObject" + NSNumbers::ToWString(m_objectCount) + extension,
                                 ObjectContentTypeOf(objectKind), kRelBase + L"package");
    }

    int32_t WordprocessingDocument::AddLinkedObject(PartKind kind, const std::wstring& objectKind,
                                                    const std::wstring& linkPath)
    {
        const std::wstring target = ReplaceAll(L"file:///" + linkPath, L" ", L"%20");
        m_defaults.emplace(WithoutDot(ObjectExtensionOf(objectKind)), ObjectContentTypeOf(objectKind));
        return AddPartForMapping(kind, L"", target, ObjectContentTypeOf(objectKind), kRelBase + L"oleObject",
                                 L"External");
    }

    // ---- saving --------------------------------------------------------------------------

    bool WordprocessingDocument::WriteFile(const std::wstring& relative, const uint8_t* data, size_t size) const
    {
        if (NSFile::CFileBinary::SaveReplacing(PathOf(relative), data, size)) return true;
        NSLog::Error(L"Could not write the part " + relative);
        return false;
    }

    bool WordprocessingDocument::WriteFile(const std::wstring& relative, const std::string& bytes) const
    {
        return WriteFile(relative, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }

    bool WordprocessingDocument::WriteRelationshipsFile(const RelationshipsPart& part) const
    {
        if (part.relationships.empty()) return true;
        XmlStringWriter writer;
        writer.WriteDeclaration();
        writer.WriteNodeBegin("Relationships", true);
        writer.WriteAttributeAscii("xmlns", "http://schemas.openxmlformats.org/package/2006/relationships");
        writer.WriteNodeEnd("", true, false);
        for (const PackageRelationship& r : part.relationships)
        {
            writer.WriteNodeBegin("Relationship", true);
            writer.WriteAttribute("Id", r.id);
            writer.WriteAttribute("Type", r.type);
            writer.WriteAttribute("Target", r.target);
            if (!r.targetMode.empty()) writer.WriteAttribute("TargetMode", r.targetMode);
            writer.WriteNodeEnd("", true);
        }
        writer.WriteNodeEnd("Relationships");
        return WriteFile(part.path, writer.GetXmlString());
    }

    bool WordprocessingDocument::WriteContentTypesFile() const
    {
        XmlStringWriter writer;
        writer.WriteDeclaration();
        writer.WriteNodeBegin("Types", true);
        writer.WriteAttributeAscii("xmlns", "http://schemas.openxmlformats.org/package/2006/content-types");
        writer.WriteNodeEnd("", true, false);
        for (const auto& [extension, type] : m_defaults)
        {
            writer.WriteNodeBegin("Default", true);
            writer.WriteAttribute("Extension", extension);
            writer.WriteAttribute("ContentType", type);
            writer.WriteNodeEnd("", true);
        }
        for (const auto& [part, type] : m_overrides)
        {
            writer.WriteNodeBegin("Override", true);
            writer.WriteAttribute("PartName", part);
            writer.WriteAttribute("ContentType", type);
            writer.WriteNodeEnd("", true);
        }
        writer.WriteNodeEnd("Types");
        return WriteFile(L"[Content_Types].xml", writer.GetXmlString());
    }

    bool WordprocessingDocument::WriteDocumentProperties() const
    {
        // The parts of a new package: the application and the empty author
        // names; nothing of the source's summary information.
        OOX::CContentTypes collected;
        OOX::CApp app(nullptr);
        app.SetDefaults();
        OOX::CCore core(nullptr);
        core.SetCreator(std::wstring());
        core.SetLastModifiedBy(std::wstring());
        return app.WritePart(OOX::CPartPath(PathOf(L"docProps/app.xml")), OOX::CPartPath(L"docProps"), collected) &&
               core.WritePart(OOX::CPartPath(PathOf(L"docProps/core.xml")), OOX::CPartPath(L"docProps"), collected);
    }

    bool WordprocessingDocument::SavePackage(bool macroEnabledTarget, bool& macrosWritten)
    {
        macrosWritten = false;
        for (const wchar_t* folder : {L"word", L"word/_rels", L"_rels", L"docProps"})
            if (!NSDirectory::CreateDirectories(PathOf(folder)))
            {
                NSLog::Error(L"Could not create the package folder " + std::wstring(folder));
                return false;
            }

        // The macro project: the source's "Macros" storage as the root of
        // "word/vbaProject.bin".
        CompoundStorage* source = m_document ? m_document->Storage() : nullptr;
        if (macroEnabledTarget && source && source->IsDirectory(L"Macros"))
        {
            const std::wstring path = PathOf(L"word/vbaProject.bin");
            std::unique_ptr<CompoundStorage> vba = OpenCompoundStorage(path);
            if (!vba || !vba->Open(true, true)) return false;
            const bool copied = CopyStorageTree(*source, L"Macros/", *vba, L"");
            vba->Close();
            if (!copied || vba->GetResult() != CompoundStorage::kResultOk)
            {
                NSLog::Error(L"Could not write the macro project");
                return false;
            }
            macrosWritten = true;
            AddPart(L"word", L"vbaProject.bin", L"application/vnd.ms-office.vbaProject",
                    L"http://schemas.microsoft.com/office/2006/relationships/vbaProject");
        }
        AddPart(L"word", L"document.xml",
                macroEnabledTarget ? L"application/vnd.ms-word.document.macroEnabled.main+xml"
                                   : kWmlBase + L"document.main+xml",
                L"");

        if (!WriteDocumentProperties()) return false;
        AddPart(L"docProps", L"app.xml", L"application/vnd.openxmlformats-officedocument.extended-properties+xml", L"");
        AddPart(L"docProps", L"core.xml", L"application/vnd.openxmlformats-package.core-properties+xml", L"");

        if (!WriteRelationshipsFile(m_packageRels) || !WriteRelationshipsFile(m_documentRels) ||
            !WriteRelationshipsFile(m_footnotesRels) || !WriteRelationshipsFile(m_endnotesRels) ||
            !WriteRelationshipsFile(m_commentsRels) || !WriteRelationshipsFile(m_numberingRels))
            return false;
        for (const RelationshipsPart& part : m_headerRels)
            if (!WriteRelationshipsFile(part)) return false;
        for (const RelationshipsPart& part : m_footerRels)
            if (!WriteRelationshipsFile(part)) return false;
        if (!WriteContentTypesFile()) return false;

        const std::pair<const wchar_t*, const std::string*> parts[] = {
            {L"word/document.xml", &DocumentXML}, {L"word/fontTable.xml", &FontTableXML},
            {L"word/styles.xml", &StyleSheetXML}, {L"word/footnotes.xml", &FootnotesXML},
            {L"word/endnotes.xml", &EndnotesXML}, {L"word/numbering.xml", &NumberingXML},
            {L"word/comments.xml", &CommentsXML}, {L"word/commentsExtended.xml", &CommentsExtendedXML},
            {L"word/settings.xml", &SettingsXML},
        };
        for (const auto& [name, text] : parts)
            if (!text->empty() && !WriteFile(name, *text)) return false;

        if (!ImagesList.empty())
        {
            if (!NSDirectory::CreateDirectories(PathOf(L"word/media"))) return false;
            for (size_t i = 0; i < ImagesList.size(); ++i)
            {
                const MediaEntry& media = ImagesList[i];
                if (!media.data || media.size == 0) continue;
                if (!WriteFile(L"word/media/image" + NSNumbers::ToWString(static_cast<int64_t>(i + 1)) +
                                   media.extension,
                               media.data, media.size))
                    return false;
            }
        }
        if (!OleObjectsList.empty())
        {
            if (!NSDirectory::CreateDirectories(PathOf(L"word/embeddings"))) return false;
            for (size_t i = 0; i < OleObjectsList.size(); ++i)
            {
                const EmbeddedObjectEntry& object = OleObjectsList[i];
                const std::wstring path = PathOf(L"word/embeddings/oleObject" +
                                                 NSNumbers::ToWString(static_cast<int64_t>(i + 1)) + object.extension);
                const bool written = !object.data.empty() || object.ole1 ? WriteEmbeddedObjectFile(path, object)
                                                                         : CopyObjectStorage(source, path, object);
                if (!written)
                {
                    NSLog::Error(L"Could not write the embedded object " + path);
                    return false;
                }
            }
        }
        for (size_t i = 0; i < HeaderXMLList.size(); ++i)
            if (!HeaderXMLList[i].empty() &&
                !WriteFile(L"word/header" + NSNumbers::ToWString(static_cast<int64_t>(i + 1)) + L".xml",
                           HeaderXMLList[i]))
                return false;
        for (size_t i = 0; i < FooterXMLList.size(); ++i)
            if (!FooterXMLList[i].empty() &&
                !WriteFile(L"word/footer" + NSNumbers::ToWString(static_cast<int64_t>(i + 1)) + L".xml",
                           FooterXMLList[i]))
                return false;
        return true;
    }
}
