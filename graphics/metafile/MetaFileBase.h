#pragma once
// The common base of the EMF, WMF and StarView players: the file buffer and
// its reader, the error flag, the output-device link, the font manager, and
// the accessors through which the output device reads the current state.
#include <cstdint>
#include <memory>
#include <new>
#include <string>

#include "graphics/metafile/ByteReader.h"
#include "graphics/metafile/MetaFileTypes.h"

namespace NSFonts
{
    class IFontManager;
}

namespace MetaFile
{

    class IOutputDevice;
    class IBrush;
    class IPen;
    class IFont;
    class IClip;

    class IMetaFileBase
    {
    public:
        IMetaFileBase() = default;
        virtual ~IMetaFileBase() = default;
        IMetaFileBase(const IMetaFileBase&) = delete;
        IMetaFileBase& operator=(const IMetaFileBase&) = delete;

        virtual void PlayMetaFile() = 0;
        virtual void ClearFile() {}
        // Forgets what the last file's plays learnt (header, bounds); the
        // file is being closed.
        virtual void ForgetPicture() {}
        virtual TRectL* GetBounds() = 0;
        virtual double GetPixelHeight() = 0;
        virtual double GetPixelWidth() = 0;
        virtual int GetTextColor() = 0;
        virtual IFont* GetFont() = 0;
        virtual IBrush* GetBrush() = 0;
        virtual IPen* GetPen() = 0;
        virtual unsigned int GetTextAlign() = 0;
        virtual unsigned int GetBgMode() = 0;
        virtual int GetBgColor() = 0;
        virtual unsigned int GetFillMode() = 0;
        virtual TPointD GetCurPos() = 0;
        virtual TXForm* GetInverseTransform() = 0;
        virtual TXForm* GetTransform(int graphicsMode = 2) = 0;
        virtual unsigned int GetMiterLimit() = 0;
        virtual unsigned int GetRop2Mode() = 0;
        virtual IClip* GetClip() = 0;
        virtual int GetCharSpace() = 0;
        virtual bool IsWindowFlippedY() = 0;
        virtual bool IsWindowFlippedX() = 0;

        // Reads the whole file into the player's buffer (the previous content
        // is discarded first). False, with the player empty, when the file
        // cannot be read.
        [[nodiscard]] bool OpenFromFile(const wchar_t* path);
        // The same from bytes in memory (copied).
        [[nodiscard]] bool OpenFromBuffer(const uint8_t* data, size_t size);
        // Frees the buffer, empties the reader, unlinks the device, clears the
        // error flag and the play state.
        void CloseFile();
        // Back to the start of the data with the play state cleared (the
        // buffer and the bounds stay), so that every play starts alike.
        void Rewind()
        {
            m_oStream.SeekTo(0);
            m_oStream.Cursor().ClearError();
            m_bError = false;
            ClearFile();
        }

        void SetOutputDevice(IOutputDevice* device) { m_pOutput = device; }
        IOutputDevice* GetOutputDevice() const { return m_pOutput; }
        void SetFontManager(NSFonts::IFontManager* manager) { m_pFontManager = manager; }
        NSFonts::IFontManager* GetFontManager() const { return m_pFontManager; }
        void SetError() { m_bError = true; }
        bool CheckError() const { return m_bError; }
        bool HasBuffer() const { return m_pBuffer != nullptr; }
        size_t GetBufferSize() const { return m_nBufferSize; }

    protected:
        // A new object for the file's tables, or null with the error flag set
        // when there is no memory for it.
        template<class T>
        T* NewObject()
        {
            T* object = new (std::nothrow) T();
            if (!object) SetError();
            return object;
        }

        CByteReader m_oStream;
        IOutputDevice* m_pOutput = nullptr;
        std::unique_ptr<uint8_t[]> m_pBuffer;
        size_t m_nBufferSize = 0;
        NSFonts::IFontManager* m_pFontManager = nullptr;
        bool m_bError = false;
    };

}  // namespace MetaFile
