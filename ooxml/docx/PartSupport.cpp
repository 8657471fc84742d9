#include "ooxml/docx/PartSupport.h"

#include "ooxml/package/FileOutput.h"
#include "ooxml/package/PackagePath.h"
#include "platform/bedrock/Xml.h"

namespace OOX
{
    bool OpenPartReader(XmlUtils::CXmlLiteReader& oReader, const std::wstring& sPath)
    {
        std::wstring sFile = sPath;
        if (sFile.empty()) return false;
        if (ResolvePackageFile(std::wstring(), sFile, PackageFileSizeLimit()) != EPackageFileState::Regular)
            return false;
        return oReader.FromFile(sFile) && oReader.ReadNextNode();
    }

    bool WritePartText(const std::wstring& sText, const std::wstring& sPath)
    {
        return SaveTextFile(sText, sPath, true);
    }
}
