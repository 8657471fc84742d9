#include "ooxml/docx/math/MathBottomNodes.h"

#include <type_traits>

#include "ooxml/common/XmlEscape.h"
#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/simpletypes/SimpleTypes_MathKeywords.h"
#include "ooxml/simpletypes/SimpleTypes_SharedKeywords.h"
#include "ooxml/simpletypes/SimpleTypes_SharedMeasures.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"
#include "ooxml/simpletypes/SimpleTypes_SharedText.h"

namespace OOX::Logic
{
    namespace
    {
        struct LeafName
        {
            int kind;
            const wchar_t* name;
        };
        // Every math leaf kind with its element name, and "m:deg".
        constexpr LeafName kLeafNames[] = {
            {277, L"m:aln"},       {278, L"m:alnScr"},     {280, L"m:argSz"},     {283, L"m:baseJc"},
            {284, L"m:begChr"},    {290, L"m:brkBin"},     {291, L"m:brkBinSub"}, {292, L"m:cGp"},
            {293, L"m:cGpRule"},   {294, L"m:chr"},        {295, L"m:count"},     {296, L"m:cSp"},
            {299, L"m:defJc"},     {300, L"m:deg"},        {301, L"m:degHide"},   {303, L"m:diff"},
            {304, L"m:dispDef"},   {307, L"m:endChr"},     {317, L"m:grow"},      {318, L"m:hideBot"},
            {319, L"m:hideLeft"},  {320, L"m:hideRight"},  {321, L"m:hideTop"},   {322, L"m:interSp"},
            {323, L"m:intLim"},    {324, L"m:intraSp"},    {325, L"m:jc"},        {327, L"m:limLoc"},
            {332, L"m:lit"},       {333, L"m:lMargin"},    {337, L"m:maxDist"},   {339, L"m:mcJc"},
            {345, L"m:naryLim"},   {347, L"m:noBreak"},    {348, L"m:nor"},       {350, L"m:objDist"},
            {354, L"m:opEmu"},     {357, L"m:plcHide"},    {358, L"m:pos"},       {359, L"m:postSp"},
            {360, L"m:preSp"},     {364, L"m:rMargin"},    {366, L"m:rSp"},       {367, L"m:rSpRule"},
            {368, L"m:scr"},       {369, L"m:sepChr"},     {370, L"m:show"},      {371, L"m:shp"},
            {372, L"m:smallFrac"}, {381, L"m:strikeBLTR"}, {382, L"m:strikeH"},   {383, L"m:strikeTLBR"},
            {384, L"m:strikeV"},   {385, L"m:sty"},        {387, L"m:subHide"},   {389, L"m:supHide"},
            {391, L"m:transp"},    {392, L"m:type"},       {393, L"m:vertJc"},    {394, L"m:wrapIndent"},
            {395, L"m:wrapRight"}, {396, L"m:zeroAsc"},    {397, L"m:zeroDesc"},  {398, L"m:zeroWid"},
        };
    }

    std::wstring MathLeafElementName(int nKind)
    {
        for (const LeafName& e : kLeafNames)
            if (e.kind == nKind) return e.name;
        return std::wstring();
    }

    template<class T>
    CMathBottomNodes<T>::~CMathBottomNodes() = default;

    template<class T>
    void CMathBottomNodes<T>::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        AttrSupport::ForEachAttribute(oReader,
                                      [&](const std::wstring& sName, const std::wstring& sValue)
                                      {
                                          if (sName != L"m:val") return true;
                                          ComplexTypes::Attr::ReadValue(m_val, sValue);
                                          return false;
                                      });
        AttrSupport::SkipToEnd(oReader);
    }

    template<class T>
    void CMathBottomNodes<T>::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring sValue;
        if (oNode.GetAttributeIfExist(L"m:val", sValue)) ComplexTypes::Attr::ReadValue(m_val, sValue);
    }

    template<class T>
    void CMathBottomNodes<T>::AppendXmlText(std::wstring& sOut) const
    {
        if (m_sNodeName.empty()) return;
        sOut += L'<';
        sOut += m_sNodeName;
        if (m_val.IsSet())
        {
            sOut += L" m:val=\"";
            if constexpr (std::is_same_v<T, SimpleTypes::CMChar>)
                NSCommon::AppendEscapedXmlAttribute(sOut, m_val->GetValue());
            else
                sOut += m_val->ValueToString();
            sOut += L'"';
        }
        sOut += L"/>";
    }

    // Every value type of the math leaves.
    template class CMathBottomNodes<SimpleTypes::COnOff<0>>;
    template class CMathBottomNodes<SimpleTypes::CUnSignedInteger<0>>;
    template class CMathBottomNodes<SimpleTypes::CShp<0>>;
    template class CMathBottomNodes<SimpleTypes::CSpacingRule<0>>;
    template class CMathBottomNodes<SimpleTypes::CXAlign<2>>;
    template class CMathBottomNodes<SimpleTypes::CMJc<1>>;
    template class CMathBottomNodes<SimpleTypes::CBreakBin<2>>;
    template class CMathBottomNodes<SimpleTypes::CBreakBinSub<2>>;
    template class CMathBottomNodes<SimpleTypes::CFType<0>>;
    template class CMathBottomNodes<SimpleTypes::CInteger255<1>>;
    template class CMathBottomNodes<SimpleTypes::CInteger2<0>>;
    template class CMathBottomNodes<SimpleTypes::CLimLoc<0>>;
    template class CMathBottomNodes<SimpleTypes::CMChar>;
    template class CMathBottomNodes<SimpleTypes::CScript<3>>;
    template class CMathBottomNodes<SimpleTypes::CStyle<1>>;
    template class CMathBottomNodes<SimpleTypes::CTopBot<0>>;
    template class CMathBottomNodes<SimpleTypes::CTwipsMeasure>;
    template class CMathBottomNodes<SimpleTypes::CYAlign<5>>;
}
