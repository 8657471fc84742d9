#include "ooxml/pptx/Logic/BodyPr.h"

#include <cmath>
#include <limits>

#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/XmlWriter.h"

namespace PPTX::Logic
{
    // ---- autofit ---------------------------------------------------------------

    namespace
    {
        int32_t FitKindOf(const std::wstring& name)
        {
            if (name == L"a:noAutofit") return TextFit::FitNo;
            if (name == L"a:spAutoFit") return TextFit::FitSpAuto;
            if (name == L"a:normAutofit") return TextFit::FitNormAuto;
            return TextFit::FitEmpty;
        }

        void SetScale(NSCommon::nullable_int& member, const std::wstring& text)
        {
            const size_t percent = text.rfind(L'%');
            if (percent == std::wstring::npos)
            {
                member.SetFromString(text);
                return;
            }
            const double value = NSCommon::ParseDoubleText(std::wstring_view(text).substr(0, percent)) * 1000.0;
            int32_t result = 0;
            if (std::isnan(value))
                result = 0;
            else if (value >= 2147483647.0)
                result = std::numeric_limits<int32_t>::max();
            else if (value <= -2147483648.0)
                result = std::numeric_limits<int32_t>::min();
            else
                result = static_cast<int32_t>(value);
            member = result;
        }
    }

    void TextFit::SetValuesFromText(const std::wstring* fontScaleText, const std::wstring* lnSpcReductionText)
    {
        if (fontScaleText) SetScale(fontScale, *fontScaleText);
        if (lnSpcReductionText) SetScale(lnSpcReduction, *lnSpcReductionText);
    }

    void TextFit::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        const int32_t kind = FitKindOf(oReader.GetName());
        if (kind == FitEmpty) return;
        type = kind;
        if (type != FitNormAuto) return;
        std::wstring scale, reduction;
        bool haveScale = false, haveReduction = false;
        XmlRead::ForEachAttribute(oReader,
                                  [&](const std::wstring& n, const std::wstring& v)
                                  {
                                      if (n == L"fontScale")
                                      {
                                          haveScale = true;
                                          scale = v;
                                      }
                                      else if (n == L"lnSpcReduction")
                                      {
                                          haveReduction = true;
                                          reduction = v;
                                      }
                                  });
        SetValuesFromText(haveScale ? &scale : nullptr, haveReduction ? &reduction : nullptr);
    }

    void TextFit::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        type = FitKindOf(oNode.GetName());
        if (type != FitNormAuto) return;
        std::wstring scale, reduction;
        const bool haveScale = oNode.GetAttributeIfExist(L"fontScale", scale);
        const bool haveReduction = oNode.GetAttributeIfExist(L"lnSpcReduction", reduction);
        SetValuesFromText(haveScale ? &scale : nullptr, haveReduction ? &reduction : nullptr);
    }

    void TextFit::ReadFromBodyNode(XmlUtils::CXmlNode& oBodyNode)
    {
        type = FitEmpty;
        XmlUtils::CXmlNode oChild;
        if (oBodyNode.GetNode(L"a:noAutofit", oChild))
            type = FitNo;
        else if (oBodyNode.GetNode(L"a:spAutoFit", oChild))
            type = FitSpAuto;
        else if (oBodyNode.GetNode(L"a:normAutofit", oChild))
        {
            type = FitNormAuto;
            std::wstring scale, reduction;
            const bool haveScale = oChild.GetAttributeIfExist(L"fontScale", scale);
            const bool haveReduction = oChild.GetAttributeIfExist(L"lnSpcReduction", reduction);
            SetValuesFromText(haveScale ? &scale : nullptr, haveReduction ? &reduction : nullptr);
        }
    }

    void TextFit::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        switch (type)
        {
            case FitNo: oWriter.WriteString(L"<a:noAutofit/>"); break;
            case FitSpAuto: oWriter.WriteString(L"<a:spAutoFit/>"); break;
            case FitNormAuto:
                oWriter.StartNode(L"a:normAutofit");
                oWriter.WriteNullableAttributeInt(L"fontScale", fontScale);
                oWriter.WriteNullableAttributeInt(L"lnSpcReduction", lnSpcReduction);
                oWriter.EndAttributes();
                oWriter.EndNode(L"a:normAutofit");
                break;
            default: break;
        }
    }

    // ---- preset text warp ----------------------------------------------------------

    void PrstTxWarp::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.GetAttributesCount() > 0 && oReader.MoveToFirstAttribute())
        {
            do
            {
                const std::wstring& n = oReader.GetName();
                if (n.empty()) break;
                if (n == L"prst")
                {
                    prst.SetFromString(oReader.GetText());
                    break;
                }
            } while (oReader.MoveToNextAttribute());
            oReader.MoveToElement();
        }
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  if (name != L"a:avLst") return;
                                  XmlRead::ForEachChild(oReader,
                                                        [&](const std::wstring& gd)
                                                        {
                                                            if (gd != L"a:gd") return;
                                                            avLst.emplace_back();
                                                            avLst.back().ReadStream(oReader);
                                                        });
                              });
    }

    void PrstTxWarp::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"prst", value)) prst.SetFromString(value);
        XmlUtils::CXmlNode oList = oNode.ReadNode(L"a:avLst");
        XmlUtils::CXmlNodes oGuides;
        if (oList.IsValid() && oList.GetNodes(L"a:gd", oGuides))
            for (int i = 0; i < oGuides.GetCount(); ++i)
            {
                XmlUtils::CXmlNode oGuide = oGuides.GetAt(i);
                avLst.emplace_back();
                avLst.back().ReadNode(oGuide);
            }
        LinkParents();
    }

    void PrstTxWarp::LinkParents()
    {
        for (Gd& gd : avLst)
            gd.SetParent(this);
    }

    std::wstring PrstTxWarp::ToXmlText() const
    {
        std::wstring text = L"<a:prstTxWarp  prst=\"" + prst.get() + L"\"><a:avLst>";
        for (const Gd& gd : avLst)
            text += gd.ToXmlText();
        return text + L"</a:avLst></a:prstTxWarp>";
    }

    void PrstTxWarp::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(L"a:prstTxWarp");
        oWriter.WriteAttribute(L"prst", prst.get());
        oWriter.EndAttributes();
        oWriter.WriteElementList(L"a:avLst", avLst);
        oWriter.EndNode(L"a:prstTxWarp");
    }

    // ---- body properties -------------------------------------------------------------

    void BodyPr::SetAttribute(std::wstring_view n, const std::wstring& v)
    {
        if (n == L"rot")
            rot.SetFromString(v);
        else if (n == L"spcFirstLastPara")
            spcFirstLastPara.SetFromString(v);
        else if (n == L"vertOverflow")
            vertOverflow.SetFromString(v);
        else if (n == L"horzOverflow")
            horzOverflow.SetFromString(v);
        else if (n == L"vert")
            vert.SetFromString(v);
        else if (n == L"wrap")
            wrap.SetFromString(v);
        else if (n == L"lIns")
            lIns.SetFromString(v);
        else if (n == L"tIns")
            tIns.SetFromString(v);
        else if (n == L"rIns")
            rIns.SetFromString(v);
        else if (n == L"bIns")
            bIns.SetFromString(v);
        else if (n == L"numCol")
            numCol.SetFromString(v);
        else if (n == L"spcCol")
            spcCol.SetFromString(v);
        else if (n == L"rtlCol")
            rtlCol.SetFromString(v);
        else if (n == L"fromWordArt")
            fromWordArt.SetFromString(v);
        else if (n == L"anchor")
            anchor.SetFromString(v);
        else if (n == L"anchorCtr")
            anchorCtr.SetFromString(v);
        else if (n == L"forceAA")
            forceAA.SetFromString(v);
        else if (n == L"upright")
            upright.SetFromString(v);
        else if (n == L"compatLnSpc")
            compatLnSpc.SetFromString(v);
    }

    void BodyPr::Normalize()
    {
        numCol.ClampToRange(1, 16);
        spcCol.ClampNonNegative();
    }

    void BodyPr::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_namespace = XmlUtils::GetNamespace(oReader.GetName());
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v) { SetAttribute(n, v); });
        Normalize();
        if (oReader.IsEmptyNode()) return;
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  if (name == L"a:prstTxWarp")
                                      prstTxWarp.AssignFromStream(oReader);
                                  else if (name == L"a:scene3d")
                                      scene3d.AssignFromStream(oReader);
                                  else if (name == L"a:sp3d")
                                      sp3d.AssignFromStream(oReader);
                                  else if (name == L"a:noAutofit" || name == L"a:spAutoFit" || name == L"a:normAutofit")
                                      autofit.ReadStream(oReader);
                                  else if (name == L"a:flatTx")
                                      XmlRead::ForEachAttribute(oReader,
                                                                [&](const std::wstring& n, const std::wstring& v)
                                                                {
                                                                    if (n == L"z") flatTx.SetFromString(v);
                                                                });
                              });
        LinkParents();
    }

    void BodyPr::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_namespace = XmlUtils::GetNamespace(oNode.GetName());
        std::wstring value;
        for (const wchar_t* n : {L"rot", L"spcFirstLastPara", L"vertOverflow", L"horzOverflow", L"vert", L"wrap",
                                 L"lIns", L"tIns", L"rIns", L"bIns", L"numCol", L"spcCol", L"rtlCol", L"fromWordArt",
                                 L"anchor", L"anchorCtr", L"forceAA", L"upright", L"compatLnSpc"})
            if (oNode.GetAttributeIfExist(n, value)) SetAttribute(n, value);
        autofit.ReadFromBodyNode(oNode);
        XmlUtils::CXmlNode oChild = oNode.ReadNode(L"a:prstTxWarp");
        prstTxWarp.AssignFromNode(oChild);
        oChild = oNode.ReadNode(L"a:scene3d");
        scene3d.AssignFromNode(oChild);
        oChild = oNode.ReadNodeNoNS(L"flatTx");
        if (oChild.IsValid() && oChild.GetAttributeIfExist(L"z", value)) flatTx.SetFromString(value);
        oChild = oNode.ReadNode(L"a:sp3d");
        sp3d.AssignFromNode(oChild);
        Normalize();
        LinkParents();
    }

    void BodyPr::LinkParents()
    {
        if (prstTxWarp.IsSet()) prstTxWarp->SetParent(this);
        autofit.SetParent(this);
        if (scene3d.IsSet()) scene3d->SetParent(this);
        if (sp3d.IsSet()) sp3d->SetParent(this);
    }

    namespace
    {
        // The attributes in their fixed order; booleans through the callback.
        template<class Int, class Bool, class Limit>
        void VisitAttributes(const BodyPr& b, Int&& i, Bool&& bo, Limit&& l)
        {
            i(L"rot", b.rot);
            bo(L"spcFirstLastPara", b.spcFirstLastPara);
            l(L"vertOverflow", b.vertOverflow);
            l(L"horzOverflow", b.horzOverflow);
            l(L"vert", b.vert);
            l(L"wrap", b.wrap);
            i(L"lIns", b.lIns);
            i(L"tIns", b.tIns);
            i(L"rIns", b.rIns);
            i(L"bIns", b.bIns);
            i(L"numCol", b.numCol);
            i(L"spcCol", b.spcCol);
            bo(L"rtlCol", b.rtlCol);
            bo(L"fromWordArt", b.fromWordArt);
            l(L"anchor", b.anchor);
            bo(L"anchorCtr", b.anchorCtr);
            bo(L"forceAA", b.forceAA);
            bo(L"upright", b.upright);
            bo(L"compatLnSpc", b.compatLnSpc);
        }
    }

    std::wstring BodyPr::ToXmlText() const
    {
        if (m_namespace.empty()) m_namespace = L"a";
        std::wstring attributes;
        VisitAttributes(
            *this,
            [&](std::wstring_view n, const NSCommon::nullable_int& v) { AppendXmlAttributeIntIfSet(attributes, n, v); },
            [&](std::wstring_view n, const NSCommon::nullable_bool& v)
            { AppendXmlAttributeBoolIfSet(attributes, n, v); },
            [&](std::wstring_view n, const auto& v) { AppendXmlAttributeLimitIfSet(attributes, n, v); });
        std::wstring content;
        AppendXmlTextIfSet(content, prstTxWarp);
        content += autofit.ToXmlText();
        AppendXmlTextIfSet(content, scene3d);
        AppendXmlTextIfSet(content, sp3d);
        if (flatTx.IsSet())
        {
            std::wstring z;
            AppendXmlAttributeInt(z, L"z", *flatTx);
            content += XmlUtils::CreateEmptyNode(m_namespace + L":flatTx", z);
        }
        return XmlUtils::CreateNodeIfValue(m_namespace + L":bodyPr", attributes, content);
    }

    void BodyPr::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        if (m_namespace.empty()) m_namespace = L"a";
        const std::wstring name = m_namespace + L":bodyPr";
        oWriter.StartNode(name);
        VisitAttributes(
            *this,
            [&](std::wstring_view n, const NSCommon::nullable_int& v) { oWriter.WriteNullableAttributeInt(n, v); },
            [&](std::wstring_view n, const NSCommon::nullable_bool& v) { oWriter.WriteNullableAttributeBool(n, v); },
            [&](std::wstring_view n, const auto& v) { oWriter.WriteNullableAttributeLimit(n, v); });
        oWriter.EndAttributes();
        oWriter.WriteNullableElement(prstTxWarp);
        autofit.WriteXmlTo(oWriter);
        oWriter.WriteNullableElement(scene3d);
        oWriter.WriteNullableElement(sp3d);
        if (flatTx.IsSet())
        {
            const std::wstring flat = m_namespace + L":flatTx";
            oWriter.StartNode(flat);
            oWriter.WriteAttributeInt(L"z", *flatTx);
            oWriter.EndAttributes();
            oWriter.EndNode(flat);
        }
        oWriter.EndNode(name);
    }
}
