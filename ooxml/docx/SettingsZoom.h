#pragma once
// w:zoom of the document settings: its attributes are read (no writer).

#include "ooxml/common/Nullable.h"
#include "ooxml/simpletypes/SimpleTypes_WordKeywords.h"
#include "ooxml/simpletypes/SimpleTypes_SharedPercent.h"

namespace XmlUtils
{
    class CXmlLiteReader;
}

namespace OOX::Settings
{
    class CZoom
    {
    public:
        CZoom() = default;
        // Reads "w:percent" and "w:val"; a later occurrence replaces an
        // earlier one.
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        SimpleTypes::CDecimalNumberOrPercent m_oPercent;  // w:percent: number and "%" flag
        NSCommon::nullable<SimpleTypes::CZoom<>> m_oVal;  // w:val
    };
}
