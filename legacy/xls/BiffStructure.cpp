#include "legacy/xls/BiffStructure.h"

#include "legacy/xls/ReaderLog.h"

namespace XLS
{
    void BiffStructure::LoadFromStream(DocFileFormat::IBinaryReader*) {}

    void BiffStructure::Load(CFRecord&) {}

    int BiffStructure::WriteXlsx(std::wostream&)
    {
        if (ReaderLogActive()) ReaderLog("This element - " + ClassName() + "- not serialize");
        return 0;
    }
}
