#pragma once
// The doors into the RTF converters: RTF to an unpacked DOCX package and an
// unpacked DOCX package to RTF.
#include <cstdint>
#include <string>

class OOXPackageWriter;
class OOXPackageReader;
class RtfDocumentWriter;
class RtfReader;

// Supplied by the caller; the entry point fills the rest while it runs (the
// pointers refer to its own objects and are valid only during the call).
struct RtfConversionContext
{
    std::wstring m_sTempFolder;  // empty: the system's temporary folder
    int32_t m_nLocaleId = -1;    // the task's language identifier, -1 none
    OOXPackageWriter* m_pDocxWriter = nullptr;
    OOXPackageReader* m_pDocxReader = nullptr;
    RtfDocumentWriter* m_pRtfWriter = nullptr;
    RtfReader* m_pRtfReader = nullptr;
};

// Result codes of the entry points.
constexpr int32_t kRtfConversionOk = 0;
constexpr int32_t kRtfConversionFailed = static_cast<int32_t>(0x80041350);

// Reads the RTF file and writes the unpacked DOCX package into the target
// folder. 0, or 0x80041350 when the source cannot be read or the package
// cannot be written completely.
[[nodiscard]] int32_t ConvertRtfToDocx(RtfConversionContext& context, std::wstring sourceRtfPath,
                                       std::wstring targetFolder);
// Reads the unpacked DOCX package and writes the RTF file: 0, or 0x80041350.
[[nodiscard]] int32_t ConvertDocxToRtf(RtfConversionContext& context, std::wstring targetRtfPath,
                                       std::wstring sourceFolder);
