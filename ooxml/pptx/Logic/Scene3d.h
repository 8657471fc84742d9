#pragma once
// The DrawingML 3-D scene (a:scene3d) with its camera (a:camera), light rig
// (a:lightRig), their rotations (a:rot) and the backdrop (a:backdrop).
#include <cstdint>
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/Limit/Limits.h"
#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    class Rot : public WrapperWritingElement
    {
    public:
        Rot() = default;
        Rot(const Rot&) = default;
        Rot& operator=(const Rot&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        // All three values set (0 for an absent attribute).
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Rot; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        NSCommon::nullable_int lat;
        NSCommon::nullable_int lon;
        NSCommon::nullable_int rev;
    };

    class Camera : public WrapperWritingElement
    {
    public:
        Camera() = default;
        explicit Camera(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit Camera(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        Camera(const Camera&) = default;
        Camera& operator=(const Camera&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Camera; }
        void LinkParents() override
        {
            if (rot.IsSet()) rot->SetParent(this);
        }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        NSCommon::nullable<Rot> rot;
        Limit::CameraType prst;
        NSCommon::nullable_int fov;
        NSCommon::nullable_int zoom;
    };

    class LightRig : public WrapperWritingElement
    {
    public:
        LightRig() = default;
        explicit LightRig(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit LightRig(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        LightRig(const LightRig&) = default;
        LightRig& operator=(const LightRig&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_LightRig; }
        void LinkParents() override
        {
            if (rot.IsSet()) rot->SetParent(this);
        }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        NSCommon::nullable<Rot> rot;
        Limit::RectAlign dir;
        Limit::LightRigType rig;
    };

    class Backdrop : public WrapperWritingElement
    {
    public:
        Backdrop() = default;
        Backdrop(const Backdrop&) = default;
        Backdrop& operator=(const Backdrop&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Backdrop; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        int32_t anchorX = 0;
        int32_t anchorY = 0;
        int32_t anchorZ = 0;
        int32_t normDx = 0;
        int32_t normDy = 0;
        int32_t normDz = 0;
        int32_t upDx = 0;
        int32_t upDy = 0;
        int32_t upDz = 0;

    private:
        std::wstring Text(bool emptyTags) const;
    };

    class Scene3d : public WrapperWritingElement
    {
    public:
        Scene3d() = default;
        explicit Scene3d(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit Scene3d(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        Scene3d(const Scene3d&) = default;
        Scene3d& operator=(const Scene3d&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Scene3d; }
        void LinkParents() override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        NSCommon::nullable<Camera> camera;
        NSCommon::nullable<LightRig> lightRig;
        NSCommon::nullable<Backdrop> backdrop;
    };
}
