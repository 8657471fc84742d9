#pragma once
// PPTX::WrapperFile: the base of every part of the presentation model (an
// OOX::File). It adds the part's own reading from a file with the map of the
// parts read so far and the writing of its XML through the XML writer
// object; the default WritePart saves that XML. The parts' records of the
// editor binary are functions of the editor binary library.
#include <map>
#include <string>

#include "ooxml/common/PartPath.h"
#include "ooxml/package/File.h"

namespace NSBinPptxRW
{
    class CXmlTextWriter;
}

namespace PPTX
{
    // The parts read so far, by path.
    using FileMap = std::map<std::wstring, OOX::FilePtr>;

    class WrapperFile : public OOX::File
    {
    public:
        explicit WrapperFile(OOX::Document* pMainDocument) noexcept : OOX::File(pMainDocument) {}

        // The OOX::File form of reading does nothing: parts read through the
        // form with the map.
        void ReadPart(const OOX::CPartPath&) override {}
        // Saves the part's XML (WriteXmlTo, after the XML declaration) to the
        // file and registers its content type under the folder. False when
        // the file could not be written whole (nothing is then registered,
        // and the part does not count as written).
        [[nodiscard]] bool WritePart(const OOX::CPartPath& oFilePath, const OOX::CPartPath& oPackageFolder,
                                     OOX::CContentTypes& oContentTypes) const override;

        virtual void ReadPart(const OOX::CPartPath& oFilePath, FileMap& oReadParts) = 0;
        virtual void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const;

        // Set by WritePart: whether the file was written, and its name.
        mutable bool m_written = false;
        mutable OOX::CPartPath m_fileName;
    };

    // The text after the last "/" of the path (the whole text when there is
    // none; empty when the path ends with "/").
    std::wstring FileNameOfPath(const std::wstring& path);
}
