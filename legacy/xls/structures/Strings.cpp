#include "legacy/xls/structures/Strings.h"

#include <algorithm>
#include <memory>

#include "legacy/doc/IBinaryReader.h"
#include "legacy/xls/GlobalWorkbookInfo.h"
#include "legacy/xls/TextHelpers.h"
#include "platform/bedrock/Unicode.h"

namespace XLS
{
    namespace
    {
        uint16_t CodePageOf(const CFRecord& record)
        {
            return record.GetWorkbookInfo() ? record.GetWorkbookInfo()->code_page : 0;
        }

        // count 8-bit characters at the read offset in the code page (known
        // to fit); the offset advances past them. With cutAtNul the text ends
        // before its first NUL (the converters' text is cut there).
        std::wstring ReadAnsi(CFRecord& record, uint64_t count, uint16_t codePage)
        {
            std::string bytes(static_cast<size_t>(count), '\0');
            record.ReadBytes(bytes.data(), count);
            if (codePage == 1200)
            {
                std::wstring text;
                text.reserve(bytes.size());
                for (char c : bytes)
                    text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
                return text;
            }
            std::wstring text = CodePageToWide(bytes, codePage);
            const size_t nul = text.find(L'\0');
            if (nul != std::wstring::npos) text.resize(nul);
            return text;
        }
    }

    // ---- BiffString ---------------------------------------------------------------

    void BiffString::LoadCharacters(CFRecord& record, uint64_t count, bool wide)
    {
        if (countPreset && count == 0) count = presetCount;
        const uint64_t bytes = wide ? count * 2 : count;
        if (!record.Fits(bytes)) return;
        if (wide)
        {
            std::wstring value;
            value.reserve(static_cast<size_t>(count));
            for (uint64_t i = 0; i < count; ++i)
            {
                uint16_t unit = 0;
                record.Read(unit);
                if (unit == 0 && dropZeroUnits) continue;
                NSUnicode::AppendUtf16Unit(value, unit);
            }
            text = std::move(value);
        }
        else
            text = ReadAnsi(record, count, CodePageOf(record));
    }

    void BiffString::LoadWithCount16(CFRecord& record)
    {
        if (record.AtEnd()) return;
        uint16_t count = 0;
        uint8_t options = 0;
        if (!record.Read(count) || !record.Read(options)) return;
        const bool wide = (options & 1) != 0;
        LoadCharacters(record, count, wide);
        storedSize = (uint64_t(count) << (wide ? 1 : 0)) + 3;
    }

    void BiffString::LoadWithCount8(CFRecord& record)
    {
        if (record.AtEnd()) return;
        uint8_t count = 0;
        uint8_t options = 0;
        if (!record.Read(count) || !record.Read(options)) return;
        const bool wide = (options & 1) != 0;
        LoadCharacters(record, count, wide);
        storedSize = (uint64_t(count) << (wide ? 1 : 0)) + 2;
    }

    void BiffString::LoadWithPresetCount(CFRecord& record)
    {
        if (record.AtEnd()) return;
        uint8_t options = 0;
        if (!record.Read(options)) return;
        const bool wide = (options & 1) != 0;
        LoadCharacters(record, presetCount, wide);
        storedSize = (presetCount << (wide ? 1 : 0)) + 1;
    }

    void BiffString::LoadWideWithCount16(CFRecord& record)
    {
        if (record.AtEnd()) return;
        uint16_t count = 0;
        if (!record.Read(count)) return;
        const uint64_t used = (countPreset && count == 0) ? presetCount : count;
        LoadCharacters(record, count, true);
        storedSize = used * 2 + 2;
    }

    void BiffString::LoadAnsiWithCount8(CFRecord& record)
    {
        if (record.AtEnd()) return;
        uint8_t count = 0;
        if (!record.Read(count)) return;
        LoadCharacters(record, count, false);
        storedSize = uint64_t(count) + 1;
    }

    void BiffString::LoadWithFlaggedCount16(CFRecord& record)
    {
        if (record.AtEnd()) return;
        uint16_t word = 0;
        if (!record.Read(word)) return;
        const uint16_t count = word & 0x7FFF;
        const bool wide = (word & 0x8000) != 0;
        LoadCharacters(record, count, wide);
        storedSize = (uint64_t(count) << (wide ? 1 : 0)) + 2;
    }

    void BiffString::LoadWithCount16FlagsIfNonEmpty(CFRecord& record)
    {
        if (record.AtEnd()) return;
        uint16_t count = 0;
        if (!record.Read(count)) return;
        if (count == 0)
        {
            LoadCharacters(record, 0, false);
            storedSize = 2;
            return;
        }
        uint8_t options = 0;
        if (!record.Read(options)) return;
        const bool wide = (options & 1) != 0;
        LoadCharacters(record, count, wide);
        storedSize = (uint64_t(count) << (wide ? 1 : 0)) + 3;
    }

    BiffString BiffString::AssignText(const std::wstring& value)
    {
        text = value;
        SetPresetCount(value.size());
        return *this;
    }

    // ---- segmented strings --------------------------------------------------------

    void XLUnicodeStringSegmented::Load(CFRecord& record)
    {
        if (!record.Read(cchTotal) || cchTotal == 0) return;
        if (record.Remaining() < cchTotal) cchTotal >>= 8;
        if (record.AtEnd()) return;
        uint64_t loaded = 0;
        while (loaded < cchTotal)
        {
            const uint64_t before = record.ReadOffset();
            BiffString segment;
            if (!record.AtEnd()) segment.LoadWithCount16(record);
            segments.push_back(segment.text);
            text += segment.text;
            loaded += segment.text.size();
            // Ends at the end of the data, and when nothing more can be read.
            if (record.AtEnd() || record.ReadOffset() == before) break;
        }
    }

    void XLUnicodeStringSegmented::LoadFromStream(DocFileFormat::IBinaryReader* reader)
    {
        if (!reader) return;
        cchTotal = reader->ReadUInt32();
        const auto remaining = [reader]
        {
            const uint64_t size = reader->GetSize(), position = reader->GetPosition();
            return position < size ? size - position : 0;
        };
        if (cchTotal == 0) return;
        if (remaining() < cchTotal) cchTotal >>= 8;
        uint64_t loaded = 0;
        while (loaded < cchTotal && remaining() >= 3)
        {
            const uint16_t count = reader->ReadUInt16();
            const bool wide = (reader->ReadByte() & 1) != 0;
            const uint64_t bytes = wide ? uint64_t(count) * 2 : count;
            if (bytes > remaining()) break;
            std::unique_ptr<uint8_t[]> data(reader->ReadBytes(static_cast<uint32_t>(bytes), true));
            std::wstring segment;
            if (data)
            {
                if (wide)
                    segment = NSUnicode::Utf16LeToWideKeepLone(data.get(), static_cast<size_t>(bytes));
                else
                    for (uint64_t i = 0; i < bytes; ++i)
                        segment.push_back(static_cast<wchar_t>(data[i]));
            }
            segments.push_back(segment);
            text += segment;
            // A segment of no characters cannot bring the total nearer.
            if (count == 0) break;
            loaded += count;
        }
    }

    void XLUnicodeStringSegmentedSXADDL::Load(CFRecord& record)
    {
        record.Read(cchTotal);
        record.Skip(2);
        string.LoadWithCount16(record);
    }

    // ---- runs and phonetic blocks --------------------------------------------------

    void FormatRun::Load(CFRecord& record)
    {
        record.Read(ich);
        ifnt.Load(record);
    }

    void Run::Load(CFRecord& record)
    {
        formatRun.Load(record);
        record.Skip(4);
    }

    void TxOLastRun::Load(CFRecord& record)
    {
        record.Read(cchText);
        record.Skip(6);
    }

    void TxORuns::Load(CFRecord& record)
    {
        // Waits for 8 bytes, taking the next pending record; false when none.
        auto waitFor8 = [this, &record]
        {
            while (!record.Fits(8))
            {
                if (!continueQueue || continueQueue->empty()) return false;
                CFRecordPtr next = continueQueue->front();
                continueQueue->pop_front();
                record.AppendRecordData(next);
            }
            return true;
        };
        for (int32_t i = 0; i < m_runCount; ++i)
        {
            if (!waitFor8()) return;
            auto run = std::make_shared<Run>();
            run->Load(record);
            rgTxoRuns.push_back(run);
        }
        if (!waitFor8()) return;
        lastRun.Load(record);
    }

    void Phs::Load(CFRecord& record)
    {
        record.Read(ifnt);
        record.Read(ph);
    }

    void RPHSSub::Load(CFRecord& record)
    {
        record.Read(crun);
        record.Read(cch);
        st.SetPresetCount(cch);
        st.LoadWideWithCount16(record);
    }

    void PhRuns::Load(CFRecord& record)
    {
        record.Read(ichFirst);
        record.Read(ichMom);
        record.Read(cchMom);
    }

    void ExtRst::Load(CFRecord& record)
    {
        record.Skip(2);
        record.Read(cb);
        const uint64_t start = record.ReadOffset();
        phs.Load(record);
        rphssub.Load(record);
        for (uint16_t i = 0; i < rphssub.crun && record.Fits(6); ++i)
        {
            PhRuns run;
            run.Load(record);
            rgphruns.push_back(run);
        }
        // The block always ends cb bytes after its size field.
        const uint64_t used = record.ReadOffset() - start;
        if (used < cb)
            record.Skip(cb - used);
        else if (used > cb)
            record.StepBack(used - cb);
    }

    // ---- rich shared strings -------------------------------------------------------

    bool XLUnicodeRichExtendedString::AppendNextContinue(CFRecord& record, bool dropWidthByte)
    {
        if (!continueQueue || continueQueue->empty()) return false;
        while (!continueQueue->empty() && continueQueue->front()->TypeId() != 0x00FC &&
               continueQueue->front()->TypeId() != 0x003C)
            continueQueue->pop_front();
        if (continueQueue->empty()) return true;
        CFRecordPtr next = continueQueue->front();
        continueQueue->pop_front();
        if (dropWidthByte)
        {
            if (next->DataSize() == 0) return true;
            fHighByte = next->DataBytes()[0] == 1;
            record.AppendRawData(next->DataBytes() + 1, static_cast<size_t>(next->DataSize() - 1));
        }
        else
            record.AppendRecordData(next);
        return true;
    }

    void XLUnicodeRichExtendedString::LoadCharacters(CFRecord& record, uint64_t count, bool wide)
    {
        const uint64_t bytes = wide ? count * 2 : count;
        if (!record.Fits(bytes)) return;
        if (wide)
        {
            std::wstring value;
            value.reserve(static_cast<size_t>(count));
            bool ended = false;
            for (uint64_t i = 0; i < count; ++i)
            {
                uint16_t unit = 0;
                record.Read(unit);
                if (unit == 0) ended = true;
                if (!ended) NSUnicode::AppendUtf16Unit(value, unit);
            }
            text = std::move(value);
        }
        else
            text = ReadAnsi(record, count, codePage);
    }

    void XLUnicodeRichExtendedString::Load(CFRecord& record)
    {
        global_info = record.GetWorkbookInfo();
        codePage = global_info ? global_info->code_page : 0;
        uint16_t cch = 0;
        uint8_t options = 0;
        // The header is never split inside a field; a field that starts a
        // Continue record is read from there.
        auto fieldFits = [&](uint64_t size) { return record.Fits(size) || AppendNextContinue(record, false); };
        if (!fieldFits(2)) return;
        record.Read(cch);
        if (!fieldFits(1)) return;
        record.Read(options);
        fHighByte = (options & 0x01) != 0;
        fExtSt = (options & 0x04) != 0;
        fRichSt = (options & 0x08) != 0;
        uint16_t cRun = 0;
        if (fRichSt && fieldFits(2)) record.Read(cRun);
        int32_t cbExtRst = 0;
        if (fExtSt && fieldFits(4))
        {
            record.Read(cbExtRst);
            if (cbExtRst < 0)
            {
                // A misplaced run count, not a phonetic size.
                fExtSt = false;
                fRichSt = true;
                record.StepBack(4);
                record.Read(cRun);
            }
        }
        // Characters that start in the next Continue record come behind a
        // byte giving their width there.
        if (cch > 0 && record.AtEnd() && !AppendNextContinue(record, true)) return;
        const unsigned shift = fHighByte ? 1 : 0;
        if (record.Fits(uint64_t(cch) << shift))
            LoadCharacters(record, cch, fHighByte);
        else
        {
            // The characters go on in Continue records, whose first byte sets
            // the width of what follows.
            const uint64_t first = std::min<uint64_t>(cch, record.Remaining() >> (fHighByte ? 1 : 0));
            LoadCharacters(record, first, fHighByte);
            std::wstring joined = text;
            uint64_t loaded = first;
            while (loaded < cch)
            {
                if (!AppendNextContinue(record, true)) break;
                const uint64_t room = record.Remaining() >> (fHighByte ? 1 : 0);
                const uint64_t part = std::min<uint64_t>(room, cch - loaded);
                if (part == 0 && room == 0 && record.AtEnd())
                {
                    // An empty continuation moves nothing; try the next one.
                    continue;
                }
                text.clear();
                LoadCharacters(record, part, fHighByte);
                joined += text;
                loaded += part;
            }
            text = std::move(joined);
        }
        if (cRun && !record.Fits(uint64_t(cRun) * 4) && continueQueue && !continueQueue->empty())
        {
            CFRecordPtr next = continueQueue->front();
            continueQueue->pop_front();
            record.AppendRecordData(next);
        }
        for (uint16_t i = 0; i < cRun && record.Fits(4); ++i)
        {
            FormatRun run;
            run.Load(record);
            rgRun.push_back(run);
        }
        if (fExtSt)
        {
            if (cbExtRst < 1) return;
            if (!record.Fits(static_cast<uint64_t>(cbExtRst)) && continueQueue && !continueQueue->empty())
            {
                CFRecordPtr next = continueQueue->front();
                continueQueue->pop_front();
                record.AppendRecordData(next);
            }
            extRst.continueQueue = continueQueue;
            extRst.Load(record);
        }
    }

    void ISSTInf::Load(CFRecord& record)
    {
        record.Read(ib);
        record.Read(cbOffset);
        record.Skip(2);
    }
}
