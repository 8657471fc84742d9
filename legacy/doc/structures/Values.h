#pragma once
// Small value structures decoded from property operands: borders (BRC in its
// 8-, 4- and 2-byte forms), shading (SHD in its 10- and 2-byte forms), colours
// with their hexadecimal texts, dates (DTTM), the table definition operand
// with its cell descriptors, the revision data of a run and the form-field
// data a field's run points to in the "Data" stream.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "legacy/doc/IVisitable.h"
#include "legacy/doc/PropertyExceptions.h"

namespace DocFileFormat
{
    // The colour names by index used by the shorter border forms and the
    // highlight property: "auto", "black", ... "lightGray"; 17 and above as
    // their decimal text.
    std::wstring HighlightColorName(uint32_t index);
    // The six-digit colour of an Ico index: "auto" for 0, "000000" ...
    // "C0C0C0" for 1 to 16, the decimal text for 17 and above.
    std::wstring IcoColorText(uint32_t index);
    // 0xRRGGBB of an Ico index (0 and 17 and above: 0x000000).
    uint32_t IcoColorValue(uint32_t index);

    class BorderCode : public IVisitable
    {
    public:
        BorderCode() = default;
        BorderCode(const uint8_t* bytes, size_t length);
        BorderCode(const BorderCode&) = default;
        BorderCode& operator=(const BorderCode&) = default;

        uint32_t colorValue = 0;  // 8-byte form: red in the lowest byte
        uint8_t lineWidth = 0;    // eighths of a point
        uint8_t borderType = 0;
        std::wstring colorName = L"auto";
        int32_t space = 0;  // points
        bool shadow = false;
        bool frame = false;
        bool isNil = false;  // every operand byte was 0xFF
    };

    class ShadingDescriptor : public IVisitable
    {
    public:
        ShadingDescriptor() = default;
        ShadingDescriptor(const uint8_t* bytes, size_t length);

        uint32_t foreColor = 0;  // 0xRRGGBB
        uint32_t backColor = 0;
        bool foreAuto = false;
        bool backAuto = false;
        uint32_t foreIco = 0;
        uint32_t backIco = 0;
        uint32_t pattern = 0;
        bool useIco = true;
        // 0 a shading; 1 automatic, 2 all ones (10-byte forms), 3 nil (the
        // 2-byte 0xFFFF): no shading is written for those.
        int32_t shadingKind = 0;
    };

    // A colour with its hexadecimal texts. Order 0: the value's bytes are red,
    // green, blue, alpha from the low byte up; order 1: blue, green, red,
    // alpha (a colour stored as 0xRRGGBB).
    struct RGBColor
    {
        RGBColor(uint32_t value, int order);
        uint8_t red = 0, green = 0, blue = 0, alpha = 0;
        std::wstring sixDigitHex;
        std::wstring eightDigitHex;
    };

    // A date and time (DTTM).
    struct DateAndTime
    {
        DateAndTime() = default;
        explicit DateAndTime(uint32_t value);
        DateAndTime(const uint8_t* bytes, size_t length);
        // year-month-dayThour:minute:00Z, two digits but for the year.
        std::wstring ToString() const;

        int16_t minutes = 0, hour = 0, day = 0, month = 0, year = 0, weekday = 0;
    };

    // One cell of a table definition (TC80).
    struct TableCellDescriptor
    {
        uint8_t horzMerge = 0;
        int32_t textFlow = 0;
        int32_t vertMerge = 0;
        int32_t vertAlign = 0;
        int32_t ftsWidth = 0;
        bool fFitText = false;
        bool fNoWrap = false;
        bool fHideMark = false;
        int16_t wWidth = 0;
        std::shared_ptr<BorderCode> brcTop, brcLeft, brcBottom, brcRight;
    };

    // The operand of the table definition modifier (0xD608, one-byte 190).
    struct TableDefinitionOperand
    {
        TableDefinitionOperand(const uint8_t* bytes, size_t length);
        explicit TableDefinitionOperand(const SinglePropertyModifier& sprm)
            : TableDefinitionOperand(sprm.operand.data(), sprm.operand.size())
        {
        }

        uint8_t itcMac = 0;
        std::vector<int16_t> rgdxaCenter;
        std::vector<TableCellDescriptor> rgTc;
    };

    // The revision marks of a run.
    class RevisionData
    {
    public:
        enum Kind : int32_t
        {
            NoRevision = 0,
            Inserted = 1,
            Deleted = 2,
            Changed = 3
        };
        RevisionData() = default;
        explicit RevisionData(const CharacterPropertyExceptions* chpx);

        DateAndTime dateTime;
        int16_t authorIndex = 0;
        // Who deleted the run and when (-1 and no date when not recorded).
        DateAndTime deletionDateTime;
        int16_t deletionAuthorIndex = -1;
        bool hasDeletionDateTime = false;
        int32_t type = NoRevision;
        std::vector<SinglePropertyModifier> changes;
        uint32_t rsidDeleted = 0, rsidProperties = 0, rsidText = 0;
    };

    // The form-field data (FFData) of a form field's run.
    class FormFieldData : public IVisitable
    {
    public:
        struct FormFieldBody
        {
            bool hasBody = false;
            uint32_t version = 0;
            uint32_t fieldType = 0, result = 0;
            bool ownHelp = false, ownStatus = false, protect = false, checkBoxSizeFixed = false;
            uint32_t textType = 0;
            bool recalc = false, hasListBox = false;
            uint16_t maxLength = 0;
            uint16_t halfPointSize = 0;
            std::wstring name;
        };

        FormFieldData() = default;
        // Reads nothing unless the run holds sprmCFData (0x0806) and a
        // picture location; kinds 1 and 2 read the FFData, other kinds keep
        // the bytes after the 68-byte header.
        FormFieldData(int32_t kind, const CharacterPropertyExceptions* chpx, DataBytes dataStream);

        std::wstring rsidText;
        FormFieldBody body;
        std::shared_ptr<std::vector<uint8_t>> binaryData;
    };
}
