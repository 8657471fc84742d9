#pragma once
// Boolean values: the on/off value of all OOXML models (COnOff), the VML
// true/false value (CTrueFalse) and xml:space (CXmlSpace).

#include "ooxml/simpletypes/SimpleTypes_Base.h"

namespace SimpleTypes
{
    enum EOnOff : int
    {
        onoffFalse = 0,
        onoffTrue = 1
    };
    enum ETrueFalse : int
    {
        booleanFalse = 0,
        booleanTrue = 1
    };
    enum EXmlSpace : int
    {
        xmlspaceDefault = 0,
        xmlspacePreserve = 1
    };

    extern const KeywordSpec kCOnOffSpec;
    extern const KeywordSpec kCTrueFalseSpec;
    extern const KeywordSpec kCXmlSpaceSpec;

    namespace Detail
    {
        // Looks a narrow text up in a keyword table (ASCII texts only).
        bool KeywordFindBytes(const KeywordSpec& spec, const char* text, int& value);
        std::wstring OnOffStyled(int value, int style);
    }

    // "true", "True", "1", "t", "on" give 1; "false", "False", "0", "f", "off"
    // give 0; any other text gives the default.
    template<int D = 0>
    class COnOff : public CKeywordValue<CSimpleType<EOnOff, D>, kCOnOffSpec, D>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(COnOff)
        explicit COnOff(bool b) { this->m_eValue = b ? onoffTrue : onoffFalse; }

        virtual EOnOff ParseValueBytes(const char* pText)
        {
            int v;
            this->m_eValue = Detail::KeywordFindBytes(kCOnOffSpec, pText, v) ? EOnOff(v) : EOnOff(D);
            return this->m_eValue;
        }
        // 0 "true"/"false", 1 "t"/"f", 2 "on"/"off", 3 "1"/"0"; other styles "false".
        std::wstring ValueToStyledString(int nStyle) const { return Detail::OnOffStyled(this->m_eValue, nStyle); }
        bool ToBool() const { return this->m_eValue == onoffTrue; }
    };

    // VML booleans: "t", "true", "True" give 1, every other text 0; prints
    // "t" or "f".
    template<int D = 0>
    class CTrueFalse : public CKeywordValue<CSimpleType<ETrueFalse, D>, kCTrueFalseSpec, D>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CTrueFalse)
        bool ToBool() const { return this->m_eValue == booleanTrue; }
    };

    template<int D = 0>
    class CXmlSpace : public CKeywordValue<CSimpleType<EXmlSpace, D>, kCXmlSpaceSpec, D>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CXmlSpace)
        // Narrow form used by the streamed cell readers.
        EXmlSpace ParseValueBytes(const char* pText)
        {
            int v;
            this->m_eValue = Detail::KeywordFindBytes(kCXmlSpaceSpec, pText, v) ? EXmlSpace(v) : xmlspaceDefault;
            return this->m_eValue;
        }
    };
}
