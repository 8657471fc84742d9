#include "editor_binary/BookmarkStartItem.h"

#include "editor_binary/BinaryStreamReader.h"
#include "ooxml/docx/logic/RangeMarks.h"

namespace NSBinPptxRW
{
    int ReadBookmarkStartItem(CBinaryStreamReader& oReader, uint8_t nType, int32_t nLength,
                              OOX::Logic::CBookmarkStart& oStart)
    {
        switch (nType)
        {
            case 0:
            {
                SimpleTypes::CDecimalNumber<0> oId;
                oId.SetValue(oReader.ReadInt32());
                oStart.m_oId = oId;
                return 0;
            }
            case 1: oStart.m_sName = oReader.ReadUtf16Bytes(nLength); return 0;
            case 2:
            {
                // 0 next, 1 previous; another value sets nothing.
                const uint8_t nValue = oReader.ReadUInt8();
                if (nValue > SimpleTypes::displacedbycustomxmlPrev) return 0;
                SimpleTypes::CDisplacedByCustomXml<0> oDisplaced;
                oDisplaced.SetValue(static_cast<SimpleTypes::EDisplacedByCustomXml>(nValue));
                oStart.m_oDisplacedByCustomXml = oDisplaced;
                return 0;
            }
            case 3:
            {
                SimpleTypes::CDecimalNumber<0> oColumn;
                oColumn.SetValue(oReader.ReadInt32());
                oStart.m_oColFirst = oColumn;
                return 0;
            }
            case 4:
            {
                SimpleTypes::CDecimalNumber<0> oColumn;
                oColumn.SetValue(oReader.ReadInt32());
                oStart.m_oColLast = oColumn;
                return 0;
            }
            default: return 1;
        }
    }
}
