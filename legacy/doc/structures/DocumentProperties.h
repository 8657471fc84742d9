#pragma once
// The document properties (DOP): the document-wide settings, decoded as far
// as the stored size holds them (a shorter layout for Word 2), and the
// extended annotation data of later versions.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "legacy/doc/IVisitable.h"
#include "legacy/doc/structures/Values.h"

class StorageStream;

namespace DocFileFormat
{
    class FileInformationBlock;

    // DOPTYPOGRAPHY.
    struct DocumentTypographyInfo
    {
        DocumentTypographyInfo(const uint8_t* bytes, size_t size);
        bool fKerningPunct = false;
        uint16_t iJustification = 0, iLevelOfKinsoku = 0;
        bool f2on1 = false, fOldDefineLineBaseOnGrid = false;
        uint16_t iCustomKsu = 0;
        bool fJapaneseUseLevel2 = false;
        int16_t cchFollowingPunct = 0, cchLeadingPunct = 0;
        std::wstring rgxchFPunct, rgxchLPunct;
    };

    // DOGRID.
    struct DrawingObjectGrid
    {
        DrawingObjectGrid(const uint8_t* bytes, size_t size);
        int16_t xaGrid = 0, yaGrid = 0, dxaGrid = 0, dyaGrid = 0;
        uint16_t dyGridDisplay = 0;
        bool fTurnItOff = false;
        uint16_t dxGridDisplay = 0;
        bool fFollowMargins = false;
    };

    class WordDocumentProperties : public IVisitable
    {
    public:
        WordDocumentProperties(const FileInformationBlock& fib, StorageStream* tableStream);

        bool displayBackgroundShape = false;  // set by the main document mapping
        bool fFacingPages = false, fWidowControl = false, fPMHMainDoc = false;
        uint8_t grfSuppression = 0, fpc = 0, grpfIhdt = 0;
        uint16_t rncFtn = 0, nFtn = 0;
        bool fMirrorMargins = false, fRevMarking = false, fLockRev = false, fProtEnabled = false;
        uint16_t dxaTab = 0, dxaHotZ = 0, cConsecHypLim = 0;
        DateAndTime dttmCreated, dttmRevised, dttmLastPrint;
        int16_t nRevision = 0;
        int32_t tmEdited = 0, cWords = 0, cCh = 0, cParas = 0, cLines = 0;
        int16_t cPg = 0;
        uint16_t rncEdn = 0, nEdn = 0, epc = 0, nfcFtnRef = 0, nfcEdnRef = 0;
        uint16_t wvkSaved = 0, wScaleSaved = 0, zkSaved = 0;
        bool compat[72] = {};  // the compatibility flags: bit n of the option bytes from 508 on
        std::unique_ptr<DocumentTypographyInfo> doptypography;
        std::unique_ptr<DrawingObjectGrid> dogrid;
        uint8_t lvlDop = 0;
        bool fGramAllDone = false, fGramAllClean = false, fSubsetFonts = false;
        bool fDoNotEmbedSystemFont = false;
        int16_t istdTableDflt = 0, verCompat = 0;
        uint16_t grfFmtFilter = 0;
        int16_t iFolioPages = 0, cpgText = 0;
    };

    // One extended annotation entry (ATRDPost10).
    struct AnnotationReferenceExDescriptor
    {
        DateAndTime dttm;
        int32_t cDepth = 0;
        int32_t diatrdParent = 0;
        bool done = false;
    };

    class AnnotationReferenceExDescriptors
    {
    public:
        AnnotationReferenceExDescriptors(size_t annotationCount, StorageStream* tableStream, uint32_t fc, uint32_t lcb);
        std::vector<AnnotationReferenceExDescriptor> entries;
    };
}
