#pragma once
// Writes a filled RtfDocument as one RTF file. The body is written item by
// item into a temporary file (each item is freed from the model once
// written), then the output is assembled: document header, body, trailer.
//
// Picture and object data never pass through the RTF text as text: element
// writers register the data with the writer (EmbedFile, EmbedBytes) and put
// the registration's marker where the data belongs; the writer replaces each
// marker by the data in hexadecimal as the text goes to disk. Markers use a
// control character that escaped document text never contains, and they
// name registrations by number, so no text can make the writer read a file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class RtfDocument;
namespace NFileWriter
{
    class CBufferedFileWriter;
}

class RtfDocumentWriter
{
public:
    // The temporary folder is used for the body file; empty takes the
    // system's temporary folder.
    RtfDocumentWriter(RtfDocument& document, const std::wstring& outputPath, const std::wstring& tempFolder);
    ~RtfDocumentWriter();
    RtfDocumentWriter(const RtfDocumentWriter&) = delete;
    RtfDocumentWriter& operator=(const RtfDocumentWriter&) = delete;

    // Writes the whole document. False when a file could not be created or
    // written; then no output file is left. The sections and their items are
    // removed from the document.
    [[nodiscard]] bool Save();

    // Registers a file (its bytes from the offset on) or bytes held in
    // memory; the answer is the marker to put where the data belongs. A file
    // that cannot be read at output time gives no data.
    std::wstring EmbedFile(const std::wstring& path, uint64_t skipBytes = 0);
    std::wstring EmbedBytes(std::shared_ptr<const std::vector<uint8_t>> bytes);
    // The marker of registration number index.
    static std::wstring Marker(size_t index);

    // The document header: "{\rtf1" and the document-level groups.
    std::wstring RenderHeader();
    static std::wstring RenderTrailer() { return L"\n}\n"; }

    // The text as bytes (characters above 0x7F, which escaped text does not
    // contain, become "?"), each marker replaced by its data in lower-case
    // hexadecimal; the registrations are then forgotten. Raises the buffered
    // writer's error when a write fails.
    void WriteText(const std::wstring& text, NFileWriter::CBufferedFileWriter& output);

private:
    struct Embedded
    {
        std::wstring path;
        uint64_t skip = 0;
        std::shared_ptr<const std::vector<uint8_t>> bytes;
    };
    void WriteEmbedded(const Embedded& item, NFileWriter::CBufferedFileWriter& output);
    void WriteBody(NFileWriter::CBufferedFileWriter& body);

    RtfDocument& m_oDocument;
    std::wstring m_sOutputPath;
    std::wstring m_sTempFolder;
    std::vector<Embedded> m_aEmbedded;
};
