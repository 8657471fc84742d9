#pragma once
// The reader interface through which the structures of a legacy Word file,
// and the OfficeArt and OSHARED structures the workbook reader shares with
// it, are read. Its kinds (over a compound-file stream, over a buffer) are in
// legacy/doc/BinaryReader.h; code that only reads through the interface
// includes this header alone and needs nothing of the Word reader's library.
#include <cstdint>

namespace DocFileFormat
{
    class IBinaryReader
    {
    public:
        virtual ~IBinaryReader() = default;
        virtual uint16_t ReadUInt16() = 0;
        virtual int16_t ReadInt16() = 0;
        virtual uint32_t ReadUInt32() = 0;
        virtual int32_t ReadInt32() = 0;
        virtual uint8_t ReadByte() = 0;
        // A new array (owned by the caller, freed with delete[]) or null.
        virtual uint8_t* ReadBytes(uint32_t count, bool keep) = 0;
        virtual uint32_t GetPosition() const = 0;
        virtual uint64_t GetSize() const = 0;
        // Positions are always counted from the start; origin is ignored.
        virtual int32_t Seek(int32_t position, int origin = 0) = 0;
    };
}
