// VML shapes, pictures and embedded objects as WordprocessingML.
#include "platform/bedrock/Directory.h"
#include "graphics/images/BgraFrame.h"
#include "graphics/images/ImageFileFormatChecker.h"
#include "graphics/metafile/MetaFile.h"
#include "platform/bedrock/File.h"
#include "shapes/legacy/PPTShape.h"
#include "rtf/docx/DocxWriterHelpers.h"

#include <cmath>
#include <cstdio>

using namespace DocxWrite;

namespace
{
    // Points from twips (/20) or EMU (/12700), two decimals.
    std::wstring Points(double value)
    {
        wchar_t buffer[64];
        std::swprintf(buffer, 64, L"%.2f", static_cast<double>(static_cast<float>(value)));
        return buffer;
    }

    // A shape colour (red in the low byte) as "#RRGGBB".
    std::wstring ShapeColor(int32_t value)
    {
        const RtfColor color(static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                             static_cast<uint8_t>(value >> 16));
        return L"#" + color.ToHexText();
    }

    const wchar_t* ElementName(const RtfShape& shape)
    {
        if (shape.m_bIsBackground) return L"v:background";
        const int32_t type = shape.Prop(ShapeProp::shapeType);
        if (shape.m_bIsOle || type == 1) return L"v:rect";
        switch (type)
        {
            case 2: return L"v:roundrect";
            case 3: return L"v:oval";
            case 19: return L"v:arc";
            case 20: return L"v:line";
            default: return L"v:shape";
        }
    }

    // The size of a picture file through the drawing library: a metafile
    // gives its bounds (answer false), a raster image its pixel size (answer
    // true). Without a file, or when neither reader takes it, false with the
    // outputs untouched.
    bool MeasurePicture(const std::wstring& path, NSFonts::IApplicationFonts* fonts, double& width, double& height)
    {
        if (path.empty()) return false;
        CImageFileFormatChecker checker;
        if (checker.isImageFile(path))
        {
            const unsigned int type = checker.eFileType;
            if (type == IMAGE_FORMAT_WMF || type == IMAGE_FORMAT_EMF || type == IMAGE_FORMAT_SVM ||
                type == IMAGE_FORMAT_SVG)
            {
                MetaFile::IMetaFile* metafile = MetaFile::Create(fonts);
                if (!metafile) return false;
                if (metafile->LoadFromFile(path.c_str()))
                {
                    double x = 0, y = 0;
                    metafile->GetBounds(&x, &y, &width, &height);
                }
                metafile->Release();
                return false;
            }
        }
        CBgraFrame frame;
        if (!frame.OpenFile(path)) return false;
        width = frame.get_Width();
        height = frame.get_Height();
        return true;
    }

    // The VML path of free-form geometry (vertices and segment codes) through
    // the legacy shape of the catalogue: the shape of the type, its adjust
    // values and the geometry laid into it, its path built for the size.
    // Empty when the catalogue has no shape of the type or builds no path.
    std::wstring LegacyShapePath(int32_t type, int32_t width, int32_t height, const int32_t (&adjust)[10],
                                 int32_t pathKind, const std::vector<std::pair<int32_t, int32_t>>& points,
                                 const std::vector<int32_t>& segments)
    {
        ODRAW::CBaseShapePtr base = CPPTShape::NewShapeForType(static_cast<uint32_t>(type));
        if (!base || base->ShapeClassKind() != 2) return std::wstring();
        CPPTShape& shape = static_cast<CPPTShape&>(*base);
        for (int32_t i = 0; i < 10; ++i)
            if (IsSet(adjust[i])) (void)shape.SetAdjustValue(i, adjust[i]);
        CLegacyCustomGeometry& geometry = shape.CustomGeometry;
        if (IsSet(pathKind)) geometry.PathKind = pathKind;
        for (const auto& point : points)
            geometry.Vertices.push_back(CPathPoint{point.first, point.second});
        // A segment code holds its kind in the top three bits and its count
        // in the others.
        for (int32_t code : segments)
            geometry.Segments.push_back(
                CLegacyCustomGeometry::CSegment{(code >> 13) & 7, static_cast<uint16_t>(code & 0x1FFF)});
        geometry.VerticesPresent = !points.empty();
        geometry.SegmentsPresent = !segments.empty();
        CShapeDrawingRect rect;
        rect.Width = width;
        rect.Height = height;
        return shape.BuildPathText(rect);
    }

    std::wstring Join(const std::wstring& folder, const std::wstring& name)
    {
        return folder.empty() || folder.back() == L'/' ? folder + name : folder + L"/" + name;
    }
}

// ---- shapes ------------------------------------------------------------------------------------

std::wstring RtfShape::WriteDocxXml(const RtfWriteState& state)
{
    if (m_bIsGroup)
    {
        RtfWriteState groupState = state;
        groupState.m_sValue = L"v:group";
        std::wstring out = WriteVmlStart(groupState);
        if (out.empty()) return out;
        RtfWriteState childState = state.WithType(RT_Background);
        childState.m_sValue.clear();
        for (const std::shared_ptr<RtfShape>& child : m_aArray)
            if (child) out += child->WriteDocxXml(childState);
        groupState = state;
        groupState.m_sValue = L"v:group";
        out += WriteVmlEnd(groupState);
        return out;
    }
    if (!IsSet(Prop(ShapeProp::shapeType))) return std::wstring();
    if (Prop(ShapeProp::shapeType) == 75 && m_aTextItems && !m_bIsOle)
    {
        for (const RtfTextItemPtr& item : m_aTextItems->m_aArray)
        {
            if (!item || item->ElementKind() != TYPE_RTF_PARAGRAPH) continue;
            for (const RtfElementPtr& element : static_cast<RtfParagraph&>(*item).m_aArray)
            {
                if (!element || element->ElementKind() != TYPE_RTF_OLE) continue;
                RtfOle* ole = dynamic_cast<RtfOle*>(element.get());
                if (!ole) continue;
                RtfWriteState oleState = state.WithType(RT_OleInShape);
                oleState.m_nShapeId = Prop(ShapeProp::shplid);
                m_sOle += ole->WriteDocxXml(oleState);
                if (!m_sOle.empty())
                {
                    m_pOleObject = std::static_pointer_cast<RtfOle>(element);
                    m_bIsOle = 1;
                    break;
                }
            }
            if (m_bIsOle) break;
        }
    }
    RtfWriteState startState = state;
    std::wstring out = WriteVmlStart(startState);
    if (out.empty()) return out;
    out += WriteVmlEnd(state);
    return out;
}

std::wstring RtfShape::WriteVmlStart(RtfWriteState& state)
{
    if (!IsValid() && !m_bIsGroup) return std::wstring();
    RtfDocument* document = state.m_pDocument;
    m_bInsert = m_bDelete = 0;
    const int32_t target = state.m_nType;
    const bool background = target == RT_Background;
    std::wstring out;
    if (target == RT_PictureBullet)
        out += m_bIsOle ? L"<w:object w:dxaOrig=\"0\" w:dyaOrig=\"0\">" : L"<w:pict>";
    else if (!background)
    {
        DocxWrite::RevisionWrapper revisions;
        out += revisions.Open(state, m_oCharProperty);
        m_bInsert = revisions.insert;
        m_bDelete = revisions.remove;
        out += L"<w:r>";
        const std::wstring props = m_oCharProperty.WriteDocxXml(state);
        if (!props.empty()) out += L"<w:rPr>" + props + L"</w:rPr>";
        out += m_bIsOle ? L"<w:object w:dxaOrig=\"0\" w:dyaOrig=\"0\">" : L"<w:pict>";
    }
    if (state.m_sValue.empty()) state.m_sValue = ElementName(*this);
    out += L"<" + state.m_sValue;

    int32_t& id = Prop(ShapeProp::shplid);
    if (!IsSet(id) && document) document->GetShapeId(id);
    Attribute(out, L"id", L"_x0000_s" + Num(id));
    if (!m_sName.empty()) Attribute(out, L"title", EscapeXmlText(m_sName));
    const int32_t type = Prop(ShapeProp::shapeType);
    if (IsSet(type) && type != 0)
    {
        Attribute(out, L"type", L"#_x0000_t" + Num(type));
        Attribute(out, L"o:spt", Num(type));
    }
    const bool filled = !(Prop(ShapeProp::fFilled) == 0 ||
                          (!IsSet(Prop(ShapeProp::fillColor)) && !IsSet(Prop(ShapeProp::fillBackColor)) &&
                           !IsSet(Prop(ShapeProp::fillType))));
    Attribute(out, L"filled", filled ? L"t" : L"f");
    int32_t& line = Prop(ShapeProp::fLine);
    if (!IsSet(line)) line = (type == 75 || type == 202) ? 0 : 1;
    Attribute(out, L"stroked", line != 0 ? L"t" : L"f");
    if (IsSet(Prop(ShapeProp::fillColor))) Attribute(out, L"fillcolor", ShapeColor(Prop(ShapeProp::fillColor)));
    if (IsSet(Prop(ShapeProp::lineColor))) Attribute(out, L"strokecolor", ShapeColor(Prop(ShapeProp::lineColor)));
    if (IsSet(Prop(ShapeProp::lineWidth)))
        Attribute(out, L"strokeweight", Points(Prop(ShapeProp::lineWidth) / 12700.0) + L"pt");
    static const wchar_t* const kConnectType[] = {L"custom", L"none", L"rect", L"segments"};
    const int32_t cxk = Prop(ShapeProp::cxk);
    if (cxk >= 0 && cxk <= 3) Attribute(out, L"o:connecttype", kConnectType[cxk]);
    static const wchar_t* const kConnectorType[] = {L"straight", L"elbow", L"curved", L"none"};
    const int32_t cxstyle = Prop(ShapeProp::cxstyle);
    if (cxstyle >= 0 && cxstyle <= 3) Attribute(out, L"o:connectortype", kConnectorType[cxstyle]);

    // The style string.
    std::wstring style;
    int32_t& left = Prop(ShapeProp::shpleft);
    int32_t& top = Prop(ShapeProp::shptop);
    int32_t& right = Prop(ShapeProp::shpright);
    int32_t& bottom = Prop(ShapeProp::shpbottom);
    int32_t& posrelh = Prop(ShapeProp::posrelh);
    int32_t& posrelv = Prop(ShapeProp::posrelv);
    int32_t& shpbx = Prop(ShapeProp::shpbx);
    int32_t& shpby = Prop(ShapeProp::shpby);
    if (IsSet(left) && IsSet(top) && IsSet(right) && IsSet(bottom))
    {
        if (!IsSet(posrelh) && !IsSet(posrelv) && !IsSet(shpbx) && !IsSet(shpby)) shpbx = shpby = 2;
        if (!(posrelh == 3 && posrelv == 3))
        {
            style += L"position:absolute;";
            if (!background)
                style += L"margin-left:" + Points(left / 20.0) + L"pt;margin-top:" + Points(top / 20.0) +
                         L"pt;margin-bottom:" + Points(bottom / 20.0) + L"pt;margin-right:" + Points(right / 20.0) +
                         L"pt;";
        }
        const double width = (double(right) - left) / 20.0, height = (double(bottom) - top) / 20.0;
        if (background)
            style += L"width:" + Points(width) + L";height:" + Points(height) + L";";
        else
            style += L"width:" + Points(width) + L"pt;height:" + Points(height) + L"pt;";
    }
    else
    {
        const int32_t relLeft = Prop(ShapeProp::relLeft), relRight = Prop(ShapeProp::relRight);
        const int32_t relTop = Prop(ShapeProp::relTop), relBottom = Prop(ShapeProp::relBottom);
        if (IsSet(relLeft) && IsSet(relRight) && IsSet(relTop) && IsSet(relBottom))
            style += L"position:absolute;left:" + Num(relLeft) + L";top:" + Num(relTop) + L";width:" +
                     Num(int64_t(relRight) - relLeft) + L";height:" + Num(int64_t(relBottom) - relTop) + L";";
        if (m_oPicture)
        {
            RtfPicture& picture = *m_oPicture;
            const bool scalesWhole = std::trunc(picture.m_dScaleX) == picture.m_dScaleX &&
                                     std::trunc(picture.m_dScaleY) == picture.m_dScaleY &&
                                     std::fabs(picture.m_dScaleX) < 2147483647.0 &&
                                     std::fabs(picture.m_dScaleY) < 2147483647.0;
            const std::wstring unit = background ? L"" : L"pt";
            if (IsSet(picture.m_nWidthGoal) && IsSet(picture.m_nHeightGoal) && scalesWhole)
            {
                auto crop = [](int32_t v) { return IsSet(v) ? double(v) : 0.0; };
                const double width = std::trunc(picture.m_nWidthGoal * picture.m_dScaleX / 100 -
                                                crop(picture.m_nCropL) - crop(picture.m_nCropR));
                const double height = std::trunc(picture.m_nHeightGoal * picture.m_dScaleY / 100 -
                                                 crop(picture.m_nCropT) - crop(picture.m_nCropB));
                style += L"width:" + Points(width / 20) + unit + L";height:" + Points(height / 20) + unit + L";";
            }
            else
            {
                if (!IsSet(picture.m_nWidth) || !IsSet(picture.m_nHeight))
                {
                    // The picture's size in pixels; an image that cannot be
                    // measured gets 0 x 0.
                    double width = 0, height = 0;
                    if (document)
                        (void)MeasurePicture(picture.m_sDataFile, document->GetApplicationFonts(), width, height);
                    auto pixels = [](double v) { return v > 0 && v < 1e7 ? static_cast<int32_t>(v) : 0; };
                    if (!IsSet(picture.m_nWidth)) picture.m_nWidth = pixels(width);
                    if (!IsSet(picture.m_nHeight)) picture.m_nHeight = pixels(height);
                }
                if (IsSet(picture.m_nWidth) && IsSet(picture.m_nHeight))
                    style += L"width:" + Points(picture.m_nWidth * 15 / 20.0) + L"pt;height:" +
                             Points(picture.m_nHeight * 15 / 20.0) + L"pt;";
            }
        }
    }
    static const wchar_t* const kPosH[] = {L"absolute", L"left", L"center", L"right", L"inside", L"outside"};
    const int32_t posh = Prop(ShapeProp::posh);
    if (posh >= 0 && posh <= 5) style += std::wstring(L"mso-position-horizontal:") + kPosH[posh] + L";";
    if (IsSet(Prop(ShapeProp::pctHorizPos))) style += L"mso-left-percent:" + Num(Prop(ShapeProp::pctHorizPos)) + L";";
    if (IsSet(posh) && !IsSet(posrelh)) posrelh = 2;
    static const wchar_t* const kRelH[] = {
        L"margin",           L"page", L"text", L"char", L"left-margin-area", L"right-margin-area", L"inner-margin-area",
        L"outer-margin-area"};
    if (posrelh >= 0 && posrelh <= 7)
        style += std::wstring(L"mso-position-horizontal-relative:") + kRelH[posrelh] + L";";
    else if (!IsSet(posrelh))
    {
        if (shpbx == 1) style += L"mso-position-horizontal-relative:page;";
        if (shpbx == 2) style += L"mso-position-horizontal-relative:margin;";
    }
    static const wchar_t* const kPosV[] = {L"absolute", L"top", L"center", L"bottom", L"inside", L"outside"};
    const int32_t posv = Prop(ShapeProp::posv);
    if (posv >= 0 && posv <= 5) style += std::wstring(L"mso-position-vertical:") + kPosV[posv] + L";";
    if (IsSet(Prop(ShapeProp::pctVertPos))) style += L"mso-top-percent:" + Num(Prop(ShapeProp::pctVertPos)) + L";";
    if (IsSet(posv) && !IsSet(posrelv)) posrelv = 2;
    static const wchar_t* const kRelV[] = {
        L"margin",           L"page", L"text", L"line", L"top-margin-area", L"bottom-margin-area", L"inner-margin-area",
        L"outer-margin-area"};
    if (posrelv >= 0 && posrelv <= 7)
        style += std::wstring(L"mso-position-vertical-relative:") + kRelV[posrelv] + L";";
    else if (!IsSet(posrelv))
    {
        if (shpby == 1) style += L"mso-position-vertical-relative:page;";
        if (shpby == 2) style += L" mso-position-vertical-relative:margin;";
    }
    if (IsSet(Prop(ShapeProp::pctHoriz))) style += L"mso-width-percent:" + Num(Prop(ShapeProp::pctHoriz)) + L";";
    static const wchar_t* const kSizeRelH[] = {
        L"margin", L"page", L"left-margin-area", L"right-margin-area", L"inner-margin-area", L"outer-margin-area"};
    const int32_t sizerelh = Prop(ShapeProp::sizerelh);
    if (sizerelh >= 0 && sizerelh <= 5) style += std::wstring(L"mso-width-relative:") + kSizeRelH[sizerelh] + L";";
    if (IsSet(Prop(ShapeProp::pctVert))) style += L"mso-height-percent:" + Num(Prop(ShapeProp::pctVert)) + L";";
    static const wchar_t* const kSizeRelV[] = {
        L"margin", L"page", L"top-margin-area", L"bottom-margin-area", L"inner-margin-area", L"outer-margin-area"};
    const int32_t sizerelv = Prop(ShapeProp::sizerelv);
    if (sizerelv >= 0 && sizerelv <= 5) style += std::wstring(L"mso-height-relative:") + kSizeRelV[sizerelv] + L";";
    if (IsSet(Prop(ShapeProp::rotation)))
        style += L"rotation:" + Num(Prop(ShapeProp::rotation) / 65536) + L";";
    else if (IsSet(Prop(ShapeProp::relRotation)))
        style += L"rotation:" + Num(Prop(ShapeProp::relRotation) / 65536) + L";";
    int64_t zIndex = RtfUndefined;
    bool haveZ = false;
    if (IsSet(Prop(ShapeProp::dhgt)))
        zIndex = Prop(ShapeProp::dhgt), haveZ = true;
    else if (IsSet(Prop(ShapeProp::shpz)))
        zIndex = Prop(ShapeProp::shpz), haveZ = true;
    else if (!background && document)
        zIndex = document->m_nLastZOrder < INT32_MAX ? document->m_nLastZOrder++ : INT32_MAX, haveZ = true;
    if (haveZ)
    {
        if (IsSet(Prop(ShapeProp::fBehindDocument)))
        {
            zIndex = std::llabs(zIndex);
            if (Prop(ShapeProp::fBehindDocument) != 0) zIndex = -zIndex;
        }
        style += L"z-index:" + Num(zIndex) + L";";
    }
    auto wrapDistance = [&](const wchar_t* name, ShapeProp p)
    {
        if (IsSet(Prop(p))) style += std::wstring(name) + Points(Prop(p) / 20.0) + L"pt;";
    };
    wrapDistance(L"mso-wrap-distance-left:", ShapeProp::dxWrapDistLeft);
    wrapDistance(L"mso-wrap-distance-top:", ShapeProp::dyWrapDistTop);
    wrapDistance(L"mso-wrap-distance-right:", ShapeProp::dxWrapDistRight);
    wrapDistance(L"mso-wrap-distance-bottom:", ShapeProp::dyWrapDistBottom);
    static const wchar_t* const kAnchorText[] = {
        L"top",           L"middle",       L"bottom",          L"topcenter",           L"middle-center",
        L"bottom-center", L"top-baseline", L"bottom-baseline", L"top-center-baseline", L"bottom-center-baseline"};
    const int32_t anchorText = Prop(ShapeProp::anchorText);
    if (anchorText >= 0 && anchorText <= 9) style += std::wstring(L"v-text-anchor:") + kAnchorText[anchorText] + L";";
    if (!style.empty())
    {
        style.pop_back();
        Attribute(out, L"style", style);
    }
    if (m_bIsOle) Attribute(out, L"o:ole", L"");

    if (IsSet(Prop(ShapeProp::groupLeft)))
    {
        if (IsSet(Prop(ShapeProp::groupTop)))
            Attribute(out, L"coordorigin", Num(Prop(ShapeProp::groupLeft)) + L"," + Num(Prop(ShapeProp::groupTop)));
        if (IsSet(Prop(ShapeProp::groupTop)) && IsSet(Prop(ShapeProp::groupRight)) &&
            IsSet(Prop(ShapeProp::groupBottom)))
            Attribute(out, L"coordsize",
                      Num(int64_t(Prop(ShapeProp::groupRight)) - Prop(ShapeProp::groupLeft)) + L"," +
                          Num(int64_t(Prop(ShapeProp::groupBottom)) - Prop(ShapeProp::groupTop)));
    }
    else if (IsSet(Prop(ShapeProp::geoLeft)) && IsSet(Prop(ShapeProp::geoTop)) && IsSet(Prop(ShapeProp::geoRight)) &&
             IsSet(Prop(ShapeProp::geoBottom)))
        Attribute(out, L"coordsize",
                  Num(int64_t(Prop(ShapeProp::geoRight)) - Prop(ShapeProp::geoLeft)) + L"," +
                      Num(int64_t(Prop(ShapeProp::geoBottom)) - Prop(ShapeProp::geoTop)));
    if (!background)
    {
        if (IsSet(Prop(ShapeProp::fLayoutInCell)))
            Attribute(out, L"o:allowincell", Prop(ShapeProp::fLayoutInCell) != 0 ? L"true" : L"false");
        if (IsSet(Prop(ShapeProp::fAllowOverlap)))
            Attribute(out, L"o:allowoverlap", Prop(ShapeProp::fAllowOverlap) != 0 ? L"true" : L"false");
    }
    static constexpr ShapeProp kAdjust[10] = {ShapeProp::adjustValue,  ShapeProp::adjust2Value, ShapeProp::adjust3Value,
                                              ShapeProp::adjust4Value, ShapeProp::adjust5Value, ShapeProp::adjust6Value,
                                              ShapeProp::adjust7Value, ShapeProp::adjust8Value, ShapeProp::adjust9Value,
                                              ShapeProp::adjust10Value};
    if (IsSet(Prop(ShapeProp::adjustValue)))
    {
        std::wstring adjust = L" " + Num(Prop(ShapeProp::adjustValue));
        for (int i = 1; i < 10; ++i)
        {
            adjust += L",";
            if (IsSet(Prop(kAdjust[i]))) adjust += Num(Prop(kAdjust[i]));
        }
        Attribute(out, L"adj", adjust);
    }
    if (!m_aPoints.empty() || !m_aSegments.empty())
    {
        int32_t adjust[10];
        for (int i = 0; i < 10; ++i)
            adjust[i] = Prop(kAdjust[i]);
        auto size = [](int32_t a, int32_t b)
        { return IsSet(a) && IsSet(b) ? static_cast<int32_t>(int64_t(a) - b) : 21600; };
        const std::wstring path = LegacyShapePath(type, size(Prop(ShapeProp::geoRight), Prop(ShapeProp::geoLeft)),
                                                  size(Prop(ShapeProp::geoBottom), Prop(ShapeProp::geoTop)), adjust,
                                                  Prop(ShapeProp::shapePath), m_aPoints, m_aSegments);
        m_aPoints.clear();
        m_aSegments.clear();
        if (!path.empty()) Attribute(out, L"path", EscapeXmlText(path));
    }
    if (!m_aWrapPoints.empty())
    {
        std::wstring coords = L" " + Num(m_aWrapPoints[0].first) + L", " + Num(m_aWrapPoints[0].second);
        for (size_t i = 1; i < m_aWrapPoints.size(); ++i)
            coords += L", " + Num(m_aWrapPoints[i].first) + L", " + Num(m_aWrapPoints[i].second);
        Attribute(out, L"wrapcoords", coords);
    }
    out += L">";

    const int32_t shpwr = Prop(ShapeProp::shpwr);
    if (IsSet(shpwr) && shpwr != 3)
    {
        out += L"<w10:wrap";
        static const wchar_t* const kWrapTypes[] = {nullptr, L"topAndBottom", L"square", nullptr, L"tight", L"through"};
        if (shpwr >= 1 && shpwr <= 5 && kWrapTypes[shpwr]) Attribute(out, L"type", kWrapTypes[shpwr]);
        static const wchar_t* const kSides[] = {L"both", L"left", L"right", L"largest"};
        const int32_t shpwrk = Prop(ShapeProp::shpwrk);
        if (shpwrk >= 0 && shpwrk <= 3) Attribute(out, L"side", kSides[shpwrk]);
        out += L"/>";
    }
    if (line != 0)
    {
        std::wstring stroke;
        static const wchar_t* const kDashes[] = {
            nullptr, L"shortdash", L"shortdot", L"shortdashdot", L"shortdashdotdot", L"dot",
            L"dash", L"longdash",  L"dashdot",  L"longdashdot",  L"longdashdotdot"};
        const int32_t dashing = Prop(ShapeProp::lineDashing);
        if (dashing >= 1 && dashing <= 10) Attribute(stroke, L"dashstyle", kDashes[dashing]);
        static const wchar_t* const kArrows[] = {L"none", L"block", L"classic", L"diamond",
                                                 L"oval", L"open",  L"block",   L"block"};
        static const wchar_t* const kLengths[] = {L"short", L"medium", L"long"};
        static const wchar_t* const kWidths[] = {L"narrow", L"medium", L"wide"};
        auto arrow = [&](const wchar_t* name, ShapeProp head, const wchar_t* lengthName, ShapeProp length,
                         const wchar_t* widthName, ShapeProp width)
        {
            if (Prop(head) >= 0 && Prop(head) <= 7) Attribute(stroke, name, kArrows[Prop(head)]);
            if (Prop(length) >= 0 && Prop(length) <= 2) Attribute(stroke, lengthName, kLengths[Prop(length)]);
            if (Prop(width) >= 0 && Prop(width) <= 2) Attribute(stroke, widthName, kWidths[Prop(width)]);
        };
        arrow(L"startarrow", ShapeProp::lineStartArrowhead, L"startarrowlength", ShapeProp::lineStartArrowLength,
              L"startarrowwidth", ShapeProp::lineStartArrowWidth);
        arrow(L"endarrow", ShapeProp::lineEndArrowhead, L"endarrowlength", ShapeProp::lineEndArrowLength,
              L"endarrowwidth", ShapeProp::lineEndArrowWidth);
        if (!stroke.empty()) out += L"<v:stroke" + stroke + L"/>";
    }
    if (m_aTextItems && !m_bIsOle)
    {
        out += L"<v:textbox";
        if (IsSet(Prop(ShapeProp::dxTextLeft)) && IsSet(Prop(ShapeProp::dyTextTop)) &&
            IsSet(Prop(ShapeProp::dxTextRight)) && IsSet(Prop(ShapeProp::dyTextBottom)))
            Attribute(out, L"inset",
                      Num(Prop(ShapeProp::dxTextLeft) / 12700) + L"pt," + Num(Prop(ShapeProp::dyTextTop) / 12700) +
                          L"pt," + Num(Prop(ShapeProp::dxTextRight) / 12700) + L"pt," +
                          Num(Prop(ShapeProp::dyTextBottom) / 12700) + L"pt");
        out += L"><w:txbxContent>";
        const std::wstring text = m_aTextItems->WriteDocxXml(state.WithType(RT_Body));
        // Text box content needs at least one paragraph.
        out += text.empty() ? L"<w:p/>" : text;
        out += L"</w:txbxContent></v:textbox>";
    }
    std::wstring pictureId;
    if (m_oPicture) pictureId = m_oPicture->WriteDocxXml(state);
    if (m_oPicture && (type == 75 || m_bIsOle))
    {
        if (pictureId.empty()) return std::wstring();
        out += L"<v:imagedata r:id=\"" + pictureId + L"\"";
        if (!m_bIsOle)
        {
            RtfPicture& picture = *m_oPicture;
            auto crop = [&](const wchar_t* name, ShapeProp p, int32_t pictureCrop, int32_t goal)
            {
                if (IsSet(Prop(p)))
                    Attribute(out, name, Num(Prop(p)) + L"f");
                else if (IsSet(pictureCrop) && IsSet(goal) && goal != 0)
                    Attribute(out, name, Num(static_cast<int64_t>(double(pictureCrop) / goal * 65536)) + L"f");
            };
            crop(L"cropleft", ShapeProp::cropFromLeft, picture.m_nCropL, picture.m_nWidthGoal);
            crop(L"croptop", ShapeProp::cropFromTop, picture.m_nCropT, picture.m_nHeightGoal);
            crop(L"cropright", ShapeProp::cropFromRight, picture.m_nCropR, picture.m_nWidthGoal);
            crop(L"cropbottom", ShapeProp::cropFromBottom, picture.m_nCropB, picture.m_nHeightGoal);
        }
        Attribute(out, L"o:title", EscapeXmlText(m_sName));
        out += L"/>";
    }
    if (Prop(ShapeProp::fFilled) != 0)
    {
        out += L"<v:fill";
        int32_t& fillType = Prop(ShapeProp::fillType);
        if (!pictureId.empty() && type != 75)
        {
            Attribute(out, L"r:id", pictureId);
            if (!IsSet(fillType)) fillType = 2;
        }
        if (fillType == 1)
            Attribute(out, L"type", L"pattern");
        else if (fillType == 2)
            Attribute(out, L"type", L"tile");
        else if (fillType == 3)
            Attribute(out, L"type", L"frame");
        else if (fillType >= 4 && fillType <= 9)
            Attribute(out, L"type", L"gradient");
        if (IsSet(Prop(ShapeProp::fillOpacity))) Attribute(out, L"opacity", Num(Prop(ShapeProp::fillOpacity)) + L"%");
        if (IsSet(Prop(ShapeProp::fillBackColor)))
            Attribute(out, L"color2", ShapeColor(Prop(ShapeProp::fillBackColor)));
        if (IsSet(Prop(ShapeProp::fillOpacity2)))
            Attribute(out, L"opacity2", Num(Prop(ShapeProp::fillOpacity2)) + L"%");
        if (IsSet(Prop(ShapeProp::fillFocus))) Attribute(out, L"focus", Num(Prop(ShapeProp::fillFocus)) + L"%");
        if (IsSet(Prop(ShapeProp::fillAngle))) Attribute(out, L"angle", Num(Prop(ShapeProp::fillAngle)));
        if (!m_aFillShadeColors.empty())
        {
            std::wstring colors;
            for (const auto& stop : m_aFillShadeColors)
            {
                wchar_t hex[16];
                std::swprintf(hex, 16, L"%06X", static_cast<unsigned>(stop.first) & 0xFFFFFF);
                colors += Num(stop.second) + L" #" + hex + L";";
            }
            colors.pop_back();
            Attribute(out, L"colors", colors);
        }
        out += L"/>";
    }
    if (!m_sGtextUNICODE.empty())
    {
        out += L"<v:textpath";
        if (!m_sGtextFont.empty()) Attribute(out, L"style", L"font-family:" + EscapeXmlText(m_sGtextFont) + L";");
        Attribute(out, L"string", EscapeXmlText(m_sGtextUNICODE));
        out += L"/>";
    }
    if (IsSet(Prop(ShapeProp::fIsSignatureLine)))
    {
        out += L"<o:signatureline v:ext=\"edit\"";
        if (!m_sSigSetupId.empty()) Attribute(out, L"id", EscapeXmlText(m_sSigSetupId));
        if (!m_sSigSetupProvId.empty()) Attribute(out, L"provid", EscapeXmlText(m_sSigSetupProvId));
        if (!m_sSigSetupSuggSigner.empty()) Attribute(out, L"o:suggestedsigner", EscapeXmlText(m_sSigSetupSuggSigner));
        if (!m_sSigSetupSuggSigner2.empty())
            Attribute(out, L"o:suggestedsigner2", EscapeXmlText(m_sSigSetupSuggSigner2));
        if (!m_sSigSetupSuggSignerEmail.empty())
            Attribute(out, L"o:suggestedsigneremail", EscapeXmlText(m_sSigSetupSuggSignerEmail));
        if (Prop(ShapeProp::fSigSetupAllowComments) == 1) Attribute(out, L"allowcomments", L"t");
        Attribute(out, L"issignatureline", L"t");
        out += L"/>";
    }
    return out;
}

std::wstring RtfShape::WriteVmlEnd(const RtfWriteState& state)
{
    const std::wstring name = state.m_sValue.empty() ? std::wstring(ElementName(*this)) : state.m_sValue;
    std::wstring out = L"</" + name + L">";
    if (state.m_nType == RT_Background) return out;
    if (state.m_nType == RT_PictureBullet)
    {
        out += m_sOle.empty() ? L"</w:pict>" : m_sOle + L"</w:object>";
        return out;
    }
    out += m_sOle.empty() ? L"</w:pict></w:r>" : m_sOle + L"</w:object></w:r>";
    if (m_bDelete) out += L"</w:del>";
    if (m_bInsert) out += L"</w:ins>";
    return out;
}

// ---- pictures -------------------------------------------------------------------------------------

std::wstring RtfPicture::WriteDocxXml(const RtfWriteState& state)
{
    if (!IsValid() || !state.m_pWriter || !state.m_pDocument) return std::wstring();
    const wchar_t* extension = nullptr;
    const wchar_t* contentType = nullptr;
    switch (m_eDataType)
    {
        case dt_png: extension = L"png", contentType = L"image/png"; break;
        case dt_jpg: extension = L"jpg", contentType = L"image/jpg"; break;
        case dt_emf: extension = L"emf", contentType = L"image/x-emf"; break;
        // A metafile with its placeable header is a WMF file too.
        case dt_wmf:
        case dt_apm: extension = L"wmf", contentType = L"image/x-wmf"; break;
        case dt_macpict: extension = L"pct", contentType = L"image/x-pict"; break;
        default: return std::wstring();
    }
    OOXPackageWriter& writer = *state.m_pWriter;
    if (writer.m_sDestinationFolder.empty()) return L"rIdtemp";
    const int32_t number = state.m_pDocument->m_oIdCounters.m_nPictureId++;
    const std::wstring fileName = L"Image" + Num(number) + L"." + extension;
    const std::wstring media = Join(Join(writer.m_sDestinationFolder, L"word"), L"media");
    const std::wstring target = Join(media, fileName);
    if (m_sDataFile != target)
    {
        if (!NSDirectory::CreateDirectories(media) || !NSFile::CFileBinary::CopyReplacing(m_sDataFile, target))
        {
            // A picture that could not be stored is not referenced.
            writer.MarkFailed();
            return std::wstring();
        }
    }
    else
        m_bTemporaryFile = 0;
    if (m_bTemporaryFile) (void)NSFile::CFileBinary::Remove(m_sDataFile);  // a copy: the package holds it now
    writer.m_oContentTypes.AddDefault(contentType, extension);
    if (!state.m_pRels) return std::wstring();
    return state.m_pRels->AddRelationship(L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image",
                                          L"media/" + fileName);
}

// ---- embedded objects -------------------------------------------------------------------------------

std::wstring RtfOle::WriteDocxXml(const RtfWriteState& state)
{
    if (!IsValid()) return std::wstring();
    if (state.m_nType == RT_OleInShape) return WriteOleObject(state);
    DocxWrite::RevisionWrapper revisions;
    std::wstring out = revisions.Open(state, m_oCharProperty);
    out += L"<w:r>";
    const std::wstring props = m_oCharProperty.WriteDocxXml(state);
    if (!props.empty()) out += L"<w:rPr>" + props + L"</w:rPr>";
    out += L"<w:object w:dxaOrig=\"" + Num(m_nWidth) + L"\" w:dyaOrig=\"" + Num(m_nHeight) + L"\">";
    RtfWriteState shapeState = state.WithType(RT_Background);
    if (m_pResultShape)
    {
        m_pResultShape->m_bIsOle = 1;
        out += m_pResultShape->WriteDocxXml(shapeState);
        shapeState.m_nShapeId = m_pResultShape->Prop(ShapeProp::shplid);
    }
    out += WriteOleObject(shapeState);
    out += L"</w:object></w:r>";
    out += revisions.Close();
    return out;
}

std::wstring RtfOle::WriteOleObject(const RtfWriteState& state)
{
    if (!state.m_pWriter || !state.m_pDocument) return std::wstring();
    OOXPackageWriter& writer = *state.m_pWriter;
    RtfDocument& document = *state.m_pDocument;
    std::wstring out = L"<o:OLEObject";
    Attribute(out, L"Type", m_eObjectKind == 2 ? L"Link" : L"Embed");
    Attribute(out, L"ProgID", EscapeXmlText(m_sObjectClass));
    int32_t shapeId = state.m_nShapeId;
    if (!IsSet(shapeId)) document.GetShapeId(shapeId);
    Attribute(out, L"ShapeID", L"_x0000_s" + Num(shapeId));
    Attribute(out, L"DrawAspect", L"Content");
    Attribute(out, L"ObjectID", RtfUtils::MakeOleStorageName(document.m_oIdCounters.m_nObjectId));
    const int32_t number = document.m_oIdCounters.m_nOleId++;
    const std::wstring fileName = L"oleObject" + Num(number) + L".bin";
    const std::wstring folder = Join(Join(writer.m_sDestinationFolder, L"word"), L"embeddings");
    if (!NSDirectory::CreateDirectories(folder) ||
        !NSFile::CFileBinary::CopyReplacing(m_sDataFile, Join(folder, fileName)))
    {
        writer.MarkFailed();
        return std::wstring();
    }
    writer.m_oContentTypes.AddDefault(L"application/vnd.openxmlformats-officedocument.oleObject", L"bin");
    if (!state.m_pRels) return std::wstring();
    const std::wstring id = state.m_pRels->AddRelationship(
        L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/oleObject", L"embeddings/" + fileName);
    Attribute(out, L"r:id", id);
    out += L"/>";
    return out;
}
