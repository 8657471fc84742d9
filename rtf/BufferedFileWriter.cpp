#include "rtf/BufferedFileWriter.h"

#include <algorithm>
#include <cstring>

namespace NFileWriter
{
    CBufferedFileWriter::CBufferedFileWriter(const std::wstring& path, int64_t capacity)
    {
        if (path.empty() || path.back() == L'/' || !m_oFile.CreateFileW(path))
            throw CFileWriterError("the file cannot be created");
        m_nCapacity = std::max<int64_t>(capacity, 1);
        m_pBuffer.reset(new uint8_t[static_cast<size_t>(m_nCapacity)]);
    }

    CBufferedFileWriter::~CBufferedFileWriter()
    {
        if (!m_oFile.IsOpen()) return;
        try
        {
            Flush();
        }
        catch (const CFileWriterError&)
        {
            // The owner that needed the bytes called Close and saw the failure.
        }
        (void)m_oFile.CloseFile();  // see above
    }

    void CBufferedFileWriter::Write(const uint8_t* bytes, int64_t length)
    {
        if (!m_oFile.IsOpen()) throw CFileWriterError("the file is not open");
        while (length > 0)
        {
            int64_t room = m_nCapacity - m_nCount;
            if (room == 0)
            {
                if (!m_oFile.WriteFile(m_pBuffer.get(), static_cast<size_t>(m_nCapacity)))
                    throw CFileWriterError("a write failed");
                m_nFileOffset += m_nCapacity;
                m_nCount = 0;
                room = m_nCapacity;
            }
            const int64_t chunk = std::min(room, length);
            std::memcpy(m_pBuffer.get() + m_nCount, bytes, static_cast<size_t>(chunk));
            m_nCount += chunk;
            bytes += chunk;
            length -= chunk;
        }
    }

    void CBufferedFileWriter::Flush()
    {
        if (!m_oFile.IsOpen()) throw CFileWriterError("the file is not open");
        if (m_nCount <= 0) return;
        if (!m_oFile.WriteFile(m_pBuffer.get(), static_cast<size_t>(m_nCount)))
            throw CFileWriterError("a write failed");
        m_nFileOffset += m_nCount;
        m_nCount = 0;
    }

    void CBufferedFileWriter::Seek(int64_t position)
    {
        Flush();
        const uint32_t offset = static_cast<uint32_t>(position);
        if (offset > m_nRecordedSize) return;
        if (!m_oFile.SeekFile(offset)) throw CFileWriterError("a seek failed");
        m_nFileOffset = offset;
    }

    void CBufferedFileWriter::Close()
    {
        if (!m_oFile.IsOpen()) return;
        Flush();
        m_nFileOffset = 0;
        m_nRecordedSize = 0;
        if (!m_oFile.CloseFile()) throw CFileWriterError("the file could not be closed");
    }
}
