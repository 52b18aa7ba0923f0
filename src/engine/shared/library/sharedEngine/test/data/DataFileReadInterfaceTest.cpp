/*
 * Checks how openFromMemory picks a reader from the leading bytes and that a reader built from a
 * shared buffer keeps that buffer alive. It also checks that unknown-tag reports name the file and
 * the path of entered forms in IFF, IFF2 and XML. Each file that opens is expected to sit on its
 * first form tag, ABCD, and a failed open is seen as an IoErrorException message.
 */
#include "DataFileTestHelpers.h"

#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/data/DataFileUtilities.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace DataFileTestHelpers;

namespace DataFileReadInterfaceTestNamespace
{
	class DataFileReadInterfaceTest : public ::testing::Test
	{
	protected:
		ScopedThrowingErrorHandler m_errors;
	};
}

using namespace DataFileReadInterfaceTestNamespace;

TEST_F(DataFileReadInterfaceTest, theReaderIsChosenByTheFirstBytes)
{
	std::string const emptyIff = std::string("FORM") + "ABCD" + std::string(4, '\0');
	std::string const emptyIff2 = std::string("IFF2") + std::string("\0\0\0F", 4) + "ABCD";
	std::string const xmlBody = " version=\"1.0\"?><form tag=\"ABCD\"/>";
	struct Case
	{
		std::string bytes;
		char const * result;
	};
	// Accepted inputs are an xml declaration in any letter case, an uppercase FORM header and an
	// IFF2 header. Rejected inputs are another processing instruction, XML without the declaration
	// and lowercase magic words. The four-byte FORM and the empty input are reported as too short.
	Case const cases[] = {
		{"<?xml" + xmlBody, "ok"},
		{"<?XML" + xmlBody, "ok"},
		{"<?Xml" + xmlBody, "ok"},
		{emptyIff, "ok"},
		{emptyIff2, "ok"},
		// The fifth byte of "IFF2" is not examined.
		{std::string("IFF2") + std::string("\x07\0\0F", 4) + "ABCD", "ok"},
		{"<?xsl" + xmlBody, "DataFileReadInterface::open: Unable to find suitable reader for file (test/file.dat)."},
		{"<form tag=\"ABCD\"/>", "DataFileReadInterface::open: Unable to find suitable reader for file (test/file.dat)."},
		{"iff2" + emptyIff2.substr(4), "DataFileReadInterface::open: Unable to find suitable reader for file (test/file.dat)."},
		{"form" + emptyIff.substr(4), "DataFileReadInterface::open: Unable to find suitable reader for file (test/file.dat)."},
		{"FORM", "DataFileReadInterface::open: File (test/file.dat) contains too few bytes."},
		{"", "DataFileReadInterface::open: File (test/file.dat) contains too few bytes."},
	};
	for (Case const & testCase : cases)
	{
		SCOPED_TRACE(testCase.bytes);
		// Stays "ok" unless open or a check throws, so each case's expected text is either "ok" or
		// the exact exception message.
		std::string result = "ok";
		try
		{
			std::shared_ptr<DataFileReadInterface> const reader = open(testCase.bytes);
			EXPECT_EQ(reader->getCurrentTag(), makeTag("ABCD"));
			EXPECT_EQ(reader->getFileName().getStdString(), "test/file.dat");
			EXPECT_FALSE(reader->isOutOfDate());
		}
		catch (IoErrorException const & exception)
		{
			result = exception.what();
		}
		EXPECT_EQ(result, testCase.result);
	}
}

TEST_F(DataFileReadInterfaceTest, theReaderSharesTheBytesItWasGiven)
{
	// The form body is 13 bytes: the chunk's 12-byte header plus the single "!" byte that its
	// length word announces.
	std::string const bytes = std::string("FORM") + "ABCD" + std::string("\x0d\0\0\0", 4) + "CHUN" + "NAME" + std::string("\x01\0\0\0", 4) + "!";
	uint8 * const copy = new uint8[bytes.size()];
	memcpy(copy, bytes.data(), bytes.size());
	std::shared_ptr<uint8 const> shared(copy, std::default_delete<uint8 const[]>());
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("shared.iff", shared, static_cast<int32>(bytes.size()));
	// Dropping the test's own reference leaves the reader as the only owner, so the read below
	// shows that the reader holds on to the buffer.
	shared.reset();
	reader->enterForm(makeTag("ABCD"));
	reader->enterChunk(makeTag("NAME"));
	EXPECT_EQ(reader->readUint8(), '!');
}

TEST_F(DataFileReadInterfaceTest, unknownTagsAreFatalWithTheFileAndPathInEveryEncoding)
{
	DataFileBuilder tree;
	tree.form("OBJT").form("0099").end().end();
	struct Case
	{
		std::string bytes;
		char const * path;
	};
	// XML paths start with the ROOT form that the XML layout wraps around the tree, while the IFF
	// layouts show only OBJT.
	Case const cases[] = {
		{tree.toIff(), "<form tag=\"OBJT\">"},
		{tree.toIff2(), "<form tag=\"OBJT\">"},
		{tree.toXml(), "<form tag=\"ROOT\"><form tag=\"OBJT\">"},
	};
	for (Case const & testCase : cases)
	{
		std::shared_ptr<DataFileReadInterface> const reader = open(testCase.bytes, "object/thing.obt");
		// Only OBJT is entered, so the unknown 0099 tag is the current block: it appears in the
		// message but not in the path.
		reader->enterForm(makeTag("OBJT"));
		std::string const path = testCase.path;
		EXPECT_FATAL(DataFileUtilities::reportUnknownVersionTag(*reader), "[object/thing.obt] unknown version tag 0099, path=[" + path + "]");
		EXPECT_FATAL(DataFileUtilities::reportUnknownTag(*reader), "[object/thing.obt] unknown tag 0099, path=[" + path + "]");
	}
}
