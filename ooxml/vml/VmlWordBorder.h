#pragma once
// The word-processing VML border elements (wd:borderbottom, wd:borderleft,
// wd:borderright, wd:bordertop).
// The members that hold its simple values; no reader or writer.

#include "ooxml/common/Nullable.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"
#include "ooxml/simpletypes/SimpleTypes_VmlKeywords.h"
#include "ooxml/simpletypes/SimpleTypes_VmlBorderTextShape.h"

namespace OOX
{
    class Document;
}

namespace OOX::VmlWord
{
    class CBorder
    {
    public:
        // Keeps the document; the side is not known yet (0); the writer knows
        // 637 bottom, 638 left, 639 right and 640 top.
        explicit CBorder(OOX::Document* pMainDocument = nullptr) : m_pMainDocument(pMainDocument) {}

        OOX::Document* m_pMainDocument;
        int m_eType = 0;
        NSCommon::nullable<SimpleTypes::CBorderShadow<>> m_oShadow;  // wd:shadow
        NSCommon::nullable<SimpleTypes::CBorderType<>> m_oType;      // wd:type
        NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oWidth;  // wd:width
    };
}
