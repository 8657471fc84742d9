#pragma once
// Chains of tasks that name both formats: every source of a family goes to one
// chain, which routes the document through the family's hub (the unpacked
// DOCX, XLSX or PPTX folder, or the family's "Editor.bin") to the target.
// Also the chains of decrypted containers, which go on with the chain of the
// decrypted package's family.
#include "converter/chains/ChainContext.h"

#include <cstdint>
#include <string>

namespace NSConverter
{
    // Packed editor documents (the source format names the kind).
    [[nodiscard]] int32_t ChainFromEditorPackage(const CChainContext& context);
    // Editor binaries of each kind.
    [[nodiscard]] int32_t ChainFromTextBinary(const CChainContext& context);
    [[nodiscard]] int32_t ChainFromSheetBinary(const CChainContext& context);
    [[nodiscard]] int32_t ChainFromSlideBinary(const CChainContext& context);

    // Office sources of each family.
    [[nodiscard]] int32_t ChainFromDocument(const CChainContext& context);
    [[nodiscard]] int32_t ChainFromSpreadsheet(const CChainContext& context);
    [[nodiscard]] int32_t ChainFromPresentation(const CChainContext& context);
    // A plain package (DOCX, XLSX or PPTX, as the decrypt step hands it on):
    // the chain of its family.
    [[nodiscard]] int32_t ChainFromOfficePackage(const CChainContext& context);

    // A package (as the decrypt step hands it on) to the editor binary of its
    // family at the target, and to a packed editor document (the binary
    // written into the working subfolder "oot_unpacked", then packed).
    [[nodiscard]] int32_t ChainPackageToEditorBinary(const CChainContext& context);
    [[nodiscard]] int32_t ChainPackageToEditorPackage(const CChainContext& context);

    // From a family's hub folder to the context's target and target format.
    [[nodiscard]] int32_t MakeTargetFromDocxFolder(const CChainContext& context, const std::wstring& folder);
    [[nodiscard]] int32_t MakeTargetFromPptxFolder(const CChainContext& context, const std::wstring& folder);
    // sourcePackage: the spreadsheet package the folder was unpacked from
    // (may be empty).
    [[nodiscard]] int32_t MakeTargetFromXlsxFolder(const CChainContext& context, const std::wstring& folder,
                                                   const std::wstring& sourcePackage);

    // Sets the main content type of an unpacked package to that of the target
    // variant (whatever variant of the family it was) and, when the target may
    // not carry macros, removes the VBA project.
    [[nodiscard]] int32_t SetPackageVariant(const std::wstring& folder, int targetFormat);
    // True for the macro-enabled package formats (DOCM, DOTM, PPTM, PPSM, POTM,
    // XLSM, XLTM).
    bool IsMacroEnabledFormat(int format);
}
