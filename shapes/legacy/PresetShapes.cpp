#include "shapes/legacy/PresetShapes.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>

namespace OOXMLShapes
{
    namespace
    {
        struct CPresetEntry
        {
            const char* name = nullptr;
            const char* text = nullptr;
            size_t length = 0;
            ODRAW::CBaseShapePtr (*make)() = nullptr;
        };

        template<class T>
        ODRAW::CBaseShapePtr Make()
        {
            return std::make_shared<T>();
        }

        constexpr std::array<CPresetEntry, 228> BuildTable()
        {
            std::array<CPresetEntry, 228> t{};
#define PRESET_SHAPE_TEXT(Name, preset, number, len, body) t[number] = {preset, body, len, &Make<C##Name>};
#include "shapes/legacy/PresetShapeTexts.inc"
#undef PRESET_SHAPE_TEXT
            return t;
        }

        constexpr std::array<CPresetEntry, 228> kPresets = BuildTable();

        // Each preset's definition is read once per process; every shape of
        // the preset starts as a copy of that reading. A preset read before is
        // found without taking the lock.
        const CPPTXShape& Prototype(size_t number)
        {
            static std::array<std::atomic<const CPPTXShape*>, kPresets.size()> ready{};
            static std::array<std::unique_ptr<CPPTXShape>, kPresets.size()> read;
            static std::mutex lock;
            if (const CPPTXShape* shape = ready[number].load(std::memory_order_acquire)) return *shape;
            std::lock_guard<std::mutex> guard(lock);
            if (!read[number])
            {
                auto shape = std::make_unique<CPPTXShape>();
                (void)shape->LoadFromXmlTextUtf8(kPresets[number].text, kPresets[number].length);
                read[number] = std::move(shape);
                ready[number].store(read[number].get(), std::memory_order_release);
            }
            return *read[number];
        }
    }

#define PRESET_SHAPE_TEXT(Name, preset, number, len, body)                                                             \
    C##Name::C##Name() : CPPTXShape(&Prototype(number)) {}
#include "shapes/legacy/PresetShapeTexts.inc"
#undef PRESET_SHAPE_TEXT

    const char* PresetText(uint32_t type, size_t& length)
    {
        const uint16_t n = static_cast<uint16_t>(type & 0xFFFF);
        length = 0;
        if (n >= kPresets.size() || kPresets[n].text == nullptr) return nullptr;
        length = kPresets[n].length;
        return kPresets[n].text;
    }
}

ODRAW::CBaseShapePtr CPPTXShape::NewShapeForType(uint32_t type)
{
    const uint16_t n = static_cast<uint16_t>(type & 0xFFFF);
    if (n >= OOXMLShapes::kPresets.size() || OOXMLShapes::kPresets[n].make == nullptr) return nullptr;
    ODRAW::CBaseShapePtr shape = OOXMLShapes::kPresets[n].make();
    shape->ShapeType = 0;
    return shape;
}

const char* CPPTXShape::PresetName(uint32_t type)
{
    const uint16_t n = static_cast<uint16_t>(type & 0xFFFF);
    if (n >= OOXMLShapes::kPresets.size()) return "";
    return OOXMLShapes::kPresets[n].name ? OOXMLShapes::kPresets[n].name : "";
}
