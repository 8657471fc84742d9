#include "ooxml/docx/math/MathSettings.h"

#include <unordered_map>

#include "ooxml/common/XmlEscape.h"
#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/math/MathBottomNodes.h"
#include "ooxml/docx/math/MathTable.h"
#include "ooxml/simpletypes/SimpleTypes_MathKeywords.h"
#include "ooxml/simpletypes/SimpleTypes_SharedMeasures.h"
#include "ooxml/simpletypes/SimpleTypes_SharedOnOff.h"

namespace OOX::Logic
{
    namespace
    {
        namespace M = MathTable;

        using Setting = M::ChildMaker;
        template<class T>
        constexpr Setting Make()
        {
            return M::MakerOf<T>();
        }
        template<class T, int N>
        using Leaf = CMathBottomNodesEx<T, N>;
        using Twips = SimpleTypes::CTwipsMeasure;
        using OnOff = SimpleTypes::COnOff<0>;

        const std::unordered_map<std::wstring_view, Setting>& Settings()
        {
            static const std::unordered_map<std::wstring_view, Setting> map = {
                {L"m:brkBin", Make<Leaf<SimpleTypes::CBreakBin<2>, 290>>()},
                {L"m:brkBinSub", Make<Leaf<SimpleTypes::CBreakBinSub<2>, 291>>()},
                {L"m:defJc", Make<Leaf<SimpleTypes::CMJc<1>, 299>>()},
                {L"m:dispDef", Make<Leaf<OnOff, 304>>()},
                {L"m:interSp", Make<Leaf<Twips, 322>>()},
                {L"m:intLim", Make<Leaf<SimpleTypes::CLimLoc<0>, 323>>()},
                {L"m:intraSp", Make<Leaf<Twips, 324>>()},
                {L"m:lMargin", Make<Leaf<Twips, 333>>()},
                {L"m:mathFont", Make<CMathFont>()},
                {L"m:naryLim", Make<Leaf<SimpleTypes::CLimLoc<0>, 345>>()},
                {L"m:postSp", Make<Leaf<Twips, 359>>()},
                {L"m:preSp", Make<Leaf<Twips, 360>>()},
                {L"m:rMargin", Make<Leaf<Twips, 364>>()},
                {L"m:smallFrac", Make<Leaf<OnOff, 372>>()},
                {L"m:wrapIndent", Make<Leaf<Twips, 394>>()},
                {L"m:wrapRight", Make<Leaf<OnOff, 395>>()},
            };
            return map;
        }
    }

    // ---- m:mathPr ----
    CMathPr::CMathPr() noexcept : WritingElementWithChilds<>(nullptr) {}
    CMathPr::CMathPr(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr) { ReadStream(oReader); }
    CMathPr::CMathPr(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }
    CMathPr::~CMathPr() = default;

    void CMathPr::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        M::ReadItems(oReader,
                     [this](const std::wstring& sName, XmlUtils::CXmlLiteReader& oChild)
                     {
                         const auto& map = Settings();
                         const auto it = map.find(sName);
                         if (it == map.end()) return false;
                         m_arrItems.push_back(it->second.stream(oChild));
                         return true;
                     });
    }

    void CMathPr::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        M::ReadItemNodes(oNode,
                         [this](const std::wstring& sName, XmlUtils::CXmlNode& oChild)
                         {
                             const auto& map = Settings();
                             const auto it = map.find(sName);
                             if (it == map.end()) return false;
                             m_arrItems.push_back(it->second.node(oChild));
                             return true;
                         });
    }

    void CMathPr::AppendXmlText(std::wstring& sOut) const { M::WriteItems(sOut, L"m:mathPr", m_arrItems); }
    OOX::EElementType CMathPr::ElementKind() const { return et_m_mathPr; }

    // ---- m:mathFont ----
    CMathFont::CMathFont(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CMathFont::CMathFont(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CMathFont::~CMathFont() = default;

    void CMathFont::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        AttrSupport::ForEachAttribute(oReader,
                                      [&](const std::wstring& sName, const std::wstring& sValue)
                                      {
                                          if (sName != L"m:val") return true;
                                          m_val = std::wstring(sValue.c_str());
                                          return false;
                                      });
        AttrSupport::SkipToEnd(oReader);
    }

    void CMathFont::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring sValue;
        if (oNode.GetAttributeIfExist(L"m:val", sValue)) m_val = std::wstring(sValue.c_str());
    }

    void CMathFont::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<m:mathFont";
        if (m_val.IsSet())
        {
            sOut += L" m:val=\"";
            NSCommon::AppendEscapedXmlAttribute(sOut, *m_val);
            sOut += L'"';
        }
        sOut += L" />";
    }
    OOX::EElementType CMathFont::ElementKind() const { return et_m_mathFont; }
}
