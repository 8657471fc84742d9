#pragma once
// The editor binary forms of the package layer's macro-project parts (the VBA
// project and the editor's script project). They are functions of this
// library, beside the stream writer and reader they use: the package layer
// below holds the parts and knows nothing of the editor binary.
namespace OOX
{
    class VbaProject;
    class JsaProject;
}

namespace NSBinPptxRW
{
    class CBinaryFileWriter;
    class CBinaryStreamReader;

    // The VBA project: an attribute block holding the project's file name;
    // the file itself goes into the writer's media folder. Reading starts at
    // the record's length (after its type byte), copies the named file from
    // the source's media folder to "vbaProject.bin" in the package being
    // produced and ends after the record. Both answer false when the project
    // file could not be written where it belongs (a name that leaves the media
    // folder, or a source that is not there, copies nothing and is no failure).
    [[nodiscard]] bool WriteEditorBinary(const OOX::VbaProject& oProject, CBinaryFileWriter& oWriter);
    [[nodiscard]] bool ReadEditorBinary(OOX::VbaProject& oProject, CBinaryStreamReader& oReader);

    // The script project: its bytes as they are (nothing when the file cannot
    // be read). Reading takes a checked length and that many bytes, stored as
    // "jsaProject.bin" in the package being produced; reading answers false
    // when that file could not be written.
    void WriteEditorBinary(const OOX::JsaProject& oProject, CBinaryFileWriter& oWriter);
    [[nodiscard]] bool ReadEditorBinary(OOX::JsaProject& oProject, CBinaryStreamReader& oReader);
}
