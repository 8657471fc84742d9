#include "converter/chains/PackageVariants.h"

#include "converter/FileFormats.h"
#include "converter/ResultCodes.h"
#include "converter/chains/MacroRemoval.h"
#include "converter/chains/PackageParts.h"
#include "ooxml/package/PackagePath.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/OfficeUtils.h"
#include "platform/bedrock/StringBuilder.h"
#include "platform/bedrock/SystemPath.h"
#include "platform/bedrock/Unicode.h"

using namespace NSFileFormats;

namespace NSConverter
{
    namespace NSContentTypes
    {
        const wchar_t* const kDocx =
            L"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
        const wchar_t* const kDocm = L"application/vnd.ms-word.document.macroEnabled.main+xml";
        const wchar_t* const kDotx =
            L"application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml";
        const wchar_t* const kDotm = L"application/vnd.ms-word.template.macroEnabledTemplate.main+xml";
        const wchar_t* const kPptx =
            L"application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml";
        const wchar_t* const kPpsx = L"application/vnd.openxmlformats-officedocument.presentationml.slideshow.main+xml";
        const wchar_t* const kPptm = L"application/vnd.ms-powerpoint.presentation.macroEnabled.main+xml";
        const wchar_t* const kPpsm = L"application/vnd.ms-powerpoint.slideshow.macroEnabled.main+xml";
        const wchar_t* const kPotx = L"application/vnd.openxmlformats-officedocument.presentationml.template.main+xml";
        const wchar_t* const kPotm = L"application/vnd.ms-powerpoint.template.macroEnabled.main+xml";
        const wchar_t* const kXlsx = L"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";
        const wchar_t* const kXlsm = L"application/vnd.ms-excel.sheet.macroEnabled.main+xml";
        const wchar_t* const kXltx = L"application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml";
        const wchar_t* const kXltm = L"application/vnd.ms-excel.template.macroEnabled.main+xml";
    }

    namespace
    {
        struct MainTypeRow
        {
            int format;
            const wchar_t* const* type;
        };
        const MainTypeRow kMainTypes[] = {
            {FORMAT_DOCUMENT_DOCX, &NSContentTypes::kDocx},     {FORMAT_DOCUMENT_DOCM, &NSContentTypes::kDocm},
            {FORMAT_DOCUMENT_DOTX, &NSContentTypes::kDotx},     {FORMAT_DOCUMENT_DOTM, &NSContentTypes::kDotm},
            {FORMAT_PRESENTATION_PPTX, &NSContentTypes::kPptx}, {FORMAT_PRESENTATION_PPSX, &NSContentTypes::kPpsx},
            {FORMAT_PRESENTATION_PPTM, &NSContentTypes::kPptm}, {FORMAT_PRESENTATION_PPSM, &NSContentTypes::kPpsm},
            {FORMAT_PRESENTATION_POTX, &NSContentTypes::kPotx}, {FORMAT_PRESENTATION_POTM, &NSContentTypes::kPotm},
            {FORMAT_SPREADSHEET_XLSX, &NSContentTypes::kXlsx},  {FORMAT_SPREADSHEET_XLSM, &NSContentTypes::kXlsm},
            {FORMAT_SPREADSHEET_XLTX, &NSContentTypes::kXltx},  {FORMAT_SPREADSHEET_XLTM, &NSContentTypes::kXltm},
        };

        // Every occurrence of oldText (not empty) replaced, on UTF-8 bytes.
        bool ReplaceAllBytes(std::string& text, const std::string& oldText, const std::string& newText)
        {
            if (oldText.empty()) return false;
            bool changed = false;
            for (size_t at = text.find(oldText); at != std::string::npos; at = text.find(oldText, at + newText.size()))
            {
                text.replace(at, oldText.size(), newText);
                changed = true;
            }
            return changed;
        }
    }

    std::wstring PackageFile(const std::wstring& folder, const std::wstring& name)
    {
        std::wstring path = NSSystemPath::Combine(folder, name);
        OOX::ResolvePackageFile(folder, path, 0);
        return path;
    }

    std::wstring ContentTypesPath(const std::wstring& folder) { return PackageFile(folder, L"[Content_Types].xml"); }

    std::wstring MainContentTypeOf(int format)
    {
        for (const MainTypeRow& row : kMainTypes)
            if (row.format == format) return *row.type;
        return std::wstring();
    }

    std::wstring ReplaceAllText(const std::wstring& text, const std::wstring& oldText, const std::wstring& newText)
    {
        std::wstring result = text;
        NSStringUtils::string_replace(result, oldText, newText);
        return result;
    }

    int32_t ReplaceMainContentTypes(const std::wstring& folder, const std::vector<std::wstring>& oldTypes,
                                    const std::wstring& newType)
    {
        const std::wstring path = ContentTypesPath(folder);
        std::string text;
        const EPartRead state = ReadWholePart(path, text);
        if (state == EPartRead::TooLarge) return PartReadFailure(state, folder, path);
        if (state != EPartRead::Read) return RESULT_OK;
        bool changed = false;
        const std::string replacement = NSUnicode::WideToUtf8(newType);
        for (const std::wstring& oldType : oldTypes)
            if (oldType != newType && ReplaceAllBytes(text, NSUnicode::WideToUtf8(oldType), replacement))
                changed = true;
        if (changed && !WritePart(path, text, true)) return RESULT_STEP_FAILED;
        return RESULT_OK;
    }

    int32_t ReplaceMainContentType(const std::wstring& folder, const std::wstring& oldType, const std::wstring& newType)
    {
        const std::wstring path = ContentTypesPath(folder);
        std::string text;
        const EPartRead state = ReadWholePart(path, text);
        if (state == EPartRead::TooLarge) return PartReadFailure(state, folder, path);
        if (state != EPartRead::Read) return RESULT_OK;
        ReplaceAllBytes(text, NSUnicode::WideToUtf8(oldType), NSUnicode::WideToUtf8(newType));
        return WritePart(path, text, true) ? RESULT_OK : RESULT_STEP_FAILED;
    }

    int32_t UnpackPackage(const std::wstring& package, const std::wstring& folder)
    {
        COfficeUtils zip(nullptr);
        const NSZip::ZipResult result = zip.ExtractToDirectory(package, folder, nullptr, 0);
        if (result == NSZip::ZIP_OK) return RESULT_OK;
        const char* reason = "it is not a readable ZIP archive";
        switch (result)
        {
            case NSZip::ZIP_CORRUPT: reason = "the archive is damaged"; break;
            case NSZip::ZIP_ENCRYPTED: reason = "the archive is encrypted"; break;
            case NSZip::ZIP_LIMIT: reason = "the archive is larger than the input limits allow"; break;
            case NSZip::ZIP_UNSAFE_ENTRY: reason = "an entry would leave the destination folder"; break;
            case NSZip::ZIP_IO: reason = "a file could not be written"; break;
            case NSZip::ZIP_DUPLICATE: reason = "two entries have the same name"; break;
            case NSZip::ZIP_DEEP_ENTRY: reason = "an entry name is nested too deep or too long"; break;
            case NSZip::ZIP_OVERWRITES_ARCHIVE: reason = "an entry would overwrite the archive itself"; break;
            default: break;
        }
        NSLog::Print(L"Couldn't unpack " + package + L": " + NSFile::CUtf8Converter::GetUnicodeFromCharPtr(reason));
        return result == NSZip::ZIP_LIMIT ? RESULT_INPUT_LIMIT : RESULT_STEP_FAILED;
    }

    int32_t MakeRenamedPackageFolder(const std::wstring& package, const std::wstring& folder,
                                     const std::wstring& oldType, const std::wstring& newType)
    {
        const int32_t unpacked = UnpackPackage(package, folder);
        if (unpacked != RESULT_OK) return unpacked;
        const std::wstring path = ContentTypesPath(folder);
        std::string text;
        const EPartRead state = ReadWholePart(path, text);
        if (state == EPartRead::TooLarge) return PartReadFailure(state, folder, path);
        if (state != EPartRead::Read)
        {
            NSLog::Print(L"Couldn't read [Content_Types].xml of " + package);
            return RESULT_STEP_FAILED;
        }
        ReplaceAllBytes(text, NSUnicode::WideToUtf8(oldType), NSUnicode::WideToUtf8(newType));
        return WritePart(path, text, true) ? RESULT_OK : RESULT_STEP_FAILED;
    }

    int32_t MakeMacroFreePackageFolder(const std::wstring& package, const std::wstring& folder,
                                       const std::wstring& oldType, const std::wstring& newType)
    {
        const int32_t unpacked = UnpackPackage(package, folder);
        if (unpacked != RESULT_OK) return unpacked;
        const int32_t replaced = ReplaceMainContentType(folder, oldType, newType);
        if (replaced != RESULT_OK) return replaced;
        return RemoveMacroContent(folder);
    }

    int32_t MakeMacroEnabledPackageFolder(const std::wstring& package, const std::wstring& folder,
                                          const std::wstring& macroTemplateType, const std::wstring& plainType,
                                          const std::wstring& plainTemplateType, const std::wstring& macroType)
    {
        int32_t result = MakeRenamedPackageFolder(package, folder, macroTemplateType, macroType);
        if (result == RESULT_OK) result = ReplaceMainContentType(folder, plainType, macroType);
        if (result == RESULT_OK) result = ReplaceMainContentType(folder, plainTemplateType, macroType);
        return result;
    }

    using namespace NSContentTypes;

    int32_t MakeDocxFolderFromDotx(const std::wstring& package, const std::wstring& folder)
    {
        return MakeRenamedPackageFolder(package, folder, kDotx, kDocx);
    }
    int32_t MakeDocmFolderFromDotm(const std::wstring& package, const std::wstring& folder)
    {
        return MakeRenamedPackageFolder(package, folder, kDotm, kDocm);
    }
    int32_t MakeDocxFolderFromDocm(const std::wstring& package, const std::wstring& folder)
    {
        return MakeMacroFreePackageFolder(package, folder, kDocm, kDocx);
    }
    int32_t MakeDocxFolderFromDotm(const std::wstring& package, const std::wstring& folder)
    {
        return MakeMacroFreePackageFolder(package, folder, kDotm, kDocx);
    }
    int32_t MakeDocmFolderFromWordPackage(const std::wstring& package, const std::wstring& folder)
    {
        return MakeMacroEnabledPackageFolder(package, folder, kDotm, kDocx, kDotx, kDocm);
    }

    int32_t MakePptmFolderFromPotm(const std::wstring& package, const std::wstring& folder)
    {
        return MakeRenamedPackageFolder(package, folder, kPotm, kPptm);
    }
    int32_t MakePptmFolderFromPpsm(const std::wstring& package, const std::wstring& folder)
    {
        return MakeRenamedPackageFolder(package, folder, kPpsm, kPptm);
    }
    int32_t MakePptxFolderFromPotx(const std::wstring& package, const std::wstring& folder)
    {
        return MakeRenamedPackageFolder(package, folder, kPotx, kPptx);
    }
    int32_t MakePptxFolderFromPpsx(const std::wstring& package, const std::wstring& folder)
    {
        return MakeRenamedPackageFolder(package, folder, kPpsx, kPptx);
    }
    int32_t MakePptxFolderFromPotm(const std::wstring& package, const std::wstring& folder)
    {
        return MakeMacroFreePackageFolder(package, folder, kPotm, kPptx);
    }
    int32_t MakePptxFolderFromPpsm(const std::wstring& package, const std::wstring& folder)
    {
        return MakeMacroFreePackageFolder(package, folder, kPpsm, kPptx);
    }
    int32_t MakePptxFolderFromPptm(const std::wstring& package, const std::wstring& folder)
    {
        return MakeMacroFreePackageFolder(package, folder, kPptm, kPptx);
    }

    int32_t MakeXlsmFolderFromXltm(const std::wstring& package, const std::wstring& folder)
    {
        return MakeRenamedPackageFolder(package, folder, kXltm, kXlsm);
    }
    int32_t MakeXlsxFolderFromXltx(const std::wstring& package, const std::wstring& folder)
    {
        return MakeRenamedPackageFolder(package, folder, kXltx, kXlsx);
    }
    int32_t MakeXlsxFolderFromXltm(const std::wstring& package, const std::wstring& folder)
    {
        return MakeMacroFreePackageFolder(package, folder, kXltm, kXlsx);
    }
    int32_t MakeXlsxFolderFromXlsm(const std::wstring& package, const std::wstring& folder)
    {
        return MakeMacroFreePackageFolder(package, folder, kXlsm, kXlsx);
    }
    int32_t MakeXlsmFolderFromWorkbook(const std::wstring& package, const std::wstring& folder)
    {
        return MakeMacroEnabledPackageFolder(package, folder, kXltm, kXlsx, kXltx, kXlsm);
    }
}
