#pragma once
// The piece table: which file positions hold the text of which character
// positions, and in which encoding. Character positions are mapped by a
// search over the pieces, never through a per-character map.
#include <cstdint>
#include <string>
#include <vector>

class StorageStream;

namespace DocFileFormat
{
    class FileInformationBlock;

    struct PieceDescriptor
    {
        uint32_t fc = 0;       // file position of the first character
        int32_t codePage = 0;  // 1200 UTF-16LE; 1250 compressed 8-bit text; another 8-bit code page
        int32_t cpStart = 0;   // character range [cpStart, cpEnd)
        int32_t cpEnd = 0;
        // The list of property modifiers that applies to the piece's text
        // (an index into the piece table's lists), or -1.
        int32_t modifierList = -1;
        uint32_t BytesPerCharacter() const { return codePage == 1200 ? 2 : 1; }
    };

    class PieceTable
    {
    public:
        // textCodePage: the code page of the 8-bit text of pieces that are
        // not compressed, for files of format generation 1 and 2.
        PieceTable(const FileInformationBlock& fib, StorageStream* tableStream, int32_t textCodePage);

        // The file position of the character position; fcMac for the
        // position just after the last piece; -1 otherwise.
        int64_t FcAtCp(int32_t cp) const;
        // The piece that holds the character position (the first in table
        // order when damaged pieces overlap), or null.
        const PieceDescriptor* PieceAt(int32_t cp) const;
        // The decoded text of all pieces in order, one UTF-16 unit per
        // character position (8-bit double-byte text keeps its positions).
        std::u16string ReadText(StorageStream* wordDocumentStream) const;

        std::vector<PieceDescriptor> pieces;
        // The property modifier lists (grpprls) stored before the pieces.
        std::vector<std::vector<uint8_t>> modifierLists;

    private:
        std::vector<size_t> m_byStart;  // piece indexes sorted by cpStart
        int32_t m_endCp = 0;            // the end of the last piece
        int32_t m_fcMac = 0;
    };

    // The author names of the comments (GrpXstAtnOwners).
    std::vector<std::wstring> ReadAnnotationOwners(const FileInformationBlock& fib, StorageStream* tableStream);
}
