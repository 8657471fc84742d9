#pragma once
// Macro projects: the VBA project ("vbaProject.bin", a part with
// relationships of its own) and the editor's script project
// ("jsaProject.bin"). Both are opaque files; the part only holds their path.
// A project part registers itself with its package root while it is made.
#include <string>

#include "ooxml/package/FileContainer.h"
#include "ooxml/package/Media.h"

namespace NSBinPptxRW
{
    class CBinaryFileWriter;
    class CBinaryStreamReader;
}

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

        // The editor binary form: an attribute block holding the project's
        // file name; the file itself goes into the writer's media folder.
        // Reading starts at the record's length (after its type byte), copies
        // the named file from the source's media folder to "vbaProject.bin"
        // in the package being produced and ends after the record. Both answer
        // false when the project file could not be written where it belongs
        // (a name that leaves the media folder, or a source that is not there,
        // copies nothing and is no failure).
        // Defined with the editor binary stream (library editor_binary), so
        // only code that links that library calls them.
        [[nodiscard]] bool WriteEditorBinary(NSBinPptxRW::CBinaryFileWriter& oWriter) const;
        [[nodiscard]] bool ReadEditorBinary(NSBinPptxRW::CBinaryStreamReader& oReader);
    };

    class JsaProject : public Media
    {
    public:
        explicit JsaProject(Document* pMainDocument);
        JsaProject(Document* pMainDocument, const CPartPath& oFilePath);

        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override;
        CPartPath PartFileName() const override;

        // The editor binary form: the project's bytes as they are (nothing
        // when the file cannot be read). Reading takes a checked length and
        // that many bytes, stored as "jsaProject.bin" in the package being
        // produced; reading answers false when that file could not be
        // written. Defined with the editor binary stream (editor_binary).
        void WriteEditorBinary(NSBinPptxRW::CBinaryFileWriter& oWriter) const;
        [[nodiscard]] bool ReadEditorBinary(NSBinPptxRW::CBinaryStreamReader& oReader);
    };
}
