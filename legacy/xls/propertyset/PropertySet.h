#pragma once
// OLE property set streams ("SummaryInformation", "DocumentSummaryInformation")
// of legacy files: the property sets, the typed property values, and the code
// page a document's 8-bit texts are written in.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "legacy/xls/CFStream.h"

class CompoundStorage;

namespace OLEPS
{
    class Property
    {
    public:
        Property(uint32_t id, uint32_t type) : propertyId(id), valueType(type) {}
        virtual ~Property() = default;
        // Reads the value at the stream's position when the value type is the
        // one of its kind; always true.
        virtual bool Read(XLS::CFStream& stream) = 0;

        uint32_t propertyId = 0;
        uint32_t valueType = 0;  // the low byte of the stored type
    };
    using PropertyPtr = std::shared_ptr<Property>;

    class PropertyCodePage : public Property
    {
    public:
        using Property::Property;
        bool Read(XLS::CFStream& stream) override;
        uint16_t value = 0;
    };

    class PropertyStr : public Property
    {
    public:
        PropertyStr(uint32_t id, uint32_t type, uint16_t codePageInForce)
            : Property(id, type), codePage(codePageInForce)
        {
        }
        bool Read(XLS::CFStream& stream) override;
        std::wstring value;
        uint16_t codePage = 0;
    };

    class PropertyInt : public Property
    {
    public:
        using Property::Property;
        bool Read(XLS::CFStream& stream) override;
        int32_t value = 0;
    };

    class PropertyBool : public Property
    {
    public:
        using Property::Property;
        bool Read(XLS::CFStream& stream) override;
        bool value = false;
    };

    // A date and time: the file time's two 32-bit halves.
    class PropertyDTM : public Property
    {
    public:
        using Property::Property;
        bool Read(XLS::CFStream& stream) override;
        uint32_t dwLowDateTime = 0;
        uint32_t dwHighDateTime = 0;
    };

    // The property at the absolute offset, created by its id and type; the
    // code page property (id 1) updates codePage. Null for a type not known
    // or a header beyond the end of the stream.
    PropertyPtr ReadProperty(uint16_t& codePage, int32_t propertyId, XLS::CFStream& stream, uint64_t offset);

    class PropertySet
    {
    public:
        // Reads the set that starts at offset.
        void Read(XLS::CFStream& stream, uint64_t offset);

        std::map<uint32_t, PropertyPtr> properties;
        uint16_t code_page = 0;
    };
    using PropertySetPtr = std::shared_ptr<PropertySet>;

    class PropertySetStream
    {
    public:
        // Reads the stream header and its (one or two) property sets.
        void Read(XLS::CFStream& stream);
        // The code page of the first property set; 0 when there is none.
        uint16_t GetCodePage() const;

        std::vector<PropertySetPtr> property_sets;
    };

    // The code page of a compound file's property sets, as 0 when neither
    // stream gives one: "SummaryInformation", then "DocumentSummaryInformation"
    // (a later non-zero answer wins); the Word reader's rule.
    uint16_t SummaryCodePageDocRule(CompoundStorage& storage);
    // "DocumentSummaryInformation" when it exists, else "SummaryInformation",
    // and 1250 when the answer is 0 or neither exists; the spreadsheet
    // reader's rule.
    uint16_t SummaryCodePageXlsRule(CompoundStorage& storage);
    // The code page of one stream of the storage; 0 when it is missing.
    uint16_t StreamCodePage(CompoundStorage& storage, const std::wstring& name, bool* exists = nullptr);
}
