// The readers of shapes, pictures, embedded objects, math, fields, bookmarks,
// annotations, notes and tracked changes.
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/compound/CompoundStorage.h"
#include "rtf/reader/RtfReaders.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_set>

namespace
{
    inline bool Value(const RtfKeyword& keyword, int32_t& field)
    {
        if (keyword.hasParameter) field = keyword.parameter;
        return true;
    }

    std::string Narrow(const std::wstring& text)
    {
        std::string out;
        out.reserve(text.size());
        for (wchar_t c : text)
            out.push_back(static_cast<char>(c));
        return out;
    }

    // Makes the shape an inline picture frame with a new, empty picture.
    void MakeInlinePicture(RtfShape& shape)
    {
        shape.m_eAnchorTypeShape = 1;
        shape.Prop(ShapeProp::shapeType) = 75;
        shape.Prop(ShapeProp::shpwr) = 3;
        shape.Prop(ShapeProp::posrelh) = 3;
        shape.Prop(ShapeProp::posrelv) = 3;
        shape.Prop(ShapeProp::posh) = 0;
        shape.Prop(ShapeProp::posv) = 0;
        shape.m_oPicture = std::make_shared<RtfPicture>();
    }

    // The box of a shape turned by about a quarter turn gets its width and
    // height exchanged about its centre.
    void NormaliseRotatedBox(RtfShape& shape)
    {
        const int32_t rotation = shape.Prop(ShapeProp::rotation);
        const int32_t relRotation = shape.Prop(ShapeProp::relRotation);
        if (!IsSet(rotation) && !IsSet(relRotation)) return;
        int32_t* box[4] = {&shape.Prop(ShapeProp::shpleft), &shape.Prop(ShapeProp::shptop),
                           &shape.Prop(ShapeProp::shpright), &shape.Prop(ShapeProp::shpbottom)};
        const bool own = std::all_of(std::begin(box), std::end(box), [](int32_t* v) { return IsSet(*v); });
        if (!own)
        {
            box[0] = &shape.Prop(ShapeProp::relLeft);
            box[1] = &shape.Prop(ShapeProp::relTop);
            box[2] = &shape.Prop(ShapeProp::relRight);
            box[3] = &shape.Prop(ShapeProp::relBottom);
            if (!std::all_of(std::begin(box), std::end(box), [](int32_t* v) { return IsSet(*v); })) return;
        }
        RtfUtils::SwapRotatedBounds(IsSet(rotation) ? rotation : relRotation, *box[0], *box[1], *box[2], *box[3]);
    }

    std::wstring TempFolderOf(RtfReader& reader)
    {
        return reader.m_sTempFolder.empty() ? NSDirectory::GetTempPath() : reader.m_sTempFolder;
    }

    // The plain text of a text container: the texts of its runs.
    void AppendPlainText(const TextItemContainer& container, std::wstring& out, int depth = 0)
    {
        if (depth > 64) return;
        for (const RtfTextItemPtr& item : container.m_aArray)
        {
            if (!item) continue;
            if (item->ElementKind() == TYPE_RTF_PARAGRAPH)
            {
                for (const RtfElementPtr& element : static_cast<RtfParagraph&>(*item).m_aArray)
                    if (element && element->ElementKind() == TYPE_RTF_CHAR)
                        out += static_cast<RtfChar&>(*element).m_sText;
            }
            else if (item->ElementKind() == TYPE_RTF_TABLE)
            {
                for (const RtfTableRowPtr& row : static_cast<RtfTable&>(*item).m_aArray)
                    for (const RtfTableCellPtr& cell : row->m_aArray)
                    {
                        TextItemContainer inner;
                        inner.m_aArray = cell->m_aArray;
                        AppendPlainText(inner, out, depth + 1);
                    }
            }
        }
    }
}

// ---- shapes ---------------------------------------------------------------------------------

bool RtfShapeReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    auto prop = [&](ShapeProp p)
    {
        if (keyword.hasParameter) m_oShape.Prop(p) = keyword.parameter;
        return true;
    };
    auto set = [&](ShapeProp p, int32_t v)
    {
        m_oShape.Prop(p) = v;
        return true;
    };
    switch (keyword.id)
    {
        case kw_shp:
        case kw_shpinst:
        case kw_picprop: return true;
        case kw_shprslt: return false;
        case kw_shptxt:
        {
            if (!IsSet(m_oShape.Prop(ShapeProp::shapeType))) m_oShape.Prop(ShapeProp::shapeType) = 202;
            RtfParagraphReader text("shptxt", reader);
            (void)StartSubReader(text, document, reader);  // an unread group leaves an empty text
            m_oShape.m_aTextItems = text.m_oParPropDest.m_oTextItems;
            return true;
        }
        case kw_sp:
        {
            RtfShapePropertyReader property(m_oShape);
            (void)StartSubReader(property, document, reader);
            return true;
        }
        case kw_shpleft: return prop(ShapeProp::shpleft);
        case kw_shptop: return prop(ShapeProp::shptop);
        case kw_shpbottom: return prop(ShapeProp::shpbottom);
        case kw_shpright: return prop(ShapeProp::shpright);
        case kw_shplid:
            if (keyword.hasParameter)
            {
                m_oShape.Prop(ShapeProp::shplid) = keyword.parameter;
                document.AddShapeId(keyword.parameter);
            }
            return true;
        case kw_shpz:
            if (keyword.hasParameter)
            {
                m_oShape.Prop(ShapeProp::shpz) = keyword.parameter;
                const int32_t magnitude = keyword.parameter == INT32_MIN ? INT32_MAX : std::abs(keyword.parameter);
                document.m_nLastZOrder = std::max(document.m_nLastZOrder, magnitude);
            }
            return true;
        case kw_shpfhdr: return prop(ShapeProp::shpfhdr);
        case kw_shpbxignore: return set(ShapeProp::shpbx, 0);
        case kw_shpbxpage: return set(ShapeProp::shpbx, 1);
        case kw_shpbxmargin: return set(ShapeProp::shpbx, 2);
        case kw_shpbxcolumn: return set(ShapeProp::shpbx, 3);
        case kw_shpbyignore: return set(ShapeProp::shpby, 0);
        case kw_shpbypage: return set(ShapeProp::shpby, 1);
        case kw_shpbymargin: return set(ShapeProp::shpby, 2);
        case kw_shpbypara: return set(ShapeProp::shpby, 3);
        case kw_shpwr: return prop(ShapeProp::shpwr);
        case kw_shpwrk: return prop(ShapeProp::shpwrk);
        case kw_shpfblwtxt: return prop(ShapeProp::fBehindDocument);
        case kw_shplockanchor: return set(ShapeProp::shplockanchor, 1);
        default: return false;
    }
}

void RtfShapeReader::ExitReader(RtfDocument&, RtfReader&) { NormaliseRotatedBox(m_oShape); }

bool RtfShapeGroupReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    if (keyword.id == kw_shpgrp)
    {
        if (m_bHeader)
        {
            m_bHeader = false;
            return true;
        }
        auto child = std::make_shared<RtfShape>();
        child->m_bInGroup = 1;
        child->m_bIsGroup = 1;
        child->Prop(ShapeProp::shapeType) = 1;
        RtfShapeGroupReader group(*child);
        (void)StartSubReader(group, document, reader);
        m_oShape.AddItem(child);
        return true;
    }
    if (keyword.id == kw_shp)
    {
        auto child = std::make_shared<RtfShape>();
        child->m_bInGroup = 1;
        RtfShapeReader shape(*child);
        (void)StartSubReader(shape, document, reader);
        m_oShape.AddItem(child);
        return true;
    }
    return RtfShapeReader::ExecuteCommand(document, reader, keyword);
}

bool RtfShppictReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    if (keyword.id == kw_shppict) return true;
    if (keyword.id == kw_pict)
    {
        MakeInlinePicture(m_oShape);
        RtfPictureReader picture(reader, m_oShape);
        (void)StartSubReader(picture, document, reader);
        return true;
    }
    return false;
}

bool RtfShapePropertyReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    switch (keyword.id)
    {
        case kw_sp: return true;
        case kw_sn:
        {
            TextReader name(m_sPropName, true);
            return StartSubReader(name, document, reader);
        }
        case kw_sv:
        {
            RtfShapePropertyValueReader value(m_sPropName, m_oShape);
            return StartSubReader(value, document, reader);
        }
        default: return false;
    }
}

bool RtfShapePropertyValueReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    if (keyword.id == kw_sv) return true;
    if (keyword.id == kw_pict && (m_sPropName == L"pib" || m_sPropName == L"fillBlip"))
    {
        m_oShape.m_oPicture = std::make_shared<RtfPicture>();
        RtfPictureReader picture(reader, m_oShape);
        (void)StartSubReader(picture, document, reader);
        return true;
    }
    return false;
}

void RtfShapePropertyValueReader::ExecuteText(RtfDocument&, RtfReader&, std::wstring& text) { m_sPropValue += text; }

void RtfShapePropertyValueReader::ExitReader(RtfDocument& document, RtfReader&)
{
    // The value is applied once, when the value group ends.
    ApplyValue(document);
}

void RtfShapePropertyValueReader::ApplyValue(RtfDocument&)
{
    if (m_sPropValue.empty()) return;
    const std::wstring& name = m_sPropName;
    RtfShape& shape = m_oShape;
    if (name == L"wzName")
        shape.m_sName = m_sPropValue;
    else if (name == L"wzDescription")
        shape.m_sDescription = m_sPropValue;
    else if (name == L"gtextUNICODE")
        shape.m_sGtextUNICODE = m_sPropValue;
    else if (name == L"gtextFont")
        shape.m_sGtextFont = m_sPropValue;
    else if (name == L"wzSigSetupId")
        shape.m_sSigSetupId = m_sPropValue;
    else if (name == L"wzSigSetupProvId")
        shape.m_sSigSetupProvId = m_sPropValue;
    else if (name == L"wzSigSetupSuggSigner")
        shape.m_sSigSetupSuggSigner = m_sPropValue;
    else if (name == L"wzSigSetupSuggSigner2")
        shape.m_sSigSetupSuggSigner2 = m_sPropValue;
    else if (name == L"wzSigSetupSuggSignerEmail")
        shape.m_sSigSetupSuggSignerEmail = m_sPropValue;
    else if (name == L"metroBlob")
        shape.m_sMetroBlob = m_sPropValue;
    else if (name == L"pibName")
        return;
    if (name.size() >= 2 &&
        (name.compare(0, 2, L"wz") == 0 || name == L"gtextUNICODE" || name == L"gtextFont" || name == L"metroBlob"))
        return;

    const int32_t v = RtfUtils::TextToInt(m_sPropValue);
    auto parts = [this]()
    {
        std::vector<std::wstring> list;
        size_t start = 0;
        while (start <= m_sPropValue.size())
        {
            size_t end = m_sPropValue.find(L';', start);
            if (end == std::wstring::npos) end = m_sPropValue.size();
            list.push_back(m_sPropValue.substr(start, end - start));
            start = end + 1;
        }
        if (list.size() >= 2)
            list.erase(list.begin(), list.begin() + 2);
        else
            list.clear();
        return list;
    };
    auto point = [](const std::wstring& part, int64_t& x, int64_t& y)
    {
        std::wstring clean;
        for (wchar_t c : part)
            if (c != L'(' && c != L')') clean += c;
        const size_t comma = clean.find(L',');
        x = RtfUtils::TextToInt(std::wstring_view(clean).substr(0, comma));
        y = comma == std::wstring::npos ? 0 : RtfUtils::TextToInt(std::wstring_view(clean).substr(comma + 1));
    };

    if (name == L"dxWrapDistLeft" || name == L"dyWrapDistTop" || name == L"dxWrapDistRight" ||
        name == L"dyWrapDistBottom")
        *shape.PropByName(Narrow(name)) = v / 635;
    else if (name == L"fFilled" || name == L"fLine")
        *shape.PropByName(Narrow(name)) = v != 0 ? 1 : 0;
    else if (name == L"fillOpacity")
        shape.Prop(ShapeProp::fillOpacity) = static_cast<int32_t>(int64_t(v) * 100 / 65536);
    else if (name == L"fillAngle")
        shape.Prop(ShapeProp::fillAngle) = v / 65536;
    else if (name == L"pVerticies" || name == L"pWrapPolygonVertices")
    {
        const bool wrap = name == L"pWrapPolygonVertices";
        for (const std::wstring& part : parts())
        {
            int64_t x = 0, y = 0;
            point(part, x, y);
            if (wrap)
                shape.m_aWrapPoints.emplace_back(x, y);
            else
                shape.m_aPoints.emplace_back(static_cast<int32_t>(x), static_cast<int32_t>(y));
        }
    }
    else if (name == L"fillShadeColors")
    {
        for (const std::wstring& part : parts())
        {
            int64_t colour = 0, position = 0;
            point(part, colour, position);
            shape.m_aFillShadeColors.emplace_back(static_cast<int32_t>(colour),
                                                  static_cast<int32_t>(position * 100 / 65536));
        }
    }
    else if (name == L"pSegmentInfo")
    {
        for (const std::wstring& part : parts())
            shape.m_aSegments.push_back(RtfUtils::TextToInt(part));
    }
    else if (int32_t* field = shape.PropByName(Narrow(name)))
    {
        // Shape properties only; the control words are not properties.
        if (field >= &shape.Prop(ShapeProp::shapeType)) *field = v;
    }
}

bool RtfBackgroundReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    if (keyword.id == kw_background) return true;
    if (keyword.id == kw_shp)
    {
        RtfShapeReader shape(m_oShape);
        (void)StartSubReader(shape, document, reader);
        return true;
    }
    return RtfShapeReader::ExecuteCommand(document, reader, keyword);
}

bool RtfOldShapeReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    RtfShape& s = m_oShape;
    auto set = [&](ShapeProp p, int32_t v)
    {
        s.Prop(p) = v;
        return true;
    };
    auto needs = [&](ShapeProp p)
    {
        if (!keyword.hasParameter) return false;
        s.Prop(p) = keyword.parameter;
        return true;
    };
    switch (keyword.id)
    {
        case kw_do:
        case kw_doinst:
        case kw_picprop: return true;
        case kw_dorslt: return false;
        case kw_dprect: return set(ShapeProp::shapeType, 1);
        case kw_dpline: return set(ShapeProp::shapeType, 20);
        case kw_dpellipse: return set(ShapeProp::shapeType, 3);
        case kw_dparc: return set(ShapeProp::shapeType, 19);
        case kw_dppolyline:
        case kw_dppolygon: return set(ShapeProp::shapeType, 0);
        case kw_dpcallout:
        case kw_dptxbx: return set(ShapeProp::shapeType, 202);
        case kw_dproundr: return set(ShapeProp::shapeType, 2);
        case kw_dptxbxtext:
        {
            if (!IsSet(s.Prop(ShapeProp::shapeType))) s.Prop(ShapeProp::shapeType) = 202;
            RtfParagraphReader text("shptxt", reader);
            (void)StartSubReader(text, document, reader);
            s.m_aTextItems = text.m_oParPropDest.m_oTextItems;
            return true;
        }
        case kw_dobxpage: return set(ShapeProp::shpbx, 1);
        case kw_dobxmargin: return set(ShapeProp::shpbx, 2);
        case kw_dobxcolumn: return set(ShapeProp::shpbx, 3);
        case kw_dobypage: return set(ShapeProp::shpby, 1);
        case kw_dobymargin: return set(ShapeProp::shpby, 2);
        case kw_dobypara: return set(ShapeProp::shpby, 3);
        case kw_dolockanchor: return set(ShapeProp::shplockanchor, 1);
        case kw_dplinehollow: return set(ShapeProp::fLine, 0);
        case kw_dpx: return needs(ShapeProp::shpleft);
        case kw_dpy: return needs(ShapeProp::shptop);
        case kw_dpysize:
            if (!keyword.hasParameter) return false;
            s.Prop(ShapeProp::shpbottom) = static_cast<int32_t>(std::clamp<int64_t>(
                int64_t(IsSet(s.Prop(ShapeProp::shptop)) ? s.Prop(ShapeProp::shptop) : 0) + keyword.parameter,
                INT32_MIN + 1, INT32_MAX));
            return true;
        case kw_dpxsize:
            if (!keyword.hasParameter) return false;
            s.Prop(ShapeProp::shpright) = static_cast<int32_t>(std::clamp<int64_t>(
                int64_t(IsSet(s.Prop(ShapeProp::shpleft)) ? s.Prop(ShapeProp::shpleft) : 0) + keyword.parameter,
                INT32_MIN + 1, INT32_MAX));
            return true;
        case kw_doz:
        case kw_dodhgt: return needs(ShapeProp::shpz);
        case kw_dofhdr: return needs(ShapeProp::shpfhdr);
        case kw_dowr: return needs(ShapeProp::shpwr);
        case kw_dowrk: return needs(ShapeProp::shpwrk);
        case kw_dofblwtxt: return needs(ShapeProp::fBehindDocument);
        case kw_dplinew: return needs(ShapeProp::lineWidth);
        case kw_dptxbxmar:
            if (!keyword.hasParameter) return false;
            {
                const int32_t inset = static_cast<int32_t>(
                    std::clamp<int64_t>(int64_t(keyword.parameter) * 635, INT32_MIN + 1, INT32_MAX));
                s.Prop(ShapeProp::dxTextLeft) = s.Prop(ShapeProp::dyTextTop) = s.Prop(ShapeProp::dxTextRight) =
                    s.Prop(ShapeProp::dyTextBottom) = inset;
            }
            return true;
        case kw_dpfillpat:
            if (!keyword.hasParameter) return false;
            s.Prop(ShapeProp::fillType) = keyword.parameter;
            if (keyword.parameter == 0) s.Prop(ShapeProp::fFilled) = 0;
            return true;
        default: return keyword.hasParameter;
    }
}

void RtfOldShapeReader::ExitReader(RtfDocument&, RtfReader&) { NormaliseRotatedBox(m_oShape); }

// ---- pictures -----------------------------------------------------------------------------------

RtfPictureReader::RtfPictureReader(RtfReader&, RtfShape& shape) : m_oShape(shape) { m_pHexSink = &m_aData; }

bool RtfPictureReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    if (!m_oShape.m_oPicture) m_oShape.m_oPicture = std::make_shared<RtfPicture>();
    RtfPicture& picture = *m_oShape.m_oPicture;
    switch (keyword.id)
    {
        case kw_pict: return true;
        case kw_picprop:
        {
            RtfShapeReader shape(m_oShape);
            (void)StartSubReader(shape, document, reader);
            return true;
        }
        case kw_emfblip: picture.m_eDataType = RtfPicture::dt_emf; return true;
        case kw_pngblip: picture.m_eDataType = RtfPicture::dt_png; return true;
        case kw_jpegblip: picture.m_eDataType = RtfPicture::dt_jpg; return true;
        case kw_macpict: picture.m_eDataType = RtfPicture::dt_macpict; return true;
        case kw_wmetafile:
            if (keyword.hasParameter && keyword.parameter == 8) picture.m_eDataType = RtfPicture::dt_wmf;
            return true;
        case kw_picw: return Value(keyword, picture.m_nWidth);
        case kw_pich: return Value(keyword, picture.m_nHeight);
        case kw_picwgoal: return Value(keyword, picture.m_nWidthGoal);
        case kw_pichgoal: return Value(keyword, picture.m_nHeightGoal);
        case kw_picscalex:
            if (keyword.hasParameter) picture.m_dScaleX = keyword.parameter;
            return true;
        case kw_picscaley:
            if (keyword.hasParameter) picture.m_dScaleY = keyword.parameter;
            return true;
        case kw_picscaled: picture.m_bPicScaled = 1; return true;
        case kw_piccropl: return Value(keyword, picture.m_nCropL);
        case kw_piccropt: return Value(keyword, picture.m_nCropT);
        case kw_piccropr: return Value(keyword, picture.m_nCropR);
        case kw_piccropb: return Value(keyword, picture.m_nCropB);
        case kw_bin:
            if (keyword.hasParameter)
            {
                // Raw bytes replace the hexadecimal data; a count that is
                // negative or runs past the end reads nothing.
                m_aData.clear();
                m_bBinary = true;
                if (keyword.parameter >= 0) (void)reader.m_oLexer.ReadBinary(uint64_t(keyword.parameter), m_aBinary);
            }
            return true;
        default: return false;
    }
}

void RtfPictureReader::ExitReader(RtfDocument&, RtfReader& reader)
{
    if (!m_oShape.m_oPicture) return;
    RtfPicture& picture = *m_oShape.m_oPicture;
    std::vector<uint8_t>& data = m_bBinary ? m_aBinary : m_aData;
    if (picture.m_eDataType == RtfPicture::dt_wmf && IsSet(picture.m_nWidthGoal) && IsSet(picture.m_nHeightGoal) &&
        !(data.size() >= 4 && data[0] == 0xD7 && data[1] == 0xCD && data[2] == 0xC6 && data[3] == 0x9A))
    {
        const int16_t right = static_cast<int16_t>(
            static_cast<int32_t>(std::clamp(picture.m_nWidthGoal * (picture.m_dScaleX / 100) / 15, -32768.0, 32767.0)));
        const int16_t bottom = static_cast<int16_t>(static_cast<int32_t>(
            std::clamp(picture.m_nHeightGoal * (picture.m_dScaleY / 100) / 15, -32768.0, 32767.0)));
        uint16_t words[11] = {0xCDD7, 0x9AC6, 0, 0, 0, static_cast<uint16_t>(right), static_cast<uint16_t>(bottom),
                              2306,   0,      0, 0};
        uint16_t checksum = 0;
        for (int i = 0; i < 10; ++i)
            checksum ^= words[i];
        words[10] = checksum;
        uint8_t header[22];
        for (int i = 0; i < 11; ++i)
        {
            header[2 * i] = static_cast<uint8_t>(words[i]);
            header[2 * i + 1] = static_cast<uint8_t>(words[i] >> 8);
        }
        data.insert(data.begin(), header, header + 22);
    }
    if (data.empty()) return;
    const std::wstring path = NSDirectory::CreateTempFileWithUniqueName(TempFolderOf(reader), L"img");
    if (path.empty()) return;
    picture.m_aTempFiles.push_back(path);
    if (!WritePictureFile(path, data.data(), data.size())) return;
    // A PNG, JPEG or EMF keyword over data of another kind does not name
    // it: the data's own signature decides, and data that none names is no
    // picture (writers leave it out).
    const int32_t detected = DetectPictureKind(data.data(), data.size());
    const int32_t declared = picture.m_eDataType;
    if (declared == RtfPicture::dt_none || declared == RtfPicture::dt_png || declared == RtfPicture::dt_jpg ||
        declared == RtfPicture::dt_emf)
        picture.m_eDataType = detected;
    picture.m_bTemporaryFile = 1;
    picture.SetDataFilePath(path);
}

bool RtfAllPictReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    switch (keyword.id)
    {
        case kw_shp:
        {
            RtfShapeReader shape(m_oShape);
            (void)StartSubReader(shape, document, reader);
            return true;
        }
        case kw_shppict:
        {
            RtfShppictReader shape(m_oShape);
            (void)StartSubReader(shape, document, reader);
            return true;
        }
        case kw_nonshppict: SkipGroup(document, reader); return true;
        case kw_pict:
        {
            MakeInlinePicture(m_oShape);
            RtfPictureReader picture(reader, m_oShape);
            (void)StartSubReader(picture, document, reader);
            return true;
        }
        default: return ExecuteCharPropertyCommand(document, reader, keyword, &m_oShape.m_oCharProperty, true);
    }
}

bool WritePictureFile(const std::wstring& path, const uint8_t* bytes, size_t count)
{
    if (!bytes && count > 0) return false;
    NSFile::CFileBinary file;
    if (!file.CreateFileW(path)) return false;
    const bool written = file.WriteFile(bytes, count);
    return file.CloseFile() && written;
}

int32_t DetectPictureKind(const uint8_t* b, size_t n)
{
    static const uint8_t kPng[16] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A,
                                     0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52};
    if (n > 2 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return RtfPicture::dt_jpg;
    if (n > 15 && std::memcmp(b, kPng, 16) == 0) return RtfPicture::dt_png;
    if (n > 5 && b[0] == 0xD7 && b[1] == 0xCD && b[2] == 0xC6 && b[3] == 0x9A && b[4] == 0 && b[5] == 0)
        return RtfPicture::dt_apm;
    if (n > 5 && b[0] == 0x01 && b[1] == 0x00 && b[2] == 0x09 && b[3] == 0x00 && b[4] == 0x00 && b[5] == 0x03)
        return RtfPicture::dt_wmf;
    if (n >= 4 && b[0] == 0x01 && b[1] == 0 && b[2] == 0 && b[3] == 0) return RtfPicture::dt_emf;
    return RtfPicture::dt_none;
}

int32_t DetectPictureKind(const std::wstring& path)
{
    uint8_t buffer[16];
    size_t read = 0;
    NSFile::CFileBinary file;
    if (!file.OpenFile(path)) return RtfPicture::dt_none;
    if (!file.ReadFile(buffer, sizeof(buffer), read)) read = 0;
    (void)file.CloseFile();  // only read
    return DetectPictureKind(buffer, read);
}

// ---- embedded objects ---------------------------------------------------------------------------

bool RtfOleReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    switch (keyword.id)
    {
        case kw_object: return true;
        case kw_objw: return Value(keyword, m_oOle.m_nWidth);
        case kw_objh: return Value(keyword, m_oOle.m_nHeight);
        case kw_objemb: m_oOle.m_eObjectKind = 1; return true;
        case kw_objlink: m_oOle.m_eObjectKind = 2; return true;
        case kw_objclass:
        {
            TextReader text(m_oOle.m_sObjectClass, false);
            (void)StartSubReader(text, document, reader);
            const size_t at = m_oOle.m_sObjectClass.find(L"vyr.");
            if (at != std::wstring::npos)
                m_oOle.m_sObjectClass = L"vyr.{" + m_oOle.m_sObjectClass.substr(at + 4) + L"}";
            return true;
        }
        case kw_objdata:
        {
            std::vector<uint8_t> data;
            RtfOleBinReader bin(data);
            (void)StartSubReader(bin, document, reader);
            if (!data.empty())
            {
                const std::wstring path = NSDirectory::CreateTempFileWithUniqueName(TempFolderOf(reader), L"img");
                m_oOle.m_nObjectDataSize = static_cast<int32_t>(std::min<size_t>(data.size(), INT32_MAX));
                m_oOle.m_pObjectData = std::make_shared<std::vector<uint8_t>>(std::move(data));
                if (!path.empty() &&
                    SaveOleObjectData(m_oOle.m_pObjectData->data(), m_oOle.m_pObjectData->size(), path))
                    m_oOle.m_sDataFile = path;
                else if (!path.empty())
                    (void)NSFile::CFileBinary::Remove(path);  // an object whose data could not be kept is dropped
            }
            return true;
        }
        case kw_result:
        {
            auto shape = std::make_shared<RtfShape>();
            RtfAllPictReader picture(*shape);
            (void)StartSubReader(picture, document, reader);
            m_oOle.m_pResultShape = shape;
            return true;
        }
        default: return false;
    }
}

bool RtfOleBinReader::ExecuteCommand(RtfDocument&, RtfReader& reader, const RtfKeyword& keyword)
{
    if (keyword.id == kw_bin && keyword.hasParameter && keyword.parameter >= 0)
        (void)reader.m_oLexer.ReadBinary(uint64_t(keyword.parameter), m_aData);  // past the end: nothing read
    return true;
}

namespace
{
    bool WriteStream(CompoundStorage& storage, const std::wstring& name, const std::vector<uint8_t>& bytes)
    {
        auto stream = OpenStorageStream(&storage, name, true, bytes.size());
        if (stream->Fail()) return false;
        const bool written = WriteStorageStream(stream.get(), bytes.data(), bytes.size()) == bytes.size();
        stream->Flush();
        return written;
    }

    void Put32(std::vector<uint8_t>& out, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}

bool SaveOleObjectData(const uint8_t* bytes, size_t count, const std::wstring& path)
{
    const RtfUtils::Ole1FormatReaderWriter record(bytes, count);
    if (record.m_nNativeDataSize == 0) return WritePictureFile(path, bytes, count);
    const uint8_t* native = record.m_pNativeData;
    const size_t nativeSize = record.m_nNativeDataSize;
    if (!WritePictureFile(path, native, nativeSize)) return false;

    {
        auto storage = OpenCompoundStorage(path);
        if (storage->Open(false, false))
        {
            auto stream = OpenStorageStream(storage.get(), L"Package");
            std::shared_ptr<const std::vector<uint8_t>> package;
            if (!stream->Fail()) package = ReadWholeStorageStream(stream.get());
            stream.reset();
            storage->Close();
            storage.reset();
            if (package) return WritePictureFile(path, package->data(), package->size());
            return true;
        }
    }

    auto storage = OpenCompoundStorage(path);
    if (!storage->Open(true, true)) return WritePictureFile(path, bytes, count);

    std::vector<uint8_t> ole;
    Put32(ole, 0x02000001);
    ole.resize(20, 0);

    const std::string& className = record.m_sClassName;
    std::vector<uint8_t> compObj;
    Put32(compObj, 0xFFFE0001);
    Put32(compObj, 0x00000A03);
    Put32(compObj, 0xFFFFFFFF);
    static const uint8_t kClassId[16] = {0x0A, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00,
                                         0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
    compObj.insert(compObj.end(), kClassId, kClassId + 16);
    Put32(compObj, static_cast<uint32_t>(className.size() + 1));
    compObj.insert(compObj.end(), className.begin(), className.end());
    compObj.push_back(0);
    for (int i = 0; i < 2; ++i)
    {
        Put32(compObj, static_cast<uint32_t>(className.size()));
        compObj.insert(compObj.end(), className.begin(), className.end());
    }
    Put32(compObj, 0x71B239F4);
    Put32(compObj, 0);
    Put32(compObj, 0);
    Put32(compObj, 0);

    const std::vector<uint8_t> objInfo = {0x00, 0x00, 0x03, 0x00, 0x04, 0x00};

    std::vector<uint8_t> native10;
    native10.reserve(nativeSize + 4);
    Put32(native10, static_cast<uint32_t>(nativeSize));
    native10.insert(native10.end(), native, native + nativeSize);

    bool written = WriteStream(*storage, std::wstring(1, L'\x01') + L"Ole", ole) &&
                   WriteStream(*storage, std::wstring(1, L'\x01') + L"CompObj", compObj) &&
                   WriteStream(*storage, std::wstring(1, L'\x03') + L"ObjInfo", objInfo) &&
                   WriteStream(*storage, std::wstring(1, L'\x01') + L"Ole10Native", native10);
    storage->Close();
    written = written && storage->GetResult() == CompoundStorage::kResultOk;
    if (!written) return WritePictureFile(path, bytes, count);
    return true;
}

// ---- math ------------------------------------------------------------------------------------

namespace
{
    const std::unordered_set<std::string_view>& OnOffKeywords()
    {
        static const std::unordered_set<std::string_view> set = {
            "maln",       "malnScr",  "mdegHide",    "mdiff",       "mdispDef",  "mgrow",       "mhideBot", "mhideLeft",
            "mhideRight", "mhideTop", "mlit",        "mmaxDist",    "mnoBreak",  "mnor",        "mobjDist", "mopEmu",
            "mplcHide",   "mshow",    "msmallFracN", "mstrikeBLTR", "mstrikeH",  "mstrikeTLBR", "mstrikeV", "msubHide",
            "msupHide",   "mtransp",  "mwrapRight",  "mzeroAsc",    "mzeroDesc", "mzeroWid"};
        return set;
    }
    const std::unordered_set<std::string_view>& ValueKeywords()
    {
        static const std::unordered_set<std::string_view> set = {
            "margSz",  "mbaseJc",  "mbegChr", "mbrkBin",  "mbrkBinSub", "mcGp",    "mcGpRule",    "mchr",
            "mcount",  "mcSp",     "mdefJc",  "mendChr",  "minterSp",   "mintLim", "mintraSp",    "mmJc",
            "mlimLoc", "mlMargin", "mmcJc",   "mnaryLim", "mpos",       "mpostSp", "mpreSp",      "mrMargin",
            "mrSp",    "mrSpRule", "msepChr", "mshp",     "mtype",      "mvertJc", "mwrapIndent", "mmathFont"};
        return set;
    }
    const std::unordered_set<std::string_view>& ElementKeywords()
    {
        static const std::unordered_set<std::string_view> set = {
            "moMath",     "moMathPara", "moMathParaPr", "maccPr",     "macc",    "me",       "mctrlPr",     "margPr",
            "mbarPr",     "mbar",       "mborderBoxPr", "mborderBox", "mboxPr",  "mbox",     "mdPr",        "md",
            "meqArrPr",   "meqArr",     "mfPr",         "mf",         "mfuncPr", "mfunc",    "mgroupChrPr", "mgroupChr",
            "mlimLowPr",  "mlimLow",    "mlimUppPr",    "mlimUpp",    "mmathPr", "mmcPr",    "mmc",         "mmcs",
            "mmPr",       "mmr",        "mm",           "mnaryPr",    "mnary",   "mphantPr", "mphant",      "mmRun",
            "mmDel",      "mmIns",      "mradPr",       "mrad",       "msPrePr", "msPre",    "msSubPr",     "msSub",
            "msSubSupPr", "msSubSup",   "msSupPr",      "msSup",      "msub",    "msup",     "mden",        "mlim",
            "mnum",       "mdeg",       "mfName",       "mscr",       "mrPr"};
        return set;
    }
}

std::wstring MathPropertyValueText(RtfDocument& document, const std::string& keyword, int32_t parameter)
{
    auto pick = [parameter](std::initializer_list<const wchar_t*> values) -> std::wstring
    {
        if (parameter < 0 || parameter >= static_cast<int32_t>(values.size())) return std::wstring();
        return *(values.begin() + parameter);
    };
    if (keyword == "mbrkBin") return pick({L"before", L"after", L"repeat"});
    if (keyword == "mbrkBinSub") return pick({L"--", L"+-", L"-+"});
    if (keyword == "mdefJc") return pick({L"centerGroup", L"center", L"left", L"right"});
    if (keyword == "mnaryLim" || keyword == "mintLim" || keyword == "mlimLoc") return pick({L"subSup", L"undOvr"});
    if (keyword == "mmathFont")
    {
        if (!IsSet(document.m_oProperty.m_nDeffMathFont)) document.m_oProperty.m_nDeffMathFont = parameter;
        const RtfFont* font = document.m_oFontTable.FindById(parameter);
        return font ? font->m_sFontName : std::wstring();
    }
    return std::to_wstring(parameter);
}

bool RtfMathReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    if (keyword.name == "mmathPict") return true;
    if (keyword.id == kw_shppict)
    {
        m_oMath.m_oPicture = std::make_shared<RtfShape>();
        RtfShppictReader picture(*m_oMath.m_oPicture);
        (void)StartSubReader(picture, document, reader);
        return true;
    }
    if (keyword.id == kw_nonshppict)
    {
        SkipGroup(document, reader);
        return true;
    }
    const bool onOff = OnOffKeywords().count(keyword.name) > 0;
    const bool isValue = !onOff && ValueKeywords().count(keyword.name) > 0;
    if (!onOff && !isValue && ElementKeywords().count(keyword.name) == 0)
        return ExecuteCharPropertyCommand(document, reader, keyword, &m_oCharProp, true);

    const std::string name(keyword.name);
    if (m_oMath.m_bHeader)
    {
        m_oMath.m_bHeader = 0;
        if (m_oMath.m_sRtfName.empty()) m_oMath.SetRtfName(name);
        return true;
    }
    auto child = std::make_shared<RtfMath>();
    child->SetRtfName(name);
    child->m_bIsVal = isValue;
    child->m_bIsBool = onOff;
    const bool hasParameter = keyword.hasParameter;
    const int32_t parameter = keyword.parameter;
    RtfMathReader childReader(*child);
    const bool started = StartSubReader(childReader, document, reader);
    if (started && name == "mctrlPr")
    {
        auto props = std::make_shared<RtfCharProperty>();
        props->Merge(childReader.m_oCharProp, true);
        child->AddItem(props);
    }
    if ((child->m_bIsVal || child->m_bIsBool) && hasParameter)
    {
        auto value = std::make_shared<RtfChar>();
        value->m_sText = MathPropertyValueText(document, name, parameter);
        child->m_oVal.AddItem(value);
    }
    m_oMath.AddItem(child);
    return true;
}

void RtfMathReader::ExecuteText(RtfDocument&, RtfReader&, std::wstring& text)
{
    auto run = std::make_shared<RtfChar>();
    run->m_sText = text;
    run->m_oProperty.Merge(m_oCharProp, true);
    m_oMath.AddItem(run);
}

// ---- fields ------------------------------------------------------------------------------------

bool RtfFieldReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    switch (keyword.id)
    {
        case kw_field: return true;
        case kw_flddirty: m_oField.m_eMode = 1; return true;
        case kw_fldedit: m_oField.m_eMode = 2; return true;
        case kw_fldlock: m_oField.m_eMode = 3; return true;
        case kw_fldpriv: m_oField.m_eMode = 4; return true;
        case kw_fldalt: m_oField.m_bEndnoteReference = 1; return true;
        case kw_fldinst:
        case kw_fldrslt:
        {
            const bool instruction = keyword.id == kw_fldinst;
            auto part = std::make_shared<RtfFieldInst>();
            part->m_oCharProperty = reader.State().m_oCharProp;
            RtfFieldInstReader partReader(*part);
            (void)StartSubReader(partReader, document, reader);
            if (instruction)
                m_oField.m_pInstruction = part;
            else
                m_oField.m_pResult = part;
            return true;
        }
        case kw_datafield: SkipGroup(document, reader); return true;
        default: return false;
    }
}

void RtfFieldReader::ExitReader(RtfDocument& document, RtfReader& reader)
{
    std::wstring text;
    if (m_oField.m_pResult && m_oField.m_pResult->m_pTextItems)
        AppendPlainText(*m_oField.m_pResult->m_pTextItems, text);
    if (text.empty()) FillFieldResultFromInstruction(m_oField, document, reader, *this);
}

bool RtfFieldInstReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    if (keyword.id == kw_fldinst || keyword.id == kw_fldrslt) return true;
    (void)ExecuteCharPropertyCommand(document, reader, keyword, &m_oFieldInst.m_oCharProperty, true);
    return RtfParagraphPropDestination::ExecuteCommand(document, reader, *this, keyword);
}

void RtfFieldInstReader::ExecuteText(RtfDocument& document, RtfReader& reader, std::wstring& text)
{
    AddText(document, reader, text);
}

void RtfFieldInstReader::ExitReader(RtfDocument&, RtfReader& reader)
{
    Finalize(reader);
    m_oFieldInst.m_pTextItems = m_oTextItems;
}

void FillFieldResultFromInstruction(RtfField& field, RtfDocument& document, RtfReader& reader,
                                    RtfAbstractReader& fieldReader)
{
    if (!field.m_pInstruction || !field.m_pInstruction->m_pTextItems) return;
    std::wstring instruction;
    AppendPlainText(*field.m_pInstruction->m_pTextItems, instruction);

    std::vector<std::wstring> words;
    {
        std::wstring word;
        bool separator = false;
        for (wchar_t c : instruction)
        {
            if (c == L' ' || c == L'"')
            {
                separator = true;
                continue;
            }
            if (separator && !word.empty())
            {
                words.push_back(word);
                word.clear();
            }
            separator = false;
            word += c;
        }
        if (!word.empty()) words.push_back(word);
        if (separator && !words.empty()) words.emplace_back();
    }
    if (words.empty() || (words[0] != L"SYMBOL" && words[0] != L"HYPERLINK")) return;
    const bool symbol = words[0] == L"SYMBOL";

    std::wstring argument, fontName;
    bool haveArgument = false;
    enum
    {
        expectNone,
        expectFont,
        expectSkip
    } expectation = expectNone;
    for (size_t i = 1; i < words.size(); ++i)
    {
        const std::wstring& word = words[i];
        if (word.find(L"\\f") != std::wstring::npos)
            expectation = expectFont;
        else if (word.find(L'\\') != std::wstring::npos)
            expectation = expectSkip;
        else if (expectation == expectFont)
        {
            fontName = word;
            expectation = expectNone;
        }
        else if (expectation == expectSkip)
            expectation = expectNone;
        else if (!haveArgument)
        {
            argument = word;
            haveArgument = true;
        }
    }

    std::wstring result;
    if (symbol)
    {
        if (argument.empty() || fontName.empty()) return;
        int64_t code = 0;
        for (wchar_t c : argument)
        {
            if (c < L'0' || c > L'9') break;
            code = (code * 10 + (c - L'0')) & 0xFFFFFFFF;
        }
        const char byte = static_cast<char>(code & 0xFF);
        RtfFont font;
        int32_t number;
        if (document.m_oFontTable.FindByName(fontName, font))
            number = font.m_nID;
        else
        {
            // A number no other font has.
            number = document.m_oFontTable.GetCount() + 1;
            while (document.m_oFontTable.FindById(number))
                ++number;
            RtfFont added;
            added.m_sFontName = fontName;
            added.m_nID = number;
            added.m_nCodePage = RtfUtils::kCodePageSymbol;
            document.m_oFontTable.AddItem(added);
        }
        reader.State().m_oCharProp.m_nFont = number;
        result = fieldReader.DecodeText(document, reader, std::string_view(&byte, 1));
    }
    else
        result = argument;
    if (result.empty()) return;

    auto newResult = std::make_shared<RtfFieldInst>();
    auto paragraph = std::make_shared<RtfParagraph>();
    auto run = std::make_shared<RtfChar>();
    run->m_sText = result;
    if (field.m_pResult) run->m_oProperty = field.m_pResult->m_oCharProperty;
    paragraph->AddItem(run);
    newResult->m_pTextItems->AddItem(paragraph);
    if (field.m_pResult) newResult->m_oCharProperty = field.m_pResult->m_oCharProperty;
    field.m_pResult = newResult;
    if (symbol) field.m_bResultOnly = 1;
}

// ---- bookmarks, annotations, notes -------------------------------------------------------------

bool RtfBookmarkStartReader::ExecuteCommand(RtfDocument&, RtfReader&, const RtfKeyword& keyword)
{
    switch (keyword.id)
    {
        case kw_bkmkstart: return true;
        case kw_bkmkcolf: return Value(keyword, m_oBookmark.m_nFirstColumn);
        case kw_bkmkcoll: return Value(keyword, m_oBookmark.m_nLastColumn);
        default: return false;
    }
}

bool RtfAnnotElemReader::ExecuteCommand(RtfDocument&, RtfReader&, const RtfKeyword& keyword)
{
    switch (keyword.id)
    {
        case kw_atrfstart:
        case kw_atrfend:
        case kw_atnref:
        case kw_atndate:
        case kw_atnid:
        case kw_atnauthor:
        case kw_atnparent: return true;
        default: return false;
    }
}

bool RtfAnnotationReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    auto element = [&](RtfAnnotElemPtr& slot, int32_t kind)
    {
        slot = std::make_shared<RtfAnnotElem>(kind);
        RtfAnnotElemReader elementReader(*slot);
        (void)StartSubReader(elementReader, document, reader);
        return true;
    };
    switch (keyword.id)
    {
        case kw_annotation: return true;
        case kw_atnref: return element(m_oAnnotation.m_oRef, 3);
        case kw_atndate: return element(m_oAnnotation.m_oDate, 6);
        case kw_atnparent: return element(m_oAnnotation.m_oParent, 7);
        default: return m_oParPropDest.ExecuteCommand(document, reader, *this, keyword);
    }
}

void RtfAnnotationReader::ExecuteText(RtfDocument& document, RtfReader& reader, std::wstring& text)
{
    m_oParPropDest.AddText(document, reader, text);
}

void RtfAnnotationReader::ExitReader(RtfDocument&, RtfReader& reader)
{
    m_oParPropDest.Finalize(reader);
    m_oAnnotation.m_oContent = m_oParPropDest.m_oTextItems;
}

bool RtfFootnoteReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    switch (keyword.id)
    {
        case kw_footnote: reader.m_nNoteKind = 1; return true;
        case kw_ftnalt:
            m_oFootnote.m_bEndNote = 1;
            reader.m_nNoteKind = 2;
            return true;
        default: return m_oParPropDest.ExecuteCommand(document, reader, *this, keyword);
    }
}

void RtfFootnoteReader::ExecuteText(RtfDocument& document, RtfReader& reader, std::wstring& text)
{
    m_oParPropDest.AddText(document, reader, text);
}

void RtfFootnoteReader::ExitReader(RtfDocument&, RtfReader& reader)
{
    m_oParPropDest.Finalize(reader);
    m_oFootnote.m_oContent = m_oParPropDest.m_oTextItems;
    reader.m_nNoteKind = RtfUndefined;
}

// ---- tracked changes ----------------------------------------------------------------------------

bool RtfTrackerChangesReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    static constexpr std::pair<RtfKeywordId, int32_t> kTargets[] = {
        {kw_chbrdr, 1},     {kw_brdrt, 2},    {kw_brdrl, 3},      {kw_brdrb, 4},    {kw_brdrr, 5},    {kw_box, 6},
        {kw_brdrbar, 7},    {kw_clbrdrl, 8},  {kw_clbrdrt, 9},    {kw_clbrdrr, 10}, {kw_clbrdrb, 11}, {kw_cldglu, 12},
        {kw_tsbrdrdgl, 12}, {kw_cldgll, 13},  {kw_tsbrdrdgr, 13}, {kw_trbrdrl, 14}, {kw_tsbrdrl, 14}, {kw_trbrdrt, 15},
        {kw_tsbrdrt, 15},   {kw_trbrdrr, 16}, {kw_tsbrdrr, 16},   {kw_trbrdrb, 17}, {kw_tsbrdrb, 17}, {kw_trbrdrv, 18},
        {kw_tsbrdrv, 18},   {kw_trbrdrh, 19}, {kw_tsbrdrh, 19}};
    switch (keyword.id)
    {
        case kw_oldcprops:
        case kw_oldpprops:
        case kw_oldsprops:
        case kw_oldtprops: return true;
        default: break;
    }
    for (const auto& target : kTargets)
        if (target.first == keyword.id)
        {
            m_nBorderTarget = target.second;
            return true;
        }
    if (m_pCharProp) return ExecuteCharPropertyCommand(document, reader, keyword, m_pCharProp.get(), true);
    if (m_pParProp)
    {
        RtfBorder* border = nullptr;
        switch (m_nBorderTarget)
        {
            case 2: border = &m_pParProp->m_oBorderTop; break;
            case 3: border = &m_pParProp->m_oBorderLeft; break;
            case 4: border = &m_pParProp->m_oBorderBottom; break;
            case 5: border = &m_pParProp->m_oBorderRight; break;
            case 6: border = &m_pParProp->m_oBorderBox; break;
            case 7: border = &m_pParProp->m_oBorderBar; break;
            default: break;
        }
        if (border && ExecuteBorderCommand(keyword, *border)) return true;
        return ExecuteParagraphPropertyCommand(document, reader, keyword, m_pParProp.get());
    }
    if (m_pRowProp)
    {
        RtfBorder* border = nullptr;
        switch (m_nBorderTarget)
        {
            case 14: border = &m_pRowProp->m_oBorderLeft; break;
            case 15: border = &m_pRowProp->m_oBorderTop; break;
            case 16: border = &m_pRowProp->m_oBorderRight; break;
            case 17: border = &m_pRowProp->m_oBorderBottom; break;
            case 18: border = &m_pRowProp->m_oBorderVert; break;
            case 19: border = &m_pRowProp->m_oBorderHor; break;
            default: break;
        }
        if (border && ExecuteBorderCommand(keyword, *border)) return true;
        return ExecuteRowPropertyCommand(document, reader, keyword, m_pRowProp.get());
    }
    return true;
}
