#include "legacy/doc/structures/ByteStructures.h"

#include <algorithm>

#include "legacy/doc/DecodedText.h"
#include "legacy/doc/structures/FileInformationBlock.h"
#include "platform/bedrock/Unicode.h"

namespace DocFileFormat
{
    namespace
    {
        // n bytes at the reader's position (zeros past the stream's end); the
        // position advances by n.
        std::vector<uint8_t> ReadPadded(VirtualStreamReader& reader, uint32_t n)
        {
            std::vector<uint8_t> bytes(n, 0);
            const uint64_t position = reader.GetPosition();
            const uint64_t size = reader.GetSize();
            const uint64_t have = position < size ? std::min<uint64_t>(n, size - position) : 0;
            std::unique_ptr<uint8_t[]> got(reader.ReadBytes(n, true));
            if (got && have) std::copy(got.get(), got.get() + have, bytes.begin());
            if (have < n) reader.Seek(static_cast<int32_t>(position + n));
            return bytes;
        }

        // The text of a zero-terminated string at the reader's position, its
        // terminator included, read no further than limit (an absolute
        // position): 16-bit units for generation 0, bytes through the
        // Windows-1252 table otherwise, or through the code page given.
        std::wstring ReadTerminated(VirtualStreamReader& reader, uint64_t limit, int codePage = 0)
        {
            const bool wide = reader.FormatGeneration() == 0;
            const uint64_t start = reader.GetPosition();
            const uint64_t size = std::min<uint64_t>(reader.GetSize(), limit);
            std::vector<uint8_t> bytes;
            uint64_t position = start;
            const uint32_t width = wide ? 2 : 1;
            while (position + width <= size)
            {
                const uint8_t b0 = static_cast<uint8_t>(reader.ReadByte());
                const uint8_t b1 = wide ? static_cast<uint8_t>(reader.ReadByte()) : 0;
                bytes.push_back(b0);
                if (wide) bytes.push_back(b1);
                position += width;
                if (b0 == 0 && b1 == 0) break;
            }
            std::wstring text;
            if (codePage != 0)
                AppendDecodedString(text, bytes.data(), bytes.size(), codePage);
            else if (wide)
                text = NSUnicode::Utf16LeToWideKeepLone(bytes.data(), bytes.size());
            else
                for (uint8_t b : bytes)
                    text.push_back(static_cast<wchar_t>(Windows1252ToUnicode(b)));
            return text;
        }
    }

    // ---- plex records -----------------------------------------------------------

    std::unique_ptr<AnnotationReferenceDescriptor> AnnotationReferenceDescriptor::Read(VirtualStreamReader& reader,
                                                                                       int32_t length)
    {
        auto atrd = std::make_unique<AnnotationReferenceDescriptor>();
        if (reader.FormatGeneration() == 0)
        {
            const int16_t count = reader.ReadInt16();
            const std::vector<uint8_t> initials = ReadPadded(reader, 18);
            const int n = std::clamp<int>(count, 0, 9);
            for (int i = 0; i < n; ++i)
                atrd->userInitials.push_back(static_cast<wchar_t>(initials[2 * i] | (initials[2 * i + 1] << 8)));
            atrd->authorIndex = reader.ReadUInt16();
            reader.ReadBytes(4, false);
            atrd->bookmarkId = reader.ReadInt32();
            return atrd;
        }
        // The initials' byte count can claim more than the record holds: the
        // fields after them are taken from within the record.
        const uint8_t count = reader.ReadByte();
        const int32_t room = std::max(0, length - 5);
        const int32_t n = std::min<int32_t>(count, room);
        const std::vector<uint8_t> initials = ReadPadded(reader, static_cast<uint32_t>(n));
        for (int32_t i = 0; i < n && i < 9; ++i)
            atrd->userInitials.push_back(static_cast<wchar_t>(Windows1252ToUnicode(initials[i])));
        atrd->authorIndex = reader.ReadUInt16();
        atrd->bookmarkId = reader.ReadInt16();
        return atrd;
    }

    std::unique_ptr<BookmarkFirst> BookmarkFirst::Read(VirtualStreamReader& reader, int32_t)
    {
        auto bkf = std::make_unique<BookmarkFirst>();
        bkf->ibkl = reader.ReadInt16();
        bkf->bkc = reader.ReadUInt16();
        return bkf;
    }

    std::unique_ptr<FootnoteDescriptor> FootnoteDescriptor::Read(VirtualStreamReader& reader, int32_t)
    {
        auto frd = std::make_unique<FootnoteDescriptor>();
        frd->aFtnIdx = reader.ReadInt16();
        return frd;
    }

    std::unique_ptr<EndnoteDescriptor> EndnoteDescriptor::Read(VirtualStreamReader& reader, int32_t)
    {
        auto frd = std::make_unique<EndnoteDescriptor>();
        frd->aFtnIdx = reader.ReadInt16();
        return frd;
    }

    std::unique_ptr<FieldCharacter> FieldCharacter::Read(VirtualStreamReader& reader, int32_t)
    {
        auto fld = std::make_unique<FieldCharacter>();
        fld->fldch = reader.ReadByte();
        fld->grffld = reader.ReadByte();
        return fld;
    }

    std::unique_ptr<ListNumCache> ListNumCache::Read(VirtualStreamReader& reader, int32_t)
    {
        auto cache = std::make_unique<ListNumCache>();
        cache->value = reader.ReadInt32();
        return cache;
    }

    std::unique_ptr<FTXBXS> FTXBXS::Read(VirtualStreamReader& reader, int32_t)
    {
        auto f = std::make_unique<FTXBXS>();
        f->cTxbx = reader.ReadInt32();
        f->cReusable = reader.ReadInt32();
        f->fReusable = reader.ReadInt16();
        f->reserved = reader.ReadInt32();
        f->lid = reader.ReadInt32();
        f->txidUndo = reader.ReadInt32();
        return f;
    }

    std::unique_ptr<SectionDescriptor> SectionDescriptor::Read(VirtualStreamReader& reader, int32_t)
    {
        auto sed = std::make_unique<SectionDescriptor>();
        sed->fn = reader.ReadInt16();
        sed->fcSepx = reader.ReadUInt32();
        if (reader.FormatGeneration() != 2)
        {
            sed->fnMpr = reader.ReadInt16();
            sed->fcMpr = reader.ReadInt32();
        }
        return sed;
    }

    std::unique_ptr<Tbkd> Tbkd::Read(VirtualStreamReader& reader, int32_t)
    {
        auto t = std::make_unique<Tbkd>();
        t->itxbxs = reader.ReadInt16();
        t->ipgd = t->itxbxs;
        t->dcpDepend = reader.ReadInt16();
        const uint16_t flags = reader.ReadUInt16();
        t->icol = flags & 0xFF;
        t->fTableBreak = (flags >> 8) & 1;
        t->fColumnBreak = (flags >> 9) & 1;
        t->fMarked = (flags >> 10) & 1;
        t->fUnk = (flags >> 11) & 1;
        t->fTextOverflow = (flags >> 12) & 1;
        return t;
    }

    // ---- string table entries --------------------------------------------------------

    std::unique_ptr<WideString> WideString::Read(VirtualStreamReader& reader, int32_t length)
    {
        auto entry = std::make_unique<WideString>();
        const std::vector<uint8_t> bytes = ReadPadded(reader, static_cast<uint32_t>(std::max(0, length)));
        if (reader.FormatGeneration() == 0)
        {
            for (size_t i = 0; i + 1 < bytes.size(); i += 2)
                entry->text.push_back(static_cast<wchar_t>(bytes[i] | (bytes[i + 1] << 8)));
            if (bytes.size() % 2) entry->text.push_back(L'\0');
        }
        else
            for (uint8_t b : bytes)
                entry->text.push_back(static_cast<wchar_t>(Windows1252ToUnicode(b)));
        return entry;
    }

    std::unique_ptr<FontFamilyName> FontFamilyName::Read(VirtualStreamReader& reader, int32_t length)
    {
        auto ffn = std::make_unique<FontFamilyName>();
        const int32_t generation = reader.FormatGeneration();
        const uint64_t start = reader.GetPosition();
        const uint64_t end = start + static_cast<uint64_t>(std::max(0, length));
        const uint8_t ffid = reader.ReadByte();
        ffn->prq = ffid & 3;
        ffn->fTrueType = (ffid >> 2) & 1;
        ffn->ff = (ffid >> 4) & 7;
        uint8_t ixchSzAlt = 0;
        if (generation == 2)
            ffn->wWeight = reader.ReadByte();
        else
        {
            ffn->wWeight = reader.ReadInt16();
            ffn->chs = reader.ReadByte();
            ixchSzAlt = reader.ReadByte();
        }
        if (generation == 0)
        {
            ffn->panose = ReadPadded(reader, 10);
            for (uint32_t& f : ffn->fs)
                f = reader.ReadUInt32();
        }
        ffn->xszFfn = ReadTerminated(reader, end);
        if (!ffn->xszFfn.empty() && ffn->xszFfn[0] < 31) ffn->xszFfn.clear();
        if (ffn->xszFfn.size() < 2 && ixchSzAlt == 0) ffn->xszFfn = L"font";
        if (ixchSzAlt != 0 && reader.GetPosition() < end)
            ffn->xszAlt = ReadTerminated(reader, end, generation == 0 ? 1200 : 1250);
        return ffn;
    }

    std::wstring FontFamilyName::Name() const
    {
        const size_t nul = xszFfn.find(L'\0');
        return nul == std::wstring::npos ? xszFfn : xszFfn.substr(0, nul);
    }

    // ---- string tables ---------------------------------------------------------------

    template<class T>
    StringTable<T>::StringTable(StorageStream* stream, uint32_t fc, uint32_t lcb, int32_t formatGeneration,
                                bool keepExtraData)
    {
        if (lcb == 0 || !stream) return;
        VirtualStreamReader reader(stream, fc, formatGeneration);
        const uint64_t size = reader.GetSize();
        if (size < fc) return;
        // No entry reads past the table or the stream, whatever its counts say.
        const uint64_t bound = std::min<uint64_t>(size, static_cast<uint64_t>(fc) + lcb);
        if (reader.ReadUInt16() == 0xFFFF)
        {
            fExtend = true;
            codePage = 1200;
        }
        else
            reader.Seek(static_cast<int32_t>(fc));
        uint64_t count = 0;
        uint64_t limit = bound;
        if (formatGeneration != 0)
        {
            cData = reader.ReadUInt16();
            limit = std::min<uint64_t>(bound, static_cast<uint64_t>(fc) + static_cast<uint64_t>(cData));
        }
        else
        {
            cData = lcb;
            const uint64_t at = reader.GetPosition();
            count = reader.ReadUInt16();
            if (count == 0xFFFF)
            {
                reader.Seek(static_cast<int32_t>(at));
                count = reader.ReadUInt32();
                cData = static_cast<int64_t>(count);
            }
            cbExtra = reader.ReadUInt16();
            if (count == 0) return;
        }
        while (reader.GetPosition() < limit && (formatGeneration != 0 || strings.size() < count))
        {
            const uint32_t byteLength = fExtend ? 2u * reader.ReadUInt16() : reader.ReadByte();
            const uint64_t p = reader.GetPosition();
            strings.push_back(T::Read(reader, static_cast<int32_t>(byteLength)));
            reader.Seek(static_cast<int32_t>(p + byteLength));
            if (keepExtraData)
                extraData.push_back(ReadPadded(reader, cbExtra));
            else
                reader.ReadBytes(cbExtra, false);
        }
    }

    template class StringTable<WideString>;
    template class StringTable<FontFamilyName>;

    // ---- header and footer stories ---------------------------------------------------

    HeaderAndFooterTable::HeaderAndFooterTable(const FileInformationBlock& fib, StorageStream* tableStream)
    {
        if (!tableStream) return;
        VirtualStreamReader reader(tableStream, static_cast<uint32_t>(fib.fcPlcfHdd), fib.formatGeneration);
        const uint64_t size = reader.GetSize();
        const uint64_t fc = static_cast<uint32_t>(fib.fcPlcfHdd);
        if (fc > size || fib.lcbPlcfHdd <= 3 || fib.ccpHdd <= 0) return;
        const uint64_t count = std::min<uint64_t>(static_cast<uint32_t>(fib.lcbPlcfHdd), size - fc) / 4;
        std::vector<int32_t> cps;
        cps.reserve(static_cast<size_t>(count));
        for (uint64_t i = 0; i < count; ++i)
            cps.push_back(reader.ReadInt32());
        const int64_t base = static_cast<int64_t>(fib.ccpText) + fib.ccpFtn;
        const size_t skip = fib.fComplex || fib.formatGeneration == 0 ? 6 : 0;
        auto story = [&](size_t i) -> std::unique_ptr<CharacterRange>
        {
            // Positions that no story can have (outside the text's range, or
            // a story ending before it begins) give none.
            const int64_t first = base + cps[i];
            const int64_t count = static_cast<int64_t>(cps[i + 1]) - cps[i];
            if (count <= 0 || first < 0 || first > INT32_MAX || count > INT32_MAX) return nullptr;
            auto range = std::make_unique<CharacterRange>();
            range->characterPosition = static_cast<int32_t>(first);
            range->characterCount = static_cast<int32_t>(count);
            return range;
        };
        if (fib.formatGeneration == 2)
        {
            for (size_t i = skip; i + 1 < cps.size(); ++i)
                generationTwoStories.push_back(story(i));
            return;
        }
        if (cps.size() <= skip + 1) return;
        const size_t sections = (cps.size() - skip - 1) / 6;
        std::vector<std::unique_ptr<CharacterRange>>* slots[6] = {&evenHeaders, &oddHeaders,   &evenFooters,
                                                                  &oddFooters,  &firstHeaders, &firstFooters};
        for (size_t s = 0; s < sections; ++s)
            for (size_t k = 0; k < 6; ++k)
                slots[k]->push_back(story(skip + 6 * s + k));
    }

    const CharacterRange* HeaderAndFooterTable::NextStory()
    {
        if (generationTwoCursor >= generationTwoStories.size()) return nullptr;
        return generationTwoStories[generationTwoCursor++].get();
    }
}
