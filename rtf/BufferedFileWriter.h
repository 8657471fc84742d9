#pragma once
// A file created for writing with one large memory buffer in front of it, so
// that many small pieces of output reach the disk in few large writes.
#include "platform/bedrock/File.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace NFileWriter
{
    // Raised when a file cannot be created, or a write, flush or close fails.
    class CFileWriterError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    class CFileWriter
    {
    public:
        virtual ~CFileWriter() = default;
        virtual void Write(const uint8_t* bytes, int64_t length) = 0;
        virtual void Flush() = 0;
        virtual void Seek(int64_t position) = 0;
        virtual int64_t GetPosition() = 0;
        virtual int64_t GetSize() = 0;
    };

    class CBufferedFileWriter : public CFileWriter
    {
    public:
        // Creates (or truncates) the file and allocates the buffer; raises
        // CFileWriterError when the file cannot be created.
        CBufferedFileWriter(const std::wstring& path, int64_t capacity);
        // Writes what is buffered and closes the file. A failure there cannot
        // be reported: call Close to learn whether everything was written.
        ~CBufferedFileWriter() override;
        CBufferedFileWriter(const CBufferedFileWriter&) = delete;
        CBufferedFileWriter& operator=(const CBufferedFileWriter&) = delete;

        // Appends the bytes; raises CFileWriterError when the file refuses them.
        void Write(const uint8_t* bytes, int64_t length) override;
        void Write(const std::string& bytes) { Write(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()); }
        void Flush() override;
        void Seek(int64_t position) override;
        int64_t GetPosition() override { return m_nFileOffset + m_nCount; }
        int64_t GetSize() override { return m_nRecordedSize + m_nCount; }
        // Flushes and closes the file; raises CFileWriterError when a byte did
        // not reach the file.
        void Close();

    private:
        NSFile::CFileBinary m_oFile;
        int64_t m_nFileOffset = 0;
        int64_t m_nRecordedSize = 0;
        int64_t m_nCapacity = 0;
        std::unique_ptr<uint8_t[]> m_pBuffer;
        int64_t m_nCount = 0;
    };
}
