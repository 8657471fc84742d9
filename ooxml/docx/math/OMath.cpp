#include "ooxml/docx/math/OMath.h"

#include "ooxml/docx/logic/AttrSupport.h"

namespace OOX::Logic
{
    namespace
    {
        namespace Attr = ComplexTypes::Attr;
        const Attr::Entry<CMRevision> kMRevision[] = {
            Attr::Bind<CMRevision, &CMRevision::m_sAuthor>(L"w:author"),
            Attr::Bind<CMRevision, &CMRevision::m_oDate>(L"w:date"),
            Attr::Bind<CMRevision, &CMRevision::m_oId>(L"w:id"),
            Attr::Bind<CMRevision, &CMRevision::m_sUserId>(L"qsuserid"),
        };
    }

    CMRevision::~CMRevision() = default;

    void CMRevision::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CMRevision>(oReader, *this, kMRevision, false);
    }

    void CMRevision::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        SkipNotReadYet(oReader);
    }

    void CMRevision::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Attr::ReadNode<CMRevision>(oNode, *this, kMRevision);
        m_oRun.AssignFromNode(oNode);
    }
}
