#include "converter/FileFormats.h"

namespace NSFileFormats
{
    bool IsKnownFormat(int nFormat)
    {
        for (const FormatRow& row : kFormatTable)
            if (row.code == nFormat) return true;
        return false;
    }

    std::wstring FormatToExtension(int nFormat)
    {
        for (const FormatRow& row : kFormatTable)
            if (row.code == nFormat) return row.extension;
        return std::wstring();
    }

    int ExtensionToFormat(const std::wstring& sExtension)
    {
        for (const FormatRow& row : kFormatTable)
            if (row.back && sExtension == row.extension) return row.code;
        return FORMAT_UNKNOWN;
    }

    std::wstring ThumbnailExtension(int nThumbnailFormat)
    {
        switch (nThumbnailFormat)
        {
            case 1: return L".bmp";
            case 2: return L".gif";
            case 3: return L".jpg";
            default: return L".png";
        }
    }
}
