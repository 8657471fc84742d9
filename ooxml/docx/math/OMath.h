#pragma once
// Office Math in the body: the math zone m:oMath and the arguments of the
// math structures (m:e, m:deg, m:den, m:num, m:sub, m:sup, m:fName, m:lim),
// which all hold the same content: math runs, structures, nested zones and
// paragraphs, argument and control properties, and the Word range marks and
// revision containers. The math paragraph m:oMathPara holds zones, its
// properties and Word runs.
//
// An argument keeps the name it was read under and writes it back; one never
// read writes nothing. Nested arguments count against the body model's
// nesting limit: content beyond it is skipped (and logged).
#include <string>

#include "ooxml/common/WritingElement.h"
#include "ooxml/docx/logic/ElementMacros.h"

namespace OOX::Logic
{
    class CMathArgNodes : public WritingElementWithChilds<>
    {
    public:
        explicit CMathArgNodes(OOX::Document* pMainDocument = nullptr) noexcept;
        explicit CMathArgNodes(XmlUtils::CXmlLiteReader& oReader);
        explicit CMathArgNodes(XmlUtils::CXmlNode& oNode);
        CMathArgNodes(const CMathArgNodes&) = delete;
        CMathArgNodes& operator=(const CMathArgNodes&) = delete;
        ~CMathArgNodes() override;

        // The name and its kind, then the children in document order.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override
        {
            std::wstring sXml;
            AppendXmlText(sXml);
            return sXml;
        }
        // "<" + name + ">", the children, "</" + name + ">"; nothing when the
        // name is empty.
        void AppendXmlText(std::wstring& sOut) const override;
        OOX::EElementType ElementKind() const override { return m_eType; }

        OOX::EElementType m_eType = et_Unknown;
        std::wstring m_sNodeName;
    };

#define DOCX_MATH_ARG_CLASS(Name, eKind)                                                                               \
    class Name : public CMathArgNodes                                                                                  \
    {                                                                                                                  \
    public:                                                                                                            \
        explicit Name(OOX::Document* pMainDocument = nullptr) noexcept : CMathArgNodes(pMainDocument) {}               \
        explicit Name(XmlUtils::CXmlLiteReader& oReader) : CMathArgNodes(oReader) {}                                   \
        explicit Name(XmlUtils::CXmlNode& oNode) : CMathArgNodes(oNode) {}                                             \
        OOX::EElementType ElementKind() const override { return eKind; }                                               \
    };
    DOCX_MATH_ARG_CLASS(COMath, et_Logic_COMath)
    DOCX_MATH_ARG_CLASS(CDeg, et_m_deg)
    DOCX_MATH_ARG_CLASS(CDen, et_m_den)
    DOCX_MATH_ARG_CLASS(CElement, et_m_e)
    DOCX_MATH_ARG_CLASS(CFName, et_m_fName)
    DOCX_MATH_ARG_CLASS(CLim, et_m_lim)
    DOCX_MATH_ARG_CLASS(CNum, et_m_num)
    DOCX_MATH_ARG_CLASS(CSub, et_m_sub)
    DOCX_MATH_ARG_CLASS(CSup, et_m_sup)
#undef DOCX_MATH_ARG_CLASS

    // m:oMathPara: its zones, properties and Word runs in document order.
    class COMathPara : public WritingElementWithChilds<>
    {
    public:
        explicit COMathPara(OOX::Document* pMainDocument = nullptr) noexcept;
        explicit COMathPara(XmlUtils::CXmlLiteReader& oReader);
        explicit COMathPara(XmlUtils::CXmlNode& oNode);
        COMathPara(const COMathPara&) = delete;
        COMathPara& operator=(const COMathPara&) = delete;
        ~COMathPara() override;
        DOCX_ELEMENT_OPERATIONS()
    };
}
