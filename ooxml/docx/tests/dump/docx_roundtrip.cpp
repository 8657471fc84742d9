// docx_roundtrip: reads word-processing documents through the model and
// writes each back as a package.
//
//   docx_roundtrip --out FOLDER FILE...
//
// A FILE is a package (.docx, .dotx, .docm) or a flat document (Word 2003
// XML). Each is written unpacked into FOLDER/<n>/ and packed into
// FOLDER/<n>.docx, n counting the files from 1, and a line is printed:
// "OK <n> package|flat FILE" or "FAIL <n> FILE: <reason>". The result is 1
// when a file failed, 2 on a usage error.
#include <cstdio>
#include <string>

#include "ooxml/docx/Docx.h"
#include "ooxml/docx/DocxFlat.h"
#include "ooxml/docx/DocxStartup.h"
#include "ooxml/docx/MainDocument.h"
#include "ooxml/docx/tests/dump/DocxDump.h"
#include "ooxml/package/FileContainer.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/OfficeUtils.h"
#include "platform/bedrock/Unicode.h"

namespace
{
    // Writes the file's model into sFolder; the kind read, or an empty text
    // and the reason.
    std::string RoundTrip(const std::wstring& sFile, const std::wstring& sFolder, std::string& sReason)
    {
        if (!NSFile::CFileBinary::Exists(sFile))
        {
            sReason = "no such file";
            return std::string();
        }
        const std::wstring sTemp = NSDirectory::CreateDirectoryWithUniqueName(std::wstring());
        if (sTemp.empty())
        {
            sReason = "no temporary folder";
            return std::string();
        }
        std::string sKind;
        COfficeUtils oZip;
        if (oZip.ExtractToDirectory(sFile, sTemp) == NSZip::ZIP_OK)
        {
            const OOX::CDocx oDocx(OOX::CPartPath(sTemp, true));
            if (!oDocx.m_pDocument)
                sReason = "a package without a main document";
            else if (!DocxDump::WriteWholePackage(oDocx, sFolder))
                sReason = "the package could not be written";
            else
                sKind = "package";
        }
        else
        {
            const OOX::CDocxFlat oFlat(OOX::CPartPath(sFile, true));
            if (!oFlat.m_oDocument.IsSet())
                sReason = "neither a package nor a flat document";
            else if (!DocxDump::WriteFlatPackage(oFlat, sFolder))
                sReason = "the package could not be written";
            else
                sKind = "flat";
        }
        (void)NSDirectory::DeleteDirectory(sTemp);
        return sKind;
    }
}

int main(int argc, char** argv)
{
    OOX::RegisterPackageTaskState();
    OOX::RegisterDocxPartCreators();
    if (argc < 4 || std::string(argv[1]) != "--out")
    {
        std::fprintf(stderr, "usage: docx_roundtrip --out FOLDER FILE...\n");
        return 2;
    }
    const std::wstring sOut = NSUnicode::Utf8ToWide(argv[2]);
    if (!NSDirectory::CreateDirectories(sOut))
    {
        std::fprintf(stderr, "docx_roundtrip: %s could not be created\n", argv[2]);
        return 2;
    }
    int nResult = 0;
    for (int i = 3; i < argc; ++i)
    {
        const std::wstring sNumber = std::to_wstring(i - 2);
        const std::wstring sFolder = sOut + L"/" + sNumber;
        std::string sReason;
        const std::string sKind = RoundTrip(NSUnicode::Utf8ToWide(argv[i]), sFolder, sReason);
        COfficeUtils oZip;
        if (!sKind.empty() &&
            oZip.CompressFileOrDirectory(sFolder, sOut + L"/" + sNumber + L".docx", true) != NSZip::ZIP_OK)
            sReason = "the package could not be packed";
        if (sKind.empty() || !sReason.empty())
        {
            std::printf("FAIL %d %s: %s\n", i - 2, argv[i], sReason.c_str());
            nResult = 1;
        }
        else
            std::printf("OK %d %s %s\n", i - 2, sKind.c_str(), argv[i]);
    }
    return nResult;
}
