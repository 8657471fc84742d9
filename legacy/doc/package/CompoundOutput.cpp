#include "legacy/doc/package/CompoundOutput.h"

#include <vector>

#include "legacy/doc/package/WordprocessingDocument.h"
#include "platform/bedrock/File.h"
#include "platform/compound/CompoundStorage.h"

namespace DocFileFormat
{
    namespace
    {
        void Put32(std::string& out, uint32_t v)
        {
            for (int i = 0; i < 4; ++i)
                out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        }

        // The class name as Windows-1252 bytes (other characters as "?").
        std::string AnsiName(const std::wstring& name)
        {
            std::string bytes;
            for (wchar_t c : name)
                bytes.push_back(c < 0x100 ? static_cast<char>(c) : '?');
            return bytes;
        }

        [[nodiscard]] bool WriteStream(CompoundStorage& storage, const std::wstring& path, const std::string& bytes)
        {
            std::unique_ptr<StorageStream> stream = OpenStorageStream(&storage, path, true, bytes.size());
            if (stream->Fail()) return false;
            const bool written = WriteStorageStream(stream.get(), bytes.data(), bytes.size()) == bytes.size();
            stream->Flush();
            return written;
        }

        [[nodiscard]] bool CloseWritten(CompoundStorage& storage)
        {
            storage.Close();
            return storage.GetResult() == CompoundStorage::kResultOk;
        }
    }

    bool WriteEmbeddedObjectFile(const std::wstring& path, const EmbeddedObjectEntry& entry)
    {
        if (!entry.ole1) return NSFile::CFileBinary::SaveReplacing(path, entry.data.data(), entry.data.size());
        std::unique_ptr<CompoundStorage> storage = OpenCompoundStorage(path);
        if (!storage || !storage->Open(true, true)) return false;
        std::string ole;
        Put32(ole, 0x02000001);
        Put32(ole, 8);
        Put32(ole, 0);
        Put32(ole, 0);
        Put32(ole, 0);
        std::string compObj;
        Put32(compObj, 0xFFFE0001);
        Put32(compObj, 0x00000A03);
        Put32(compObj, 0xFFFFFFFF);
        static const unsigned char kClsid[16] = {0x30, 0x08, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
        compObj.append(reinterpret_cast<const char*>(kClsid), 16);
        const std::string name = AnsiName(entry.className);
        for (int i = 0; i < 3; ++i)
        {
            Put32(compObj, static_cast<uint32_t>(name.size() + 1));
            compObj += name;
            compObj.push_back('\0');
        }
        Put32(compObj, 0x71B239F4);
        Put32(compObj, 0);
        Put32(compObj, 0);
        Put32(compObj, 0);
        const std::string objInfo("\x00\x00\x03\x00\x01\x00", 6);
        std::string native;
        Put32(native, static_cast<uint32_t>(entry.data.size()));
        native += entry.data;
        const bool written = WriteStream(*storage, L"\x01Ole", ole) &&
                             WriteStream(*storage,
                                         L"\x01"
                                         L"CompObj",
                                         compObj) &&
                             WriteStream(*storage, L"\x03ObjInfo", objInfo) &&
                             WriteStream(*storage, L"\x01Ole10Native", native);
        const bool closed = CloseWritten(*storage);
        if (!written || !closed) (void)NSFile::CFileBinary::Remove(path);  // nothing half-written stays
        return written && closed;
    }

    namespace
    {
        bool CopyTree(CompoundStorage& source, const std::wstring& path, CompoundStorage& destination,
                      const std::wstring& destinationPrefix, int depth, size_t& entriesLeft)
        {
            if (depth > kMaxStorageCopyDepth) return true;
            const std::wstring lookup = path == L"/" ? L"" : path;
            const std::wstring base = lookup.empty() || lookup.back() == L'/' ? lookup : lookup + L"/";
            const std::wstring listing = base.empty() ? L"/" : base.substr(0, base.size() - 1);
            const std::vector<std::wstring> names = source.Entries(listing);
            const std::vector<std::wstring> stored = source.EntriesWithPrefix(listing);
            for (size_t i = 0; i < names.size() && i < stored.size(); ++i)
            {
                if (entriesLeft == 0) return false;
                --entriesLeft;
                const std::wstring full = base + names[i];
                if (source.IsDirectory(full))
                {
                    if (!CopyTree(source, full + L"/", destination, destinationPrefix + stored[i] + L"/", depth + 1,
                                  entriesLeft))
                        return false;
                    continue;
                }
                std::unique_ptr<StorageStream> in = OpenStorageStream(&source, full);
                if (in->Fail()) continue;
                const std::shared_ptr<const std::vector<uint8_t>> bytes = ReadWholeStorageStream(in.get());
                const std::string data = bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
                if (!WriteStream(destination, destinationPrefix + stored[i], data)) return false;
            }
            return true;
        }
    }

    bool CopyStorageTree(CompoundStorage& source, const std::wstring& path, CompoundStorage& destination,
                         const std::wstring& destinationPrefix, int depth)
    {
        size_t entriesLeft = kMaxCopiedEntries;
        return CopyTree(source, path, destination, destinationPrefix, depth, entriesLeft);
    }

    bool CopyObjectStorage(CompoundStorage* source, const std::wstring& path, const EmbeddedObjectEntry& entry)
    {
        if (!source) return false;
        std::unique_ptr<CompoundStorage> storage = OpenCompoundStorage(path);
        if (!storage || !storage->Open(true, true)) return false;
        bool copied = true;
        const std::wstring objectPath = L"ObjectPool/" + entry.objectId;
        if (!entry.objectId.empty() && source->IsDirectory(objectPath))
            copied = CopyStorageTree(*source, objectPath + L"/", *storage, L"");
        const bool closed = CloseWritten(*storage);
        if (!copied || !closed) (void)NSFile::CFileBinary::Remove(path);  // nothing half-written stays
        return copied && closed;
    }
}
