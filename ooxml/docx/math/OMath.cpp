#include "ooxml/docx/math/OMath.h"

#include <unordered_map>

#include "ooxml/docx/logic/ContentDispatch.h"
#include "ooxml/docx/logic/ReadSupport.h"
#include "ooxml/docx/logic/Run.h"
#include "ooxml/docx/math/MathRun.h"
#include "ooxml/docx/math/MathStructures.h"
#include "ooxml/docx/math/MathTable.h"
#include "platform/bedrock/Xml.h"

namespace OOX::Logic
{
    namespace
    {
        namespace M = MathTable;

        using MathChild = M::ChildMaker;
        template<class T>
        constexpr MathChild Child()
        {
            return M::MakerOf<T>();
        }

        // The math children of an argument or zone; the Word range marks and
        // revision containers among its children come from the body
        // model's dispatch (kWordChildren).
        const std::unordered_map<std::wstring_view, MathChild>& MathChildren()
        {
            static const std::unordered_map<std::wstring_view, MathChild> map = {
                {L"m:acc", Child<CAcc>()},
                {L"m:argPr", Child<CArgPr>()},
                {L"m:bar", Child<CBar>()},
                {L"m:borderBox", Child<CBorderBox>()},
                {L"m:box", Child<CBox>()},
                {L"m:ctrlPr", Child<CCtrlPr>()},
                {L"m:d", Child<CDelimiter>()},
                {L"m:eqArr", Child<CEqArr>()},
                {L"m:f", Child<CFraction>()},
                {L"m:func", Child<CFunc>()},
                {L"m:groupChr", Child<CGroupChr>()},
                {L"m:limLow", Child<CLimLow>()},
                {L"m:limUpp", Child<CLimUpp>()},
                {L"m:m", Child<CMatrix>()},
                {L"m:nary", Child<CNary>()},
                {L"m:oMath", Child<COMath>()},
                {L"m:oMathPara", Child<COMathPara>()},
                {L"m:phant", Child<CPhant>()},
                {L"m:r", Child<CMRun>()},
                {L"m:rad", Child<CRad>()},
                {L"m:sPre", Child<CSPre>()},
                {L"m:sSub", Child<CSSub>()},
                {L"m:sSubSup", Child<CSSubSup>()},
                {L"m:sSup", Child<CSSup>()},
            };
            return map;
        }

        // The Word children an argument takes: range marks and revision
        // containers (content controls, runs and the rest are passed over).
        constexpr std::wstring_view kWordChildren[] = {
            L"w:bookmarkEnd",
            L"w:bookmarkStart",
            L"w:commentRangeEnd",
            L"w:commentRangeStart",
            L"w:customXmlDelRangeEnd",
            L"w:customXmlDelRangeStart",
            L"w:customXmlInsRangeEnd",
            L"w:customXmlInsRangeStart",
            L"w:customXmlMoveFromRangeEnd",
            L"w:customXmlMoveFromRangeStart",
            L"w:customXmlMoveToRangeEnd",
            L"w:customXmlMoveToRangeStart",
            L"w:del",
            L"w:ins",
            L"w:moveFrom",
            L"w:moveFromRangeEnd",
            L"w:moveFromRangeStart",
            L"w:moveTo",
            L"w:moveToRangeEnd",
            L"w:moveToRangeStart",
            L"w:permEnd",
            L"w:permStart",
            L"w:proofErr",
        };

        WritingElement* NewWordChild(std::wstring_view sName)
        {
            for (std::wstring_view sWord : kWordChildren)
                if (sWord == sName) return CreateContentElement(sName, kContentTableMarks, nullptr);
            return nullptr;
        }

        EElementType ArgumentKind(std::wstring_view sName)
        {
            if (sName == L"m:deg") return et_m_deg;
            if (sName == L"m:den") return et_m_den;
            if (sName == L"m:e") return et_m_e;
            if (sName == L"m:fName") return et_m_fName;
            if (sName == L"m:lim") return et_m_lim;
            if (sName == L"m:num") return et_m_num;
            if (sName == L"m:oMath") return et_Logic_COMath;
            if (sName == L"m:sub") return et_m_sub;
            if (sName == L"m:sup") return et_m_sup;
            return et_Unknown;
        }
    }

    // ---- arguments and zones ----
    CMathArgNodes::CMathArgNodes(OOX::Document* pMainDocument) noexcept : WritingElementWithChilds<>(pMainDocument) {}
    CMathArgNodes::CMathArgNodes(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr)
    {
        ReadStream(oReader);
    }
    CMathArgNodes::CMathArgNodes(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }
    CMathArgNodes::~CMathArgNodes() = default;

    void CMathArgNodes::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_sNodeName = oReader.GetName();
        m_eType = ArgumentKind(m_sNodeName);
        if (oReader.IsEmptyNode()) return;
        CNestingGuard oGuard(oReader);
        if (oGuard.Refused()) return;
        M::ReadItems(oReader,
                     [this](const std::wstring& sName, XmlUtils::CXmlLiteReader& oChild)
                     {
                         const auto& map = MathChildren();
                         if (const auto it = map.find(sName); it != map.end())
                         {
                             m_arrItems.push_back(it->second.stream(oChild));
                             return true;
                         }
                         WritingElement* pItem = NewWordChild(sName);
                         if (!pItem) return false;
                         m_arrItems.push_back(pItem);
                         pItem->ReadStream(oChild);
                         return true;
                     });
    }

    void CMathArgNodes::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_sNodeName = oNode.GetName();
        m_eType = ArgumentKind(m_sNodeName);
        CNestingGuard oGuard;
        if (oGuard.Refused()) return;
        M::ReadItemNodes(oNode,
                         [this](const std::wstring& sName, XmlUtils::CXmlNode& oChild)
                         {
                             const auto& map = MathChildren();
                             if (const auto it = map.find(sName); it != map.end())
                             {
                                 m_arrItems.push_back(it->second.node(oChild));
                                 return true;
                             }
                             WritingElement* pItem = NewWordChild(sName);
                             if (!pItem) return false;
                             m_arrItems.push_back(pItem);
                             pItem->ReadNode(oChild);
                             return true;
                         });
    }

    void CMathArgNodes::AppendXmlText(std::wstring& sOut) const
    {
        if (m_sNodeName.empty()) return;
        M::WriteItems(sOut, m_sNodeName, m_arrItems);
    }

    // ---- m:oMathPara ----
    COMathPara::COMathPara(OOX::Document* pMainDocument) noexcept : WritingElementWithChilds<>(pMainDocument) {}
    COMathPara::COMathPara(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr)
    {
        ReadStream(oReader);
    }
    COMathPara::COMathPara(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }
    COMathPara::~COMathPara() = default;

    void COMathPara::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.IsEmptyNode()) return;
        CNestingGuard oGuard(oReader);
        if (oGuard.Refused()) return;
        M::ReadItems(oReader,
                     [this](const std::wstring& sName, XmlUtils::CXmlLiteReader& oChild)
                     {
                         if (sName == L"m:oMath")
                             m_arrItems.push_back(new COMath(oChild));
                         else if (sName == L"m:oMathParaPr")
                             m_arrItems.push_back(new COMathParaPr(oChild));
                         else if (sName == L"w:r")
                             m_arrItems.push_back(new CRun(oChild));
                         else
                             return false;
                         return true;
                     });
    }

    void COMathPara::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        CNestingGuard oGuard;
        if (oGuard.Refused()) return;
        M::ReadItemNodes(oNode,
                         [this](const std::wstring& sName, XmlUtils::CXmlNode& oChild)
                         {
                             if (sName == L"m:oMath")
                                 m_arrItems.push_back(new COMath(oChild));
                             else if (sName == L"m:oMathParaPr")
                                 m_arrItems.push_back(new COMathParaPr(oChild));
                             else if (sName == L"w:r")
                                 m_arrItems.push_back(new CRun(oChild));
                             else
                                 return false;
                             return true;
                         });
    }

    void COMathPara::AppendXmlText(std::wstring& sOut) const { M::WriteItems(sOut, L"m:oMathPara", m_arrItems); }

    OOX::EElementType COMathPara::ElementKind() const { return et_m_oMathPara; }
}
