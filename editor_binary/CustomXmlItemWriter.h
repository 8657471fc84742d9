#pragma once
// CCustomXmlItemWriter: adds custom XML items, each with its properties part,
// to a package being produced from the editor's text-document binary. Items
// are numbered in call order ("customXml/item1.xml" with
// "customXml/itemProps1.xml" and "customXml/_rels/item1.xml.rels" ...).
#include <cstdint>
#include <string>

namespace NSBinPptxRW
{
    class CDrawingTranslator;

    class CCustomXmlItemWriter
    {
    public:
        // The drawing converter (not owned) gives the relationship lists and
        // the package's content types.
        CCustomXmlItemWriter(const std::wstring& sPackageFolder, CDrawingTranslator* pTranslator);

        // Writes one item with the text and a properties part naming the
        // schema; the item's file name ("item1.xml" ...), empty when a file or
        // folder could not be written (what was written of the item is removed
        // again and the next item takes its number). The caller relates the item from the main document with the
        // target "../customXml/" + that name.
        [[nodiscard]] std::wstring WriteItem(const std::wstring& sSchemaUri, const std::wstring& sItemText);

        int32_t m_nCount = 0;
        std::wstring m_sPackageFolder;
        CDrawingTranslator* m_pTranslator;
    };
}
