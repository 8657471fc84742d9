// WordprocessingML of fields, bookmarks, comments and notes.
#include "rtf/docx/DocxWriterHelpers.h"

#include "rtf/RtfUtils.h"

#include <cstdio>

using namespace DocxWrite;

namespace
{
    std::wstring Trim(const std::wstring& text)
    {
        size_t start = 0, end = text.size();
        while (start < end && iswspace(text[start]))
            ++start;
        while (end > start && iswspace(text[end - 1]))
            --end;
        return text.substr(start, end - start);
    }
}

std::wstring RtfFieldInst::WriteDocxXml(const RtfWriteState& state)
{
    return m_pTextItems ? m_pTextItems->WriteDocxXml(state) : std::wstring();
}

std::wstring RtfField::WriteDocxXml(const RtfWriteState& state)
{
    const RtfWriteState content = state.WithType(RT_ParagraphContent);
    if (m_bResultOnly == 1)
        return m_pResult && m_pResult->m_pTextItems ? m_pResult->m_pTextItems->WriteDocxXml(content) : std::wstring();

    DocxWrite::RevisionWrapper revisions;
    std::wstring out;
    const std::wstring instruction =
        m_pInstruction && m_pInstruction->m_pTextItems
            ? m_pInstruction->m_pTextItems->WriteDocxXml(state.WithType(RT_FieldInstruction))
            : std::wstring();

    const size_t hyperlink = instruction.find(L"HYPERLINK");
    std::wstring target;
    if (hyperlink != std::wstring::npos)
    {
        std::wstring rest = instruction;
        rest.erase(hyperlink, 9);
        const size_t backslash = rest.find(L'\\');
        if (backslash != std::wstring::npos) rest.erase(backslash);
        std::wstring cleaned;
        for (wchar_t c : rest)
            if (c != L'"') cleaned += c;
        cleaned = Trim(cleaned);
        for (wchar_t c : cleaned)
        {
            if (c == L' ')
                target += L"%20";
            else
                target += c;
        }
    }
    // A link with an address becomes a hyperlink; one without (a bookmark
    // link, "\l") stays a field, so that its target is kept.
    if (!target.empty() && state.m_pRels)
    {
        const std::wstring id = state.m_pRels->AddRelationship(
            L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink", target, false);
        // The runs of the link carry their own revision marks: a revision
        // element may not hold a hyperlink.
        out += L"<w:hyperlink r:id=\"" + id + L"\" >";
        if (m_pResult && m_pResult->m_pTextItems) out += m_pResult->m_pTextItems->WriteDocxXml(content);
        out += L"</w:hyperlink>";
        return out;
    }
    if (m_pInstruction) out += revisions.Open(state, m_pInstruction->m_oCharProperty);

    std::wstring runProperties;
    if (m_pResult)
    {
        const std::wstring props = m_pResult->m_oCharProperty.WriteDocxXml(state);
        if (!props.empty()) runProperties = L"<w:rPr>" + props + L"</w:rPr>";
    }
    out += L"<w:r>" + runProperties + L"<w:fldChar w:fldCharType=\"begin\"/></w:r>";
    out += L"<w:r>" + runProperties + L"<w:instrText xml:space=\"preserve\">";
    out += EscapeXmlText(instruction);
    out += L"</w:instrText></w:r>";
    out += L"<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>";
    const TextItemContainerPtr result = m_pResult ? m_pResult->m_pTextItems : TextItemContainerPtr();
    if (result && result->GetCount() > 0)
    {
        for (int i = 0; i < result->GetCount(); ++i)
        {
            const RtfTextItemPtr& item = (*result)[i];
            if (!item) continue;
            if (i > 0 && item->ElementKind() == TYPE_RTF_PARAGRAPH)
            {
                out += revisions.Close();
                out += L"</w:p><w:p><w:pPr>" + static_cast<RtfParagraph&>(*item).m_oProperty.WriteDocxXml(state) +
                       L"</w:pPr>";
            }
            out += item->WriteDocxXml(content);
        }
    }
    else
        out += L"<w:r>" + runProperties + L"</w:r>";
    out += L"<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
    out += revisions.Close();
    return out;
}

// ---- DOCX field pieces ----------------------------------------------------------------------------

std::wstring OOXFieldBegin::WriteDocxXml(const RtfWriteState& state)
{
    std::wstring out = L"<w:r>";
    const std::wstring props = m_oCharProperty.WriteDocxXml(state);
    if (!props.empty()) out += L"<w:rPr>" + props + L"</w:rPr>";
    out += L"<w:fldChar w:fldCharType=\"begin\"";
    AttributeIf(out, L"w:dirty", m_bDirty);
    AttributeIf(out, L"w:fldLock", m_bLock);
    out += L"/></w:r>";
    return out;
}

std::wstring OOXFieldSeparate::WriteDocxXml(const RtfWriteState&)
{
    return L"<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>";
}

std::wstring OOXFieldEnd::WriteDocxXml(const RtfWriteState&)
{
    return L"<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
}

std::wstring OOXFieldInsertText::WriteDocxXml(const RtfWriteState& state)
{
    if (!m_pText) return std::wstring();
    RtfWriteState code = state.WithType(RT_FieldCode);
    code.m_nShapeId = 2;
    return L"<w:r><w:instrText>" + m_pText->WriteDocxXml(code) + L"</w:instrText></w:r>";
}

// ---- bookmarks ----------------------------------------------------------------------------------

namespace
{
    int32_t BookmarkId(const RtfWriteState& state, const std::wstring& name)
    {
        if (!state.m_pWriter || !state.m_pDocument) return 0;
        auto& ids = state.m_pWriter->m_mapBookmarks;
        auto it = ids.find(name);
        if (it != ids.end()) return it->second;
        const int32_t id = state.m_pDocument->m_oIdCounters.m_nBookmarkId++;
        ids.emplace(name, id);
        return id;
    }
}

std::wstring RtfBookmarkStart::WriteDocxXml(const RtfWriteState& state)
{
    std::wstring out = L"<w:bookmarkStart w:id =\"" + Num(BookmarkId(state, m_sName)) + L"\"";
    if (IsSet(m_nFirstColumn)) out += L" w:colFirst =\"" + Num(m_nFirstColumn) + L"\"";
    if (IsSet(m_nLastColumn)) out += L" w:colLast =\"" + Num(m_nLastColumn) + L"\"";
    out += L" w:name =\"" + EscapeXmlText(m_sName) + L"\"/>";
    return out;
}

std::wstring RtfBookmarkEnd::WriteDocxXml(const RtfWriteState& state)
{
    return L"<w:bookmarkEnd w:id =\"" + Num(BookmarkId(state, m_sName)) + L"\"/>";
}

// ---- comments ------------------------------------------------------------------------------------

std::wstring RtfAnnotElem::WriteDocxXml(const RtfWriteState& state)
{
    if (!state.m_pWriter) return std::wstring();
    OOXCommentsWriter& comments = state.m_pWriter->m_oComments;
    switch (m_nType)
    {
        case 4: comments.SetAuthor(m_sValue); return std::wstring();
        case 5: comments.SetInitials(m_sValue); return std::wstring();
        case 1:
        case 2:
        case 3:
        case 6:
        case 7:
        case 8:
        {
            const int32_t id = comments.IdOfKey(m_sValue);
            if (m_nType == 1) return L"<w:commentRangeStart w:id=\"" + Num(id) + L"\"/>";
            if (m_nType == 2)
            {
                comments.m_sCurrentKey = m_sValue;
                return L"<w:commentRangeEnd w:id=\"" + Num(id) + L"\"/><w:r><w:commentReference w:id=\"" + Num(id) +
                       L"\"/></w:r>";
            }
            if (m_nType == 3) return L"<w:commentReference w:id=\"" + Num(id) + L"\"/>";
            return std::wstring();
        }
        default: return std::wstring();
    }
}

std::wstring RtfAnnotation::WriteDocxXml(const RtfWriteState& state)
{
    if (!state.m_pWriter) return std::wstring();
    OOXCommentsWriter& comments = state.m_pWriter->m_oComments;
    // An annotation without a reference (no range, no key) is a comment
    // that stands here: it gets a record of its own and its reference mark.
    std::wstring key;
    std::wstring out;
    if (m_oRef)
        key = m_oRef->m_sValue;
    else
        out = L"<w:r><w:commentReference w:id=\"" + Num(comments.AddUnkeyedComment(key)) + L"\"/></w:r>";
    if (m_oDate) comments.SetDate(key, RtfUtils::FormatPackedDateTime(RtfUtils::TextToInt(m_oDate->m_sValue)));
    if (m_oContent)
    {
        RtfWriteState contentState = state.WithType(RT_CommentContent);
        contentState.m_pRels = comments.m_oPart.m_pRels.get();
        const std::wstring content = m_oContent->WriteDocxXml(contentState);
        wchar_t id[16];
        std::swprintf(id, 16, L"%08X", static_cast<unsigned>(state.m_pWriter->m_nParagraphId));
        comments.SetContent(key, id, content);
    }
    if (m_oParent) comments.SetParentOffset(key, m_oParent->m_sValue);
    // The comment is complete: author and initials that follow belong to
    // the next one.
    if (m_oRef && comments.m_sCurrentKey == key)
    {
        comments.m_sCurrentKey.clear();
        comments.m_sLastAuthor.clear();
        comments.m_sLastInitials.clear();
    }
    return out;
}

// ---- notes -------------------------------------------------------------------------------------------

std::wstring RtfFootnote::WriteDocxXml(const RtfWriteState& state)
{
    if (!state.m_pWriter || !state.m_pDocument) return std::wstring();
    OOXPackageWriter& writer = *state.m_pWriter;
    const bool endnote = m_bEndNote == 1;
    const int32_t id =
        endnote ? state.m_pDocument->m_oIdCounters.m_nEndnoteId++ : state.m_pDocument->m_oIdCounters.m_nFootnoteId++;
    OOXPartWriter& part = endnote ? writer.m_oEndnotes : writer.m_oFootnotes;
    RtfWriteState noteState = state.WithType(RT_Body);
    noteState.m_pRels = part.m_pRels.get();
    const std::wstring content = m_oContent ? m_oContent->WriteDocxXml(noteState) : std::wstring();
    const std::wstring element = endnote ? L"w:endnote" : L"w:footnote";
    // A note needs at least one paragraph.
    part.m_sContent += L"<" + element + L" w:id=\"" + Num(id) + L"\">" + (content.empty() ? L"<w:p/>" : content) +
                       L"</" + element + L">";
    std::wstring out = L"<w:r>";
    const std::wstring props = m_oCharProp.WriteDocxXml(state);
    if (!props.empty()) out += L"<w:rPr>" + props + L"</w:rPr>";
    if (endnote)
        out += L"<w:endnoteReference  w:id=\"" + Num(id) + L"\"/>";
    else
        out += L"<w:footnoteReference w:id=\"" + Num(id) + L"\"/>";
    out += L"</w:r>";
    return out;
}
