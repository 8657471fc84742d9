#pragma once
// What the conversion chains share: working subfolders, packed editor
// documents, the encrypted save, and the chains that only run one block into
// a subfolder and pack it.
//
// A chain is (source, target, working folder, task) -> result code. It creates
// its subfolders inside the working folder and leaves them there; only the
// dispatcher removes the working folder.
#include <cstdint>
#include <string>

namespace NSConverter
{
    class CTaskParams;

    // A block writes an unpacked package folder from a source package.
    using PackageBlock = int32_t (*)(const std::wstring& source, const std::wstring& folder, CTaskParams& params);

    // working folder + "/" + name, created.
    std::wstring MakeWorkSubfolder(const std::wstring& workFolder, const std::wstring& name);

    // Reports on standard error that a conversion step is not available yet
    // and returns 0x80041358.
    int32_t ConversionNotAvailable(const std::wstring& what);

    // Encrypts a packed package into the target with the task's save password
    // and document id (agile, or standard when METHOD_CRYPT is "Weak"): 0, or
    // 0x80041350 with no target left behind.
    int32_t EncryptPackedTarget(const std::wstring& packedPackage, const std::wstring& target,
                                const std::wstring& workFolder, CTaskParams& params);

    // Unpacks a packed editor document into folder; 0 or 0x80041350.
    int32_t UnpackEditorPackage(const std::wstring& package, const std::wstring& folder);

    // Writes a package folder as the task's target. With a save password
    // present the folder is packed into working folder + "/" + tomscryptName
    // and encrypted into the target; otherwise it is packed with the package
    // profile.
    int32_t WritePackageTarget(const std::wstring& folder, const std::wstring& target, const std::wstring& workFolder,
                               const std::wstring& tomscryptName, CTaskParams& params);

    // Dispatch-level package chain: run the block into working folder + "/" +
    // subfolder, then pack it into the target. A block failure is reported as
    // 0x80041350 unless passBlockCode is set.
    int32_t RunPackageChain(const std::wstring& source, const std::wstring& target, const std::wstring& workFolder,
                            const std::wstring& subfolder, PackageBlock block, bool passBlockCode, CTaskParams& params);

    // Package-target chains of the variant directions.
    int32_t ChainPpsxToPptx(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p);
    int32_t ChainPotxToPptx(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p);
    int32_t ChainPptmToPptx(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p);
    int32_t ChainPotmToPptx(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p);
    int32_t ChainPpsmToPptx(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p);
    int32_t ChainPotmToPptm(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p);
    int32_t ChainPpsmToPptm(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p);
    int32_t ChainXltxToXlsx(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p);
    int32_t ChainXlsmToXlsx(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p);
    int32_t ChainXltmToXlsx(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p);
    int32_t ChainXltmToXlsm(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p);

    // Folder packing (direction 39) and unpacking (direction 40).
    int32_t ChainFolderToZip(const std::wstring& folder, const std::wstring& zipPath);
    int32_t ChainZipToFolder(const std::wstring& zipPath, const std::wstring& folder);
    // Direction 49: packs the folder of an editor binary into a packed editor
    // document.
    int32_t ChainBinaryFolderToEditorPackage(const std::wstring& binary, const std::wstring& target);

    // True when path lies inside folder (or is folder itself), compared on
    // absolute, lexically normalised paths.
    bool IsPathInsideFolder(const std::wstring& path, const std::wstring& folder);
}
