#pragma once
// The elements of a legacy slide: shapes, pictures, sounds, movies and groups,
// with their placement, line, fill, shadow, placeholder role and click action.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "legacy/ppt/model/Declared.h"
#include "legacy/ppt/model/Shape.h"
#include "shapes/legacy/ShapeValues.h"

namespace PPT_FORMAT
{
    class CTheme;
    class CLayout;

    enum EElementKind : int32_t
    {
        etGroup = 0,
        etVideo = 1,
        etAudio = 2,
        etPicture = 3,
        etShape = 4
    };

    class CElement
    {
    public:
        CElement() = default;
        virtual ~CElement() = default;
        virtual std::shared_ptr<CElement> Clone() const = 0;
        // Copies the common members into the target, appending to its lists;
        // name, description, hyperlink, parent list and children stay its own.
        virtual void CopyPropertiesTo(const std::shared_ptr<CElement>& target) const;

        int32_t Kind = etShape;
        std::array<double, 4> ChildAnchor{};
        std::array<double, 4> SlideAnchor{};
        std::array<double, 4> GroupRect{};
        bool HasChildAnchor = false, HasSlideAnchor = false, HasGroupRect = false;
        double StartTime = 0.0, EndTime = 30.0;
        bool HasTextActions = false;
        std::vector<std::pair<int32_t, int32_t>> TextActionRanges;
        bool HasAction = false;
        int32_t Action = 0, OleVerb = 0, Jump = 0, ActionFlags = 0;
        uint8_t HyperlinkType = 0;
        std::wstring ActionHyperlink, ActionSound;
        std::vector<CShapeEffect> Effects;
        std::vector<std::wstring> ExtraTexts;
        ODRAW::CPen Line;
        ODRAW::CBrush Fill;
        ODRAW::CShadow Shadow;
        int32_t ShapeId = -1, MasterShapeId = -1;
        int32_t PlaceholderIndex = -1, PlaceholderType = -1;
        bool Inherited = false;
        int32_t PlaceholderSize = -1, FieldFormat = -1, DateKind = 1;
        double Rotation = 0.0;
        bool FlipH = false, FlipV = false, LineShown = true, FillShown = true;
        bool Background = false, HasAnchor = true, Hidden = false;
        CTheme* Master = nullptr;
        CLayout* Layout = nullptr;
        std::wstring Name, Description, Hyperlink;
        std::vector<std::shared_ptr<CElement>>* ParentList = nullptr;
        std::vector<std::shared_ptr<CElement>> Children;
    };

    class CGroupElement : public CElement
    {
    public:
        CGroupElement() { Kind = etGroup; }
        std::shared_ptr<CElement> Clone() const override;
    };

    class CImageElement : public CElement
    {
    public:
        CImageElement() { Kind = etPicture; }
        std::shared_ptr<CElement> Clone() const override;
        std::wstring PicturePath;
        uint8_t Alpha = 255;
        uint8_t Stretch = 0;
        int32_t Crop[4] = {0, 0, 0, 0};
        std::wstring TransitionSound;
    };

    class CAudioElement : public CImageElement
    {
    public:
        CAudioElement() { Kind = etAudio; }
        std::shared_ptr<CElement> Clone() const override;
        std::wstring MediaPath;
        uint8_t Volume = 100;
        double Start = 0, End = -1.0;
        bool Loop = false;
    };

    class CVideoElement : public CImageElement
    {
    public:
        CVideoElement() { Kind = etVideo; }
        std::shared_ptr<CElement> Clone() const override;
        std::wstring MediaPath;
    };

    class CShapeElement : public CElement
    {
    public:
        // Definition kind 1 (DrawingML preset) or 2 (legacy shape type).
        CShapeElement(int32_t definitionKind, int32_t shapeType);
        CShapeElement();
        std::shared_ptr<CElement> Clone() const override;
        // Makes the element ready for writing: the definition recalculates
        // and the colours resolve against the theme.
        virtual void ApplyColorScheme(const CTheme* theme);
        virtual void ResolveTextThemeRefs(const CTheme* theme);

        int32_t DefinitionKind = 0;
        int32_t ShapeType = 4096;
        std::shared_ptr<CShape> Shape;
        bool NoCatalogueEntry = false;
    };
}
