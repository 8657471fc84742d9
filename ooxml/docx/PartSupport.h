#pragma once
// Opening a part's XML file for the part readers of the word-processing
// package: only a regular file within the part size limit is read (a FIFO, a
// device or an oversized file leaves the part empty).
#include <string>

namespace XmlUtils
{
    class CXmlLiteReader;
}

namespace OOX
{
    // Opens the file and moves the reader to its root element; false when the
    // file is missing, not a regular file, too large, not XML or empty (a
    // regular file that does not parse is logged as an error).
    [[nodiscard]] bool OpenPartReader(XmlUtils::CXmlLiteReader& oReader, const std::wstring& sPath);
    // Writes the part text (declaration and content) as UTF-8; false when not
    // every byte reached the file.
    [[nodiscard]] bool WritePartText(const std::wstring& sText, const std::wstring& sPath);
    // The XML declaration of the written parts.
    inline constexpr const wchar_t* kXmlDeclaration = L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";
}
