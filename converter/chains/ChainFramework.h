#pragma once
// What the conversion chains share: working subfolders, packed editor
// documents, the encrypted save, the package chains of the direction table
// and the chains of folders and archives.
//
// A chain creates its subfolders inside the working folder and leaves them
// there; only the task runner removes the working folder.
#include "converter/chains/ChainContext.h"

#include <cstdint>
#include <string>

namespace NSConverter
{
    class CTaskParams;

    // working folder + "/" + name, created.
    std::wstring MakeWorkSubfolder(const std::wstring& workFolder, const std::wstring& name);

    // Reports on standard error that a conversion step is not available
    // ("This conversion is not available yet: " + what)
    // and returns RESULT_NO_DIRECTION.
    [[nodiscard]] int32_t ConversionNotAvailable(const std::wstring& what);

    // Encrypts a packed package into the target with the task's save password
    // and document id (agile, or standard when METHOD_CRYPT is "Weak"):
    // RESULT_OK, or RESULT_STEP_FAILED with no target left behind.
    [[nodiscard]] int32_t EncryptPackedTarget(const std::wstring& packedPackage, const std::wstring& target,
                                              const std::wstring& workFolder, const CTaskParams& params);

    // Unpacks a packed editor document into folder: RESULT_OK or
    // RESULT_STEP_FAILED.
    [[nodiscard]] int32_t UnpackEditorPackage(const std::wstring& package, const std::wstring& folder);
    // The editor binary of a packed editor document as the target: the
    // package is unpacked into a new folder inside the working folder, its
    // "Editor.bin" written as the target and its "media" images into "media"
    // beside the target (files of the same name replaced, links replaced and
    // never followed). No other file beside the target is written, whatever
    // the package holds and however its unpacking ends.
    [[nodiscard]] int32_t WriteEditorBinaryTarget(const std::wstring& package, const std::wstring& target,
                                                  const std::wstring& workFolder);

    // Writes a package folder as the task's target. With a save password
    // present the folder is packed into working folder + "/" + tomscryptName
    // and encrypted into the target; otherwise it is packed with the package
    // profile.
    [[nodiscard]] int32_t WritePackageTarget(const std::wstring& folder, const std::wstring& target,
                                             const std::wstring& workFolder, const std::wstring& tomscryptName,
                                             const CTaskParams& params);

    // The package chain of a direction row: run the block from the source into
    // working folder + "/" + subfolder, then pack that folder into the target
    // (through the encrypted save with a non-empty save password). A block
    // failure is RESULT_STEP_FAILED.
    [[nodiscard]] int32_t RunPackageChain(const CChainContext& context, const std::wstring& subfolder,
                                          PackageBlock block);
    // The packing step of a package chain: the folder into the target,
    // through the encrypted save with a non-empty save password.
    [[nodiscard]] int32_t WriteChainPackage(const CChainContext& context, const std::wstring& folder);

    // Packs a folder into a ZIP file that must not lie inside it (directions
    // FOLDER_TO_ZIP; the source is the folder).
    [[nodiscard]] int32_t PackFolderToZip(const std::wstring& folder, const std::wstring& zipPath);
    // Packs the folder of an editor binary into a packed editor document that
    // must not lie inside it.
    [[nodiscard]] int32_t PackBinaryFolder(const std::wstring& binary, const std::wstring& target);

    // Chains of folders, archives and editor documents.
    [[nodiscard]] int32_t ChainFolderToZip(const CChainContext& context);  // the source folder into the target ZIP
    [[nodiscard]] int32_t ChainZipToFolder(const CChainContext& context);  // the source ZIP into the target folder
    [[nodiscard]] int32_t ChainEditorPackageToBinary(const CChainContext& context);  // WriteEditorBinaryTarget
    [[nodiscard]] int32_t ChainBinaryToEditorPackage(const CChainContext& context);  // PackBinaryFolder
    // Page-command streams, formats given: to PDF or images (not available);
    // any other target has no direction.
    [[nodiscard]] int32_t ChainFromPageCommands(const CChainContext& context);

    // True when path lies inside folder (or is folder itself), compared on
    // absolute, lexically normalised paths.
    bool IsPathInsideFolder(const std::wstring& path, const std::wstring& folder);
}
