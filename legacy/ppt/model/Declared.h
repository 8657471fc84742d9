#pragma once
// Parts of the presentation model the shape code needs but that are not built
// yet. Each holds what the shape code copies or passes on; operations whose
// behaviour belongs to the missing parts log that they did nothing and never
// report a success they did not have.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shapes/legacy/ShapeValues.h"

namespace PPT_FORMAT
{
    // One animation effect of an element (the animation model is not built).
    struct CShapeEffect
    {
        int32_t Kind = 0;
        std::wstring Name;
    };

    // One level of a text style: the language of its character properties is
    // what the shape code sets; the other properties are not modelled yet.
    struct CTextStyleLevel
    {
        std::optional<uint16_t> Language;
        std::wstring Properties;  // kept as written where a reader supplies them
    };

    // Ten optional style levels.
    class CTextStyles
    {
    public:
        // Each level of the target: dropped, then a copy of the source's when set.
        static void CopyLevels(CTextStyles& target, const CTextStyles& source);
        // Every level that is set takes the language.
        static void SetLanguage(CTextStyles& target, std::optional<uint16_t> language);

        std::array<std::optional<CTextStyleLevel>, 10> Levels;
    };

    // The text of a shape (paragraphs and runs are not modelled yet).
    class CShapeText
    {
    public:
        CTextStyles Styles;
        int32_t PlaceholderType = -1;
        int32_t PlaceholderIndex = -1;
    };

    class CTheme
    {
    public:
        std::vector<ODRAW::CColor> SchemeColors;
    };

    class CLayout
    {
    };

    // Resolves a scheme-indexed colour against a theme's colour scheme: false
    // (colour unchanged) while the theme model is not built.
    bool ResolveSchemeColour(ODRAW::CColor& colour, const CTheme* theme);
}

// The legacy presentation record framework (records are not read yet): a
// record keeps its header; reading logs that the record was skipped.
struct CRecordHeader
{
    uint8_t Version = 0;
    uint16_t Instance = 0;
    uint16_t Type = 0;
    uint32_t Length = 0;
};

class IRecord
{
public:
    virtual ~IRecord() = default;
    // False: the record's body is not read.
    [[nodiscard]] virtual bool ReadFromStream(const CRecordHeader& header) = 0;
    CRecordHeader Header;
};

class CUnknownRecord : public IRecord
{
public:
    [[nodiscard]] bool ReadFromStream(const CRecordHeader& header) override;
};

class CRecordsContainer : public CUnknownRecord
{
public:
    std::vector<std::unique_ptr<IRecord>> Children;
};
