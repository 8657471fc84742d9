#include "rtf/writer/RtfDocumentWriter.h"

#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"
#include "rtf/BufferedFileWriter.h"
#include "rtf/RtfDocument.h"

namespace
{
    constexpr int64_t kBufferSize = 0xA00000;
    constexpr wchar_t kMarkerStart = 0x01;
    constexpr wchar_t kMarkerEnd = 0x02;

    // Removes the file when the writer goes out of scope.
    struct TempFile
    {
        std::wstring path;
        ~TempFile()
        {
            if (!path.empty()) (void)NSFile::CFileBinary::Remove(path);
        }
    };

    // Copies a whole file of the size given into the output.
    void CopyFile(const std::wstring& path, int64_t size, NFileWriter::CBufferedFileWriter& output)
    {
        NSFile::CFileBinary file;
        if (!file.OpenFile(path)) throw NFileWriter::CFileWriterError("a temporary file cannot be read");
        std::vector<uint8_t> block(1 << 16);
        int64_t copied = 0;
        size_t read = 0;
        while (file.ReadFile(block.data(), block.size(), read) && read > 0)
        {
            output.Write(block.data(), static_cast<int64_t>(read));
            copied += static_cast<int64_t>(read);
        }
        if (copied != size) throw NFileWriter::CFileWriterError("a temporary file cannot be read");
    }

    void AppendHex(std::string& out, const uint8_t* bytes, size_t count)
    {
        static const char kDigits[] = "0123456789abcdef";
        const size_t at = out.size();
        out.resize(at + count * 2);
        for (size_t i = 0; i < count; ++i)
        {
            out[at + 2 * i] = kDigits[bytes[i] >> 4];
            out[at + 2 * i + 1] = kDigits[bytes[i] & 0x0F];
        }
    }
}

RtfDocumentWriter::RtfDocumentWriter(RtfDocument& document, const std::wstring& outputPath,
                                     const std::wstring& tempFolder)
    : m_oDocument(document), m_sOutputPath(outputPath), m_sTempFolder(tempFolder)
{
}

RtfDocumentWriter::~RtfDocumentWriter() = default;

std::wstring RtfDocumentWriter::Marker(size_t index)
{
    return std::wstring(1, kMarkerStart) + std::to_wstring(index) + std::wstring(1, kMarkerEnd);
}

std::wstring RtfDocumentWriter::EmbedFile(const std::wstring& path, uint64_t skipBytes)
{
    m_aEmbedded.push_back(Embedded{path, skipBytes, nullptr});
    return Marker(m_aEmbedded.size() - 1);
}

std::wstring RtfDocumentWriter::EmbedBytes(std::shared_ptr<const std::vector<uint8_t>> bytes)
{
    m_aEmbedded.push_back(Embedded{std::wstring(), 0, std::move(bytes)});
    return Marker(m_aEmbedded.size() - 1);
}

void RtfDocumentWriter::WriteEmbedded(const Embedded& item, NFileWriter::CBufferedFileWriter& output)
{
    std::string hex;
    if (item.bytes)
    {
        const std::vector<uint8_t>& bytes = *item.bytes;
        for (size_t at = 0; at < bytes.size(); at += 1 << 16)
        {
            hex.clear();
            AppendHex(hex, bytes.data() + at, std::min<size_t>(bytes.size() - at, 1 << 16));
            output.Write(hex);
        }
        return;
    }
    NSFile::CFileBinary file;
    if (item.path.empty() || !file.OpenFile(item.path)) return;
    std::vector<uint8_t> block(1 << 16);
    uint64_t skip = item.skip;
    size_t read = 0;
    while (file.ReadFile(block.data(), block.size(), read) && read > 0)
    {
        size_t from = 0;
        if (skip > 0)
        {
            from = static_cast<size_t>(std::min<uint64_t>(skip, read));
            skip -= from;
        }
        hex.clear();
        AppendHex(hex, block.data() + from, read - from);
        output.Write(hex);
    }
}

void RtfDocumentWriter::WriteText(const std::wstring& text, NFileWriter::CBufferedFileWriter& output)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        const wchar_t c = text[i];
        if (c != kMarkerStart)
        {
            bytes.push_back(c < 0x80 ? static_cast<char>(c) : '?');
            continue;
        }
        // A marker: its registration number up to the end character.
        size_t end = i + 1;
        uint64_t index = 0;
        bool valid = end < text.size() && text[end] != kMarkerEnd;
        while (end < text.size() && text[end] != kMarkerEnd)
        {
            if (text[end] < L'0' || text[end] > L'9' || index > m_aEmbedded.size())
                valid = false;
            else
                index = index * 10 + static_cast<uint64_t>(text[end] - L'0');
            ++end;
        }
        if (end >= text.size()) break;  // not closed: nothing of it is written
        output.Write(bytes);
        bytes.clear();
        if (valid && index < m_aEmbedded.size()) WriteEmbedded(m_aEmbedded[index], output);
        i = end;
    }
    output.Write(bytes);
    m_aEmbedded.clear();
}

std::wstring RtfDocumentWriter::RenderHeader()
{
    RtfWriteState state;
    state.m_pRtfWriter = this;
    state.m_pDocument = &m_oDocument;
    std::wstring out = L"{\\rtf1\\uc1";
    out += m_oDocument.m_oProperty.WriteRtf(state);
    out += m_oDocument.m_oFontTable.WriteRtf(state);
    out += m_oDocument.m_oColorTable.WriteRtf(state);
    const std::wstring defaultChar = m_oDocument.m_oDefaultCharProp.WriteRtf(state);
    if (!defaultChar.empty()) out += L"{\\*\\defchp " + defaultChar + L"}";
    const std::wstring defaultParagraph = m_oDocument.m_oDefaultParagraphProp.WriteRtf(state);
    if (!defaultParagraph.empty()) out += L"{\\*\\defpap " + defaultParagraph + L"}";
    out += m_oDocument.m_oStyleTable.WriteRtf(state);
    out += m_oDocument.m_oListTable.WriteRtf(state);
    out += m_oDocument.m_oListOverrideTable.WriteRtf(state);
    out += m_oDocument.m_oRevisionTable.WriteRtf(state);
    out += m_oDocument.m_oInformation.WriteRtf(state);
    if (m_oDocument.m_pBackground) out += m_oDocument.m_pBackground->WriteRtf(state);
    out += L"\\fet2";
    auto separator = [&](const wchar_t* word, const TextItemContainerPtr& content)
    {
        if (!content) return;
        const std::wstring text = content->WriteRtf(state);
        if (!text.empty()) out += std::wstring(L"{\\*\\") + word + L" " + text + L"}";
    };
    separator(L"ftnsep", m_oDocument.m_oFootnoteSep);
    separator(L"ftnsepc", m_oDocument.m_oFootnoteCon);
    separator(L"aftnsep", m_oDocument.m_oEndnoteSep);
    separator(L"aftnsepc", m_oDocument.m_oEndnoteCon);
    return out + L"\n\n";
}

void RtfDocumentWriter::WriteBody(NFileWriter::CBufferedFileWriter& body)
{
    RtfWriteState state;
    state.m_pRtfWriter = this;
    state.m_pDocument = &m_oDocument;
    auto& sections = m_oDocument.m_aSections.m_aArray;
    int64_t items = 0;
    for (const _section& entry : sections)
        if (entry.m_pSection) items += entry.m_pSection->GetCount();
    // A document without body items has no section either.
    if (items == 0)
    {
        sections.clear();
        return;
    }
    for (size_t k = 0; k < sections.size(); ++k)
    {
        const RtfSectionPtr section = sections[k].m_pSection;
        sections[k].m_pSection.reset();
        if (!section) continue;
        // The section's properties stand in front of its items; the first
        // section's carry the page setup of the document.
        WriteText(section->m_oProperty.WriteRtf(state.WithType(k == 0 ? RT_FirstSection : RT_Body)), body);
        for (RtfTextItemPtr& item : section->m_aArray)
        {
            if (!item) continue;
            std::wstring text = item->WriteRtf(state);
            if (item->ElementKind() == TYPE_RTF_PARAGRAPH) text += L"\\par";
            WriteText(text, body);
            // Written items leave the model at once.
            item.reset();
        }
        if (k + 1 < sections.size()) WriteText(L"\\sect", body);
    }
    sections.clear();
}

bool RtfDocumentWriter::Save()
{
    const std::wstring folder = m_sTempFolder.empty() ? NSDirectory::GetTempPath() : m_sTempFolder;
    TempFile bodyFile;
    bool written = false;
    try
    {
        bodyFile.path = NSDirectory::CreateTempFileWithUniqueName(folder, L"img");
        if (bodyFile.path.empty()) throw NFileWriter::CFileWriterError("no temporary file");
        int64_t bodySize = 0;
        {
            NFileWriter::CBufferedFileWriter body(bodyFile.path, kBufferSize);
            WriteBody(body);
            bodySize = body.GetSize();
            body.Close();
        }
        NFileWriter::CBufferedFileWriter output(m_sOutputPath, kBufferSize);
        WriteText(RenderHeader(), output);
        CopyFile(bodyFile.path, bodySize, output);
        WriteText(RenderTrailer(), output);
        const uint8_t zero = 0;
        output.Write(&zero, 1);
        output.Close();
        written = true;
    }
    catch (const NFileWriter::CFileWriterError& error)
    {
        NSLog::Error(std::string("RTF output failed: ") + error.what());
    }
    m_aEmbedded.clear();
    // Nothing written in part is left behind as if it were the document.
    if (!written) (void)NSFile::CFileBinary::Remove(m_sOutputPath);
    return written;
}
