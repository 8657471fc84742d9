#pragma once
// Variants of one Office Open XML kind (document, template, slide show,
// macro-enabled) differ in the main content type registered in
// "[Content_Types].xml", and macro-enabled ones also carry a VBA project.
// These blocks convert between variants without loading any object model:
// unpack, rewrite the content types by plain text replacement and, where the
// target may not carry macros, remove the VBA project with its registrations
// and its relationship.
#include <cstdint>
#include <string>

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

    // Which main part a macro-removing block cleans.
    enum class EVbaKind
    {
        Word,          // word/vbaProject.bin, word/vbaData.xml
        Presentation,  // ppt/vbaProject.bin
        Spreadsheet    // xl/vbaProject.bin
    };

    // Every occurrence of oldText (not empty) replaced by newText.
    std::wstring ReplaceAllText(const std::wstring& text, const std::wstring& oldText, const std::wstring& newText);

    // Rewrites the main content type in folder's "[Content_Types].xml": 0, or
    // RESULT_STEP_FAILED when the rewritten file cannot be saved. A missing or
    // unreadable file is nothing to do (0).
    [[nodiscard]] int32_t ReplaceMainContentType(const std::wstring& folder, const std::wstring& oldType,
                                                 const std::wstring& newType);

    // Unpacks a package into folder: 0, or RESULT_STEP_FAILED (with a message) when it
    // is missing, damaged or not an archive.
    [[nodiscard]] int32_t UnpackPackage(const std::wstring& package, const std::wstring& folder);

    // Rename block: unpack, replace the main content type; a missing or
    // unreadable content-types file is a failure.
    [[nodiscard]] int32_t MakeRenamedPackageFolder(const std::wstring& package, const std::wstring& folder,
                                                   const std::wstring& oldType, const std::wstring& newType);
    // Macro-removing block: unpack, replace the main content type, drop the
    // VBA registrations, the relationship of the VBA project and its parts.
    [[nodiscard]] int32_t MakeMacroFreePackageFolder(const std::wstring& package, const std::wstring& folder,
                                                     const std::wstring& oldType, const std::wstring& newType,
                                                     EVbaKind kind);
    // Macro-enabled block from any variant of a kind: the rename of the
    // macro-enabled template, then the main content type of a plain document
    // or template set to the macro-enabled one too, so the target never claims
    // to be what its name says it is not.
    [[nodiscard]] int32_t MakeMacroEnabledPackageFolder(const std::wstring& package, const std::wstring& folder,
                                                        const std::wstring& macroTemplateType,
                                                        const std::wstring& plainType,
                                                        const std::wstring& plainTemplateType,
                                                        const std::wstring& macroType);
    // The VBA removal on an already unpacked folder (content types keep their
    // main type).
    [[nodiscard]] int32_t RemoveVbaProject(const std::wstring& folder, EVbaKind kind);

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
