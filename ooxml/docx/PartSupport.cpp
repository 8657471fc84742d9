#include "ooxml/docx/PartSupport.h"

#include "ooxml/package/FileOutput.h"
#include "ooxml/package/PackagePath.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/Xml.h"

namespace OOX
{
    bool OpenPartReader(XmlUtils::CXmlLiteReader& oReader, const std::wstring& sPath)
    {
        std::wstring sFile = sPath;
        if (sFile.empty()) return false;
        if (ResolvePackageFile(std::wstring(), sFile, PackageFileSizeLimit()) != EPackageFileState::Regular)
            return false;
        if (oReader.FromFile(sFile) && oReader.ReadNextNode()) return true;
        NSLog::Error(L"Package part \"" + sPath +
                     L"\" is not well-formed XML or is nested too deeply; its content is not read");
        return false;
    }

    bool WritePartText(const std::wstring& sText, const std::wstring& sPath)
    {
        return SaveTextFile(sText, sPath, true);
    }
}
