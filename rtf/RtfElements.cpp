#include "rtf/RtfElements.h"

#include "platform/bedrock/File.h"
#include "rtf/RtfDocument.h"

#include <algorithm>
#include <cstring>

// ---- paragraphs ---------------------------------------------------------------------------

int RtfParagraph::AddItem(const RtfElementPtr& item)
{
    if (item && item->ElementKind() == TYPE_RTF_CHAR && !m_aArray.empty() && m_aArray.back() &&
        m_aArray.back()->ElementKind() == TYPE_RTF_CHAR)
    {
        RtfChar* last = static_cast<RtfChar*>(m_aArray.back().get());
        RtfChar* added = static_cast<RtfChar*>(item.get());
        if (last->m_oProperty == added->m_oProperty && last->m_bEscapeText == added->m_bEscapeText)
        {
            last->m_sText += added->m_sText;
            return GetCount() - 1;
        }
    }
    ItemContainer<RtfElementPtr>::AddItem(item);
    return GetCount() - 1;
}

// ---- old lists ----------------------------------------------------------------------------

void RtfOldList::SetDefault()
{
    m_eLevelType = 0;
    m_nSpare = RtfUndefined;
    m_eLevelJust = 0;
    m_oLevelText = std::make_shared<RtfParagraph>();
    m_oLevelText->m_oProperty.m_nIndLeft = 720;
    m_oLevelText->m_oProperty.m_nIndFirstLine = -360;
    m_nLs = RtfUndefined;
    m_nIlvl = RtfUndefined;
    m_oText = std::make_shared<RtfParagraph>();
}

namespace
{
    // Two paragraphs give the same text: equal runs in the same order.
    bool SameRuns(const RtfParagraph& a, const RtfParagraph& b)
    {
        if (a.GetCount() != b.GetCount()) return false;
        for (int i = 0; i < a.GetCount(); ++i)
        {
            const RtfElementPtr& x = a[i];
            const RtfElementPtr& y = b[i];
            if (!x || !y) return x == y;
            if (x->ElementKind() != y->ElementKind()) return false;
            if (x->ElementKind() == TYPE_RTF_CHAR)
            {
                const auto* cx = static_cast<const RtfChar*>(x.get());
                const auto* cy = static_cast<const RtfChar*>(y.get());
                if (cx->m_sText != cy->m_sText || cx->m_oProperty != cy->m_oProperty) return false;
            }
            else if (x != y)
                return false;
        }
        return true;
    }
}

bool RtfOldList::IsSameAs(RtfOldList& other)
{
    if (m_eLevelType != other.m_eLevelType || m_nIlvl != other.m_nIlvl || m_eLevelJust != other.m_eLevelJust)
        return false;
    if (!m_oLevelText || !other.m_oLevelText) return m_oLevelText == other.m_oLevelText;
    if (m_oLevelText->m_oProperty.m_oCharProperty != other.m_oLevelText->m_oProperty.m_oCharProperty) return false;
    return SameRuns(*m_oLevelText, *other.m_oLevelText);
}

// ---- tables -------------------------------------------------------------------------------

namespace
{
    // Inserts the position into the ascending list of distinct positions.
    void InsertGridPosition(std::vector<int64_t>& list, int64_t position)
    {
        auto it = std::lower_bound(list.begin(), list.end(), position);
        if (it != list.end() && *it == position) return;
        list.insert(it, position);
    }

    int64_t FindPosition(const std::vector<int64_t>& list, size_t from, int64_t value)
    {
        for (size_t i = from; i < list.size(); ++i)
            if (list[i] == value) return static_cast<int64_t>(i);
        return -1;
    }
}

void RtfTable::CalculateGrid()
{
    struct RowLayout
    {
        int64_t before = 0, after = 0, offset = 0;
    };
    std::vector<RowLayout> layouts;
    layouts.reserve(m_aArray.size());
    std::vector<int64_t> grid;

    for (const RtfTableRowPtr& row : m_aArray)
    {
        RowLayout layout;
        const RtfRowProperty& props = row->m_oProperty;
        if (IsSet(props.m_nWidthBefore) && props.m_eWidthBeforeUnits == 3) layout.before = props.m_nWidthBefore;
        if (IsSet(props.m_nWidthAfter) && props.m_eWidthAfterUnits == 3) layout.after = props.m_nWidthAfter;
        if (IsSet(props.m_nLeft))
            layout.offset = -int64_t(props.m_nLeft);
        else
        {
            if (IsSet(m_oProperty.m_nInd) && m_oProperty.m_nIndUnits == 3) layout.offset = -int64_t(m_oProperty.m_nInd);
            if (IsSet(m_oProperty.m_nDefCellMarLeft) && m_oProperty.m_nDefCellMarLeftUnits == 3)
                layout.offset += m_oProperty.m_nDefCellMarLeft;
            if (IsSet(m_oProperty.m_nDefCellSpLeft) && m_oProperty.m_nDefCellSpLeftUnits == 3)
                layout.offset += 2 * int64_t(m_oProperty.m_nDefCellSpLeft);
            if (layout.before != 0) layout.offset -= layout.before;
        }
        layouts.push_back(layout);

        if (layout.before != 0) InsertGridPosition(grid, layout.before);
        int64_t last = layout.before != 0 ? layout.offset + layout.before : 0;
        for (const RtfTableCellPtr& cell : row->m_aArray)
        {
            last = int64_t(cell->m_oProperty.m_nCellx) + layout.offset + layout.before;
            InsertGridPosition(grid, last);
        }
        if (layout.after != 0) InsertGridPosition(grid, last + layout.after);
    }

    for (size_t r = 0; r < m_aArray.size(); ++r)
    {
        RtfTableRow& row = *m_aArray[r];
        const RowLayout& layout = layouts[r];
        size_t k = 0;
        if (layout.before != 0)
        {
            const int64_t i = FindPosition(grid, 0, layout.before);
            if (i >= 0)
            {
                row.m_oProperty.m_nGridBefore = static_cast<int32_t>(i + 1);
                k = static_cast<size_t>(i + 1);
            }
        }
        int64_t lastPosition = 0;
        for (const RtfTableCellPtr& cell : row.m_aArray)
        {
            const int64_t position = int64_t(cell->m_oProperty.m_nCellx) + layout.offset + layout.before;
            lastPosition = position;
            const int64_t i = FindPosition(grid, k, position);
            if (i < 0) continue;
            cell->m_oProperty.m_nSpan = static_cast<int32_t>(i - static_cast<int64_t>(k) + 1);
            const int64_t width = k == 0 ? grid[i] : grid[i] - grid[k - 1];
            cell->m_oProperty.m_nWidth = static_cast<int32_t>(std::clamp<int64_t>(width, INT32_MIN + 1, INT32_MAX));
            cell->m_oProperty.m_eWidthUnits = 3;
            k = static_cast<size_t>(i + 1);
        }
        if (layout.after != 0)
        {
            const int64_t target = row.m_aArray.empty() ? layout.after : lastPosition + layout.after;
            const int64_t i = FindPosition(grid, k, target);
            if (i >= 0) row.m_oProperty.m_nGridAfter = static_cast<int32_t>(i - static_cast<int64_t>(k) + 1);
        }
    }

    m_aTableGrid.clear();
    for (size_t i = 0; i < grid.size(); ++i)
    {
        const int64_t width = i == 0 ? grid[0] : grid[i] - grid[i - 1];
        m_aTableGrid.push_back(static_cast<int32_t>(std::clamp<int64_t>(width, INT32_MIN + 1, INT32_MAX)));
    }
}

// ---- pictures and objects -------------------------------------------------------------------

RtfPicture::~RtfPicture()
{
    for (const std::wstring& file : m_aTempFiles)
        (void)NSFile::CFileBinary::Remove(file);  // best effort: the temporary folder goes anyway
}

RtfOle::~RtfOle() { Reset(); }

void RtfOle::Reset()
{
    m_eObjectKind = 0;
    m_nSpare = m_nWidth = m_nHeight = RtfUndefined;
    if (!m_sDataFile.empty()) (void)NSFile::CFileBinary::Remove(m_sDataFile);  // a missing file is fine
    m_sDataFile.clear();
    m_oCharProperty.SetDefault();
}

// ---- shapes -----------------------------------------------------------------------------------

namespace
{
    const char* const kShapePropNames[] = {
#define RTF_SHAPE_PROP(name) #name,
#include "rtf/RtfShapeProps.def"
#undef RTF_SHAPE_PROP
    };
}

void RtfShape::SetDefault()
{
    std::fill(std::begin(m_aProps), std::end(m_aProps), RtfUndefined);
    Prop(ShapeProp::fFilled) = 1;
    m_eAnchorTypeShape = RtfUndefined;
    m_bIsBackground = m_bIsGroup = m_bInGroup = m_bPictureOnly = 0;
    m_bInsert = m_bDelete = m_bIsOle = 0;
    m_sOle.clear();
    m_sName.clear();
    m_sDescription.clear();
    m_sGtextUNICODE.clear();
    m_aTextItems.reset();
    m_oPicture.reset();
    m_pOleObject.reset();
    m_oCharProperty.SetDefault();
}

const char* RtfShape::PropName(ShapeProp p) { return kShapePropNames[static_cast<size_t>(p)]; }

int32_t* RtfShape::PropByName(std::string_view name)
{
    for (size_t i = 0; i < std::size(kShapePropNames); ++i)
        if (name == kShapePropNames[i]) return &m_aProps[i];
    return nullptr;
}

void RtfShape::MakeUnsupportedPlaceholder()
{
    Prop(ShapeProp::shapeType) = 1;
    Prop(ShapeProp::fFilled) = 0;
    Prop(ShapeProp::fLine) = 1;
    m_aTextItems = std::make_shared<TextItemContainer>();
    auto paragraph = std::make_shared<RtfParagraph>();
    paragraph->m_oProperty.m_nItap = 0;
    auto run = std::make_shared<RtfChar>();
    run->SetText(L"The element is not supported in RTF format.");
    paragraph->AddItem(run);
    m_aTextItems->AddItem(paragraph);
}

// ---- math ---------------------------------------------------------------------------------------

RtfMath::RtfMath() = default;

void RtfMath::SetRtfName(const std::string& keyword)
{
    m_sRtfName = keyword;
    m_sOOXName = keyword.empty() ? std::string() : keyword.substr(0, 1) + ":" + keyword.substr(1);
}

void RtfMath::SetNameFromElementKind(int kind)
{
    static const char* const kNames[] = {
        "macc",        "maccPr",       "maln",       "malnScr",     "margPr",       "margSz",     "mbar",
        "mbarPr",      "mbaseJc",      "mbegChr",    "mborderBox",  "mborderBoxPr", "mbox",       "mboxPr",
        "mbrk",        "mbrkBin",      "mbrkBinSub", "mcGp",        "mcGpRule",     "mchr",       "mcount",
        "mcSp",        "mctrlPr",      "md",         "mdefJc",      "mdeg",         "mdegHide",   "mden",
        "mdiff",       "mdispDef",     "mdPr",       "me",          "mendChr",      "meqArr",     "meqArrPr",
        "mf",          "mfName",       "mfPr",       "mfunc",       "mfuncPr",      "mgroupChr",  "mgroupChrPr",
        "mgrow",       "mhideBot",     "mhideLeft",  "mhideRight",  "mhideTop",     "minterSp",   "mintLim",
        "mintraSp",    "mjc",          "mlim",       "mlimLoc",     "mlimLow",      "mlimLowPr",  "mlimUpp",
        "mlimUppPr",   "mlit",         "mlMargin",   "mm",          "mmathFont",    "mmathPr",    "mmaxDist",
        "mmc",         "mmcJc",        "mmcPr",      "mmcs",        "mmPr",         "mmr",        "mnary",
        "mnaryLim",    "mnaryPr",      "mnoBreak",   "mnor",        "mnum",         "mobjDist",   "moMath",
        "moMathPara",  "moMathParaPr", "mopEmu",     "mphant",      "mphantPr",     "mplcHide",   "mpos",
        "mpostSp",     "mpreSp",       "mr",         "mrad",        "mradPr",       "mrMargin",   "mrPr",
        "mrSp",        "mrSpRule",     "mscr",       "msepChr",     "mshow",        "mshp",       "msmallFrac",
        "msPre",       "msPrePr",      "msSub",      "msSubPr",     "msSubSup",     "msSubSupPr", "msSup",
        "msSupPr",     "mstrikeBLTR",  "mstrikeH",   "mstrikeTLBR", "mstrikeV",     "msty",       "msub",
        "msubHide",    "msup",         "msupHide",   "mt",          "mtransp",      "mtype",      "mvertJc",
        "mwrapIndent", "mwrapRight",   "mzeroAsc",   "mzeroDesc",   "mzeroWid"};
    static_assert(std::size(kNames) == 124);
    if (kind >= 275 && kind <= 398)
        SetRtfName(kNames[kind - 275]);
    else
        SetRtfName(std::string());
}
