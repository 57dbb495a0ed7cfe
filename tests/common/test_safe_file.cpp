#include "common/safe_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

class SafeFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/kelvane-safe-file-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::size_t entries() const
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(m_dir),
                                                      std::filesystem::directory_iterator()));
    }
    std::string m_dir;
};

TEST_F(SafeFile, ReplacesTheTargetAndKeepsItsPermissions)
{
    const std::string path = m_dir + "/doc.d50";
    std::string error, back;
    ASSERT_TRUE(WriteFileSafely(path, std::string("first\0bytes", 11), error)) << error;
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteFileSafely(path, "second", error)) << error;
    ASSERT_TRUE(ReadFileBytes(path, back, error)) << error;
    EXPECT_EQ(back, "second");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entries(), 1u);
}

TEST_F(SafeFile, AFailedReplaceLeavesTheOldContentAndNoTemporaryFile)
{
    // A folder in the target's place cannot be replaced by a file, whoever runs the test.
    const std::string path = m_dir + "/doc.d50";
    std::filesystem::create_directory(path);
    std::string error, back;
    ASSERT_TRUE(WriteFileSafely(path + "/inside", "old", error));
    EXPECT_FALSE(WriteFileSafely(path, "new", error));
    EXPECT_NE(error.find("doc.d50"), std::string::npos) << error;
    ASSERT_TRUE(ReadFileBytes(path + "/inside", back, error));
    EXPECT_EQ(back, "old");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(SafeFile, SavingThroughALinkUpdatesTheFileItPointsTo)
{
    const std::string target = m_dir + "/real.qx6";
    const std::string link = m_dir + "/link.qx6";
    std::string error, back;
    ASSERT_TRUE(WriteFileSafely(target, "old", error)) << error;
    std::filesystem::create_symlink("real.qx6", link);
    ASSERT_TRUE(WriteFileSafely(link, "new", error)) << error;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    ASSERT_TRUE(ReadFileBytes(target, back, error)) << error;
    EXPECT_EQ(back, "new");
    EXPECT_EQ(entries(), 2u);
}

TEST_F(SafeFile, ErrorsNameThePath)
{
    std::string error, back;
    EXPECT_FALSE(ReadFileBytes(m_dir + "/missing.d50", back, error));
    EXPECT_NE(error.find("missing.d50"), std::string::npos);
    EXPECT_FALSE(ReadFileBytes(m_dir, back, error));
    EXPECT_FALSE(WriteFileSafely(m_dir + "/no/such/folder.d50", "x", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
