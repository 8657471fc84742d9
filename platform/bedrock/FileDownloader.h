#pragma once
// CFileDownloader: fetches one URL into a new temporary file, synchronously.
// Only http, https and ftp are fetched (redirects only to those), within a
// time limit and a size limit; anything else, a failure or a larger body
// leaves no file. Callers fetch only where the task allows downloads.
#include <cstdint>
#include <string>

class CFileDownloader
{
public:
    // url: the address; deleteFile: whether the destructor removes the
    // downloaded file.
    explicit CFileDownloader(const std::wstring& url, bool deleteFile = true);
    ~CFileDownloader();
    CFileDownloader(const CFileDownloader&) = delete;
    CFileDownloader& operator=(const CFileDownloader&) = delete;

    // Limits: whole transfer time in seconds, body size in bytes.
    void SetLimits(long timeoutSeconds, uint64_t maxBytes)
    {
        m_timeoutSeconds = timeoutSeconds;
        m_maxBytes = maxBytes;
    }
    // The folder the temporary file is made in (the temporary folder when
    // empty).
    void SetFilePath(const std::wstring& folder) { m_folder = folder; }

    // Fetches the URL; true when the whole body is in the file.
    [[nodiscard]] bool DownloadSync();
    // The downloaded file (empty before a successful download).
    const std::wstring& GetFilePath() const { return m_filePath; }
    bool IsDownloaded() const { return !m_filePath.empty(); }

    // True for an address this class fetches (http, https, ftp).
    static bool IsAllowedUrl(const std::wstring& url);

private:
    std::wstring m_url;
    std::wstring m_folder;
    std::wstring m_filePath;
    bool m_deleteFile;
    long m_timeoutSeconds = 30;
    uint64_t m_maxBytes = 64ull * 1024 * 1024;
};
