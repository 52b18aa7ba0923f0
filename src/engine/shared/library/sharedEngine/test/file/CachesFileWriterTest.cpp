/*
 * Tests CachesFileWriter, which takes a relative name with an expected CRC and length, streams
 * appended bytes into a temporary file beside the final one (named with a leading underscore), and
 * replaces the old copy only when finish succeeds. The fixture builds a Caches directory and a
 * sibling outside directory holding victim.tab with known text. After each download the tests
 * check that outside is unchanged and that no temporary file is left. The download helper drives
 * the call order the writer needs: begin, then append for each part, then finish, stopping at the
 * first refusal.
 */
#include "shared/core/Crc.h"
#include "shared/file/CachesFileWriter.h"

#include "testSupport/TemporaryDirectory.h"
#include "testSupport/WireBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace CachesFileWriterTestNamespace
{
	// The CRC starts from 0, the same way the tests compute the expected values they pass to
	// begin.
	uint32 crcOf(std::string const & bytes)
	{
		return Crc::calculate(bytes.data(), static_cast<int>(bytes.size()), 0);
	}

	// Every entry below a directory, as relative paths, links not followed.
	std::vector<std::string> listAll(std::string const & root)
	{
		std::vector<std::string> names;
		for (auto const & entry : std::filesystem::recursive_directory_iterator(root))
			names.push_back(std::filesystem::relative(entry.path(), root).string());
		// Sorted so that comparisons against the expected lists do not depend on the filesystem's
		// iteration order.
		std::sort(names.begin(), names.end());
		return names;
	}

	bool isLink(std::string const & path)
	{
		struct stat status;
		// lstat reports on the link itself rather than its target, so a link is seen even when its
		// target exists; a missing path gives false.
		return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
	}

	// A Caches directory beside a directory that stands for the rest of the disk.
	class CachesFileWriterTest : public ::testing::Test
	{
	protected:
		// m_root is a fresh temporary directory for each test, so every test starts with an empty
		// Caches folder and an outside folder whose only file reads precious.
		void SetUp() override
		{
			m_caches = m_root / "Caches";
			m_outside = m_root / "outside";
			std::filesystem::create_directory(m_caches);
			std::filesystem::create_directory(m_outside);
			m_root.writeFile("outside/victim.tab", "precious");
		}

		// Writes a whole file through the writer in parts of the given size.
		bool download(CachesFileWriter & writer, char const * name, std::string const & bytes, uint32 expectedCrc, uint32 expectedLength, size_t partSize = 4)
		{
			// Returning at the first refusal means append and finish never run on a writer that
			// has already failed.
			if (!writer.begin(name, expectedCrc, expectedLength))
				return false;
			// With 20 bytes and the default part size of 4 this makes five appends; an empty
			// string makes none and goes straight to finish.
			for (size_t offset = 0; offset < bytes.size(); offset += partSize)
			{
				std::string const part = bytes.substr(offset, partSize);
				if (!writer.append(part.data(), static_cast<uint32>(part.size())))
					return false;
			}
			// The download counts as written only if finish also succeeds after every part was
			// accepted.
			return writer.finish();
		}

		// writeFile creates any missing folders, as writing Caches/system/notify.tab without first
		// creating system shows.
		TemporaryDirectory m_root;
		std::string m_caches;
		// Full path of the folder that no download may touch.
		std::string m_outside;
	};
}

using namespace CachesFileWriterTestNamespace;

// The text is 27 bytes: after the first 10 the file is not complete, and after the remaining 17 it
// is.
TEST_F(CachesFileWriterTest, aCheckedFileReplacesTheOldCopyOnlyWhenComplete)
{
	std::string const bytes = "the notify table's new text";
	m_root.writeFile("Caches/system/notify.tab", "old copy");
	CachesFileWriter writer(m_caches);
	ASSERT_TRUE(writer.begin("system/notify.tab", crcOf(bytes), static_cast<uint32>(bytes.size())));
	ASSERT_TRUE(writer.append(bytes.data(), 10));
	// The bytes go to a file beside the final one under the temporary name; the old copy stays.
	EXPECT_TRUE(std::filesystem::is_regular_file(m_caches + "/system/_notify.tab"));
	EXPECT_EQ(readWholeFile(m_caches + "/system/notify.tab"), "old copy");
	EXPECT_FALSE(writer.isComplete());
	ASSERT_TRUE(writer.append(bytes.data() + 10, static_cast<uint32>(bytes.size() - 10)));
	EXPECT_TRUE(writer.isComplete());
	ASSERT_TRUE(writer.finish()) << writer.getError();
	EXPECT_EQ(readWholeFile(m_caches + "/system/notify.tab"), bytes);
	// Only the final name remains, so the temporary _notify.tab is gone once finish returns.
	EXPECT_EQ(listAll(m_caches), (std::vector<std::string>{"system", "system/notify.tab"}));

	// New folders are the owner's only.
	ASSERT_TRUE(download(writer, "a/b/c.dat", "xyz", 0, 3));
	struct stat status;
	ASSERT_EQ(stat((m_caches + "/a/b").c_str(), &status), 0);
	// Masks the permission bits so that only owner read, write and search remain to compare.
	EXPECT_EQ(status.st_mode & 0777, 0700u);
	EXPECT_EQ(readWholeFile(m_caches + "/a/b/c.dat"), "xyz");

	// An empty file, and a name with backslashes for separators.
	ASSERT_TRUE(download(writer, "a\\empty.dat", "", 0, 0));
	EXPECT_TRUE(std::filesystem::is_regular_file(m_caches + "/a/empty.dat"));
}

// Each case starts from an old notify.tab and a fresh writer. An error text must be set exactly
// when the download fails, and only a successful download may replace the old copy. Caches and
// outside must hold no extra entries.
TEST_F(CachesFileWriterTest, refusedNamesAndFailedChecksLeaveNothingBehind)
{
	std::string const bytes = "twenty bytes of data";
	// The 20 data bytes followed by CRC0, a CRC and a length of 20 make 32 bytes; the case passes
	// when the expected CRC equals the trailer's.
	std::string const trailed = bytes + WireBuilder().raw("CRC0").u32(0x12345678u).u32(static_cast<uint32>(bytes.size())).bytes();
	// The trailer's length field says 3 rather than the 20 bytes before it, and the same expected
	// CRC is then refused.
	std::string const badTrailer = bytes + WireBuilder().raw("CRC0").u32(0x12345678u).u32(3).bytes();
	struct Case
	{
		char const * what;
		char const * name;
		std::string bytes;
		uint32 crc;
		uint32 length;
		bool written;
	};
	// With 20 bytes, expected lengths of 19 and 21 both fail. Names that climb out, are absolute,
	// have empty or dot segments, or name no file are all refused before anything is written.
	Case const cases[] = {
		{"a name with ..", "../outside/victim.tab", bytes, 0, 20, false},
		{"a folder ..", "system/../../outside/victim.tab", bytes, 0, 20, false},
		{"an absolute name", "/tmp/victim.tab", bytes, 0, 20, false},
		{"an empty segment", "system//notify.tab", bytes, 0, 20, false},
		{"a . segment", "./notify.tab", bytes, 0, 20, false},
		{"a folder only", "system/", bytes, 0, 20, false},
		{"an empty name", "", bytes, 0, 20, false},
		{"more bytes than expected", "system/notify.tab", bytes, 0, 19, false},
		{"fewer bytes than expected", "system/notify.tab", bytes, 0, 21, false},
		{"a wrong CRC", "system/notify.tab", bytes, crcOf(bytes) + 1, 20, false},
		{"the right CRC", "system/notify.tab", bytes, crcOf(bytes), 20, true},
		{"a CRC of 0 checks the length only", "system/notify.tab", bytes, 0, 20, true},
		{"a trailer's CRC counts", "system/notify.tab", trailed, 0x12345678u, 32, true},
		{"a trailer of another length gives 0", "system/notify.tab", badTrailer, 0x12345678u, 32, false},
	};
	for (Case const & item : cases)
	{
		SCOPED_TRACE(item.what);
		m_root.writeFile("Caches/system/notify.tab", "old copy");
		CachesFileWriter writer(m_caches);
		bool const written = download(writer, item.name, item.bytes, item.crc, item.length);
		EXPECT_EQ(written, item.written);
		EXPECT_EQ(written, writer.getError().empty()) << writer.getError();
		// A failed case must still read old copy, which shows the temporary file never replaced
		// it.
		EXPECT_EQ(readWholeFile(m_caches + "/system/notify.tab"), item.written ? item.bytes : "old copy");
		EXPECT_EQ(listAll(m_caches), (std::vector<std::string>{"system", "system/notify.tab"}));
		EXPECT_EQ(listAll(m_outside), (std::vector<std::string>{"victim.tab"}));
		EXPECT_EQ(readWholeFile(m_outside + "/victim.tab"), "precious");
	}
}

// Each case rebuilds Caches with a single symbolic link and downloads 9 bytes. A link at the final
// or temporary name ends up replaced by a regular file, while a link standing for the system
// folder makes the download fail. In every case outside stays as it was.
TEST_F(CachesFileWriterTest, plantedLinksAreNeverFollowed)
{
	struct Case
	{
		char const * what;
		char const * link;
		char const * target;
		char const * name;
		bool written;
	};
	std::string const victim = m_outside + "/victim.tab";
	Case const cases[] = {
		// rename replaces the link itself.
		{"at the final path", "notify.tab", victim.c_str(), "notify.tab", true},
		{"at the temporary path", "_notify.tab", victim.c_str(), "notify.tab", true},
		{"at the temporary path, to a missing file", "_notify.tab", (m_outside + "/made.tab").c_str(), "notify.tab", true},
		{"as a folder", "system", m_outside.c_str(), "system/victim.tab", false},
	};
	for (Case const & item : cases)
	{
		SCOPED_TRACE(item.what);
		std::filesystem::remove_all(m_caches);
		std::filesystem::create_directory(m_caches);
		// The link is made before the writer exists, so begin meets it already in place.
		ASSERT_EQ(symlink(item.target, (m_caches + "/" + item.link).c_str()), 0);
		CachesFileWriter writer(m_caches);
		EXPECT_EQ(download(writer, item.name, "new bytes", 0, 9), item.written) << writer.getError();
		// A made.tab here would mean a write went through the dangling temporary-name link.
		EXPECT_EQ(listAll(m_outside), (std::vector<std::string>{"victim.tab"}));
		EXPECT_EQ(readWholeFile(victim), "precious");
		if (item.written)
		{
			EXPECT_FALSE(isLink(m_caches + "/" + item.name));
			EXPECT_EQ(readWholeFile(m_caches + "/" + item.name), "new bytes");
			// symlink_status looks at the name itself, so a dangling link left behind would also
			// count as existing.
			EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(m_caches + "/_notify.tab")));
		}
	}
}

// Covers three sequences: a second begin discarding a partial file, finish on an incomplete file
// closing the writer, and a writer destroyed with a download still open.
TEST_F(CachesFileWriterTest, anAbandonedOrRestartedDownloadLeavesNoTemporaryFile)
{
	{
		CachesFileWriter writer(m_caches);
		ASSERT_TRUE(writer.begin("one.dat", 0, 10));
		ASSERT_TRUE(writer.append("abc", 3));
		// Beginning again starts the temporary file afresh.
		ASSERT_TRUE(writer.begin("one.dat", 0, 3));
		ASSERT_TRUE(writer.append("xyz", 3));
		ASSERT_TRUE(writer.finish());
		EXPECT_EQ(readWholeFile(m_caches + "/one.dat"), "xyz");
		ASSERT_TRUE(writer.begin("two.dat", 0, 10));
		// Zero of the expected 10 bytes have arrived.
		EXPECT_FALSE(writer.finish()) << "incomplete";
		EXPECT_FALSE(writer.append("abc", 3)) << "nothing is open after a failure";
		ASSERT_TRUE(writer.begin("three.dat", 0, 10));
		ASSERT_TRUE(writer.append("abc", 3));
	}
	// The writer went out of scope while three.dat was open, and its temporary file went with it.
	EXPECT_EQ(listAll(m_caches), (std::vector<std::string>{"one.dat"}));

	// A missing Caches directory refuses the file.
	CachesFileWriter missing(m_root / "missing");
	// The writer refuses rather than creating the missing root, as the next check confirms.
	EXPECT_FALSE(missing.begin("one.dat", 0, 3));
	EXPECT_FALSE(std::filesystem::exists(m_root / "missing"));
}

TEST_F(CachesFileWriterTest, aWriteTheDiskCutsShortFailsTheDownload)
{
	// A file-size limit makes the kernel write only part of a block and refuse the rest,
	// as a full disk does.
	struct sigaction ignore = {};
	// With SIGXFSZ ignored, a write past the size limit returns an error instead of ending the
	// test process.
	ignore.sa_handler = SIG_IGN;
	struct sigaction previousAction;
	ASSERT_EQ(sigaction(SIGXFSZ, &ignore, &previousAction), 0);
	struct rlimit previousLimit;
	ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previousLimit), 0);
	struct rlimit limit = previousLimit;
	limit.rlim_cur = 100000;

	m_root.writeFile("Caches/system/big.dat", "old copy");
	// Each byte is i*7 truncated to a char, so the data varies and a misplaced or missing block
	// would change the CRC.
	std::string bytes(300000, '\0');
	for (size_t i = 0; i < bytes.size(); ++i)
		bytes[i] = static_cast<char>(i * 7u);
	CachesFileWriter writer(m_caches);
	// With 16 KiB parts, six appends of 16,384 bytes fit under 100,000 and the seventh is cut
	// short. The single 300,000-byte append is cut at 100,000 in one call.
	for (size_t const partSize : {size_t{16 * 1024}, bytes.size()})
	{
		// The limit holds only around the download, so the test's own reads and listings are not
		// bound by it.
		ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
		bool const downloaded = download(writer, "system/big.dat", bytes, crcOf(bytes), static_cast<uint32>(bytes.size()), partSize);
		ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &previousLimit), 0);
		EXPECT_FALSE(downloaded) << "parts of " << partSize;
		// The error names the temporary file, since that is where the short write happened.
		EXPECT_NE(writer.getError().find("cannot write _big.dat"), std::string::npos) << writer.getError();
		EXPECT_EQ(readWholeFile(m_caches + "/system/big.dat"), "old copy");
		EXPECT_EQ(listAll(m_caches), (std::vector<std::string>{"system", "system/big.dat"}));
	}
	ASSERT_EQ(sigaction(SIGXFSZ, &previousAction, nullptr), 0);

	// Without the limit the same download succeeds.
	ASSERT_TRUE(download(writer, "system/big.dat", bytes, crcOf(bytes), static_cast<uint32>(bytes.size()), 16 * 1024)) << writer.getError();
	EXPECT_EQ(readWholeFile(m_caches + "/system/big.dat"), bytes);
}
