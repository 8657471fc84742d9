// docx_dump: prints what the word-processing model reads from packages, story
// by story (see DocxDump.h), for comparison with docx_dump.py.
//
//   docx_dump [--excluded LIST] [--write FOLDER] PACKAGE...
//
// A PACKAGE is an unpacked package folder or a package file (unpacked into a
// temporary folder first). LIST is the shared list of left-out elements
// (default: the one beside the tests). With --write, the model also writes
// each package's main document with its parts into FOLDER/1, FOLDER/2 ...
// (FOLDER/N for the N-th package).
#include <cstdio>
#include <string>

#include "ooxml/docx/Docx.h"
#include "ooxml/docx/DocxStartup.h"
#include "ooxml/docx/tests/dump/DocxDump.h"
#include "ooxml/package/FileContainer.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/OfficeUtils.h"
#include "platform/bedrock/Unicode.h"

int main(int argc, char** argv)
{
    OOX::RegisterPackageTaskState();
    OOX::RegisterDocxPartCreators();
    std::wstring sList = NSUnicode::Utf8ToWide(TX_DOCX_DUMP_EXCLUDED);
    std::wstring sWrite;
    int nFirst = 1;
    while (nFirst + 1 < argc && std::string(argv[nFirst]).starts_with("--"))
    {
        const std::string sOption = argv[nFirst];
        if (sOption == "--excluded")
            sList = NSUnicode::Utf8ToWide(argv[nFirst + 1]);
        else if (sOption == "--write")
            sWrite = NSUnicode::Utf8ToWide(argv[nFirst + 1]);
        else
            break;
        nFirst += 2;
    }
    if (nFirst >= argc)
    {
        std::fprintf(stderr, "usage: docx_dump [--excluded LIST] PACKAGE...\n");
        return 2;
    }
    const std::set<std::wstring> excluded = DocxDump::ReadExcludedList(sList);
    int nResult = 0;
    for (int i = nFirst; i < argc; ++i)
    {
        const std::wstring sPath = NSUnicode::Utf8ToWide(argv[i]);
        std::wstring sFolder = sPath;
        std::wstring sTemp;
        if (NSFile::CFileBinary::Exists(sPath))
        {
            sTemp = NSDirectory::CreateDirectoryWithUniqueName(std::wstring());
            COfficeUtils oZip;
            if (sTemp.empty() || oZip.ExtractToDirectory(sPath, sTemp) != NSZip::ZIP_OK)
            {
                std::fprintf(stderr, "docx_dump: %s could not be unpacked\n", argv[i]);
                nResult = 1;
            }
            sFolder = sTemp;
        }
        const OOX::CDocx oDocx(OOX::CPartPath(sFolder, true));
        std::printf("PACKAGE|%s\n%s", argv[i], DocxDump::DumpPackage(oDocx, excluded).c_str());
        if (!sWrite.empty() && oDocx.m_pDocument &&
            !DocxDump::WritePackage(oDocx, sWrite + L"/" + std::to_wstring(i - nFirst + 1)))
        {
            std::fprintf(stderr, "docx_dump: %s could not be written\n", argv[i]);
            nResult = 1;
        }
        if (!sTemp.empty()) (void)NSDirectory::DeleteDirectory(sTemp);
    }
    return nResult;
}
