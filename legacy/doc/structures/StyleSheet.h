#pragma once
// The style sheet (STSH): one style description per style index (istd), read
// in the layout of Word 97 and Word 6/95 (a header and one STD per slot) or of
// Word 2 (tables of names, character properties, paragraph properties and
// base styles).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "legacy/doc/IVisitable.h"
#include "legacy/doc/PropertyExceptions.h"

class StorageStream;

namespace DocFileFormat
{
    class FileInformationBlock;

    // STSHI.
    struct StyleSheetInformation
    {
        StyleSheetInformation() = default;
        StyleSheetInformation(const uint8_t* bytes, size_t size);

        uint16_t cstd = 0;
        uint16_t cbSTDBaseInFile = 0;
        bool fStdStylenamesWritten = false;
        uint16_t stiMaxWhenSaved = 0;
        uint16_t istdMaxFixedWhenSaved = 0;
        uint16_t nVerBuiltInNamesWhenSaved = 0;
        uint16_t rgftcStandardChpStsh[4] = {};
        bool hasDefaultFonts = false;  // the record holds the default font indexes
        uint16_t cbLSD = 0;
        std::vector<uint32_t> mpstilsd;
    };

    // STD: one style.
    class StyleSheetDescription
    {
    public:
        StyleSheetDescription() = default;
        // codePage: the code page of the one-byte names of Word 6/95 files.
        StyleSheetDescription(const uint8_t* bytes, size_t size, uint16_t cbStdBase, DataBytes dataStream,
                              int32_t formatGeneration, int32_t codePage);

        std::wstring name;
        int32_t sti = 4094;
        bool fScratch = false, fInvalHeight = false, fHasUpe = false, fMassCopy = false;
        int32_t stk = 1;
        int32_t istdBase = 0xFFFFFF;
        uint16_t cupx = 0;
        int32_t istdNext = 0xFFFFFF;
        uint16_t bchUpe = 0;
        bool fAutoRedef = false, fHidden = false, f97LidsSet = false, fCopyLang = false, fPersonalCompose = false,
             fPersonalReply = false, fPersonal = false, fNoHtmlExport = false, fSemiHidden = false, fLocked = false,
             fInternalUse = false;
        int32_t istdLink = 0xFFFFFF;
        bool fHasOriginalStyle = false;
        uint32_t rsid = 0;
        std::unique_ptr<ParagraphPropertyExceptions> papx;
        std::unique_ptr<CharacterPropertyExceptions> chpx;
    };

    class StyleSheet : public IVisitable
    {
    public:
        StyleSheet(const FileInformationBlock& fib, StorageStream* tableStream, DataBytes dataStream, int32_t codePage);

        const StyleSheetDescription* At(size_t istd) const
        {
            return istd < styles.size() ? styles[istd].get() : nullptr;
        }

        std::unique_ptr<StyleSheetInformation> header;
        std::vector<std::unique_ptr<StyleSheetDescription>> styles;  // null for an empty slot
    };
}
