#include "graphics/fonts/FreeTypeApi.h"

namespace NSFonts
{
    TX_LAZY_ACCESSOR(CFreeTypeApi, FreeTypeApi, TX_FREETYPE_SONAME, TX_FREETYPE_FUNCTIONS)

    bool InitFreeType(FT_Library* lib)
    {
        const CFreeTypeApi* api = FreeTypeApi();
        return api && api->FT_Init_FreeType(lib) == 0;
    }
}
