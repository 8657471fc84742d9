// OLE property set streams on hostile bytes: the stream header, the property
// sets and every typed value, with the code page they give.
#include <cstdint>
#include <vector>

#include "legacy/xls/CFStream.h"
#include "legacy/xls/propertyset/PropertySet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    XLS::CFStream stream(std::vector<uint8_t>(data, data + size));
    OLEPS::PropertySetStream sets;
    sets.Read(stream);
    (void)sets.GetCodePage();
    // The property factory at every offset of a small prefix.
    uint16_t codePage = 0;
    for (uint64_t offset = 0; offset < size && offset < 64; ++offset)
        (void)OLEPS::ReadProperty(codePage, static_cast<int32_t>(offset % 3), stream, offset);
    return 0;
}
