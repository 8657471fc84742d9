#pragma once
// The one-value properties of Office Math ("m:chr", "m:degHide", "m:jc" ...):
// elements without children whose one attribute "m:val" holds a value of
// type T. CMathBottomNodes<T> reads and writes them; CMathBottomNodesEx<T, N>
// fixes the kind N, and the element's name is taken from the kind after
// reading, so a leaf always writes the name of its kind. An on/off leaf
// without "m:val" reads as on.
#include <string>
#include <type_traits>

#include "ooxml/common/Nullable.h"
#include "ooxml/common/WritingElement.h"
#include "ooxml/simpletypes/SimpleTypes_SharedOnOff.h"

namespace OOX::Logic
{
    // The element name of a math leaf kind ("m:deg" for 300 as well); the
    // empty text for any other kind.
    std::wstring MathLeafElementName(int nKind);

    template<class T>
    class CMathBottomNodes : public WritingElement
    {
    public:
        CMathBottomNodes() noexcept : WritingElement(nullptr) {}
        CMathBottomNodes(const CMathBottomNodes&) = delete;
        CMathBottomNodes& operator=(const CMathBottomNodes&) = delete;
        ~CMathBottomNodes() override;

        // The first "m:val" (exactly so named); the element's content is passed
        // over.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        // "<" + name + (' m:val="' + value + '"' when set) + "/>"; nothing when
        // the name is empty.
        std::wstring ToXmlText() const override
        {
            std::wstring sXml;
            AppendXmlText(sXml);
            return sXml;
        }
        void AppendXmlText(std::wstring& sOut) const override;

        std::wstring m_sNodeName;
        NSCommon::nullable<T> m_val;
    };

    template<class T, int N>
    class CMathBottomNodesEx : public CMathBottomNodes<T>
    {
    public:
        explicit CMathBottomNodesEx(XmlUtils::CXmlLiteReader& oReader)
        {
            Prepare();
            this->ReadStream(oReader);
            this->m_sNodeName = MathLeafElementName(this->ElementKind());
        }
        explicit CMathBottomNodesEx(XmlUtils::CXmlNode& oNode)
        {
            Prepare();
            this->ReadNode(oNode);
            this->m_sNodeName = MathLeafElementName(this->ElementKind());
        }
        OOX::EElementType ElementKind() const override { return static_cast<OOX::EElementType>(N); }

    private:
        // On/off leaves start as on.
        void Prepare()
        {
            if constexpr (std::is_same_v<T, SimpleTypes::COnOff<0>>) this->m_val = SimpleTypes::COnOff<0>(true);
        }
    };
}
