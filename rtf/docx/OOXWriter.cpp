#include "rtf/docx/OOXWriter.h"

#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/SystemUtils.h"
#include "platform/bedrock/Unicode.h"
#include "rtf/DefaultTheme.h"
#include "rtf/RtfDocument.h"
#include "rtf/RtfText.h"
#include "ooxml/package/DocProps.h"

namespace
{
    const wchar_t kRelPrefix[] = L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    const wchar_t kXmlDeclaration[] = L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";
    const wchar_t kXmlDeclarationBlank[] = L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>";
    constexpr int64_t kDocumentBuffer = 0xA00000;

    std::wstring Join(const std::wstring& folder, const std::wstring& name)
    {
        if (folder.empty()) return name;
        if (folder.back() == L'/') return folder + name;
        return folder + L"/" + name;
    }

    // A part file written whole as UTF-8; false (and nothing left) when a byte
    // did not reach it.
    bool WritePartFile(const std::wstring& path, const std::wstring& text)
    {
        const std::string bytes = NSUnicode::WideToUtf8(text);
        NSFile::CFileBinary file;
        if (!file.CreateFileW(path)) return false;
        const bool written = file.WriteFile(bytes.data(), bytes.size());
        if (file.CloseFile() && written) return true;
        (void)NSFile::CFileBinary::Remove(path);  // the failure is reported to the caller
        return false;
    }

    bool MakeFolder(const std::wstring& path) { return NSDirectory::CreateDirectories(path); }
}

const std::wstring& DocumentNamespaces()
{
    static const std::wstring kNamespaces =
        L" xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
        L" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
        L" xmlns:v=\"urn:schemas-microsoft-com:vml\""
        L" xmlns:o=\"urn:schemas-microsoft-com:office:office\""
        L" xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
        L" xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\""
        L" xmlns:w10=\"urn:schemas-microsoft-com:office:word\""
        L" xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
        L" xmlns:wpc=\"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas\""
        L" xmlns:cx=\"http://schemas.microsoft.com/office/drawing/2014/chartex\""
        L" xmlns:cx1=\"http://schemas.microsoft.com/office/drawing/2015/9/8/chartex\""
        L" xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\""
        L" xmlns:wp14=\"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing\""
        L" xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\""
        L" xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\""
        L" xmlns:w16se=\"http://schemas.microsoft.com/office/word/2015/wordml/symex\""
        L" xmlns:wpg=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\""
        L" xmlns:wpi=\"http://schemas.microsoft.com/office/word/2010/wordprocessingInk\""
        L" xmlns:wne=\"http://schemas.microsoft.com/office/word/2006/wordml\""
        L" xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\""
        L" mc:Ignorable=\"w14 w15 w16se wp14\"";
    return kNamespaces;
}

// ---- relationships and content types --------------------------------------------------------

std::wstring OOXRelsWriter::AddRelationship(const std::wstring& type, const std::wstring& target, bool internal)
{
    for (size_t i = 0; i < m_aTargets.size(); ++i)
        if (m_aTargets[i] == target) return m_aIds[i];
    const std::wstring id = m_pDocument->GetNextRelationshipId();
    m_aTargets.push_back(target);
    m_aTypes.push_back(type);
    m_aIds.push_back(id);
    m_aInternal.push_back(internal);
    return id;
}

std::wstring OOXRelsWriter::BuildXml() const
{
    std::wstring xml = kXmlDeclaration;
    xml += L"\n<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (size_t i = 0; i < m_aTargets.size(); ++i)
    {
        xml += L"<Relationship Id=\"" + m_aIds[i] + L"\" Type=\"" + m_aTypes[i] + L"\" Target=\"";
        AppendEscapedXml(xml, m_aTargets[i]);
        xml += L"\"";
        if (!m_aInternal[i]) xml += L" TargetMode=\"External\"";
        xml += L"/>";
    }
    xml += L"</Relationships>";
    return xml;
}

bool OOXRelsWriter::Write(const std::wstring& folder) const
{
    if (m_aTargets.empty()) return false;
    const std::wstring rels = Join(folder, L"_rels");
    if (!MakeFolder(rels)) return false;
    return WritePartFile(Join(rels, m_sPartName + L".rels"), BuildXml());
}

void OOXContentTypesWriter::AddOverride(const std::wstring& contentType, const std::wstring& partName)
{
    for (const std::wstring& name : m_aOverrideNames)
        if (name == partName) return;
    m_aOverrideNames.push_back(partName);
    m_aOverrideTypes.push_back(contentType);
}

void OOXContentTypesWriter::SetOverrideType(const std::wstring& partName, const std::wstring& contentType)
{
    for (size_t i = 0; i < m_aOverrideNames.size(); ++i)
        if (m_aOverrideNames[i] == partName) m_aOverrideTypes[i] = contentType;
}

void OOXContentTypesWriter::AddDefault(const std::wstring& contentType, const std::wstring& extension)
{
    for (const std::wstring& known : m_aDefaultExtensions)
        if (known == extension) return;
    m_aDefaultExtensions.push_back(extension);
    m_aDefaultTypes.push_back(contentType);
}

std::wstring OOXContentTypesWriter::BuildXml() const
{
    std::wstring xml = kXmlDeclarationBlank;
    xml += L"\n<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">";
    xml += L"<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>";
    xml += L"<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
    for (size_t i = 0; i < m_aDefaultExtensions.size(); ++i)
    {
        xml += L"<Default Extension=\"";
        AppendEscapedXml(xml, m_aDefaultExtensions[i]);
        xml += L"\" ContentType=\"";
        AppendEscapedXml(xml, m_aDefaultTypes[i]);
        xml += L"\"/>";
    }
    for (size_t i = 0; i < m_aOverrideNames.size(); ++i)
    {
        xml += L"<Override PartName=\"";
        AppendEscapedXml(xml, m_aOverrideNames[i]);
        xml += L"\" ContentType=\"";
        AppendEscapedXml(xml, m_aOverrideTypes[i]);
        xml += L"\"/>";
    }
    xml += L"</Types>";
    return xml;
}

bool OOXContentTypesWriter::Write(const std::wstring& folder) const
{
    return WritePartFile(Join(folder, L"[Content_Types].xml"), BuildXml());
}

// ---- comments ------------------------------------------------------------------------------------

int32_t OOXCommentsWriter::IdOfKey(const std::wstring& key)
{
    auto it = m_mapComments.find(key);
    if (it != m_mapComments.end()) return it->second.m_nId;
    CommentRecord record;
    record.m_nId = static_cast<int32_t>(m_mapComments.size());
    m_mapComments.emplace(key, record);
    return record.m_nId;
}

void OOXCommentsWriter::SetAuthor(const std::wstring& author)
{
    m_sLastAuthor = author;
    auto it = m_mapComments.find(m_sCurrentKey);
    if (it != m_mapComments.end()) it->second.m_sAuthor = author;
}

void OOXCommentsWriter::SetInitials(const std::wstring& initials)
{
    m_sLastInitials = initials;
    auto it = m_mapComments.find(m_sCurrentKey);
    if (it != m_mapComments.end()) it->second.m_sInitials = initials;
}

int32_t OOXCommentsWriter::AddUnkeyedComment(std::wstring& key)
{
    // Reference texts come from the document and hold no control characters.
    key = L"\x01" + std::to_wstring(++m_nUnkeyed);
    const int32_t id = IdOfKey(key);
    CommentRecord& record = m_mapComments[key];
    record.m_sAuthor = m_sLastAuthor;
    record.m_sInitials = m_sLastInitials;
    m_sLastAuthor.clear();
    m_sLastInitials.clear();
    return id;
}

void OOXCommentsWriter::SetDate(const std::wstring& key, const std::wstring& date)
{
    auto it = m_mapComments.find(key);
    if (it != m_mapComments.end()) it->second.m_sDate = date;
}

void OOXCommentsWriter::SetContent(const std::wstring& key, const std::wstring& paragraphId,
                                   const std::wstring& content)
{
    auto it = m_mapComments.find(key);
    if (it == m_mapComments.end()) return;
    it->second.m_sContent = content;
    it->second.m_sParagraphId = paragraphId;
    m_mapParagraphIds[it->second.m_nId] = paragraphId;
}

void OOXCommentsWriter::SetParentOffset(const std::wstring& key, const std::wstring& text)
{
    auto it = m_mapComments.find(key);
    if (it == m_mapComments.end()) return;
    it->second.m_nParentOffset = RtfUtils::TextToInt(text);
}

// ---- the package writer -----------------------------------------------------------------------------

OOXPackageWriter::OOXPackageWriter(RtfDocument& document, const std::wstring& destinationFolder)
    : m_sMainContentType(L"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"),
      m_oDocumentRels(std::make_unique<OOXRelsWriter>(L"document.xml", document)),
      m_oPackageRels(std::make_unique<OOXRelsWriter>(L"", document)), m_oFootnotes(L"footnotes.xml", document),
      m_oEndnotes(L"endnotes.xml", document), m_oFontTable(L"fontTable.xml", document),
      m_oNumbering(L"numbering.xml", document), m_oSettings(L"settings.xml", document),
      m_oStyles(L"styles.xml", document), m_oComments(document), m_sDestinationFolder(destinationFolder),
      m_pDocument(&document)
{
    for (OOXPartWriter* part :
         {&m_oFootnotes, &m_oEndnotes, &m_oFontTable, &m_oNumbering, &m_oSettings, &m_oStyles, &m_oComments.m_oPart})
        m_aPartRels.push_back(part->m_pRels);
}

OOXPackageWriter::~OOXPackageWriter() = default;

RtfWriteState OOXPackageWriter::MakeState()
{
    RtfWriteState state;
    state.m_pWriter = this;
    state.m_pDocument = m_pDocument;
    state.m_pRels = m_oDocumentRels.get();
    return state;
}

void OOXPackageWriter::WriteBytes(const std::wstring& text)
{
    if (!m_pDocumentOutput || text.empty()) return;
    try
    {
        m_pDocumentOutput->Write(NSUnicode::WideToUtf8(text));
    }
    catch (const NFileWriter::CFileWriterError&)
    {
        m_bFailed = true;
        m_pDocumentOutput.reset();
    }
}

bool OOXPackageWriter::Save()
{
    if (!BeginDocument()) return false;
    const int count = m_pDocument->m_aSections.GetCount();
    for (int i = 0; i < count; ++i)
        if (!WriteSection(i == count - 1)) break;
    return WriteParts() && !m_bFailed;
}

bool OOXPackageWriter::BeginDocument()
{
    const std::wstring word = Join(m_sDestinationFolder, L"word");
    if (!MakeFolder(word)) return false;
    try
    {
        m_pDocumentOutput =
            std::make_unique<NFileWriter::CBufferedFileWriter>(Join(word, L"document.xml"), kDocumentBuffer);
    }
    catch (const NFileWriter::CFileWriterError&)
    {
        return false;
    }
    (void)m_oPackageRels->AddRelationship(std::wstring(kRelPrefix) + L"officeDocument", L"word/document.xml");
    m_oContentTypes.AddOverride(m_sMainContentType, L"/word/document.xml");
    WriteBytes(BuildHead());
    return true;
}

std::wstring OOXPackageWriter::BuildHead()
{
    std::wstring head = kXmlDeclarationBlank;
    head += L"\n<w:document" + DocumentNamespaces() + L">";
    if (m_pDocument->m_pBackground)
    {
        RtfShape& background = *m_pDocument->m_pBackground;
        head += L"<w:background";
        const int32_t fill = background.Prop(ShapeProp::fillColor);
        if (IsSet(fill))
        {
            // Shape colours hold red in the low byte.
            const RtfColor color(static_cast<uint8_t>(fill), static_cast<uint8_t>(fill >> 8),
                                 static_cast<uint8_t>(fill >> 16));
            head += L" w:color=\"" + color.ToHexText() + L"\"";
        }
        head += L">";
        head += background.WriteDocxXml(MakeState().WithType(RT_Background));
        head += L"</w:background>";
    }
    head += L"<w:body>";
    return head;
}

namespace
{
    // Places the section properties into the last paragraph properties of an
    // item's text (not into a paragraph of a picture's text box).
    void InsertSectionProperties(std::wstring& text, const std::wstring& properties)
    {
        size_t pos = text.size();
        while (true)
        {
            const size_t pict = text.rfind(L"<w:pict>", pos);
            const size_t ppr = text.rfind(L"</w:pPr>", pos);
            if (ppr == std::wstring::npos)
            {
                const size_t paragraph = text.rfind(L"<w:p>");
                if (paragraph != std::wstring::npos) text.insert(paragraph + 5, L"<w:pPr>" + properties + L"</w:pPr>");
                return;
            }
            if (pict == std::wstring::npos || pict > ppr)
            {
                text.insert(ppr, properties);
                return;
            }
            if (pict == 0) return;
            pos = pict - 1;
        }
    }
}

bool OOXPackageWriter::WriteSection(bool lastRemaining)
{
    RtfDocument& document = *m_pDocument;
    if (document.m_aSections.GetCount() == 0) return false;
    RtfSectionPtr section = document.m_aSections[0].m_pSection;
    const bool several = document.m_aSections.GetCount() > 1;
    (void)lastRemaining;
    const RtfWriteState state = MakeState();
    const int count = section->GetCount();
    std::wstring properties;
    if (count == 0 && several)
    {
        properties = section->WriteDocxXml(state);
        if (!properties.empty()) WriteBytes(L"<w:p><w:pPr>" + properties + L"</w:pPr></w:p>");
    }
    bool previousNotReal = false;
    for (int i = 0; i < count; ++i)
    {
        const RtfTextItemPtr item = (*section)[i];
        if (!item) continue;
        if (i == count - 1 && several) properties = section->WriteDocxXml(state);
        const bool paragraph = item->ElementKind() == TYPE_RTF_PARAGRAPH;
        const bool real = paragraph && static_cast<RtfParagraph&>(*item).GetCount() > 0;
        std::wstring text = item->WriteDocxXml(state);
        if (text.empty())
        {
            if (!properties.empty()) text = L"<w:p><w:pPr>" + properties + L"</w:pPr></w:p>";
        }
        else if (!properties.empty())
        {
            // A table never takes the properties into one of its cells: a
            // paragraph of its own follows it.
            if ((previousNotReal && !real) || !paragraph)
                text += L"<w:p><w:pPr>" + properties + L"</w:pPr></w:p>";
            else
                InsertSectionProperties(text, properties);
        }
        WriteBytes(text);
        previousNotReal = !real;
        // Written items leave the model at once.
        (*section)[i].reset();
    }
    if (several)
        document.m_aSections.RemoveItem(0);
    else
        section->clear();
    return !m_bFailed;
}

std::wstring OOXPackageWriter::BuildTail()
{
    RtfDocument& document = *m_pDocument;
    RtfWriteState state = MakeState();
    auto note = [](OOXPartWriter& part, const std::wstring& element, const std::wstring& type, int id,
                   const std::wstring& text, bool first)
    {
        std::wstring xml = L"<w:" + element;
        if (!type.empty()) xml += L" w:type=\"" + type + L"\"";
        if (id != -2) xml += L" w:id=\"" + std::to_wstring(id) + L"\"";
        xml += L">" + text + L"</w:" + element + L">";
        if (first)
            part.m_sContent.insert(0, xml);
        else
            part.m_sContent += xml;
    };
    RtfWriteState footState = state;
    footState.m_pRels = m_oFootnotes.m_pRels.get();
    RtfWriteState endState = state;
    endState.m_pRels = m_oEndnotes.m_pRels.get();
    if (document.m_oFootnoteCon)
        note(m_oFootnotes, L"footnote", L"continuationSeparator", 1, document.m_oFootnoteCon->WriteDocxXml(footState),
             true);
    if (document.m_oFootnoteSep)
        note(m_oFootnotes, L"footnote", L"separator", 0, document.m_oFootnoteSep->WriteDocxXml(footState), true);
    if (document.m_oEndnoteCon)
        note(m_oEndnotes, L"endnote", L"continuationSeparator", 1, document.m_oEndnoteCon->WriteDocxXml(endState),
             true);
    if (document.m_oEndnoteSep)
        note(m_oEndnotes, L"endnote", L"separator", 0, document.m_oEndnoteSep->WriteDocxXml(endState), true);

    RtfWriteState fontState = state.WithType(RT_FontTable);
    fontState.m_pRels = m_oFontTable.m_pRels.get();
    m_oFontTable.m_sContent += document.m_oFontTable.WriteDocxXml(fontState);

    RtfWriteState settingsState = state;
    settingsState.m_pRels = m_oSettings.m_pRels.get();
    m_oSettings.m_sContent += document.m_oProperty.WriteDocxXml(settingsState);
    m_oSettings.m_sContent += document.m_oMathProp.WriteDocxXml(settingsState);

    RtfWriteState numberingState = state.WithType(RT_Numbering);
    numberingState.m_pRels = m_oNumbering.m_pRels.get();
    m_oNumbering.m_sContent += document.m_oListTable.WriteDocxXml(numberingState);
    m_oNumbering.m_sContent += document.m_oListOverrideTable.WriteDocxXml(numberingState);

    RtfWriteState stylesState = state.WithType(RT_Styles);
    stylesState.m_pRels = m_oStyles.m_pRels.get();
    const std::wstring paragraphDefaults = document.m_oDefaultParagraphProp.WriteDocxXml(stylesState);
    const std::wstring charDefaults = document.m_oDefaultCharProp.WriteDocxXml(stylesState);
    std::wstring styles;
    if (!paragraphDefaults.empty() || !charDefaults.empty())
    {
        styles += L"<w:docDefaults>";
        if (!charDefaults.empty()) styles += L"<w:rPrDefault><w:rPr>" + charDefaults + L"</w:rPr></w:rPrDefault>";
        if (!paragraphDefaults.empty())
            styles += L"<w:pPrDefault><w:pPr>" + paragraphDefaults + L"</w:pPr></w:pPrDefault>";
        styles += L"</w:docDefaults>";
    }
    styles += document.m_oStyleTable.WriteDocxXml(stylesState);
    m_oStyles.m_sContent += styles;

    RtfWriteState propertiesState = state;
    propertiesState.m_pRels = nullptr;
    (void)document.m_oInformation.WriteDocxXml(propertiesState.WithType(RT_CoreProperties));
    (void)document.m_oInformation.WriteDocxXml(propertiesState.WithType(RT_AppProperties));

    std::wstring tail;
    if (document.m_aSections.GetCount() > 0)
        tail += document.m_aSections[0].m_pSection->m_oProperty.WriteDocxXml(state);
    else
    {
        RtfSectionProperty defaults;
        tail += defaults.WriteDocxXml(state);
    }
    tail += L"</w:body></w:document>";
    return tail;
}

bool OOXPackageWriter::FinishDocument()
{
    WriteBytes(BuildTail());
    if (!m_pDocumentOutput) return false;
    try
    {
        m_pDocumentOutput->Close();
    }
    catch (const NFileWriter::CFileWriterError&)
    {
        m_pDocumentOutput.reset();
        return false;
    }
    m_pDocumentOutput.reset();
    return !m_bFailed;
}

bool OOXPackageWriter::WritePart(const std::wstring& path, const std::wstring& text)
{
    if (WritePartFile(path, text)) return true;
    m_bFailed = true;
    return false;
}

std::wstring OOXPackageWriter::WriteHeaderFooter(const std::shared_ptr<TextItemContainer>& content,
                                                 const RtfWriteState& state, bool header)
{
    RtfDocument& document = *m_pDocument;
    const int32_t number = header ? document.m_oIdCounters.m_nHeaderId++ : document.m_oIdCounters.m_nFooterId++;
    const std::wstring fileName = (header ? L"header" : L"footer") + std::to_wstring(number) + L".xml";
    const std::wstring root = header ? L"w:hdr" : L"w:ftr";
    auto rels = std::make_shared<OOXRelsWriter>(fileName, document);
    m_aPartRels.push_back(rels);
    RtfWriteState partState = state;
    partState.m_pRels = rels.get();
    std::wstring text = kXmlDeclarationBlank;
    text += L"\n<" + root + DocumentNamespaces() + L">";
    if (content) text += content->WriteDocxXml(partState);
    text += L"</" + root + L">";
    const std::wstring word = Join(m_sDestinationFolder, L"word");
    if (!MakeFolder(word) || !WritePart(Join(word, fileName), text)) m_bFailed = true;
    m_oContentTypes.AddOverride(header ? L"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"
                                       : L"application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml",
                                L"/word/" + fileName);
    return m_oDocumentRels->AddRelationship(std::wstring(kRelPrefix) + (header ? L"header" : L"footer"), fileName);
}

namespace
{
    // The document-properties parts through the package model: the extended
    // properties with the defaults of a new package, the core properties
    // with an empty last author.
    std::wstring AppXml(const OOXPackageWriter::AppProperties& app)
    {
        OOX::CApp part(nullptr);
        part.SetDefaults();
        if (IsSet(app.m_nTotalTime)) part.m_nTotalTime = app.m_nTotalTime;
        if (IsSet(app.m_nPages)) part.m_nPages = app.m_nPages;
        if (IsSet(app.m_nWords)) part.m_nWords = app.m_nWords;
        if (IsSet(app.m_nCharactersWithSpaces)) part.m_nCharactersWithSpaces = app.m_nCharactersWithSpaces;
        return part.ToXmlText();
    }

    std::wstring CoreXml(const OOXPackageWriter::CoreProperties& core)
    {
        OOX::CCore part(nullptr);
        part.SetDefaults();
        if (core.m_bTitle) part.m_sTitle = core.m_sTitle;
        if (core.m_bSubject) part.m_sSubject = core.m_sSubject;
        if (core.m_bCreator) part.m_sCreator = core.m_sCreator;
        if (core.m_bKeywords) part.m_sKeywords = core.m_sKeywords;
        if (core.m_bDescription) part.m_sDescription = core.m_sDescription;
        if (!core.m_sLastModifiedBy.empty()) part.m_sLastModifiedBy = core.m_sLastModifiedBy;
        return part.ToXmlText();
    }
}

bool OOXPackageWriter::WriteParts()
{
    const std::wstring word = Join(m_sDestinationFolder, L"word");
    const std::wstring theme = Join(word, L"theme");
    if (!MakeFolder(theme) || !WriteDefaultTheme(m_sTheme, Join(theme, L"theme1.xml"))) m_bFailed = true;
    (void)m_oDocumentRels->AddRelationship(std::wstring(kRelPrefix) + L"theme", L"theme/theme1.xml");
    m_oContentTypes.AddOverride(L"application/vnd.openxmlformats-officedocument.theme+xml", L"/word/theme/theme1.xml");

    if (!FinishDocument()) m_bFailed = true;

    auto notesPart = [&](OOXPartWriter& part, const wchar_t* file, const wchar_t* root, const wchar_t* type,
                         const wchar_t* contentType, bool lineFeed)
    {
        if (part.m_sContent.empty()) return;
        std::wstring text = kXmlDeclaration;
        if (lineFeed) text += L"\n";
        text += std::wstring(L"<") + root +
                L" xmlns:wpc=\"http://schemas.microsoft.com/office/word/2008/6/28/wordprocessingCanvas\""
                L" xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\""
                L" xmlns:o=\"urn:schemas-microsoft-com:office:office\""
                L" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
                L" xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\""
                L" xmlns:v=\"urn:schemas-microsoft-com:vml\""
                L" xmlns:wp14=\"http://schemas.microsoft.com/office/word/2008/9/16/wordprocessingDrawing\""
                L" xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
                L" xmlns:w10=\"urn:schemas-microsoft-com:office:word\""
                L" xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
                L" xmlns:w14=\"http://schemas.microsoft.com/office/word/2009/2/wordml\""
                L" xmlns:wpg=\"http://schemas.microsoft.com/office/word/2008/6/28/wordprocessingGroup\""
                L" xmlns:wpi=\"http://schemas.microsoft.com/office/word/2008/6/28/wordprocessingInk\""
                L" xmlns:wne=\"http://schemas.microsoft.com/office/word/2006/wordml\""
                L" xmlns:wps=\"http://schemas.microsoft.com/office/word/2008/6/28/wordprocessingShape\" >";
        text += part.m_sContent + L"</" + root + L">";
        if (!WritePart(Join(word, file), text)) return;
        (void)m_oDocumentRels->AddRelationship(std::wstring(kRelPrefix) + type, file);
        m_oContentTypes.AddOverride(contentType, std::wstring(L"/word/") + file);
    };
    notesPart(m_oFootnotes, L"footnotes.xml", L"w:footnotes", L"footnotes",
              L"application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml", true);
    notesPart(m_oEndnotes, L"endnotes.xml", L"w:endnotes", L"endnotes",
              L"application/vnd.openxmlformats-officedocument.wordprocessingml.endnotes+xml", false);

    if (!m_oComments.m_mapComments.empty())
    {
        std::wstring text = kXmlDeclaration;
        text += L"\n<w:comments"
                L" xmlns:wpc=\"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas\""
                L" xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\""
                L" xmlns:o=\"urn:schemas-microsoft-com:office:office\""
                L" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
                L" xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\""
                L" xmlns:v=\"urn:schemas-microsoft-com:vml\""
                L" xmlns:wp14=\"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing\""
                L" xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
                L" xmlns:w10=\"urn:schemas-microsoft-com:office:word\""
                L" xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
                L" xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\""
                L" xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\""
                L" xmlns:wpg=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\""
                L" xmlns:wpi=\"http://schemas.microsoft.com/office/word/2010/wordprocessingInk\""
                L" xmlns:wne=\"http://schemas.microsoft.com/office/word/2006/wordml\""
                L" xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\""
                L" mc:Ignorable=\"w14 w15 wp14\">";
        std::wstring extended;
        for (const auto& [key, record] : m_oComments.m_mapComments)
        {
            text += L"<w:comment w:id=\"" + std::to_wstring(record.m_nId) + L"\" w:author=\"";
            AppendEscapedXml(text, record.m_sAuthor);
            text += L"\"";
            // An empty date or initials would not be a valid value: left out.
            if (!record.m_sDate.empty())
            {
                text += L" w:date=\"";
                AppendEscapedXml(text, record.m_sDate);
                text += L"\"";
            }
            if (!record.m_sInitials.empty())
            {
                text += L" w:initials=\"";
                AppendEscapedXml(text, record.m_sInitials);
                text += L"\"";
            }
            text += L">";
            // A comment needs at least one paragraph.
            text += record.m_sContent.empty() ? L"<w:p/>" : record.m_sContent;
            text += L"</w:comment>";
            if (!record.m_sParagraphId.empty())
            {
                extended += L"<w15:commentEx w15:paraId=\"" + record.m_sParagraphId + L"\"";
                if (record.m_nParentOffset != 0)
                {
                    const int64_t parent = int64_t(record.m_nId) + record.m_nParentOffset;
                    auto found = m_oComments.m_mapParagraphIds.find(static_cast<int32_t>(parent));
                    if (found != m_oComments.m_mapParagraphIds.end())
                        extended += L" w15:paraIdParent=\"" + found->second + L"\"";
                }
                extended += L" w15:done=\"0\"/>";
            }
        }
        text += L"</w:comments>";
        if (WritePart(Join(word, L"comments.xml"), text))
        {
            (void)m_oDocumentRels->AddRelationship(std::wstring(kRelPrefix) + L"comments", L"comments.xml");
            m_oContentTypes.AddOverride(L"application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml",
                                        L"/word/comments.xml");
            std::wstring ex = kXmlDeclaration;
            ex += L"\n<w15:commentsEx";
            // The document part's namespaces, "a" left out.
            std::wstring namespaces = DocumentNamespaces();
            const std::wstring drawing = L" xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"";
            const size_t at = namespaces.find(drawing);
            if (at != std::wstring::npos) namespaces.erase(at, drawing.size());
            ex += namespaces + L">" + extended + L"</w15:commentsEx>";
            if (WritePart(Join(word, L"commentsExtended.xml"), ex))
            {
                (void)m_oDocumentRels->AddRelationship(
                    L"http://schemas.microsoft.com/office/2011/relationships/commentsExtended",
                    L"commentsExtended.xml");
                m_oContentTypes.AddOverride(
                    L"application/vnd.openxmlformats-officedocument.wordprocessingml.commentsExtended+xml",
                    L"/word/commentsExtended.xml");
            }
        }
    }

    auto simplePart = [&](OOXPartWriter& part, const wchar_t* file, const std::wstring& start, const wchar_t* end,
                          const wchar_t* type, const wchar_t* contentType, bool always, bool lineFeed)
    {
        if (part.m_sContent.empty() && !always) return;
        std::wstring text = kXmlDeclarationBlank;
        if (lineFeed) text += L"\n";
        text += start + part.m_sContent + end;
        if (!WritePart(Join(word, file), text)) return;
        (void)m_oDocumentRels->AddRelationship(std::wstring(kRelPrefix) + type, file);
        m_oContentTypes.AddOverride(contentType, std::wstring(L"/word/") + file);
    };
    simplePart(m_oNumbering, L"numbering.xml",
               L"<w:numbering xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
               L" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
               L" xmlns:v=\"urn:schemas-microsoft-com:vml\" xmlns:o=\"urn:schemas-microsoft-com:office:office\""
               L" xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
               L" xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\""
               L" xmlns:w10=\"urn:schemas-microsoft-com:office:word\">",
               L"</w:numbering>", L"numbering",
               L"application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml", false, true);
    simplePart(m_oStyles, L"styles.xml",
               L"<w:styles xmlns:w = \"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">", L"</w:styles>",
               L"styles", L"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml", true, true);
    simplePart(m_oFontTable, L"fontTable.xml",
               L"<w:fonts xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">", L"</w:fonts>",
               L"fontTable", L"application/vnd.openxmlformats-officedocument.wordprocessingml.fontTable+xml", false,
               false);
    simplePart(m_oSettings, L"settings.xml",
               L"<w:settings xmlns:w = \"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
               L" xmlns:m = \"http://schemas.openxmlformats.org/officeDocument/2006/math\">",
               L"</w:settings>", L"settings",
               L"application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml", false, true);

    const std::wstring docProps = Join(m_sDestinationFolder, L"docProps");
    if (!MakeFolder(docProps)) m_bFailed = true;
    if (!WritePart(Join(docProps, L"app.xml"), AppXml(m_oApp))) m_bFailed = true;
    (void)m_oPackageRels->AddRelationship(std::wstring(kRelPrefix) + L"extended-properties", L"docProps/app.xml");
    m_oContentTypes.AddOverride(L"application/vnd.openxmlformats-officedocument.extended-properties+xml",
                                L"/docProps/app.xml");
    if (!WritePart(Join(docProps, L"core.xml"), CoreXml(m_oCore))) m_bFailed = true;
    (void)m_oPackageRels->AddRelationship(
        L"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties", L"docProps/core.xml");
    m_oContentTypes.AddOverride(L"application/vnd.openxmlformats-package.core-properties+xml", L"/docProps/core.xml");

    const bool types = m_oContentTypes.Write(m_sDestinationFolder);
    const bool packageRels = m_oPackageRels->Write(m_sDestinationFolder);
    const bool documentRels = m_oDocumentRels->Write(word);
    bool parts = true;
    for (const auto& rels : m_aPartRels)
        if (!rels->IsEmpty() && !rels->Write(word)) parts = false;
    return types && packageRels && documentRels && parts && !m_bFailed;
}
