#pragma once
// Macro projects: the VBA project ("vbaProject.bin", a part with
// relationships of its own) and the editor's script project
// ("jsaProject.bin"). Both are opaque files; the part only holds their path.
// A project part registers itself with its package root while it is made.
// Their editor binary forms are functions of the editor binary library
// (editor_binary/PackagePartsBinary.h).
#include <string>

#include "ooxml/package/FileContainer.h"
#include "ooxml/package/Media.h"

namespace OOX
{
    class VbaProject : public Media, public IFileContainer
    {
    public:
        explicit VbaProject(Document* pMainDocument);
        VbaProject(Document* pMainDocument, const std::wstring& sRootPath, const CPartPath& oFilePath);
        VbaProject(const VbaProject&) = delete;
        VbaProject& operator=(const VbaProject&) = delete;

        // Registers the content type under the file's name and writes the
        // project's own children and relationships; the project file itself
        // must already be in place.
        bool WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                       CContentTypes& oContentTypes) const override;
        PartTypeEntry PartType() const override;
        // Always the entry's (empty) folder: beside the main part.
        CPartPath PartFolder() const override;
        virtual void ReadPart(const std::wstring& sRootPath, const CPartPath& oFilePath);
        using Media::ReadPart;
    };

    class JsaProject : public Media
    {
    public:
        explicit JsaProject(Document* pMainDocument);
        JsaProject(Document* pMainDocument, const CPartPath& oFilePath);

        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override;
        CPartPath PartFileName() const override;
    };
}
