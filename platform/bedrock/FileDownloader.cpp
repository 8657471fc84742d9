#include "platform/bedrock/FileDownloader.h"

#include <curl/curl.h>

#include <cstdio>
#include <mutex>

#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/Unicode.h"

namespace
{
    struct Sink
    {
        FILE* file = nullptr;
        uint64_t written = 0;
        uint64_t maxBytes = 0;
        bool tooLarge = false;
        bool writeFailed = false;
    };

    size_t WriteBody(char* data, size_t size, size_t count, void* user)
    {
        auto* sink = static_cast<Sink*>(user);
        const size_t bytes = size * count;
        if (sink->written + bytes > sink->maxBytes)
        {
            sink->tooLarge = true;
            return 0;  // ends the transfer
        }
        if (std::fwrite(data, 1, bytes, sink->file) != bytes)
        {
            sink->writeFailed = true;
            return 0;
        }
        sink->written += bytes;
        return bytes;
    }

    void InitCurlOnce()
    {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    }
}

CFileDownloader::CFileDownloader(const std::wstring& url, bool deleteFile) : m_url(url), m_deleteFile(deleteFile) {}

CFileDownloader::~CFileDownloader()
{
    if (m_deleteFile && !m_filePath.empty()) (void)NSFile::CFileBinary::Remove(m_filePath);
}

bool CFileDownloader::IsAllowedUrl(const std::wstring& url)
{
    for (const wchar_t* scheme : {L"http://", L"https://", L"ftp://"})
    {
        const std::wstring_view prefix(scheme);
        if (url.size() > prefix.size())
        {
            bool same = true;
            for (size_t i = 0; i < prefix.size() && same; ++i)
                same = (url[i] | 0x20) == prefix[i] || url[i] == prefix[i];
            if (same) return true;
        }
    }
    return false;
}

bool CFileDownloader::DownloadSync()
{
    if (!m_filePath.empty()) return true;
    if (!IsAllowedUrl(m_url))
    {
        NSLog::Warning(L"not downloaded (only http, https and ftp are fetched): " + m_url);
        return false;
    }
    InitCurlOnce();
    const std::wstring path = NSFile::CFileBinary::CreateTempFileWithUniqueName(m_folder, L"download");
    if (path.empty()) return false;
    Sink sink;
    sink.maxBytes = m_maxBytes;
    sink.file = NSFile::CFileBinary::OpenFileNative(path, L"wb");
    CURL* curl = sink.file ? curl_easy_init() : nullptr;
    bool ok = false;
    if (curl)
    {
        const std::string url = NSUnicode::WideToUtf8(m_url);
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,ftp");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https,ftp");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, m_timeoutSeconds);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, m_timeoutSeconds < 10 ? m_timeoutSeconds : 10L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
        ok = curl_easy_perform(curl) == CURLE_OK && !sink.tooLarge && !sink.writeFailed;
        curl_easy_cleanup(curl);
    }
    if (sink.file && std::fclose(sink.file) != 0) ok = false;
    if (!ok)
    {
        (void)NSFile::CFileBinary::Remove(path);
        NSLog::Warning(L"download failed: " + m_url);
        return false;
    }
    m_filePath = path;
    return true;
}
