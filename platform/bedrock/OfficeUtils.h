#pragma once
// ZIP archives and zlib streams.
//
// COfficeUtils packs a folder (or one file) into a ZIP archive, unpacks an
// archive into a folder, reads single entries and entry sizes, and inflates or
// deflates zlib buffers. Every operation of COfficeUtils answers an
// NSZip::ZipResult: NSZip::ZIP_OK (0) on success, another code naming the
// failure; the free functions of NSZip answer true on success. Nothing throws.
//
// Archives are untrusted input. Unpacking never writes outside the destination
// folder: an entry whose name is absolute, contains a ".." component (with "/"
// or "\" as separator) or is a symbolic link makes the whole unpacking fail
// before anything is written, and so does a name nested deeper or longer than
// the limits allow, and two entries that name the same file (readers disagree
// on which one counts). An entry that would overwrite the archive being read
// is refused. The number of entries and the number of bytes actually inflated
// (in all, and of the entries matching each entry template) are bounded by
// NSZip::CLimits (per object, defaulting to the process-wide limits);
// exceeding them stops with NSZip::ZIP_LIMIT. A failed unpacking removes the
// files and folders that call created again, through folder descriptors, so
// that no depth of nesting can keep them.
//
// Paths are wide text and reach the file system as UTF-8. Entry names in
// archives are UTF-8; libzip decodes legacy CP437 names.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace NSZip
{
    // Result codes of the archive operations. Callers compare with ZIP_OK by
    // name; only the converter turns them into task result codes.
    enum ZipResult : int
    {
        ZIP_OK = 0,
        ZIP_ERROR = 1,                // bad arguments or an unexpected library failure
        ZIP_NOT_ARCHIVE = 2,          // the file is missing or not a readable ZIP archive
        ZIP_CORRUPT = 3,              // damaged entry data (CRC mismatch, truncated or bad deflate data)
        ZIP_ENCRYPTED = 4,            // an entry needs a password that was not given or is wrong
        ZIP_LIMIT = 5,                // entry count or inflated size above the limits
        ZIP_UNSAFE_ENTRY = 6,         // an entry would leave the destination folder, or is a link
        ZIP_IO = 7,                   // a file or folder on disk could not be read or written
        ZIP_NOT_FOUND = 8,            // the entry (or the folder/file to pack) does not exist
        ZIP_DUPLICATE = 9,            // two entries name the same file
        ZIP_DEEP_ENTRY = 10,          // an entry name nested deeper or longer than the limits allow
        ZIP_OVERWRITES_ARCHIVE = 11,  // an entry would overwrite the archive being read
    };

    // A bound on the inflated bytes of the entries whose names match a
    // template (the template rules of COfficeUtils::GetFilesSize).
    struct CEntryLimit
    {
        std::string pattern;  // UTF-8
        uint64_t nMaxUncompressed = 0;
    };

    // Bounds for reading archives. Zero means "no limit" for that value.
    struct CLimits
    {
        uint64_t nMaxUncompressedSize = 4ull << 30;  // total inflated bytes of one call
        uint64_t nMaxEntries = 100000;               // entries in one archive
        uint64_t nMaxEntryDepth = 256;               // folder levels of one entry name
        uint64_t nMaxEntryNameBytes = 1024;          // bytes of one entry name
        std::vector<CEntryLimit> entryLimits;        // inflated bytes per entry template
    };

    // Process-wide limits that new COfficeUtils objects start with (the task
    // driver sets them from the task's input limits and resets them at the end).
    void SetDefaultLimits(const CLimits& limits);
    CLimits GetDefaultLimits();
    void ResetDefaultLimits();

    // Inflates a zlib stream into dst (capacity bytes). outLength is the number
    // of bytes produced, also on failure. True when the stream ended properly
    // and fitted into the buffer.
    [[nodiscard]] bool Decompress(const unsigned char* src, size_t srcLength, unsigned char* dst, size_t capacity,
                                  size_t& outLength);
    // Deflates src into a zlib stream in dst (capacity bytes; CompressBound
    // gives a capacity that always suffices). level -1 is the default level.
    [[nodiscard]] bool Compress(const unsigned char* src, size_t srcLength, unsigned char* dst, size_t capacity,
                                size_t& outLength, int level = -1);
    size_t CompressBound(size_t srcLength);
}

// Progress reporting is not supported; the type exists so callers can pass a
// null callback as they do.
struct OnProgressCallback;

class COfficeUtils
{
public:
    explicit COfficeUtils(OnProgressCallback* callback = nullptr);

    void SetLimits(const NSZip::CLimits& limits) { m_limits = limits; }
    const NSZip::CLimits& GetLimits() const { return m_limits; }

    // Unpacks zipFile into the folder unzipDir (created when missing). password
    // null or empty: none. extractWithoutPath non-zero writes every file
    // directly into unzipDir under its last name component.
    [[nodiscard]] NSZip::ZipResult ExtractToDirectory(const std::wstring& zipFile, const std::wstring& unzipDir,
                                                      const wchar_t* password = nullptr, short extractWithoutPath = 0);

    // Packs a folder (its content, recursively, with names relative to it) or
    // one file (under its file name) into the archive outputFile, replacing it.
    // Entries are always in sorted order (byte order of their UTF-8 names) so
    // that the output is reproducible; a top-level file "mimetype" is written
    // first and stored without extra field, as OpenDocument and EPUB require.
    // Empty folders become folder entries; symbolic links are skipped.
    //   sorted:   kept for callers; the order is sorted in any case.
    //   method:   8 Deflate, 0 stored.
    //   level:    -1 default, else 0..9.
    //   dateTime: true stores the files' modification times; false stores the
    //             fixed time 1980-01-01 00:00 so equal input gives equal bytes.
    [[nodiscard]] NSZip::ZipResult CompressFileOrDirectory(const std::wstring& name, const std::wstring& outputFile,
                                                           bool sorted = false, int method = 8, short level = -1,
                                                           bool dateTime = false);

    // 0 when the file is a ZIP archive that can be opened.
    [[nodiscard]] NSZip::ZipResult IsArchive(const std::wstring& fileName);
    // 0 when the archive holds the entry. Entry names match exactly, then with
    // "\" read as "/" and a leading "/" dropped, then ignoring ASCII case.
    [[nodiscard]] NSZip::ZipResult IsFileExistInArchive(const std::wstring& zipFile, const std::wstring& filePath);
    // Reads one entry into a new block (*data) that the caller frees with
    // delete[]; size is its length. On failure *data is null and size 0.
    [[nodiscard]] NSZip::ZipResult LoadFileFromArchive(const std::wstring& zipFile, const std::wstring& filePath,
                                                       unsigned char** data, size_t& size);
    [[nodiscard]] NSZip::ZipResult LoadFileFromArchive(const std::wstring& zipFile, const std::wstring& filePath,
                                                       unsigned char** data, uint32_t& size);
    // The same for an archive held in memory (nothing is written to disk);
    // the entry is bounded by the object's limits like any other read.
    [[nodiscard]] NSZip::ZipResult LoadFileFromArchiveBuffer(const unsigned char* archive, size_t archiveSize,
                                                             const std::wstring& filePath,
                                                             std::vector<unsigned char>& data);

    // Sums the compressed and uncompressed sizes, as the archive's directory
    // records them, of the entries whose names match the template: "*" any
    // text (also across "/"), "?" one character, ASCII case ignored; an empty
    // template matches every entry.
    [[nodiscard]] NSZip::ZipResult GetFilesSize(const std::wstring& zipFile, const std::wstring& searchPattern,
                                                uint64_t& compressedSize, uint64_t& uncompressedSize);

    // zlib buffers. *destLength is the capacity on entry and the number of
    // bytes produced on return (also on failure).
    [[nodiscard]] NSZip::ZipResult Uncompress(unsigned char* dest, size_t* destLength, const unsigned char* src,
                                              size_t srcLength);
    [[nodiscard]] NSZip::ZipResult Compress(unsigned char* dest, size_t* destLength, const unsigned char* src,
                                            size_t srcLength, short level = -1);

private:
    NSZip::CLimits m_limits;
};
