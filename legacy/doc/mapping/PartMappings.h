#pragma once
// The mappings of the document-wide tables, each writing one part of the
// package: the font table, the style definitions, the numbering definitions
// and the settings.
#include <cstdint>

#include "legacy/doc/structures/ByteStructures.h"

namespace DocFileFormat
{
    class ConversionContext;
    class XmlStringWriter;
    class StyleSheet;
    class ListTable;
    class ListLevel;
    class NumberingDescriptor;
    class WordDocumentProperties;
    class CharacterPropertyExceptions;

    class FontTableMapping
    {
    public:
        explicit FontTableMapping(ConversionContext* context) : m_context(context) {}
        void Apply(const StringTable<FontFamilyName>& table);

    private:
        ConversionContext* m_context;
    };

    class StyleSheetMapping
    {
    public:
        explicit StyleSheetMapping(ConversionContext* context) : m_context(context) {}
        void Apply(const StyleSheet& sheet);

    private:
        void WriteRunDefaults(XmlStringWriter& writer, const StyleSheet& sheet);
        ConversionContext* m_context;
    };

    class NumberingMapping
    {
    public:
        explicit NumberingMapping(ConversionContext* context);
        ~NumberingMapping();
        void Apply(ListTable& table);

    private:
        void WritePictureBullets(XmlStringWriter& writer);
        void WriteLevel(XmlStringWriter& writer, const ListLevel* level, int32_t number, int32_t styleIndex);
        void WriteOldLevel(XmlStringWriter& writer, const NumberingDescriptor& descriptor, int32_t number);
        void WriteLevelPictureBullet(XmlStringWriter& writer, const CharacterPropertyExceptions* chpx);
        ConversionContext* m_context;
    };

    class SettingsMapping
    {
    public:
        explicit SettingsMapping(ConversionContext* context) : m_context(context) {}
        void Apply(const WordDocumentProperties& properties);

    private:
        void WriteCompatibility(XmlStringWriter& writer, const WordDocumentProperties& properties);
        ConversionContext* m_context;
    };
}
