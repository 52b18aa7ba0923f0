/*
 * Round-trip tests for the XML writer and the readers. A DataFileBuilder tree is written by
 * XmlDataFileWriter into a temporary directory, or laid out directly as XML, IFF and IFF2, then
 * read back and compared with the builder's own description. Other tests pin the writer's exact
 * text, escaping, number formatting, fatal misuse messages and the warning from a writer that was
 * never written. Saving is checked too: missing directories are created, an existing file is
 * replaced without leftovers, a directory in the way makes the save fail, and permissions are kept
 * or set as chosen.
 */
#include "DataFileTestHelpers.h"

#include "shared/core/Exception.h"
#include "shared/data/DataFileSaver.h"
#include "shared/data/XmlDataFileWriter.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TemporaryDirectory.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

using namespace DataFileTestHelpers;

namespace DataFileRoundTripTestNamespace
{
	// Nested forms, an empty form and chunk, every value type at its limits, and strings
	// that need escaping in the text encoding.
	DataFileBuilder makeTree()
	{
		// Values without a label are written with no name attribute, as writerValueTexts shows, so
		// the tree mixes named and unnamed values.
		DataFileBuilder tree;
		tree.form("TEST").form("0003")
			.chunk("INTS")
				.i8(-128, "i8").i16(-32768, "i16").i32(INT32_MIN, "i32").i64(INT64_MIN, "i64")
				.u8(255, "u8").u16(65535, "u16").u32(4294967295u, "u32").u64(UINT64_MAX, "u64")
				.i8(1).i32(-7).u32(0)
			.end()
			.chunk("FLTS").f32(1.5f, "a").f32(-0.25f).f32(1e10f).f32(0.0f).f32(3e-5f).end()
			.form("NEST").form("DEEP").chunk("STRS")
				.str("two\nlines", "lineFeed")
				.str("a\\nb", "backslashN")
				.str("<&>\"'", "markup")
				.str("tab\tand\r\nreturn")
				.str("")
				.str("caf\xc3\xa9")
			.end().end().end()
			.form("EMPT").end()
			.chunk("NONE").end()
		.end().end();
		return tree;
	}

	class DataFileRoundTripTest : public ::testing::Test
	{
	protected:
		ScopedThrowingErrorHandler m_errors;
		TemporaryDirectory m_directory;
	};
}

using namespace DataFileRoundTripTestNamespace;

TEST_F(DataFileRoundTripTest, oneTreeReadsBackTheSameFromAllThreeEncodings)
{
	DataFileBuilder const tree = makeTree();
	// The engine-written XML is compared alongside the builder's layouts, so the writer and all
	// readers must agree on every value type, escape and empty block.
	std::string const path = m_directory / "tree.xml";
	{
		XmlDataFileWriter writer(path.c_str());
		tree.writeTo(writer);
		// An unwritten writer warns when destroyed, as the misuse test shows, so write is checked
		// before the writer leaves scope.
		ASSERT_TRUE(writer.write());
		EXPECT_TRUE(writer.isWritten());
	}
	std::string const written = readWholeFile(path);
	std::string const expected = tree.describe();

	struct Encoding
	{
		char const * name;
		std::string bytes;
	};
	Encoding const encodings[] = {
		{"written by the engine as XML", written},
		{"laid out as XML", tree.toXml()},
		{"laid out as IFF", tree.toIff()},
		{"laid out as IFF2", tree.toIff2()},
	};
	for (Encoding const & encoding : encodings)
	{
		SCOPED_TRACE(encoding.name);
		std::shared_ptr<DataFileReadInterface> const reader = open(encoding.bytes);
		// The text that readBack produces from what it read must equal describe(), so any lost or
		// altered value shows up as a difference.
		EXPECT_EQ(tree.readBack(*reader), expected);
	}
}

TEST_F(DataFileRoundTripTest, rootFormIsEnteredOnOpeningInEveryEncoding)
{
	DataFileBuilder inner;
	inner.form("ABCD").chunk("DATA").i32(1).end().end();
	DataFileBuilder wrapped;
	wrapped.form("ROOT").form("ABCD").chunk("DATA").i32(1).end().end().end();

	// IFF and IFF2 get an explicit ROOT wrapper, while the XML of the inner tree gets its ROOT
	// from the XML layout. Each reader enters ROOT on opening, so the path already shows it and
	// what remains is the inner tree.
	for (std::string const & bytes : {wrapped.toIff(), wrapped.toIff2(), inner.toXml()})
	{
		std::shared_ptr<DataFileReadInterface> const reader = open(bytes);
		EXPECT_EQ(reader->getCurrentPath(), "<form tag=\"ROOT\">");
		EXPECT_EQ(inner.readBack(*reader), inner.describe());
		EXPECT_TRUE(reader->isAtEndOfForm());
		// Leaving ROOT balances the enter that was done on opening.
		reader->exitForm();
	}

	// Any other first form is left for the loader to enter.
	std::shared_ptr<DataFileReadInterface> const reader = open(inner.toIff());
	// An empty path means no form was entered on opening; the reader only sits on the ABCD header.
	EXPECT_EQ(reader->getCurrentPath(), "");
	EXPECT_EQ(reader->getCurrentTag(), makeTag("ABCD"));
}

TEST_F(DataFileRoundTripTest, writerPrintsTheDocumentedExampleByteForByte)
{
	std::string const path = m_directory / "example.xml";
	{
		XmlDataFileWriter writer(path.c_str());
		writer.insertForm(makeTag("TEST"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeInt32(5, "count");
		writer.exitChunk();
		writer.exitForm();
		ASSERT_TRUE(writer.write());
	}
	// The writer adds the ROOT form itself, indents by four spaces per level, ends every line with
	// CRLF and closes each value element with " />".
	EXPECT_EQ(readWholeFile(path),
		"<?xml version=\"1.0\" standalone=\"yes\" ?>\r\n"
		"<form tag=\"ROOT\">\r\n"
		"    <form tag=\"TEST\">\r\n"
		"        <chunk tag=\"DATA\">\r\n"
		"            <int32 name=\"count\" value=\"5\" />\r\n"
		"        </chunk>\r\n"
		"    </form>\r\n"
		"</form>\r\n");
}

TEST_F(DataFileRoundTripTest, writerValueTexts)
{
	// print fills the string with the document without saving it, so every check runs on the text
	// before write is called.
	XmlDataFileWriter writer((m_directory / "values.xml").c_str());
	writer.insertChunk(makeTag("DATA"));
	writer.writeFloat(0.1f, nullptr);
	writer.writeFloat(123456.7f, nullptr);
	writer.writeInt8(-1, nullptr);
	writer.writeUint8(255, nullptr);
	writer.writeBool(true, "flag");
	writer.writeString("a\nb", nullptr);
	writer.writeString("a\\nb", nullptr);
	writer.writeString("&<>\"'", nullptr);
	writer.exitChunk();
	writer.insertChunk(makeTag("EMPT"));
	writer.exitChunk();

	std::string text;
	writer.print(text);
	EXPECT_NE(text.find("<float value=\"0.1\" />\r\n"), std::string::npos) << text;
	// 123456.7f prints as 123457, consistent with six significant digits, as 0.1f printing as 0.1
	// also is.
	EXPECT_NE(text.find("<float value=\"123457\" />\r\n"), std::string::npos);
	EXPECT_NE(text.find("<int8 value=\"-1\" />\r\n"), std::string::npos);
	EXPECT_NE(text.find("<uint8 value=\"255\" />\r\n"), std::string::npos);
	// A bool is written as an int8 element holding 1.
	EXPECT_NE(text.find("<int8 name=\"flag\" value=\"1\" />\r\n"), std::string::npos);
	// A line feed becomes a character reference, so the value stays on one line.
	EXPECT_NE(text.find("<string value=\"a&#x0A;b\" />\r\n"), std::string::npos);
	// A backslash followed by "n" is text, not a line feed: saving must not change it.
	EXPECT_NE(text.find("<string value=\"a\\nb\" />\r\n"), std::string::npos);
	EXPECT_NE(text.find("<string value=\"&amp;&lt;&gt;&quot;&apos;\" />\r\n"), std::string::npos);
	// An empty chunk closes in its own tag, indented one level under ROOT.
	EXPECT_NE(text.find("    <chunk tag=\"EMPT\" />\r\n"), std::string::npos);
	ASSERT_TRUE(writer.write());
}

TEST_F(DataFileRoundTripTest, savingTwiceKeepsStoredTextUnchanged)
{
	std::string const path = m_directory / "saved.xml";
	// Holds backslashes, including one followed by n, that a reader or writer could mistake for
	// escapes.
	std::string const stored = "C:\\new\\name with a\\n in it";
	// The first pass saves the literal text and the second saves what was read back from the first
	// file, so the original string must survive two save and load cycles.
	for (int save = 0; save < 2; ++save)
	{
		std::string text = stored;
		if (save > 0)
		{
			std::shared_ptr<DataFileReadInterface> const reader = open(readWholeFile(path));
			reader->enterChunk(makeTag("TEXT"));
			reader->readString(text);
			reader->exitChunk();
		}
		XmlDataFileWriter writer(path.c_str());
		writer.insertChunk(makeTag("TEXT"));
		writer.writeString(text, "text");
		writer.exitChunk();
		ASSERT_TRUE(writer.write());
	}
	std::shared_ptr<DataFileReadInterface> const reader = open(readWholeFile(path));
	reader->enterChunk(makeTag("TEXT"));
	std::string text;
	reader->readString(text);
	EXPECT_EQ(text, stored);
}

TEST_F(DataFileRoundTripTest, writerMisuseIsFatalAndAnUnwrittenWriterWarns)
{
	{
		XmlDataFileWriter writer((m_directory / "misuse.xml").c_str());
		// Values are accepted only inside a chunk, and each exit must match the kind of the
		// current node.
		EXPECT_FATAL(writer.writeInt32(1, nullptr), "Must insert data into a chunk!");
		EXPECT_FATAL(writer.exitChunk(), "Current node is not a chunk!");
		writer.insertChunk(makeTag("DATA"));
		EXPECT_FATAL(writer.exitForm(), "Current node is not a form!");
		writer.exitChunk();
		ASSERT_TRUE(writer.write());
		// A second write on the same writer is fatal.
		EXPECT_FATAL(writer.write(), "Current node is not a form!");
	}
	// Earlier messages are cleared, so the check below sees only the warning from the unwritten
	// writer's destructor.
	m_errors.clear();
	{
		// Destroyed without a call to write, so its destructor warns.
		XmlDataFileWriter const writer("never/written.xml");
	}
	EXPECT_TRUE(m_errors.hasWarningContaining("XmlDataFileWriter: file (never/written.xml) has not been written.  Was write() called?"));
}

TEST_F(DataFileRoundTripTest, savingCreatesDirectoriesReplacesFilesAndReportsFailure)
{
	// The backslash is treated as a separator as well, as the read of a/b/c/prefs.xml below shows,
	// and write creates all three directories.
	std::string const nested = m_directory / "a/b\\c/prefs.xml";
	{
		XmlDataFileWriter writer(nested.c_str());
		ASSERT_TRUE(writer.write());
	}
	std::string const saved = m_directory / "a/b/c/prefs.xml";
	// A writer with nothing inserted still saves the ROOT form, as a self-closing tag.
	EXPECT_NE(readWholeFile(saved).find("<form tag=\"ROOT\" />"), std::string::npos);

	// A second save replaces the file and leaves nothing else beside it.
	{
		XmlDataFileWriter writer(saved.c_str());
		writer.insertChunk(makeTag("DATA"));
		writer.exitChunk();
		ASSERT_TRUE(writer.write());
	}
	EXPECT_NE(readWholeFile(saved).find("DATA"), std::string::npos);
	int files = 0;
	for (auto const & entry : std::filesystem::directory_iterator(m_directory / "a/b/c"))
		files += entry.is_regular_file() ? 1 : 0;
	EXPECT_EQ(files, 1);

	// A directory in the way: the save fails with a warning and the writer stays unwritten.
	std::filesystem::create_directories(m_directory / "blocked.xml");
	// Cleared so that the two warnings checked below come from this failed save alone.
	m_errors.clear();
	{
		XmlDataFileWriter writer((m_directory / "blocked.xml").c_str());
		EXPECT_FALSE(writer.write());
		EXPECT_FALSE(writer.isWritten());
	}
	EXPECT_TRUE(m_errors.hasWarningContaining("XmlDataFileWriter: failed to save xml file"));
	// Because write returned false, the writer also warns when it is destroyed.
	EXPECT_TRUE(m_errors.hasWarningContaining("has not been written"));
}

TEST_F(DataFileRoundTripTest, aSavedFileKeepsThePermissionsOfTheFileItReplaces)
{
	namespace fs = std::filesystem;
	fs::perms const ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
	fs::perms const shared = ownerOnly | fs::perms::group_read | fs::perms::others_read;
	fs::perms const groupWritable = ownerOnly | fs::perms::group_read | fs::perms::group_write;
	// Each mode is set on an existing file before the save and must be found unchanged afterwards.
	for (fs::perms const before : {ownerOnly, shared, groupWritable})
	{
		std::string const path = m_directory / "kept.xml";
		// The file is recreated with old content on each pass, so every save replaces an existing
		// file.
		m_directory.writeFile("kept.xml", "old");
		fs::permissions(path, before);
		{
			XmlDataFileWriter writer(path.c_str());
			ASSERT_TRUE(writer.write());
		}
		EXPECT_NE(readWholeFile(path).find("ROOT"), std::string::npos);
		EXPECT_EQ(fs::status(path).permissions(), before) << static_cast<int>(before);
	}

	// A new file is readable by all and written by its owner, whatever the temporary file had.
	std::string const fresh = m_directory / "fresh.xml";
	{
		XmlDataFileWriter writer(fresh.c_str());
		ASSERT_TRUE(writer.write());
	}
	EXPECT_EQ(fs::status(fresh).permissions(), shared);
}

TEST_F(DataFileRoundTripTest, aFileForItsOwnerOnlyIsNewOrReplacedWithOwnerPermissionsOnly)
{
	namespace fs = std::filesystem;
	fs::perms const ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
	std::string const fresh = m_directory / "private.xml";
	// With A_ownerOnly, a new file is readable and writable by its owner alone.
	ASSERT_TRUE(DataFileSaver::save(fresh.c_str(), "new", 3, DataFileSaver::A_ownerOnly));
	EXPECT_EQ(fs::status(fresh).permissions(), ownerOnly);

	// A file that others could read before is no longer readable by them.
	fs::permissions(fresh, ownerOnly | fs::perms::group_read | fs::perms::others_read);
	// Saving again with A_ownerOnly narrows the wider permissions set just above and replaces the
	// content.
	ASSERT_TRUE(DataFileSaver::save(fresh.c_str(), "again", 5, DataFileSaver::A_ownerOnly));
	EXPECT_EQ(fs::status(fresh).permissions(), ownerOnly);
	EXPECT_EQ(readWholeFile(fresh), "again");
}
