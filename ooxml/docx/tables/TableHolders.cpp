#include "ooxml/docx/tables/TableHolders.h"

#include "ooxml/docx/properties/HolderImpl.h"
#include "ooxml/simpletypes/ComplexTypes_ValueHolder.h"

namespace ComplexTypes::Word
{
    template class CValueHolder<SimpleTypes::CTblOverlap<2>>;
    template class CValueHolder<SimpleTypes::CMerge<0>>;

    namespace
    {
        using Attr::Bind;

        const Attr::Entry<CTblLook> kTblLook[] = {
            Bind<CTblLook, &CTblLook::m_oFirstColumn>(L"w:firstColumn"),
            Bind<CTblLook, &CTblLook::m_oFirstRow>(L"w:firstRow"),
            Bind<CTblLook, &CTblLook::m_oLastColumn>(L"w:lastColumn"),
            Bind<CTblLook, &CTblLook::m_oLastRow>(L"w:lastRow"),
            Bind<CTblLook, &CTblLook::m_oNoHBand>(L"w:noHBand"),
            Bind<CTblLook, &CTblLook::m_oNoVBand>(L"w:noVBand"),
            Bind<CTblLook, &CTblLook::m_oVal>(L"w:val"),
        };

        const Attr::Entry<CTblPPr> kTblPPr[] = {
            Bind<CTblPPr, &CTblPPr::m_oBottomFromText>(L"w:bottomFromText"),
            Bind<CTblPPr, &CTblPPr::m_oHorzAnchor>(L"w:horzAnchor"),
            Bind<CTblPPr, &CTblPPr::m_oLeftFromText>(L"w:leftFromText"),
            Bind<CTblPPr, &CTblPPr::m_oRightFromText>(L"w:rightFromText"),
            Bind<CTblPPr, &CTblPPr::m_oTblpX>(L"w:tblpX"),
            Bind<CTblPPr, &CTblPPr::m_oTblpXSpec>(L"w:tblpXSpec"),
            Bind<CTblPPr, &CTblPPr::m_oTblpY>(L"w:tblpY"),
            Bind<CTblPPr, &CTblPPr::m_oTblpYSpec>(L"w:tblpYSpec"),
            Bind<CTblPPr, &CTblPPr::m_oTopFromText>(L"w:topFromText"),
            Bind<CTblPPr, &CTblPPr::m_oVertAnchor>(L"w:vertAnchor"),
        };

        const Attr::Entry<CHeight> kHeight[] = {
            Bind<CHeight, &CHeight::m_oHRule>(L"w:hRule"),
            Bind<CHeight, &CHeight::m_oVal>(L"w:val"),
        };

        // A position's value in whole twips.
        int Twips(const SimpleTypes::CSignedTwipsMeasure& oMeasure)
        {
            return SimpleTypes::Num::TruncToInt32(oMeasure.GetValue() * 20.0);
        }
    }

    DOCX_TABLE_HOLDER_IMPL(CTblLook, kTblLook, false, true)
    DOCX_TABLE_HOLDER_IMPL(CHeight, kHeight, false, true)

    int CTblLook::GetValue() const
    {
        if (m_oVal.IsSet()) return m_oVal->GetValue();
        int nValue = 0;
        const auto on = [](const NSCommon::nullable<SimpleTypes::COnOff<0>>& flag)
        { return flag.IsSet() && flag->ToBool(); };
        if (on(m_oFirstRow)) nValue |= 0x0020;
        if (on(m_oLastRow)) nValue |= 0x0040;
        if (on(m_oFirstColumn)) nValue |= 0x0080;
        if (on(m_oLastColumn)) nValue |= 0x0100;
        if (on(m_oNoHBand)) nValue |= 0x0200;
        if (on(m_oNoVBand)) nValue |= 0x0400;
        return nValue;
    }

    // ---- floating position ----
    CTblPPr::CTblPPr(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
    CTblPPr::CTblPPr(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
    CTblPPr::~CTblPPr() = default;
    void CTblPPr::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Attr::ReadNode<CTblPPr>(oNode, *this, kTblPPr);
        NormalizePosition();
    }
    std::wstring CTblPPr::ToXmlText() const { return Attr::Write<CTblPPr>(*this, kTblPPr); }
    void CTblPPr::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CTblPPr>(oReader, *this, kTblPPr, false);
    }
    void CTblPPr::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        Attr::SkipToEnd(oReader);
        NormalizePosition();
    }

    void CTblPPr::NormalizePosition()
    {
        if (!m_oHorzAnchor.IsSet())
        {
            m_oHorzAnchor.Init();
            m_oHorzAnchor->SetValue(SimpleTypes::hanchorText);
        }
        if (!m_oVertAnchor.IsSet())
        {
            m_oVertAnchor.Init();
            m_oVertAnchor->SetValue(SimpleTypes::vanchorMargin);
        }
        if (!m_oTblpXSpec.IsSet())
        {
            if (!m_oTblpX.IsSet()) m_oTblpX.Init();
            int nAlign = -1;
            switch (Twips(*m_oTblpX))
            {
                case 0: nAlign = SimpleTypes::xalignLeft; break;
                case -4: nAlign = SimpleTypes::xalignCenter; break;
                case -8: nAlign = SimpleTypes::xalignRight; break;
                case -12: nAlign = SimpleTypes::xalignInside; break;
                case -16: nAlign = SimpleTypes::xalignOutside; break;
                default: break;
            }
            if (nAlign >= 0)
            {
                m_oTblpX.Reset();
                m_oTblpXSpec.Init();
                m_oTblpXSpec->SetValue(SimpleTypes::EXAlign(nAlign));
            }
        }
        if (!m_oTblpYSpec.IsSet())
        {
            if (!m_oTblpY.IsSet()) m_oTblpY.Init();
            int nAlign = -1;
            switch (Twips(*m_oTblpY))
            {
                case 0: m_oVertAnchor->SetValue(SimpleTypes::vanchorText); break;
                case -4: nAlign = SimpleTypes::yalignTop; break;
                case -8: nAlign = SimpleTypes::yalignCenter; break;
                case -12: nAlign = SimpleTypes::yalignBottom; break;
                case -16: nAlign = SimpleTypes::yalignInside; break;
                case -20: nAlign = SimpleTypes::yalignOutside; break;
                default: break;
            }
            if (nAlign >= 0)
            {
                m_oTblpY.Reset();
                m_oTblpYSpec.Init();
                m_oTblpYSpec->SetValue(SimpleTypes::EYAlign(nAlign));
            }
        }
    }
}
