#include "ooxml/docx/DeclaredParts.h"

#include "ooxml/docx/Docx.h"
#include "ooxml/docx/logic/ReadSupport.h"
#include "ooxml/package/FileTypes.h"

namespace OOX
{
    void CDeclaredPart::ReadPart(const CPartPath& oFilePath) { Logic::LogNotReadYet(oFilePath.GetFilename()); }

#define DOCX_DECLARED_PART_IMPL(Name, Member, Entry)                                                                   \
    Name::Name(Document* pMainDocument) : CDeclaredPart(pMainDocument)                                                 \
    {                                                                                                                  \
        if (CDocx* pDocx = PackageOf(pMainDocument)) pDocx->Member = this;                                             \
    }                                                                                                                  \
    PartTypeEntry Name::PartType() const { return FileTypes::Entry; }
    DOCX_DECLARED_PART_IMPL(CStyles, m_pStyles, Style)
    DOCX_DECLARED_PART_IMPL(CNumbering, m_pNumbering, Numbering)
    DOCX_DECLARED_PART_IMPL(CFontTable, m_pFontTable, FontTable)
    DOCX_DECLARED_PART_IMPL(CSettings, m_pSettings, Setting)
#undef DOCX_DECLARED_PART_IMPL
}
