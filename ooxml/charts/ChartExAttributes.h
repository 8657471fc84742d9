#pragma once
// The extended chart's axis (cx:axis) and data (cx:data) elements, declared
// here with their attributes; their children and writing come with the chart
// model. The attribute readers compare local names, so any prefix serves.
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/common/WritingElement.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"

namespace OOX::Spreadsheet::ChartEx
{
    class CAxis : public OOX::Spreadsheet::WritingElement
    {
    public:
        CAxis() noexcept = default;
        // The attributes, then the children passed over.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode&) override {}
        std::wstring ToXmlText() const override { return std::wstring(); }
        void WriteXml(NSStringUtils::CStringBuilder&) const override {}
        EElementType ElementKind() const override { return et_Spreadsheet_ChartEx_CAxis; }
        // "id" (a number) and "hidden" (true for "true", "1", "t" and "on" in
        // any letter case; an empty text sets nothing).
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_id;
        NSCommon::nullable_bool m_hidden;
    };

    class CData : public OOX::WritingElement
    {
    public:
        CData() noexcept = default;
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode&) override {}
        std::wstring ToXmlText() const override { return std::wstring(); }
        EElementType ElementKind() const override { return et_Spreadsheet_ChartEx_CData; }
        // "id".
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_id;
    };
}
