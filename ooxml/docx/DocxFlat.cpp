#include "ooxml/docx/DocxFlat.h"

#include "ooxml/docx/logic/ReadSupport.h"
#include "ooxml/package/FileTypes.h"

namespace OOX
{
    CDocxFlat::CDocxFlat()
        : File(this), WritingElement(nullptr), m_oComments(this), m_oFootnotes(this), m_oEndnotes(this)
    {
    }

    CDocxFlat::~CDocxFlat() = default;

    void CDocxFlat::ReadPart(const CPartPath&) { Logic::LogNotReadYet(L"w:wordDocument"); }

    PartTypeEntry CDocxFlat::PartType() const { return FileTypes::Unknown; }
}
