#pragma once
// The parts through which a scheme colour finds its theme colour: the theme
// with its colour scheme, the slide master, layout and slide with their
// colour maps, the table styles and the presentation.
//
// Only what colour resolution needs is here so far: the parts' own reading,
// writing and records come with their models. Until the colour scheme is
// built, its lookups answer 0 (transparent black) and say so in the log.
#include <cstdint>
#include <string>

#include "ooxml/common/CountedPtr.h"
#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/FileContainer.h"
#include "ooxml/pptx/Logic/ClrMap.h"
#include "ooxml/pptx/WrapperFile.h"

namespace PPTX
{
    namespace nsTheme
    {
        class ClrScheme
        {
        public:
            // The named theme colour as ARGB; 0 when the scheme lacks it. The
            // substitutes form also answers the role names (bg1, tx1 ...).
            uint32_t GetARGBFromScheme(const std::wstring& name) const;
            uint32_t GetARGBFromSchemeWithSubstitutes(const std::wstring& name) const;
        };
    }

    // A part kind not built yet: reading and writing it do nothing.
    class PartNotBuilt : public WrapperFile
    {
    public:
        explicit PartNotBuilt(OOX::Document* pMainDocument) noexcept : WrapperFile(pMainDocument) {}
        using WrapperFile::ReadPart;
        void ReadPart(const OOX::CPartPath& oFilePath, FileMap&) override;
        OOX::CPartPath PartFolder() const override { return PartType().DefaultFolder(); }
        OOX::CPartPath PartFileName() const override { return PartType().DefaultFileName(); }
    };

    class Theme : public PartNotBuilt, public FileContainer
    {
    public:
        explicit Theme(OOX::Document* pMainDocument = nullptr)
            : PartNotBuilt(pMainDocument), FileContainer(pMainDocument)
        {
        }
        OOX::PartTypeEntry PartType() const override;

        // A scheme colour name as ARGB: mapped through the colour map of the
        // master that uses the theme when one is bound, else looked up
        // directly.
        uint32_t GetSchemeColorArgb(const std::wstring& name) const;

        nsTheme::ClrScheme clrScheme;
        // The colour map of the slide master that uses the theme (not owned).
        const Logic::ClrMap* m_pBoundClrMap = nullptr;
    };

    class SlideMaster : public PartNotBuilt, public FileContainer
    {
    public:
        explicit SlideMaster(OOX::Document* pMainDocument = nullptr)
            : PartNotBuilt(pMainDocument), FileContainer(pMainDocument)
        {
        }
        OOX::PartTypeEntry PartType() const override;
        uint32_t GetSchemeColorArgb(const std::wstring& name) const;

        Logic::ClrMap clrMap;
        NSCommon::counted_ptr<Theme> theme;
    };

    class SlideLayout : public PartNotBuilt, public FileContainer
    {
    public:
        explicit SlideLayout(OOX::Document* pMainDocument = nullptr)
            : PartNotBuilt(pMainDocument), FileContainer(pMainDocument)
        {
        }
        OOX::PartTypeEntry PartType() const override;
        uint32_t GetSchemeColorArgb(const std::wstring& name) const;

        NSCommon::nullable<Logic::ClrMapOvr> clrMapOvr;
        NSCommon::counted_ptr<SlideMaster> Master;
    };

    class Slide : public PartNotBuilt, public FileContainer
    {
    public:
        explicit Slide(OOX::Document* pMainDocument = nullptr)
            : PartNotBuilt(pMainDocument), FileContainer(pMainDocument)
        {
        }
        OOX::PartTypeEntry PartType() const override;
        uint32_t GetSchemeColorArgb(const std::wstring& name) const;

        NSCommon::nullable<Logic::ClrMapOvr> clrMapOvr;
        NSCommon::counted_ptr<SlideLayout> Layout;
        NSCommon::counted_ptr<SlideMaster> Master;
    };

    class TableStyles : public PartNotBuilt
    {
    public:
        explicit TableStyles(OOX::Document* pMainDocument = nullptr) noexcept : PartNotBuilt(pMainDocument) {}
        OOX::PartTypeEntry PartType() const override;
        uint32_t GetSchemeColorArgb(const std::wstring& name) const;

        NSCommon::counted_ptr<Theme> theme;
    };

    class Presentation : public PartNotBuilt
    {
    public:
        explicit Presentation(OOX::Document* pMainDocument = nullptr) : PartNotBuilt(pMainDocument) {}
        OOX::PartTypeEntry PartType() const override;
        uint32_t GetSchemeColorArgb(const std::wstring& name) const;

        Logic::ClrMap clrMap;
        nsTheme::ClrScheme clrScheme;
    };

    // The scheme colour name as ARGB through the part that holds an element
    // (one of the parts above); 0 for any other part or none.
    uint32_t LookUpSchemeColorArgb(const WrapperFile* pFile, const std::wstring& name);
}
