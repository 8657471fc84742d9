#pragma once
// Tables: w:tbl, w:tr and w:tc with their grid and properties. Declared here
// as containers with the members the rest of the model touches (a table's
// grid, properties and row count, a row's revision ids); the reading and
// writing of tables come with the tables part of the model (until then a
// table is passed over and written as nothing).
#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/DeclaredElement.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"

namespace OOX::Logic
{
    // w:tblGrid.
    class CTblGrid : public WritingElement
    {
    public:
        explicit CTblGrid(OOX::Document* pMainDocument = nullptr) noexcept : WritingElement(pMainDocument) {}
        explicit CTblGrid(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
        explicit CTblGrid(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
        DOCX_DECLARED_ELEMENT_OPERATIONS()
        OOX::EElementType ElementKind() const override { return et_Logic_CTblGrid; }
        bool m_bInChange = false;
    };

    // w:tblPr, w:trPr and w:tcPr.
#define DOCX_TABLE_PROPERTIES_CLASS(Name, eKind)                                                                       \
    class Name : public WritingElement                                                                                 \
    {                                                                                                                  \
    public:                                                                                                            \
        explicit Name(OOX::Document* pMainDocument = nullptr) noexcept : WritingElement(pMainDocument) {}              \
        explicit Name(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }            \
        explicit Name(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }                        \
        DOCX_DECLARED_ELEMENT_OPERATIONS()                                                                             \
        OOX::EElementType ElementKind() const override { return eKind; }                                               \
        bool m_bInChange = false;                                                                                      \
    };
    DOCX_TABLE_PROPERTIES_CLASS(CTableProperty, et_Logic_CTableProperty)
    DOCX_TABLE_PROPERTIES_CLASS(CTableRowProperties, et_Logic_CTableRowProperties)
    DOCX_TABLE_PROPERTIES_CLASS(CTableCellProperties, et_Logic_CTableCellProperties)
#undef DOCX_TABLE_PROPERTIES_CLASS

    class CTbl : public WritingElementWithChilds<>
    {
    public:
        explicit CTbl(OOX::Document* pMainDocument = nullptr) noexcept : WritingElementWithChilds<>(pMainDocument) {}
        explicit CTbl(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr) { ReadStream(oReader); }
        explicit CTbl(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }
        ~CTbl() override;
        DOCX_DECLARED_ELEMENT_OPERATIONS()
        OOX::EElementType ElementKind() const override { return et_Logic_CTbl; }
        // Deletes the grid, drops the properties reference, sets the row
        // count to 0 and deletes every child.
        void ClearItems() override;

        NSCommon::nullable<CTblGrid> m_oTblGrid;
        // The w:tblPr in force; the object itself is one of the children.
        CTableProperty* m_oTableProperties = nullptr;
        int m_nCountRow = 0;
    };

    class CTr : public WritingElementWithChilds<>
    {
    public:
        explicit CTr(OOX::Document* pMainDocument = nullptr) noexcept : WritingElementWithChilds<>(pMainDocument) {}
        explicit CTr(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr) { ReadStream(oReader); }
        explicit CTr(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }
        ~CTr() override;
        // The revision ids, then the rest passed over.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode&) override {}
        std::wstring ToXmlText() const override { return std::wstring(); }
        void AppendXmlText(std::wstring&) const override {}
        OOX::EElementType ElementKind() const override { return et_Logic_CTr; }
        // "w:rsidDel", "w:rsidR", "w:rsidRPr" and "w:rsidTr" as eight
        // hexadecimal digits.
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oRsidDel;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oRsidR;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oRsidRPr;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oRsidTr;
    };

    class CTc : public WritingElementWithChilds<>
    {
    public:
        explicit CTc(OOX::Document* pMainDocument = nullptr) noexcept : WritingElementWithChilds<>(pMainDocument) {}
        explicit CTc(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr) { ReadStream(oReader); }
        explicit CTc(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }
        DOCX_DECLARED_ELEMENT_OPERATIONS()
        OOX::EElementType ElementKind() const override { return et_Logic_CTc; }
    };
}
