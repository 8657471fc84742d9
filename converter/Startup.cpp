#include "converter/Startup.h"

#include "graphics/images/ImageLimits.h"
#include "ooxml/common/TaskState.h"
#include "ooxml/docx/DocxStartup.h"
#include "ooxml/package/FileContainer.h"
#include "ooxml/pptx/FileContainer.h"
#include "platform/bedrock/OfficeUtils.h"

namespace NSConverter
{
    void RegisterAll()
    {
        // Task state of each layer, reset on entry to and exit from every
        // task: the archive limits of the ZIP layer, the package layer's part
        // numbering and part file size limit, the presentation model's kept
        // package listings, the pixel cap of the image decoders.
        NSCommon::RegisterTaskReset(&NSZip::ResetDefaultLimits);
        OOX::RegisterPackageTaskState();
        PPTX::RegisterPresentationTaskState();
        NSCommon::RegisterTaskReset(&NSGraphics::ResetImagePixelCap);

        // Part creators of the models for the package factories
        // (OOX::SetPartCreator); the factories' own kinds need none.
        OOX::RegisterDocxPartCreators();
    }
}
