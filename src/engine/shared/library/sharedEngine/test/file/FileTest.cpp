/*
 * Tests the file layer: the CRC trailer check shared by memory and stdio files, MemoryFile
 * reading, seeking, reserving and growing, and StdioFile opening, whole-file reads, the 32-bit
 * length limit and use while unopened. ReadableFile's yes, no and unknown answers are checked
 * against what opening the same path with StdioFile does. Every test first installs a
 * ScopedThrowingErrorHandler, and the tests inspect the warnings, informations and fatals it
 * records. Files on disk live in a TemporaryDirectory. Expected CRCs are computed here with
 * Crc::calculate.
 */
#include "shared/core/Crc.h"
#include "shared/core/Exception.h"
#include "shared/file/CrcTrailer.h"
#include "shared/file/MemoryFile.h"
#include "shared/file/ReadableFile.h"
#include "shared/file/StdioFile.h"

#include "testSupport/TemporaryDirectory.h"
#include "testSupport/TestFileContents.h"
#include "testSupport/ThrowingErrorHandler.h"
#include "testSupport/WireBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// This file is compiled together with others of its folder: its names stay apart.
namespace FileTestScope
{

namespace FileTestNamespace
{
	// Lays out a trailer as the tests expect it on the wire: the tag CRC0, then the CRC and the
	// data length as 32-bit values, twelve bytes in all.
	std::string trailer(uint32 crc, uint32 length)
	{
		return WireBuilder().raw("CRC0").u32(crc).u32(length).bytes();
	}

	// CRC of every byte of the string with start value 0; for the empty string this is the value
	// the twelve-byte case stores.
	uint32 crcOf(std::string const & bytes)
	{
		return Crc::calculate(bytes.data(), static_cast<int>(bytes.size()), 0);
	}

	// One trailer scenario: the file's bytes and what getCrc and the two checkCrcTrailer calls
	// must report for them.
	struct TrailerCase
	{
		char const * what;
		std::string bytes;
		bool hasTrailer;
		// Expected getCrc result; 0 marks the case where a trailer is present but refused, the
		// only case that must also log an information.
		uint32 getCrc;
		// Validity reported by checkCrcTrailer with flags 0, then with cms_verifyCrc; both are
		// read only when a trailer was found.
		bool validWithoutVerify;
		bool validWithVerify;
	};

	// Files whose reading a status call cannot vouch for, beside plain ones, in a directory.
	struct AwkwardFiles
	{
		// Members are initialised in declaration order from the paths writeFile returns, so the
		// body can change the permissions and size of files already written.
		explicit AwkwardFiles(TemporaryDirectory & directory) :
			plain(directory.writeFile("plain.txt", "bytes")),
			empty(directory.writeFile("empty.txt", "")),
			unreadable(directory.writeFile("unreadable.txt", "bytes")),
			tooLarge(directory.writeFile("tooLarge.bin", ""))
		{
			// Mode 0200 leaves only the owner's write bit, so the file exists but has no read
			// permission.
			EXPECT_EQ(chmod(unreadable.c_str(), 0200), 0);
			// Extends the file to one byte past INT_MAX without writing data; the cast to off_t
			// keeps INT_MAX + 1 from overflowing int.
			EXPECT_EQ(truncate(tooLarge.c_str(), static_cast<off_t>(INT_MAX) + 1), 0);
		}

		std::string const plain;
		std::string const empty;
		std::string const unreadable;
		std::string const tooLarge;
	};
}

using namespace FileTestNamespace;

// Runs each case through getCrc, the streaming rule in CrcTrailer::getFileCrc, and checkCrcTrailer
// with and without verification, with a fresh handler per case.
TEST(File, checksumTrailer)
{
	std::string const data = "some data of a patched file";
	std::string const damaged = "some data of a pAtched file";
	// A trailer alone, for empty data of length 0: exactly twelve bytes, which the case below
	// treats as too short, so getCrc sums all twelve.
	std::string const twelve = trailer(crcOf(""), 0);
	// In the wrong-length case the trailer claims 5 bytes while the data holds 27, so getCrc
	// refuses it and returns 0.
	TrailerCase const cases[] = {
		{ "no trailer", data, false, crcOf(data), false, false },
		{ "valid trailer", data + trailer(crcOf(data), static_cast<uint32>(data.size())), true, crcOf(data), true, true },
		// The stored CRC is trusted by getCrc; only a verify computes it.
		{ "damaged data, right length", damaged + trailer(crcOf(data), static_cast<uint32>(data.size())), true, crcOf(data), true, false },
		{ "wrong length", data + trailer(crcOf(data), 5), true, 0, false, false },
		// Below 13 bytes there is no trailer.
		{ "twelve bytes", twelve, false, crcOf(twelve), false, false },
	};
	for (TrailerCase const & item : cases)
	{
		SCOPED_TRACE(item.what);
		ScopedThrowingErrorHandler errors;
		MemoryFile file("patched.dat", TestFileContents::copyOf(item.bytes), 0);
		EXPECT_EQ(file.getCrc(), item.getCrc);
		// Passes only the final bytes, at most one trailer's worth, which is the window getFileCrc
		// examines; for the twelve-byte case that window is the whole buffer.
		size_t const last = std::min<size_t>(item.bytes.size(), File::cms_trailerSize);
		EXPECT_EQ(CrcTrailer::getFileCrc(crcOf(item.bytes), static_cast<int32>(item.bytes.size()), reinterpret_cast<uint8 const *>(item.bytes.data() + item.bytes.size() - last)), item.getCrc) << "the rule for bytes summed as they arrive";
		EXPECT_EQ(file.tell(), item.hasTrailer ? 0 : file.getLength()) << "getCrc reads the whole file only without a trailer";
		// Moving off 0 lets the position check after both trailer calls show that they restore a
		// position other than the start.
		file.seek(3, File::SO_begin);

		bool hasTrailer = false;
		bool valid = false;
		// Flags 0 leave the CRC unverified, so the damaged-data case is valid here and becomes
		// invalid only once cms_verifyCrc recomputes the CRC.
		file.checkCrcTrailer(0, hasTrailer, valid);
		EXPECT_EQ(hasTrailer, item.hasTrailer);
		if (hasTrailer)
		{
			EXPECT_EQ(valid, item.validWithoutVerify);
		}
		file.checkCrcTrailer(File::cms_verifyCrc, hasTrailer, valid);
		if (hasTrailer)
		{
			EXPECT_EQ(valid, item.validWithVerify);
		}
		EXPECT_EQ(file.tell(), 3) << "the trailer operations keep the position";

		// Only the first information is compared, and it must appear exactly when a present
		// trailer was refused.
		bool const reported = !errors.informations().empty() && errors.informations().front() == "The file [patched.dat] did not have a matching crc";
		EXPECT_EQ(reported, item.getCrc == 0 && item.hasTrailer);
	}
}

TEST(File, crcOfAFileShorterThanAskedEnds)
{
	ScopedThrowingErrorHandler errors;
	MemoryFile file("short.dat", TestFileContents::copyOf("abc"), 0);
	// The request stops at the end of the file: 100000 bytes asked, 3 read, giving the CRC of abc
	// alone.
	EXPECT_EQ(file.calculateCrc(100000), crcOf("abc"));
}

TEST(File, crcTrailerThroughStdio)
{
	ScopedThrowingErrorHandler errors;
	TemporaryDirectory directory;
	std::string const data(20000, 'q');
	// The 20000-byte body is followed by a trailer with a matching length, so the verified check
	// and getCrc both agree with the CRC of the body alone.
	std::string const path = directory.writeFile("big.dat", data + trailer(crcOf(data), static_cast<uint32>(data.size())));
	StdioFile file(path.c_str());
	ASSERT_TRUE(file.isOpen());
	bool hasTrailer = false;
	bool valid = false;
	file.checkCrcTrailer(File::cms_verifyCrc, hasTrailer, valid);
	EXPECT_TRUE(hasTrailer);
	EXPECT_TRUE(valid);
	EXPECT_EQ(file.getCrc(), crcOf(data));
}

TEST(MemoryFile, readsAndSeeks)
{
	ScopedThrowingErrorHandler errors;
	MemoryFile file("read.dat", TestFileContents::copyOf("0123456789"), 0);
	EXPECT_TRUE(file.isOpen());
	char buffer[16] = {};
	EXPECT_EQ(file.read(buffer, 4), 4);
	EXPECT_EQ(std::string(buffer, 4), "0123");
	// A read at the end is short: 16 bytes asked, the 6 remaining returned; the next read gives 0.
	EXPECT_EQ(file.read(buffer, 16), 6);
	EXPECT_EQ(std::string(buffer, 6), "456789");
	EXPECT_EQ(file.read(buffer, 16), 0);

	file.seek(0, File::SO_end);
	EXPECT_EQ(file.tell(), 10);
	file.seek(-3, File::SO_current);
	EXPECT_EQ(file.tell(), 7);
	// 9 is not one of the SO_ origins, so this seek does nothing.
	file.seek(2, 9);
	EXPECT_EQ(file.tell(), 7) << "an unknown origin leaves the position";

	try
	{
		// End plus 1 lies past the 10-byte file, so seek throws an IoErrorException whose message
		// carries the file name.
		file.seek(1, File::SO_end);
		FAIL() << "no exception";
	}
	catch (IoErrorException const & exception)
	{
		EXPECT_STREQ(exception.what(), "MemoryFile::seek: attempt to seek outside of file (read.dat)");
	}
	EXPECT_EQ(file.tell(), 11) << "the position keeps the out-of-range value";
	// Nothing is read or written out there: a write would leave a gap of unset bytes.
	EXPECT_EQ(file.read(buffer, 4), 0);
	EXPECT_EQ(file.write("x", 1), 0);
	// A negative absolute position throws as well, and a write there also returns 0, leaving the
	// length at 10.
	EXPECT_THROW(file.seek(-1, File::SO_begin), IoErrorException);
	EXPECT_EQ(file.write("x", 1), 0);
	EXPECT_EQ(file.getLength(), 10);
}

TEST(MemoryFile, reservingMakesRoomWithoutChangingTheFile)
{
	ScopedThrowingErrorHandler errors;
	FileContents const original = TestFileContents::copyOf("abcd");
	MemoryFile file("reserved.dat", original, 0);
	file.seek(2, File::SO_begin);
	// A request below the current 4 bytes changes nothing; 64 enlarges the buffer but not the
	// length or the position.
	file.reserve(2);
	EXPECT_EQ(file.getCapacity(), 4) << "a smaller reservation keeps the buffer";
	file.reserve(64);
	EXPECT_EQ(file.getCapacity(), 64);
	EXPECT_EQ(file.getLength(), 4);
	EXPECT_EQ(file.tell(), 2);
	uint8 const * const buffer = file.getData();
	file.seek(0, File::SO_end);
	// The 4 existing bytes plus 60 one-byte writes fill the 64 reserved bytes exactly, so getData
	// keeps its address.
	for (int i = 0; i < 60; ++i)
		file.write("z", 1);
	EXPECT_EQ(file.getData(), buffer) << "the reserved room takes the writes";
	EXPECT_EQ(std::string(reinterpret_cast<char const *>(file.getData()), 6), "abcdzz");
	// The FileContents passed in still reads abcd, although the file now holds 64 bytes.
	EXPECT_EQ(std::string(reinterpret_cast<char const *>(original.data.get()), 4), "abcd");
}

TEST(MemoryFile, writesGrowByTheStepAndLeaveOtherHoldersAlone)
{
	ScopedThrowingErrorHandler errors;
	FileContents const original = TestFileContents::copyOf("abcd");
	MemoryFile tight("tight.dat", original, 0);
	tight.seek(0, File::SO_end);
	// With growth 0 the capacity follows the new length exactly: 4 + 2 = 6, then 7.
	EXPECT_EQ(tight.write("ef", 2), 2);
	EXPECT_EQ(tight.getCapacity(), 6);
	EXPECT_EQ(tight.write("g", 1), 1);
	EXPECT_EQ(tight.getCapacity(), 7) << "growth 0 reallocates on every growing write";
	EXPECT_EQ(std::string(reinterpret_cast<char const *>(original.data.get()), 4), "abcd");

	MemoryFile roomy("roomy.dat", original, 1024);
	roomy.seek(0, File::SO_end);
	// The first growing write, at length 4, allocates the new length 5 plus the growth of 1024, a
	// capacity of 1029.
	roomy.write("e", 1);
	uint8 const * const buffer = roomy.getData();
	EXPECT_EQ(roomy.getCapacity(), 5 + 1024);
	// 1024 more writes take the length from 5 to 1029, exactly the capacity.
	for (int i = 0; i < 1024; ++i)
		roomy.write("z", 1);
	EXPECT_EQ(roomy.getData(), buffer) << "the next 1024 bytes of growth need no new array";
	EXPECT_EQ(roomy.getLength(), 1029);

	// Writing in the middle overwrites without changing the length.
	roomy.seek(1, File::SO_begin);
	// Bytes 1 and 2 of abcde become XY, so the buffer starts a, X, Y, d, the appended e, then the
	// first z.
	roomy.write("XY", 2);
	EXPECT_EQ(roomy.getLength(), 1029);
	FileContents const whole = roomy.readEntireFileAndClose();
	EXPECT_EQ(whole.data.get(), buffer) << "handed on without copying";
	EXPECT_EQ(std::string(reinterpret_cast<char const *>(whole.data.get()), 6), "aXYdez");
}

TEST(StdioFile, missingFilesAndDirectoriesStayUnopenedSilently)
{
	ScopedThrowingErrorHandler errors;
	TemporaryDirectory directory;
	// Neither a missing file nor a directory opens, and neither adds a warning or a fatal; the
	// write and append modes behave the same on a directory.
	StdioFile missing((directory / "missing.txt").c_str());
	EXPECT_FALSE(missing.isOpen());
	StdioFile folder(directory.getPath().c_str());
	EXPECT_FALSE(folder.isOpen());
	for (StdioFile::OpenMode const mode : {StdioFile::OM_write, StdioFile::OM_append})
		EXPECT_FALSE(StdioFile(directory.getPath().c_str(), mode, false).isOpen()) << "mode " << mode;
	EXPECT_TRUE(errors.warnings().empty());
	EXPECT_TRUE(errors->fatals.empty());

	// A failure other than a missing file is an exception.
	std::string const plain = directory.writeFile("plain.txt", "x");
	// A path that runs through a regular file fails with an error other than a missing file, so
	// the constructor throws.
	EXPECT_THROW(StdioFile((plain + "/below").c_str()), IoErrorException);
}

TEST(StdioFile, readsTheWholeFileFromTheStart)
{
	ScopedThrowingErrorHandler errors;
	TemporaryDirectory directory;
	// Shorter and longer than a stream's buffer, and empty.
	for (size_t const size : {size_t(0), size_t(5), size_t(70000)})
	{
		std::string bytes(size, '\0');
		// Byte i is i * 7 + 3 wrapped to a char, so neighbouring bytes differ and a misplaced
		// chunk would show.
		for (size_t i = 0; i < size; ++i)
			bytes[i] = static_cast<char>(i * 7 + 3);
		std::string const path = directory.writeFile("whole.bin", bytes);
		StdioFile file(path.c_str());
		ASSERT_TRUE(file.isOpen());
		EXPECT_EQ(file.getLength(), static_cast<int32>(size));
		FileContents const contents = file.readEntireFileAndClose();
		EXPECT_FALSE(file.isOpen());
		EXPECT_EQ(std::string(reinterpret_cast<char const *>(contents.data.get()), static_cast<size_t>(contents.length)), bytes) << size << " bytes";
	}

	// A file that shrank since it opened yields the bytes still there.
	std::string const path = directory.writeFile("shrinking.bin", "0123456789");
	StdioFile file(path.c_str());
	// Shortened from 10 to 4 bytes after the open; the whole-file read returns the 4 that remain.
	ASSERT_EQ(truncate(path.c_str(), 4), 0);
	FileContents const contents = file.readEntireFileAndClose();
	EXPECT_EQ(std::string(reinterpret_cast<char const *>(contents.data.get()), static_cast<size_t>(contents.length)), "0123");

	// A device has no length of its own: it is measured by seeking, as before.
	StdioFile device("/dev/null");
	ASSERT_TRUE(device.isOpen());
	EXPECT_EQ(device.getLength(), 0);
	EXPECT_EQ(device.readEntireFileAndClose().length, 0);
}

TEST(StdioFile, aFileOfTwoGibibytesOrMoreIsRefused)
{
	// Lengths are 32-bit: the largest file has INT_MAX bytes. The files are sparse, so they
	// take no room on the disk.
	ScopedThrowingErrorHandler errors;
	TemporaryDirectory directory;
	std::string const largest = directory.writeFile("largest.bin", "");
	std::string const tooLarge = directory.writeFile("tooLarge.bin", "");
	ASSERT_EQ(truncate(largest.c_str(), INT_MAX), 0);
	// INT_MAX itself still fits in the 32-bit length; one byte more must be refused.
	ASSERT_EQ(truncate(tooLarge.c_str(), static_cast<off_t>(INT_MAX) + 1), 0);

	StdioFile const fits(largest.c_str());
	EXPECT_TRUE(fits.isOpen());
	EXPECT_EQ(fits.getLength(), INT_MAX);

	try
	{
		// The constructor is expected to throw; if it does not, ADD_FAILURE reports the length it
		// got.
		StdioFile const refused(tooLarge.c_str());
		ADD_FAILURE() << "opened with length " << refused.getLength();
	}
	catch (IoErrorException const & exception)
	{
		// The message must carry the path and EFBIG's numeric value; it is matched as a substring.
		EXPECT_NE(std::string(exception.what()).find("StdioFile::handleOpen: open (" + tooLarge + ") failed, error " + std::to_string(EFBIG)), std::string::npos) << exception.what();
	}
}

TEST(StdioFile, aStatusCallAnswersWhetherAFileOpensOnlyWhereItIsSure)
{
	// Every answer that is not unknown is the one opening the file gives.
	ScopedThrowingErrorHandler errors;
	TemporaryDirectory directory;
	AwkwardFiles const files(directory);
	std::string const & plain = files.plain;
	std::string const & empty = files.empty;
	std::string const & unreadable = files.unreadable;
	std::string const & tooLarge = files.tooLarge;
	struct Case
	{
		std::string path;
		ReadableFile::Answer expected;
	};
	// Missing files and directories answer no; the cases that answer unknown are the ones a status
	// call alone cannot settle.
	Case const cases[] = {
		{plain, ReadableFile::Answer::yes},
		{empty, ReadableFile::Answer::yes},
		{directory.getPath() + "/missing.txt", ReadableFile::Answer::no},
		{directory.getPath(), ReadableFile::Answer::no},
		// Opened to find out: no owner's read bit, too long, not a regular file, a path through a file.
		{unreadable, ReadableFile::Answer::unknown},
		{tooLarge, ReadableFile::Answer::unknown},
		{"/dev/null", ReadableFile::Answer::unknown},
		{plain + "/below", ReadableFile::Answer::unknown}};
	for (Case const & test : cases)
	{
		ReadableFile::Answer const answer = ReadableFile::check(test.path.c_str());
		EXPECT_EQ(answer, test.expected) << test.path;
		// Unknown answers are not compared with opening; every other answer must match what
		// StdioFile does.
		if (answer == ReadableFile::Answer::unknown)
			continue;
		bool opens = false;
		try
		{
			// A thrown IoErrorException counts as not opening, just like a file left unopened.
			opens = StdioFile(test.path.c_str()).isOpen();
		}
		catch (IoErrorException const &)
		{
		}
		EXPECT_EQ(opens, answer == ReadableFile::Answer::yes) << test.path;
	}
}

TEST(StdioFile, readingAWholeFileFromItsDescriptorGivesWhatTheStreamGives)
{
	ScopedThrowingErrorHandler errors;
	TemporaryDirectory directory;
	std::string bytes(100000, '\0');
	for (size_t i = 0; i < bytes.size(); ++i)
		bytes[i] = static_cast<char>(i * 7 + i / 251);
	std::string const large = directory.writeFile("large.bin", bytes);
	AwkwardFiles const files(directory);
	std::string const & plain = files.plain;
	// The large file, the awkward files, missing and directory paths, a path through a file and
	// two devices, each read both ways.
	std::string const paths[] = {large, plain, files.empty, files.unreadable, files.tooLarge, directory.getPath() + "/missing.txt", directory.getPath(), plain + "/below", "/dev/null", "/dev/zero"};
	int readCount = 0;
	for (std::string const & path : paths)
	{
		bool streamed = false;
		std::string streamBytes;
		try
		{
			StdioFile file(path.c_str());
			if (file.isOpen())
			{
				FileContents const whole = file.readEntireFileAndClose();
				streamBytes.assign(reinterpret_cast<char const *>(whole.data.get()), static_cast<size_t>(whole.length));
				streamed = true;
			}
		}
		catch (IoErrorException const &)
		{
		}

		FileContents contents;
		// ReadableFile::read must settle each of these paths: yes exactly where the stream
		// produced bytes, and then the same bytes.
		ReadableFile::Answer const answer = ReadableFile::read(path.c_str(), contents);
		ASSERT_NE(answer, ReadableFile::Answer::unknown) << path;
		EXPECT_EQ(answer == ReadableFile::Answer::yes, streamed) << path;
		if (answer == ReadableFile::Answer::yes)
		{
			++readCount;
			ASSERT_TRUE(contents.data) << path;
			EXPECT_EQ(std::string(reinterpret_cast<char const *>(contents.data.get()), static_cast<size_t>(contents.length)), streamBytes) << path;
		}
	}
	// The large and plain files, the empty one and the two devices, at least.
	EXPECT_GE(readCount, 5);
	FileContents none;
	// A null path is left unknown; reading the large file into the default-constructed contents
	// sets its length to 100000.
	EXPECT_EQ(ReadableFile::read(nullptr, none), ReadableFile::Answer::unknown);
	EXPECT_EQ(ReadableFile::read(large.c_str(), none), ReadableFile::Answer::yes);
	EXPECT_EQ(none.length, static_cast<int32>(bytes.size()));
}

TEST(StdioFile, unopenedFileReports)
{
	ScopedThrowingErrorHandler errors;
	TemporaryDirectory directory;
	// No file by this name exists, so each call below acts on an unopened file.
	StdioFile file((directory / "none").c_str());
	EXPECT_EQ(file.getLength(), 0);
	EXPECT_EQ(file.tell(), 0);
	EXPECT_EQ(file.write("x", 1), 0);
	file.seek(0, File::SO_begin);
	file.flush();
	file.close();
	char const * const expected[] = { "calling getLength on unopened file", "calling tell on unopened file", "calling write on unopened file", "calling seek on unopened file", "calling flush on unopened file", "calling close on unopened file" };
	// The six warnings arrive in call order, and each contains the name of its call.
	ASSERT_EQ(errors.warnings().size(), 6u);
	for (size_t i = 0; i < 6; ++i)
		EXPECT_NE(errors.warnings()[i].find(expected[i]), std::string::npos) << errors.warnings()[i];
	char buffer[4];
	// Reading is fatal and readEntireFileAndClose throws, unlike the six calls above, which only
	// warn.
	EXPECT_FATAL(file.read(buffer, 4), "calling read on unopened file");
	EXPECT_THROW(file.readEntireFileAndClose(), IoErrorException);
}

TEST(StdioFile, writeAppendAndReadBack)
{
	ScopedThrowingErrorHandler errors;
	TemporaryDirectory directory;
	std::string const path = directory / "Saved.DAT";
	{
		StdioFile file(path.c_str(), StdioFile::OM_write, false);
		ASSERT_TRUE(file.isOpen());
		EXPECT_EQ(file.write("hello ", 6), 6);
		EXPECT_EQ(file.getLength(), 6);
		file.seek(0, File::SO_begin);
		// Overwriting the first byte turns hello into Jello while keeping 6 bytes.
		file.write("J", 1);
		EXPECT_EQ(file.getLength(), 6) << "overwriting keeps the length";
	}
	{
		// Append mode keeps the 6 bytes and writes at the end: 6 + 5 = 11.
		StdioFile file(path.c_str(), StdioFile::OM_append, false);
		EXPECT_EQ(file.getLength(), 6);
		EXPECT_EQ(file.write("world", 5), 5);
		EXPECT_EQ(file.getLength(), 11);
	}
	{
		StdioFile file(path.c_str());
		// A file opened for reading refuses the write, returns 0 and warns.
		EXPECT_EQ(file.write("x", 1), 0);
		EXPECT_TRUE(errors.hasWarningContaining("attempting to write to a file opened for read"));
		char buffer[32];
		EXPECT_EQ(file.read(buffer, 32), 11) << "a short read at the end is no error";
		FileContents const contents = file.readEntireFileAndClose();
		EXPECT_FALSE(file.isOpen());
		EXPECT_EQ(std::string(reinterpret_cast<char const *>(contents.data.get()), static_cast<size_t>(contents.length)), "Jello world");
	}

	// Writers may ask for the name to be normalised: separators turned and letters lowered.
	std::string lowered = directory.getPath() + "/lower.txt";
	// The whole expected path is lowered, directory included, because normalisation applies to the
	// entire name.
	for (char & character : lowered)
		character = static_cast<char>(tolower(static_cast<unsigned char>(character)));
	// The backslash before Lower.TXT becomes a separator and every letter is lowered.
	StdioFile normalized((directory.getPath() + "\\Lower.TXT").c_str(), StdioFile::OM_write, true);
	EXPECT_EQ(normalized.getName().getStdString(), lowered);
}
}
