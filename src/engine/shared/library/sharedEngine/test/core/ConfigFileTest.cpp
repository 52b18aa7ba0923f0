/*
 * Tests ConfigFile's reading of configuration from files, an inline string and a command line:
 * sections, key=value entries, #include, <ifeq> conditions, comments, the typed getters, reload,
 * and the warnings for lines it ignores. The ConfigFileTest fixture gives each test its own
 * temporary working directory, so relative names such as Client.cfg are written with writeFile and
 * then read by install from there. TearDown runs ExitChain after each test, and the table-driven
 * tests also run it between their installs. setFileReader swaps in readCountingReads to count file
 * reads, and each test puts the default reader back with nullptr.
 */
#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"

#include "testSupport/ScopedWorkingDirectory.h"
#include "testSupport/TemporaryDirectory.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace ConfigFileTestNamespace
{
	// Counts readCountingReads calls; the include-bound test sets it to zero before each load it
	// measures.
	int ms_reads = 0;

	// Reads small files from disk, counting the reads; gives up after a thousand, so that a
	// load without a bound on its reads ends quickly.
	bool readCountingReads(char const * const fileName, std::string & contents)
	{
		// After 1000 calls it fails without opening the file, so a load with no bound on its reads
		// still ends; a load that keeps its bound stops at 256 reads, well below this.
		if (++ms_reads > 1000)
			return false;
		FILE * const file = fopen(fileName, "rb");
		if (!file)
			return false;
		char buffer[256];
		// One fread of at most 256 bytes is kept, which covers the short files these tests write.
		contents.assign(buffer, fread(buffer, 1, sizeof(buffer), file));
		fclose(file);
		return true;
	}

	// Runs the configuration from a directory of its own, removed afterwards.
	class ConfigFileTest : public ::testing::Test
	{
	protected:
		void TearDown() override
		{
			ExitChain::run();
		}

		// Installs with no file name, only inline text and an optional command line.
		void installText(char const * text, char const * commandLine = nullptr)
		{
			ConfigFile::install(nullptr, commandLine, text);
		}

		std::string get(char const * section, char const * key)
		{
			// "<missing>" as the default lets a test tell an absent key from an empty value.
			return ConfigFile::getKeyString(section, key, "<missing>");
		}

		// Members are built in declaration order: the error handler first, then the directory,
		// then the change into it, which needs the directory's path. They are destroyed in
		// reverse, so the old working directory comes back before the directory goes.
		ScopedThrowingErrorHandler m_errors;
		TemporaryDirectory m_directory;
		ScopedWorkingDirectory m_workingDirectory{m_directory.getPath()};
	};
}

using namespace ConfigFileTestNamespace;

TEST_F(ConfigFileTest, clientCfgWithIncludeConditionCommentsAndCommandLine)
{
	m_directory.writeFile("Client.cfg",
		"// the client's configuration\r\n"
		"[SharedEngine/FileSystem]\r\n"
		"searchPath0=data\r\n"
		"#include \"extra.cfg\"\r\n"
		"<ifeq Mode/profile/name,fast>\r\n"
		"[Tuning]\r\n"
		"frameSleepTime=0\r\n"
		"</ifeq>\r\n"
		"<ifeq Mode/profile/name,slow>\r\n"
		"[Tuning]\r\n"
		"frameSleepTime=50\r\n"
		"</ifeq>\r\n"
		"[Client]\r\n"
		" spaced = 1 \r\n"
		"version=7\r\n"
		"fromLine=file\r\n"
		"/ also a comment\r\n"
		"last=a,b");
	m_directory.writeFile("extra.cfg", "[Included]\nvalue=42\n");

	// The command line sets Mode/profile/name=fast and Client/fromLine, the values the checks
	// below compare against the file.
	ConfigFile::install("Client.cfg", "[Mode/profile] name=fast [Client] fromLine=commandLine", nullptr);

	EXPECT_EQ(get("SharedEngine/FileSystem", "searchPath0"), "data");
	EXPECT_EQ(ConfigFile::getKeyInt("Included", "value", 0), 42);
	// Only the block whose condition holds applies.
	EXPECT_EQ(get("Tuning", "frameSleepTime"), "0");
	// Blanks around "=" belong to the key and the value.
	EXPECT_EQ(get("Client", "spaced"), "<missing>");
	// The line's leading blank and its trailing blank and carriage return are dropped, but the
	// blanks next to "=" stay: " spaced = 1 " gives key "spaced " and value " 1".
	EXPECT_EQ(get("Client", "spaced "), " 1");
	EXPECT_EQ(ConfigFile::getKeyInt("Client", "version", 0), 7);
	// Command-line keys win over the file.
	EXPECT_EQ(get("Client", "fromLine"), "commandLine");
	// With no line feed left, the comma ends the last entry.
	EXPECT_EQ(get("Client", "last"), "a");
	// The command-line entry is also what made the "fast" <ifeq> block apply and the "slow" one
	// not, so command-line entries are in place before the file's conditions are tested.
	EXPECT_EQ(get("Mode/profile", "name"), "fast");
}

TEST_F(ConfigFileTest, partsEdgeCases)
{
	// One row: a configuration text and one lookup with the value expected, or "<missing>".
	struct Case
	{
		char const * text;
		char const * section;
		char const * key;
		char const * expected;
	};
	// Each row checks one rule. A section opened twice collects entries from both places. Blanks
	// next to "=" stay. A comma ends a value only when no line feed follows it. A later duplicate
	// key wins. A key before any section is dropped. An <ifeq> block applies only while the key
	// equals the value, blanks around that value do not matter, and an empty value matches an
	// unset key. A failing inner block hides only its own entries. An <ifeq> with no comma, an
	// unknown tag, a stray closing tag and blank-only lines do not hide later entries.
	Case const cases[] =
	{
		{"[A]\nx=1\n[B]\nx=2\n[A]\ny=3\n", "A", "x", "1"},
		{"[A]\nx=1\n[B]\nx=2\n[A]\ny=3\n", "A", "y", "3"},
		{"[A]\nx=1\n[B]\nx=2\n[A]\ny=3\n", "B", "x", "2"},
		{"[A]\nx = 1\n", "A", "x ", " 1"},
		{"[A]\na=b,c", "A", "a", "b"},
		{"[A]\na=b,c\n", "A", "a", "b,c"},
		{"[A]\nk=1\nk=2\n", "A", "k", "2"},
		{"k=1\n[A]\n", "A", "k", "<missing>"},
		{"[S]\nk=v\n<ifeq S/k,v>\nin=yes\n</ifeq>\n", "S", "in", "yes"},
		{"[S]\nk=w\n<ifeq S/k,v>\nin=yes\n</ifeq>\n", "S", "in", "<missing>"},
		{"[S]\nk=v\n<ifeq S/k,v>\n<ifeq S/k,w>\nin=yes\n</ifeq>\nafter=1\n</ifeq>\n", "S", "in", "<missing>"},
		{"[S]\nk=v\n<ifeq S/k,v>\n<ifeq S/k,w>\nin=yes\n</ifeq>\nafter=1\n</ifeq>\n", "S", "after", "1"},
		{"[SharedEngine/FileSystem]\ncacheEnabled=1\n<ifeq SharedEngine/FileSystem/cacheEnabled, 1 >\nx=1\n</ifeq>\n", "SharedEngine/FileSystem", "x", "1"},
		{"[S]\n<ifeq nocomma>\nx=1\n<something>\ny=2\n", "S", "y", "2"},
		// A condition tests the key as it is at each entry, not as it was when the tag opened.
		{"[S]\nk=v\n<ifeq S/k,v>\nk=w\nafter=1\n</ifeq>\nlast=1\n", "S", "after", "<missing>"},
		{"[S]\nk=v\n<ifeq S/k,v>\nk=w\nafter=1\n</ifeq>\nlast=1\n", "S", "last", "1"},
		{"[S]\nk=v\n<ifeq S/k,w>\n</ifeq>\n<ifeq S/k,v>\nk=v\nsame=1\n</ifeq>\n", "S", "same", "1"},
		{"[S]\n<ifeq S/k,>\nunset=1\n</ifeq>\n", "S", "unset", "1"},
		{"[S]\nk=v\n<ifeq S/k,v>\n<ifeq S/k,v>\n[T]\nk=x\n[S]\nk=w\nout=1\n</ifeq>\nk=v\nstill=1\n</ifeq>\n", "S", "out", "<missing>"},
		{"[S]\nk=v\n<ifeq S/k,v>\n<ifeq S/k,v>\n[T]\nk=x\n[S]\nk=w\nout=1\n</ifeq>\nk=v\nstill=1\n</ifeq>\n", "S", "still", "<missing>"},
		{"[S]\nk=v\n<ifeq S/k,v>\n<ifeq S/k,v>\n[T]\nk=x\n[S]\nk=w\nout=1\n</ifeq>\nk=v\nstill=1\n</ifeq>\n", "T", "k", "x"},
		{"</ifeq>\n[S]\nx=1\n", "S", "x", "1"},
		{"[S]\n   \n\t\nx=1\n", "S", "x", "1"},
	};
	// In the [T] rows, T/k=x applies because S/k is still v there. After k=w, "k=v" is itself an
	// entry in a failed block and is held back, so nothing can switch the block on again and both
	// "out" and "still" stay missing.
	for (Case const & c : cases)
	{
		installText(c.text);
		// The row's text is streamed into any failure message so the failing row can be found.
		EXPECT_EQ(get(c.section, c.key), c.expected) << c.text;
		// Runs ExitChain before the next row installs its own text.
		ExitChain::run();
	}
}

TEST_F(ConfigFileTest, commandLineBlanksSeparateEntries)
{
	// On the command line a blank, not a line feed, separates the section tag from its entry.
	installText(nullptr, "[S] k=v");
	EXPECT_EQ(get("S", "k"), "v");
}

TEST_F(ConfigFileTest, typedGetters)
{
	// Boolean words ignore case (TRUE, False); a nonzero number such as 0x10 is true. "yes" reads
	// as false rather than falling back to the default true.
	installText("[T]\nt1=TRUE\nt2=1\nt3=0x10\nf1=False\nf2=0\nf3=yes\nhex=0x1f\noctal=010\npartial=12abc\nfloat=2.5e1\n");
	EXPECT_TRUE(ConfigFile::getKeyBool("T", "t1", false));
	EXPECT_TRUE(ConfigFile::getKeyBool("T", "t2", false));
	EXPECT_TRUE(ConfigFile::getKeyBool("T", "t3", false));
	EXPECT_FALSE(ConfigFile::getKeyBool("T", "f1", true));
	EXPECT_FALSE(ConfigFile::getKeyBool("T", "f2", true));
	EXPECT_FALSE(ConfigFile::getKeyBool("T", "f3", true));
	EXPECT_TRUE(ConfigFile::getKeyBool("T", "missing", true));
	// Integers follow the text's prefix: 0x1f is hexadecimal (31), a leading 0 makes 010 octal
	// (8), and "12abc" gives the digits before the first non-digit (12).
	EXPECT_EQ(ConfigFile::getKeyInt("T", "hex", 0), 31);
	EXPECT_EQ(ConfigFile::getKeyInt("T", "octal", 0), 8);
	EXPECT_EQ(ConfigFile::getKeyInt("T", "partial", 0), 12);
	EXPECT_EQ(ConfigFile::getKeyInt("Nope", "hex", 5), 5);
	EXPECT_FLOAT_EQ(ConfigFile::getKeyFloat("T", "float", 0.0f), 25.0f);
	char const * const fallback = "fallback";
	// EXPECT_EQ on two char pointers compares addresses, so this checks that the default pointer
	// itself comes back when the key is absent.
	EXPECT_EQ(ConfigFile::getKeyString("T", "missing", fallback), fallback);
}

TEST_F(ConfigFileTest, missingFileLeavesDefaultsAndReloadRereads)
{
	// A file that cannot be read leaves every key absent, so the getters return their defaults.
	ConfigFile::install("Client.cfg", nullptr, nullptr);
	EXPECT_EQ(ConfigFile::getKeyInt("A", "x", 9), 9);

	m_directory.writeFile("Client.cfg", "[A]\nx=3\n");
	// reload reads the file named at install again, so the file written after install now supplies
	// x=3.
	ConfigFile::reload();
	EXPECT_EQ(ConfigFile::getKeyInt("A", "x", 9), 3);
}

TEST_F(ConfigFileTest, includedFileChangesSectionForTheRestOfTheIncludingText)
{
	// Trace: [A], then b.cfg switches to [B], and the including text keeps [B], so x=1 lands in B.
	// The missing file and the unquoted name are skipped, and x is not added again.
	m_directory.writeFile("Client.cfg", "[A]\n#include \"b.cfg\"\nx=1\n#include \"missing.cfg\"\n#include no-quotes\n");
	m_directory.writeFile("b.cfg", "[B]\n");
	ConfigFile::install("Client.cfg", nullptr, nullptr);
	EXPECT_EQ(get("B", "x"), "1");
	EXPECT_EQ(get("A", "x"), "<missing>");
}

TEST_F(ConfigFileTest, filesThatIncludeThemselvesOverAndOverStopAfterAFixedNumberOfReads)
{
	// Each file includes itself twice: only the depth bounded, one load would read 2^32 files.
	m_directory.writeFile("Client.cfg", "[A]\nx=1\n#include \"diamond.cfg\"\n[A]\ny=2\n");
	m_directory.writeFile("diamond.cfg", "[A]\nz=3\n#include \"diamond.cfg\"\n#include \"diamond.cfg\"\n");
	ms_reads = 0;
	// Every read in this load goes through readCountingReads; the next line restores the default
	// reader.
	ConfigFile::setFileReader(&readCountingReads);
	ConfigFile::install("Client.cfg", nullptr, nullptr);
	ConfigFile::setFileReader(nullptr);

	// Exactly 256 reads: the load stops at its bound. Entries from before the includes (x), from
	// an included file (z) and after them (y, under the re-opened [A]) all apply.
	EXPECT_EQ(ms_reads, 256);
	EXPECT_EQ(get("A", "x"), "1");
	EXPECT_EQ(get("A", "z"), "3");
	EXPECT_EQ(get("A", "y"), "2");
	// A load that hits its bound produces one warning, however many more includes it skips.
	EXPECT_EQ(m_errors.countWarningsContaining("one load reads at most 256 files"), 1u);

	// The bound is per load: a reload reads as many again.
	ms_reads = 0;
	ConfigFile::setFileReader(&readCountingReads);
	ConfigFile::reload();
	ConfigFile::setFileReader(nullptr);
	// Counting starts from zero again, and a reload stops at the same 256 reads.
	EXPECT_EQ(ms_reads, 256);
}

TEST_F(ConfigFileTest, conditionsNestedPastTheLimitHoldBackTheirEntriesWithAWarning)
{
	// Sixty-four open conditions that all hold still apply their entries; the entries inside
	// any deeper ones do not, and everything after the last closing tag applies again.
	std::string text = "[S]\nk=v\n";
	// Trace: 64 open blocks that hold, so "deepest" applies; the next 10000 blocks are over the
	// limit, so "past" is held back. Their 10000 closing tags bring the depth back to 64, so
	// "back" applies, and after the last 64 closings "after" does.
	for (int i = 0; i < 64; ++i)
		text += "<ifeq S/k,v>\n";
	text += "deepest=1\n";
	for (int i = 0; i < 10000; ++i)
		text += "<ifeq S/k,v>\n";
	text += "past=1\n";
	for (int i = 0; i < 10000; ++i)
		text += "</ifeq>\n";
	text += "back=1\n";
	for (int i = 0; i < 64; ++i)
		text += "</ifeq>\n";
	text += "after=1\n";
	installText(text.c_str());
	EXPECT_EQ(get("S", "deepest"), "1");
	EXPECT_EQ(get("S", "past"), "<missing>");
	EXPECT_EQ(get("S", "back"), "1");
	EXPECT_EQ(get("S", "after"), "1");
	// Only one warning for the whole run of 10000 blocks over the limit.
	EXPECT_EQ(m_errors.countWarningsContaining("more than 64 <ifeq> conditions open"), 1u);
}

TEST_F(ConfigFileTest, selfIncludingFileEndsWithAWarning)
{
	m_directory.writeFile("Client.cfg", "[A]\nx=1\n#include \"Client.cfg\"\n");
	// A file that includes itself stops at a depth bound; the entry read before the include stays.
	ConfigFile::install("Client.cfg", nullptr, nullptr);
	EXPECT_EQ(get("A", "x"), "1");
	EXPECT_TRUE(m_errors.hasWarningContaining("#include of Client.cfg nests deeper than"));
}

TEST_F(ConfigFileTest, aLineThatIsNoEntryIsIgnoredWithOneWarningNamingItsFileAndLine)
{
	m_directory.writeFile("Client.cfg", "// settings\n[A]\nx=1\nthis is junk\n\n[B]\ny=2\nmore junk\n");
	ConfigFile::install("Client.cfg", nullptr, nullptr);
	EXPECT_EQ(get("A", "x"), "1");
	EXPECT_EQ(get("B", "y"), "2");
	// "more junk" is ignored too, but only the first bad line of a file is reported.
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_NE(m_errors.warnings()[0].find("ConfigFile: Client.cfg line 4: not an entry, ignored: 'this is junk'"), std::string::npos) << m_errors.warnings()[0];

	// The file system's reload reads the same file again without saying it again.
	ConfigFile::reload();
	// reload reads the file again without adding a warning.
	EXPECT_EQ(m_errors.warnings().size(), 1u);
}

TEST_F(ConfigFileTest, entriesThatAreIgnoredAreNamedOncePerSource)
{
	struct Case
	{
		std::string file;
		char const * commandLine;
		// Every warning, in order.
		std::vector<std::string> warnings;
	};
	// sizeof minus one keeps every byte of the array except its terminating one, including any
	// zero bytes inside, which a constructor taking only a char pointer would stop at.
	char const rawBytes[] = "\x89PNG\x01\x7f\0\xfe\x1b[2J\n\xff";
	std::string const bytes(rawBytes, sizeof(rawBytes) - 1);
	Case const cases[] = {
		// Bytes that are no text: quoted as escapes, never as they are.
		{bytes, nullptr, {"Client.cfg line 1: not an entry, ignored: '\\x89PNG\\x01\\x7f\\x00\\xfe\\x1b[2J'"}},
		{"[A]\nx=1", "[Nonsense] garbage =====", {"the command line: not an entry, ignored: 'garbage'"}},
		{"", "=====", {"the command line: a key outside any [section], ignored: '====='"}},
		{"k=1\n[A]\n#include no-quotes\n", nullptr, {"Client.cfg line 1: a key outside any [section], ignored: 'k=1'"}},
		{"[A]\n#include no-quotes\n", nullptr, {"Client.cfg line 2: an #include without a quoted file name, ignored: '#include no-quotes'"}},
		{"[A]\nx=1\n", "oops [A] x=2", {"the command line: not an entry, ignored: 'oops'"}},
		// A file and the file it includes are two sources; what follows the last line feed
		// is cut at commas, all on that line.
		{"[A]\n#include \"other.cfg\"\nbad line\n", nullptr, {"other.cfg line 2: not an entry, ignored: 'junk'", "Client.cfg line 3: not an entry, ignored: 'bad line'"}},
		{"[A]\nx=1,y", nullptr, {"Client.cfg line 2: not an entry, ignored: 'y'"}},
		{"[A]\n" + std::string(100, 'z'), nullptr, {"Client.cfg line 2: not an entry, ignored: '" + std::string(80, 'z') + "...'"}},
		// Tags, comments, blank lines and entries inside a condition that fails are no fault.
		{"[A]\n<something>\n/ comment\n\n<ifeq A/k,v>\nz=1\n</ifeq>\n[B]\nok=1\n", nullptr, {}},
	};
	// other.cfg is written once for the whole table; only the include row reads it.
	m_directory.writeFile("other.cfg", "[C]\njunk\n");
	for (Case const & c : cases)
	{
		m_directory.writeFile("Client.cfg", c.file);
		// Goes through the handler's operator-> to empty its warning list, so each row sees only
		// its own warnings.
		m_errors->warnings.clear();
		ConfigFile::install("Client.cfg", c.commandLine, nullptr);
		std::vector<std::string> expected;
		for (std::string const & warning : c.warnings)
			expected.push_back("WARNING ConfigFile: " + warning);
		std::vector<std::string> warnings;
		for (std::string const & warning : m_errors.warnings())
			warnings.push_back(warning.substr(warning.find("WARNING ")));
		EXPECT_EQ(warnings, expected) << c.file;
		ExitChain::run();
	}
}
