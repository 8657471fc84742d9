// The legacy workbook record stream on hostile bytes: the reader walks the
// stream with look-ahead, joins Continue and drawing-group records, and every
// record is handed to the field readers that exist (hyperlinks, cells, index
// records, feature headers, option records, drawing records); a union grammar
// runs repeated and mandatory reads over the same stream. Then the rich
// string, segmented string and reference loaders run on the record bytes.
#include <cstdint>
#include <memory>
#include <vector>

#include "legacy/xls/BaseObject.h"
#include "legacy/xls/CFStream.h"
#include "legacy/xls/GlobalWorkbookInfo.h"
#include "legacy/xls/RecordStreamReader.h"
#include "legacy/xls/records/CellRecords.h"
#include "legacy/xls/records/DrawingRecords.h"
#include "legacy/xls/records/HyperlinkRecords.h"
#include "legacy/xls/records/WorkbookRecords.h"
#include "legacy/xls/structures/Strings.h"

namespace
{
    class AnyUnion : public XLS::CompositeObject
    {
    public:
        XLS::BaseObjectPtr Clone() override { return std::make_shared<AnyUnion>(*this); }
        const std::string& ClassName() const override
        {
            static const std::string name("AnyUnion");
            return name;
        }
        int ObjectKind() const override { return 4; }
        bool ParseContent(XLS::BinProcessor& p) override
        {
            p.ReadMandatory<XLS::BOF>();
            p.ReadRepeated<XLS::MulRk>(0, 0);
            p.ReadRepeated<XLS::HLink>(1, 3);
            p.ReadOptional<XLS::MsoDrawing>();
            p.ReadMandatory<XLS::EOF_T>();
            uint16_t type = 0;
            p.NextSubstreamType(type);
            return true;
        }
    };

    std::shared_ptr<XLS::BiffRecord> ReaderFor(uint16_t type)
    {
        switch (type)
        {
            case 0x01B8: return std::make_shared<XLS::HLink>();
            case 0x0800: return std::make_shared<XLS::HLinkTooltip>();
            case 0x00BD: return std::make_shared<XLS::MulRk>();
            case 0x0867: return std::make_shared<XLS::FeatHdr>(1);
            case 0x00D7: return std::make_shared<XLS::DBCell>();
            case 0x020B: return std::make_shared<XLS::Index>();
            case 0x015F: return std::make_shared<XLS::LRng>();
            case 0x00FF: return std::make_shared<XLS::ExtSST>();
            case 0x0863: return std::make_shared<XLS::BookExt>();
            case 0x088C: return std::make_shared<XLS::Compat12>();
            case 0x089B: return std::make_shared<XLS::CompressPictures>();
            case 0x0894: return std::make_shared<XLS::NameCmt>();
            case 0x00EC: return std::make_shared<XLS::MsoDrawing>();
            case 0x00EB: return std::make_shared<XLS::MsoDrawingGroup>();
            default: return nullptr;
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> bytes(data, data + size);
    auto info = std::make_shared<XLS::GlobalWorkbookInfo>(size ? data[0] % 2 ? 1251 : 1200 : 1252, nullptr);
    {
        XLS::RecordStreamReader reader(std::make_shared<XLS::CFStream>(bytes), info);
        for (size_t n = 0; n < 100000; ++n)
        {
            reader.ReadAhead(2 + n % 3);
            auto record = reader.GetNextRecord(n % 5 == 0 ? 0x00EB : XLS::RecordStreamReader::kAnyType, false);
            if (!record) record = reader.GetNextRecord(XLS::RecordStreamReader::kAnyType, true);
            if (!record) break;
            if (auto parser = ReaderFor(record->TypeId())) parser->ParseFields(*record);
            record->RewindRead();
            std::list<XLS::CFRecordPtr> queue;
            XLS::XLUnicodeRichExtendedString rich(&queue);
            rich.Load(*record);
            record->RewindRead();
            XLS::XLUnicodeStringSegmented segmented;
            segmented.Load(*record);
            record->RewindRead();
            XLS::SqRefU ranges;
            ranges.Load(*record);
            record->RewindRead();
            (void)record->HoldsWholeDrawing();
        }
    }
    {
        XLS::RecordStreamReader reader(std::make_shared<XLS::CFStream>(bytes), info);
        AnyUnion parent;
        for (int i = 0; i < 50 && reader.NextRecordType(); ++i)
        {
            AnyUnion grammar;
            if (!grammar.ReadRecord(reader, &parent, i % 2 == 0)) reader.SkipRecord();
        }
    }
    info->ReleaseModel();
    return 0;
}
