#include "rtf/OOXPackageReader.h"

#include "platform/bedrock/Log.h"

OOXPackageReader::OOXPackageReader(RtfDocument& document, const std::wstring& sourceFolder)
    : m_oDocument(document), m_sSourceFolder(sourceFolder)
{
}

bool OOXPackageReader::Parse()
{
    NSLog::Error("DOCX to RTF: reading a DOCX package into the RTF model is not available yet");
    return false;
}
