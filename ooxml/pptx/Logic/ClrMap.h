#pragma once
// Colour maps: ClrMap (p:clrMap, a:overrideClrMapping, a:clrMap,
// w:clrSchemeMapping ...: which theme colour each colour role stands for)
// and ClrMapOvr (p:clrMapOvr: the master's map, or one of its own).
#include <map>
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/Limit/Limits.h"
#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    class ClrMap : public WrapperWritingElement
    {
    public:
        explicit ClrMap(const std::wstring& name = L"p:clrMap") : m_name(name) {}
        explicit ClrMap(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit ClrMap(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        ClrMap(const ClrMap&) = default;
        ClrMap& operator=(const ClrMap&) = default;

        // All twelve roles from the attributes (the word-processing
        // attribute names and values under the name "w:clrSchemeMapping").
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        // The attributes by local name; an element without attributes gives
        // an empty table.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_ClrMap; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        // The theme colour the role stands for; other names pass unchanged.
        virtual std::wstring MapColorName(const std::wstring& name) const;

        std::map<std::wstring, Limit::ColorSchemeIndex> ColorMap;
        std::wstring m_name;

    private:
        bool IsWordForm() const noexcept { return m_name == L"w:clrSchemeMapping"; }
        std::wstring AttributesText() const;
    };

    class ClrMapOvr : public WrapperWritingElement
    {
    public:
        ClrMapOvr() = default;
        explicit ClrMapOvr(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        ClrMapOvr(const ClrMapOvr&) = default;
        ClrMapOvr& operator=(const ClrMapOvr&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_ClrMapOvr; }
        void LinkParents() override
        {
            if (overrideClrMapping.IsSet()) overrideClrMapping->SetParent(this);
        }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        NSCommon::nullable<ClrMap> overrideClrMapping;
    };
}
