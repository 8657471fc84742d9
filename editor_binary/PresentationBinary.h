#pragma once
// The records of the presentation model's elements and parts in the editor
// binary. They are functions of this library, beside the stream writer and
// reader, because the model below knows nothing of the editor binary.
//
// WriteEditorBinary writes an element's record body (its owner writes the
// type byte and length around it) unless said otherwise; ReadEditorBinary is
// called on the record's 4-byte length (the owner has read the type byte) and
// leaves the reader at the record's end. A record that ends before its start
// or past its parent, or a list announcing more entries than its bytes can
// hold, raises CBinaryReadError.
namespace PPTX
{
    class App;
    class Core;
    namespace Logic
    {
        class Gd;
        class Rect;
        class Cxn;
        class PathBase;
        class UniPath2D;
        class Path2D;
        class Ah;
        class AhBase;
        class PrstGeom;
        class CustGeom;
        class Geometry;
        class Xfrm;
        class Rot;
        class Camera;
        class LightRig;
        class Backdrop;
        class Scene3d;
        class Bevel;
        class Sp3d;
        class ColorModifier;
        class ColorBase;
        class UniColor;
        class Highlight;
        class ClrMap;
        class ClrMapOvr;
        class HeadingVariant;
        class PartTitle;
    }
}

namespace NSBinPptxRW
{
    class CBinaryFileWriter;
    class CBinaryStreamReader;

    // ---- geometry ----------------------------------------------------------
    // A guide: 0xFA, item 0 the name, item 1 the operator kind, items 2... the
    // operands, 0xFB (just the two block bytes unless name and formula are
    // set). Reading passes over the length and ends at the block's end byte.
    void WriteEditorBinary(const PPTX::Logic::Gd& oGd, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::Gd& oGd, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::Rect& oRect, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::Rect& oRect, CBinaryStreamReader& oReader);
    // The attribute block of a connection site: x, y, ang (read by its
    // custom geometry's reader).
    void WriteEditorBinary(const PPTX::Logic::Cxn& oCxn, CBinaryFileWriter& oWriter);
    // A path command's whole record (type 1 moveTo to 6 quadBezTo); a holder
    // writes its command's record, nothing when it holds none.
    void WriteEditorBinary(const PPTX::Logic::PathBase& oCommand, CBinaryFileWriter& oWriter);
    void WriteEditorBinary(const PPTX::Logic::UniPath2D& oPath, CBinaryFileWriter& oWriter);
    // A path with its commands (appended to its list).
    void WriteEditorBinary(const PPTX::Logic::Path2D& oPath, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::Path2D& oPath, CBinaryStreamReader& oReader);
    // A handle's whole record (type 2 XY, 1 polar); a holder forwards.
    void WriteEditorBinary(const PPTX::Logic::Ah& oHandle, CBinaryFileWriter& oWriter);
    void WriteEditorBinary(const PPTX::Logic::AhBase& oHandle, CBinaryFileWriter& oWriter);
    // The whole geometry records (type 1 preset, type 2 custom).
    void WriteEditorBinary(const PPTX::Logic::PrstGeom& oGeom, CBinaryFileWriter& oWriter);
    void WriteEditorBinary(const PPTX::Logic::CustGeom& oGeom, CBinaryFileWriter& oWriter);
    // The holder: the held geometry's record; reading decodes it whole
    // (nothing changes for an empty record or another inner type).
    void WriteEditorBinary(const PPTX::Logic::Geometry& oGeometry, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::Geometry& oGeometry, CBinaryStreamReader& oReader);

    // ---- transform and 3-D -------------------------------------------------
    void WriteEditorBinary(const PPTX::Logic::Xfrm& oXfrm, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::Xfrm& oXfrm, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::Rot& oRot, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::Rot& oRot, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::Camera& oCamera, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::Camera& oCamera, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::LightRig& oRig, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::LightRig& oRig, CBinaryStreamReader& oReader);
    // Always 47 bytes: the nine values as items 0 to 8.
    void WriteEditorBinary(const PPTX::Logic::Backdrop& oBackdrop, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::Backdrop& oBackdrop, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::Scene3d& oScene, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::Scene3d& oScene, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::Bevel& oBevel, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::Bevel& oBevel, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::Sp3d& oSp3d, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::Sp3d& oSp3d, CBinaryStreamReader& oReader);

    // ---- colours -------------------------------------------------------
    // 0xFA, item 0 the name, item 1 the value when set, 0xFB.
    void WriteEditorBinary(const PPTX::Logic::ColorModifier& oModifier, CBinaryFileWriter& oWriter);
    // A colour's whole record (type 1 sRGB, 2 preset, 3 scheme, 4 system).
    void WriteEditorBinary(const PPTX::Logic::ColorBase& oColor, CBinaryFileWriter& oWriter);
    // The union writes its colour's record, nothing when it holds none;
    // reading is called on the owner's child record (its length) holding it.
    void WriteEditorBinary(const PPTX::Logic::UniColor& oColor, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::UniColor& oColor, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::Highlight& oHighlight, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::Highlight& oHighlight, CBinaryStreamReader& oReader);
    // Pairs of scheme colour numbers (role, theme colour); reading adds them.
    void WriteEditorBinary(const PPTX::Logic::ClrMap& oMap, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::ClrMap& oMap, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::ClrMapOvr& oOverride, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::ClrMapOvr& oOverride, CBinaryStreamReader& oReader);

    // ---- document properties -------------------------------------------
    // The vector entries have no record: nothing is written and a record
    // given to them is passed over.
    void WriteEditorBinary(const PPTX::Logic::HeadingVariant& oVariant, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::HeadingVariant& oVariant, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::PartTitle& oTitle, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::PartTitle& oTitle, CBinaryStreamReader& oReader);
    // The whole records (type 1 and 2, header included); reading starts at
    // the type byte and assigns only the properties the record holds.
    void WriteEditorBinary(const PPTX::App& oApp, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::App& oApp, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Core& oCore, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Core& oCore, CBinaryStreamReader& oReader);
}
