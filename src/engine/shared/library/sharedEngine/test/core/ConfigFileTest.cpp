#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"

#include "testSupport/ScopedWorkingDirectory.h"
#include "testSupport/TemporaryDirectory.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace ConfigFileTestNamespace
{
	int ms_reads = 0;

	// Reads small files from disk, counting the reads; gives up after a thousand, so that a
	// load without a bound on its reads ends quickly.
	bool readCountingReads(char const * const fileName, std::string & contents)
	{
		if (++ms_reads > 1000)
			return false;
		FILE * const file = fopen(fileName, "rb");
		if (!file)
			return false;
		char buffer[256];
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

		void installText(char const * text, char const * commandLine = nullptr)
		{
			ConfigFile::install(nullptr, commandLine, text);
		}

		std::string get(char const * section, char const * key)
		{
			return ConfigFile::getKeyString(section, key, "<missing>");
		}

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

	ConfigFile::install("Client.cfg", "[Mode/profile] name=fast [Client] fromLine=commandLine", nullptr);

	EXPECT_EQ(get("SharedEngine/FileSystem", "searchPath0"), "data");
	EXPECT_EQ(ConfigFile::getKeyInt("Included", "value", 0), 42);
	// Only the block whose condition holds applies.
	EXPECT_EQ(get("Tuning", "frameSleepTime"), "0");
	// Blanks around "=" belong to the key and the value.
	EXPECT_EQ(get("Client", "spaced"), "<missing>");
	EXPECT_EQ(get("Client", "spaced "), " 1");
	EXPECT_EQ(ConfigFile::getKeyInt("Client", "version", 0), 7);
	// Command-line keys win over the file.
	EXPECT_EQ(get("Client", "fromLine"), "commandLine");
	// With no line feed left, the comma ends the last entry.
	EXPECT_EQ(get("Client", "last"), "a");
	EXPECT_EQ(get("Mode/profile", "name"), "fast");
}

TEST_F(ConfigFileTest, partsEdgeCases)
{
	struct Case
	{
		char const * text;
		char const * section;
		char const * key;
		char const * expected;
	};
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
	for (Case const & c : cases)
	{
		installText(c.text);
		EXPECT_EQ(get(c.section, c.key), c.expected) << c.text;
		ExitChain::run();
	}
}

TEST_F(ConfigFileTest, commandLineBlanksSeparateEntries)
{
	installText(nullptr, "[S] k=v");
	EXPECT_EQ(get("S", "k"), "v");
}

TEST_F(ConfigFileTest, typedGetters)
{
	installText("[T]\nt1=TRUE\nt2=1\nt3=0x10\nf1=False\nf2=0\nf3=yes\nhex=0x1f\noctal=010\npartial=12abc\nfloat=2.5e1\n");
	EXPECT_TRUE(ConfigFile::getKeyBool("T", "t1", false));
	EXPECT_TRUE(ConfigFile::getKeyBool("T", "t2", false));
	EXPECT_TRUE(ConfigFile::getKeyBool("T", "t3", false));
	EXPECT_FALSE(ConfigFile::getKeyBool("T", "f1", true));
	EXPECT_FALSE(ConfigFile::getKeyBool("T", "f2", true));
	EXPECT_FALSE(ConfigFile::getKeyBool("T", "f3", true));
	EXPECT_TRUE(ConfigFile::getKeyBool("T", "missing", true));
	EXPECT_EQ(ConfigFile::getKeyInt("T", "hex", 0), 31);
	EXPECT_EQ(ConfigFile::getKeyInt("T", "octal", 0), 8);
	EXPECT_EQ(ConfigFile::getKeyInt("T", "partial", 0), 12);
	EXPECT_EQ(ConfigFile::getKeyInt("Nope", "hex", 5), 5);
	EXPECT_FLOAT_EQ(ConfigFile::getKeyFloat("T", "float", 0.0f), 25.0f);
	char const * const fallback = "fallback";
	EXPECT_EQ(ConfigFile::getKeyString("T", "missing", fallback), fallback);
}

TEST_F(ConfigFileTest, missingFileLeavesDefaultsAndReloadRereads)
{
	ConfigFile::install("Client.cfg", nullptr, nullptr);
	EXPECT_EQ(ConfigFile::getKeyInt("A", "x", 9), 9);

	m_directory.writeFile("Client.cfg", "[A]\nx=3\n");
	ConfigFile::reload();
	EXPECT_EQ(ConfigFile::getKeyInt("A", "x", 9), 3);
}

TEST_F(ConfigFileTest, includedFileChangesSectionForTheRestOfTheIncludingText)
{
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
	ConfigFile::setFileReader(&readCountingReads);
	ConfigFile::install("Client.cfg", nullptr, nullptr);
	ConfigFile::setFileReader(nullptr);

	EXPECT_EQ(ms_reads, 256);
	EXPECT_EQ(get("A", "x"), "1");
	EXPECT_EQ(get("A", "z"), "3");
	EXPECT_EQ(get("A", "y"), "2");
	EXPECT_EQ(m_errors.countWarningsContaining("one load reads at most 256 files"), 1u);

	// The bound is per load: a reload reads as many again.
	ms_reads = 0;
	ConfigFile::setFileReader(&readCountingReads);
	ConfigFile::reload();
	ConfigFile::setFileReader(nullptr);
	EXPECT_EQ(ms_reads, 256);
}

TEST_F(ConfigFileTest, conditionsNestedPastTheLimitHoldBackTheirEntriesWithAWarning)
{
	// Sixty-four open conditions that all hold still apply their entries; the entries inside
	// any deeper ones do not, and everything after the last closing tag applies again.
	std::string text = "[S]\nk=v\n";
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
	EXPECT_EQ(m_errors.countWarningsContaining("more than 64 <ifeq> conditions open"), 1u);
}

TEST_F(ConfigFileTest, selfIncludingFileEndsWithAWarning)
{
	m_directory.writeFile("Client.cfg", "[A]\nx=1\n#include \"Client.cfg\"\n");
	ConfigFile::install("Client.cfg", nullptr, nullptr);
	EXPECT_EQ(get("A", "x"), "1");
	EXPECT_TRUE(m_errors.hasWarningContaining("#include of Client.cfg nests deeper than"));
}
