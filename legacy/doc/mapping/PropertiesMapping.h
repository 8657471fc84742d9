#pragma once
// The property mappings: character, paragraph, section, table, row and cell
// properties turned into WordprocessingML elements, with the element
// operations, border and shading writers, language names, number formats and
// style identifiers they share.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "legacy/doc/PropertyExceptions.h"
#include "legacy/doc/mapping/XmlWriting.h"

namespace DocFileFormat
{
    class ConversionContext;
    class WordDocument;
    class BorderCode;
    class ShadingDescriptor;
    class RevisionData;
    class StyleSheetDescription;

    // ---- element operations ------------------------------------------------------
    // Elements are named "w:" + the local name.
    void AppendFlagElement(XMLElement& parent, const SinglePropertyModifier& sprm, std::string_view localName,
                           bool removeEqual);
    void AppendValueElement(XMLElement& parent, std::string_view localName, const std::wstring& value,
                            bool removeEqual);
    void AppendSignedElement(XMLElement& parent, std::string_view localName, int32_t value, bool removeEqual);
    void AppendUnsignedElement(XMLElement& parent, std::string_view localName, int32_t value, bool removeEqual);
    void ReplaceChildByName(XMLElement& parent, XMLElement child);
    // name of index in table, or its decimal text beyond the table.
    std::wstring LookupTableText(uint32_t index, const wchar_t* const* table, size_t count);

    void AppendBorderAttributes(const BorderCode& border, XMLElement& element);
    // "w:shd" into the parent, replacing its first "w:shd"; nothing for no
    // shading.
    void AppendShading(XMLElement& parent, const ShadingDescriptor& shading);
    std::wstring ShadingPatternName(uint32_t pattern);

    // The culture name of a language identifier ("en-US" when unknown).
    std::wstring LanguageIdCultureName(int32_t lcid);
    // kind 0 "w:val", 1 "w:eastAsia", 2 "w:bidi"; 0x0400 adds nothing.
    void AppendLanguage(XMLElement& lang, int32_t kind, int32_t code);

    // The "w:numFmt" value of a number format code; oldFormat: the Word 6/95
    // codes (6 and above: 255 bullet, else none).
    std::wstring NumberFormatName(int32_t code, bool oldFormat);

    // The identifier of a style: built-in names by sti, user styles by their
    // name through the conversion's registry.
    std::wstring MakeStyleId(ConversionContext* context, const StyleSheetDescription* style);
    std::wstring MakeStyleName(ConversionContext* context, const StyleSheetDescription* style);

    // ---- character properties ---------------------------------------------------------
    class CharacterPropertiesMapping
    {
    public:
        // Writes into its own "w:rPr", appended to the writer when it has content.
        CharacterPropertiesMapping(XmlStringWriter* writer, ConversionContext* context, const RevisionData* revision,
                                   const ParagraphPropertyExceptions* papx, bool styleSheetMode, bool runStyleAllowed);
        // Fills the caller's element.
        CharacterPropertiesMapping(XMLElement* rPr, ConversionContext* context, const RevisionData* revision,
                                   const ParagraphPropertyExceptions* papx, bool styleSheetMode, bool runStyleAllowed);

        void Apply(const CharacterPropertyExceptions* chpx);
        // True unless all three of ascii, eastAsia and hAnsi name a font
        // containing "Arial".
        bool HasNonArialFont() const;

        bool webHidden = false;

    private:
        void ApplyGrpprl(const std::vector<SinglePropertyModifier>& modifiers, XMLElement& rPr);
        void AppendToggleElement(XMLElement& parent, const SinglePropertyModifier& sprm, std::string_view localName);
        bool StyleChainValue(const SinglePropertyModifier& sprm);
        std::wstring FontName(uint32_t index, bool dropNul) const;

        XmlStringWriter* m_writer = nullptr;
        ConversionContext* m_context = nullptr;
        WordDocument* m_document = nullptr;
        XMLElement m_own{"w:rPr"};
        XMLElement* m_rPr = nullptr;
        const RevisionData* m_revision = nullptr;
        const ParagraphPropertyExceptions* m_papx = nullptr;
        bool m_styleSheetMode = false;
        bool m_runStyleAllowed = true;
        uint16_t m_runStyle = 0xFFFF;
        std::wstring m_fontCs, m_fontAscii, m_fontEastAsia, m_fontHAnsi;
    };

    // ---- paragraph properties ---------------------------------------------------------
    class ParagraphPropertiesMapping
    {
    public:
        ParagraphPropertiesMapping(XmlStringWriter* writer, ConversionContext* context,
                                   const CharacterPropertyExceptions* paragraphMark, bool rightToLeft,
                                   bool writeStyleReference);
        // For the paragraph that ends a section.
        ParagraphPropertiesMapping(XmlStringWriter* writer, ConversionContext* context,
                                   const CharacterPropertyExceptions* paragraphMark, bool rightToLeft,
                                   const SectionPropertyExceptions* sepx, int32_t sectionIndex,
                                   bool writeStyleReference);

        void Apply(const ParagraphPropertyExceptions* papx);
        // 1 when the section mapping reported a next-page break, 2 for any
        // other section, 0 without section properties.
        int32_t SectionBreakResult() const { return m_sectionBreak; }

    private:
        XmlStringWriter* m_writer;
        ConversionContext* m_context;
        WordDocument* m_document;
        const CharacterPropertyExceptions* m_paragraphMark;
        bool m_rightToLeft;
        const SectionPropertyExceptions* m_sepx = nullptr;
        int32_t m_sectionIndex = 0;
        bool m_writeStyleReference;
        bool m_hasSection = false;
        int32_t m_sectionBreak = 0;
    };

    // ---- section properties -----------------------------------------------------------
    class SectionPropertiesMapping
    {
    public:
        // Text form: writes the finished "w:sectPr" into the writer.
        SectionPropertiesMapping(XmlStringWriter* writer, ConversionContext* context, int32_t sectionIndex);
        // Node form: fills the caller's element.
        SectionPropertiesMapping(XMLElement* sectPr, ConversionContext* context, int32_t sectionIndex);

        void Apply(const SectionPropertyExceptions* sepx);
        const std::wstring& SectionStartType() const { return m_type; }

    private:
        bool WriteHeaderFooterReference(const struct CharacterRange* range, bool header, const wchar_t* type);

        XmlStringWriter* m_writer = nullptr;
        XMLElement m_own{"w:sectPr"};
        XMLElement* m_sectPr = nullptr;
        ConversionContext* m_context;
        int32_t m_sectionIndex;
        std::wstring m_type = L"nextPage";
    };

    // ---- tables ------------------------------------------------------------------------
    class TablePropertiesMapping
    {
    public:
        TablePropertiesMapping(XmlStringWriter* writer, ConversionContext* context, std::vector<int16_t> grid,
                               bool writeStyleReference);
        void Apply(const TablePropertyExceptions* tapx);

    private:
        XmlStringWriter* m_writer;
        ConversionContext* m_context;
        std::vector<int16_t> m_grid;
        bool m_writeStyleReference;
    };

    class TableRowPropertiesMapping
    {
    public:
        TableRowPropertiesMapping(XmlStringWriter* writer, const CharacterPropertyExceptions* rowMark);
        void Apply(const TablePropertyExceptions* tapx);

    private:
        XmlStringWriter* m_writer;
        const CharacterPropertyExceptions* m_rowMark;
    };

    class TableCellPropertiesMapping
    {
    public:
        TableCellPropertiesMapping(XmlStringWriter* writer, const std::vector<int16_t>& grid, int32_t gridIndex,
                                   int32_t cellIndex);
        void Apply(const TablePropertyExceptions* tapx);
        int32_t GridSpan() const { return m_gridSpan; }
        bool IsHorizontallyMerged() const { return m_merged; }

    private:
        void AppendCellShading(XMLElement& tcPr, const SinglePropertyModifier& sprm, int32_t index);

        XmlStringWriter* m_writer;
        const std::vector<int16_t>& m_grid;
        int32_t m_gridIndex;
        int32_t m_cellIndex;
        int32_t m_gridSpan = 0;
        bool m_merged = false;
    };
}
