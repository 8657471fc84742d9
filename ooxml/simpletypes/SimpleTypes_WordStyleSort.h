#pragma once
// The style pane sort method of the document settings: each value has a name
// and a four-digit code; the printed form follows the writeNames flag.

#include "ooxml/simpletypes/SimpleTypes_Base.h"

namespace SimpleTypes
{
    enum EStyleSort : int
    {
        stylesortName = 0,
        stylesortPriority = 1,
        stylesortDefault = 2,
        stylesortFont = 3,
        stylesortBasedOn = 4,
        stylesortType = 5
    };
    extern const KeywordSpec kCStyleSortNameSpec;
    extern const KeywordSpec kCStyleSortCodeSpec;

    template<int D = 0>
    class CStyleSort : public CSimpleType<EStyleSort, D>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CStyleSort)
        // Names and codes are both accepted; any other text gives 0.
        EStyleSort ParseValue(std::wstring& s) override
        {
            writeNames = false;
            int v;
            if (!KeywordFind(kCStyleSortNameSpec, s, v) && !KeywordFind(kCStyleSortCodeSpec, s, v)) v = stylesortName;
            return this->m_eValue = EStyleSort(v);
        }
        std::wstring ValueToString() const override
        {
            return std::wstring(KeywordText(writeNames ? kCStyleSortNameSpec : kCStyleSortCodeSpec, this->m_eValue));
        }

        bool writeNames = false;
    };
}
