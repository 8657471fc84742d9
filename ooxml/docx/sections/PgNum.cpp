#include "ooxml/docx/sections/PgNum.h"

#include "platform/bedrock/Xml.h"

namespace OOX::Logic
{
    CPgNum::CPgNum(OOX::Document* pMainDocument) : WritingElement(pMainDocument) {}
    CPgNum::CPgNum(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CPgNum::CPgNum(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CPgNum::~CPgNum() = default;

    void CPgNum::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (!oReader.IsEmptyNode()) oReader.ReadTillEnd();
    }
    void CPgNum::ReadNode(XmlUtils::CXmlNode&) {}
    void CPgNum::AppendXmlText(std::wstring& sOut) const { sOut += L"<w:pgNum />"; }
    OOX::EElementType CPgNum::ElementKind() const { return et_Logic_CPgNum; }
}
