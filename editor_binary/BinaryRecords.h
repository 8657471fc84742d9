#pragma once
// Reading helpers shared by the element readers of the presentation model.
// Lengths and counts come from the file: a record that would end before its
// start or past its parent, and a list that announces more entries than the
// bytes left can hold, are the reader's error (CBinaryReadError), so a
// reader never loops, seeks backwards or allocates from a count.
#include <cstdint>

#include "editor_binary/BinaryStreamReader.h"

namespace NSBinPptxRW::Binary
{
    inline constexpr uint8_t kAttributesStart = 0xFA;
    inline constexpr uint8_t kAttributesEnd = 0xFB;

    // Reads the 4-byte length at the position (not negative, inside the
    // data) and returns where the record ends.
    inline int64_t ReadRecordEnd(NSBinPptxRW::CBinaryStreamReader& oReader)
    {
        const int64_t start = oReader.GetPosition();
        const int32_t length = oReader.ReadCheckedLength();
        return start + 4 + length;
    }

    // Raises unless the end lies inside the parent.
    inline void RequireInside(int64_t end, int64_t parentEnd)
    {
        if (end > parentEnd) throw NSBinPptxRW::CBinaryReadError();
    }

    // Checks, without moving, that the record whose length is at the
    // position ends inside the parent (and inside the data).
    inline void CheckChildRecord(NSBinPptxRW::CBinaryStreamReader& oReader, int64_t parentEnd)
    {
        const int64_t start = oReader.GetPosition();
        const int64_t end = ReadRecordEnd(oReader);
        oReader.SeekTo(start);
        RequireInside(end, parentEnd);
    }

    // The header of a list written by WriteRecordArray, read after its type
    // byte: the list's end and its entry count. Each entry takes at least
    // minEntryBytes, so a count the list's bytes cannot hold is an error.
    struct ArrayHeader
    {
        int64_t end;
        uint32_t count;
    };
    inline ArrayHeader ReadArrayHeader(NSBinPptxRW::CBinaryStreamReader& oReader, int64_t parentEnd,
                                       uint32_t minEntryBytes)
    {
        const int64_t end = ReadRecordEnd(oReader);
        RequireInside(end, parentEnd);
        const uint32_t count = oReader.ReadUInt32();
        const int64_t left = end - oReader.GetPosition();
        if (left < 0 || static_cast<int64_t>(count) * minEntryBytes > left) throw NSBinPptxRW::CBinaryReadError();
        return {end, count};
    }

    // The next attribute index of a block that must end by the record's end:
    // false at 0xFB (also what the end of the data reads as) and at the
    // record's end.
    inline bool NextAttribute(NSBinPptxRW::CBinaryStreamReader& oReader, int64_t end, uint8_t& index)
    {
        if (oReader.GetPosition() >= end) return false;
        index = oReader.ReadAttributeType();
        return index != kAttributesEnd;
    }

    // Skips the child record whose length is at the position; it must end
    // inside the parent.
    inline void SkipChildRecord(NSBinPptxRW::CBinaryStreamReader& oReader, int64_t parentEnd)
    {
        const int64_t end = ReadRecordEnd(oReader);
        RequireInside(end, parentEnd);
        oReader.SeekTo(end);
    }

    // Ends a record: what was read must lie inside it (a record whose content
    // ran past its length is an error, never a backward seek); the reader
    // moves to its end.
    inline void FinishRecord(NSBinPptxRW::CBinaryStreamReader& oReader, int64_t end)
    {
        RequireInside(oReader.GetPosition(), end);
        oReader.SeekTo(end);
    }

    // Every entry starts before the list's end.
    inline void RequireEntry(const NSBinPptxRW::CBinaryStreamReader& oReader, int64_t listEnd)
    {
        if (oReader.GetPosition() >= listEnd) throw NSBinPptxRW::CBinaryReadError();
    }

    // Child records of a body: a type the callback takes is read by it
    // (reader on the child's length, which ends inside the parent); others
    // are skipped by their length.
    template<class F>
    void ReadChildren(NSBinPptxRW::CBinaryStreamReader& r, int64_t end, F&& onChild)
    {
        while (r.GetPosition() < end)
        {
            const uint8_t type = r.ReadUInt8();
            CheckChildRecord(r, end);
            if (!onChild(type)) SkipChildRecord(r, end);
        }
    }

    // Child records of a body whose other type bytes are passed over on
    // their own (the byte after one is read as the next type): types up to
    // the last one taken are read by the callback (reader on the child's
    // length, which ends inside the parent).
    template<class F>
    void ReadChildrenUpTo(NSBinPptxRW::CBinaryStreamReader& r, int64_t end, uint8_t lastType, F&& onChild)
    {
        while (r.GetPosition() < end)
        {
            const uint8_t type = r.ReadUInt8();
            if (type > lastType) continue;
            CheckChildRecord(r, end);
            (void)onChild(type);
        }
    }
}
