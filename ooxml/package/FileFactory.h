#pragma once
// The part factories: each relationship read from a relationships file
// becomes a part object of the kind its relationship type names. The general
// factory knows the package-level, word-processing, media, embedded-object,
// control and macro kinds; the spreadsheet factory the spreadsheet kinds and
// those spreadsheets share with other documents.
//
// Only the last segment of a relationship type counts ("/styles"), so the
// transitional and strict forms of a type select the same kind. Kinds built in
// other subsystems are entered in a factory's table at start-up with
// SetPartCreator; a row without a creator gives an unknown part.
//
// Targets are resolved safely: a target that leaves the package folder, that
// is not a regular file, that is larger than the part file size limit, or
// whose part is already being read higher up the same branch (a cycle) is not
// read: the relationship gives an unknown part. Outside targets are kept as
// text and never opened.
#include <cstddef>
#include <string>
#include <string_view>

#include "ooxml/common/PartPath.h"
#include "ooxml/package/File.h"

namespace OOX
{
    class Document;
    namespace Rels
    {
        class CRelationShip;
    }

    // What a creator is given.
    struct CPartCreateArgs
    {
        Document* pDocument = nullptr;
        // The package folder (may be empty).
        std::wstring sRootPath;
        // The target resolved against the part folder (or the package folder
        // for a rooted target), checked to lie inside the package; for an
        // outside target, the target text unchanged.
        CPartPath oPath;
        // The relationship's target as stored.
        CPartPath oTarget;
        bool bExternal = false;
        // The target's first segment is not "..": the part sat in (or below)
        // the referring part's folder. Media parts take it as their
        // flat-folder flag, so they are written back where they were.
        bool bFlatFolder = true;
        const Rels::CRelationShip* pRelation = nullptr;
    };

    using PartCreator = FilePtr (*)(const CPartCreateArgs& args);

    enum class EPartFactory
    {
        General,
        Spreadsheet,
    };

    // The tails of the two relationship types (from their last "/", or the
    // whole text without one) are equal, case-sensitively.
    bool SameRelationshipType(std::wstring_view sRelationshipType, std::wstring_view sEntryRelationshipType) noexcept;

    // Sets the creator of a factory row, named by its type tail ("/styles").
    // Null restores the row's own creator (none for kinds built elsewhere).
    // False when the factory has no such row.
    bool SetPartCreator(EPartFactory eFactory, std::wstring_view sTypeTail, PartCreator pCreator);
    // Rows of the factory, and rows that currently have a creator.
    size_t PartFactoryRowCount(EPartFactory eFactory) noexcept;
    size_t PartCreatorCount(EPartFactory eFactory) noexcept;

    // Deepest chain of parts read through relationships, and most parts read
    // below one child of a package root; beyond them relationships give
    // unknown parts.
    inline constexpr size_t kMaxPartNesting = 32;
    inline constexpr size_t kMaxPartsPerBranch = 200000;

    // The general factory. Never returns an empty pointer.
    FilePtr CreatePart(const std::wstring& sRootPath, const CPartPath& oPartFolder,
                       const Rels::CRelationShip* pRelation, Document* pDocument);

    namespace Spreadsheet
    {
        // The spreadsheet factory. Never returns an empty pointer.
        FilePtr CreatePart(const std::wstring& sRootPath, const CPartPath& oPartFolder,
                           const Rels::CRelationShip* pRelation, Document* pDocument);
    }
}
