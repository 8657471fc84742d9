// The attributes of the extended chart's axis and data elements.
#include <gtest/gtest.h>

#include "ooxml/charts/ChartExAttributes.h"
#include "platform/bedrock/Xml.h"

using namespace OOX::Spreadsheet::ChartEx;

namespace
{
    template<class T>
    T Read(const std::wstring& sXml)
    {
        XmlUtils::CXmlLiteReader oReader;
        EXPECT_TRUE(oReader.FromString(sXml) && oReader.ReadNextNode());
        T oElement;
        oElement.ReadStream(oReader);
        return oElement;
    }
}

TEST(ChartExAttributes, AxisHiddenAndId)
{
    struct Case
    {
        const wchar_t* attribute;
        int hidden;  // -1 unset, 0 false, 1 true
    };
    const Case cases[] = {
        {L"hidden='1'", 1},
        {L"hidden='true'", 1},
        {L"hidden='ON'", 1},
        {L"hidden='True'", 1},
        {L"hidden='t'", 1},
        {L"hidden='0'", 0},
        {L"hidden='false'", 0},
        {L"hidden='off'", 0},
        {L"hidden='yes'", 0},
        {L"hidden=''", -1},
        {L"", -1},
        {L"cx:hidden='1'", 1},
        {L"other:hidden='on'", 1},
    };
    for (const Case& c : cases)
    {
        const CAxis oAxis = Read<CAxis>(std::wstring(L"<cx:axis xmlns:cx='c' xmlns:other='o' id='3' ") + c.attribute +
                                        L"><cx:catScaling/><cx:title/></cx:axis>");
        SCOPED_TRACE(std::string(c.attribute, c.attribute + std::wcslen(c.attribute)));
        ASSERT_TRUE(oAxis.m_id.IsSet());
        EXPECT_EQ(oAxis.m_id->GetValue(), 3);
        if (c.hidden < 0)
            EXPECT_FALSE(oAxis.m_hidden.IsSet());
        else
        {
            ASSERT_TRUE(oAxis.m_hidden.IsSet());
            EXPECT_EQ(*oAxis.m_hidden, c.hidden == 1);
        }
    }
    EXPECT_FALSE(Read<CAxis>(L"<cx:axis xmlns:cx='c'/>").m_id.IsSet());
}

TEST(ChartExAttributes, DataId)
{
    EXPECT_EQ(Read<CData>(L"<cx:data xmlns:cx='c' id='0'><cx:numDim type='val'/></cx:data>").m_id->GetValue(), 0);
    EXPECT_EQ(Read<CData>(L"<cx:data xmlns:cx='c' cx:id='2147483647'/>").m_id->GetValue(), 2147483647);
    EXPECT_FALSE(Read<CData>(L"<cx:data xmlns:cx='c'/>").m_id.IsSet());
}
