#pragma once
// Variants of one Office Open XML kind (document, template, slide show,
// macro-enabled) differ in the main content type registered in
// "[Content_Types].xml", and macro-enabled ones also carry macros. These
// blocks convert between variants without loading any object model: unpack,
// rewrite the main content type and, where the target may not carry macros,
// remove the macro content.
//
// Parts these steps read whole are read under the task's cap on parts read
// whole (PackageParts.h): a larger part ends the step with RESULT_INPUT_LIMIT.
// The macro removal itself is MacroRemoval.h.
#include <cstdint>
#include <string>
#include <vector>

namespace NSConverter
{
    // Main content types of the package variants.
    namespace NSContentTypes
    {
        extern const wchar_t* const kDocx;
        extern const wchar_t* const kDocm;
        extern const wchar_t* const kDotx;
        extern const wchar_t* const kDotm;
        extern const wchar_t* const kPptx;
        extern const wchar_t* const kPpsx;
        extern const wchar_t* const kPptm;
        extern const wchar_t* const kPpsm;
        extern const wchar_t* const kPotx;
        extern const wchar_t* const kPotm;
        extern const wchar_t* const kXlsx;
        extern const wchar_t* const kXlsm;
        extern const wchar_t* const kXltx;
        extern const wchar_t* const kXltm;
    }
    // Main content type of a package format code; empty for other codes.
    // The file of a part in an unpacked package folder; a name that is missing
    // exactly is looked up ignoring letter case, since packages made on
    // case-insensitive systems write "[content_types].xml" and the like.
    std::wstring PackageFile(const std::wstring& folder, const std::wstring& name);
    std::wstring ContentTypesPath(const std::wstring& folder);

    std::wstring MainContentTypeOf(int format);

    // Every occurrence of oldText (not empty) replaced by newText.
    std::wstring ReplaceAllText(const std::wstring& text, const std::wstring& oldText, const std::wstring& newText);

    // Rewrites the main content type in folder's "[Content_Types].xml": 0, or
    // RESULT_STEP_FAILED when the rewritten file cannot be saved
    // (RESULT_INPUT_LIMIT when it is larger than the part cap). A missing or
    // unreadable file is nothing to do (0).
    [[nodiscard]] int32_t ReplaceMainContentType(const std::wstring& folder, const std::wstring& oldType,
                                                 const std::wstring& newType);
    // Every one of oldTypes replaced by newType; the file is saved only when
    // that changed it. A missing or unreadable file is nothing to do.
    [[nodiscard]] int32_t ReplaceMainContentTypes(const std::wstring& folder, const std::vector<std::wstring>& oldTypes,
                                                  const std::wstring& newType);

    // Unpacks a package into folder: 0, or RESULT_STEP_FAILED (with a message)
    // when it is missing, damaged, refused or not an archive;
    // RESULT_INPUT_LIMIT when it inflates past the task's limits.
    [[nodiscard]] int32_t UnpackPackage(const std::wstring& package, const std::wstring& folder);

    // Rename block: unpack, replace the main content type; a missing or
    // unreadable content-types file is a failure.
    [[nodiscard]] int32_t MakeRenamedPackageFolder(const std::wstring& package, const std::wstring& folder,
                                                   const std::wstring& oldType, const std::wstring& newType);
    // Macro-removing block: unpack, replace the main content type, remove the
    // macro content (RemoveMacroContent, MacroRemoval.h).
    [[nodiscard]] int32_t MakeMacroFreePackageFolder(const std::wstring& package, const std::wstring& folder,
                                                     const std::wstring& oldType, const std::wstring& newType);
    // Macro-enabled block from any variant of a kind: the rename of the
    // macro-enabled template, then the main content type of a plain document
    // or template set to the macro-enabled one too, so the target never claims
    // to be what its name says it is not.
    [[nodiscard]] int32_t MakeMacroEnabledPackageFolder(const std::wstring& package, const std::wstring& folder,
                                                        const std::wstring& macroTemplateType,
                                                        const std::wstring& plainType,
                                                        const std::wstring& plainTemplateType,
                                                        const std::wstring& macroType);

    // Blocks: each unpacks a package into folder and makes it the variant its
    // name says (the signature of PackageBlock).
    // Word-processing blocks.
    [[nodiscard]] int32_t MakeDocxFolderFromDotx(const std::wstring& package, const std::wstring& folder);
    [[nodiscard]] int32_t MakeDocmFolderFromDotm(const std::wstring& package, const std::wstring& folder);
    [[nodiscard]] int32_t MakeDocxFolderFromDocm(const std::wstring& package, const std::wstring& folder);
    [[nodiscard]] int32_t MakeDocxFolderFromDotm(const std::wstring& package, const std::wstring& folder);
    // Any word-processing package to DOCM.
    [[nodiscard]] int32_t MakeDocmFolderFromWordPackage(const std::wstring& package, const std::wstring& folder);

    // Presentation blocks.
    [[nodiscard]] int32_t MakePptmFolderFromPotm(const std::wstring& package, const std::wstring& folder);
    [[nodiscard]] int32_t MakePptmFolderFromPpsm(const std::wstring& package, const std::wstring& folder);
    [[nodiscard]] int32_t MakePptxFolderFromPotx(const std::wstring& package, const std::wstring& folder);
    [[nodiscard]] int32_t MakePptxFolderFromPpsx(const std::wstring& package, const std::wstring& folder);
    [[nodiscard]] int32_t MakePptxFolderFromPotm(const std::wstring& package, const std::wstring& folder);
    [[nodiscard]] int32_t MakePptxFolderFromPpsm(const std::wstring& package, const std::wstring& folder);
    [[nodiscard]] int32_t MakePptxFolderFromPptm(const std::wstring& package, const std::wstring& folder);

    // Spreadsheet blocks.
    [[nodiscard]] int32_t MakeXlsmFolderFromXltm(const std::wstring& package, const std::wstring& folder);
    [[nodiscard]] int32_t MakeXlsxFolderFromXltx(const std::wstring& package, const std::wstring& folder);
    [[nodiscard]] int32_t MakeXlsxFolderFromXltm(const std::wstring& package, const std::wstring& folder);
    [[nodiscard]] int32_t MakeXlsxFolderFromXlsm(const std::wstring& package, const std::wstring& folder);
    // Any workbook package to XLSM.
    [[nodiscard]] int32_t MakeXlsmFolderFromWorkbook(const std::wstring& package, const std::wstring& folder);
}
