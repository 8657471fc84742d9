#pragma once
// The vertical position of an anchored word-processing drawing
// (wp:positionV): where it is measured from (no children, no writer).

#include "ooxml/common/Nullable.h"
#include "ooxml/simpletypes/SimpleTypes_DrawingKeywords.h"

namespace XmlUtils
{
    class CXmlLiteReader;
}

namespace OOX::Drawing
{
    class CPosV
    {
    public:
        CPosV() = default;
        // Reads "relativeFrom" (no prefix); the first occurrence wins.
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<SimpleTypes::CRelFromV<>> m_oRelativeFrom;
    };
}
