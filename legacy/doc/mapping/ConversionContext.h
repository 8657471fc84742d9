#pragma once
// What the mappings of one DOC conversion share: the output package, the
// loaded document, the revision-save identifiers met, and the per-conversion
// registries (user style identifiers, the comment identifiers of comment
// ranges, the text box counters). Nothing of it outlives the conversion.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace DocFileFormat
{
    class WordprocessingDocument;
    class WordDocument;

    class ConversionContext
    {
    public:
        ConversionContext(WordprocessingDocument* package, WordDocument* document)
            : m_package(package), m_document(document)
        {
        }

        WordprocessingDocument* Package() const { return m_package; }
        WordDocument* Document() const { return m_document; }
        void AddRsid(const std::wstring& rsid) { allRsids.insert(rsid); }

        std::set<std::wstring> allRsids;
        // User style names and the identifiers they were given.
        std::map<std::wstring, std::wstring> userStyleIds;
        // Comment range tags and their comment identifiers.
        std::map<int32_t, int32_t> commentIdsByTag;
        // The next comment identifier to hand out (one sequence per
        // conversion, so that no two comments share one).
        int32_t nextCommentId = 1;
        // Text box mappings made so far; Word 6/95 text boxes written so far.
        int32_t textboxMappingCount = 0;
        int32_t drawnTextboxCount = 0;
        // Shape numbers handed out when the document has no drawing of its
        // own to count from.
        int32_t fallbackShapeId = 1024;

        // The positions where bookmarks and comment ranges begin and end, in
        // the order their markers are written; built on first use.
        struct RangeBoundary
        {
            int32_t cp = 0;
            int32_t group = 0;  // 0 comment range, 1 bookmark
            int32_t index = 0;  // the range's index in its list
            int32_t end = 0;    // 0 start, 1 end
            bool operator<(const RangeBoundary& other) const
            {
                if (cp != other.cp) return cp < other.cp;
                if (group != other.group) return group < other.group;
                if (index != other.index) return index < other.index;
                return end < other.end;
            }
        };
        std::vector<RangeBoundary> rangeBoundaries;
        bool rangeBoundariesBuilt = false;

    private:
        WordprocessingDocument* m_package;
        WordDocument* m_document;
    };
}
