#pragma once
// Helpers for the structures that also read through the Word reader's byte
// stream (DocFileFormat::IBinaryReader, where a read past the end gives zeros
// and still advances): counts are bounded by the bytes that remain.
#include <cstdint>
#include <string>

namespace DocFileFormat
{
    class IBinaryReader;
}

namespace XLS
{
    // Bytes between the reader's position and its end (0 for null).
    uint64_t RemainingBytes(DocFileFormat::IBinaryReader* reader);
    // A stored GUID: a 32-bit, two 16-bit values and 8 bytes; missing bytes
    // are zero.
    void ReadGuidBytes(DocFileFormat::IBinaryReader* reader, uint8_t out[16]);
    // count bytes kept in a string (at most what remains; the position moves
    // by the bytes taken).
    std::string ReadByteString(DocFileFormat::IBinaryReader* reader, uint64_t count);
    // count UTF-16 units (at most what remains), pairs joined.
    std::wstring ReadUtf16Units(DocFileFormat::IBinaryReader* reader, uint64_t count);
    // Skips count bytes (the reader's position may go past its end).
    void SkipBytes(DocFileFormat::IBinaryReader* reader, uint64_t count);
}
