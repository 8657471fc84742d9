#include "legacy/ppt/model/Element.h"

namespace PPT_FORMAT
{
    void CElement::CopyPropertiesTo(const std::shared_ptr<CElement>& t) const
    {
        if (!t) return;
        t->Kind = Kind;
        t->ChildAnchor = ChildAnchor;
        t->SlideAnchor = SlideAnchor;
        t->GroupRect = GroupRect;
        t->HasChildAnchor = HasChildAnchor;
        t->HasSlideAnchor = HasSlideAnchor;
        t->HasGroupRect = HasGroupRect;
        t->StartTime = StartTime;
        t->EndTime = EndTime;
        t->HasTextActions = HasTextActions;
        t->TextActionRanges.insert(t->TextActionRanges.end(), TextActionRanges.begin(), TextActionRanges.end());
        t->HasAction = HasAction;
        t->Action = Action;
        t->OleVerb = OleVerb;
        t->Jump = Jump;
        t->ActionFlags = ActionFlags;
        t->HyperlinkType = HyperlinkType;
        t->ActionHyperlink = ActionHyperlink;
        t->ActionSound = ActionSound;
        t->Effects.insert(t->Effects.end(), Effects.begin(), Effects.end());
        t->ExtraTexts.insert(t->ExtraTexts.end(), ExtraTexts.begin(), ExtraTexts.end());
        t->Line = Line;
        t->Fill = Fill;
        t->Shadow = Shadow;
        t->ShapeId = ShapeId;
        t->MasterShapeId = MasterShapeId;
        t->PlaceholderIndex = PlaceholderIndex;
        t->PlaceholderType = PlaceholderType;
        t->Inherited = Inherited;
        t->PlaceholderSize = PlaceholderSize;
        t->FieldFormat = FieldFormat;
        t->DateKind = DateKind;
        t->Rotation = Rotation;
        t->FlipH = FlipH;
        t->FlipV = FlipV;
        t->LineShown = LineShown;
        t->FillShown = FillShown;
        t->Background = Background;
        t->HasAnchor = HasAnchor;
        t->Hidden = Hidden;
        t->Master = Master;
        t->Layout = Layout;
    }

    std::shared_ptr<CElement> CGroupElement::Clone() const
    {
        auto e = std::make_shared<CGroupElement>();
        CopyPropertiesTo(e);
        return e;
    }

    std::shared_ptr<CElement> CImageElement::Clone() const
    {
        auto e = std::make_shared<CImageElement>();
        CopyPropertiesTo(e);
        e->PicturePath = PicturePath;
        e->Alpha = Alpha;
        e->Stretch = Stretch;
        std::copy(std::begin(Crop), std::end(Crop), std::begin(e->Crop));
        e->TransitionSound = TransitionSound;
        return e;
    }

    std::shared_ptr<CElement> CAudioElement::Clone() const
    {
        auto e = std::make_shared<CAudioElement>();
        CopyPropertiesTo(e);
        e->PicturePath = PicturePath;
        e->MediaPath = MediaPath;
        e->Volume = Volume;
        e->Start = Start;
        e->End = End;
        e->Loop = Loop;
        return e;
    }

    std::shared_ptr<CElement> CVideoElement::Clone() const
    {
        auto e = std::make_shared<CVideoElement>();
        CopyPropertiesTo(e);
        e->PicturePath = PicturePath;
        e->MediaPath = MediaPath;
        return e;
    }

    CShapeElement::CShapeElement(int32_t definitionKind, int32_t shapeType)
        : DefinitionKind(definitionKind), ShapeType(shapeType),
          Shape(std::make_shared<CShape>(definitionKind, shapeType))
    {
        Kind = etShape;
        if (HasChildAnchor)
        {
            Shape->Left = ChildAnchor[0], Shape->Top = ChildAnchor[1];
            Shape->Right = ChildAnchor[2], Shape->Bottom = ChildAnchor[3];
        }
        else
        {
            Shape->Left = SlideAnchor[0], Shape->Top = SlideAnchor[1];
            Shape->Right = SlideAnchor[2], Shape->Bottom = SlideAnchor[3];
        }
        Shape->StartTime = StartTime;
        Shape->EndTime = EndTime;
    }

    CShapeElement::CShapeElement() : Shape(std::make_shared<CShape>(0, 4096)) { Kind = etShape; }

    std::shared_ptr<CElement> CShapeElement::Clone() const
    {
        auto e = std::make_shared<CShapeElement>(DefinitionKind, ShapeType);
        CopyPropertiesTo(e);
        e->NoCatalogueEntry = NoCatalogueEntry;
        if (Shape) Shape->CopyTo(e->Shape.get());
        return e;
    }

    void CShapeElement::ApplyColorScheme(const CTheme* theme)
    {
        if (Shape) Shape->RefreshGeometry();
        ResolveTextThemeRefs(theme);
        (void)ResolveSchemeColour(Line.Color, theme);
        (void)ResolveSchemeColour(Fill.Color1, theme);
        (void)ResolveSchemeColour(Fill.Color2, theme);
    }

    void CShapeElement::ResolveTextThemeRefs(const CTheme*) {}
}
