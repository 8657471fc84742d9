#pragma once
// Office Math in the body: m:oMath and m:oMathPara, the math run m:r and the
// revision marks of a math run. Declared here with what the body model
// touches (and the revision attributes of the marks); the math content and
// its writing come with the math part of the model (until then it is passed
// over and written as nothing).
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/DeclaredElement.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"
#include "ooxml/simpletypes/SimpleTypes_SharedText.h"

namespace OOX::Logic
{
#define DOCX_MATH_CONTAINER_CLASS(Name, eKind)                                                                         \
    class Name : public WritingElementWithChilds<>                                                                     \
    {                                                                                                                  \
    public:                                                                                                            \
        explicit Name(OOX::Document* pMainDocument = nullptr) noexcept : WritingElementWithChilds<>(pMainDocument) {}  \
        explicit Name(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr)                         \
        {                                                                                                              \
            ReadStream(oReader);                                                                                       \
        }                                                                                                              \
        explicit Name(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }            \
        DOCX_DECLARED_ELEMENT_OPERATIONS()                                                                             \
        OOX::EElementType ElementKind() const override { return eKind; }                                               \
    };
    DOCX_MATH_CONTAINER_CLASS(COMath, et_Logic_COMath)
    DOCX_MATH_CONTAINER_CLASS(COMathPara, et_m_oMathPara)
#undef DOCX_MATH_CONTAINER_CLASS

    // m:r, the math run.
    class CMRun : public WritingElement
    {
    public:
        explicit CMRun(OOX::Document* pMainDocument = nullptr) noexcept : WritingElement(pMainDocument) {}
        explicit CMRun(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
        explicit CMRun(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
        DOCX_DECLARED_ELEMENT_OPERATIONS()
        OOX::EElementType ElementKind() const override { return et_m_r; }
    };

    // w:ins and w:del inside a math run: the revision attributes and the one
    // math run they mark. Both answer the kind of w:ins (they are members of
    // a math run, never list items).
    class CMRevision : public WritingElement
    {
    public:
        explicit CMRevision(OOX::Document* pMainDocument) noexcept : WritingElement(pMainDocument) {}
        CMRevision(const CMRevision&) = delete;
        CMRevision& operator=(const CMRevision&) = delete;
        ~CMRevision() override;

        // The attributes, then the content passed over.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        // The attributes, then the math run read from this same node.
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override { return std::wstring(); }
        void AppendXmlText(std::wstring&) const override {}
        OOX::EElementType ElementKind() const override { return et_Logic_CIns; }
        // "w:author", "w:date", "w:id" and "qsuserid".
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<std::wstring> m_sAuthor;
        NSCommon::nullable<SimpleTypes::CDateTime> m_oDate;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oId;
        NSCommon::nullable<std::wstring> m_sUserId;
        NSCommon::nullable<CMRun> m_oRun;
    };

#define DOCX_MATH_REVISION_CLASS(Name)                                                                                 \
    class Name : public CMRevision                                                                                     \
    {                                                                                                                  \
    public:                                                                                                            \
        explicit Name(OOX::Document* pMainDocument = nullptr) noexcept : CMRevision(pMainDocument) {}                  \
        explicit Name(XmlUtils::CXmlLiteReader& oReader) : CMRevision(nullptr) { ReadStream(oReader); }                \
        explicit Name(XmlUtils::CXmlNode& oNode) : CMRevision(nullptr) { ReadNode(oNode); }                            \
    };
    DOCX_MATH_REVISION_CLASS(CMIns)
    DOCX_MATH_REVISION_CLASS(CMDel)
#undef DOCX_MATH_REVISION_CLASS
}
