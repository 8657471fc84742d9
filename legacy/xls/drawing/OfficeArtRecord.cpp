#include "legacy/xls/drawing/OfficeArtRecord.h"

#include <algorithm>
#include <cstdint>

#include "legacy/doc/IBinaryReader.h"
#include "legacy/xls/GlobalWorkbookInfo.h"
#include "legacy/xls/ReaderLog.h"
#include "legacy/xls/TextHelpers.h"
#include "legacy/xls/drawing/OfficeArtBlip.h"
#include "legacy/xls/drawing/OfficeArtFOPT.h"

namespace ODRAW
{
    // ---- header and base ---------------------------------------------------------

    void OfficeArtRecordHeader::Load(XLS::CFRecord& record)
    {
        uint16_t verInst = 0;
        if (record.Read(verInst))
        {
            recVer = static_cast<uint8_t>(verInst & 0xF);
            recInstance = static_cast<uint16_t>(verInst >> 4);
        }
        record.Read(recType);
        record.Read(recLen);
    }

    void OfficeArtRecordHeader::LoadFromStream(DocFileFormat::IBinaryReader* reader)
    {
        if (!reader) return;
        const uint16_t verInst = reader->ReadUInt16();
        recVer = static_cast<uint8_t>(verInst & 0xF);
        recInstance = static_cast<uint16_t>(verInst >> 4);
        recType = reader->ReadUInt16();
        recLen = reader->ReadUInt32();
    }

    bool OfficeArtRecordHeader::Peek(const XLS::CFRecord& record, OfficeArtRecordHeader& header)
    {
        if (!record.Fits(8)) return false;
        const uint16_t verInst = record.Peek<uint16_t>(0);
        header.recVer = static_cast<uint8_t>(verInst & 0xF);
        header.recInstance = static_cast<uint16_t>(verInst >> 4);
        header.recType = record.Peek<uint16_t>(2);
        header.recLen = record.Peek<uint32_t>(4);
        return true;
    }

    OfficeArtRecord::OfficeArtRecord(uint16_t recType, uint8_t recVer)
    {
        rh.recType = recType;
        rh.recVer = recVer;
    }

    void OfficeArtRecord::Load(XLS::CFRecord& record)
    {
        globalInfo = record.GetWorkbookInfo();
        rh.Load(record);
        LoadFields(record);
    }

    void OfficeArtRecord::LoadFields(XLS::CFRecord&) {}

    // ---- containers ----------------------------------------------------------------

    namespace
    {
        // "<text>0x" + four upper-case hexadecimal digits + "<tail>".
        void LogRecordType(const std::string& text, uint16_t recType, const char* tail = "")
        {
            if (!XLS::ReaderLogActive()) return;
            const std::wstring hex = XLS::HexDigits4(recType);
            XLS::ReaderLog(text + "0x" + std::string(hex.begin(), hex.end()) + tail);
        }
    }

    OfficeArtRecordPtr OfficeArtContainer::CreateChild(uint16_t recType) const
    {
        OfficeArtRecordPtr child;
        switch (recType)
        {
            case 0xF000: child = std::make_shared<OfficeArtDggContainer>(clientKind); break;
            case 0xF001: child = std::make_shared<OfficeArtBStoreContainer>(); break;
            case 0xF002: child = std::make_shared<OfficeArtDgContainer>(clientKind); break;
            case 0xF003: child = std::make_shared<OfficeArtSpgrContainer>(clientKind); break;
            case 0xF004: child = std::make_shared<OfficeArtSpContainer>(clientKind); break;
            case 0xF005: child = std::make_shared<OfficeArtSolverContainer>(); break;
            case 0xF006: child = std::make_shared<OfficeArtFDGGBlock>(); break;
            case 0xF008: child = std::make_shared<OfficeArtFDG>(); break;
            case 0xF009: child = std::make_shared<OfficeArtFSPGR>(); break;
            case 0xF00A: child = std::make_shared<OfficeArtFSP>(); break;
            case 0xF00B: child = std::make_shared<OfficeArtFOPT>(); break;
            case 0xF00D: child = std::make_shared<OfficeArtClientTextbox>(); break;
            case 0xF00F: child = std::make_shared<OfficeArtChildAnchor>(); break;
            case 0xF010:
                if (clientKind == CLIENT_SHEET)
                    child = std::make_shared<OfficeArtClientAnchorSheet>();
                else if (clientKind == CLIENT_CHART)
                    child = std::make_shared<OfficeArtClientAnchorChart>();
                else if (clientKind == CLIENT_HEADER_FOOTER)
                    child = std::make_shared<OfficeArtClientAnchorHF>();
                break;
            case 0xF011: child = std::make_shared<OfficeArtClientData>(); break;
            case 0xF012: child = std::make_shared<OfficeArtFConnectorRule>(); break;
            case 0xF014: child = std::make_shared<OfficeArtFArcRule>(); break;
            case 0xF017: child = std::make_shared<OfficeArtFCalloutRule>(); break;
            case 0xF118: child = std::make_shared<OfficeArtFRITContainer>(); break;
            case 0xF11A: child = std::make_shared<OfficeArtColorMRUContainer>(); break;
            case 0xF11E: child = std::make_shared<OfficeArtSplitMenuColorContainer>(); break;
            case 0xF122: child = std::make_shared<OfficeArtTertiaryFOPT>(); break;
            default: break;
        }
        if (auto* container = dynamic_cast<OfficeArtContainer*>(child.get())) container->depth = depth + 1;
        return child;
    }

    void OfficeArtContainer::LoadFields(XLS::CFRecord& record)
    {
        if (depth >= kMaxOfficeArtDepth) return;
        const uint64_t start = record.ReadOffset();
        const int64_t stopAt = static_cast<int64_t>(start) + static_cast<int64_t>(rh.recLen) - 8;
        // Whether a known record starts at the read offset.
        auto knownAhead = [this, &record]
        {
            OfficeArtRecordHeader next;
            return OfficeArtRecordHeader::Peek(record, next) && CreateChild(next.recType) != nullptr;
        };
        for (;;)
        {
            if (static_cast<int64_t>(record.ReadOffset()) >= stopAt) break;
            if (record.AtEnd()) break;
            OfficeArtRecordHeader header;
            // Fewer than 8 bytes cannot hold another record.
            if (!OfficeArtRecordHeader::Peek(record, header)) break;
            const uint64_t afterHeader = record.ReadOffset() + 8;
            OfficeArtRecordPtr child = CreateChild(header.recType);
            if (!child)
            {
                if (header.recType == 0xF150) break;
                if (record.DataSize() - start < 8) break;
                record.Skip(8);
                LogRecordType("Unsupported OfficeArtRecord skipped (recType=", header.recType, ")");
                continue;
            }
            child->Load(record);
            childRecords.push_back(child);
            const uint64_t declaredEnd = afterHeader + header.recLen;
            const uint64_t position = record.ReadOffset();
            if (position == declaredEnd) continue;
            const bool probe = knownAhead();
            if (position < declaredEnd)
            {
                if (position + 8 < declaredEnd)
                    LogRecordType(std::to_string(declaredEnd - position) +
                                      " unsigned chars were not processed while reading from OfficeArt record of type ",
                                  header.recType);
                if (declaredEnd > record.DataSize())
                {
                    record.Skip(record.Remaining());
                    break;
                }
                record.Skip(declaredEnd - position);
                continue;
            }
            LogRecordType("Wrong data parsed in OfficeArt record of type ", header.recType);
            if (probe) continue;
            record.StepBack(position - declaredEnd);
            if (knownAhead()) continue;
            record.Skip(record.Remaining());
            break;
        }
    }

    void OfficeArtDggContainer::LoadFields(XLS::CFRecord& record)
    {
        OfficeArtContainer::LoadFields(record);
        for (size_t i = 0; i < childRecords.size();)
        {
            const OfficeArtRecordPtr& child = childRecords[i];
            const uint16_t type = child->rh.recType;
            if (type == 0xF001)
                blipStore = std::dynamic_pointer_cast<OfficeArtBStoreContainer>(child);
            else if (type == 0xF006)
                drawingGroup = std::dynamic_pointer_cast<OfficeArtFDGGBlock>(child);
            else if (type == 0xF11A)
                colorMRU = std::dynamic_pointer_cast<OfficeArtColorMRUContainer>(child);
            else if (type == 0xF11E)
                splitColors = std::dynamic_pointer_cast<OfficeArtSplitMenuColorContainer>(child);
            else
            {
                ++i;
                continue;
            }
            childRecords.erase(childRecords.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    void OfficeArtDgContainer::LoadFields(XLS::CFRecord& record)
    {
        OfficeArtRecordHeader header;
        if (!OfficeArtRecordHeader::Peek(record, header) || (header.recType & 0xF000) != 0xF000) return;
        OfficeArtContainer::LoadFields(record);
        for (size_t i = 0; i < childRecords.size();)
        {
            OfficeArtRecordPtr child = childRecords[i];
            const uint16_t type = child->rh.recType;
            if (type == 0xF002)
            {
                // A nested drawing container (a continuation that started with
                // a whole container header): take over what it read.
                if (auto nested = std::dynamic_pointer_cast<OfficeArtDgContainer>(child))
                {
                    childRecords.insert(childRecords.end(), nested->childRecords.begin(), nested->childRecords.end());
                    nested->childRecords.clear();
                    if (nested->groupShape) groupShape = nested->groupShape;
                    if (nested->drawingData) drawingData = nested->drawingData;
                    shapes.insert(shapes.end(), nested->shapes.begin(), nested->shapes.end());
                }
            }
            else if (type == 0xF003)
                groupShape = std::dynamic_pointer_cast<OfficeArtSpgrContainer>(child);
            else if (type == 0xF004)
            {
                if (auto shape = std::dynamic_pointer_cast<OfficeArtSpContainer>(child)) shapes.push_back(shape);
            }
            else if (type == 0xF008)
                drawingData = std::dynamic_pointer_cast<OfficeArtFDG>(child);
            else if (type == 0xF118)
                regroupItems = std::dynamic_pointer_cast<OfficeArtFRITContainer>(child);
            else
            {
                ++i;
                continue;
            }
            childRecords.erase(childRecords.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    void OfficeArtSpContainer::LoadFields(XLS::CFRecord& record)
    {
        OfficeArtContainer::LoadFields(record);
        for (size_t i = 0; i < childRecords.size();)
        {
            const OfficeArtRecordPtr& child = childRecords[i];
            const uint16_t type = child->rh.recType;
            if (type == 0xF00A)
                shapeProp = std::dynamic_pointer_cast<OfficeArtFSP>(child);
            else if (type == 0xF00F || type == 0xF010)
                anchor = child;
            else
            {
                ++i;
                continue;
            }
            childRecords.erase(childRecords.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    // ---- atoms -----------------------------------------------------------------------

    void OfficeArtIDCL::Load(XLS::CFRecord& record)
    {
        record.Read(dgid);
        record.Read(cspidCur);
    }

    void OfficeArtFDGGBlock::LoadFields(XLS::CFRecord& record)
    {
        uint32_t cidcl = 0;
        record.Read(spidMax);
        record.Read(cidcl);
        record.Read(cspSaved);
        record.Read(cdgSaved);
        // cidcl counts the clusters plus one; 0 holds none, and no count
        // reads past the data.
        for (uint32_t i = 1; i < cidcl && record.Fits(8); ++i)
        {
            idcls.emplace_back();
            idcls.back().Load(record);
        }
    }

    void OfficeArtFDG::LoadFields(XLS::CFRecord& record)
    {
        record.Read(csp);
        record.Read(spidCur);
    }

    namespace
    {
        template<class T>
        void LoadRectangle(XLS::CFRecord& record, T& r)
        {
            record.Read(r.xLeft);
            record.Read(r.yTop);
            record.Read(r.xRight);
            record.Read(r.yBottom);
            // The extent of two signed corners can exceed 32 bits: it is
            // computed in 64 bits and kept at most INT32_MAX.
            auto extent = [](int32_t a, int32_t b)
            {
                const int64_t d = int64_t(std::max(a, b)) - std::min(a, b);
                return static_cast<int32_t>(std::min<int64_t>(d, INT32_MAX));
            };
            r.x = std::min(r.xLeft, r.xRight);
            r.width = extent(r.xLeft, r.xRight);
            r.y = std::min(r.yTop, r.yBottom);
            r.height = extent(r.yTop, r.yBottom);
        }
    }

    void OfficeArtFSPGR::LoadFields(XLS::CFRecord& record) { LoadRectangle(record, *this); }

    void OfficeArtChildAnchor::LoadFields(XLS::CFRecord& record) { LoadRectangle(record, *this); }

    void OfficeArtFSP::LoadFields(XLS::CFRecord& record)
    {
        record.Read(spid);
        uint32_t flags = 0;
        if (record.Read(flags))
        {
            bool* members[] = {&fGroup, &fChild, &fPatriarch, &fDeleted,    &fOleShape,   &fHaveMaster,
                               &fFlipH, &fFlipV, &fConnector, &fHaveAnchor, &fBackground, &fHaveSpt};
            for (int i = 0; i < 12; ++i)
                *members[i] = ((flags >> i) & 1) != 0;
        }
        shapeType = rh.recInstance;
    }

    void OfficeArtClientAnchorSheet::LoadFields(XLS::CFRecord& record)
    {
        globalInfo = record.GetWorkbookInfo();
        uint16_t flags = 0;
        if (!globalInfo || globalInfo->version >= 0x0600)
            record.Read(flags);
        else
        {
            uint8_t small = 0;
            record.Read(small);
            flags = small;
        }
        fMove = flags & 1;
        fSize = (flags & 2) != 0;
        record.Read(colL);
        record.Read(dxL);
        record.Read(rwT);
        record.Read(dyT);
        record.Read(colR);
        record.Read(dxR);
        record.Read(rwB);
        record.Read(dyB);
    }

    void OfficeArtClientAnchorChart::LoadFields(XLS::CFRecord& record)
    {
        uint16_t flags = 0;
        record.Read(flags);
        record.Read(lx1);
        record.Read(ly1);
        record.Read(lx2);
        record.Read(ly2);
        fSize = (flags & 2) != 0;
    }

    void OfficeArtClientAnchorHF::LoadFields(XLS::CFRecord& record)
    {
        record.Read(cx);
        record.Read(cy);
    }

    void OfficeArtFConnectorRule::LoadFields(XLS::CFRecord& record)
    {
        record.Read(ruid);
        record.Read(spidA);
        record.Read(spidB);
        record.Read(spidC);
        record.Read(cptiA);
        record.Read(cptiB);
    }

    void OfficeArtFArcRule::LoadFields(XLS::CFRecord& record)
    {
        record.Read(ruid);
        record.Read(spid);
    }

    void OfficeArtFCalloutRule::LoadFields(XLS::CFRecord& record)
    {
        record.Read(ruid);
        record.Read(spid);
    }

    void OfficeArtFRIT::Load(XLS::CFRecord& record)
    {
        record.Read(fridNew);
        record.Read(fridOld);
    }

    void OfficeArtFRITContainer::LoadFields(XLS::CFRecord& record)
    {
        const uint64_t end = record.ReadOffset() + rh.recLen;
        while (record.ReadOffset() < end && record.Fits(4))
        {
            frits.emplace_back();
            frits.back().Load(record);
        }
    }

    void MSOCR::Load(XLS::CFRecord& record)
    {
        record.Read(red);
        record.Read(green);
        record.Read(blue);
        uint8_t flags = 0;
        if (record.Read(flags)) fSchemeIndex = (flags & 0x08) != 0;
    }

    void OfficeArtColorMRUContainer::LoadFields(XLS::CFRecord& record)
    {
        for (uint16_t i = 0; i < rh.recInstance && record.Fits(4); ++i)
        {
            colors.emplace_back();
            colors.back().Load(record);
        }
    }

    void OfficeArtSplitMenuColorContainer::LoadFields(XLS::CFRecord& record)
    {
        for (uint16_t i = 0; i < rh.recInstance && record.Fits(4); ++i)
        {
            colors.emplace_back();
            colors.back().Load(record);
        }
    }

    OfficeArtCOLORREF::OfficeArtCOLORREF(uint32_t v)
    {
        red = static_cast<uint8_t>(v);
        green = static_cast<uint8_t>(v >> 8);
        blue = static_cast<uint8_t>(v >> 16);
        fPaletteIndex = (v >> 24) & 1;
        fPaletteRGB = (v >> 25) & 1;
        fSystemRGB = (v >> 26) & 1;
        fSchemeIndex = (v >> 27) & 1;
        fSysIndex = (v >> 28) & 1;
        if (fSchemeIndex)
            index = red;
        else if (fPaletteIndex)
            index = static_cast<int32_t>(v & 0xFFFF);
        else if (fSysIndex)
            index = static_cast<int32_t>(v & 0xFFFFFF);
        else
        {
            nColorRGB = static_cast<int32_t>(v & 0xFFFFFF);
            sColorRGB = XLS::FormatRgbHexText(red, green, blue);
        }
    }
}
