#pragma once
// The document-properties parts of a package: OOX::CApp, the extended
// properties ("docProps/app.xml"), and OOX::CCore, the core properties
// ("docProps/core.xml"). Both are plain parts without children; converters
// that write new packages make them with defaults.
//
// Their copies from the presentation model's properties (FromPptx) are
// defined with that model (library ooxml_pptx): the package layer does not
// depend on the presentation model.
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/package/File.h"

namespace PPTX
{
    class App;
    class Core;
}

namespace OOX
{
    class CApp : public File
    {
    public:
        explicit CApp(Document* pMainDocument);
        CApp(Document* pMainDocument, const CPartPath& oFilePath);

        // Reads the members found under the root "Properties"; a file that
        // is missing, not well-formed or has another root changes nothing.
        void ReadPart(const CPartPath& oFilePath) override;
        // Saves the part and registers it; false (logged, nothing
        // registered, no file left) when the file could not be written.
        [[nodiscard]] bool WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                                     CContentTypes& oContentTypes) const override;
        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override;
        CPartPath PartFileName() const override;

        // The part's XML text (declaration included).
        std::wstring ToXmlText() const;

        // Application from the environment variable APPLICATION_NAME (or the
        // product name), AppVersion the program's version.
        void SetApplication();
        // SetApplication, DocSecurity 0, the four flags false.
        void SetDefaults();
        void SetAppVersion(const std::string& version);
        void SetDocSecurity(int value) { m_nDocSecurity = value; }
        void SetHyperlinksChanged(bool value) { m_bHyperlinksChanged = value; }
        void SetLinksUpToDate(bool value) { m_bLinksUpToDate = value; }
        void SetScaleCrop(bool value) { m_bScaleCrop = value; }
        void SetSharedDoc(bool value) { m_bSharedDoc = value; }

        // Every property the presentation model's part holds replaces the
        // member of the same element name (defined in ooxml_pptx).
        void FromPptx(const PPTX::App& oApp);

        NSCommon::nullable_string m_sApplication;
        NSCommon::nullable_string m_sAppVersion;
        NSCommon::nullable_int m_nCharacters;
        NSCommon::nullable_int m_nCharactersWithSpaces;
        NSCommon::nullable_string m_sCompany;
        NSCommon::nullable_int m_nDocSecurity;
        NSCommon::nullable_int m_nHiddenSlides;
        NSCommon::nullable_string m_sHyperlinkBase;
        NSCommon::nullable_bool m_bHyperlinksChanged;
        NSCommon::nullable_int m_nLines;
        NSCommon::nullable_bool m_bLinksUpToDate;
        NSCommon::nullable_string m_sManager;
        NSCommon::nullable_int m_nMMClips;
        NSCommon::nullable_int m_nNotes;
        NSCommon::nullable_int m_nPages;
        NSCommon::nullable_int m_nParagraphs;
        NSCommon::nullable_string m_sPresentationFormat;
        NSCommon::nullable_bool m_bScaleCrop;
        NSCommon::nullable_bool m_bSharedDoc;
        NSCommon::nullable_int m_nSlides;
        NSCommon::nullable_string m_sTemplate;
        NSCommon::nullable_int m_nTotalTime;
        NSCommon::nullable_int m_nWords;
    };

    class CCore : public File
    {
    public:
        explicit CCore(Document* pMainDocument);
        CCore(Document* pMainDocument, const CPartPath& oFilePath);

        // Reads the members found under the root "cp:coreProperties"; a file
        // that is missing, not well-formed or has another root changes
        // nothing.
        void ReadPart(const CPartPath& oFilePath) override;
        [[nodiscard]] bool WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                                     CContentTypes& oContentTypes) const override;
        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override;
        CPartPath PartFileName() const override;

        std::wstring ToXmlText() const;

        void SetCreator(std::wstring value) { m_sCreator = std::move(value); }
        void SetLastModifiedBy(std::wstring value) { m_sLastModifiedBy = std::move(value); }
        // lastModifiedBy present and empty.
        void SetDefaults() { m_sLastModifiedBy = std::wstring(); }

        // Defined in ooxml_pptx.
        void FromPptx(const PPTX::Core& oCore);

        NSCommon::nullable_string m_sCategory;
        NSCommon::nullable_string m_sContentStatus;
        NSCommon::nullable_string m_sCreated;
        NSCommon::nullable_string m_sCreator;
        NSCommon::nullable_string m_sDescription;
        NSCommon::nullable_string m_sIdentifier;
        NSCommon::nullable_string m_sKeywords;
        NSCommon::nullable_string m_sLanguage;
        NSCommon::nullable_string m_sLastModifiedBy;
        NSCommon::nullable_string m_sLastPrinted;
        NSCommon::nullable_string m_sModified;
        NSCommon::nullable_string m_sRevision;
        NSCommon::nullable_string m_sSubject;
        NSCommon::nullable_string m_sTitle;
        NSCommon::nullable_string m_sVersion;
    };

    // The product name and version that written packages carry.
    inline constexpr std::wstring_view kApplicationName = L"Quillstack";
    inline constexpr std::string_view kApplicationVersion = "6.0.1.37";
}
