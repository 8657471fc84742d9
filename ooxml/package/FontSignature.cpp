#include "ooxml/common/XmlEscape.h"
#include "ooxml/package/Font.h"
#include "platform/bedrock/Xml.h"

namespace OOX
{
    namespace
    {
        // The first "w:val" of the element the reader stands on.
        bool FirstVal(XmlUtils::CXmlLiteReader& oReader, std::wstring& sValue)
        {
            bool bFound = false;
            if (oReader.GetAttributesCount() > 0 && oReader.MoveToFirstAttribute())
            {
                do
                {
                    if (oReader.GetName() == L"w:val")
                    {
                        sValue = oReader.GetText();
                        bFound = true;
                        break;
                    }
                } while (oReader.MoveToNextAttribute());
                oReader.MoveToElement();
            }
            return bFound;
        }

        template<class T>
        void SetParsed(NSCommon::nullable<T>& oMember, const std::wstring& sText)
        {
            T oValue;
            std::wstring sCopy(sText.c_str());
            oValue.ParseValue(sCopy);
            oMember = oValue;
        }

        // The value of a child ("w:altName" ...) into its member.
        void SetChildValue(CFont& oFont, const std::wstring& sName, const std::wstring& sValue)
        {
            if (sName == L"w:altName")
                oFont.m_oAltName = std::wstring(sValue.c_str());
            else if (sName == L"w:charset")
                SetParsed(oFont.m_oCharset, sValue);
            else if (sName == L"w:family")
                SetParsed(oFont.m_oFamily, sValue);
            else if (sName == L"w:notTrueType")
                SetParsed(oFont.m_oNotTrueType, sValue);
            else if (sName == L"w:panose1")
                oFont.m_oPanose = SimpleTypes::CPanose(sValue);
            else if (sName == L"w:pitch")
                SetParsed(oFont.m_oPitch, sValue);
        }

        constexpr const wchar_t* kValueChildren[] = {L"w:altName",     L"w:charset", L"w:family",
                                                     L"w:notTrueType", L"w:panose1", L"w:pitch"};

        void AppendValueChild(std::wstring& sOut, const wchar_t* sName, const std::wstring& sValue)
        {
            sOut += L'<';
            sOut += sName;
            sOut += L" w:val=\"";
            NSCommon::AppendEscapedXmlAttribute(sOut, std::wstring_view(sValue.c_str()));
            sOut += L"\"/>";
        }

        template<class T>
        NSCommon::nullable<SimpleTypes::CLongHexNumber<>>* SignatureMember(CFont& oFont, const T& sName)
        {
            if (sName == L"w:csb0") return &oFont.m_oCsb0;
            if (sName == L"w:csb1") return &oFont.m_oCsb1;
            if (sName == L"w:usb0") return &oFont.m_oUsb0;
            if (sName == L"w:usb1") return &oFont.m_oUsb1;
            if (sName == L"w:usb2") return &oFont.m_oUsb2;
            if (sName == L"w:usb3") return &oFont.m_oUsb3;
            return nullptr;
        }
    }

    CFont::CFont(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CFont::~CFont() = default;

    void CFont::Reset()
    {
        m_sName = L"Arial";
        m_oCharset.Reset();
        m_oFamily.Reset();
        m_oPitch.Reset();
        m_oAltName.Reset();
        m_oNotTrueType.Reset();
        m_oPanose.Reset();
        m_oCsb0.Reset();
        m_oCsb1.Reset();
        m_oUsb0.Reset();
        m_oUsb1.Reset();
        m_oUsb2.Reset();
        m_oUsb3.Reset();
    }

    void CFont::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.GetAttributesCount() <= 0 || !oReader.MoveToFirstAttribute()) return;
        do
        {
            if (oReader.GetName() == L"w:name")
            {
                m_sName = oReader.GetText();
                break;
            }
        } while (oReader.MoveToNextAttribute());
        oReader.MoveToElement();
    }

    void CFont::LoadSignatureAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.GetAttributesCount() <= 0 || !oReader.MoveToFirstAttribute()) return;
        do
        {
            if (auto* pMember = SignatureMember(*this, oReader.GetName())) SetParsed(*pMember, oReader.GetText());
        } while (oReader.MoveToNextAttribute());
        oReader.MoveToElement();
    }

    void CFont::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        Reset();
        LoadAttributes(oReader);
        if (oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
        {
            const std::wstring sName = oReader.GetName();
            if (sName == L"w:sig")
            {
                LoadSignatureAttributes(oReader);
                continue;
            }
            std::wstring sValue;
            if (FirstVal(oReader, sValue)) SetChildValue(*this, sName, sValue);
        }
    }

    void CFont::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Reset();
        if (oNode.GetName() != L"w:font") return;
        std::wstring sValue;
        if (oNode.GetAttributeIfExist(L"w:name", sValue)) m_sName = sValue;
        for (const wchar_t* sName : kValueChildren)
        {
            XmlUtils::CXmlNode oChild;
            if (oNode.GetNode(sName, oChild) && oChild.GetAttributeIfExist(L"w:val", sValue))
                SetChildValue(*this, sName, sValue);
        }
        XmlUtils::CXmlNode oSignature;
        if (!oNode.GetNode(L"w:sig", oSignature)) return;
        for (const wchar_t* sName : {L"w:csb0", L"w:csb1", L"w:usb0", L"w:usb1", L"w:usb2", L"w:usb3"})
            if (oSignature.GetAttributeIfExist(sName, sValue))
                SetParsed(*SignatureMember(*this, std::wstring_view(sName)), sValue);
    }

    std::wstring CFont::ToXmlText() const
    {
        std::wstring sOut = L"<w:font w:name=\"";
        NSCommon::AppendEscapedXmlAttribute(sOut, std::wstring_view(m_sName.c_str()));
        sOut += L"\">";
        if (m_oAltName.IsSet()) AppendValueChild(sOut, L"w:altName", *m_oAltName);
        if (m_oCharset.IsSet()) AppendValueChild(sOut, L"w:charset", m_oCharset->ValueToString());
        if (m_oFamily.IsSet()) AppendValueChild(sOut, L"w:family", m_oFamily->ValueToString());
        if (m_oNotTrueType.IsSet()) AppendValueChild(sOut, L"w:notTrueType", m_oNotTrueType->ValueToString());
        if (m_oPanose.IsSet()) AppendValueChild(sOut, L"w:panose1", m_oPanose->ToString());
        if (m_oPitch.IsSet()) AppendValueChild(sOut, L"w:pitch", m_oPitch->ValueToString());
        if (m_oCsb0.IsSet() && m_oCsb1.IsSet() && m_oUsb0.IsSet() && m_oUsb1.IsSet() && m_oUsb2.IsSet() &&
            m_oUsb3.IsSet())
        {
            sOut += L"<w:sig w:usb0=\"" + m_oUsb0->ValueToString() + L"\" w:usb1=\"" + m_oUsb1->ValueToString() +
                    L"\" w:usb2=\"" + m_oUsb2->ValueToString() + L"\" w:usb3=\"" + m_oUsb3->ValueToString() +
                    L"\" w:csb0=\"" + m_oCsb0->ValueToString() + L"\" w:csb1=\"" + m_oCsb1->ValueToString() + L"\"/>";
        }
        sOut += L"</w:font>";
        return sOut;
    }
}
