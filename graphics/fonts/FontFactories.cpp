// Interface constructors and the exported factories of the font objects.
#include "graphics/fonts/FontFile.h"
#include "graphics/fonts/FontList.h"
#include "graphics/fonts/FontManager.h"
#include "graphics/fonts/FontStreams.h"
#include "graphics/fonts/Fonts.h"

namespace NSFonts
{

    IFontPath::IFontPath() = default;
    IFontStream::IFontStream() = default;
    IApplicationFontStreams::IApplicationFontStreams() = default;
    IFontFile::IFontFile() = default;
    IFontsCache::IFontsCache() = default;
    IFontList::IFontList() = default;
    IApplicationFonts::IApplicationFonts() = default;
    IFontManager::IFontManager() = default;
    CApplicationFontsSymbolsChecker::~CApplicationFontsSymbolsChecker() = default;

    IApplicationFonts* NSApplication::Create() { return new CApplicationFonts(); }
    IApplicationFontStreams* NSApplicationFontStream::Create() { return new CApplicationFontStreams(); }
    IFontsCache* NSFontCache::Create() { return new CFontsCache(); }
    IFontFile* NSFontFile::Create() { return new CFontFile(); }
    IFontManager* NSFontManager::Create() { return new CFontManager(); }
    IFontPath* NSFontPath::Create() { return new CFontPath(); }
    IFontStream* NSStream::Create() { return new CFontStream(); }

}  // namespace NSFonts
