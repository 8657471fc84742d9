#pragma once
// PPTX::App: the extended document properties ("docProps/app.xml") in the
// presentation model: read from the part's file, written as XML through the
// XML writer object, and carried as record 1 of every editor binary.
#include <span>
#include <string>
#include <vector>

#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/Logic/HeadingVariant.h"
#include "ooxml/pptx/WrapperFile.h"

namespace PPTX
{
    class App;

    // One scalar property: its element name, its attribute index in the
    // record of the editor binary and the member that holds it (one of the
    // three is set).
    struct AppProperty
    {
        const wchar_t* name;
        int recordIndex;
        NSCommon::nullable_string App::*text;
        NSCommon::nullable_int App::*number;
        NSCommon::nullable_bool App::*flag;
    };

    class App : public WrapperFile
    {
    public:
        explicit App(OOX::Document* pMainDocument = nullptr) noexcept : WrapperFile(pMainDocument) {}
        App(OOX::Document* pMainDocument, const OOX::CPartPath& oFilePath, FileMap& oReadParts);

        using WrapperFile::ReadPart;
        // Replaces every property and both lists from the file. A file that
        // is missing or not well-formed leaves the part empty.
        void ReadPart(const OOX::CPartPath& oFilePath, FileMap& oReadParts) override;
        OOX::PartTypeEntry PartType() const override;
        OOX::CPartPath PartFolder() const override { return PartType().DefaultFolder(); }
        OOX::CPartPath PartFileName() const override { return PartType().DefaultFileName(); }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        // The scalar properties in the order of the XML part.
        static std::span<const AppProperty> Properties() noexcept;

        NSCommon::nullable_string Template;
        NSCommon::nullable_int TotalTime;
        NSCommon::nullable_int Words;
        NSCommon::nullable_string Application;
        NSCommon::nullable_string PresentationFormat;
        NSCommon::nullable_int Paragraphs;
        NSCommon::nullable_int Slides;
        NSCommon::nullable_int Notes;
        NSCommon::nullable_int HiddenSlides;
        NSCommon::nullable_int MMClips;
        NSCommon::nullable_bool ScaleCrop;
        std::vector<Logic::HeadingVariant> HeadingPairs;
        std::vector<Logic::PartTitle> TitlesOfParts;
        NSCommon::nullable_string Company;
        NSCommon::nullable_bool LinksUpToDate;
        NSCommon::nullable_bool SharedDoc;
        NSCommon::nullable_bool HyperlinksChanged;
        NSCommon::nullable_string AppVersion;
        NSCommon::nullable_int Characters;
        NSCommon::nullable_int CharactersWithSpaces;
        NSCommon::nullable_int DocSecurity;
        NSCommon::nullable_string HyperlinkBase;
        NSCommon::nullable_int Lines;
        NSCommon::nullable_string Manager;
        NSCommon::nullable_int Pages;
    };
}
