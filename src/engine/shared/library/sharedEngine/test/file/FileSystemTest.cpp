/*
 * Tests FileSystem lookup through the working directory, the searchPathN and searchPakN locations
 * ordered by N, and the Documents and Caches user directories. The fixture points both user
 * directories at fresh temporary folders and runs from a working directory of its own. Each test
 * installs the engine with a FileSystem section, and TearDown runs the exit chain. The error
 * handler records warnings and informational lines for the tests to inspect, and EXPECT_FATAL
 * checks fatal messages.
 */
#include "PakTestKit.h"

#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/Crc.h"
#include "shared/event/Event.h"
#include "shared/file/File.h"
#include "shared/file/FileSystem.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/PakWriter.h"
#include "testSupport/ScopedWorkingDirectory.h"
#include "testSupport/TemporaryDirectory.h"
#include "testSupport/TestEngine.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace FileSystemTestNamespace
{
	// Deterministic text from a linear congruential step: repeated "entry" plus a letter from the
	// state's top byte, then a newline about one time in five and a tab otherwise. The result is
	// cut to exactly size.
	std::string makeText(size_t size, uint32 seed)
	{
		std::string text;
		uint32 state = seed;
		while (text.size() < size)
		{
			state = state * 1664525u + 1013904223u;
			text += "entry";
			text += static_cast<char>('a' + (state >> 24) % 26);
			text += (state >> 16) % 5 == 0 ? '\n' : '\t';
		}
		text.resize(size);
		return text;
	}

	// The engine runs from a working directory of its own, with Caches and Documents
	// directories of its own; all three are removed afterwards.
	class FileSystemTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Set before each test's install, so any lookup that reaches the user directories
			// lands in this test's temporary folders.
			FileSystem::setUserDirectories(m_documents.getPath().c_str(), m_caches.getPath().c_str());
		}

		void TearDown() override
		{
			// Running the exit chain undoes the test's install, so the next test can install
			// again.
			ExitChain::run();
		}

		void install(std::string const & fileSystemSection)
		{
			TestEngine::installWithoutObjectSystems("[SharedEngine/FileSystem]\n" + fileSystemSection);
		}

		static std::string read(char const * name)
		{
			std::shared_ptr<File> const file = FileSystem::open(name, true, false);
			if (!file)
				return "<none>";
			std::string bytes(static_cast<size_t>(file->getLength()), '\0');
			// A freshly opened file must start at position 0.
			EXPECT_EQ(file->tell(), 0);
			EXPECT_EQ(file->read(bytes.data(), file->getLength()), file->getLength());
			return bytes;
		}

		static bool exists(char const * name)
		{
			return FileSystem::exists(CrcString(name));
		}

		ScopedThrowingErrorHandler m_errors;
		TemporaryDirectory m_work;
		// Declared after m_work because it uses m_work's path. Members are built in declaration
		// order, so moving it above m_work would read a directory not yet built.
		ScopedWorkingDirectory m_workingDirectory{m_work.getPath()};
		TemporaryDirectory m_caches;
		TemporaryDirectory m_documents;
		TemporaryDirectory m_other;
	};

	// Collects the names passed to FileSystemAccessedEvent, in order.
	class AccessRecorder
	{
	public:
		void onAccessed(CrcString const & name) { names.push_back(name.getStdString()); }
		std::vector<std::string> names;
	};
}

using namespace FileSystemTestNamespace;

TEST_F(FileSystemTest, pakInTheCachesDirectoryServesEveryEntryAndHidesTheRemovedOne)
{
	std::string const one = makeText(150000, 1);
	std::string const two = makeText(7000, 2);
	std::string three;
	for (int i = 0; i < 3000; ++i)
		three.push_back(static_cast<char>((i * 37) ^ (i >> 3)));

	PakWriter writer;
	writer.add("data/one.txt", one, PakWriter::S_lzma);
	writer.add("data/two.iff", two, PakWriter::S_lzma);
	writer.add("data/three.bin", three, PakWriter::S_stored);
	writer.add("data/removed.txt", "", PakWriter::S_removed);
	writer.setTrailer(true);
	ASSERT_TRUE(writer.writeFile(m_caches / "patch.pak"));

	// The removed file also lies in a directory searched after the pak, and in Documents.
	m_other.writeFile("data/removed.txt", "older copy in a later search location");
	m_documents.writeFile("data/removed.txt", "copy in Documents");
	// Pak priority 10 is searched before path priority 5.
	install("searchPak10=patch.pak\nsearchPath5=" + m_other.getPath() + "\n");

	EXPECT_EQ(read("data/one.txt"), one);
	EXPECT_EQ(read("data/two.iff"), two);
	EXPECT_EQ(read("data/three.bin"), three);
	EXPECT_TRUE(exists("data/one.txt"));

	// A removed entry ends the search of the locations, but Documents is still tried.
	EXPECT_EQ(read("data/removed.txt"), "copy in Documents");
	// The removed marker makes exists false even though open still returns the Documents copy.
	EXPECT_FALSE(exists("data/removed.txt"));
	CrcString name;
	// Lookup by CRC also treats the removed entry as absent.
	EXPECT_FALSE(FileSystem::findFileNameByCrc(Crc::calculate("data/removed.txt"), "txt", name));
	// Reading the paks, including the one with a trailer, must produce no warnings.
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
}

// Paks are looked for only in Caches, so a pak in Documents serves nothing.
TEST_F(FileSystemTest, pakOnlyInDocumentsIsNotFound)
{
	PakWriter writer;
	writer.add("data/only.txt", "x", PakWriter::S_stored);
	ASSERT_TRUE(writer.writeFile(m_documents / "patch.pak"));
	install("searchPak0=patch.pak\n");
	EXPECT_FALSE(exists("data/only.txt"));
	EXPECT_EQ(read("data/only.txt"), "<none>");
}

TEST_F(FileSystemTest, workingDirectoryComesFirstForOpenButNotForExists)
{
	PakWriter writer;
	writer.add("data/both.txt", "pak copy", PakWriter::S_stored);
	writer.add("data/dropped.txt", "", PakWriter::S_removed);
	ASSERT_TRUE(writer.writeFile(m_caches / "patch.pak"));
	m_work.writeFile("data/both.txt", "working copy");
	m_work.writeFile("data/dropped.txt", "working copy of a removed file");
	m_caches.writeFile("data/cached.txt", "caches copy");
	install("searchPak0=patch.pak\n");

	// The working-directory copy wins over the pak's entry, and even over its removed marker.
	EXPECT_EQ(read("data/both.txt"), "working copy");
	EXPECT_EQ(read("data/dropped.txt"), "working copy of a removed file");
	// exists ignores the working-directory copy of a removed file that open still returns.
	EXPECT_FALSE(exists("data/dropped.txt"));
	// Plain files in the Caches directory are found as well as its paks.
	EXPECT_EQ(read("data/cached.txt"), "caches copy");
	EXPECT_TRUE(exists("data/cached.txt"));
}

// A higher number is searched first: pak 6 beats path 5, and path 7 beats pak 6. Equal numbers are
// fatal.
TEST_F(FileSystemTest, priorityNumbersOrderTheLocations)
{
	PakWriter writer;
	writer.add("data/file.txt", "from the pak", PakWriter::S_stored);
	ASSERT_TRUE(writer.writeFile(m_caches / "six.pak"));
	m_other.writeFile("data/file.txt", "from the directory");
	install("searchPath5=" + m_other.getPath() + "\nsearchPak6=six.pak\n");
	EXPECT_EQ(read("data/file.txt"), "from the pak");
	// Only searchPath entries are counted, so the pak does not add to the one path.
	EXPECT_EQ(FileSystem::getNumberOfSearchPaths(), 1);
	// Removed so the next install starts without the previous search locations.
	SetupSharedEngine::remove();

	install("searchPath7=" + m_other.getPath() + "\nsearchPak6=six.pak\n");
	EXPECT_EQ(read("data/file.txt"), "from the directory");
	SetupSharedEngine::remove();

	EXPECT_FATAL(install("searchPath3=" + m_other.getPath() + "\nsearchPak3=six.pak\n"), "Already found search path " + m_other.getPath() + " with same priority as six.pak");
}

TEST_F(FileSystemTest, withoutSearchLocationsOnlyTheUserDirectoriesAreTried)
{
	install("");
	EXPECT_EQ(FileSystem::getNumberOfSearchPaths(), 0);
	m_documents.writeFile("saved.xml", "saved");
	EXPECT_EQ(read("saved.xml"), "saved");
	EXPECT_TRUE(exists("saved.xml"));
	// An empty name never exists, even with Documents searched.
	EXPECT_FALSE(exists(""));
}

TEST_F(FileSystemTest, badPaksAreRefusedAndTheOtherLocationsStillServe)
{
	PakWriter writer;
	writer.add("data/a.txt", makeText(2000, 3), PakWriter::S_lzma);
	writer.add("data/b.txt", "stored", PakWriter::S_stored);
	std::string const good = writer.write();

	std::string countPastEnd = good;
	// Each copy changes one 32-bit field of the good pak: the count at byte 4, the data offset of
	// b.txt at its entry plus 8, and the stored size of a.txt at its entry plus 12, set to the
	// whole pak's size.
	PakWriter::putUint32(countPastEnd, 4, 0x00ffffffu);
	std::string offsetPastEnd = good;
	PakWriter::putUint32(offsetPastEnd, writer.getEntryOffset("data/b.txt") + 8, 0x7fff0000u);
	std::string storedTooBig = good;
	PakWriter::putUint32(storedTooBig, writer.getEntryOffset("data/a.txt") + 12, static_cast<uint32>(good.size()));
	m_caches.writeFile("count.pak", countPastEnd);
	m_caches.writeFile("offset.pak", offsetPastEnd);
	m_caches.writeFile("stored.pak", storedTooBig);
	m_caches.writeFile("cut.pak", good.substr(0, good.size() / 2));
	m_other.writeFile("data/a.txt", "directory a");
	m_other.writeFile("data/b.txt", "directory b");

	install("searchPak9=count.pak\nsearchPak8=offset.pak\nsearchPak7=stored.pak\nsearchPak6=cut.pak\nsearchPath1=" + m_other.getPath() + "\n");
	// Each bad pak is refused once at install, with a warning that names it.
	for (char const * pak : { "count.pak", "offset.pak", "stored.pak", "cut.pak" })
		EXPECT_TRUE(m_errors.hasWarningContaining(std::string("Ignoring pak file ") + pak + ": ")) << pak;
	// With every pak refused, both names fall through to the directory at priority 1.
	EXPECT_EQ(read("data/a.txt"), "directory a");
	EXPECT_EQ(read("data/b.txt"), "directory b");
	EXPECT_TRUE(exists("data/b.txt"));
}

TEST_F(FileSystemTest, claimsThatTheirStreamsDoNotBearOutAreRefusedUnderAMemoryLimit)
{
	// A string table of 600,000 stored bytes claiming 4 GiB, and an entry of 300,000 stored
	// bytes claiming 2 GiB: both pass the ratio check, and both streams end after a few bytes.
	// Memory taken for the claims themselves would pass the test's limit and show as "not
	// enough memory"; taken as the bytes arrive, the short streams are refused as undecodable.
	PakTestKit::ScopedMemoryLimit const limit(1024 * 1024);
	std::string const name = "data/a.txt";
	std::string table = PakWriter::compressLzma(name + '\0', true);
	table.resize(600000, '\0');
	m_caches.writeFile("table.pak", PakTestKit::onePak(name, table, 0xffffffffu, "stored", 6));
	std::string entry = PakWriter::compressLzma("the real bytes", true);
	entry.resize(300000, '\0');
	m_caches.writeFile("entry.pak", PakTestKit::onePak(name, name + '\0', static_cast<uint32>(name.size() + 1), entry, 0x7fffffffu));
	PakWriter good;
	good.add("data/b.txt", makeText(20000, 5), PakWriter::S_lzma);
	m_caches.writeFile("good.pak", good.write());
	m_other.writeFile(name, "directory a");

	install("searchPak9=table.pak\nsearchPak8=entry.pak\nsearchPak7=good.pak\nsearchPath1=" + m_other.getPath() + "\n");
	EXPECT_TRUE(m_errors.hasWarningContaining("Could not uncompress string table for table.pak"));
	// table.pak was refused at install and entry.pak's entry fails to decode, so the read reaches
	// the directory copy.
	EXPECT_EQ(read("data/a.txt"), "directory a");
	EXPECT_TRUE(m_errors.hasWarningContaining("Could not uncompress data/a.txt"));
	// The pak that is not damaged still decodes under the same limit.
	EXPECT_EQ(read("data/b.txt"), makeText(20000, 5));
	EXPECT_FALSE(m_errors.hasWarningContaining("not enough memory"));
}

TEST_F(FileSystemTest, anEntryThatDoesNotDecodeFallsThroughToLaterLocations)
{
	PakWriter writer;
	writer.add("data/a.txt", makeText(4000, 4), PakWriter::S_lzma);
	std::string pak = writer.write();
	// The entry's data offset sits at its entry plus 8.
	size_t const data = PakWriter::getUint32(pak, writer.getEntryOffset("data/a.txt") + 8);
	// The first five bytes of the entry's data are kept and every later byte is inverted, so the
	// entry is found but its bytes do not decode.
	for (size_t i = data + 5; i < pak.size(); ++i)
		pak[i] = static_cast<char>(~pak[i]);
	m_caches.writeFile("broken.pak", pak);
	m_other.writeFile("data/a.txt", "directory a");
	install("searchPak2=broken.pak\nsearchPath1=" + m_other.getPath() + "\n");

	EXPECT_EQ(read("data/a.txt"), "directory a");
	EXPECT_TRUE(m_errors.hasWarningContaining("Could not uncompress data/a.txt"));
}

// Missing files stay silent, warn, or fail fatally, depending on the two flags.
TEST_F(FileSystemTest, notFoundReports)
{
	install("");
	m_errors.clear();
	EXPECT_FALSE(FileSystem::open("missing.txt", true, false));
	EXPECT_TRUE(m_errors.warnings().empty());
	EXPECT_FALSE(FileSystem::open("missing.txt", true, true));
	EXPECT_TRUE(m_errors.hasWarningContaining("[missing.txt] not found"));
	EXPECT_FATAL(FileSystem::open("missing.txt"), "[missing.txt] not found");
}

// A name is refused for using .. even when it comes back inside; an application's absolute path is
// still accepted.
TEST_F(FileSystemTest, namesThatLeaveTheirDirectoryAreRefused)
{
	m_work.writeFile("inside/file.txt", "inside");
	m_caches.writeFile("secret.txt", "outside of Documents");
	install("");
	m_errors.clear();
	EXPECT_EQ(read("inside/../inside/file.txt"), "<none>");
	EXPECT_FALSE(exists("../secret.txt"));
	// One warning for the read and one for exists.
	EXPECT_EQ(m_errors.warnings().size(), 2u);
	EXPECT_TRUE(m_errors.hasWarningContaining("refusing the file name '../secret.txt'"));
	// The application's own absolute paths still open from the working-directory step.
	EXPECT_EQ(read((m_work / "inside/file.txt").c_str()), "inside");

	struct Case
	{
		char const * name;
		bool contained;
	};
	// Only a whole .. segment leaves, so a..b and ... are contained. Backslash counts as a
	// separator, and a leading slash or backslash is refused.
	Case const cases[] = {
		{ "data/file.txt", true },
		{ "a..b/c", true },
		{ "...", true },
		{ ".", true },
		{ "", true },
		{ "..", false },
		{ "../x", false },
		{ "a/../../x", false },
		{ "a/..", false },
		{ "a\\..\\x", false },
		{ "/etc/passwd", false },
		{ "\\share", false },
	};
	m_errors.clear();
	for (Case const & item : cases)
		EXPECT_EQ(FileSystem::isContainedName(item.name), item.contained) << item.name;
	// isContainedName only answers and never warns; validateExternalName also warns and names the
	// source.
	EXPECT_TRUE(m_errors.warnings().empty());
	EXPECT_FALSE(FileSystem::validateExternalName("../../x", "the patch server"));
	EXPECT_TRUE(m_errors.hasWarningContaining("refusing the file name '../../x' from the patch server"));
	EXPECT_TRUE(FileSystem::validateExternalName("data/x", "the patch server"));
}

TEST_F(FileSystemTest, aJoinedPathOver511CharactersIsNotFoundRatherThanCut)
{
	// Relative names that make the search location's path exactly 511 and 520 characters
	// long; the longer one, cut at 511, would name the shorter one's file.
	std::string const location = m_other.getPath();
	// For a 40-character location, room is 470: two 201-character chunks make 402, a third would
	// pass 470, so 68 f's end the name. That gives 40 + 1 + 470 = 511.
	size_t const room = 511 - location.size() - 1;
	std::string name;
	// Folder names of 200 characters keep each component under the usual 255-byte limit.
	while (name.size() + 201 < room)
		name += std::string(200, static_cast<char>('a' + name.size() % 26)) + "/";
	name += std::string(room - name.size(), 'f');
	std::string const longer = name + "123456789";
	ASSERT_EQ(location.size() + 1 + name.size(), 511u);
	m_other.writeFile(name, "511");
	m_other.writeFile(longer, "520");
	install("searchPath1=" + location + "\n");

	EXPECT_EQ(read(name.c_str()), "511");
	EXPECT_TRUE(exists(name.c_str()));
	// Cut at 511 characters, the 520-character path would read the file holding 511; it must not
	// be found at all.
	EXPECT_EQ(read(longer.c_str()), "<none>");
	EXPECT_FALSE(exists(longer.c_str()));
}

TEST_F(FileSystemTest, findFileNameByCrc)
{
	PakWriter writer;
	writer.add("ability/fireball.abt", "x", PakWriter::S_stored);
	writer.add("object/gone.obt", "", PakWriter::S_removed);
	ASSERT_TRUE(writer.writeFile(m_caches / "names.pak"));
	m_other.writeFile("object/gone.obt", "y");
	m_other.writeFile("item/sword.itm", "z");
	install("searchPak2=names.pak\nsearchPath1=" + m_other.getPath() + "\n");

	CrcString name;
	EXPECT_TRUE(FileSystem::findFileNameByCrc(Crc::calculate("ability/fireball.abt"), "abt", name));
	EXPECT_EQ(name.getStdString(), "ability/fireball.abt");
	// The extension may be given with or without its dot.
	EXPECT_TRUE(FileSystem::findFileNameByCrc(Crc::calculate("ability/fireball.abt"), ".abt", name));
	EXPECT_FALSE(FileSystem::findFileNameByCrc(Crc::calculate("ability/fireball.abt"), "itm", name));
	// An extension as long as the name matches no file.
	EXPECT_FALSE(FileSystem::findFileNameByCrc(Crc::calculate("ability/fireball.abt"), "ability/fireball.abt", name)) << "an extension as long as the name";
	EXPECT_TRUE(FileSystem::findFileNameByCrc(Crc::calculate("item/sword.itm"), "itm", name));
	EXPECT_EQ(name.getStdString(), "item/sword.itm");
	// The pak's removed marker, at priority 2, hides the directory copy at priority 1.
	EXPECT_FALSE(FileSystem::findFileNameByCrc(Crc::calculate("object/gone.obt"), "obt", name)) << "removed in the pak";
	EXPECT_FALSE(FileSystem::findFileNameByCrc(Crc::calculate("nowhere.itm"), "itm", name));
}

TEST_F(FileSystemTest, makeRelativeName)
{
	TemporaryDirectory data;
	std::string const root = data.getPath() + "/game/data";
	data.writeFile("game/data/x.txt", "x");
	install("searchPath0=" + root + "\n");

	// The search path's prefix is stripped; a Windows-style absolute path outside every search
	// path still reduces to object/tree.obt.
	EXPECT_EQ(FileSystem::makeRelativeName(CrcString(root + "/object/tree.obt")).getStdString(), "object/tree.obt");
	EXPECT_EQ(FileSystem::makeRelativeName(CrcString("c:\\work\\data\\object\\tree.obt")).getStdString(), "object/tree.obt");
	EXPECT_EQ(FileSystem::makeRelativeName(CrcString("object/tree.obt")).getStdString(), "object/tree.obt");
	// The search path itself leaves nothing.
	EXPECT_TRUE(FileSystem::makeRelativeName(CrcString(root)).isEmpty());
	EXPECT_TRUE(FileSystem::makeRelativeName(CrcString()).isEmpty());
}

TEST_F(FileSystemTest, everyOpenAndExistsFiresTheAccessedEvent)
{
	install("");
	AccessRecorder recorder;
	EventType<CrcString const &> const accessed("FileSystemAccessedEvent");
	accessed.subscribe(FileSystem::getEventContext(), &recorder, &AccessRecorder::onAccessed);
	// Failed opens, failed exists calls and the empty name each fire the event.
	FileSystem::open("a.txt", true, false);
	FileSystem::exists(CrcString("b.txt"));
	FileSystem::exists(CrcString());
	// Unsubscribed before the recorder goes out of scope.
	accessed.unsubscribe(FileSystem::getEventContext(), &recorder, &AccessRecorder::onAccessed);
	EXPECT_EQ(recorder.names, (std::vector<std::string>{ "a.txt", "b.txt", "" }));
}

TEST_F(FileSystemTest, configurationIsReadThroughTheFileSystem)
{
	// Only the Caches directory holds the file: the disk reader alone would not find it.
	m_caches.writeFile("Client.cfg", "[Game]\nfrom=caches\n#include \"more.cfg\"\n");
	m_caches.writeFile("more.cfg", "[Game]\nincluded=yes\n");
	SetupSharedEngine::Data data;
	data.configFile = "Client.cfg";
	data.installObjectSystems = false;
	SetupSharedEngine::install(data);
	EXPECT_STREQ(ConfigFile::getKeyString("Game", "from", ""), "caches");
	EXPECT_STREQ(ConfigFile::getKeyString("Game", "included", ""), "yes");
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
}

TEST_F(FileSystemTest, includedConfigurationFilesAreFoundInDownloadedPaks)
{
	// The paks are known once the search locations are read, so the reload that follows a
	// patch download finds an include that only a downloaded pak holds.
	PakWriter writer;
	writer.add("patched.cfg", "[Game]\npatched=yes\n", PakWriter::S_lzma);
	ASSERT_TRUE(writer.writeFile(m_caches / "patch.pak"));
	m_work.writeFile("Client.cfg", "[SharedEngine/FileSystem]\nsearchPak0=patch.pak\n#include \"patched.cfg\"\n");
	SetupSharedEngine::Data data;
	data.configFile = "Client.cfg";
	data.installObjectSystems = false;
	SetupSharedEngine::install(data);
	// The reload rereads Client.cfg once patch.pak is a known search location.
	ConfigFile::reload();
	EXPECT_STREQ(ConfigFile::getKeyString("Game", "patched", ""), "yes");
	// The FileSystem section's own keys survive the reload.
	EXPECT_STREQ(ConfigFile::getKeyString("SharedEngine/FileSystem", "searchPak0", ""), "patch.pak");
}

TEST_F(FileSystemTest, cacheHandsOutCopiesWithTheirOwnPosition)
{
	m_work.writeFile("cached.txt", "0123456789");
	install("cacheEnabled=true\n");
	std::shared_ptr<File> const first = FileSystem::open("cached.txt");
	char buffer[4];
	first->read(buffer, 4);
	std::shared_ptr<File> const second = FileSystem::open("cached.txt");
	// Each open hands out a separate object, so reading 4 bytes from the first leaves the second
	// at 0.
	EXPECT_EQ(second->tell(), 0);
	EXPECT_EQ(first->tell(), 4);
	EXPECT_NE(first.get(), second.get());
	// Reading another copy returns all ten bytes, whatever position the first copy has reached.
	EXPECT_EQ(read("cached.txt"), "0123456789");
}

TEST_F(FileSystemTest, logFileOpen)
{
	PakWriter writer;
	writer.add("data/p.txt", "pak", PakWriter::S_stored);
	ASSERT_TRUE(writer.writeFile(m_caches / "log.pak"));
	m_work.writeFile("w.txt", "work");
	install("searchPak0=log.pak\nlogFileOpen=true\n");
	// Cleared so that only the lines from the two reads below remain.
	m_errors.clear();
	read("w.txt");
	read("data/p.txt");
	std::vector<std::string> const & lines = m_errors.informations();
	ASSERT_EQ(lines.size(), 2u);
	// A working-directory open is logged as ./name, and a pak entry as the pak's name followed by
	// the entry name.
	EXPECT_EQ(lines[0], "FileSystem::open: (4) w.txt @ ./w.txt");
	EXPECT_EQ(lines[1], "FileSystem::open: (3) data/p.txt @ log.pak/data/p.txt");
}
