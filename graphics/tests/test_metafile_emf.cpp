// EMF records built in the test, played onto a call-recording renderer
// through the metafile output device: loop rules, path brackets and clip
// paths, saved contexts, world transforms, brushes, text and bitmaps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/metafile/EmfFile.h"
#include "graphics/metafile/MetaFileObjects.h"
#include "graphics/metafile/MetaFileRenderer.h"
#include "platform/bedrock/File.h"
#include "graphics/tests/vector_test_support.h"

using namespace vector_test;

namespace
{
    // An EMF whose picture is 1000 x 1000 device pixels (0.1 mm each).
    struct CEmf
    {
        CBytes b;
        explicit CEmf(int32_t w = 1000, int32_t h = 1000, uint32_t signature = 0x464D4520)
        {
            b.U32(1).U32(88);
            b.I32(0).I32(0).I32(w).I32(h);
            b.I32(0).I32(0).I32(w * 10).I32(h * 10);
            b.U32(signature).U32(0x10000).U32(0).U32(0).U16(0).U16(0).U32(0).U32(0).U32(0);
            b.I32(1000).I32(1000).I32(100).I32(100);
        }
        CEmf& Rec(uint32_t type, const CBytes& payload)
        {
            b.U32(type).U32(static_cast<uint32_t>(8 + payload.Size())).Raw(payload.b);
            return *this;
        }
        CEmf& Rec(uint32_t type) { return Rec(type, CBytes()); }
        CEmf& Eof() { return Rec(14, CBytes().U32(0).U32(16).U32(20)); }
        static CBytes Rect(int32_t l, int32_t t, int32_t r, int32_t bt)
        {
            return CBytes().I32(l).I32(t).I32(r).I32(bt);
        }
    };

    struct CPlay : CPlayOnRecorder<MetaFile::CEmfFile>
    {
        using CPlayOnRecorder::CPlayOnRecorder;
        MetaFile::CEmfFile& emf = file;
    };
}  // namespace

TEST(MetafileEmf, HeaderGivesBoundsFromTheFrame)
{
    CEmf e;
    e.b = CBytes();
    e.b.U32(1).U32(88).I32(0).I32(0).I32(0).I32(0);
    e.b.I32(0).I32(0).I32(2100).I32(2970);
    e.b.U32(0x464D4520).U32(0x10000).U32(0).U32(0).U16(0).U16(0).U32(0).U32(0).U32(0);
    e.b.I32(1000).I32(1414).I32(210).I32(297);
    e.Eof();
    CPlay p(e.b, false);
    ASSERT_TRUE(p.loaded);
    const MetaFile::TRectL& b = p.emf.GetPictureBounds();
    EXPECT_EQ(b.Left, 0);
    EXPECT_EQ(b.Top, 0);
    EXPECT_EQ(b.Right, 100);
    EXPECT_EQ(b.Bottom, 141);
}

TEST(MetafileEmf, LoopRules)
{
    {
        SCOPED_TRACE("a header and nothing else: no end record");
        CEmf e;
        CPlay p(e.b, false);
        EXPECT_FALSE(p.loaded);
    }
    {
        SCOPED_TRACE("wrong signature");
        CEmf e(1000, 1000, 0x12345678);
        e.Eof();
        CPlay p(e.b, false);
        EXPECT_FALSE(p.loaded);
    }
    {
        SCOPED_TRACE("type 0 after a valid header ends the play normally");
        CEmf e;
        e.Rec(0);
        CPlay p(e.b, false);
        EXPECT_TRUE(p.loaded);
    }
    {
        SCOPED_TRACE("first record not a header");
        CBytes b;
        b.U32(43).U32(24).Raw(CEmf::Rect(0, 0, 1, 1).b);
        CPlay p(b, false);
        EXPECT_FALSE(p.loaded);
    }
    {
        SCOPED_TRACE("size-0 records are passed over, a size below 8 ends the play");
        CEmf e;
        e.b.U32(43).U32(0);
        e.b.U32(43).U32(4);
        CPlay p(e.b, false);
        EXPECT_TRUE(p.loaded);
    }
    {
        SCOPED_TRACE("a record running past the data ends the play");
        CEmf e;
        e.b.U32(43).U32(0xFFFFFFF0u).Raw(CEmf::Rect(0, 0, 10, 10).b);
        CPlay p(e.b, false);
        EXPECT_TRUE(p.loaded);
    }
}

TEST(MetafileEmf, RectangleIsOnePathWithStrokeAndFill)
{
    CEmf e;
    e.Rec(43, CEmf::Rect(100, 200, 300, 400)).Eof();
    CPlay p(e.b);
    ASSERT_TRUE(p.loaded);
    const std::string s = p.r->Joined();
    // Stock black pen and white brush after the clear: stroke and winding fill.
    EXPECT_NE(s.find("PathCommandMoveTo(10, 20); PathCommandLineTo(10, 40); PathCommandLineTo(30, 40); "
                     "PathCommandLineTo(30, 20); PathCommandClose(); DrawPath(257); EndCommand(4); PathCommandEnd()"),
              std::string::npos)
        << s;
    EXPECT_EQ(p.r->Count("DrawPath"), 1u);
}

TEST(MetafileEmf, PathBracketDrawsOnlyAtTheStrokeRecord)
{
    CEmf e;
    e.Rec(27, CBytes().I32(10).I32(10));    // MOVETOEX
    e.Rec(59);                              // BEGINPATH
    e.Rec(54, CBytes().I32(500).I32(10));   // LINETO
    e.Rec(43, CEmf::Rect(0, 0, 100, 100));  // RECTANGLE inside the bracket
    e.Rec(61);                              // CLOSEFIGURE
    e.Rec(60);                              // ENDPATH
    e.Rec(64, CEmf::Rect(0, 0, 0, 0));      // STROKEPATH
    e.Rec(64, CEmf::Rect(0, 0, 0, 0));      // again: the path is used up
    e.Eof();
    CPlay p(e.b);
    ASSERT_TRUE(p.loaded);
    // The move before the bracket opened a device path, drawn when the
    // stroke record starts its own; the bracket's figures are stroked once.
    EXPECT_EQ(p.r->Count("DrawPath(1)"), 1u);
    EXPECT_EQ(p.r->Count("PathCommandClose"), 2u);
}

TEST(MetafileEmf, ClipPathReplaysWithItsTransformAtEveryShape)
{
    CEmf e;
    e.Rec(59);
    e.Rec(42, CEmf::Rect(0, 0, 500, 500));  // ELLIPSE into the path
    e.Rec(60);
    e.Rec(67, CBytes().U32(5));  // SELECTCLIPPATH, copy
    e.Rec(43, CEmf::Rect(0, 0, 1000, 1000));
    e.Rec(43, CEmf::Rect(0, 0, 1000, 1000));
    e.Eof();
    CPlay p(e.b);
    ASSERT_TRUE(p.loaded);
    // Each shape: reset, then the recorded path as a clip (mode 5 resets too).
    EXPECT_EQ(p.r->Count("BeginCommand(32)"), 2u);
    EXPECT_EQ(p.r->Count("PathCommandArcTo"), 2u);
    EXPECT_EQ(p.r->Count("DrawPath"), 2u);
}

TEST(MetafileEmf, IntersectClipsMergeIntoOneRectangle)
{
    CEmf e;
    for (int i = 0; i < 50; ++i)
        e.Rec(30, CEmf::Rect(i, i, 1000 - i, 1000 - i));
    e.Rec(43, CEmf::Rect(0, 0, 1000, 1000));
    e.Eof();
    CPlay p(e.b);
    ASSERT_TRUE(p.loaded);
    EXPECT_EQ(p.r->Count("BeginCommand(32)"), 1u);
    // The intersection of all fifty: (49, 49) to (951, 951) in tenths.
    EXPECT_TRUE(p.r->Has("PathCommandMoveTo(4.9, 4.9)")) << p.r->Joined();
    EXPECT_TRUE(p.r->Has("PathCommandLineTo(95.1, 95.1)"));
}

TEST(MetafileEmf, ExcludeClipIsAnEvenOddClipPath)
{
    CEmf e;
    e.Rec(29, CEmf::Rect(100, 100, 200, 200));
    e.Rec(43, CEmf::Rect(0, 0, 1000, 1000));
    e.Eof();
    CPlay p(e.b);
    ASSERT_TRUE(p.loaded);
    EXPECT_TRUE(p.r->Has("put_ClipMode(1)"));
    // The rectangle widened by one unit, inside the whole picture.
    EXPECT_TRUE(p.r->Has("PathCommandMoveTo(9.9, 9.9)")) << p.r->Joined();
    EXPECT_TRUE(p.r->Has("PathCommandLineTo(100, 0)"));
}

TEST(MetafileEmf, SaveRestoreKeepsTheSavedState)
{
    CEmf e;
    e.Rec(24, CBytes().U8(255).U8(0).U8(0).U8(0));  // SETTEXTCOLOR red
    e.Rec(33);                                      // SAVEDC
    e.Rec(24, CBytes().U8(0).U8(0).U8(255).U8(0));  // blue
    e.Rec(34, CBytes().I32(-1));                    // RESTOREDC
    e.Eof();
    CPlay p(e.b, false);
    ASSERT_TRUE(p.loaded);
    // The silent pass ends with the state it left: one context, red.
    MetaFile::CEmfFile emf;
    ASSERT_TRUE(emf.OpenFromBuffer(e.b.b.data(), e.b.b.size()));
    emf.PlayMetaFile();
    EXPECT_EQ(emf.GetTextColor(), 0x0000FF);
    EXPECT_EQ(emf.GetPlayer().GetStackSize(), 1u);

    CEmf bad;
    bad.Rec(34, CBytes().I32(-1)).Eof();  // restore without save
    CPlay q(bad.b, false);
    EXPECT_FALSE(q.loaded);
    CEmf positive;
    positive.Rec(33).Rec(34, CBytes().I32(1)).Eof();
    CPlay r(positive.b, false);
    EXPECT_FALSE(r.loaded);
}

TEST(MetafileEmf, WorldTransformReachesTheRenderer)
{
    CEmf e;
    // SETWORLDTRANSFORM: scale 2, then MODIFY with a right-multiplied shift.
    e.Rec(35, CBytes().F32(2).F32(0).F32(0).F32(2).F32(0).F32(0));
    e.Rec(36, CBytes().F32(1).F32(0).F32(0).F32(1).F32(100).F32(50).U32(3));
    e.Rec(43, CEmf::Rect(0, 0, 10, 10));
    e.Eof();
    CPlay p(e.b);
    ASSERT_TRUE(p.loaded);
    // Renderer units 0.1 a picture unit: the shift (100, 50) becomes (10, 5).
    EXPECT_TRUE(p.r->Has("SetTransform(2, 0, 0, 2, 10, 5)")) << p.r->Joined();
}

TEST(MetafileEmf, HatchAndNullBrushes)
{
    CEmf e;
    // CREATEBRUSHINDIRECT 1: hatched (style 2), red, hatch 3 (upDiag).
    e.Rec(39, CBytes().U32(1).U32(2).U8(255).U8(0).U8(0).U8(0).U32(3));
    e.Rec(37, CBytes().U32(1));
    e.Rec(18, CBytes().U32(2));  // opaque background
    e.Rec(43, CEmf::Rect(0, 0, 10, 10));
    e.Rec(37, CBytes().U32(0x80000005));  // NULL_BRUSH
    e.Rec(37, CBytes().U32(0x80000008));  // NULL_PEN
    e.Rec(43, CEmf::Rect(0, 0, 10, 10));
    e.Eof();
    CPlay p(e.b);
    ASSERT_TRUE(p.loaded);
    const std::string s = p.r->Joined();
    EXPECT_NE(s.find("put_BrushType(4009); put_BrushAlpha2(255); put_BrushColor2(0); "
                     "put_BrushTexturePath(upDiag); put_BrushAlpha1(255); put_BrushColor1(255)"),
              std::string::npos)
        << s;
    // Nothing to draw with a null brush and a null pen.
    EXPECT_EQ(p.r->Count("DrawPath"), 1u);
}

TEST(MetafileEmf, DibPatternBrushWritesItsFileAndRemovesIt)
{
    std::wstring path;
    {
        CEmf e;
        // CREATEDIBPATTERNBRUSHPT 2: a 2 x 2 24-bit bitmap after the 32 fixed bytes.
        CBytes r;
        r.U32(2).U32(0).U32(32).U32(40).U32(72).U32(16);
        r.U32(40).I32(2).I32(2).U16(1).U16(24).U32(0).U32(16).U32(0).U32(0).U32(0).U32(0);
        for (int i = 0; i < 2; ++i)
            r.U8(0).U8(0).U8(255).U8(0).U8(255).U8(0).U16(0);
        e.Rec(94, r);
        e.Rec(37, CBytes().U32(2));
        e.Rec(43, CEmf::Rect(0, 0, 10, 10));
        e.Eof();
        MetaFile::CEmfFile emf;
        ASSERT_TRUE(emf.OpenFromBuffer(e.b.b.data(), e.b.b.size()));
        CRecordingRenderer* rr = new CRecordingRenderer();
        MetaFile::CMetaFileRenderer device(&emf, rr, 0, 0, 100, 100);
        emf.SetOutputDevice(&device);
        emf.PlayMetaFile();
        ASSERT_FALSE(emf.CheckError());
        auto* brush = dynamic_cast<MetaFile::CEmfLogBrushEx*>(emf.GetBrush());
        ASSERT_NE(brush, nullptr);
        EXPECT_EQ(brush->GetStyle(), 5u);
        path = brush->GetDibPatternPath();
        EXPECT_NE(path.find(L".emf0"), std::wstring::npos);
        EXPECT_TRUE(NSFile::CFileBinary::Exists(path));
        EXPECT_TRUE(rr->Has("put_BrushType(3008)"));
        EXPECT_TRUE(rr->Has("put_BrushTextureMode(1)"));
        emf.SetOutputDevice(nullptr);
        rr->Release();
    }
    EXPECT_FALSE(NSFile::CFileBinary::Exists(path));
}

TEST(MetafileEmf, TextAdvancesFollowCodePoints)
{
    auto textRecord =
        [](const std::vector<uint16_t>& units, const std::vector<int32_t>& dx, uint32_t options, uint32_t align)
    {
        CEmf e;
        // A font so that the text draws.
        CBytes font;
        font.U32(1).I32(-20).I32(0).I32(0).I32(0).I32(400).U32(0).U32(0);
        for (int i = 0; i < 32; ++i)
            font.U16(i < 5 ? "Arial"[i] : 0);
        e.Rec(82, font);
        e.Rec(37, CBytes().U32(1));
        e.Rec(22, CBytes().U32(align));
        CBytes t;
        const uint32_t offString = 36 + 40;
        const uint32_t stringBytes = static_cast<uint32_t>(units.size() * 2 + (units.size() & 1) * 2);
        t.Raw(CEmf::Rect(0, 0, 0, 0).b).U32(1).F32(1).F32(1);
        t.I32(100).I32(200).U32(static_cast<uint32_t>(units.size())).U32(offString).U32(options);
        t.Raw(CEmf::Rect(0, 0, 0, 0).b).U32(offString + stringBytes);
        for (uint16_t u : units)
            t.U16(u);
        if (units.size() & 1) t.U16(0);
        for (int32_t d : dx)
            t.I32(d);
        e.Rec(84, t);
        e.Eof();
        return e;
    };
    {
        SCOPED_TRACE("a surrogate pair is one code point with the sum of both spacings");
        CEmf e = textRecord({'A', 0xD83D, 0xDE00}, {10, 7, 5}, 0, 24);
        CPlay p(e.b);
        ASSERT_TRUE(p.loaded);
        EXPECT_TRUE(p.r->Has("CommandDrawText(A, 10, 20, 0, 0)")) << p.r->Joined();
        // Second code point 10 units (1 renderer unit) further.
        EXPECT_EQ(p.r->Count("CommandDrawText"), 2u);
        EXPECT_EQ(p.r->calls[p.r->calls.size() - 2].substr(p.r->calls[p.r->calls.size() - 2].find(',')),
                  ", 11, 20, 0, 0)");
    }
    {
        SCOPED_TRACE("a lone surrogate: U+FFFD with its own advance");
        CEmf e = textRecord({0xDC00, 'B'}, {4, 6}, 0, 24);
        CPlay p(e.b);
        ASSERT_TRUE(p.loaded);
        EXPECT_EQ(p.r->Count("CommandDrawText"), 2u);
        EXPECT_TRUE(p.r->Has("CommandDrawText(B, 10.4, 20, 0, 0)")) << p.r->Joined();
    }
    {
        SCOPED_TRACE("x, y spacing pairs");
        CEmf e = textRecord({'A', 'B'}, {10, 0, 12, 0}, 0x2000, 24);
        CPlay p(e.b);
        ASSERT_TRUE(p.loaded);
        EXPECT_TRUE(p.r->Has("CommandDrawText(B, 11, 20, 0, 0)")) << p.r->Joined();
    }
    {
        SCOPED_TRACE("more spacing values promised than the record holds");
        CEmf e = textRecord({'A', 'B', 'C'}, {10}, 0, 24);
        CPlay p(e.b);
        ASSERT_TRUE(p.loaded);
        EXPECT_EQ(p.r->Count("CommandDrawText"), 3u);
    }
    {
        SCOPED_TRACE("update-current-position alignment takes the current position");
        CEmf e = textRecord({'A'}, {}, 0, 24 | 1);
        CPlay p(e.b);
        ASSERT_TRUE(p.loaded);
        EXPECT_TRUE(p.r->Has("CommandDrawText(A, 0, 0, 0, 0)")) << p.r->Joined();
    }
}

TEST(MetafileEmf, PolyRecordsClampTheirCounts)
{
    for (uint32_t type : {2u, 3u, 4u, 5u, 6u, 85u, 86u, 87u, 88u, 89u, 56u, 92u})
    {
        SCOPED_TRACE(type);
        CEmf e;
        CBytes r;
        r.Raw(CEmf::Rect(0, 0, 0, 0).b).U32(0xFFFFFFF0u);
        for (int i = 0; i < 6; ++i)
            r.I32(i * 10).I32(i * 20);
        e.Rec(type, r).Eof();
        CPlay p(e.b);
        EXPECT_FALSE(p.emf.CheckError() && type != 5u && type != 88u);
    }
    for (uint32_t type : {7u, 8u, 90u, 91u})
    {
        SCOPED_TRACE(type);
        CEmf e;
        CBytes r;
        r.Raw(CEmf::Rect(0, 0, 0, 0).b).U32(0x7FFFFFFF).U32(0xFFFFFFFFu).U32(3).U32(0xFFFFFFFFu);
        for (int i = 0; i < 4; ++i)
            r.I32(i).I32(i);
        e.Rec(type, r).Eof();
        CPlay p(e.b);
        SUCCEED();
    }
}

TEST(MetafileEmf, ArcOnItsCentreAndZeroExtents)
{
    CEmf e;
    e.Rec(17, CBytes().U32(8));                                                       // anisotropic
    e.Rec(9, CBytes().I32(0).I32(0));                                                 // window extent 0 x 0
    e.Rec(11, CBytes().I32(100).I32(100));                                            // viewport extent
    e.Rec(38, CBytes().U32(1).U32(0).I32(0).I32(0).U32(0));                           // CREATEPEN width 0
    e.Rec(45, CBytes().Raw(CEmf::Rect(0, 0, 10, 10).b).I32(5).I32(5).I32(5).I32(5));  // ARC on its centre
    e.Eof();
    CPlay p(e.b);
    ASSERT_TRUE(p.loaded);
    for (const std::string& c : p.r->calls)
        EXPECT_EQ(c.find("nan"), std::string::npos) << c;
}
