#include "legacy/doc/package/OleObject.h"

#include <algorithm>

#include "legacy/doc/BinaryReader.h"
#include "legacy/doc/PropertyExceptions.h"
#include "legacy/doc/load/WordDocument.h"
#include "legacy/doc/mapping/ConversionContext.h"
#include "legacy/doc/mapping/XmlWriting.h"
#include "legacy/doc/package/CompoundOutput.h"
#include "legacy/doc/package/WordprocessingDocument.h"
#include "platform/bedrock/ByteCursor.h"
#include "platform/bedrock/Numbers.h"
#include "platform/compound/CompoundStorage.h"

namespace DocFileFormat
{
    namespace
    {
        // The whole stream at the path, or null.
        std::shared_ptr<const std::vector<uint8_t>> StreamBytes(WordDocument* document, const std::wstring& path)
        {
            if (!document || !document->Storage()) return nullptr;
            std::unique_ptr<StorageStream> stream = OpenStorageStream(document->Storage(), path);
            if (stream->Fail()) return nullptr;
            return ReadWholeStorageStream(stream.get());
        }

        // The bytes of the streams of a storage and its sub-storages, as far
        // as a copy of it goes. A damaged directory can make storages share
        // their children, so that a walk meets the same entries again and
        // again: past a number of entries no real object has, the storage
        // counts as too large to copy.
        constexpr uint64_t kTooLarge = UINT64_MAX;
        uint64_t StorageBytes(CompoundStorage& storage, const std::wstring& path, int depth, size_t& entriesLeft)
        {
            if (depth > kMaxStorageCopyDepth) return 0;
            uint64_t total = 0;
            for (const std::wstring& name : storage.Entries(path))
            {
                if (entriesLeft == 0) return kTooLarge;
                --entriesLeft;
                const std::wstring full = path + L"/" + name;
                const uint64_t bytes = storage.IsDirectory(full) ? StorageBytes(storage, full, depth + 1, entriesLeft)
                                                                 : OpenStorageStream(&storage, full)->Size();
                if (bytes == kTooLarge) return kTooLarge;
                total += bytes;
            }
            return total;
        }

        // Charges an embedding against the package's media limit: its data,
        // or the size of the pool storage it copies. False (and nothing more
        // is made) when it does not fit.
        bool ChargeEmbedding(WordprocessingDocument& package, WordDocument* document, const OleObject& object,
                             bool ownData)
        {
            uint64_t cost = object.data.size();
            if (!ownData && document && document->Storage() && !object.objectId.empty())
            {
                const auto known = package.objectStorageBytes.find(object.objectId);
                if (known != package.objectStorageBytes.end())
                    cost = known->second;
                else
                {
                    size_t entriesLeft = kMaxCopiedEntries;
                    cost = package.objectStorageBytes[object.objectId] =
                        StorageBytes(*document->Storage(), L"ObjectPool/" + object.objectId, 0, entriesLeft);
                }
            }
            if (package.mediaBytes >= package.mediaByteLimit || cost > package.mediaByteLimit - package.mediaBytes)
            {
                package.mediaBytes = package.mediaByteLimit;
                return false;
            }
            package.mediaBytes += cost;
            return true;
        }

        // A 32-bit length, then that many bytes of which all but the last
        // (the terminator) are the text. The clipboard-format sentinels (a
        // length of -1 or -2) are followed by a format number, which is
        // skipped; a length beyond the limit ends the reading.
        std::wstring ReadLengthPrefixedAnsiString(NSBinary::CByteCursor& c, uint64_t limit)
        {
            const uint32_t length = c.ReadLE<uint32_t>();
            if (length == 0xFFFFFFFFu || length == 0xFFFFFFFEu)
            {
                c.Skip(4);
                return std::wstring();
            }
            if (length > limit)
            {
                c.Seek(c.Size());
                return std::wstring();
            }
            std::wstring text;
            if (length == 0) return text;
            for (uint32_t i = 0; i < length; ++i)
            {
                const uint8_t b = c.ReadLE<uint8_t>();
                if (i + 1 < length) text.push_back(static_cast<wchar_t>(Windows1252ToUnicode(b)));
            }
            return text;
        }
    }

    OleObject::OleObject(const CharacterPropertyExceptions* chpx, WordDocument* document)
    {
        if (!chpx || !document) return;
        formatGeneration = document->formatGeneration;
        int32_t location = -1;
        for (const SinglePropertyModifier& sprm : chpx->modifiers)
            if (sprm.opcode == 0x6A03 || sprm.opcode == 0x0044)
            {
                location = sprm.S32(0);
                objectId = L"_" + NSNumbers::ToWStringU(static_cast<uint32_t>(location));
                break;
            }
        if (document->Storage() && !objectId.empty())
        {
            const std::wstring base = L"ObjectPool/" + objectId + L"/";
            const bool ole = ReadOleStream(document, base + L"Ole");
            const bool second = linked ? ReadLinkInfoStream(document, base + L"LinkInfo")
                                       : ReadCompObjStream(document, base + L"CompObj");
            if (ole || second)
            {
                ReadPicStream(document, base + L"PIC");
                ReadMetaStream(document, base + L"META");
                ReadEquationNativeStream(document, base + L"Equation Native");
                return;
            }
        }
        if (formatGeneration == 0) return;
        // The OLE 1 object stored after its picture in the main stream.
        const int32_t picture = CharacterPropertyExceptions::GetPictureLocation(chpx);
        if (picture < 0) return;
        this->picture.ReadFromStream(document->WordDocumentStream(), picture, 0xFFFFFF, formatGeneration);
        const DataBytes main = document->WordDocumentBytes();
        const uint64_t at = this->picture.endPosition;
        if (at == 0 || at >= main.size()) return;
        NSBinary::CByteCursor c(main.data(), main.size(), NSBinary::ReadPolicy::ZeroFill);
        c.Seek(at);
        c.Skip(6);
        const uint32_t v = c.ReadLE<uint32_t>();
        c.Skip(4);
        programId = ReadLengthPrefixedAnsiString(c, 0xFFFF);
        clipboardFormat = programId;
        c.Skip(8);
        uint32_t n = c.ReadLE<uint32_t>();
        if (v < n) n >>= 16;
        if (n < 0xFFFF && c.Has(n))
        {
            std::string bytes(n, '\0');
            if (c.ReadBytes(bytes.data(), n)) data = std::move(bytes);
        }
    }

    std::wstring OleObject::UpdateModeText() const
    {
        switch (updateMode)
        {
            case 0: return L"NoLink";
            case 1: return L"Always";
            case 3: return L"OnCall";
            default: return std::wstring();
        }
    }

    bool OleObject::ReadOleStream(WordDocument* document, const std::wstring& path)
    {
        const auto bytes = StreamBytes(document, path);
        if (!bytes) return false;
        NSBinary::CByteCursor c(bytes->data(), bytes->size(), NSBinary::ReadPolicy::ZeroFill);
        c.Skip(4);
        linked = (c.ReadLE<uint32_t>() & 1) != 0;
        updateMode = static_cast<int32_t>(c.ReadLE<uint32_t>());
        return true;
    }

    bool OleObject::ReadCompObjStream(WordDocument* document, const std::wstring& path)
    {
        const auto bytes = StreamBytes(document, path);
        if (!bytes) return false;
        NSBinary::CByteCursor c(bytes->data(), bytes->size(), NSBinary::ReadPolicy::ZeroFill);
        c.Skip(28);
        if (c.Remaining() >= 5) (void)ReadLengthPrefixedAnsiString(c, c.Remaining());  // the user type
        if (c.Remaining() > 4) clipboardFormat = ReadLengthPrefixedAnsiString(c, c.Remaining());
        if (c.Remaining() >= 5) programId = ReadLengthPrefixedAnsiString(c, c.Remaining());
        return true;
    }

    bool OleObject::ReadLinkInfoStream(WordDocument* document, const std::wstring& path)
    {
        const auto bytes = StreamBytes(document, path);
        if (!bytes) return false;
        NSBinary::CByteCursor c(bytes->data(), bytes->size(), NSBinary::ReadPolicy::ZeroFill);
        const int16_t n = c.ReadLE<int16_t>();
        if (n > 0) c.Skip(static_cast<uint64_t>(n));
        c.Skip(6);
        linkPath.clear();
        const int16_t m = c.ReadLE<int16_t>();
        for (int16_t i = 0; i < m && c.Has(2); ++i)
            linkPath.push_back(static_cast<wchar_t>(c.ReadLE<uint16_t>()));
        return true;
    }

    void OleObject::ReadPicStream(WordDocument* document, const std::wstring& path)
    {
        const auto bytes = StreamBytes(document, path);
        if (!bytes) return;
        const size_t size = bytes->size();
        NSBinary::CByteCursor c(bytes->data(), size, NSBinary::ReadPolicy::ZeroFill);
        c.Seek(4);
        picture.mm = c.ReadLE<int16_t>();
        picture.xExt = c.ReadLE<int16_t>();
        picture.yExt = c.ReadLE<int16_t>();
        picture.hMF = c.ReadLE<int16_t>();
        c.Seek(20);
        picture.dxaGoal = static_cast<int16_t>(c.ReadLE<uint32_t>());
        picture.dyaGoal = static_cast<int16_t>(c.ReadLE<uint32_t>());
        const size_t skip = size < 28 ? 0 : (size <= 43 ? size - 28 : 16);
        c.Seek(28 + skip);
        int16_t* values[] = {reinterpret_cast<int16_t*>(&picture.mx),
                             reinterpret_cast<int16_t*>(&picture.my),
                             &picture.dxaCropLeft,
                             &picture.dyaCropTop,
                             &picture.dxaCropRight,
                             &picture.dyaCropBottom};
        for (int16_t* v : values)
            *v = static_cast<int16_t>(c.ReadLE<uint32_t>());
        c.Seek(52 + skip);
        const size_t width = formatGeneration == 0 ? 4 : 2;
        std::unique_ptr<BorderCode>* borders[] = {&picture.brcTop, &picture.brcLeft, &picture.brcBottom,
                                                  &picture.brcRight};
        for (std::unique_ptr<BorderCode>* border : borders)
        {
            uint8_t b[4] = {};
            c.ReadBytes(b, width);
            *border = std::make_unique<BorderCode>(b, width);
        }
    }

    void OleObject::ReadMetaStream(WordDocument* document, const std::wstring& path)
    {
        const auto bytes = StreamBytes(document, path);
        if (!bytes || bytes->size() < 8) return;
        NSBinary::CByteCursor c(bytes->data(), bytes->size(), NSBinary::ReadPolicy::ZeroFill);
        picture.mm = c.ReadLE<int16_t>();
        picture.xExt = c.ReadLE<int16_t>();
        picture.yExt = c.ReadLE<int16_t>();
        picture.hMF = c.ReadLE<int16_t>();
        picture.pictureData.assign(bytes->begin() + 8, bytes->end());
    }

    void OleObject::ReadEquationNativeStream(WordDocument* document, const std::wstring& path)
    {
        const auto bytes = StreamBytes(document, path);
        if (bytes && !bytes->empty()) isEquation = true;
    }

    void WriteOleObject(XmlStringWriter& writer, ConversionContext* context, PartKind kind, OleObject& object,
                        const std::wstring& shapeId)
    {
        if (!context || !context->Package()) return;
        WordprocessingDocument& package = *context->Package();
        if (object.isEmbeddedPackage)
        {
            object.clipboardFormat = object.isEquation ? L"Equation" : L"MSWordDocx";
            object.programId = L"Word.Document";
        }
        int32_t relationship = 0;
        if (object.linked)
            relationship = package.AddLinkedObject(kind, object.clipboardFormat, object.linkPath);
        else
        {
            const bool ownData = object.isEquation || object.isEmbeddedPackage || object.formatGeneration == 2;
            if (!ChargeEmbedding(package, context->Document(), object, ownData)) return;
            relationship = object.isEmbeddedPackage ? package.AddEmbeddedPackagePart(kind, object.clipboardFormat)
                                                    : package.AddEmbeddedObjectPart(kind, object.clipboardFormat);
            EmbeddedObjectEntry entry;
            entry.extension = ObjectExtensionOf(object.clipboardFormat);
            entry.objectId = object.objectId;
            if (object.formatGeneration == 2)
            {
                entry.ole1 = true;
                entry.className = object.clipboardFormat;
            }
            if (ownData) entry.data = object.data;
            package.OleObjectsList.push_back(std::move(entry));
        }
        if (relationship <= 0) return;  // no relationship: no reference to write
        writer.WriteNodeBegin("o:OLEObject", true);
        writer.WriteAttribute("Type", object.linked ? L"Link" : L"Embed");
        if (object.linked) writer.WriteAttribute("UpdateMode", object.UpdateModeText());
        writer.WriteAttribute("ProgID", object.programId);
        writer.WriteAttribute("ShapeID", shapeId);
        writer.WriteAttribute("DrawAspect", L"Content");
        writer.WriteAttribute("ObjectID", object.objectId);
        writer.WriteAttribute("r:id", L"rId" + NSNumbers::ToWString(relationship));
        writer.WriteNodeEnd("", true, false);
        writer.WriteNodeEnd("o:OLEObject");
    }
}
