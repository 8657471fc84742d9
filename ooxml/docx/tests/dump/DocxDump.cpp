#include "ooxml/docx/tests/dump/DocxDump.h"

#include <map>

#include "ooxml/docx/Comments.h"
#include "ooxml/docx/Docx.h"
#include "ooxml/docx/DocxFlat.h"
#include "ooxml/docx/FontTable.h"
#include "ooxml/docx/NumberingPart.h"
#include "ooxml/docx/Settings.h"
#include "ooxml/docx/Styles.h"
#include "ooxml/docx/HeaderFooter.h"
#include "ooxml/docx/MainDocument.h"
#include "ooxml/docx/Notes.h"
#include "ooxml/docx/People.h"
#include "ooxml/docx/logic/AlternateContent.h"
#include "ooxml/docx/logic/FldChar.h"
#include "ooxml/docx/logic/InlineContainers.h"
#include "ooxml/docx/logic/Paragraph.h"
#include "ooxml/docx/logic/RangeMarks.h"
#include "ooxml/docx/logic/Revisions.h"
#include "ooxml/docx/logic/Run.h"
#include "ooxml/docx/logic/RunContent.h"
#include "ooxml/docx/logic/Sdt.h"
#include "ooxml/docx/math/OMath.h"
#include "ooxml/docx/numbering/Numbering.h"
#include "ooxml/docx/properties/Bidi.h"
#include "ooxml/docx/properties/ParagraphPieces.h"
#include "ooxml/docx/properties/ParagraphProperty.h"
#include "ooxml/docx/properties/Style.h"
#include "ooxml/docx/tables/Table.h"
#include "ooxml/docx/tables/TableProperties.h"
#include "ooxml/package/Font.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/DocProps.h"
#include "ooxml/package/FileTypes.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Unicode.h"

#include <pugixml.hpp>

namespace DocxDump
{
    namespace
    {
        using namespace OOX;
        using namespace OOX::Logic;

        // The element name of the kinds the dump could descend into, for the
        // shared list of left-out elements.
        const std::map<EElementType, std::wstring>& ContainerNames()
        {
            static const std::map<EElementType, std::wstring> names = {
                {et_Logic_CAlternateContent, L"mc:AlternateContent"},
                {et_Logic_CPicture, L"w:pict"},
                {et_Logic_CObject, L"w:object"},
                {et_Logic_CDrawing, L"w:drawing"},
                {et_Logic_CTbl, L"w:tbl"},
                {et_Logic_CBdo, L"w:bdo"},
                {et_Logic_CDir, L"w:dir"},
                {et_Logic_COMath, L"m:oMath"},
                {et_m_oMathPara, L"m:oMathPara"},
                {et_Logic_CRuby, L"w:ruby"},
                {et_Logic_CParagraphProperty, L"w:pPr"},
                {et_Logic_CRunProperty, L"w:rPr"},
            };
            return names;
        }

        std::string Utf8(const std::wstring& s) { return NSUnicode::WideToUtf8(s); }

        // Line breaks and the separator inside values are written as escapes.
        std::string Value(const std::wstring& s)
        {
            std::string out;
            for (char c : Utf8(s))
            {
                if (c == '\n')
                    out += "\\n";
                else if (c == '\r')
                    out += "\\r";
                else if (c == '\t')
                    out += "\\t";
                else if (c == '|')
                    out += "\\|";
                else if (c == '\\')
                    out += "\\\\";
                else
                    out += c;
            }
            return out;
        }

        template<class T>
        std::string Optional(const NSCommon::nullable<T>& value)
        {
            if (!value.IsSet()) return "-";
            if constexpr (std::is_same_v<T, std::wstring>)
                return Value(*value);
            else if constexpr (std::is_same_v<T, int>)
                return std::to_string(*value);
            else if constexpr (requires { value->GetValue().size(); })
                return Value(value->GetValue());
            else
                return std::to_string(value->GetValue());
        }

        class Dumper
        {
        public:
            Dumper(const std::set<std::wstring>& excluded, const IFileContainer* pPart)
                : m_excluded(excluded), m_pPart(pPart)
            {
            }

            std::string out;

            bool Excluded(const WritingElement* p) const
            {
                const auto it = ContainerNames().find(p->ElementKind());
                return it != ContainerNames().end() && m_excluded.count(it->second);
            }

            // The text of the w:t leaves below the items.
            void Text(const std::vector<WritingElement*>& items, std::wstring& text) const
            {
                for (const WritingElement* p : items)
                {
                    if (!p || Excluded(p)) continue;
                    if (p->ElementKind() == et_Logic_CText)
                        text += static_cast<const CText*>(p)->m_sText;
                    else
                        Text(Children(p), text);
                }
            }

            static const std::vector<WritingElement*>& Children(const WritingElement* p)
            {
                static const std::vector<WritingElement*> none;
                switch (p->ElementKind())
                {
                    case et_Logic_CParagraph:
                    case et_Logic_CRun:
                    case et_Logic_CHyperlink:
                    case et_Logic_CSmartTag:
                    case et_Logic_CFldSimple:
                    case et_Logic_CIns:
                    case et_Logic_CDel:
                    case et_Logic_CMoveFrom:
                    case et_Logic_CMoveTo:
                    case et_Logic_CSdtContent:
                    case et_w_footnote:
                    case et_w_endnote:
                    case et_Logic_CTbl:
                    case et_Logic_CTr:
                    case et_Logic_CTc:
                    case et_Logic_CBdo:
                    case et_Logic_CDir:
                    case et_m_oMathPara: return static_cast<const WritingElementWithChilds<>*>(p)->m_arrItems;
                    case et_Logic_CSdt:
                    {
                        const CSdt* pSdt = static_cast<const CSdt*>(p);
                        return pSdt->m_oSdtContent.IsSet() ? pSdt->m_oSdtContent->m_arrItems : none;
                    }
                    default: return none;
                }
            }

            void FormField(const CFFData& ff)
            {
                std::string kinds;
                if (ff.checkBox.IsSet()) kinds += "checkBox";
                if (ff.dropDownList.IsSet()) kinds += kinds.empty() ? "ddList" : "+ddList";
                if (ff.textInput.IsSet()) kinds += kinds.empty() ? "textInput" : "+textInput";
                if (kinds.empty()) kinds = "none";
                std::string name = "-";
                if (ff.name.IsSet() && ff.name->m_oVal.IsSet()) name = Value(ff.name->m_oVal->GetValue());
                out += "FFDATA|" + name + "|" + kinds + "\n";
            }

            std::string Target(const CHyperlink& link) const
            {
                if (!link.relationshipId.IsSet()) return "-";
                const std::wstring& sId = link.relationshipId->GetValue();
                if (!m_pPart) return "?";
                const auto it = m_pPart->m_mapContainer.find(sId);
                if (it == m_pPart->m_mapContainer.end() || !it->second.IsSet()) return "?";
                if (const External* pExternal = dynamic_cast<const External*>(it->second.GetPointer()))
                    return Value(pExternal->Target().m_strFilename);
                return "<internal>";
            }

            void Walk(const std::vector<WritingElement*>& items)
            {
                for (const WritingElement* p : items)
                    if (p && !Excluded(p)) Element(p);
            }

            void Element(const WritingElement* p)
            {
                switch (p->ElementKind())
                {
                    case et_Logic_CParagraph:
                    {
                        std::wstring text;
                        Text(Children(p), text);
                        out += "P|" + Value(text) + "\n";
                        if (const CParagraphProperty* pPr = static_cast<const CParagraph*>(p)->m_oParagraphProperty)
                            ParagraphProperties(*pPr);
                        break;
                    }
                    case et_Logic_CTbl:
                    {
                        const CTbl* pTable = static_cast<const CTbl*>(p);
                        out += "TBL|" +
                               (pTable->m_oTblGrid.IsSet() ? std::to_string(pTable->m_oTblGrid->m_arrGridCol.size())
                                                           : std::string("-")) +
                               "\n";
                        break;
                    }
                    case et_Logic_CTr: out += "TR\n"; break;
                    case et_Logic_CTc:
                    {
                        const CTc* pCell = static_cast<const CTc*>(p);
                        std::string span = "-", merge = "-";
                        if (const CTableCellProperties* pPr = pCell->m_pTableCellProperties)
                        {
                            if (pPr->m_oGridSpan.IsSet()) span = Optional(pPr->m_oGridSpan->m_oVal);
                            if (pPr->m_oVMerge.IsSet())
                                merge = pPr->m_oVMerge->m_oVal.IsSet() ? Utf8(pPr->m_oVMerge->m_oVal->ValueToString())
                                                                       : std::string("+");
                        }
                        out += "TC|" + span + "|" + merge + "\n";
                        break;
                    }
                    case et_Logic_COMath: Math(*static_cast<const COMath*>(p)); break;
                    case et_Logic_CBookmarkStart:
                    {
                        const auto* b = static_cast<const CBookmarkStart*>(p);
                        out += "BOOKMARK_START|" + Optional(b->m_oId) + "|" + Optional(b->m_sName) + "\n";
                        break;
                    }
                    case et_Logic_CBookmarkEnd:
                        out += "BOOKMARK_END|" + Optional(static_cast<const CBookmarkEnd*>(p)->m_oId) + "\n";
                        break;
                    case et_Logic_CCommentRangeStart:
                        out += "COMMENT_START|" + Optional(static_cast<const CCommentRangeStart*>(p)->m_oId) + "\n";
                        break;
                    case et_Logic_CCommentRangeEnd:
                        out += "COMMENT_END|" + Optional(static_cast<const CCommentRangeEnd*>(p)->m_oId) + "\n";
                        break;
                    case et_Logic_CInstrText:
                        out += "INSTR|" + Value(static_cast<const CInstrText*>(p)->m_sText) + "\n";
                        break;
                    case et_Logic_CFldSimple:
                    {
                        const auto* f = static_cast<const CFldSimple*>(p);
                        out += "FLDSIMPLE|" + Optional(f->instruction) + "\n";
                        if (f->formFieldData.IsSet()) FormField(*f->formFieldData);
                        break;
                    }
                    case et_Logic_CFldChar:
                    {
                        const auto* f = static_cast<const CFldChar*>(p);
                        if (f->formFieldData.IsSet()) FormField(*f->formFieldData);
                        break;
                    }
                    case et_Logic_CSdt:
                    {
                        const auto* s = static_cast<const CSdt*>(p);
                        std::string kind = "-1", tag = "-", alias = "-";
                        if (s->m_oSdtPr.IsSet())
                        {
                            kind = std::to_string(int(s->m_oSdtPr->m_eType));
                            if (s->m_oSdtPr->m_oTag.IsSet()) tag = Optional(s->m_oSdtPr->m_oTag->m_oVal);
                            if (s->m_oSdtPr->m_oAlias.IsSet()) alias = Optional(s->m_oSdtPr->m_oAlias->m_oVal);
                        }
                        out += "SDT|" + kind + "|" + tag + "|" + alias + "\n";
                        break;
                    }
                    case et_Logic_CIns:
                    case et_Logic_CDel:
                    case et_Logic_CMoveFrom:
                    case et_Logic_CMoveTo:
                    {
                        const auto* r = static_cast<const CRevisionBase*>(p);
                        const char* kind = p->ElementKind() == et_Logic_CIns        ? "ins"
                                           : p->ElementKind() == et_Logic_CDel      ? "del"
                                           : p->ElementKind() == et_Logic_CMoveFrom ? "moveFrom"
                                                                                    : "moveTo";
                        out += std::string("REV|") + kind + "|" + Optional(r->m_oId) + "|" + Optional(r->m_sAuthor) +
                               "|" + Optional(r->m_oDate) + "\n";
                        break;
                    }
                    case et_Logic_CHyperlink:
                    {
                        const auto* h = static_cast<const CHyperlink*>(p);
                        out += "HYPERLINK|" + Target(*h) + "|" + Optional(h->anchor) + "\n";
                        break;
                    }
                    case et_Logic_CFootnoteReference:
                        out += "FOOTNOTEREF|" + Optional(static_cast<const CFootnoteReference*>(p)->m_oId) + "\n";
                        break;
                    case et_Logic_CEndnoteReference:
                        out += "ENDNOTEREF|" + Optional(static_cast<const CEndnoteReference*>(p)->m_oId) + "\n";
                        break;
                    case et_Logic_CCommentReference:
                        out += "COMMENTREF|" + Optional(static_cast<const CCommentReference*>(p)->m_oId) + "\n";
                        break;
                    default: break;
                }
                Walk(Children(p));
            }

            void ParagraphProperties(const CParagraphProperty& oPr)
            {
                std::string style = "-", numId = "-", ilvl = "-";
                if (oPr.m_oPStyle.IsSet()) style = Optional(oPr.m_oPStyle->m_oVal);
                if (oPr.m_oNumPr.IsSet())
                {
                    if (oPr.m_oNumPr->m_oNumID.IsSet()) numId = Optional(oPr.m_oNumPr->m_oNumID->m_oVal);
                    if (oPr.m_oNumPr->m_oIlvl.IsSet()) ilvl = Optional(oPr.m_oNumPr->m_oIlvl->m_oVal);
                }
                out += "PPR|" + style + "|" + numId + "|" + ilvl + "\n";
            }

            // The math zone's characters, as the zone writes them.
            void Math(const COMath& oMath)
            {
                const std::wstring sXml = L"<m:x xmlns:m=\"m\" xmlns:w=\"w\">" + oMath.ToXmlText() + L"</m:x>";
                pugi::xml_document doc;
                std::string text;
                size_t nTexts = 0;
                if (doc.load_string(Utf8(sXml).c_str()))
                    for (pugi::xpath_node t : doc.select_nodes("//m:t"))
                    {
                        ++nTexts;
                        text += t.node().text().get();
                    }
                out += "MATH|" + std::to_string(nTexts) + "|" + Value(NSUnicode::Utf8ToWide(text)) + "\n";
            }

        private:
            const std::set<std::wstring>& m_excluded;
            const IFileContainer* m_pPart;
        };

        std::string NoteKindText(const CFtnEdn& note)
        {
            return note.m_eKind == et_w_footnote ? "footnote" : note.m_eKind == et_w_endnote ? "endnote" : "-";
        }

        void DumpNotes(const CNotesPart* pNotes, const char* sStory, const std::set<std::wstring>& excluded,
                       std::string& out)
        {
            if (!pNotes) return;
            out += std::string("STORY|") + sStory + "\n";
            Dumper d(excluded, pNotes);
            for (const CFtnEdn* pNote : pNotes->m_arrNotes)
            {
                if (!pNote) continue;
                const std::string type = pNote->m_oType.IsSet() ? Utf8(pNote->m_oType->ValueToString()) : "-";
                d.out += "NOTE|" + NoteKindText(*pNote) + "|" + Optional(pNote->m_oId) + "|" + type + "\n";
                d.Walk(pNote->m_arrItems);
            }
            out += d.out;
        }
    }

    std::set<std::wstring> ReadExcludedList(const std::wstring& sPath)
    {
        std::set<std::wstring> names;
        std::string bytes;
        if (!NSFile::CFileBinary::ReadAllBytes(sPath, bytes)) return names;
        size_t start = 0;
        while (start <= bytes.size())
        {
            size_t end = bytes.find('\n', start);
            if (end == std::string::npos) end = bytes.size();
            std::string line = bytes.substr(start, end - start);
            while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
                line.pop_back();
            if (!line.empty() && line[0] != '#') names.insert(NSUnicode::Utf8ToWide(line));
            start = end + 1;
        }
        return names;
    }

    std::string DumpPackage(const std::wstring& sFolder, const std::set<std::wstring>& excluded)
    {
        const CDocx oDocx(CPartPath(sFolder, true));
        return DumpPackage(oDocx, excluded);
    }

    namespace
    {
        const wchar_t kRelsHead[] = L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><Relationships "
                                    L"xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";

        std::wstring Relationship(const std::wstring& sId, const std::wstring& sType, const std::wstring& sTarget)
        {
            return L"<Relationship Id=\"" + sId + L"\" Type=\"" + sType + L"\" Target=\"" + sTarget + L"\"/>";
        }

        // The package relationships: the main document and the document
        // properties written.
        bool WriteRoot(const CDocument& oDocument, const CApp* pApp, const CCore* pCore, const std::wstring& sFolder,
                       CContentTypes& oContentTypes)
        {
            std::wstring sRels = kRelsHead;
            sRels += Relationship(L"rId1", oDocument.PartType().m_sRelationshipType, L"word/document.xml");
            if (pApp || pCore)
            {
                if (!NSDirectory::CreateDirectories(sFolder + L"/docProps")) return false;
                if (pApp)
                {
                    if (!pApp->WritePart(CPartPath(sFolder + L"/docProps/app.xml", true), CPartPath(L"docProps", true),
                                         oContentTypes))
                        return false;
                    sRels += Relationship(L"rId2", pApp->PartType().m_sRelationshipType, L"docProps/app.xml");
                }
                if (pCore)
                {
                    if (!pCore->WritePart(CPartPath(sFolder + L"/docProps/core.xml", true),
                                          CPartPath(L"docProps", true), oContentTypes))
                        return false;
                    sRels += Relationship(L"rId3", pCore->PartType().m_sRelationshipType, L"docProps/core.xml");
                }
            }
            sRels += L"</Relationships>";
            if (!NSFile::CFileBinary::SaveToFile(sFolder + L"/_rels/.rels", sRels)) return false;
            return oContentTypes.Write(sFolder);
        }

        bool WriteDocument(const CDocx& oDocx, const std::wstring& sFolder, bool bProperties)
        {
            if (!oDocx.m_pDocument) return false;
            if (!NSDirectory::CreateDirectories(sFolder + L"/word") ||
                !NSDirectory::CreateDirectories(sFolder + L"/_rels"))
                return false;
            CContentTypes oContentTypes;
            if (!oDocx.m_pDocument->WritePart(CPartPath(sFolder + L"/word/document.xml", true),
                                              CPartPath(L"word", true), oContentTypes))
                return false;
            return WriteRoot(*oDocx.m_pDocument, bProperties ? oDocx.m_pApp : nullptr,
                             bProperties ? oDocx.m_pCore : nullptr, sFolder, oContentTypes);
        }
    }

    bool WritePackage(const CDocx& oDocx, const std::wstring& sFolder) { return WriteDocument(oDocx, sFolder, false); }

    bool WriteWholePackage(const CDocx& oDocx, const std::wstring& sFolder)
    {
        return WriteDocument(oDocx, sFolder, true);
    }

    bool WriteFlatPackage(const CDocxFlat& oFlat, const std::wstring& sFolder)
    {
        if (!oFlat.m_oDocument.IsSet()) return false;
        if (!NSDirectory::CreateDirectories(sFolder + L"/word/_rels") ||
            !NSDirectory::CreateDirectories(sFolder + L"/_rels"))
            return false;
        CContentTypes oContentTypes;
        const CPartPath oWord(L"word", true);
        const std::wstring sWord = sFolder + L"/word/";
        if (!oFlat.m_oDocument->WritePart(CPartPath(sWord + L"document.xml", true), oWord, oContentTypes)) return false;
        std::wstring sRels = kRelsHead;
        int nId = 0;
        auto Part = [&](const File& oPart, const std::wstring& sName, const std::wstring& sId) -> bool
        {
            if (!oPart.WritePart(CPartPath(sWord + sName, true), oWord, oContentTypes)) return false;
            sRels += Relationship(sId.empty() ? L"rId" + std::to_wstring(++nId) : sId,
                                  oPart.PartType().m_sRelationshipType, sName);
            return true;
        };
        if (oFlat.m_oStyles.IsSet() && !Part(*oFlat.m_oStyles, L"styles.xml", L"")) return false;
        if (oFlat.m_oNumbering.IsSet() && !Part(*oFlat.m_oNumbering, L"numbering.xml", L"")) return false;
        if (oFlat.m_oSettings.IsSet() && !Part(*oFlat.m_oSettings, L"settings.xml", L"")) return false;
        if (oFlat.m_oFontTable.IsSet() && !Part(*oFlat.m_oFontTable, L"fontTable.xml", L"")) return false;
        if (!oFlat.m_oFootnotes.m_arrNotes.empty() && !Part(oFlat.m_oFootnotes, L"footnotes.xml", L"")) return false;
        if (!oFlat.m_oEndnotes.m_arrNotes.empty() && !Part(oFlat.m_oEndnotes, L"endnotes.xml", L"")) return false;
        for (const auto& [sId, pPart] : oFlat.m_mapHeadersFooters)
        {
            if (!pPart) continue;
            const bool bFooter = pPart->m_eKind == et_w_ftr;
            if (!Part(*pPart, (bFooter ? L"footer_" : L"header_") + sId + L".xml", sId)) return false;
        }
        sRels += L"</Relationships>";
        // The body's part wrote no relationships of its own: the flat
        // document's parts are named here.
        if (!NSFile::CFileBinary::SaveToFile(sWord + L"_rels/document.xml.rels", sRels)) return false;
        return WriteRoot(*oFlat.m_oDocument, nullptr, nullptr, sFolder, oContentTypes);
    }

    std::string DumpPackage(const CDocx& oDocx, const std::set<std::wstring>& excluded)
    {
        std::string out;
        if (!oDocx.m_pDocument) return "NO_DOCUMENT\n";
        {
            out += "STORY|body\n";
            Dumper d(excluded, oDocx.m_pDocument);
            d.Walk(oDocx.m_pDocument->m_arrItems);
            out += d.out;
        }
        for (const FilePtr& pFile : oDocx.m_pDocument->m_arContainer)
        {
            const CHdrFtr* pPart = dynamic_cast<const CHdrFtr*>(pFile.GetPointer());
            if (!pPart) continue;
            out += std::string("STORY|") + (pPart->m_eKind == et_w_ftr ? "footer|" : "header|") +
                   Value(pPart->m_oReadPath.GetFilename()) + "\n";
            Dumper d(excluded, pPart);
            d.Walk(pPart->m_arrItems);
            out += d.out;
        }
        DumpNotes(oDocx.m_pFootnotes, "footnotes", excluded, out);
        DumpNotes(oDocx.m_pEndnotes, "endnotes", excluded, out);
        if (oDocx.m_pComments)
        {
            out += "STORY|comments\n";
            Dumper d(excluded, oDocx.m_pComments);
            for (const CComment* pComment : oDocx.m_pComments->m_arrComments)
            {
                if (!pComment) continue;
                d.out += "COMMENT|" + Optional(pComment->m_oId) + "|" + Optional(pComment->m_oAuthor) + "|" +
                         Optional(pComment->m_oDate) + "|" + Value(pComment->GetText()) + "\n";
                d.Walk(pComment->m_arrItems);
            }
            out += d.out;
        }
        if (oDocx.m_pStyles)
        {
            out += "STORY|styles\n";
            for (const CStyle* pStyle : oDocx.m_pStyles->styleList)
            {
                if (!pStyle) continue;
                auto Text = [](const NSCommon::nullable<ComplexTypes::Word::String>& o)
                { return o.IsSet() ? Optional(o->m_oVal) : std::string("-"); };
                out += "STYLE|" + (pStyle->m_oType.IsSet() ? Utf8(pStyle->m_oType->ValueToString()) : "-") + "|" +
                       Optional(pStyle->m_sStyleId) + "|" +
                       (pStyle->m_oDefault.IsSet() ? Utf8(pStyle->m_oDefault->ValueToString()) : "-") + "|" +
                       Text(pStyle->m_oName) + "|" + Text(pStyle->m_oBasedOn) + "\n";
            }
        }
        if (oDocx.m_pNumbering)
        {
            out += "STORY|numbering\n";
            for (const Numbering::CAbstractNum* pAbstract : oDocx.m_pNumbering->m_arrAbstractNum)
            {
                if (!pAbstract) continue;
                out += "ABSTRACT|" + Optional(pAbstract->m_oAbstractNumId) + "\n";
                for (const Numbering::CLvl* pLvl : pAbstract->m_arrLvl)
                {
                    if (!pLvl) continue;
                    out += "LVL|" + Optional(pLvl->m_oIlvl) + "|" +
                           (pLvl->m_oStart.IsSet() ? Optional(pLvl->m_oStart->m_oVal) : "-") + "|" +
                           (pLvl->m_oNumFmt.IsSet() && pLvl->m_oNumFmt->m_oVal.IsSet()
                                ? Utf8(pLvl->m_oNumFmt->m_oVal->ValueToString())
                                : "-") +
                           "|" + (pLvl->m_oLvlText.IsSet() ? Optional(pLvl->m_oLvlText->m_sVal) : "-") + "\n";
                }
            }
            for (const Numbering::CNum* pNum : oDocx.m_pNumbering->m_arrNum)
                if (pNum)
                    out += "NUM|" + Optional(pNum->m_oNumId) + "|" +
                           (pNum->m_oAbstractNumId.IsSet() ? Optional(pNum->m_oAbstractNumId->m_oVal) : "-") + "\n";
        }
        if (oDocx.m_pFontTable)
        {
            out += "STORY|fonts\n";
            for (const CFont* pFont : oDocx.m_pFontTable->m_arrFonts)
                if (pFont) out += "FONT|" + Value(pFont->m_sName) + "\n";
        }
        if (oDocx.m_pCommentsExt)
        {
            out += "STORY|commentsExtended\n";
            for (const CCommentExt* pEntry : oDocx.m_pCommentsExt->m_arrComments)
            {
                if (!pEntry) continue;
                out += "COMMENTEX|" + Utf8(pEntry->m_oParaId->ValueToString()) + "|" +
                       (pEntry->m_oParaIdParent.IsSet() ? Utf8(pEntry->m_oParaIdParent->ValueToString()) : "-") + "|" +
                       (pEntry->m_oDone.IsSet() ? Utf8(pEntry->m_oDone->ValueToString()) : "-") + "\n";
            }
        }
        if (oDocx.m_pPeople)
        {
            out += "STORY|people\n";
            for (const CPerson* pPerson : oDocx.m_pPeople->m_arrPeople)
            {
                if (!pPerson) continue;
                std::string provider = "-", user = "-";
                if (pPerson->m_oPresenceInfo.IsSet())
                {
                    provider = Optional(pPerson->m_oPresenceInfo->m_oProviderId);
                    user = Optional(pPerson->m_oPresenceInfo->m_oUserId);
                }
                out += "PERSON|" + Optional(pPerson->m_oAuthor) + "|" + provider + "|" + user + "\n";
            }
        }
        return out;
    }
}
