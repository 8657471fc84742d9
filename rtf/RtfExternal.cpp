// ADAPTER (to be replaced by the owners' calls once they are on main):
// - code-page names and the locale table belong to the legacy spreadsheet
//   core (legacy/xls): CodePageCharsetName, LcidToCodePage, the culture names;
// - metafile bounds to the metafile reader of the drawing library
//   (MetaFile::Create);
// - the legacy custom-shape path to the shape catalogue
//   (CPPTShape::NewShapeForType and its path builder).
// Until then: no charset names (code pages go to the code-page layer by
// number), culture names from ICU, no language code pages, no metafile
// bounds and no custom paths.
#include "rtf/RtfExternal.h"

#include <unicode/uloc.h>

namespace RtfUtils
{
    std::string CodePageCharsetName(int) { return std::string(); }

    int LanguageCodePage(int32_t) { return 0; }

    std::wstring LanguageCultureName(int32_t lcid)
    {
        if (lcid <= 0) return std::wstring();
        char name[64] = {};
        UErrorCode error = U_ZERO_ERROR;
        const int32_t length = uloc_getLocaleForLCID(static_cast<uint32_t>(lcid), name, sizeof(name) - 1, &error);
        if (U_FAILURE(error) || length <= 0) return std::wstring();
        std::wstring result;
        for (int32_t i = 0; i < length && name[i]; ++i)
        {
            if (name[i] == '@') break;
            result += name[i] == '_' ? L'-' : static_cast<wchar_t>(name[i]);
        }
        return result;
    }

    bool MetafileSize(const std::wstring&, NSFonts::IApplicationFonts*, double&, double&) { return false; }

    std::wstring LegacyShapeVmlPath(int32_t, int32_t, int32_t, const int32_t*, int32_t,
                                    const std::vector<std::pair<int32_t, int32_t>>&, const std::vector<int32_t>&)
    {
        return std::wstring();
    }
}
