#pragma once
// OOX::CWebSettings, the web-settings part ("webSettings.xml"): whether PNG
// images are allowed and how the document is optimised for a browser. Other
// children of the part are not kept.
#include "ooxml/common/Nullable.h"
#include "ooxml/package/File.h"

namespace ComplexTypes::Word
{
    template<int D>
    class COnOff2;
    class COptimizeForBrowser;
}

namespace OOX
{
    class CWebSettings : public File
    {
    public:
        // Then ReadPart (not registered with the package root).
        CWebSettings(Document* pMainDocument, const CPartPath& oFilePath);
        CWebSettings(const CWebSettings&) = delete;
        CWebSettings& operator=(const CWebSettings&) = delete;
        ~CWebSettings() override;

        // The children of a "w:webSettings" root; another root reads nothing.
        void ReadPart(const CPartPath& oFilePath) override;
        // The declaration, w:allowPNG and w:optimizeForBrowser when held;
        // registers the part's content type.
        [[nodiscard]] bool WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                                     CContentTypes& oContentTypes) const override;
        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override;
        CPartPath PartFileName() const override;
        // The part's text as written.
        std::wstring ToXmlText() const;

        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oAllowPNG;
        NSCommon::nullable<ComplexTypes::Word::COptimizeForBrowser> m_oOptimizeForBrowser;
    };
}
