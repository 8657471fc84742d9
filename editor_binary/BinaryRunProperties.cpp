#include "editor_binary/BinaryRunProperties.h"

#include "ooxml/simpletypes/ComplexTypes_Word.h"

namespace BinDocxRW
{
    void SetColorFromRecord(const CBinaryRunProperties& oRecord, ComplexTypes::Word::CColor& oColor)
    {
        if (oRecord.ColorSet)
        {
            oColor.m_oVal.Init();
            oColor.m_oVal->SetRgb(oRecord.Color.R, oRecord.Color.G, oRecord.Color.B);
        }
        const CBinaryThemeColor& oTheme = oRecord.ThemeColor;
        if (!oRecord.ThemeColorSet || (!oTheme.Auto && !oTheme.ColorSet && !oTheme.TintSet && !oTheme.ShadeSet)) return;
        if (oTheme.Auto && !oRecord.ColorSet)
        {
            oColor.m_oVal.Init();
            oColor.m_oVal->SetValue(SimpleTypes::hexcolorAuto);
        }
        if (oTheme.ColorSet)
        {
            oColor.m_oThemeColor.Init();
            oColor.m_oThemeColor->SetValue(static_cast<SimpleTypes::EThemeColor>(oTheme.Color));
        }
        if (oTheme.TintSet)
        {
            oColor.m_oThemeTint.Init();
            oColor.m_oThemeTint->SetValue(oTheme.Tint);
        }
        if (oTheme.ShadeSet)
        {
            oColor.m_oThemeShade.Init();
            oColor.m_oThemeShade->SetValue(oTheme.Shade);
        }
    }
}
