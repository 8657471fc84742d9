#pragma once
// PPTX::FileContainer: a presentation part that has related parts (the
// relationships and the parts themselves are OOX::IFileContainer's). It adds
// the lookups the presentation model makes through a part: the path of an
// image, the target of a link or media file and the hyperlink part related
// under an id, and the first related part of a kind.
//
// PPTX::FindFileInPackageFolder: the last-resort search of an unpacked package
// for a file by name.
#include <cstdint>
#include <string>

#include "ooxml/common/CountedPtr.h"
#include "ooxml/package/File.h"
#include "ooxml/package/FileContainer.h"
#include "ooxml/package/RId.h"

namespace PPTX
{
    class FileContainer : public OOX::IFileContainer
    {
    public:
        explicit FileContainer(OOX::Document* pMainDocument = nullptr) : OOX::IFileContainer(pMainDocument) {}
        FileContainer(const FileContainer&) = default;
        FileContainer& operator=(const FileContainer&) = delete;
        ~FileContainer() override = default;

        // The path of the image part related under the id; empty when there
        // is none or it is no image.
        virtual std::wstring GetPathByRelationshipId(const OOX::RId& rId) const;
        // The target of the outside part related under the id, else the path
        // of the media part related under it, else empty.
        virtual std::wstring GetLinkTargetByRelationshipId(const OOX::RId& rId) const;
        // The path of the embedded-object part related under the id, else
        // empty.
        virtual std::wstring GetOleFromRelationshipId(const OOX::RId& rId) const;

        // The hyperlink part related under the id, or an empty pointer.
        NSCommon::counted_ptr<OOX::HyperLink> GetHyperlink(const OOX::RId& rId) const;
        // The first related part (in the order the parts were added) whose
        // kind has the entry's relationship type; a new part of unknown kind
        // when there is none (never empty).
        OOX::FilePtr FindByType(const OOX::PartTypeEntry& oEntry) const;

        int32_t progressStep = 0;
        bool stopped = false;
    };

    // The full path of the first file under the package root that holds the
    // folder (the folder cut before its last "ppt" segment when that leaves a
    // folder holding the package's "[Content_Types].xml", else the folder
    // itself) whose path contains the name; empty when none does or when the
    // folder or the name is empty. Only regular files inside the root are
    // listed (links are not followed); the listing of a root is kept for the
    // task, so a package is listed once.
    std::wstring FindFileInPackageFolder(std::wstring folder, std::wstring name);
    // Forgets the kept listings (part of the task reset).
    void ClearPackageFolderListings();
    // Registers the presentation model's task state (the kept listings) with
    // the task reset; called once at start-up.
    void RegisterPresentationTaskState();
}
