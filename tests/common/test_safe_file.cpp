// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/safe_file.h"

#include <gtest/gtest.h>

#include <atomic>
#include <dlfcn.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Counted by the umask override below; it is atomic because the override can be called from any
// thread.
std::atomic<int> umaskChanges{0};

}  // namespace

// Every change of the process umask in this program is counted: saving must make none, as other
// threads create files meanwhile.
extern "C" mode_t umask(mode_t mask) noexcept
{
    using Real = mode_t (*)(mode_t);
    // Looks up the next umask after this one once, on the first call, and forwards every call to
    // it.
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "umask"));
    const mode_t previous = real(mask);
    // A call that passes the mask already in force changes nothing, so it is not counted.
    if (previous != mask)
        ++umaskChanges;
    return previous;
}

namespace {

class SafeFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable array.
        char pattern[] = "/tmp/kelvane-safe-file-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    // Counts what is in the test folder, so the tests can show that no temporary file is left
    // beside the target.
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
    // The explicit length of 11 keeps the embedded NUL, so bytes after it are written too.
    ASSERT_TRUE(WriteFileSafely(path, std::string("first\0bytes", 11), error)) << error;
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteFileSafely(path, "second", error)) << error;
    ASSERT_TRUE(ReadFileBytes(path, back, error)) << error;
    EXPECT_EQ(back, "second");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The replaced file keeps the mode set on the old one.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entries(), 1u);
}

TEST_F(SafeFile, NewFilesTakeTheUmaskWhichStaysUnchanged)
{
    // With umask 027, a newly created file must come out 0640: the group loses write and others
    // lose everything.
    const mode_t saved = ::umask(027);
    // Reset after the test's own change, so only changes made while checking and saving are
    // counted.
    umaskChanges = 0;
    const std::string path = m_dir + "/new.d50";
    std::string error;
    struct stat st {};
    ASSERT_TRUE(CheckWritable(path, error)) << error;
    ASSERT_TRUE(WriteFileSafely(path, "first", error)) << error;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    ::chmod(path.c_str(), 0604);
    ASSERT_TRUE(WriteFileSafely(path, "second", error)) << error;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    EXPECT_EQ(umaskChanges.load(), 0);
    // Restoring the mask returns 027, which shows the mask in force is still the one this test
    // set.
    EXPECT_EQ(::umask(saved), 027u);
    EXPECT_EQ(entries(), 1u);
}

TEST_F(SafeFile, CheckWritableSaysWhyBeforeAnyWrite)
{
    std::filesystem::create_directory(m_dir + "/folder");
    struct {
        std::string path;
        const char *named;
    } refused[] = {
        {m_dir + "/missing/out.d50", "missing"},
        {m_dir + "/folder", "folder"},
        {m_dir + "/folder/", "folder"},
        // A folder that takes no new file, whoever runs the test.
        {"/proc/out.d50", "/proc"},
    };
    std::string error;
    for (const auto &r : refused) {
        // Cleared so that each search looks only at this call's message.
        error.clear();
        EXPECT_FALSE(CheckWritable(r.path, error)) << r.path;
        EXPECT_NE(error.find(r.named), std::string::npos) << r.path << ": " << error;
    }
    // The folder's permissions stop anyone but the superuser.
    if (::geteuid() != 0) {
        ::chmod((m_dir + "/folder").c_str(), 0555);
        EXPECT_FALSE(CheckWritable(m_dir + "/folder/out.d50", error));
        EXPECT_NE(error.find("folder"), std::string::npos) << error;
        ::chmod((m_dir + "/folder").c_str(), 0755);
    }
    EXPECT_TRUE(CheckWritable(m_dir + "/folder/out.d50", error)) << error;
    // CheckWritable creates nothing, not even a file it removes again.
    EXPECT_TRUE(std::filesystem::is_empty(m_dir + "/folder"));
}

TEST_F(SafeFile, AFailedReplaceLeavesTheOldContentAndNoTemporaryFile)
{
    // A folder in the target's place cannot be replaced by a file, whoever runs the test.
    const std::string path = m_dir + "/doc.d50";
    std::filesystem::create_directory(path);
    std::string error, back;
    ASSERT_TRUE(WriteFileSafely(path + "/inside", "old", error));
    // The target is a folder, so the replace must fail and leave the folder and its content
    // untouched.
    EXPECT_FALSE(WriteFileSafely(path, "new", error));
    EXPECT_NE(error.find("doc.d50"), std::string::npos) << error;
    ASSERT_TRUE(ReadFileBytes(path + "/inside", back, error));
    EXPECT_EQ(back, "old");
    // Only the folder at the target path remains; no temporary file is left next to it.
    EXPECT_EQ(entries(), 1u);
}

TEST_F(SafeFile, SavingThroughALinkUpdatesTheFileItPointsTo)
{
    const std::string target = m_dir + "/real.qx6";
    const std::string link = m_dir + "/link.qx6";
    std::string error, back;
    ASSERT_TRUE(WriteFileSafely(target, "old", error)) << error;
    // The link is relative and is resolved from the test folder.
    std::filesystem::create_symlink("real.qx6", link);
    ASSERT_TRUE(WriteFileSafely(link, "new", error)) << error;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    ASSERT_TRUE(ReadFileBytes(target, back, error)) << error;
    EXPECT_EQ(back, "new");
    // Only the link and its target are there: the link was not replaced by a regular file.
    EXPECT_EQ(entries(), 2u);
}

TEST_F(SafeFile, ErrorsNameThePath)
{
    std::string error, back;
    EXPECT_FALSE(ReadFileBytes(m_dir + "/missing.d50", back, error));
    EXPECT_NE(error.find("missing.d50"), std::string::npos);
    // A folder cannot be read as a file.
    EXPECT_FALSE(ReadFileBytes(m_dir, back, error));
    EXPECT_FALSE(WriteFileSafely(m_dir + "/no/such/folder.d50", "x", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
