#include "legacy/ppt/model/Declared.h"

#include "platform/bedrock/Log.h"

namespace PPT_FORMAT
{
    void CTextStyles::CopyLevels(CTextStyles& target, const CTextStyles& source)
    {
        for (size_t i = 0; i < target.Levels.size(); ++i)
            target.Levels[i] = source.Levels[i];
    }

    void CTextStyles::SetLanguage(CTextStyles& target, std::optional<uint16_t> language)
    {
        if (!language) return;
        for (auto& level : target.Levels)
            if (level) level->Language = language;
    }

    bool ResolveSchemeColour(ODRAW::CColor&, const CTheme*)
    {
        NSLog::Debug("scheme colour not resolved: the theme model is not built yet");
        return false;
    }
}

bool CUnknownRecord::ReadFromStream(const CRecordHeader& header)
{
    Header = header;
    NSLog::Debug("legacy presentation record skipped: records are not read yet");
    return false;
}
