#pragma once
// The reader of an unpacked DOCX package into the RTF model, the first half
// of DOCX to RTF. Not available yet: Parse reports that and fails, so the
// conversion fails cleanly.
#include <string>

class RtfDocument;
struct RtfConversionContext;

class OOXPackageReader
{
public:
    OOXPackageReader(RtfDocument& document, const std::wstring& sourceFolder);

    // Reads the package into the document; false when it could not.
    [[nodiscard]] bool Parse();

    RtfConversionContext* m_pContext = nullptr;
    std::wstring m_sTempFolder;

private:
    [[maybe_unused]] RtfDocument& m_oDocument;
    [[maybe_unused]] std::wstring m_sSourceFolder;
};
