#pragma once
// The compound files a DOC conversion writes into the package: the embedded
// objects (copies of their "ObjectPool" storages, whole trees), the OLE 1
// objects of Word 2 files wrapped into a new compound file, and the macro
// project copied from the "Macros" storage.
#include <string>

class CompoundStorage;

namespace DocFileFormat
{
    struct EmbeddedObjectEntry;

    // Storages nested deeper than this are not copied.
    constexpr int kMaxStorageCopyDepth = 32;
    // A damaged directory can make storages hold their own parents' children,
    // so that a walk of the tree meets the same entries again at every level:
    // a copy ends (and fails) past this many entries, more than any real
    // object or macro project has.
    constexpr size_t kMaxCopiedEntries = 10000;

    // Writes the entry's file: its bytes as they are, or, for an OLE 1
    // object, a compound file of the streams "\1Ole", "\1CompObj",
    // "\3ObjInfo" and "\1Ole10Native". False when it could not be written.
    [[nodiscard]] bool WriteEmbeddedObjectFile(const std::wstring& path, const EmbeddedObjectEntry& entry);
    // A new compound file at path holding every stream and storage below
    // "ObjectPool/" + the entry's object id. False when it could not be
    // written; an object without a storage gives an empty compound file.
    [[nodiscard]] bool CopyObjectStorage(CompoundStorage* source, const std::wstring& path,
                                         const EmbeddedObjectEntry& entry);
    // Copies the tree below the storage path (ending in "/") of the source
    // into the destination, below destinationPrefix (empty: the root). False
    // when a stream could not be written or the tree has more than
    // kMaxCopiedEntries entries.
    [[nodiscard]] bool CopyStorageTree(CompoundStorage& source, const std::wstring& path, CompoundStorage& destination,
                                       const std::wstring& destinationPrefix, int depth = 0);
}
