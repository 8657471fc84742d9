#include "converter/chains/MacroRemoval.h"

#include "converter/ResultCodes.h"
#include "converter/chains/PackageParts.h"
#include "converter/chains/PackageVariants.h"
#include "converter/chains/PackageXml.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/StringExt.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace NSConverter
{
    namespace
    {
        // Content types of macro content: VBA projects, their signatures and
        // data, Excel 4 macro sheets (XML and binary workbooks).
        constexpr std::string_view kMacroContentTypes[] = {
            "application/vnd.ms-office.vbaProject",
            "application/vnd.ms-office.vbaProjectSignature",
            "application/vnd.ms-office.vbaProjectSignatureAgile",
            "application/vnd.ms-office.vbaProjectSignatureV3",
            "application/vnd.ms-word.vbaData+xml",
            "application/vnd.ms-excel.macrosheet+xml",
            "application/vnd.ms-excel.intlmacrosheet+xml",
            "application/vnd.ms-excel.macrosheet",
            "application/vnd.ms-excel.intlmacrosheet",
        };
        // Relationship types that point at macro content.
        constexpr std::string_view kMacroRelationshipTypes[] = {
            "http://schemas.microsoft.com/office/2006/relationships/vbaProject",
            "http://schemas.microsoft.com/office/2006/relationships/vbaProjectSignature",
            "http://schemas.microsoft.com/office/2006/relationships/vbaProjectSignatureAgile",
            "http://schemas.microsoft.com/office/2006/relationships/vbaProjectSignatureV3",
            "http://schemas.microsoft.com/office/2006/relationships/wordVbaData",
            "http://schemas.microsoft.com/office/2006/relationships/xlMacrosheet",
            "http://schemas.microsoft.com/office/2006/relationships/xlIntlMacrosheet",
        };
        constexpr std::string_view kCalcChainType =
            "http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain";
        constexpr std::string_view kRelationshipsNamespace =
            "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

        // MIME types and relationship types compare without regard to ASCII
        // case (a producer's spelling must not hide macros).
        template<size_t N>
        bool IsOneOf(std::string_view value, const std::string_view (&table)[N])
        {
            for (const std::string_view entry : table)
                if (NSStringExt::EqualsIgnoreCaseAscii(value, entry)) return true;
            return false;
        }

        // ---- part names --------------------------------------------------------

        // The comparison key of a part name ("/xl/workbook.xml"): ASCII letter
        // case does not tell part names apart.
        std::string PartKey(std::string_view partName) { return NSStringExt::ToLowerAscii(partName); }

        int HexValue(char c)
        {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        }

        // The part a relationship target names, resolved against the folder
        // of its source part ("/" for the package relationships): "." and ".."
        // resolved, "%XX" escapes decoded, a fragment dropped. Empty when the
        // target leaves the package.
        std::string ResolveTarget(const std::string& sourceFolder, std::string_view target)
        {
            const size_t hash = target.find('#');
            if (hash != std::string_view::npos) target = target.substr(0, hash);
            std::string decoded;
            for (size_t i = 0; i < target.size(); ++i)
            {
                if (target[i] == '%' && i + 2 < target.size() && HexValue(target[i + 1]) >= 0 &&
                    HexValue(target[i + 2]) >= 0)
                {
                    decoded.push_back(static_cast<char>(HexValue(target[i + 1]) * 16 + HexValue(target[i + 2])));
                    i += 2;
                }
                else
                    decoded.push_back(target[i] == '\\' ? '/' : target[i]);
            }
            if (decoded.empty()) return std::string();
            const std::string full = decoded[0] == '/' ? decoded : sourceFolder + decoded;
            std::vector<std::string> parts;
            size_t start = 0;
            while (start <= full.size())
            {
                size_t end = full.find('/', start);
                if (end == std::string::npos) end = full.size();
                const std::string part = full.substr(start, end - start);
                if (part == "..")
                {
                    if (parts.empty()) return std::string();
                    parts.pop_back();
                }
                else if (!part.empty() && part != ".")
                    parts.push_back(part);
                start = end + 1;
            }
            std::string resolved;
            for (const std::string& part : parts)
                resolved += "/" + part;
            return resolved;
        }

        // The extension of a part name, lower-cased, without its dot.
        std::string ExtensionOf(std::string_view partName)
        {
            const size_t slash = partName.rfind('/');
            const size_t dot = partName.rfind('.');
            if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return std::string();
            return NSStringExt::ToLowerAscii(partName.substr(dot + 1));
        }

        // ---- the package's files --------------------------------------------------

        struct PackageFiles
        {
            std::map<std::string, std::wstring> byKey;  // part key -> file
            std::vector<std::wstring> relationships;    // relationship parts
        };

        std::string PartNameOf(const std::wstring& folder, const std::wstring& path)
        {
            std::string name(1, '/');
            name += NSFile::PathToNative(path.substr(folder.size() + 1));
            return name;
        }

        // A relationship part: ".../_rels/<name>.rels".
        bool IsRelationshipsPart(const std::string& key)
        {
            const size_t slash = key.rfind('/');
            return slash != std::string::npos && slash >= 6 && key.compare(slash - 6, 7, "/_rels/") == 0 &&
                   key.size() - slash > 5 && key.compare(key.size() - 5, 5, ".rels") == 0;
        }

        PackageFiles ListPackage(const std::wstring& folder)
        {
            PackageFiles files;
            for (const std::wstring& path : NSDirectory::GetFiles(folder, true))
            {
                if (path.size() <= folder.size() + 1) continue;
                const std::string key = PartKey(PartNameOf(folder, path));
                files.byKey.emplace(key, path);
                if (IsRelationshipsPart(key)) files.relationships.push_back(path);
            }
            return files;
        }

        // The part name a relationship part belongs to ("/" for the package's
        // own "/_rels/.rels"), and the folder its targets resolve against.
        void SourceOfRelationships(const std::string& relsName, std::string& sourcePart, std::string& sourceFolder)
        {
            const size_t slash = relsName.rfind('/');                  // before "name.rels"
            const size_t relsFolder = relsName.rfind('/', slash - 1);  // before "_rels"
            const std::string folder = relsName.substr(0, relsFolder + 1);
            const std::string name = relsName.substr(slash + 1, relsName.size() - slash - 1 - 5);
            sourcePart = name.empty() ? std::string("/") : folder + name;
            sourceFolder = folder;
        }

        // ---- the content types ------------------------------------------------------

        struct ContentTypes
        {
            bool present = false;
            bool hadBom = false;
            std::string text;
            CXmlSpans xml;
            std::map<std::string, std::string> overrides;  // part key -> content type
            std::map<std::string, std::string> defaults;   // extension -> content type

            // Whether the content types give the part a macro content type.
            bool IsMacroPart(const std::string& partName) const
            {
                const auto it = overrides.find(PartKey(partName));
                if (it != overrides.end()) return IsOneOf(it->second, kMacroContentTypes);
                const auto d = defaults.find(ExtensionOf(partName));
                return d != defaults.end() && IsOneOf(d->second, kMacroContentTypes);
            }
        };

        int32_t ReadContentTypes(const std::wstring& folder, ContentTypes& types)
        {
            const std::wstring path = ContentTypesPath(folder);
            const EPartRead state = ReadWholePart(path, types.text, &types.hadBom);
            if (state == EPartRead::Missing) return RESULT_OK;
            if (state != EPartRead::Read) return PartReadFailure(state, folder, path);
            if (!types.xml.Parse(types.text))
            {
                NSLog::Print(L"Couldn't remove the macros: " + ShownPartName(folder, path) +
                             L" is not well-formed XML");
                return RESULT_STEP_FAILED;
            }
            types.present = true;
            const std::vector<CXmlSpanElement>& elements = types.xml.Elements();
            for (size_t i = 0; i < elements.size(); ++i)
            {
                const CXmlSpanElement& e = elements[i];
                if (e.parent != 0) continue;  // entries are children of the root
                const CXmlSpanAttribute* type = e.Attribute("ContentType");
                if (!type) continue;
                if (e.LocalName() == "Override")
                {
                    if (const CXmlSpanAttribute* part = e.Attribute("PartName"))
                        types.overrides.emplace(PartKey(ResolveTarget("/", part->value)), type->value);
                }
                else if (e.LocalName() == "Default")
                {
                    if (const CXmlSpanAttribute* extension = e.Attribute("Extension"))
                        types.defaults.emplace(NSStringExt::ToLowerAscii(extension->value), type->value);
                }
            }
            return RESULT_OK;
        }

        // ---- relationship parts ---------------------------------------------------

        struct RelationshipsFile
        {
            std::wstring path;
            std::string sourcePart;
            std::string sourceFolder;
            bool hadBom = false;
            std::string text;
            CXmlSpans xml;
            CXmlEdits edits;
        };

        // ---- workbooks whose macro sheets go --------------------------------------

        // A reference to a sheet by name in a formula: 'Name'!, or Name! after a
        // character that cannot be part of a name.
        bool FormulaRefersToSheet(const std::string& formula, const std::string& sheet)
        {
            const std::string text = NSStringExt::ToLowerAscii(formula);
            const std::string name = NSStringExt::ToLowerAscii(sheet);
            std::string quoted = "'";
            for (const char c : name)
            {
                quoted.push_back(c);
                if (c == '\'') quoted.push_back('\'');
            }
            quoted += "'!";
            if (text.find(quoted) != std::string::npos) return true;
            const std::string plain = name + "!";
            for (size_t at = text.find(plain); at != std::string::npos; at = text.find(plain, at + 1))
            {
                if (at == 0) return true;
                const unsigned char before = static_cast<unsigned char>(text[at - 1]);
                if (!(std::isalnum(before) || before == '_' || before == '.' || before == '\'' || before >= 0x80))
                    return true;
            }
            return false;
        }

        // The new position of a sheet index once the sheets at removed go: the
        // same sheet where it stays, else the one that takes its place.
        long ShiftedIndex(long index, const std::vector<long>& removed, long remaining)
        {
            long shifted = index;
            for (const long r : removed)
                if (r < index) --shifted;
            if (remaining <= 0) return 0;
            return std::min(shifted, remaining - 1);
        }

        bool ParseLong(const std::string& text, long& value)
        {
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            return ec == std::errc() && end == text.data() + text.size();
        }

        // Removes the sheet entries of a workbook part that point at removed
        // relationships, with the defined names local to them or referring to
        // them, and moves the sheet indices that follow. removedSheets is
        // true when a sheet entry went.
        int32_t CleanWorkbookPart(const std::wstring& folder, const std::wstring& path,
                                  const std::set<std::string>& removedIds, bool& removedSheets)
        {
            removedSheets = false;
            std::string text;
            bool hadBom = false;
            const EPartRead state = ReadWholePart(path, text, &hadBom);
            if (state == EPartRead::Missing) return RESULT_OK;
            if (state != EPartRead::Read) return PartReadFailure(state, folder, path);
            CXmlSpans xml;
            if (!xml.Parse(text)) return RESULT_OK;  // no reader takes its sheets from it either
            const std::vector<CXmlSpanElement>& elements = xml.Elements();

            CXmlEdits edits;
            std::vector<long> removedIndices;
            std::vector<std::string> removedNames;
            long sheetCount = 0;
            for (size_t i = 0; i < elements.size(); ++i)
            {
                const CXmlSpanElement& e = elements[i];
                if (e.LocalName() != "sheet" || e.parent < 0 ||
                    elements[static_cast<size_t>(e.parent)].LocalName() != "sheets")
                    continue;
                const long index = sheetCount++;
                const CXmlSpanAttribute* id = xml.AttributeNS(i, kRelationshipsNamespace, "id");
                if (!id || removedIds.count(id->value) == 0) continue;
                edits.Remove(e.begin, e.end);
                removedIndices.push_back(index);
                if (const CXmlSpanAttribute* name = e.Attribute("name")) removedNames.push_back(name->value);
            }
            if (removedIndices.empty()) return RESULT_OK;
            removedSheets = true;
            const long remaining = sheetCount - static_cast<long>(removedIndices.size());

            for (size_t i = 0; i < elements.size(); ++i)
            {
                const CXmlSpanElement& e = elements[i];
                if (e.LocalName() == "definedName")
                {
                    bool drop = false;
                    const CXmlSpanAttribute* local = e.Attribute("localSheetId");
                    long index = 0;
                    if (local && ParseLong(local->value, index))
                    {
                        if (std::find(removedIndices.begin(), removedIndices.end(), index) != removedIndices.end())
                            drop = true;
                        else
                        {
                            const long shifted = ShiftedIndex(index, removedIndices, remaining);
                            if (shifted != index)
                                edits.Replace(local->valueBegin, local->valueEnd, std::to_string(shifted));
                        }
                    }
                    for (const std::string& name : removedNames)
                        if (FormulaRefersToSheet(xml.TextOf(i), name)) drop = true;
                    if (drop) edits.Remove(e.begin, e.end);
                }
                else if (e.LocalName() == "workbookView")
                {
                    for (const char* attributeName : {"activeTab", "firstSheet"})
                    {
                        const CXmlSpanAttribute* attribute = e.Attribute(attributeName);
                        long index = 0;
                        if (!attribute || !ParseLong(attribute->value, index)) continue;
                        const long shifted = ShiftedIndex(index, removedIndices, remaining);
                        if (shifted != index)
                            edits.Replace(attribute->valueBegin, attribute->valueEnd, std::to_string(shifted));
                    }
                }
            }
            if (!WritePart(path, edits.Apply(text), hadBom))
            {
                NSLog::Print(L"Couldn't write " + ShownPartName(folder, path));
                return RESULT_STEP_FAILED;
            }
            return RESULT_OK;
        }
    }

    int32_t RemoveMacroContent(const std::wstring& folder)
    {
        ContentTypes types;
        int32_t result = ReadContentTypes(folder, types);
        if (result != RESULT_OK) return result;
        const PackageFiles files = ListPackage(folder);

        // Parts whose content type is macro content, referenced or not.
        std::set<std::string> doomed;
        for (const auto& [key, path] : files.byKey)
            if (types.IsMacroPart(PartNameOf(folder, path))) doomed.insert(key);

        // Relationships of a macro type or to a macro part, in every
        // relationship part, and the parts they point at.
        std::vector<RelationshipsFile> relationships;
        std::map<std::string, std::set<std::string>> removedIds;  // source part key -> ids
        for (const std::wstring& path : files.relationships)
        {
            RelationshipsFile rels;
            rels.path = path;
            SourceOfRelationships(PartNameOf(folder, path), rels.sourcePart, rels.sourceFolder);
            const EPartRead state = ReadWholePart(path, rels.text, &rels.hadBom);
            if (state == EPartRead::TooLarge) return PartReadFailure(state, folder, path);
            // A relationship part no reader can parse relates nothing: what it
            // names is not loaded from it (macro parts still go by their type).
            if (state != EPartRead::Read || !rels.xml.Parse(rels.text))
            {
                NSLog::Warning(L"Relationships file " + ShownPartName(folder, path) + L" is not well-formed XML");
                continue;
            }
            const std::vector<CXmlSpanElement>& elements = rels.xml.Elements();
            for (size_t i = 0; i < elements.size(); ++i)
            {
                const CXmlSpanElement& e = elements[i];
                if (e.LocalName() != "Relationship" || e.parent != 0) continue;
                const CXmlSpanAttribute* type = e.Attribute("Type");
                const CXmlSpanAttribute* target = e.Attribute("Target");
                const CXmlSpanAttribute* mode = e.Attribute("TargetMode");
                const bool external = mode && NSStringExt::EqualsIgnoreCaseAscii(mode->value, "External");
                const std::string part = (target && !external) ? ResolveTarget(rels.sourceFolder, target->value) : "";
                const bool macro = (type && IsOneOf(type->value, kMacroRelationshipTypes)) ||
                                   (!part.empty() && types.IsMacroPart(part));
                if (!macro) continue;
                rels.edits.Remove(e.begin, e.end);
                if (const CXmlSpanAttribute* id = e.Attribute("Id"))
                    removedIds[PartKey(rels.sourcePart)].insert(id->value);
                if (!part.empty()) doomed.insert(PartKey(part));
            }
            relationships.push_back(std::move(rels));
        }

        // Workbooks lose the entries of removed macro sheets; the calculation
        // chain of a workbook that lost a sheet goes too (a reader rebuilds it).
        for (const auto& [sourceKey, ids] : removedIds)
        {
            const auto file = files.byKey.find(sourceKey);
            if (file == files.byKey.end() || doomed.count(sourceKey)) continue;
            bool removedSheets = false;
            result = CleanWorkbookPart(folder, file->second, ids, removedSheets);
            if (result != RESULT_OK) return result;
            if (!removedSheets) continue;
            for (RelationshipsFile& rels : relationships)
            {
                if (PartKey(rels.sourcePart) != sourceKey) continue;
                const std::vector<CXmlSpanElement>& elements = rels.xml.Elements();
                for (const CXmlSpanElement& e : elements)
                {
                    const CXmlSpanAttribute* type = e.Attribute("Type");
                    const CXmlSpanAttribute* target = e.Attribute("Target");
                    if (e.LocalName() != "Relationship" || !type || !target ||
                        !NSStringExt::EqualsIgnoreCaseAscii(type->value, kCalcChainType))
                        continue;
                    rels.edits.Remove(e.begin, e.end);
                    doomed.insert(PartKey(ResolveTarget(rels.sourceFolder, target->value)));
                }
            }
        }

        // The parts go, with their own relationship parts.
        std::set<std::string> doomedRelationships;
        for (const std::string& key : doomed)
        {
            const size_t slash = key.rfind('/');
            doomedRelationships.insert(key.substr(0, slash + 1) + "_rels/" + key.substr(slash + 1) + ".rels");
        }
        for (RelationshipsFile& rels : relationships)
        {
            if (rels.edits.Empty() || doomedRelationships.count(PartKey(PartNameOf(folder, rels.path)))) continue;
            if (!WritePart(rels.path, rels.edits.Apply(rels.text), true))
            {
                NSLog::Print(L"Couldn't write " + ShownPartName(folder, rels.path));
                return RESULT_STEP_FAILED;
            }
        }
        std::set<std::string> gone(doomed);
        gone.insert(doomedRelationships.begin(), doomedRelationships.end());
        for (const std::string& key : gone)
        {
            const auto file = files.byKey.find(key);
            if (file == files.byKey.end()) continue;
            // A macro part that stays would travel into a target that must
            // not carry macros.
            if (!NSFile::CFileBinary::Remove(file->second))
            {
                NSLog::Print(L"Couldn't remove " + ShownPartName(folder, file->second));
                return RESULT_STEP_FAILED;
            }
            // A folder the removal emptied goes too (no empty folder entry in
            // the target), up to the package folder.
            for (std::wstring parent = NSDirectory::GetFolderPath(file->second);
                 parent.size() > folder.size() && NSDirectory::GetFiles(parent, true).empty() &&
                 NSDirectory::GetDirectories(parent).empty() && NSDirectory::DeleteDirectory(parent, true);
                 parent = NSDirectory::GetFolderPath(parent))
            {
            }
        }

        // Their registrations: overrides of removed parts or of a macro type,
        // defaults of a macro type.
        if (!types.present) return RESULT_OK;
        CXmlEdits edits;
        const std::vector<CXmlSpanElement>& elements = types.xml.Elements();
        for (const CXmlSpanElement& e : elements)
        {
            if (e.parent != 0) continue;
            const CXmlSpanAttribute* type = e.Attribute("ContentType");
            const bool macroType = type && IsOneOf(type->value, kMacroContentTypes);
            if (e.LocalName() == "Override")
            {
                const CXmlSpanAttribute* part = e.Attribute("PartName");
                if (macroType || (part && doomed.count(PartKey(ResolveTarget("/", part->value)))))
                    edits.Remove(e.begin, e.end);
            }
            else if (e.LocalName() == "Default" && macroType)
                edits.Remove(e.begin, e.end);
        }
        if (edits.Empty()) return RESULT_OK;
        const std::wstring path = ContentTypesPath(folder);
        if (!WritePart(path, edits.Apply(types.text), true))
        {
            NSLog::Print(L"Couldn't write " + ShownPartName(folder, path));
            return RESULT_STEP_FAILED;
        }
        return RESULT_OK;
    }

}
