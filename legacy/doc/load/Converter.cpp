#include "legacy/doc/load/Converter.h"

#include <memory>

#include "legacy/doc/load/WordDocument.h"
#include "legacy/doc/mapping/ConversionContext.h"
#include "legacy/doc/mapping/PartMappings.h"
#include "legacy/doc/mapping/StoryMappings.h"
#include "legacy/doc/package/WordprocessingDocument.h"
#include "legacy/doc/structures/ListTable.h"
#include "legacy/doc/structures/StyleSheet.h"
#include "platform/bedrock/File.h"

namespace DocFileFormat
{
    namespace
    {
        // Reports a progress value; false when the host asks to stop.
        bool Report(const ProgressCallbacks* progress, int32_t value)
        {
            if (!progress) return true;
            if (progress->OnProgress) progress->OnProgress(progress->UserData, 0, value);
            if (!progress->OnCheckCancel) return true;
            int16_t cancel = 0;
            progress->OnCheckCancel(progress->UserData, 0, value, &cancel);
            return cancel == 0;
        }
    }

    int32_t Converter::LoadAndConvert(const std::wstring& sourcePath, const std::wstring& outputFolder,
                                      const std::wstring& password, const ProgressCallbacks* progress, bool& macros)
    {
        WordDocument document(progress, m_tempFolder, m_userLcid);
        WordprocessingDocument package(outputFolder, &document);
        const int32_t loaded = document.LoadDocument(sourcePath, password);
        if (loaded != kDocResultOk) return loaded;
        // Media may come to many times the source (inflated metafiles, bitmaps
        // as PNG), never to more than this.
        NSFile::CFileBinary source;
        if (source.OpenFile(sourcePath))
        {
            const long long size = source.GetFileSize();
            if (size >= 0) package.mediaByteLimit = 16 * static_cast<uint64_t>(size) + (uint64_t{256} << 20);
            (void)source.CloseFile();
        }
        const int32_t converted = Convert(&document, &package, progress);
        if (converted != 0) return converted;
        bool written = false;
        if (!package.SavePackage(macros, written)) return kDocResultWriteFailed;
        macros = written;
        if (!Report(progress, 1000000)) return kDocResultCancelled;
        return kDocResultOk;
    }

    int32_t Converter::Convert(WordDocument* document, WordprocessingDocument* package,
                               const ProgressCallbacks* progress)
    {
        if (!document || !package) return kDocResultCancelled;
        ConversionContext context(package, document);
        if (document->fontTable) FontTableMapping(&context).Apply(*document->fontTable);
        if (document->styles) StyleSheetMapping(&context).Apply(*document->styles);
        if (!ConvertMainDocument(&context, progress)) return kDocResultCancelled;
        if (!Report(progress, 810000)) return kDocResultCancelled;
        if (document->listTable) NumberingMapping(&context).Apply(*document->listTable);
        if (!Report(progress, 850000) || !Report(progress, 875000)) return kDocResultCancelled;
        ConvertFootnotes(&context);
        if (!Report(progress, 900000)) return kDocResultCancelled;
        ConvertEndnotes(&context);
        if (!Report(progress, 925000)) return kDocResultCancelled;
        ConvertComments(&context);
        if (!Report(progress, 950000)) return kDocResultCancelled;
        if (document->properties) SettingsMapping(&context).Apply(*document->properties);
        if (!Report(progress, 975000)) return kDocResultCancelled;
        return kDocResultOk;
    }
}

int32_t COfficeDocFile::ConvertToDocxFolder(const std::wstring& docPath, const std::wstring& docxFolder,
                                            const std::wstring& password, bool keepMacros,
                                            const DocFileFormat::ProgressCallbacks* progress)
{
    DocFileFormat::Converter converter(m_tempFolder, m_lcid);
    bool macros = keepMacros;
    return converter.LoadAndConvert(docPath, docxFolder, password, progress, macros);
}
