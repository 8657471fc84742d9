#include "ooxml/pptx/Logic/Scene3d.h"

#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/XmlWriter.h"

namespace PPTX::Logic
{
    namespace
    {
        // The first child named exactly a:rot, read into the holder.
        void ReadRotationChild(XmlUtils::CXmlLiteReader& oReader, NSCommon::nullable<Rot>& rot)
        {
            if (oReader.IsEmptyNode()) return;
            const int depth = oReader.GetDepth();
            while (oReader.ReadNextSiblingNode(depth))
                if (oReader.GetName() == L"a:rot")
                {
                    rot.AssignFromStream(oReader);
                    break;
                }
        }

        void ReadRotationNode(XmlUtils::CXmlNode& oNode, NSCommon::nullable<Rot>& rot)
        {
            XmlUtils::CXmlNode oRot = oNode.ReadNode(L"a:rot");
            rot.AssignFromNode(oRot);
        }
    }

    // ---- rotation -------------------------------------------------------

    void Rot::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      const std::wstring_view local = XmlRead::LocalName(n);
                                      if (local == L"lat")
                                          lat.SetFromString(v);
                                      else if (local == L"lon")
                                          lon.SetFromString(v);
                                      else if (local == L"rev")
                                          rev.SetFromString(v);
                                  });
    }

    void Rot::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        lat.SetFromString(oNode.GetAttribute(L"lat"));
        lon.SetFromString(oNode.GetAttribute(L"lon"));
        rev.SetFromString(oNode.GetAttribute(L"rev"));
    }

    std::wstring Rot::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttributeIntIfSet(attributes, L"lat", lat);
        AppendXmlAttributeIntIfSet(attributes, L"lon", lon);
        AppendXmlAttributeIntIfSet(attributes, L"rev", rev);
        return XmlUtils::CreateEmptyNode(L"a:rot", attributes);
    }

    void Rot::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(L"a:rot");
        oWriter.WriteNullableAttributeInt(L"lat", lat);
        oWriter.WriteNullableAttributeInt(L"lon", lon);
        oWriter.WriteNullableAttributeInt(L"rev", rev);
        oWriter.EndAttributes();
        oWriter.EndNode(L"a:rot");
    }

    // ---- camera ---------------------------------------------------------

    void Camera::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      const std::wstring_view local = XmlRead::LocalName(n);
                                      if (local == L"prst")
                                          prst.SetFromString(v);
                                      else if (local == L"fov")
                                          fov.SetFromString(v);
                                      else if (local == L"zoom")
                                          zoom.SetFromString(v);
                                  });
        if (oReader.IsEmptyNode()) return;
        ReadRotationChild(oReader, rot);
        LinkParents();
    }

    void Camera::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        prst.SetFromString(oNode.GetAttribute(L"prst"));
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"fov", value)) fov.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"zoom", value)) zoom.SetFromString(value);
        ReadRotationNode(oNode, rot);
        LinkParents();
    }

    std::wstring Camera::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttribute(attributes, L"prst", prst.get());
        AppendXmlAttributeIntIfSet(attributes, L"fov", fov);
        AppendXmlAttributeIntIfSet(attributes, L"zoom", zoom);
        return XmlUtils::CreateNodeIfValue(L"a:camera", attributes, rot.IsSet() ? rot->ToXmlText() : std::wstring());
    }

    void Camera::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(L"a:camera");
        oWriter.WriteAttribute(L"prst", prst.get());
        oWriter.WriteNullableAttributeInt(L"fov", fov);
        oWriter.WriteNullableAttributeInt(L"zoom", zoom);
        oWriter.EndAttributes();
        oWriter.WriteNullableElement(rot);
        oWriter.EndNode(L"a:camera");
    }

    // ---- light rig ------------------------------------------------------

    void LightRig::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      const std::wstring_view local = XmlRead::LocalName(n);
                                      if (local == L"dir")
                                          dir.SetFromString(v);
                                      else if (local == L"rig")
                                          rig.SetFromString(v);
                                  });
        if (oReader.IsEmptyNode()) return;
        ReadRotationChild(oReader, rot);
        LinkParents();
    }

    void LightRig::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        dir.SetFromString(oNode.GetAttribute(L"dir"));
        rig.SetFromString(oNode.GetAttribute(L"rig"));
        ReadRotationNode(oNode, rot);
        LinkParents();
    }

    std::wstring LightRig::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttribute(attributes, L"dir", dir.get());
        AppendXmlAttribute(attributes, L"rig", rig.get());
        return XmlUtils::CreateNodeIfValue(L"a:lightRig", attributes, rot.IsSet() ? rot->ToXmlText() : std::wstring());
    }

    void LightRig::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(L"a:lightRig");
        oWriter.WriteAttribute(L"dir", dir.get());
        oWriter.WriteAttribute(L"rig", rig.get());
        oWriter.EndAttributes();
        oWriter.WriteNullableElement(rot);
        oWriter.EndNode(L"a:lightRig");
    }

    // ---- backdrop -------------------------------------------------------

    void Backdrop::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  int32_t* targets[3] = {nullptr, nullptr, nullptr};
                                  if (name == L"a:anchor")
                                      targets[0] = &anchorX, targets[1] = &anchorY, targets[2] = &anchorZ;
                                  else if (name == L"a:norm")
                                      targets[0] = &normDx, targets[1] = &normDy, targets[2] = &normDz;
                                  else if (name == L"a:up")
                                      targets[0] = &upDx, targets[1] = &upDy, targets[2] = &upDz;
                                  else
                                      return;
                                  // x/dx, y/dy and z/dz serve alike on every child.
                                  NSCommon::nullable_int values[3];
                                  XmlRead::ForEachAttribute(oReader,
                                                            [&](const std::wstring& n, const std::wstring& v)
                                                            {
                                                                const std::wstring_view local = XmlRead::LocalName(n);
                                                                if (local == L"x" || local == L"dx")
                                                                    values[0].SetFromString(v);
                                                                else if (local == L"y" || local == L"dy")
                                                                    values[1].SetFromString(v);
                                                                else if (local == L"z" || local == L"dz")
                                                                    values[2].SetFromString(v);
                                                            });
                                  for (int i = 0; i < 3; ++i)
                                      *targets[i] = values[i].GetValueOr(0);
                              });
    }

    void Backdrop::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        XmlUtils::CXmlNode oAnchor = oNode.ReadNode(L"a:anchor");
        XmlUtils::CXmlNode oNorm = oNode.ReadNode(L"a:norm");
        XmlUtils::CXmlNode oUp = oNode.ReadNode(L"a:up");
        anchorX = oAnchor.ReadAttributeInt(L"x", 0);
        anchorY = oAnchor.ReadAttributeInt(L"y", 0);
        anchorZ = oAnchor.ReadAttributeInt(L"z", 0);
        normDx = oNorm.ReadAttributeInt(L"dx", 0);
        normDy = oNorm.ReadAttributeInt(L"dy", 0);
        normDz = oNorm.ReadAttributeInt(L"dz", 0);
        upDx = oUp.ReadAttributeInt(L"dx", 0);
        upDy = oUp.ReadAttributeInt(L"dy", 0);
        upDz = oUp.ReadAttributeInt(L"dz", 0);
    }

    std::wstring Backdrop::Text(bool emptyTags) const
    {
        struct Child
        {
            const wchar_t* name;
            const wchar_t* names[3];
            int32_t values[3];
        };
        const Child children[3] = {{L"a:anchor", {L"x", L"y", L"z"}, {anchorX, anchorY, anchorZ}},
                                   {L"a:norm", {L"dx", L"dy", L"dz"}, {normDx, normDy, normDz}},
                                   {L"a:up", {L"dx", L"dy", L"dz"}, {upDx, upDy, upDz}}};
        std::wstring text = L"<a:backdrop>";
        for (const Child& child : children)
        {
            text += L'<';
            text += child.name;
            for (int i = 0; i < 3; ++i)
                AppendXmlAttributeInt(text, child.names[i], child.values[i]);
            if (emptyTags)
                text += L"/>";
            else
            {
                text += L"></";
                text += child.name;
                text += L'>';
            }
        }
        text += L"</a:backdrop>";
        return text;
    }

    std::wstring Backdrop::ToXmlText() const { return Text(true); }

    void Backdrop::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const { oWriter.WriteString(Text(false)); }

    // ---- scene ----------------------------------------------------------

    void Scene3d::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.IsEmptyNode()) return;
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  if (name == L"a:camera")
                                      camera.AssignFromStream(oReader);
                                  else if (name == L"a:lightRig")
                                      lightRig.AssignFromStream(oReader);
                                  else if (name == L"a:backdrop")
                                      backdrop.AssignFromStream(oReader);
                              });
        LinkParents();
    }

    void Scene3d::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        XmlUtils::CXmlNode oCamera = oNode.ReadNode(L"a:camera");
        camera.AssignFromNode(oCamera);
        XmlUtils::CXmlNode oLightRig = oNode.ReadNode(L"a:lightRig");
        lightRig.AssignFromNode(oLightRig);
        XmlUtils::CXmlNode oBackdrop = oNode.ReadNode(L"a:backdrop");
        backdrop.AssignFromNode(oBackdrop);
        LinkParents();
    }

    void Scene3d::LinkParents()
    {
        if (camera.IsSet()) camera->SetParent(this);
        if (lightRig.IsSet()) lightRig->SetParent(this);
        if (backdrop.IsSet()) backdrop->SetParent(this);
    }

    std::wstring Scene3d::ToXmlText() const
    {
        std::wstring text;
        AppendXmlTextIfSet(text, camera);
        AppendXmlTextIfSet(text, lightRig);
        AppendXmlTextIfSet(text, backdrop);
        return XmlUtils::CreateNodeWithText(L"a:scene3d", text);
    }

    void Scene3d::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.WriteString(L"<a:scene3d>");
        oWriter.WriteNullableElement(camera);
        oWriter.WriteNullableElement(lightRig);
        oWriter.WriteNullableElement(backdrop);
        oWriter.WriteString(L"</a:scene3d>");
    }

}
