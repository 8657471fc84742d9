#pragma once
// OOX::Spreadsheet::CWorksheet: one sheet of a spreadsheet model, a package
// part with relationships of its own. It holds the part's catalogue entry and
// the registration of outside hyperlink targets; reading and writing the
// sheet's XML is left to the class that derives from it.
#include <string>

#include "ooxml/package/File.h"
#include "ooxml/package/FileContainer.h"
#include "ooxml/package/RId.h"

namespace OOX
{
    class Document;
}

namespace OOX::Spreadsheet
{
    class CWorksheet : public OOX::File, public OOX::IFileContainer
    {
    public:
        // An empty worksheet of the document; its related parts are made by
        // the spreadsheet part factory.
        explicit CWorksheet(OOX::Document* pDocument);
        CWorksheet(const CWorksheet&) = delete;
        CWorksheet& operator=(const CWorksheet&) = delete;

        // The worksheet entry of the part catalogue (also for a chart sheet
        // read into a worksheet).
        OOX::PartTypeEntry PartType() const override;
        OOX::CPartPath PartFolder() const override;
        OOX::CPartPath PartFileName() const override;

        // The relationship id the worksheet uses for an outside hyperlink
        // target: the one registered for the target (compared exactly), or a
        // new hyperlink part registered under the next free id.
        OOX::RId GetOrAddHyperlinkId(const std::wstring& sTarget);
    };
}
