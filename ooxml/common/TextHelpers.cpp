#include "ooxml/common/TextHelpers.h"

namespace NSCommon
{
    void MakeLowerInPlace(std::wstring& text) noexcept
    {
        for (wchar_t& c : text)
            if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c + 32);
    }

    std::wstring ToLowerText(std::wstring_view text)
    {
        std::wstring out(text);
        MakeLowerInPlace(out);
        return out;
    }
}
