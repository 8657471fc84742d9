#include "ooxml/pptx/WrapperFile.h"

#include "ooxml/package/ContentTypes.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/Log.h"

namespace PPTX
{
    bool WrapperFile::WritePart(const OOX::CPartPath& oFilePath, const OOX::CPartPath& oPackageFolder,
                                OOX::CContentTypes& oContentTypes) const
    {
        m_fileName = FileNameOfPath(oFilePath.GetPath());
        NSBinPptxRW::CXmlTextWriter oWriter;
        WriteXmlTo(oWriter);
        m_written = oWriter.SaveToFile(oFilePath.GetPath(), true, true);
        if (!m_written)
        {
            NSLog::Error(L"Couldn't write the part " + oFilePath.GetPath());
            return false;
        }
        oContentTypes.RegisterPart(PartType().m_sContentType, oPackageFolder, m_fileName);
        return true;
    }

    void WrapperFile::WriteXmlTo(NSBinPptxRW::CXmlTextWriter&) const {}

    std::wstring FileNameOfPath(const std::wstring& path) { return OOX::GetFileNameFromPath(path); }
}
