#pragma once
// Embedded and linked OLE objects: what the conversion reads of an object's
// storage below "ObjectPool" (or, in Word 2 files, of the OLE 1 object after
// its picture), and the "o:OLEObject" element that registers its file or
// link in the package.
#include <cstdint>
#include <string>

#include "legacy/doc/package/PictureDescriptor.h"
#include "legacy/doc/package/WordprocessingDocument.h"

namespace DocFileFormat
{
    class CharacterPropertyExceptions;
    class ConversionContext;
    class WordDocument;
    class XmlStringWriter;

    class OleObject
    {
    public:
        OleObject(const CharacterPropertyExceptions* chpx, WordDocument* document);

        int32_t formatGeneration = 0;
        bool linked = false;
        std::wstring objectId;
        std::wstring clipboardFormat;
        std::wstring linkPath;
        std::wstring programId;
        int32_t updateMode = 0;
        bool isEquation = false;
        bool isEmbeddedPackage = false;
        std::string data;
        PictureDescriptor picture;

        std::wstring UpdateModeText() const;

    private:
        bool ReadOleStream(WordDocument* document, const std::wstring& path);
        bool ReadCompObjStream(WordDocument* document, const std::wstring& path);
        bool ReadLinkInfoStream(WordDocument* document, const std::wstring& path);
        void ReadPicStream(WordDocument* document, const std::wstring& path);
        void ReadMetaStream(WordDocument* document, const std::wstring& path);
        void ReadEquationNativeStream(WordDocument* document, const std::wstring& path);
    };

    // Writes "o:OLEObject" for the object, registers its file (or link) with
    // the part of kind and queues the file for the package. Nothing is
    // written when the registration gives no relationship.
    void WriteOleObject(XmlStringWriter& writer, ConversionContext* context, PartKind kind, OleObject& object,
                        const std::wstring& shapeId);
}
