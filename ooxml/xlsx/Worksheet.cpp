#include "ooxml/xlsx/Worksheet.h"

#include "ooxml/package/FileTypes.h"

namespace OOX::Spreadsheet
{
    CWorksheet::CWorksheet(OOX::Document* pDocument) : OOX::File(pDocument), OOX::IFileContainer(pDocument)
    {
        m_bSpreadsheets = true;
    }

    OOX::PartTypeEntry CWorksheet::PartType() const { return OOX::FileTypes::Worksheet; }

    OOX::CPartPath CWorksheet::PartFolder() const { return OOX::FileTypes::Worksheet.DefaultFolder(); }

    OOX::CPartPath CWorksheet::PartFileName() const { return OOX::FileTypes::Worksheet.DefaultFileName(); }

    OOX::RId CWorksheet::GetOrAddHyperlinkId(const std::wstring& sTarget)
    {
        const std::wstring sId = FindHyperlinkId(sTarget);
        if (!sId.empty()) return OOX::RId(sId);
        // The target is kept exactly as given (rooted when it starts with
        // "/"); registering the part also records it in the hyperlink table.
        const OOX::CPartPath oTarget(sTarget, false);
        return AddWithNewId(OOX::FilePtr(new OOX::HyperLink(OOX::File::m_pMainDocument, oTarget)));
    }
}
