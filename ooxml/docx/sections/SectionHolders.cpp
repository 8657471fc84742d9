#include "ooxml/docx/sections/SectionHolders.h"

#include "ooxml/docx/properties/HolderImpl.h"
#include "ooxml/simpletypes/ComplexTypes_ValueHolder.h"

namespace ComplexTypes::Word
{
    template class CValueHolder<SimpleTypes::CSectionMark<3>>;
    template class CValueHolder<SimpleTypes::CRestartNumber<0>>;

    namespace
    {
        using Attr::Bind;

        const Attr::Entry<CPageSz> kPageSz[] = {
            Bind<CPageSz, &CPageSz::m_oCode>(L"w:code"),
            Bind<CPageSz, &CPageSz::m_oH>(L"w:h"),
            Bind<CPageSz, &CPageSz::m_oOrient>(L"w:orient"),
            Bind<CPageSz, &CPageSz::m_oW>(L"w:w"),
        };

        const Attr::Entry<CPageMar> kPageMar[] = {
            Bind<CPageMar, &CPageMar::m_oBottom>(L"w:bottom"), Bind<CPageMar, &CPageMar::m_oFooter>(L"w:footer"),
            Bind<CPageMar, &CPageMar::m_oGutter>(L"w:gutter"), Bind<CPageMar, &CPageMar::m_oHeader>(L"w:header"),
            Bind<CPageMar, &CPageMar::m_oLeft>(L"w:left"),     Bind<CPageMar, &CPageMar::m_oRight>(L"w:right"),
            Bind<CPageMar, &CPageMar::m_oTop>(L"w:top"),
        };

        // The ten attributes of a page border line for a holder H.
#define DOCX_PAGE_BORDER_ATTRS(H)                                                                                      \
    Bind<H, &CPageBorder::m_oColor>(L"w:color"), Attr::BindOnOffDigit<H, &CPageBorder::m_oFrame>(L"w:frame"),          \
        Bind<H, &CPageBorder::m_oId>(L"r:id"), Attr::BindOnOffDigit<H, &CPageBorder::m_oShadow>(L"w:shadow"),          \
        Bind<H, &CPageBorder::m_oSpace>(L"w:space"), Bind<H, &CPageBorder::m_oSz>(L"w:sz"),                            \
        Bind<H, &CPageBorder::m_oThemeColor>(L"w:themeColor"), Bind<H, &CPageBorder::m_oThemeShade>(L"w:themeShade"),  \
        Bind<H, &CPageBorder::m_oThemeTint>(L"w:themeTint")

        const Attr::Entry<CPageBorder> kPageBorder[] = {
            DOCX_PAGE_BORDER_ATTRS(CPageBorder),
            Bind<CPageBorder, &CPageBorder::m_oVal>(L"w:val"),
        };
        const Attr::Entry<CTopPageBorder> kTopPageBorder[] = {
            DOCX_PAGE_BORDER_ATTRS(CTopPageBorder),
            Bind<CTopPageBorder, &CTopPageBorder::m_oTopLeft>(L"r:topLeft"),
            Bind<CTopPageBorder, &CTopPageBorder::m_oTopRight>(L"r:topRight"),
            Bind<CTopPageBorder, &CPageBorder::m_oVal>(L"w:val"),
        };
        const Attr::Entry<CBottomPageBorder> kBottomPageBorder[] = {
            Bind<CBottomPageBorder, &CBottomPageBorder::m_oBottomLeft>(L"r:bottomLeft"),
            Bind<CBottomPageBorder, &CBottomPageBorder::m_oBottomRight>(L"r:bottomRight"),
            DOCX_PAGE_BORDER_ATTRS(CBottomPageBorder),
            Bind<CBottomPageBorder, &CPageBorder::m_oVal>(L"w:val"),
        };
#undef DOCX_PAGE_BORDER_ATTRS

        const Attr::Entry<CColumn> kColumn[] = {
            Attr::BindWholeTwips<CColumn, &CColumn::m_oW>(L"w:w"),
            Attr::BindWholeTwips<CColumn, &CColumn::m_oSpace>(L"w:space"),
        };

        const Attr::Entry<CLineNumber> kLineNumber[] = {
            Bind<CLineNumber, &CLineNumber::m_oCountBy>(L"w:countBy"),
            Bind<CLineNumber, &CLineNumber::m_oDistance>(L"w:distance"),
            Bind<CLineNumber, &CLineNumber::m_oRestart>(L"w:restart"),
            Bind<CLineNumber, &CLineNumber::m_oStart>(L"w:start"),
        };

        const Attr::Entry<CPageNumber> kPageNumber[] = {
            Bind<CPageNumber, &CPageNumber::m_oChapSep>(L"w:chapSep"),
            Bind<CPageNumber, &CPageNumber::m_oChapStyle>(L"w:chapStyle"),
            Bind<CPageNumber, &CPageNumber::m_oFmt>(L"w:fmt"),
            Bind<CPageNumber, &CPageNumber::m_oStart>(L"w:start"),
        };

        const Attr::Entry<CDocGrid> kDocGrid[] = {
            Bind<CDocGrid, &CDocGrid::m_oCharSpace>(L"w:charSpace"),
            Bind<CDocGrid, &CDocGrid::m_oLinePitch>(L"w:linePitch"),
            Bind<CDocGrid, &CDocGrid::m_oType>(L"w:type"),
        };

        const Attr::Entry<CPaperSource> kPaperSource[] = {
            Bind<CPaperSource, &CPaperSource::m_oFirst>(L"w:first"),
            Bind<CPaperSource, &CPaperSource::m_oOther>(L"w:other"),
        };

        const Attr::Entry<CHdrFtrRef> kHdrFtrRef[] = {
            Bind<CHdrFtrRef, &CHdrFtrRef::m_oId>(L"r:id"),
            Bind<CHdrFtrRef, &CHdrFtrRef::m_oType>(L"w:type"),
        };
    }

    DOCX_TABLE_HOLDER_IMPL(CPageSz, kPageSz, false, true)
    DOCX_TABLE_HOLDER_IMPL(CPageMar, kPageMar, false, true)
    DOCX_TABLE_HOLDER_IMPL(CPageBorder, kPageBorder, false, true)
    DOCX_TABLE_HOLDER_IMPL(CTopPageBorder, kTopPageBorder, false, true)
    DOCX_TABLE_HOLDER_IMPL(CBottomPageBorder, kBottomPageBorder, false, true)
    DOCX_TABLE_HOLDER_IMPL(CColumn, kColumn, false, true)
    DOCX_TABLE_HOLDER_IMPL(CLineNumber, kLineNumber, false, true)
    DOCX_TABLE_HOLDER_IMPL(CPageNumber, kPageNumber, false, true)
    DOCX_TABLE_HOLDER_IMPL(CDocGrid, kDocGrid, false, true)
    DOCX_TABLE_HOLDER_IMPL(CPaperSource, kPaperSource, false, true)
    DOCX_TABLE_HOLDER_IMPL(CHdrFtrRef, kHdrFtrRef, false, true)
}
