#pragma once
// OLE2 compound files (Compound File Binary Format): a storage of our own that
// reads existing files (512- or 4096-byte sectors) and creates new ones
// (512-byte sectors, version 3 header).
//
// Usage, reading:
//   auto storage = OpenCompoundStorage(L"/path/file.doc");
//   if (storage->Open(false, false)) {
//       auto stream = OpenStorageStream(storage.get(), L"WordDocument");
//       if (!stream->Fail()) ReadStorageStream(stream.get(), buffer, 64);
//   }
// Usage, writing:
//   storage->Open(true, true);
//   auto s = OpenStorageStream(storage.get(), L"dir/stream", true, size);
//   WriteStorageStream(s.get(), data, size);
//   s->Flush();
//   storage->Close();
//   if (storage->GetResult() != CompoundStorage::kResultOk) ...  // not all written
//
// Paths use "/" between storage names; "/" alone is the root storage. Names
// are compared exactly (UTF-16 code unit for code unit). A leading control
// character of a stored name (such as 5 in "\x05SummaryInformation") is not
// part of the name used for lookups; EntriesWithPrefix gives it back.
//
// Every structure read from a file is checked: damaged files give a failed
// Open, an empty stream object or a short read, never a crash or a loop.
// The caller owns the storage and every stream; streams must not outlive
// their storage.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class StorageStream;

class CompoundStorage
{
public:
    // Result of the last Open, or of the writing since then. Compared by name.
    enum EResult : int
    {
        kResultOk = 0,
        kResultCannotOpen = 1,   // file cannot be opened or created
        kResultNotCompound = 2,  // no compound-file signature
        kResultInvalid = 3,      // invalid header or damaged tables
        kResultWriteFailed = 4,  // a write, the padding or the closing of a written file failed
    };

    explicit CompoundStorage(const std::wstring& path);
    ~CompoundStorage();
    CompoundStorage(const CompoundStorage&) = delete;
    CompoundStorage& operator=(const CompoundStorage&) = delete;

    // Opens the file (closing first if open). With create the file is created
    // or truncated and laid out as an empty compound file (always writable).
    // True when the result code is 0.
    [[nodiscard]] bool Open(bool writable, bool create);
    // Pads a writable file to whole sectors and closes it. Nothing is flushed.
    // A write of the storage that failed, or a failed padding or close, shows
    // as GetResult() == kResultWriteFailed afterwards.
    void Close();

    bool Exists(const std::wstring& path) const;
    bool IsDirectory(const std::wstring& path) const;
    // Names of the children of the storage at the path in sibling-tree order,
    // without / with their leading control character. Empty for a stream or
    // a path that names nothing.
    std::vector<std::wstring> Entries(const std::wstring& path) const;
    std::vector<std::wstring> EntriesWithPrefix(const std::wstring& path) const;

    [[nodiscard]] EResult GetResult() const;
    bool IsOpen() const;
    bool IsWritable() const;
    const std::wstring& GetPath() const;

    struct Impl;

private:
    friend class StorageStream;
    friend std::unique_ptr<StorageStream> OpenStorageStream(CompoundStorage*, const std::wstring&, bool, uint64_t);
    friend uint64_t ReadStorageStream(StorageStream*, void*, uint64_t);
    friend std::shared_ptr<const std::vector<uint8_t>> ReadWholeStorageStream(StorageStream*);
    friend uint64_t WriteStorageStream(StorageStream*, const void*, uint64_t);
    std::unique_ptr<Impl> m_impl;
};

class StorageStream
{
public:
    ~StorageStream();
    StorageStream(const StorageStream&) = delete;
    StorageStream& operator=(const StorageStream&) = delete;

    // Any position is accepted; reads past the end return 0 bytes.
    void Seek(uint64_t position);
    uint64_t Tell() const;
    // The entry's size in bytes, for a file opened read-only cut to what the
    // stream's sector chain can hold; 0 for an empty stream object.
    uint64_t Size() const;
    // True only for an empty stream object (the path named no stream).
    bool Fail() const;
    // Writes every changed header, table and directory sector of the storage.
    void Flush();

    const std::wstring& GetPath() const { return m_path; }

private:
    friend std::unique_ptr<StorageStream> OpenStorageStream(CompoundStorage*, const std::wstring&, bool, uint64_t);
    friend uint64_t ReadStorageStream(StorageStream*, void*, uint64_t);
    friend std::shared_ptr<const std::vector<uint8_t>> ReadWholeStorageStream(StorageStream*);
    friend uint64_t WriteStorageStream(StorageStream*, const void*, uint64_t);
    friend struct CompoundStorage::Impl;
    StorageStream() = default;

    CompoundStorage* m_storage = nullptr;  // null for an empty stream object
    uint32_t m_entry = 0;
    std::wstring m_path;
    uint64_t m_position = 0;
    std::vector<uint32_t> m_chain;  // mini sectors below the cutoff, sectors otherwise
    // Bytes the chain of a stream read from a file can hold: a damaged entry
    // may state a size far beyond its data, and callers size buffers by Size().
    uint64_t m_limit = UINT64_MAX;
    // The whole stream once read by ReadWholeStorageStream; a write drops it.
    std::shared_ptr<const std::vector<uint8_t>> m_contents;
};

// A new storage bound to the path; nothing is opened yet.
[[nodiscard]] std::unique_ptr<CompoundStorage> OpenCompoundStorage(const std::wstring& path);

// The stream at the path. With create on a writable storage, missing storages
// on the way and the stream itself are created, the stream with the initial
// size. Never null: an empty stream object (Fail() true) when the path is
// empty, names nothing or names a storage.
[[nodiscard]] std::unique_ptr<StorageStream> OpenStorageStream(CompoundStorage* storage, const std::wstring& path,
                                                               bool create = false, uint64_t initialSize = 0);

// Reads up to count bytes at the stream's position and advances it; returns
// the bytes read (0 for an empty stream object, a null buffer or count 0).
[[nodiscard]] uint64_t ReadStorageStream(StorageStream* stream, void* buffer, uint64_t count);

// The whole stream as one block, read once and kept with the stream object
// (later calls give the same block; a write through the stream drops it). A
// sector the file does not hold reads as zeros; the block is at most the
// file's size long, so for a damaged stream it may be shorter than Size().
// The stream's position is not changed. Null for an empty stream object.
[[nodiscard]] std::shared_ptr<const std::vector<uint8_t>> ReadWholeStorageStream(StorageStream* stream);

// Writes count bytes at the stream's position, growing the stream; returns the
// bytes handed to the file (0 when the storage is not writable). Streams are
// limited to 4 GiB - 1 bytes, the largest size the format records.
[[nodiscard]] uint64_t WriteStorageStream(StorageStream* stream, const void* data, uint64_t count);
