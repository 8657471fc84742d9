#pragma once
// The in-memory form of a loaded SVG picture: the element classes, the
// presentation style record, the font record, path data, the style sheet and
// the storage that owns the elements and finds them by id.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graphics/svg/SvgValues.h"

namespace XmlUtils
{
    class CXmlNode;
}

namespace SVG
{

    enum ElementKind : int
    {
        KindCircle = 0,
        KindClipPath = 1,
        KindEllipse = 3,
        KindLine = 5,
        KindLinearGradient = 6,
        KindPath = 7,
        KindPolygon = 8,
        KindPolyline = 9,
        KindRadialGradient = 10,
        KindRectangle = 11,
        KindText = 15,
        KindImage = 16,
        KindUse = 17,
        KindSymbol = 18,
        KindPattern = 19,
        KindGroup = 20
    };

    class IRef;

    struct Style
    {
        uint8_t opacitySet = 0, fillSet = 0, fillOpacitySet = 0, strokeSet = 0, strokeWidthSet = 0,
                strokeOpacitySet = 0, lineCapSet = 0, lineJoinSet = 0;
        double opacity = 1.0;
        int fill = 0;
        double fillOpacity = 1.0;
        int stroke = kColorNotSet;
        double strokeWidth = 1.0;
        double strokeOpacity = 1.0;
        int lineCap = -1;
        int lineJoin = 0;
        IRef* fillServer = nullptr;
        IRef* strokeServer = nullptr;
        std::wstring fillReference;
        uint8_t specified = 0;
    };

    class IRefStorage;

    // Presentation attributes of one element into an existing record.
    void ReadStyleAttributes(Style& style, const XmlUtils::CXmlNode& node, const UnitContext& units,
                             IRefStorage* storage);
    // A "name:value;..." declaration list into a record.
    bool ReadStyleDeclarations(Style& style, const std::wstring& text, bool reset, const UnitContext& units,
                               IRefStorage* storage);
    // The rule record laid over a target (set fields win; opacities multiply).
    void OverlayStyle(Style& target, const Style& rule);

    struct FontRecord
    {
        std::wstring family;
        int anchor = 18;
        int fontWeight = 21;
        int fontStyle = 23;
        double size = 0;
        int sizeUnit = UnitUser;
        void Reset();
        bool ReadAttributes(const XmlUtils::CXmlNode& node);
        bool ReadStyleText(const std::wstring& text, bool reset);
    };

    class StyleSheet
    {
    public:
        StyleSheet();
        bool Read(const XmlUtils::CXmlNode& node, const UnitContext& units, IRefStorage* storage);
        void Clear();
        uint8_t hasRules = 0;
        std::map<std::wstring, Style> classRules;
        Style kindRules[21];
    };

    struct MatrixStack
    {
        std::vector<Matrix> stack;
        void Push(const Matrix& m, bool multiply);
        bool Pop();
        Matrix Top() const;
        Matrix Product() const;
    };

    struct PathRecord
    {
        double x = 0, y = 0;
        int command = 0;
        int source = -1;
        // The rotation and flag records of an arc: never scaled.
        bool arcFlags = false;
    };

    struct PathData
    {
        uint8_t closed = 0;
        std::vector<PathRecord> records;
        bool Parse(const std::wstring& text, const UnitContext& units);
    };

    struct GradientStop
    {
        double offset = 0;
        int color = 0;
        double opacity = 1;
    };

    // ---- element classes ------------------------------------------------------------

    class IRef
    {
    public:
        virtual ~IRef() = default;
        virtual bool ResolveLinks(IRefStorage*) { return false; }
        virtual bool Scale(double, double) { return false; }
        int kind = -1;
        std::wstring id;
        std::wstring clipPathId;
        IRef* clipPath = nullptr;
    };

    class IRefStorage
    {
    public:
        virtual ~IRefStorage() = default;
        virtual bool Register(IRef*, bool) { return false; }
        virtual bool Find(const std::wstring&, IRef*&) { return false; }
        virtual IRef* GetAt(int index) = 0;
        virtual int GetCount() = 0;
        virtual bool Append(IRef*) { return false; }
    };

    class RefElement : public IRef
    {
    public:
        // The part every referenced element reads ("xlink:href", "id",
        // "gradientTransform").
        void ReadCommon(const XmlUtils::CXmlNode& node, IRefStorage* storage, const UnitContext& units);
        virtual bool ReadXml(const XmlUtils::CXmlNode& node, IRefStorage* storage, const UnitContext& units) = 0;
        IRefStorage* storage = nullptr;
        std::wstring href;
        Matrix gradientTransform;
    };

    class DrawElement : public IRef
    {
    public:
        // "id", "class", "clip-path".
        void ReadBase(const XmlUtils::CXmlNode& node);
        virtual bool ReadXml(const XmlUtils::CXmlNode& node, const UnitContext& units) = 0;
        Style style;
        Matrix transform;
        std::wstring className;
    };

    class Ellipse : public DrawElement
    {
    public:
        Ellipse() { kind = KindEllipse; }
        bool ReadXml(const XmlUtils::CXmlNode& node, const UnitContext& units) override;
        bool Scale(double sx, double sy) override;
        double cx = 0, cy = 0, rx = 0, ry = 0;
    };

    // An ellipse whose one radius ("r") is both of its radii.
    class Circle : public Ellipse
    {
    public:
        Circle() { kind = KindCircle; }
        bool ReadXml(const XmlUtils::CXmlNode& node, const UnitContext& units) override;
    };

    class Line : public DrawElement
    {
    public:
        Line() { kind = KindLine; }
        bool ReadXml(const XmlUtils::CXmlNode& node, const UnitContext& units) override;
        bool Scale(double sx, double sy) override;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };

    class Rectangle : public DrawElement
    {
    public:
        Rectangle() { kind = KindRectangle; }
        bool ReadXml(const XmlUtils::CXmlNode& node, const UnitContext& units) override;
        bool Scale(double sx, double sy) override;
        double left = 0, top = 0, right = 0, bottom = 0, rx = 0, ry = 0;
    };

    class Path : public DrawElement
    {
    public:
        Path() { kind = KindPath; }
        bool ReadXml(const XmlUtils::CXmlNode& node, const UnitContext& units) override;
        bool Scale(double sx, double sy) override;
        PathData data;
        std::wstring source;
    };

    class Polyline : public DrawElement
    {
    public:
        Polyline() { kind = KindPolyline; }
        bool ReadXml(const XmlUtils::CXmlNode& node, const UnitContext& units) override;
        bool Scale(double sx, double sy) override;
        std::vector<double> points;
    };

    class Polygon : public Polyline
    {
    public:
        Polygon() { kind = KindPolygon; }
    };

    class Text : public DrawElement
    {
    public:
        Text() { kind = KindText; }
        bool ReadXml(const XmlUtils::CXmlNode& node, const UnitContext& units) override;
        bool Scale(double sx, double sy) override;
        double x = 0, y = 0, dx = 0, dy = 0;
        std::wstring content;
        FontRecord font;
        UnitContext units;
    };

    class Image : public DrawElement
    {
    public:
        Image() { kind = KindImage; }
        bool ReadXml(const XmlUtils::CXmlNode& node, const UnitContext& units) override;
        bool Scale(double sx, double sy) override;
        double x = 0, y = 0, width = 0, height = 0;
        std::wstring preserveAspectRatio;
        std::wstring href;
        // No file is resolved for an image reference: the path stays empty.
        std::wstring path;
    };

    class Use : public DrawElement
    {
    public:
        Use() { kind = KindUse; }
        bool ReadXml(const XmlUtils::CXmlNode& node, const UnitContext& units) override;
        bool ResolveLinks(IRefStorage* storage) override;
        double x = 0, y = 0, right = 0, bottom = 0;
        std::wstring href;
        uint8_t lookupFailed = 0;
        IRef* target = nullptr;
    };

    class LinearGradient : public RefElement
    {
    public:
        LinearGradient() { kind = KindLinearGradient; }
        bool ReadXml(const XmlUtils::CXmlNode& node, IRefStorage* storage, const UnitContext& units) override;
        bool ResolveLinks(IRefStorage* storage) override;
        std::vector<GradientStop> stops;
        std::wstring gradientUnits;
        double x1 = 0, y1 = 0, x2 = 1, y2 = 0;
    };

    class RadialGradient : public RefElement
    {
    public:
        RadialGradient() { kind = KindRadialGradient; }
        bool ReadXml(const XmlUtils::CXmlNode& node, IRefStorage* storage, const UnitContext& units) override;
        bool ResolveLinks(IRefStorage* storage) override;
        std::wstring gradientUnits;
        std::vector<GradientStop> stops;
        double cx = 0, cy = 0, fx = 0, fy = 0, r = 0;
    };

    class Symbol : public RefElement
    {
    public:
        Symbol() { kind = KindSymbol; }
        bool ReadXml(const XmlUtils::CXmlNode& node, IRefStorage* storage, const UnitContext& units) override;
        ViewBox viewBox;
        std::vector<std::unique_ptr<DrawElement>> children;
    };

    class ClipPath : public RefElement
    {
    public:
        ClipPath() { kind = KindClipPath; }
        bool ReadXml(const XmlUtils::CXmlNode& node, IRefStorage* storage, const UnitContext& units) override;
        bool Scale(double sx, double sy) override;
        std::vector<std::unique_ptr<DrawElement>> shapes;
        UnitContext units;
    };

    class Pattern : public RefElement, public IRefStorage
    {
    public:
        Pattern() { kind = KindPattern; }
        bool ReadXml(const XmlUtils::CXmlNode& node, IRefStorage* storage, const UnitContext& units) override;
        bool Scale(double, double) override { return true; }
        IRef* GetAt(int index) override;
        int GetCount() override { return static_cast<int>(elements.size()); }
        std::vector<std::unique_ptr<DrawElement>> elements;
        UnitContext units;
        Style style;
        FontRecord font;
        MatrixStack transforms;
        double x = 0, y = 0, width = 0, height = 0;
        std::wstring patternUnits;
        std::wstring preserveAspectRatio;
        ViewBox viewBox;

    private:
        void ReadElement(const XmlUtils::CXmlNode& node);
    };

    class Storage;

    class GraphicsContainer : public DrawElement, public IRefStorage
    {
    public:
        explicit GraphicsContainer(bool referenceOnly = false) : referenceOnly(referenceOnly) { kind = KindGroup; }
        bool ReadXml(const XmlUtils::CXmlNode& node, const UnitContext& units) override;
        bool Scale(double sx, double sy) override;
        IRef* GetAt(int index) override;
        int GetCount() override { return static_cast<int>(children.size()); }
        // Reads the group and everything below it; depth counts the groups
        // and wrappers above it (a deeper input fails the load).
        bool ReadGroup(const XmlUtils::CXmlNode& node, Storage* storage, const ViewBox& box, const UnitContext& units,
                       const Matrix& parentTransform, int depth);

        uint8_t referenceOnly;
        uint8_t scaled = 0;
        std::vector<std::unique_ptr<IRef>> children;
        Storage* storage = nullptr;
        ViewBox viewBox;
        UnitContext units;
        Style currentStyle;
        FontRecord font;
        MatrixStack transforms;

    private:
        bool ReadChildren(const XmlUtils::CXmlNode& node, int depth);
        // Creates the element of the node; true when it is a referenced-only
        // element (clip path, pattern, symbol, gradient) whose children are
        // its own, not the group's.
        bool CreateElement(const XmlUtils::CXmlNode& node);
        DrawElement* ReadDrawElement(const XmlUtils::CXmlNode& node, bool append);

        // Reading a defs element: what it holds is kept for reference (by
        // id) and not drawn.
        int m_nDefsDepth = 0;
    };

    class Storage : public IRefStorage
    {
    public:
        Storage() = default;
        ~Storage() override { Clear(); }
        Storage(const Storage&) = delete;
        Storage& operator=(const Storage&) = delete;

        bool Register(IRef* element, bool own) override;
        bool Find(const std::wstring& id, IRef*& element) override;
        IRef* GetAt(int index) override;
        int GetCount() override { return static_cast<int>(drawList.size()); }
        bool Append(IRef* element) override;
        bool Scale(double sx, double sy);
        void Clear();
        // Takes ownership of an element registered without it.
        void Own(IRef* element);
        // Drops every id that names the element or anything below it (a group
        // that is thrown away).
        void Forget(IRef* root);
        const std::map<std::wstring, IRef*>& Ids() const { return idMap; }

        uint8_t scaled = 0;
        std::wstring workingFolder;

    private:
        std::vector<std::unique_ptr<IRef>> drawList;
        std::map<std::wstring, IRef*> idMap;
        std::vector<std::unique_ptr<IRef>> owned;
    };

    // The two element factories (null for any other name).
    RefElement* CreateRefElement(const std::wstring& name);
    DrawElement* CreateDrawElement(const std::wstring& name);

    // Reads a "viewBox" attribute: exactly four numbers set the record.
    void ReadViewBox(const XmlUtils::CXmlNode& node, ViewBox& box);

    // The child elements of a node, in document order.
    std::vector<XmlUtils::CXmlNode> ChildElements(const XmlUtils::CXmlNode& node);

    // An element's own style over the one it inherits: its "style"
    // declarations (with the font's), or without that attribute its
    // presentation attributes (with the font's).
    void ReadElementStyle(const XmlUtils::CXmlNode& node, const UnitContext& units, IRefStorage* storage, Style& style,
                          FontRecord& font);

    // Gives a draw element its style, its font (a text's) and its transform
    // (the node's "transform" over the top of the stack, which stays as it
    // was), then reads its own attributes in units.
    void ReadPlacedElement(DrawElement* element, const XmlUtils::CXmlNode& node, const Style& style,
                           const FontRecord& font, const UnitContext& units, MatrixStack& transforms);

    // Creates the referenced-only element a node names (gradient, clip path,
    // pattern, symbol), reads it and hands it to the storage, which keeps it
    // by id (one it refuses is dropped); a symbol's children are read with
    // readChild. False when the node names no such element.
    bool ReadRefElement(const XmlUtils::CXmlNode& node, const std::wstring& name, IRefStorage* storage,
                        const UnitContext& units,
                        const std::function<DrawElement*(const XmlUtils::CXmlNode&)>& readChild);

    // Limits of the reader: nesting of groups and wrappers, and of the
    // element walks of clip paths and patterns.
    constexpr int kMaxDepth = 256;

}  // namespace SVG
