#pragma once
// NSBinPptxRW::CDrawingTranslator: the drawing converter that the writers of
// packages produced from an editor binary share. Declared here with what the
// text-document writer's custom XML items use: a stack of relationship lists
// (one per part being written) and the package's content-type list. The
// drawing conversion itself comes with the drawing converter.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

        // A part begins: a new, empty relationship list becomes current (its
        // ids are numbered from 1).
        void PushRelationships();
        // Adds a relationship to the current list; mode "External" for an
        // outside target, empty otherwise. The id's number (0 without a
        // current list).
        uint32_t AddRelationship(const std::wstring& sType, const std::wstring& sTarget,
                                 const std::wstring& sMode = std::wstring());
        // The part ends: its list is written to the path (nothing for an empty
        // list) and the list pushed before it is current again. False when
        // the file could not be written (or no list was open).
        [[nodiscard]] bool PopRelationships(const std::wstring& sPath);

        // The content types of the package being written.
        OOX::CContentTypes& ContentTypes() noexcept { return m_oContentTypes; }

    private:
        struct Relationship
        {
            std::wstring type, target, mode;
        };
        std::vector<std::vector<Relationship>> m_arrStack;
        OOX::CContentTypes m_oContentTypes;
    };
}
