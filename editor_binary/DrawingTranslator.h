#pragma once
// NSBinPptxRW::CDrawingTranslator: the drawing converter that the writers of
// packages produced from an editor binary share. Declared here with what the
// text-document writer's custom XML items use: the relationships of the part
// being written, kept by its stream reader's stack of relationship builders,
// and the package's content-type list. The drawing conversion itself comes
// with the drawing converter.
#include <cstdint>
#include <string>

#include "editor_binary/BinaryStreamReader.h"
#include "ooxml/package/ContentTypes.h"

namespace NSBinPptxRW
{
    class CDrawingTranslator
    {
    public:
        CDrawingTranslator();
        ~CDrawingTranslator();
        CDrawingTranslator(const CDrawingTranslator&) = delete;
        CDrawingTranslator& operator=(const CDrawingTranslator&) = delete;

        // A part begins: a new relationships builder becomes current (its
        // ids are numbered from 1).
        void PushRelationships();
        // Adds a relationship to the current part; mode "External" for an
        // outside target, empty otherwise. The id's number (0 when no part
        // is open).
        uint32_t AddRelationship(const std::wstring& sType, const std::wstring& sTarget,
                                 const std::wstring& sMode = std::wstring());
        // The part ends: its relationships are written to the path and the
        // part opened before it is current again. False when the file could
        // not be written (or no part was open).
        [[nodiscard]] bool PopRelationships(const std::wstring& sPath);

        // The stream reader whose relationships stack the parts use.
        CBinaryStreamReader& Reader() noexcept { return m_oReader; }
        // The content types of the package being written.
        OOX::CContentTypes& ContentTypes() noexcept { return m_oContentTypes; }

    private:
        CBinaryStreamReader m_oReader;
        OOX::CContentTypes m_oContentTypes;
    };
}
