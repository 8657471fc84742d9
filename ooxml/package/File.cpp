#include "ooxml/package/File.h"

#include "ooxml/package/FileTypes.h"

namespace OOX
{
    PartTypeEntry HyperLink::PartType() const { return FileTypes::HyperLink; }
    CPartPath HyperLink::PartFolder() const { return FileTypes::HyperLink.DefaultFolder(); }
    CPartPath HyperLink::PartFileName() const { return FileTypes::HyperLink.DefaultFileName(); }

    PartTypeEntry UnknowTypeFile::PartType() const { return FileTypes::Unknown; }
    CPartPath UnknowTypeFile::PartFolder() const { return FileTypes::Unknown.DefaultFolder(); }
    CPartPath UnknowTypeFile::PartFileName() const { return FileTypes::Unknown.DefaultFileName(); }
}
