#pragma once
// The driver's one door to the office file-format checker: what a file
// really is, whatever its name says, and whether it carries macros.
#include <string>

namespace NSConverter
{
    struct DetectedFormat
    {
        bool recognised = false;
        int format = 0;
        bool macroEnabled = false;
        std::wstring documentID;
    };

    DetectedFormat DetectFileFormat(const std::wstring& path);

    // True when path names something that exists and is neither a regular
    // file nor a folder (a FIFO, a device, a socket): opening it could block
    // or read without end. Nothing is opened to tell.
    bool IsSpecialFile(const std::wstring& path);

    // The container a file's first bytes announce.
    enum class EContainerSignature
    {
        None,
        Zip,       // a ZIP local header or end-of-directory record
        Compound,  // the OLE2 compound-file signature
    };
    EContainerSignature ContainerSignatureOf(const std::wstring& path);
    // For a file whose first bytes announce a container: true when it opens as
    // one (a ZIP whose directory reads, a compound file whose header and
    // tables load).
    bool ContainerOpens(const std::wstring& path, EContainerSignature signature);
}
