// RTF output of shapes and their properties, pictures, embedded objects and
// math.
#include "platform/bedrock/File.h"
#include "rtf/RtfElements.h"
#include "rtf/writer/RtfDocumentWriter.h"
#include "rtf/writer/RtfWriterHelpers.h"

#include <algorithm>
#include <cmath>

using namespace RtfWrite;

namespace
{
    // The scale of a picture as a whole number, or RtfUndefined when it is
    // outside the 32-bit range.
    int32_t WholeScale(double value)
    {
        if (!(value > -2147483648.0 && value < 2147483648.0)) return RtfUndefined;
        return static_cast<int32_t>(value);
    }

    // A placeable metafile starts with a 22-byte header that "\wmetafile"
    // data does not carry.
    uint64_t PlaceableHeaderSize(const std::wstring& path)
    {
        NSFile::CFileBinary file;
        if (!file.OpenFile(path)) return 0;
        uint8_t key[4] = {};
        size_t read = 0;
        if (!file.ReadFile(key, sizeof(key), read) || read != sizeof(key)) return 0;
        return key[0] == 0xD7 && key[1] == 0xCD && key[2] == 0xC6 && key[3] == 0x9A ? 22 : 0;
    }

    std::wstring Group(const wchar_t* name, const std::wstring& value)
    {
        return std::wstring(L"{\\sp{\\sn ") + name + L"}{\\sv " + value + L"}}";
    }

    enum class PropKind
    {
        Int,           // the value when set
        WrapDistance,  // twips to EMU
        Opacity,       // percent to 16.16
        Angle,         // degrees to 16.16
        OnlyZero,      // written only when 0
        Gtext,         // written only when fGtext is set
        Signature      // written only when fIsSignatureLine is set
    };

    struct PropEntry
    {
        const wchar_t* name;
        ShapeProp prop;  // Count for the texts and lists
        PropKind kind;
    };

#define RTF_P(name, kind)                                                                                              \
    {                                                                                                                  \
        L## #name, ShapeProp::name, PropKind::kind                                                                     \
    }
#define RTF_X(name)                                                                                                    \
    {                                                                                                                  \
        L## #name, ShapeProp::Count, PropKind::Int                                                                     \
    }
    // The shape properties in their writing order.
    const PropEntry kProperties[] = {
        RTF_P(posh, Int),
        RTF_P(posrelh, Int),
        RTF_P(posv, Int),
        RTF_P(posrelv, Int),
        RTF_P(fLockPosition, Int),
        RTF_P(fLockRotation, Int),
        RTF_P(fLayoutInCell, Int),
        RTF_P(fAllowOverlap, Int),
        RTF_P(pctHorizPos, Int),
        RTF_P(pctVertPos, Int),
        RTF_P(pctHoriz, Int),
        RTF_P(pctVert, Int),
        RTF_P(sizerelh, Int),
        RTF_P(sizerelv, Int),
        RTF_P(colStart, Int),
        RTF_P(colSpan, Int),
        RTF_X(wzName),
        RTF_X(wzDescription),
        RTF_P(fIsBullet, Int),
        RTF_P(rotation, Int),
        RTF_P(fFlipV, Int),
        RTF_P(fFlipH, Int),
        RTF_P(shapeType, Int),
        RTF_P(fBehindDocument, Int),
        RTF_P(fHidden, Int),
        RTF_P(dxTextLeft, Int),
        RTF_P(dyTextTop, Int),
        RTF_P(dxTextRight, Int),
        RTF_P(dyTextBottom, Int),
        RTF_P(anchorText, Int),
        RTF_P(dxWrapDistLeft, WrapDistance),
        RTF_P(dyWrapDistTop, WrapDistance),
        RTF_P(dxWrapDistRight, WrapDistance),
        RTF_P(dyWrapDistBottom, WrapDistance),
        RTF_P(fFitShapeToText, Int),
        RTF_P(fFitTextToShape, Int),
        RTF_P(ccol, Int),
        RTF_P(txdir, Int),
        RTF_P(WrapText, Int),
        RTF_P(txflTextFlow, Int),
        RTF_P(fRotateText, Int),
        RTF_P(adjustValue, Int),
        RTF_P(adjust2Value, Int),
        RTF_P(adjust3Value, Int),
        RTF_P(adjust4Value, Int),
        RTF_P(adjust5Value, Int),
        RTF_P(adjust6Value, Int),
        RTF_P(adjust7Value, Int),
        RTF_P(adjust8Value, Int),
        RTF_P(adjust9Value, Int),
        RTF_P(adjust10Value, Int),
        RTF_P(geoLeft, Int),
        RTF_P(geoTop, Int),
        RTF_P(geoRight, Int),
        RTF_P(geoBottom, Int),
        RTF_P(shapePath, Int),
        RTF_X(pVerticies),
        RTF_X(pSegmentInfo),
        RTF_P(cxk, Int),
        RTF_P(cxstyle, Int),
        RTF_P(cropFromTop, Int),
        RTF_P(cropFromBottom, Int),
        RTF_P(cropFromLeft, Int),
        RTF_P(cropFromRight, Int),
        RTF_P(groupBottom, Int),
        RTF_P(groupLeft, Int),
        RTF_P(groupRight, Int),
        RTF_P(groupTop, Int),
        RTF_P(relBottom, Int),
        RTF_P(relLeft, Int),
        RTF_P(relRight, Int),
        RTF_P(relTop, Int),
        RTF_P(relRotation, Int),
        RTF_P(dhgt, Int),
        RTF_P(fFilled, OnlyZero),
        RTF_P(fillType, Int),
        RTF_P(fillColor, Int),
        RTF_P(fillBackColor, Int),
        RTF_P(fillOpacity, Opacity),
        RTF_P(fillOpacity2, Opacity),
        RTF_P(fillFocus, Int),
        RTF_P(fillAngle, Angle),
        RTF_P(fillToBottom, Int),
        RTF_P(fillToTop, Int),
        RTF_P(fillToRight, Int),
        RTF_P(fillToLeft, Int),
        RTF_P(fillShadeType, Int),
        RTF_X(fillShadeColors),
        RTF_P(fLine, OnlyZero),
        RTF_P(lineColor, Int),
        RTF_P(lineStartArrowhead, Int),
        RTF_P(lineEndArrowhead, Int),
        RTF_P(lineStartArrowWidth, Int),
        RTF_P(lineStartArrowLength, Int),
        RTF_P(lineEndArrowWidth, Int),
        RTF_P(lineEndArrowLength, Int),
        RTF_P(lineWidth, Int),
        RTF_P(lineDashing, Int),
        RTF_X(pWrapPolygonVertices),
        RTF_P(fGtext, Int),
        RTF_X(gtextFont),
        RTF_X(gtextUNICODE),
        RTF_P(gtextSize, Gtext),
        RTF_P(gtextFVertical, Gtext),
        RTF_P(gtextFKern, Gtext),
        RTF_P(gtextFStretch, Gtext),
        RTF_P(gtextFShrinkFit, Gtext),
        RTF_P(gtextFBestFit, Gtext),
        RTF_P(fIsSignatureLine, Int),
        RTF_P(fSigSetupAllowComments, Signature),
        RTF_X(wzSigSetupId),
        RTF_X(wzSigSetupProvId),
        RTF_X(wzSigSetupSuggSigner),
        RTF_X(wzSigSetupSuggSigner2),
        RTF_X(wzSigSetupSuggSignerEmail),
    };
#undef RTF_P
#undef RTF_X
}

std::wstring RtfShape::WriteRtfProperties(const RtfWriteState& state)
{
    std::wstring out;
    const bool gtext = IsSet(Prop(ShapeProp::fGtext));
    const bool signature = IsSet(Prop(ShapeProp::fIsSignatureLine));
    auto encoded = [&](const std::wstring& text, int codePage)
    { return state.m_pDocument ? EncodeRtfText(text, *state.m_pDocument, codePage) : std::wstring(); };
    auto text = [&](const wchar_t* name, const std::wstring& value, bool when)
    {
        if (when && !value.empty()) out += Group(name, encoded(value, RtfUtils::kCodePageUnicodeOnly));
    };
    for (const PropEntry& entry : kProperties)
    {
        const std::wstring_view name = entry.name;
        if (entry.prop != ShapeProp::Count)
        {
            const int32_t value = Prop(entry.prop);
            switch (entry.kind)
            {
                case PropKind::OnlyZero:
                    if (value == 0) out += Group(entry.name, L"0");
                    break;
                case PropKind::Gtext:
                    if (gtext && IsSet(value)) out += Group(entry.name, Num(value));
                    break;
                case PropKind::Signature:
                    if (signature && IsSet(value)) out += Group(entry.name, Num(value));
                    break;
                case PropKind::WrapDistance:
                    if (IsSet(value)) out += Group(entry.name, Num(static_cast<int32_t>(int64_t(value) * 635)));
                    break;
                case PropKind::Opacity:
                    // 64-bit product: a large percentage must not wrap around.
                    if (IsSet(value)) out += Group(entry.name, Num(static_cast<int32_t>(int64_t(value) * 65536 / 100)));
                    break;
                case PropKind::Angle:
                    if (IsSet(value)) out += Group(entry.name, Num(static_cast<int32_t>(uint32_t(value) << 16)));
                    break;
                case PropKind::Int:
                    if (IsSet(value)) out += Group(entry.name, Num(value));
                    break;
            }
            continue;
        }
        if (name == L"wzName")
            text(entry.name, m_sName, true);
        else if (name == L"wzDescription")
            text(entry.name, m_sDescription, true);
        else if (name == L"pVerticies" && !m_aPoints.empty())
        {
            std::wstring value = L"8;" + Num(static_cast<int64_t>(m_aPoints.size()));
            for (const auto& point : m_aPoints)
                value += L";(" + Num(point.first) + L"," + Num(point.second) + L")";
            out += Group(entry.name, value);
        }
        else if (name == L"pSegmentInfo" && !m_aSegments.empty())
        {
            std::wstring value = L"2;" + Num(static_cast<int64_t>(m_aSegments.size()));
            for (int32_t segment : m_aSegments)
                value += L";" + Num(segment);
            out += Group(entry.name, value);
        }
        else if (name == L"fillShadeColors" && !m_aFillShadeColors.empty())
        {
            std::sort(m_aFillShadeColors.begin(), m_aFillShadeColors.end(),
                      [](const auto& a, const auto& b) { return a.second < b.second; });
            std::wstring value = L"8;" + Num(static_cast<int64_t>(m_aFillShadeColors.size()));
            for (const auto& stop : m_aFillShadeColors)
                value += L";(" + Num(stop.first) + L"," +
                         Num(static_cast<int32_t>(int64_t(stop.second) * 65536 / 100)) + L")";
            out += Group(entry.name, value);
        }
        else if (name == L"pWrapPolygonVertices" && !m_aWrapPoints.empty())
        {
            std::wstring value = L"8;" + Num(static_cast<int64_t>(m_aWrapPoints.size()));
            for (const auto& point : m_aWrapPoints)
                value += L";(" + Num(point.first) + L"," + Num(point.second) + L")";
            out += Group(entry.name, value);
        }
        else if (name == L"gtextFont")
        {
            // The font name is escaped like any text, so that it cannot
            // close the group.
            text(entry.name, m_sGtextFont, gtext);
        }
        else if (name == L"gtextUNICODE" && gtext && !m_sGtextUNICODE.empty())
        {
            int codePage = RtfUtils::kCodePageUnicodeOnly;
            RtfFont font;
            if (!m_sGtextFont.empty() && state.m_pDocument &&
                state.m_pDocument->m_oFontTable.FindByName(m_sGtextFont, font))
            {
                if (IsSet(font.m_nCharset))
                    codePage = RtfUtils::CharsetToCodePage(font.m_nCharset);
                else if (IsSet(font.m_nCodePage))
                    codePage = font.m_nCodePage;
            }
            out += Group(entry.name, encoded(m_sGtextUNICODE, codePage));
        }
        else if (name == L"wzSigSetupId")
            text(entry.name, m_sSigSetupId, signature);
        else if (name == L"wzSigSetupProvId")
            text(entry.name, m_sSigSetupProvId, signature);
        else if (name == L"wzSigSetupSuggSigner")
            text(entry.name, m_sSigSetupSuggSigner, signature);
        else if (name == L"wzSigSetupSuggSigner2")
            text(entry.name, m_sSigSetupSuggSigner2, signature);
        else if (name == L"wzSigSetupSuggSignerEmail")
            text(entry.name, m_sSigSetupSuggSignerEmail, signature);
    }
    return out;
}

namespace
{
    // The box fields a shape writer changes for a rotated shape and puts back.
    struct SavedBox
    {
        explicit SavedBox(RtfShape& shape) : shape(shape)
        {
            for (size_t i = 0; i < std::size(kFields); ++i)
                values[i] = shape.Prop(kFields[i]);
        }
        ~SavedBox()
        {
            for (size_t i = 0; i < std::size(kFields); ++i)
                shape.Prop(kFields[i]) = values[i];
        }
        static constexpr ShapeProp kFields[] = {ShapeProp::shpleft,    ShapeProp::shptop,   ShapeProp::shpbottom,
                                                ShapeProp::shpright,   ShapeProp::rotation, ShapeProp::relBottom,
                                                ShapeProp::relLeft,    ShapeProp::relRight, ShapeProp::relTop,
                                                ShapeProp::relRotation};
        RtfShape& shape;
        int32_t values[std::size(kFields)];
    };

    void RotateBoxes(RtfShape& shape)
    {
        auto rotate = [&](ShapeProp rotation, ShapeProp left, ShapeProp top, ShapeProp right, ShapeProp bottom)
        {
            if (IsSet(shape.Prop(rotation)) && IsSet(shape.Prop(left)) && IsSet(shape.Prop(top)) &&
                IsSet(shape.Prop(right)) && IsSet(shape.Prop(bottom)))
                RtfUtils::SwapRotatedBounds(shape.Prop(rotation), shape.Prop(left), shape.Prop(top), shape.Prop(right),
                                            shape.Prop(bottom));
        };
        rotate(ShapeProp::rotation, ShapeProp::shpleft, ShapeProp::shptop, ShapeProp::shpright, ShapeProp::shpbottom);
        rotate(ShapeProp::relRotation, ShapeProp::relLeft, ShapeProp::relTop, ShapeProp::relRight,
               ShapeProp::relBottom);
    }

    bool FillsWithPicture(int32_t fillType) { return fillType == 1 || fillType == 2 || fillType == 3 || fillType == 9; }

    void LockAnchor(std::wstring& out, int32_t value)
    {
        if (!IsSet(value)) return;
        out += value == 0 ? L"\\shplockanchor0" : L"\\shplockanchor";
    }
}

std::wstring RtfShape::WriteRtf(const RtfWriteState& state)
{
    if (m_bIsGroup)
    {
        SavedBox saved(*this);
        RotateBoxes(*this);
        std::wstring out = m_oCharProperty.WriteRtf(state) + L"{\\shpgrp{\\*\\shpinst";
        Valued(out, L"shplid", Prop(ShapeProp::shplid));
        if (!m_bInGroup)
        {
            Valued(out, L"shpleft", Prop(ShapeProp::shpleft));
            Valued(out, L"shptop", Prop(ShapeProp::shptop));
            Valued(out, L"shpbottom", Prop(ShapeProp::shpbottom));
            Valued(out, L"shpright", Prop(ShapeProp::shpright));
            if (m_eAnchorTypeShape == 1)
            {
                Valued(out, L"shpfhdr", Prop(ShapeProp::shpfhdr));
                out += L"\\shpbxignore\\shpbyignore";
                Valued(out, L"shpwr", Prop(ShapeProp::shpwr));
                Valued(out, L"shpwrk", Prop(ShapeProp::shpwrk));
                LockAnchor(out, Prop(ShapeProp::shplockanchor));
                out += Group(L"fUseShapeAnchor", L"0") + Group(L"fPseudoInline", L"1");
            }
            else
            {
                Valued(out, L"shpz", Prop(ShapeProp::shpz));
                Valued(out, L"shpfhdr", Prop(ShapeProp::shpfhdr));
                Valued(out, L"shpwr", Prop(ShapeProp::shpwr));
                Valued(out, L"shpwrk", Prop(ShapeProp::shpwrk));
                LockAnchor(out, Prop(ShapeProp::shplockanchor));
                Choice(out, Prop(ShapeProp::shpbx), 1, {L"\\shpbxpage", L"\\shpbxmargin", L"\\shpbxcolumn"});
                out += L"\\shpbxignore";
                Choice(out, Prop(ShapeProp::shpby), 1, {L"\\shpbypage", L"\\shpbymargin", L"\\shpbypara"});
                out += L"\\shpbyignore";
                Valued(out, L"shpfblwtxt", Prop(ShapeProp::fBehindDocument));
                out += Group(L"lidRegroup", L"0");
            }
        }
        out += WriteRtfProperties(state);
        for (const std::shared_ptr<RtfShape>& child : m_aArray)
            if (child) out += child->WriteRtf(state);
        return out + L"}}";
    }
    if (!IsSet(Prop(ShapeProp::shapeType))) return std::wstring();

    SavedBox saved(*this);
    RotateBoxes(*this);
    std::wstring out = m_oCharProperty.WriteRtf(state);
    const int32_t type = Prop(ShapeProp::shapeType);
    const bool inlineAnchor = m_eAnchorTypeShape == 0 || m_eAnchorTypeShape == 1;
    RtfPicture* picture = m_oPicture.get();

    if (m_bPictureOnly && picture)
    {
        picture->m_sPicPropGroup = WriteRtfProperties(state);
        return out + picture->WriteRtf(state);
    }
    if (inlineAnchor && !m_bPictureOnly && picture && type == 75 && !m_bInGroup)
    {
        if (!IsSet(picture->m_nWidth))
        {
            picture->m_nWidth = Prop(ShapeProp::shpright);
            picture->m_nHeight = Prop(ShapeProp::shpbottom);
        }
        if (!IsSet(picture->m_nWidthGoal))
        {
            picture->m_nWidthGoal = picture->m_nWidth;
            picture->m_nHeightGoal = picture->m_nHeight;
        }
        if (picture->m_eDataType == RtfPicture::dt_wmf || picture->m_eDataType == RtfPicture::dt_apm)
            return out + picture->WriteRtf(state);
        picture->m_sPicPropGroup = WriteRtfProperties(state);
        out += L"{\\*\\shppict" + picture->WriteRtf(state) + L"}";
        return out + L"{\\nonshppict" + picture->GenerateWMFPlaceholder() + L"}";
    }
    if (inlineAnchor && !m_bPictureOnly)
    {
        // Pseudo-inline: a shape standing in the text line.
        if (m_bIsBackground) out += L"{\\*\\background";
        out += L"{\\shp{\\*\\shpinst";
        if (!m_bInGroup)
        {
            Prop(ShapeProp::fAllowOverlap) = 1;
            Prop(ShapeProp::fLayoutInCell) = 1;
            Prop(ShapeProp::shpwr) = 3;
            Prop(ShapeProp::shpwrk) = 0;
            Prop(ShapeProp::fBehindDocument) = 0;
            Prop(ShapeProp::shplockanchor) = 0;
            Prop(ShapeProp::shptop) = 0;
            Prop(ShapeProp::shpleft) = 0;
            Prop(ShapeProp::relRight) = RtfUndefined;
            Prop(ShapeProp::relBottom) = RtfUndefined;
            Prop(ShapeProp::posh) = RtfUndefined;
            Prop(ShapeProp::posv) = RtfUndefined;
            out += L"\\shpleft" + Num(Prop(ShapeProp::shpleft));
            Valued(out, L"shptop", Prop(ShapeProp::shptop));
            Valued(out, L"shpright", Prop(ShapeProp::shpright));
            Valued(out, L"shpbottom", Prop(ShapeProp::shpbottom));
            Valued(out, L"shpfhdr", Prop(ShapeProp::shpfhdr));
            out += L"\\shpbxcolumn\\shpbxignore\\shpbypara\\shpbyignore";
            Valued(out, L"shpwr", Prop(ShapeProp::shpwr));
            Valued(out, L"shpwrk", Prop(ShapeProp::shpwrk));
            Valued(out, L"shpfblwtxt", Prop(ShapeProp::fBehindDocument));
            Valued(out, L"shpz", Prop(ShapeProp::shpz));
            out += L"\\shplockanchor";
            Valued(out, L"shplid", Prop(ShapeProp::shplid));
            out += Group(L"fUseShapeAnchor", L"0") + Group(L"fPseudoInline", L"1");
        }
        out += WriteRtfProperties(state);
        if (picture)
        {
            if (type == 75 && m_bInGroup)
                out += L"{\\sp{\\sn pib}{\\sv " + picture->WriteRtf(state) + L"}}";
            else if (FillsWithPicture(Prop(ShapeProp::fillType)))
                out += L"{\\sp{\\sn fillBlip}{\\sv " + picture->WriteRtf(state) + L"}}";
        }
        if (m_aTextItems) out += L"{\\shptxt " + m_aTextItems->WriteRtf(state) + L"}";
        out += L"}}";
        if (m_bIsBackground) out += L"}";
        // The box is put back on return; the placement chosen above stays.
        return out;
    }

    // Floating shape.
    out += L"{\\shp{\\*\\shpinst";
    Valued(out, L"shplid", Prop(ShapeProp::shplid));
    if (!m_bInGroup)
    {
        Valued(out, L"shpleft", Prop(ShapeProp::shpleft));
        Valued(out, L"shptop", Prop(ShapeProp::shptop));
        Valued(out, L"shpbottom", Prop(ShapeProp::shpbottom));
        Valued(out, L"shpright", Prop(ShapeProp::shpright));
        Valued(out, L"shpz", Prop(ShapeProp::shpz));
        Valued(out, L"shpfhdr", Prop(ShapeProp::shpfhdr));
        Valued(out, L"shpwr", Prop(ShapeProp::shpwr));
        Valued(out, L"shpwrk", Prop(ShapeProp::shpwrk));
        Flag(out, L"shplockanchor", Prop(ShapeProp::shplockanchor));
        Choice(out, Prop(ShapeProp::shpbx), 1, {L"\\shpbxpage", L"\\shpbxmargin", L"\\shpbxcolumn"});
        out += L"\\shpbxignore";
        Choice(out, Prop(ShapeProp::shpby), 1, {L"\\shpbypage", L"\\shpbymargin", L"\\shpbypara"});
        out += L"\\shpbyignore";
        Valued(out, L"shpfblwtxt", Prop(ShapeProp::fBehindDocument));
    }
    out += WriteRtfProperties(state);
    if (picture)
    {
        if (type == 75)
            out += L"{\\sp{\\sn pib}{\\sv " + picture->WriteRtf(state) + L"}}";
        else if (FillsWithPicture(Prop(ShapeProp::fillType)))
            out += Group(L"fillType", L"2") + L"{\\sp{\\sn fillBlip}{\\sv " + picture->WriteRtf(state) + L"}}";
    }
    if (m_aTextItems) out += L"{\\shptxt " + m_aTextItems->WriteRtf(state) + L"}";
    out += L"}";
    if (picture && type == 75) out += L"{\\shprslt\\par\\plain" + picture->GenerateWMFPlaceholder() + L"\\par}";
    return out + L"}";
}

// ---- pictures ----------------------------------------------------------------------------------

namespace
{
    void PictureSizeWords(std::wstring& out, const RtfPicture& picture)
    {
        Valued(out, L"picscalex", WholeScale(picture.m_dScaleX));
        Valued(out, L"picscaley", WholeScale(picture.m_dScaleY));
        Valued(out, L"piccropl", picture.m_nCropL);
        Valued(out, L"piccropt", picture.m_nCropT);
        Valued(out, L"piccropr", picture.m_nCropR);
        Valued(out, L"piccropb", picture.m_nCropB);
        Valued(out, L"picw", picture.m_nWidth);
        Valued(out, L"pich", picture.m_nHeight);
        Valued(out, L"picwgoal", picture.m_nWidthGoal);
        Valued(out, L"pichgoal", picture.m_nHeightGoal);
    }
}

std::wstring RtfPicture::GenerateWMFPlaceholder() const
{
    std::wstring out = L"{\\pict";
    PictureSizeWords(out, *this);
    return out + L"\\wmetafile8 }";
}

std::wstring RtfPicture::WriteRtf(const RtfWriteState& state)
{
    if (!IsValid()) return std::wstring();
    std::wstring out = L"{\\pict";
    if (!m_sPicPropGroup.empty()) out += L"{\\*\\picprop" + m_sPicPropGroup + L"}";
    PictureSizeWords(out, *this);
    uint64_t skip = 0;
    switch (m_eDataType)
    {
        case dt_png: out += L"\\pngblip"; break;
        case dt_jpg: out += L"\\jpegblip"; break;
        case dt_emf: out += L"\\emfblip"; break;
        case dt_wmf:
        case dt_apm:
            out += L"\\wmetafile8";
            skip = PlaceableHeaderSize(m_sDataFile);
            break;
        case dt_macpict: out += L"\\macpict"; break;
        default: break;
    }
    out += L" ";
    if (state.m_pRtfWriter) out += state.m_pRtfWriter->EmbedFile(m_sDataFile, skip);
    return out + L"}";
}

// ---- embedded objects ------------------------------------------------------------------------------

std::wstring RtfOle::WriteRtf(const RtfWriteState& state)
{
    if (!IsValid()) return std::wstring();
    std::wstring out = m_oCharProperty.WriteRtf(state) + L"{\\object";
    Choice(out, m_eObjectKind, 1, {L"\\objemb", L"\\objlink"});
    out += L"\\objsetsize";
    Valued(out, L"objw", m_nWidth);
    Valued(out, L"objh", m_nHeight);
    // The class name is escaped like any text, so that it cannot close the
    // group.
    if (!m_sObjectClass.empty()) out += L"{\\*\\objclass " + Text(state, m_sObjectClass) + L"}";
    if (!m_sDataFile.empty() && state.m_pRtfWriter)
    {
        // The object data as read (an OLE 1.0 record) when the model keeps
        // it; otherwise the data file.
        out += L"{\\*\\objdata ";
        out +=
            m_pObjectData ? state.m_pRtfWriter->EmbedBytes(m_pObjectData) : state.m_pRtfWriter->EmbedFile(m_sDataFile);
        out += L"}";
    }
    if (m_pResultShape) out += L"{\\result {\\pard\\plain" + m_pResultShape->WriteRtf(state) + L"}}";
    return out + L"}";
}

// ---- math ----------------------------------------------------------------------------------------

std::wstring RtfMath::WriteRtf(const RtfWriteState& state)
{
    if (!IsValid()) return std::wstring();
    const bool nested = state.m_nType == RT_Nested;
    std::wstring out = nested ? L"" : L"{\\mmath";
    out += L"{\\" + std::wstring(m_sRtfName.begin(), m_sRtfName.end());
    if (m_bIsVal || m_bIsBool)
    {
        // A blank ends the keyword, so that a value starting with a digit is
        // not read as the keyword's parameter.
        const std::wstring value = m_oVal.WriteRtf(state.WithType(RT_PlainItems));
        if (!value.empty()) out += L" " + value;
    }
    else
    {
        const RtfWriteState body = state.WithType(RT_Body);
        for (const RtfElementPtr& item : m_oVal.m_aArray)
            if (item) out += L" " + item->WriteRtf(body);
    }
    const RtfWriteState child = state.WithType(RT_Nested);
    for (const RtfElementPtr& item : m_aArray)
        if (item) out += item->WriteRtf(child);
    out += L"}";
    if (!nested) out += L"}";
    return out;
}
