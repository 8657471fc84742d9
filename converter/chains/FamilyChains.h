#pragma once
// Chains of tasks that name both formats: every source of a family goes to one
// chain, which routes the document through the family's hub (the unpacked
// DOCX, XLSX or PPTX folder, or the family's "Editor.bin") to the target.
// Also the CSV chains.
#include <cstdint>
#include <string>

namespace NSConverter
{
    class CTaskParams;

    int32_t ChainFromEditorPackage(int sourceFormat, const std::wstring& source, const std::wstring& target,
                                   int targetFormat, const std::wstring& workFolder, const std::wstring& themesFolder,
                                   bool fromChanges, CTaskParams& params);
    int32_t ChainFromTextBinary(const std::wstring& source, const std::wstring& target, int targetFormat,
                                const std::wstring& workFolder, const std::wstring& themesFolder, bool fromChanges,
                                CTaskParams& params);
    int32_t ChainFromSheetBinary(const std::wstring& source, const std::wstring& target, int targetFormat,
                                 const std::wstring& workFolder, const std::wstring& themesFolder, bool fromChanges,
                                 CTaskParams& params);
    int32_t ChainFromSlideBinary(const std::wstring& source, const std::wstring& target, int targetFormat,
                                 const std::wstring& workFolder, const std::wstring& themesFolder, bool fromChanges,
                                 CTaskParams& params);

    int32_t ChainFromDocument(const std::wstring& source, int sourceFormat, const std::wstring& workFolder,
                              CTaskParams& params);
    int32_t ChainFromSpreadsheet(const std::wstring& source, int sourceFormat, const std::wstring& workFolder,
                                 CTaskParams& params);
    int32_t ChainFromPresentation(const std::wstring& source, int sourceFormat, const std::wstring& workFolder,
                                  CTaskParams& params);

    int32_t MakeTargetFromDocxFolder(const std::wstring& folder, const std::wstring& target, int targetFormat,
                                     const std::wstring& workFolder, const std::wstring& themesFolder, bool fromChanges,
                                     CTaskParams& params);
    int32_t MakeTargetFromPptxFolder(const std::wstring& folder, const std::wstring& target, int targetFormat,
                                     const std::wstring& workFolder, const std::wstring& themesFolder, bool fromChanges,
                                     CTaskParams& params);
    int32_t MakeTargetFromXlsxFolder(const std::wstring& folder, const std::wstring& target, int targetFormat,
                                     const std::wstring& workFolder, const std::wstring& themesFolder, bool fromChanges,
                                     CTaskParams& params, const std::wstring& sourcePackage);

    int32_t ChainCsvToXlsx(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p);
    int32_t ChainCsvToGridry(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p);
    int32_t MakeSheetBinaryFromCsv(const std::wstring& source, const std::wstring& targetBinary, CTaskParams& params);

    // Sets the main content type of an unpacked package to that of the target
    // variant (whatever variant of the family it was) and, when the target may
    // not carry macros, removes the VBA project.
    int32_t SetPackageVariant(const std::wstring& folder, int targetFormat);
    // True for the macro-enabled package formats (DOCM, DOTM, PPTM, PPSM, POTM,
    // XLSM, XLTM).
    bool IsMacroEnabledFormat(int format);
}
