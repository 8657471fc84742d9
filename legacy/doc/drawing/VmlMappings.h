#pragma once
// Drawings as VML: the shapes and groups of the OfficeArt drawings (with
// their fills, lines, shadows, 3-D effects, text paths, pictures and text
// boxes), the shape type definitions, the inline pictures, and the drawn
// objects of Word 6/95 and Word 2 files.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "legacy/doc/mapping/XmlWriting.h"

namespace ODRAW
{
    class OfficeArtFOPTE;
}

namespace DocFileFormat
{
    class ConversionContext;
    class DocumentMapping;
    class PictureDescriptor;
    class ShapeContainer;
    class GroupContainer;
    class Shape;
    class ChildAnchor;
    class Spa;
    class DrawingPrimitives;
    class BlipStoreEntry;
    class ShapeType;

    using OptionList = std::vector<std::shared_ptr<ODRAW::OfficeArtFOPTE>>;

    // Groups nested deeper than this are not written.
    constexpr int kMaxVmlGroupDepth = 32;

    // The VML identifier of a shape type number ("_x0000_t" + number).
    std::wstring MakeShapeTypeId(int32_t number);

    // Writes the "v:shapetype" definition of a shape type (nothing for an
    // oval). The inline form gives the picture frame geometry where the type
    // has none.
    class VMLShapeTypeMapping
    {
    public:
        VMLShapeTypeMapping(XmlStringWriter* writer, bool inlineShape) : m_writer(writer), m_inline(inlineShape) {}
        void Apply(const ShapeType* type);

    private:
        XmlStringWriter* m_writer;
        bool m_inline;
    };

    class VMLPictureMapping
    {
    public:
        VMLPictureMapping(ConversionContext* context, XmlStringWriter* writer, bool objectPreview,
                          DocumentMapping* caller, bool inlineShape);
        void Apply(PictureDescriptor* picture);

        bool bullet = false;
        std::wstring shapeId;
        bool isEquation = false;
        bool isEmbedded = false;
        bool isMetroBlob = false;
        std::string embeddedData;
        std::wstring equationXml;
        std::wstring metroBlobXml;
        int32_t relationship = 0;

    private:
        ConversionContext* m_context;
        XmlStringWriter* m_writer;
        bool m_objectPreview;
        DocumentMapping* m_caller;
        bool m_inline;
    };

    class VMLShapeMapping
    {
    public:
        VMLShapeMapping(ConversionContext* context, XmlStringWriter* writer, Spa* anchor,
                        const PictureDescriptor* picture, DocumentMapping* caller, bool inlineShape);

        void Apply(ShapeContainer* container);
        void Apply(const DrawingPrimitives& primitives);

        bool bullet = false;

    private:
        void WriteShape(ShapeContainer* container);
        void WriteGroup(GroupContainer* group, int depth);
        std::wstring BuildStyle(const Shape* shape, const ChildAnchor* childAnchor, const OptionList& options,
                                uint32_t zOrder, bool& rotated);
        void AppendOptionStyles(std::wstring& style, const OptionList& options, uint32_t zOrder);
        std::wstring WrapType() const;
        size_t WritePrimitive(const DrawingPrimitives& list, size_t index, bool first, int depth);

        ConversionContext* m_context;
        XmlStringWriter* m_writer;
        Spa* m_anchor;
        const PictureDescriptor* m_picture;
        DocumentMapping* m_caller;
        bool m_inline;
        std::vector<BlipStoreEntry*> m_blipStore;
        int32_t m_relationship = 0;
    };
}
