#include "ooxml/pptx/Theme.h"

#include "ooxml/package/FileTypes.h"
#include "platform/bedrock/Log.h"

namespace PPTX
{
    namespace nsTheme
    {
        uint32_t ClrScheme::GetARGBFromScheme(const std::wstring& name) const
        {
            NSLog::Debug(L"theme colour scheme not available yet: " + name + L" gives 0");
            return 0;
        }

        uint32_t ClrScheme::GetARGBFromSchemeWithSubstitutes(const std::wstring& name) const
        {
            return GetARGBFromScheme(name);
        }
    }

    void PartNotBuilt::ReadPart(const OOX::CPartPath& oFilePath, FileMap&)
    {
        NSLog::Debug(L"part kind not read yet: " + oFilePath.GetPath());
    }

    OOX::PartTypeEntry Theme::PartType() const { return OOX::FileTypes::Theme; }
    OOX::PartTypeEntry SlideMaster::PartType() const { return OOX::FileTypes::SlideMaster; }
    OOX::PartTypeEntry SlideLayout::PartType() const { return OOX::FileTypes::SlideLayout; }
    OOX::PartTypeEntry Slide::PartType() const { return OOX::FileTypes::Slide; }
    OOX::PartTypeEntry TableStyles::PartType() const { return OOX::FileTypes::TableStyles; }
    OOX::PartTypeEntry Presentation::PartType() const { return OOX::FileTypes::Presentation; }

    uint32_t Theme::GetSchemeColorArgb(const std::wstring& name) const
    {
        if (m_pBoundClrMap) return clrScheme.GetARGBFromScheme(m_pBoundClrMap->MapColorName(name));
        return clrScheme.GetARGBFromScheme(name);
    }

    uint32_t SlideMaster::GetSchemeColorArgb(const std::wstring& name) const
    {
        if (!theme.IsSet()) return 0;
        return theme->clrScheme.GetARGBFromScheme(clrMap.MapColorName(name));
    }

    namespace
    {
        // A page whose colour-map override carries a map maps the name
        // through it and asks its master's theme.
        bool OverrideLookup(const NSCommon::nullable<Logic::ClrMapOvr>& ovr,
                            const NSCommon::counted_ptr<SlideMaster>& master, const std::wstring& name,
                            uint32_t& result)
        {
            if (!ovr.IsSet() || !ovr->overrideClrMapping.IsSet()) return false;
            result = 0;
            if (master.IsSet() && master->theme.IsSet())
                result = master->theme->clrScheme.GetARGBFromScheme(ovr->overrideClrMapping->MapColorName(name));
            return true;
        }
    }

    uint32_t SlideLayout::GetSchemeColorArgb(const std::wstring& name) const
    {
        uint32_t result = 0;
        if (OverrideLookup(clrMapOvr, Master, name, result)) return result;
        return Master.IsSet() ? Master->GetSchemeColorArgb(name) : 0;
    }

    uint32_t Slide::GetSchemeColorArgb(const std::wstring& name) const
    {
        uint32_t result = 0;
        if (OverrideLookup(clrMapOvr, Master, name, result)) return result;
        return Layout.IsSet() ? Layout->GetSchemeColorArgb(name) : 0;
    }

    uint32_t TableStyles::GetSchemeColorArgb(const std::wstring& name) const
    {
        return theme.IsSet() ? theme->GetSchemeColorArgb(name) : 0;
    }

    uint32_t Presentation::GetSchemeColorArgb(const std::wstring& name) const
    {
        return clrScheme.GetARGBFromScheme(clrMap.MapColorName(name));
    }

    uint32_t LookUpSchemeColorArgb(const WrapperFile* pFile, const std::wstring& name)
    {
        if (const auto* p = dynamic_cast<const Slide*>(pFile)) return p->GetSchemeColorArgb(name);
        if (const auto* p = dynamic_cast<const SlideLayout*>(pFile)) return p->GetSchemeColorArgb(name);
        if (const auto* p = dynamic_cast<const SlideMaster*>(pFile)) return p->GetSchemeColorArgb(name);
        if (const auto* p = dynamic_cast<const TableStyles*>(pFile)) return p->GetSchemeColorArgb(name);
        if (const auto* p = dynamic_cast<const Theme*>(pFile)) return p->GetSchemeColorArgb(name);
        if (const auto* p = dynamic_cast<const Presentation*>(pFile)) return p->GetSchemeColorArgb(name);
        return 0;
    }
}
