#pragma once
// PPTX::Core: the core document properties ("docProps/core.xml") in the
// presentation model: fifteen texts, read from the part's file, written as
// XML through the XML writer object, and carried as record 2 of every editor
// binary.
#include <span>
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/WrapperFile.h"

namespace PPTX
{
    class Core;

    // One property: its XML element, its attribute index in the record of
    // the editor binary and its member.
    struct CoreProperty
    {
        const wchar_t* element;
        int recordIndex;
        NSCommon::nullable_string Core::*member;
    };

    class Core : public WrapperFile
    {
    public:
        explicit Core(OOX::Document* pMainDocument = nullptr) noexcept : WrapperFile(pMainDocument) {}
        Core(OOX::Document* pMainDocument, const OOX::CPartPath& oFilePath, FileMap& oReadParts);

        using WrapperFile::ReadPart;
        // Every property from the file (an absent element gives empty text).
        // A file that is missing or not well-formed leaves the part empty.
        void ReadPart(const OOX::CPartPath& oFilePath, FileMap& oReadParts) override;
        OOX::PartTypeEntry PartType() const override;
        OOX::CPartPath PartFolder() const override { return PartType().DefaultFolder(); }
        OOX::CPartPath PartFileName() const override { return PartType().DefaultFileName(); }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        // The properties in the order of the XML part.
        static std::span<const CoreProperty> Properties() noexcept;

        NSCommon::nullable_string category;
        NSCommon::nullable_string contentStatus;
        NSCommon::nullable_string created;
        NSCommon::nullable_string creator;
        NSCommon::nullable_string description;
        NSCommon::nullable_string identifier;
        NSCommon::nullable_string keywords;
        NSCommon::nullable_string language;
        NSCommon::nullable_string lastModifiedBy;
        NSCommon::nullable_string lastPrinted;
        NSCommon::nullable_string modified;
        NSCommon::nullable_string revision;
        NSCommon::nullable_string subject;
        NSCommon::nullable_string title;
        NSCommon::nullable_string version;
    };
}
