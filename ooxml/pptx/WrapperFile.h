#pragma once
// PPTX::WrapperFile: the base of every part of the presentation model (an
// OOX::File). It adds the part's own reading from a file with the map of the
// parts read so far, its record of the editor binary and the writing of its
// XML through the XML writer object; the default WritePart saves that XML.
#include <map>
#include <string>

#include "ooxml/common/PartPath.h"
#include "ooxml/package/File.h"

namespace NSBinPptxRW
{
    class CBinaryFileWriter;
    class CBinaryStreamReader;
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
        // file and registers its content type under the folder. The part
        // counts as written only when the file was written whole; a failure
        // is logged.
        void WritePart(const OOX::CPartPath& oFilePath, const OOX::CPartPath& oPackageFolder,
                       OOX::CContentTypes& oContentTypes) const override;
        // True when WritePart wrote the file.
        bool WrittenOk() const noexcept { return m_written; }

        virtual void ReadPart(const OOX::CPartPath& oFilePath, FileMap& oReadParts) = 0;
        // Called on the part's record (its type byte, unless a part says
        // otherwise). By default the part's record is passed over: its 4-byte
        // length and body.
        virtual void ReadEditorBinary(NSBinPptxRW::CBinaryStreamReader& oReader);
        virtual void WriteEditorBinary(NSBinPptxRW::CBinaryFileWriter& oWriter) const;
        virtual void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const;

        // Set by WritePart: whether the file was written, and its name.
        mutable bool m_written = false;
        mutable OOX::CPartPath m_fileName;
    };

    // The text after the last "/" of the path (the whole text when there is
    // none; empty when the path ends with "/").
    std::wstring FileNameOfPath(const std::wstring& path);
}
