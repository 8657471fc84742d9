// Start-up registration and the task scope: what RegisterAll enters in the
// registries, and that every task starts from the defaults of the
// process-wide task state and leaves them behind, however it ends.
#include "converter/ResultCodes.h"
#include "converter/Startup.h"
#include "converter/TaskParams.h"
#include "converter/TaskRunner.h"
#include "graphics/images/ImageLimits.h"
#include "ooxml/common/TaskState.h"
#include "ooxml/package/FileContainer.h"
#include "ooxml/package/FileFactory.h"
#include "ooxml/package/PackagePath.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/OfficeUtils.h"
#include "tests/support/Corpus.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace NSConverter;
using txtest::CorpusPath;

namespace
{
    // Every piece of task state moved away from its default.
    void DisturbTaskState()
    {
        NSCommon::TaskState().R1C1BaseRow = 42;
        NSCommon::TaskState().MaxWholePartSize = 3;
        OOX::SetGlobalNumbering({{L"chart", 7}});
        OOX::SetPackageFileSizeLimit(4);
        NSZip::CLimits limits;
        limits.nMaxUncompressedSize = 10;
        limits.nMaxEntries = 1;
        limits.entryLimits.push_back({"*", 1});
        NSZip::SetDefaultLimits(limits);
        NSGraphics::SetImagePixelCap(16);
    }

    void ExpectDefaults()
    {
        EXPECT_EQ(NSCommon::TaskState().R1C1BaseRow, 1);
        EXPECT_EQ(NSCommon::TaskState().MaxWholePartSize, NSCommon::CTaskState::kDefaultMaxWholePartSize);
        EXPECT_TRUE(OOX::GetGlobalNumbering().empty());
        EXPECT_EQ(OOX::PackageFileSizeLimit(), 1ull << 30);
        const NSZip::CLimits defaults;
        EXPECT_EQ(NSZip::GetDefaultLimits().nMaxUncompressedSize, defaults.nMaxUncompressedSize);
        EXPECT_EQ(NSZip::GetDefaultLimits().nMaxEntries, defaults.nMaxEntries);
        EXPECT_TRUE(NSZip::GetDefaultLimits().entryLimits.empty());
        EXPECT_EQ(NSGraphics::GetImagePixelCap(), uint64_t(1) << 26);
    }

    class TaskScope : public txtest::TempFolderTest
    {
    protected:
        void SetUp() override
        {
            TempFolderTest::SetUp();
            NSLog::SetSink([](NSLog::ELevel, std::string_view, void*) {}, nullptr);
        }
        void TearDown() override
        {
            NSLog::SetSink(nullptr);
            NSCommon::ResetTaskState();
            TempFolderTest::TearDown();
        }
    };
}

// The test main calls RegisterAll, as trandox's main does.
TEST(StartupRegistry, SizesAfterRegisterAll)
{
    // Archive limits, package state, presentation listings, image pixel cap.
    EXPECT_EQ(NSCommon::RegisteredTaskResetCount(), 4u);
    // The factories' own kinds, and the word-processing model's parts.
    EXPECT_EQ(OOX::PartCreatorCount(OOX::EPartFactory::General), 13u + 21u);
    EXPECT_EQ(OOX::PartCreatorCount(OOX::EPartFactory::Spreadsheet), 5u);

    // Registering again adds nothing.
    RegisterAll();
    EXPECT_EQ(NSCommon::RegisteredTaskResetCount(), 4u);
    EXPECT_EQ(OOX::PartCreatorCount(OOX::EPartFactory::General), 13u + 21u);
}

TEST_F(TaskScope, ResetPutsEveryLayerBack)
{
    DisturbTaskState();
    NSCommon::ResetTaskState();
    ExpectDefaults();
}

TEST_F(TaskScope, TasksLeaveTheDefaultsOnEveryExit)
{
    TX_SKIP_WITHOUT_CORPUS();
    // A task that fails before it has a direction.
    DisturbTaskState();
    CTaskParams none;
    EXPECT_EQ(RunTask(none), RESULT_NO_DIRECTION);
    ExpectDefaults();

    // A task whose input limits stop it.
    DisturbTaskState();
    CTaskParams limited;
    limited.m_sFileFrom = txtest::CorpusPath("poi/xlsm/SimpleMacro.xlsm");
    limited.m_sFileTo = Path(L"out.xlsx");
    limited.m_nFormatFrom = 261;
    limited.m_nFormatTo = 257;
    limited.m_oInputLimits[261].push_back(CInputLimit{1, 0, L""});
    EXPECT_EQ(RunTask(limited), RESULT_INPUT_LIMIT);
    ExpectDefaults();
}

TEST_F(TaskScope, TasksStartFromTheDefaults)
{
    TX_SKIP_WITHOUT_CORPUS();
    // Archive limits left by earlier work (one entry, ten bytes) would stop
    // any package from unpacking; the task starts from the defaults.
    DisturbTaskState();
    CTaskParams p;
    p.m_sFileFrom = txtest::CorpusPath("poi/xlsm/SimpleMacro.xlsm");
    p.m_sFileTo = Path(L"out.xlsx");
    EXPECT_EQ(RunTask(p), RESULT_OK);
    EXPECT_TRUE(NSFile::CFileBinary::Exists(Path(L"out.xlsx")));
    ExpectDefaults();

    // The task's own archive limits hold for its run only.
    CTaskParams q;
    q.m_sFileFrom = txtest::CorpusPath("poi/xlsm/SimpleMacro.xlsm");
    q.m_sFileTo = Path(L"out2.xlsx");
    q.m_nFormatFrom = 261;
    q.m_nFormatTo = 257;
    q.m_oInputLimits[261].push_back(CInputLimit{0, 1u << 30, L""});
    EXPECT_EQ(RunTask(q), RESULT_OK);
    ExpectDefaults();
}
