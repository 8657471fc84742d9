#pragma once
// Styles and list definitions of the RTF model.
#include "rtf/RtfProperty.h"

#include <memory>
#include <string>
#include <vector>

class RtfStyle;
using RtfStylePtr = std::shared_ptr<RtfStyle>;

class RtfStyle : public IRenderableProperty
{
public:
    enum StyleType : int32_t
    {
        st_none = 0,
        st_paragraph = 1,
        st_char = 2,
        st_section = 3,
        st_table = 4
    };

    RtfStyle() { RtfStyle::SetDefault(); }
    int32_t ElementKind() const override { return TYPE_RTF_PROPERTY_STYLE; }
    bool IsValid() override { return IsSet(m_nID); }
    void SetDefault() override;
    void SetDefaultRtf() override;
    void SetDefaultOOX() override { SetDefault(); }
    // Lays other over this style (set members win).
    virtual void Merge(const RtfStylePtr& other);
    // A new, default style of the same class.
    virtual RtfStylePtr MakeEmpty() const { return std::make_shared<RtfStyle>(); }

    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;
    // The opening and the closing of a style-sheet entry (RTF), and of a
    // "w:style" element (DOCX).
    std::wstring WriteRtfBegin(const RtfWriteState& state);
    std::wstring WriteRtfEnd(const RtfWriteState& state);
    std::wstring WriteDocxBegin(const RtfWriteState& state);

    int32_t m_eType;
    std::wstring m_sName;
    int32_t m_nID;
    std::wstring m_sID;
    int32_t m_nStyleSpare;
    int32_t m_nBasedOn;
    int32_t m_nNext;
    int32_t m_bHidden;
    int32_t m_nLink;
    int32_t m_bLocked;
    int32_t m_bPersonal;
    int32_t m_bCompose;
    int32_t m_bReply;
    int32_t m_bSemiHidden;
    int32_t m_bQFormat;
    int32_t m_nPriority;
    int32_t m_bUnhideWhenUsed;
};

class RtfCharStyle : public RtfStyle
{
public:
    RtfCharStyle() { m_eType = st_char; }
    int32_t ElementKind() const override { return TYPE_RTF_PROPERTY_STYLE_CHAR; }
    void Merge(const RtfStylePtr& other) override;
    RtfStylePtr MakeEmpty() const override { return std::make_shared<RtfCharStyle>(); }
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    RtfCharProperty m_oCharProp;
};

class RtfParagraphStyle : public RtfCharStyle
{
public:
    RtfParagraphStyle() { m_eType = st_paragraph; }
    int32_t ElementKind() const override { return TYPE_RTF_PROPERTY_STYLE_PARAGRAPH; }
    void Merge(const RtfStylePtr& other) override;
    RtfStylePtr MakeEmpty() const override { return std::make_shared<RtfParagraphStyle>(); }
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    RtfParagraphProperty m_oParProp;
};

class RtfTableStyle;
using RtfTableStylePtr = std::shared_ptr<RtfTableStyle>;

class RtfTableStyle : public RtfParagraphStyle
{
public:
    RtfTableStyle() { m_eType = st_table; }
    void SetDefault() override;
    void Merge(const RtfStylePtr& other) override;
    RtfStylePtr MakeEmpty() const override { return std::make_shared<RtfTableStyle>(); }
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    RtfTableProperty m_oTableProp;
    RtfRowProperty m_oRowProp;
    RtfCellProperty m_oCellProp;
    // firstRow, lastRow, firstCol, lastCol, band2Horz, band2Vert, band1Horz,
    // band1Vert, nwCell, neCell, swCell, seCell.
    static constexpr int kConditionCount = 12;
    RtfTableStylePtr m_aConditions[kConditionCount];
    static const wchar_t* ConditionName(int index);
};

// ---- lists ----------------------------------------------------------------------------

class RtfListLevelProperty : public IRenderableProperty
{
public:
    RtfListLevelProperty()
    {
        m_oCharProp.m_bListLevel = 1;
        RtfListLevelProperty::SetDefault();
    }
    bool IsValid() override { return IsSet(m_nNumberType) && !m_sText.empty(); }
    void SetDefault() override;
    // The DOCX level text ("%1." ...) from the RTF level text and numbers.
    std::wstring GetLevelTextDocx() const;
    // The RTF level text and numbers from a DOCX level text.
    void ConvertLevelTextToRtf(const std::wstring& docxText);

    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;
    std::wstring WriteLevel(const RtfWriteState& state, int32_t levelNumber);

    int32_t m_nLevel;
    int32_t m_nNumberType;
    int32_t m_bTentative;
    int32_t m_nJustification;
    int32_t m_nFollow;
    int32_t m_nStart;
    std::wstring m_sText;
    std::wstring m_sNumber;
    int32_t m_nNoRestart;
    int32_t m_nLegal;
    int32_t m_nPictureIndex;
    RtfTabs m_oTabs;
    int32_t m_nFirstIndent;
    int32_t m_nIndent;
    int32_t m_nIndentStart;
    int32_t m_nLevelSpace;
    RtfCharProperty m_oCharProp;
};

class RtfListProperty : public IRenderableProperty, public ItemContainer<RtfListLevelProperty>
{
public:
    RtfListProperty() { RtfListProperty::SetDefault(); }
    bool IsValid() override { return IsSet(m_nID); }
    void SetDefault() override;
    // -1 the last level, 0..count-1 that level, any other the first; false
    // only without levels.
    bool GetLevel(RtfListLevelProperty& out, int index) const;
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    int32_t m_nID;
    int32_t m_nTemplateId;
    int32_t m_bListSimple;
    int32_t m_bListHybrid;
    std::wstring m_sName;
};

class RtfListOverrideProperty : public IRenderableProperty
{
public:
    class ListOverrideLevels : public IRenderableProperty
    {
    public:
        struct ListOverrideLevel
        {
            int32_t m_nLevelIndex = RtfUndefined;
            int32_t m_nStart = RtfUndefined;
            RtfListLevelProperty m_oLevel;
        };
        void SetDefault() override { m_aOverrideLevels.clear(); }
        std::wstring WriteRtf(const RtfWriteState& state) override;
        std::wstring WriteDocxXml(const RtfWriteState& state) override;

        std::vector<ListOverrideLevel> m_aOverrideLevels;
    };

    RtfListOverrideProperty() { RtfListOverrideProperty::SetDefault(); }
    bool IsValid() override { return IsSet(m_nListID) && IsSet(m_nIndex); }
    void SetDefault() override
    {
        m_nListID = RtfUndefined;
        m_nIndex = RtfUndefined;
        m_oOverrideLevels.SetDefault();
    }
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    int32_t m_nListID;
    int32_t m_nIndex;
    ListOverrideLevels m_oOverrideLevels;
};
