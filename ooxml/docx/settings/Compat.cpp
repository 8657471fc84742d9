#include "ooxml/docx/settings/Compat.h"

#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/ChildTable.h"

namespace OOX::Settings
{
    namespace
    {
        namespace Attr = ComplexTypes::Attr;
        namespace C = Logic::Children;

        const Attr::Entry<CCompatSetting> kCompatSetting[] = {
            Attr::Bind<CCompatSetting, &CCompatSetting::m_sName>(L"w:name"),
            Attr::Bind<CCompatSetting, &CCompatSetting::m_sUri>(L"w:uri"),
            Attr::Bind<CCompatSetting, &CCompatSetting::m_sVal>(L"w:val"),
        };

        const C::Entry<CCompat> kCompat[] = {
#define DOCX_COMPAT_OPTION(Member, sName) C::Holder<CCompat, &CCompat::m_o##Member>(sName),
#include "ooxml/docx/settings/CompatOptions.def"
#undef DOCX_COMPAT_OPTION
            C::ElementList<CCompat, &CCompat::m_arrCompatSettings>(L"w:compatSetting"),
        };
        const C::CIndex<CCompat>& CompatIndex()
        {
            static const C::CIndex<CCompat> index(kCompat);
            return index;
        }
    }

    DOCX_SETTINGS_ELEMENT_IMPL(CCompatSetting, kCompatSetting, L"w:compatSetting", true)

    CCompat::~CCompat() = default;
    void CCompat::ReadStream(XmlUtils::CXmlLiteReader& oReader) { C::ReadStream(*this, oReader, CompatIndex()); }
    std::wstring CCompat::ToXmlText() const
    {
        std::wstring sOut = L"<w:compat>";
        C::Write<CCompat>(*this, sOut, kCompat);
        sOut += L"</w:compat>";
        return sOut;
    }
}
