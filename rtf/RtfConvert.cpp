#include "rtf/RtfConvert.h"

#include "platform/bedrock/Directory.h"
#include "platform/bedrock/Log.h"
#include "rtf/OOXPackageReader.h"
#include "rtf/RtfDocument.h"
#include "rtf/docx/OOXWriter.h"
#include "rtf/reader/RtfReader.h"
#include "rtf/writer/RtfDocumentWriter.h"

#include <exception>
#include <new>

namespace
{
    // A uniquely named folder inside the parent, deleted with its contents
    // when the scope ends.
    struct ScratchFolder
    {
        explicit ScratchFolder(const std::wstring& parent) : path(NSDirectory::CreateDirectoryWithUniqueName(parent)) {}
        ~ScratchFolder()
        {
            if (!path.empty()) (void)NSDirectory::DeleteDirectory(path);
        }
        ScratchFolder(const ScratchFolder&) = delete;
        ScratchFolder& operator=(const ScratchFolder&) = delete;
        std::wstring path;
    };

    // Exceptions stop at the entry points: a damaged source fails its
    // conversion and nothing else.
    template<class Body>
    int32_t Guarded(const char* what, Body body)
    {
        try
        {
            return body();
        }
        catch (const std::bad_alloc&)
        {
            NSLog::Error(std::string(what) + ": out of memory");
        }
        catch (const std::exception& error)
        {
            NSLog::Error(std::string(what) + ": " + error.what());
        }
        return kRtfConversionFailed;
    }
}

int32_t ConvertRtfToDocx(RtfConversionContext& context, std::wstring sourceRtfPath, std::wstring targetFolder)
{
    return Guarded("RTF to DOCX",
                   [&]() -> int32_t
                   {
                       RtfDocument document;
                       document.m_nLocaleId = context.m_nLocaleId;
                       document.m_oProperty.SetDefault();
                       document.m_oProperty.m_bUseLtbaln = 0;
                       RtfReader reader(document, sourceRtfPath);
                       OOXPackageWriter writer(document, targetFolder);
                       if (context.m_sTempFolder.empty()) context.m_sTempFolder = NSDirectory::GetTempPath();
                       ScratchFolder readerFolder(context.m_sTempFolder);
                       ScratchFolder writerFolder(context.m_sTempFolder);
                       if (readerFolder.path.empty() || writerFolder.path.empty())
                       {
                           NSLog::Error("RTF to DOCX: no temporary folder");
                           return kRtfConversionFailed;
                       }
                       reader.m_sTempFolder = readerFolder.path;
                       writer.m_sTempFolder = writerFolder.path;
                       context.m_pDocxWriter = &writer;
                       context.m_pRtfReader = &reader;
                       const bool read = reader.Load();
                       // The package is finished whatever the reader's outcome, so that
                       // the writer leaves no part open; a failed read still fails.
                       const bool saved = writer.Save();
                       context.m_pDocxWriter = nullptr;
                       context.m_pRtfReader = nullptr;
                       if (!read) NSLog::Error("RTF to DOCX: the source could not be read");
                       if (!saved) NSLog::Error("RTF to DOCX: the package could not be written");
                       return read && saved ? kRtfConversionOk : kRtfConversionFailed;
                   });
}

int32_t ConvertDocxToRtf(RtfConversionContext& context, std::wstring targetRtfPath, std::wstring sourceFolder)
{
    return Guarded("DOCX to RTF",
                   [&]() -> int32_t
                   {
                       RtfDocument document;
                       document.m_nLocaleId = context.m_nLocaleId;
                       document.m_oProperty.SetDefault();
                       OOXPackageReader reader(document, sourceFolder);
                       if (context.m_sTempFolder.empty()) context.m_sTempFolder = NSDirectory::GetTempPath();
                       ScratchFolder readerFolder(context.m_sTempFolder);
                       ScratchFolder writerFolder(context.m_sTempFolder);
                       if (readerFolder.path.empty() || writerFolder.path.empty()) return kRtfConversionFailed;
                       RtfDocumentWriter writer(document, targetRtfPath, writerFolder.path);
                       reader.m_sTempFolder = readerFolder.path;
                       reader.m_pContext = &context;
                       context.m_pDocxReader = &reader;
                       context.m_pRtfWriter = &writer;
                       bool done = reader.Parse();
                       if (done) done = writer.Save();
                       context.m_pDocxReader = nullptr;
                       context.m_pRtfWriter = nullptr;
                       return done ? kRtfConversionOk : kRtfConversionFailed;
                   });
}
