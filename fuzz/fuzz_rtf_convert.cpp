// RTF on hostile bytes: the lexer, the reader into the model, the DOCX
// writer (into a scratch folder of the process) and the RTF writer. Checks
// that the RTF written is 7-bit and ends with its trailer.
//
// Seeds: the corpus RTFs (pandoc/rtf) and the RTFs the tests make with
// LibreOffice (build/rtf_fixtures/rtf), for example
//   fuzz_rtf_convert -rss_limit_mb=2048 -max_len=1000000 CORPUS_DIR \
//       ../shared/corpus/pandoc/rtf build/rtf_fixtures/rtf/pandoc-docx
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "rtf/RtfDocument.h"
#include "rtf/docx/OOXWriter.h"
#include "rtf/reader/RtfReader.h"
#include "rtf/writer/RtfDocumentWriter.h"

namespace
{
    const std::wstring& Scratch()
    {
        static const std::wstring folder = NSDirectory::CreateDirectoryWithUniqueName(NSDirectory::GetTempPath());
        return folder;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::wstring& scratch = Scratch();
    if (scratch.empty()) return 0;
    for (int writer = 0; writer < 2; ++writer)
    {
        RtfDocument document;
        document.m_oProperty.SetDefault();
        RtfReader reader(document, L"");
        reader.m_sTempFolder = scratch;
        (void)reader.LoadBytes(bytes);
        if (writer == 0)
        {
            const std::wstring folder = scratch + L"/docx";
            (void)NSDirectory::CreateDirectories(folder);
            OOXPackageWriter docx(document, folder);
            docx.m_sTempFolder = scratch;
            (void)docx.Save();
            (void)NSDirectory::DeleteDirectory(folder);
        }
        else
        {
            const std::wstring path = scratch + L"/out.rtf";
            RtfDocumentWriter rtf(document, path, scratch);
            if (rtf.Save())
            {
                std::string written;
                if (NSFile::CFileBinary::ReadAllBytes(path, written))
                {
                    for (size_t i = 0; i + 1 < written.size(); ++i)
                        if (static_cast<unsigned char>(written[i]) >= 0x80 || written[i] == '\0') std::abort();
                    if (written.size() < 4 || written.compare(written.size() - 4, 4, std::string("\n}\n") + '\0') != 0)
                        std::abort();
                }
            }
            (void)NSFile::CFileBinary::Remove(path);
        }
    }
    return 0;
}
