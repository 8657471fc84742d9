#include "ooxml/simpletypes/SimpleTypes_SharedOnOff.h"

#include "ooxml/simpletypes/SimpleTypes_Tables.h"

#include <cstring>

namespace SimpleTypes
{
#define ST_ONOFF_PRINT(X) X(onoffFalse, 0, L"false") X(onoffTrue, 1, L"true")
#define ST_ONOFF_PARSE(A)                                                                                              \
    A(1, L"true")                                                                                                      \
    A(1, L"True") A(1, L"1") A(1, L"t") A(1, L"on") A(0, L"false") A(0, L"False") A(0, L"0") A(0, L"f") A(0, L"off")
    SIMPLETYPES_SPEC2(kCOnOffSpec, ST_ONOFF_PRINT, ST_ONOFF_PARSE, ::SimpleTypes::kParseDefault, L"false")

#define ST_TRUEFALSE_PRINT(X) X(booleanFalse, 0, L"f") X(booleanTrue, 1, L"t")
#define ST_TRUEFALSE_PARSE(A) A(1, L"t") A(1, L"true") A(1, L"True")
    SIMPLETYPES_SPEC2(kCTrueFalseSpec, ST_TRUEFALSE_PRINT, ST_TRUEFALSE_PARSE, 0, L"f")

#define ST_XMLSPACE(X) X(xmlspaceDefault, 0, L"default") X(xmlspacePreserve, 1, L"preserve")
    SIMPLETYPES_SPEC(kCXmlSpaceSpec, ST_XMLSPACE, , 0, L"default")

    namespace Detail
    {
        bool KeywordFindBytes(const KeywordSpec& spec, const char* text, int& value)
        {
            if (!text) return false;
            const std::size_t n = std::strlen(text);
            if (n > 64) return false;
            wchar_t wide[64];
            for (std::size_t i = 0; i < n; ++i)
            {
                const unsigned char c = (unsigned char)text[i];
                if (c >= 0x80) return false;  // every keyword is ASCII
                wide[i] = wchar_t(c);
            }
            return KeywordFind(spec, std::wstring_view(wide, n), value);
        }

        std::wstring OnOffStyled(int value, int style)
        {
            const bool on = (value == 1);
            switch (style)
            {
                case 0: return on ? L"true" : L"false";
                case 1: return on ? L"t" : L"f";
                case 2: return on ? L"on" : L"off";
                case 3: return on ? L"1" : L"0";
                default: return L"false";
            }
        }
    }
}
