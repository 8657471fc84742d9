#include "graphics/metafile/MetaFileBase.h"

#include <cstring>
#include <new>

#include "platform/bedrock/File.h"

namespace MetaFile
{

    void IMetaFileBase::CloseFile()
    {
        m_pBuffer.reset();
        m_nBufferSize = 0;
        m_oStream.Clear();
        m_pOutput = nullptr;
        m_bError = false;
        ClearFile();
        ForgetPicture();
    }

    bool IMetaFileBase::OpenFromFile(const wchar_t* path)
    {
        CloseFile();
        if (!path) return false;
        NSFile::CFileBinary file;
        if (!file.OpenFile(path)) return false;
        const long long size = file.GetFileSize();
        if (size <= 0 || static_cast<unsigned long long>(size) > SIZE_MAX / 2) return false;
        std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[static_cast<size_t>(size)]);
        if (!buffer) return false;
        if (!file.ReadFile(buffer.get(), static_cast<size_t>(size))) return false;
        (void)file.CloseFile();  // read only: nothing to flush
        m_pBuffer = std::move(buffer);
        m_nBufferSize = static_cast<size_t>(size);
        m_oStream = CByteReader(m_pBuffer.get(), m_nBufferSize);
        return true;
    }

    bool IMetaFileBase::OpenFromBuffer(const uint8_t* data, size_t size)
    {
        CloseFile();
        if (!data || size == 0) return false;
        std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[size]);
        if (!buffer) return false;
        std::memcpy(buffer.get(), data, size);
        m_pBuffer = std::move(buffer);
        m_nBufferSize = size;
        m_oStream = CByteReader(m_pBuffer.get(), m_nBufferSize);
        return true;
    }

}  // namespace MetaFile
