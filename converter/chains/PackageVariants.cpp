#include "converter/chains/PackageVariants.h"

#include "converter/FileFormats.h"
#include "converter/ResultCodes.h"
#include "ooxml/package/PackagePath.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/StringBuilder.h"
#include "platform/bedrock/OfficeUtils.h"
#include "platform/bedrock/SystemPath.h"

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

        const wchar_t* const kVbaDefault =
            L"<Default Extension=\"bin\" ContentType=\"application/vnd.ms-office.vbaProject\"/>";

        struct VbaLayout
        {
            const wchar_t* overrideText;  // registration of the VBA project part
            const wchar_t* dataOverride;  // registration of the VBA data part (Word only)
            const wchar_t* relsFile;      // relationships of the main part
            const wchar_t* const* parts;  // parts deleted
        };
        const wchar_t* const kWordParts[] = {L"word/vbaProject.bin", L"word/vbaData.xml",
                                             L"word/_rels/vbaProject.bin.rels", nullptr};
        const wchar_t* const kPptParts[] = {L"ppt/vbaProject.bin", nullptr};
        const wchar_t* const kXlParts[] = {L"xl/vbaProject.bin", nullptr};

        VbaLayout LayoutOf(EVbaKind kind)
        {
            switch (kind)
            {
                case EVbaKind::Word:
                    return {L"<Override PartName=\"/word/vbaProject.bin\" "
                            L"ContentType=\"application/vnd.ms-office.vbaProject\"/>",
                            L"<Override PartName=\"/word/vbaData.xml\" "
                            L"ContentType=\"application/vnd.ms-word.vbaData+xml\"/>",
                            L"word/_rels/document.xml.rels", kWordParts};
                case EVbaKind::Presentation:
                    return {L"<Override PartName=\"/ppt/vbaProject.bin\" "
                            L"ContentType=\"application/vnd.ms-office.vbaProject\"/>",
                            nullptr, L"ppt/_rels/presentation.xml.rels", kPptParts};
                case EVbaKind::Spreadsheet:
                default:
                    return {L"<Override PartName=\"/xl/vbaProject.bin\" "
                            L"ContentType=\"application/vnd.ms-office.vbaProject\"/>",
                            nullptr, L"xl/_rels/workbook.xml.rels", kXlParts};
            }
        }

        // Erases the relationship element that names the VBA project: from the
        // last "<" before its first mention to the first ">" after it.
        int32_t RemoveVbaRelationship(const std::wstring& relsPath)
        {
            std::wstring rels;
            if (!NSFile::CFileBinary::Exists(relsPath) || !NSFile::CFileBinary::ReadAllTextUtf8(relsPath, rels))
                return RESULT_OK;
            const size_t mention = rels.find(L"vbaProject.bin");
            if (mention == std::wstring::npos) return RESULT_OK;  // nothing to remove: the part stays as it is
            const size_t open = rels.rfind(L'<', mention);
            const size_t close = rels.find(L'>', mention);
            if (open == std::wstring::npos || close == std::wstring::npos) return RESULT_OK;
            rels.erase(open, close - open + 1);
            return NSFile::CFileBinary::SaveToFile(relsPath, rels, true) ? RESULT_OK : RESULT_STEP_FAILED;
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

    int32_t ReplaceMainContentType(const std::wstring& folder, const std::wstring& oldType, const std::wstring& newType)
    {
        const std::wstring path = ContentTypesPath(folder);
        std::wstring text;
        if (!NSFile::CFileBinary::Exists(path) || !NSFile::CFileBinary::ReadAllTextUtf8(path, text)) return RESULT_OK;
        text = ReplaceAllText(text, oldType, newType);
        return NSFile::CFileBinary::SaveToFile(path, text, true) ? RESULT_OK : RESULT_STEP_FAILED;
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
            case NSZip::ZIP_LIMIT: reason = "the archive is larger than allowed"; break;
            case NSZip::ZIP_UNSAFE_ENTRY: reason = "an entry would leave the destination folder"; break;
            case NSZip::ZIP_IO: reason = "a file could not be written"; break;
            default: break;
        }
        NSLog::Print(L"Couldn't unpack " + package + L": " + NSFile::CUtf8Converter::GetUnicodeFromCharPtr(reason));
        return RESULT_STEP_FAILED;
    }

    int32_t MakeRenamedPackageFolder(const std::wstring& package, const std::wstring& folder,
                                     const std::wstring& oldType, const std::wstring& newType)
    {
        if (UnpackPackage(package, folder) != RESULT_OK) return RESULT_STEP_FAILED;
        const std::wstring path = ContentTypesPath(folder);
        std::wstring text;
        if (!NSFile::CFileBinary::Exists(path) || !NSFile::CFileBinary::ReadAllTextUtf8(path, text))
        {
            NSLog::Print(L"Couldn't read [Content_Types].xml of " + package);
            return RESULT_STEP_FAILED;
        }
        text = ReplaceAllText(text, oldType, newType);
        return NSFile::CFileBinary::SaveToFile(path, text, true) ? RESULT_OK : RESULT_STEP_FAILED;
    }

    int32_t RemoveVbaProject(const std::wstring& folder, EVbaKind kind)
    {
        const VbaLayout layout = LayoutOf(kind);
        const std::wstring path = ContentTypesPath(folder);
        std::wstring text;
        if (NSFile::CFileBinary::Exists(path) && NSFile::CFileBinary::ReadAllTextUtf8(path, text))
        {
            const std::wstring before = text;
            text = ReplaceAllText(text, layout.overrideText, L"");
            if (layout.dataOverride) text = ReplaceAllText(text, layout.dataOverride, L"");
            text = ReplaceAllText(text, kVbaDefault, L"");
            // A package without a VBA project keeps its content types as they are.
            if (text != before && !NSFile::CFileBinary::SaveToFile(path, text, true)) return RESULT_STEP_FAILED;
        }
        if (RemoveVbaRelationship(PackageFile(folder, layout.relsFile)) != RESULT_OK) return RESULT_STEP_FAILED;
        // A project part that stays would travel into a target that must not
        // carry macros.
        for (const wchar_t* const* part = layout.parts; *part; ++part)
        {
            const std::wstring path = PackageFile(folder, *part);
            if (NSFile::CFileBinary::Exists(path) && !NSFile::CFileBinary::Remove(path)) return RESULT_STEP_FAILED;
        }
        return RESULT_OK;
    }

    int32_t MakeMacroFreePackageFolder(const std::wstring& package, const std::wstring& folder,
                                       const std::wstring& oldType, const std::wstring& newType, EVbaKind kind)
    {
        if (UnpackPackage(package, folder) != RESULT_OK) return RESULT_STEP_FAILED;
        if (ReplaceMainContentType(folder, oldType, newType) != RESULT_OK) return RESULT_STEP_FAILED;
        return RemoveVbaProject(folder, kind);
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
        return MakeMacroFreePackageFolder(package, folder, kDocm, kDocx, EVbaKind::Word);
    }
    int32_t MakeDocxFolderFromDotm(const std::wstring& package, const std::wstring& folder)
    {
        return MakeMacroFreePackageFolder(package, folder, kDotm, kDocx, EVbaKind::Word);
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
        return MakeMacroFreePackageFolder(package, folder, kPotm, kPptx, EVbaKind::Presentation);
    }
    int32_t MakePptxFolderFromPpsm(const std::wstring& package, const std::wstring& folder)
    {
        return MakeMacroFreePackageFolder(package, folder, kPpsm, kPptx, EVbaKind::Presentation);
    }
    int32_t MakePptxFolderFromPptm(const std::wstring& package, const std::wstring& folder)
    {
        return MakeMacroFreePackageFolder(package, folder, kPptm, kPptx, EVbaKind::Presentation);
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
        return MakeMacroFreePackageFolder(package, folder, kXltm, kXlsx, EVbaKind::Spreadsheet);
    }
    int32_t MakeXlsxFolderFromXlsm(const std::wstring& package, const std::wstring& folder)
    {
        return MakeMacroFreePackageFolder(package, folder, kXlsm, kXlsx, EVbaKind::Spreadsheet);
    }
    int32_t MakeXlsmFolderFromWorkbook(const std::wstring& package, const std::wstring& folder)
    {
        return MakeMacroEnabledPackageFolder(package, folder, kXltm, kXlsx, kXltx, kXlsm);
    }
}
