#pragma once
// Decoding of the 8-bit and 16-bit texts of legacy Word files into wide
// characters, by code page: 65001 as UTF-8, 1200 as UTF-16LE, 1250 byte by
// byte through the Windows-1252 table, any other through the code-page
// converter (as "CP1250" when the code-page table has no name for it).
// UTF-16 surrogate pairs become one character; lone surrogates are kept for
// the XML escaping layer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class StorageStream;

namespace DocFileFormat
{
    // The code page of text known to be Central European (Windows-1250): the
    // number 1250 itself stands for the default Western text.
    constexpr int kCodePageCentralEuropean = 0x10000 + 1250;

    // Appends the decoded bytes; false for no list or no bytes.
    bool AppendDecodedChars(std::vector<wchar_t>* chars, const uint8_t* bytes, size_t length, int codePage);
    bool AppendDecodedString(std::wstring& text, const uint8_t* bytes, size_t length, int codePage);

    // Appends the bytes decoded as UTF-16 code units, surrogates kept as
    // two units: the document text, whose character positions count units.
    // With alignToBytes, 8-bit text keeps one unit per byte: a character of a
    // double-byte code page takes its lead unit and a filler unit 0xFFFF
    // (dropped by the writers), so positions stay those of the bytes.
    bool AppendDecodedUnits(std::u16string& units, const uint8_t* bytes, size_t length, int codePage,
                            bool alignToBytes = false);

    // Reads length bytes at offset of the stream (what the stream has of
    // them) and appends them decoded; true.
    bool ReadTextFromStream(StorageStream* stream, uint32_t offset, uint32_t length, int codePage,
                            std::vector<wchar_t>* chars);
}
