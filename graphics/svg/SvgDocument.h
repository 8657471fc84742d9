#pragma once
// An SVG document: the loader (entities, comments, the element walk, the
// picture size) with its state, the style sheet, the element storage and the
// painter.
#include <string>
#include <utility>
#include <vector>

#include "graphics/svg/SvgModel.h"
#include "graphics/svg/SvgPainter.h"

namespace XmlUtils
{
    class CXmlNode;
}

namespace SVG
{

    class Document
    {
    public:
        // Loads the text into the storage; false for text that is not an SVG
        // picture (or that breaks the reader's limits).
        [[nodiscard]] bool Parse(const std::wstring& text, Storage* target);

        // Entity declarations "<!ENTITY name "value">" of the text.
        void ReadEntities(const std::wstring& text);
        // Replaces the references to entities; false when the expanded text
        // would exceed limit characters.
        bool ExpandEntities(std::wstring& text, size_t limit);
        // Cuts every section from an opening text to the first closing text after it.
        static void RemoveSections(std::wstring& text, const std::wstring& open, const std::wstring& close);

        std::vector<std::pair<std::wstring, std::wstring>> entities;
        int metrics = 0;
        int width = 0;
        int height = 0;
        int defsDepth = 0;
        bool inDefs = false;
        Storage* storage = nullptr;
        Style currentStyle;
        FontRecord font;
        MatrixStack transforms;
        ViewBox viewBox;
        UnitContext units;
        int defaultWidth = 800;
        int defaultHeight = 600;
        std::wstring workingFolder;

        StyleSheet styleSheet;
        Storage elements;
        Painter painter;

    private:
        bool ReadNode(const XmlUtils::CXmlNode& node, int depth);
        bool ReadNodeBody(const XmlUtils::CXmlNode& node, const std::wstring& name, int depth);
        bool WalkChildren(const XmlUtils::CXmlNode& node, int depth);
        bool ReadRootSize(const XmlUtils::CXmlNode& node);
        void FinishSize();
        bool CreateElement(const XmlUtils::CXmlNode& node);
        SVG::DrawElement* ReadDrawElement(const XmlUtils::CXmlNode& node, bool append);
        void ResolveAll();
        void ResolveClipPaths(IRef* element, int depth);
    };

}  // namespace SVG
