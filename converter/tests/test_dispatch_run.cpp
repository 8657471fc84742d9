// Task run and dispatch: result codes, the driver's messages, the working
// folder and the input limits.
#include "converter/ResultCodes.h"
#include "converter/TaskParams.h"
#include "converter/TaskRunner.h"
#include "converter/tests/chain_test_support.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/OfficeUtils.h"
#include "tests/support/Corpus.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace NSConverter;
using txtest::CorpusPath;

namespace
{
    void Collect(NSLog::ELevel, std::string_view message, void* user)
    {
        static_cast<std::vector<std::string>*>(user)->emplace_back(message);
    }

    class DispatchRun : public txtest::TempFolderTest
    {
    protected:
        void SetUp() override
        {
            TempFolderTest::SetUp();
            NSLog::SetSink(Collect, &m_messages);
        }
        void TearDown() override
        {
            NSLog::SetSink(nullptr);
            TempFolderTest::TearDown();
        }
        // Only messages, no other line was printed.
        void ExpectMessages(const std::vector<std::string>& expected)
        {
            EXPECT_EQ(m_messages, expected);
            m_messages.clear();
        }
        std::vector<std::string> m_messages;
    };
}

TEST_F(DispatchRun, NoDirectionFromAnArgument)
{
    CTaskParams p;
    EXPECT_EQ(RunTask(p), RESULT_NO_DIRECTION);
    ExpectMessages({"Couldn't recognize conversion direction from an argument"});
}

TEST_F(DispatchRun, CsvWithoutTextOptionsEndsSilently)
{
    CTaskParams p;
    p.m_sFileFrom = Write(L"a.csv", "a;b\n");
    p.m_sFileTo = Path(L"a.xlsx");
    p.m_nFormatFrom = 260;
    p.m_nFormatTo = 257;
    EXPECT_EQ(RunTask(p), RESULT_NEED_TEXT_OPTIONS);
    ExpectMessages({});
    EXPECT_TRUE(NSFile::CFileBinary::Exists(Path(L"settings.json")));
    // No working folder was made beside the target.
    EXPECT_EQ(NSDirectory::GetDirectories(m_root).size(), 0u);
}

TEST_F(DispatchRun, EmptyTarget)
{
    CTaskParams p;
    p.m_sFileFrom = Write(L"a.docx", "x");
    p.m_sFileTo = L"";
    EXPECT_EQ(RunTask(p), RESULT_NO_DIRECTION);
    ExpectMessages({"Empty sFileFrom or sFileTo"});
}

TEST_F(DispatchRun, NoDirectionFromExtensions)
{
    CTaskParams p;
    p.m_sFileFrom = CorpusPath("pandoc/docx/lists.docx");
    p.m_sFileTo = Path(L"out.docx");
    EXPECT_EQ(RunTask(p), RESULT_NO_DIRECTION);
    ExpectMessages({"Couldn't automatically recognize conversion direction from extensions"});
}

TEST_F(DispatchRun, UnusableWorkingFolder)
{
    TX_SKIP_WITHOUT_CORPUS();
    for (const std::wstring& temp : {std::wstring(), Path(L"no/such/folder")})
    {
        CTaskParams p;
        p.m_sFileFrom = CorpusPath("poi/dotx/60316.dotx");
        p.m_sFileTo = Path(L"out.docx");
        p.m_sTempDir = temp;
        EXPECT_EQ(RunTask(p), RESULT_TEMP_FOLDER);
        ExpectMessages({"Couldn't create temp folder"});
        EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"out.docx")));
    }
}

TEST_F(DispatchRun, DirectionsWithoutChainEndSilently)
{
    for (int d : {45, 46, 54, 55, 106, 107, 108, 109, 110, 111, 0, 200})
    {
        CTaskParams p;
        EXPECT_EQ(DispatchDirection(d, chaintest::Context(p, Path(L"a"), Path(L"b"), m_root)), RESULT_NO_DIRECTION)
            << d;
    }
    ExpectMessages({});

    // By paths: CSV to ".bin" is direction 45.
    CTaskParams p;
    p.m_sFileFrom = Write(L"a.csv", "1,2\n");
    p.m_sFileTo = Path(L"a.bin");
    EXPECT_EQ(RunTask(p), RESULT_NO_DIRECTION);
    ExpectMessages({});
}

TEST_F(DispatchRun, ChainNotBuiltYetSaysSo)
{
    TX_SKIP_WITHOUT_CORPUS();
    CTaskParams p;
    p.m_sFileFrom = CorpusPath("pandoc/docx/lists.docx");
    p.m_sFileTo = Path(L"out.textry");
    EXPECT_EQ(RunTask(p), RESULT_NO_DIRECTION);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].rfind("This conversion is not available yet", 0), 0u) << m_messages[0];
    EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"out.textry")));
    EXPECT_EQ(NSDirectory::GetDirectories(m_root).size(), 0u);
}

TEST_F(DispatchRun, OwnWorkingFolderIsRemovedAlsoAfterFailure)
{
    const std::wstring bad = Write(L"broken.dotx", "PK\x03\x04 not really a zip");
    CTaskParams p;
    p.m_sFileFrom = bad;
    p.m_sFileTo = Path(L"out.docx");
    EXPECT_NE(RunTask(p), RESULT_OK);
    EXPECT_FALSE(m_messages.empty());  // says why
    EXPECT_EQ(NSDirectory::GetDirectories(m_root).size(), 0u);
    EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"out.docx")));
}

TEST_F(DispatchRun, GivenWorkingFolderIsKept)
{
    TX_SKIP_WITHOUT_CORPUS();
    const std::wstring work = Path(L"work");
    ASSERT_TRUE(NSDirectory::CreateDirectory(work));
    CTaskParams p;
    p.m_sFileFrom = CorpusPath("poi/dotx/60316.dotx");
    p.m_sFileTo = Path(L"out.docx");
    p.m_sTempDir = work;
    EXPECT_EQ(RunTask(p), RESULT_OK);
    EXPECT_TRUE(NSFile::CFileBinary::Exists(Path(L"out.docx")));
    // The task worked in a folder of its own inside it, removed at the end.
    EXPECT_TRUE(NSDirectory::Exists(work));
    EXPECT_TRUE(NSDirectory::GetDirectories(work).empty());
    EXPECT_TRUE(NSDirectory::GetFiles(work).empty());
}

TEST_F(DispatchRun, InputLimitsOfAZipSource)
{
    TX_SKIP_WITHOUT_CORPUS();
    const std::wstring source = CorpusPath("poi/xlsm/SimpleMacro.xlsm");
    uint64_t compressed = 0, uncompressed = 0;
    COfficeUtils zip;
    ASSERT_EQ(zip.GetFilesSize(source, L"", compressed, uncompressed), 0);
    ASSERT_GT(compressed, 1u);

    struct Case
    {
        uint64_t compressedLimit;
        uint64_t uncompressedLimit;
        int32_t result;
    };
    const Case cases[] = {
        {compressed, 0, RESULT_OK},
        {compressed - 1, 0, RESULT_INPUT_LIMIT},
        {0, uncompressed, RESULT_OK},
        {0, uncompressed - 1, RESULT_INPUT_LIMIT},
        {0, 0, RESULT_OK},
    };
    for (const Case& c : cases)
    {
        CTaskParams p;
        p.m_sFileFrom = source;
        p.m_sFileTo = Path(L"out.xlsx");
        p.m_nFormatFrom = 261;
        p.m_nFormatTo = 257;
        p.m_oInputLimits[261].push_back(CInputLimit{c.compressedLimit, c.uncompressedLimit, L""});
        EXPECT_EQ(RunTask(p), c.result) << c.compressedLimit << " " << c.uncompressedLimit;
        EXPECT_EQ(NSFile::CFileBinary::Exists(Path(L"out.xlsx")), c.result == RESULT_OK);
        (void)NSFile::CFileBinary::Remove(Path(L"out.xlsx"));  // there only after a success
        EXPECT_EQ(NSDirectory::GetDirectories(m_root).size(), 0u);
    }
}

TEST_F(DispatchRun, EncryptedContainerWithoutPassword)
{
    TX_SKIP_WITHOUT_CORPUS();
    CTaskParams p;
    p.m_sFileFrom = CorpusPath("crypto/inputs/example_password.docx");
    p.m_sFileTo = Path(L"out.docx");
    p.m_nFormatFrom = 2050;
    p.m_nFormatTo = 65;
    // Whatever the checker says, the container without a password cannot open.
    const int32_t result = RunTask(p);
    if (p.GetFormatFrom() == 2050)
    {
        EXPECT_EQ(result, RESULT_PASSWORD_MISSING);
        EXPECT_TRUE(NSFile::CFileBinary::Exists(Path(L"origin.docx")));
    }
    EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"out.docx")));
}
