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
        // fills
        class UniFill;
        class NoFill;
        class SolidFill;
        class GrpFill;
        class GradFill;
        class Gs;
        class Lin;
        class Path;
        class PattFill;
        class BlipFill;
        class Blip;
        class Tile;
        class Stretch;
        // effects
        class UniEffect;
        class EffectLst;
        class EffectDag;
        class EffectElement;
        class EffectProperties;
        class OuterShdw;
        class InnerShdw;
        class PrstShdw;
        class Reflection;
        class AlphaBiLevel;
        class AlphaCeiling;
        class AlphaFloor;
        class AlphaInv;
        class AlphaMod;
        class AlphaModFix;
        class AlphaOutset;
        class AlphaRepl;
        class BiLevel;
        class ClrChange;
        class ClrRepl;
        class Duotone;
        class Grayscl;
        class HslEffect;
        class LumEffect;
        class TintEffect;
        class Blur;
        class Glow;
        class SoftEdge;
        class XfrmEffect;
        class RelOff;
        class Blend;
        class FillEffect;
        class FillOverlay;
        // lines, styles, backgrounds
        class Ln;
        class LineEnd;
        class LineJoin;
        class PrstDash;
        class StyleRef;
        class ShapeStyle;
        class LineStyle;
        class FillStyle;
        class Bg;
        class BgPr;
        // text
        class TxBody;
        class Paragraph;
        class RunElem;
        class BodyPr;
        class TextFit;
        class PrstTxWarp;
        class RunProperties;
        class UFillTx;
        class Rtl;
        class TextParagraphPr;
        class TextSpacing;
        class Tab;
        class Bullet;
        class BulletColor;
        class BulletSize;
        class BulletTypeface;
        class TextFont;
        class SupplementalFont;
        class FontCollection;
        class FontRef;
        class Hyperlink;
        class TextListStyle;
        class TxStyles;
        class HF;
        // media
        class WavAudioFile;
        class AudioCD;
        class MediaFile;
        class UniMedia;
    }
    namespace nsPresentation
    {
        class SectionLst;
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

    // ---- fills -----------------------------------------------------------
    // The union writes its fill's whole record (type 1 picture, 2 none, 3
    // solid, 4 gradient, 5 pattern, 6 group), nothing when it holds none;
    // reading is called on the owner's child record (its length) holding it.
    // Picture fills are not carried yet: they write an empty type-1 record,
    // and a type-1 record reads as no fill.
    void WriteEditorBinary(const PPTX::Logic::UniFill& oFill, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::UniFill& oFill, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::Gs& oStop, CBinaryFileWriter& oWriter);
    void WriteEditorBinary(const PPTX::Logic::Lin& oLin, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::Lin& oLin, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::Path& oPath, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::Path& oPath, CBinaryStreamReader& oReader);
    // The picture classes write no body and skip their records.
    void WriteEditorBinary(const PPTX::Logic::Blip& oBlip, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::Blip& oBlip, CBinaryStreamReader& oReader);

    // ---- effects ---------------------------------------------------------
    // Each effect writes its whole record (its kind code is the type); the
    // union writes its effect's, the holder its container's (type 1 list,
    // 24 container). Readers are called on the owner's child record.
    void WriteEditorBinary(const PPTX::Logic::UniEffect& oEffect, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::UniEffect& oEffect, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::EffectProperties& oEffects, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::EffectProperties& oEffects, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::EffectLst& oList, CBinaryFileWriter& oWriter);
    void WriteEditorBinary(const PPTX::Logic::EffectDag& oDag, CBinaryFileWriter& oWriter);
    // A container's body (its attributes and effect list) read from its
    // length; the owner has read the type byte.
    void ReadEditorBinary(PPTX::Logic::EffectDag& oDag, CBinaryStreamReader& oReader);

    // ---- lines -----------------------------------------------------------
    void WriteEditorBinary(const PPTX::Logic::Ln& oLine, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::Ln& oLine, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::LineEnd& oEnd, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::LineEnd& oEnd, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::LineJoin& oJoin, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::LineJoin& oJoin, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::PrstDash& oDash, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::PrstDash& oDash, CBinaryStreamReader& oReader);

    // ---- styles and backgrounds ----------------------------------------
    void WriteEditorBinary(const PPTX::Logic::StyleRef& oRef, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::StyleRef& oRef, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::FontRef& oRef, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::FontRef& oRef, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::ShapeStyle& oStyle, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::ShapeStyle& oStyle, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::LineStyle& oStyle, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::LineStyle& oStyle, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::FillStyle& oStyle, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::FillStyle& oStyle, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::Bg& oBg, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::Bg& oBg, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::BgPr& oBgPr, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::BgPr& oBgPr, CBinaryStreamReader& oReader);

    // ---- text --------------------------------------------------------------
    void WriteEditorBinary(const PPTX::Logic::TxBody& oBody, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::TxBody& oBody, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::Paragraph& oParagraph, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::Paragraph& oParagraph, CBinaryStreamReader& oReader);
    // The held run element's whole record (kind 1 run, 2 field, 3 break);
    // nothing for an empty holder or an equation.
    void WriteEditorBinary(const PPTX::Logic::RunElem& oRun, CBinaryFileWriter& oWriter);
    void WriteEditorBinary(const PPTX::Logic::BodyPr& oBodyPr, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::BodyPr& oBodyPr, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::TextFit& oFit, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::TextFit& oFit, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::PrstTxWarp& oWarp, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::PrstTxWarp& oWarp, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::RunProperties& oProperties, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::RunProperties& oProperties, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::UFillTx& oFill, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::UFillTx& oFill, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::Rtl& oRtl, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::Rtl& oRtl, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::TextParagraphPr& oProperties, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::TextParagraphPr& oProperties, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::TextSpacing& oSpacing, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::TextSpacing& oSpacing, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::Tab& oTab, CBinaryFileWriter& oWriter);
    // The groups: the held alternative's record; an empty record leaves the
    // group as it was.
    void WriteEditorBinary(const PPTX::Logic::Bullet& oBullet, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::Bullet& oBullet, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::BulletColor& oColor, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::BulletColor& oColor, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::BulletSize& oSize, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::BulletSize& oSize, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::BulletTypeface& oTypeface, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::BulletTypeface& oTypeface, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::TextFont& oFont, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::TextFont& oFont, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::SupplementalFont& oFont, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::SupplementalFont& oFont, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::FontCollection& oCollection, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::FontCollection& oCollection, CBinaryStreamReader& oReader);
    // The target resolved through the writer's current container and the
    // link's part; reading gives the target a relationship of the reader's
    // builder and the link its id.
    void WriteEditorBinary(const PPTX::Logic::Hyperlink& oLink, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::Hyperlink& oLink, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::TextListStyle& oStyle, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::TextListStyle& oStyle, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::TxStyles& oStyles, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::TxStyles& oStyles, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::HF& oFlags, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::HF& oFlags, CBinaryStreamReader& oReader);
    void ReadEditorBinary(PPTX::nsPresentation::SectionLst& oSections, CBinaryStreamReader& oReader);

    // ---- media -------------------------------------------------------------
    // The sound file is stored in the writer's media folder and its stored
    // name written; reading gives the stored file an audio relationship.
    void WriteEditorBinary(const PPTX::Logic::WavAudioFile& oSound, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::WavAudioFile& oSound, CBinaryStreamReader& oReader);
    // Audio CD ranges, linked media files and the media holder have no
    // record: nothing is written and a record given to them is passed over.
    void WriteEditorBinary(const PPTX::Logic::AudioCD& oMedia, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::AudioCD& oMedia, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::MediaFile& oMedia, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::MediaFile& oMedia, CBinaryStreamReader& oReader);
    void WriteEditorBinary(const PPTX::Logic::UniMedia& oMedia, CBinaryFileWriter& oWriter);
    void ReadEditorBinary(PPTX::Logic::UniMedia& oMedia, CBinaryStreamReader& oReader);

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
