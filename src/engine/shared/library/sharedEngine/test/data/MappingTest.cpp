/*
 * Tests Mapping, a keyed store of strings, integers, floats, booleans and child mappings, through
 * its setters, getters, clear, equality and its MAPP form on disk. Each test builds a mapping in
 * memory or a hand-laid form tree with DataFileBuilder, writes or opens it, then reads it back
 * with Mapping::read and checks the values or the error text caught by messageOf. Every test runs
 * with a ScopedThrowingErrorHandler held by the fixture for its whole length.
 */
#include "DataFileTestHelpers.h"

#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/data/Mapping.h"
#include "shared/data/XmlDataFileWriter.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

using namespace DataFileTestHelpers;

namespace MappingTestNamespace
{
	// Writes the mapping through an XmlDataFileWriter and prints it to a string; callers search
	// the result with find rather than compare it whole, because the MAPP form sits indented
	// inside the printed text.
	std::string writeXml(Mapping const & mapping)
	{
		XmlDataFileWriter writer("unused.xml");
		mapping.write(writer);
		std::string text;
		writer.print(text);
		return text;
	}

	class MappingTest : public ::testing::Test
	{
	protected:
		ScopedThrowingErrorHandler m_errors;
	};
}

using namespace MappingTestNamespace;

TEST_F(MappingTest, settersReplaceWithinAKindAndGettersLeaveMissingOutputsAlone)
{
	Mapping mapping;
	// Setting "level" twice as an integer replaces 3 with 4, while the string "level" is a
	// separate entry of another kind, so both survive.
	mapping.setInteger("level", 3);
	mapping.setInteger("level", 4);
	mapping.setString("level", "four");
	mapping.setInteger("negative", -1);

	int32 level = 0;
	EXPECT_TRUE(mapping.getInteger("level", level));
	EXPECT_EQ(level, 4);
	uint32 asUnsigned = 0;
	// The -1 stored for "negative" reads into a uint32 as its bit pattern, 0xffffffff.
	EXPECT_TRUE(mapping.getInteger("negative", asUnsigned));
	EXPECT_EQ(asUnsigned, 0xffffffffu);
	CrcString text;
	EXPECT_TRUE(mapping.getString("level", text));
	EXPECT_EQ(text, CrcString("four"));

	// A key held only under other kinds makes the getter return false and leaves its output as it
	// was, 2.5 here and a null child below.
	float untouched = 2.5f;
	EXPECT_FALSE(mapping.getFloat("level", untouched));
	EXPECT_EQ(untouched, 2.5f);
	std::shared_ptr<Mapping> child;
	EXPECT_FALSE(mapping.getMapping("level", child));
	EXPECT_EQ(child, nullptr);

	mapping.clear();
	EXPECT_FALSE(mapping.getInteger("level", level));
}

// Checks the written layout: the groups come in a fixed order (STRV, INTV, FLTV, BOOV, CMAP), keys
// sort within a group ("a" before "b" though set after), and each child's MAPP form follows its
// CMAP chunk.
TEST_F(MappingTest, writesGroupsInOrderAndKeysSorted)
{
	Mapping mapping;
	mapping.setString("b", "second");
	mapping.setString("a", "first");
	mapping.setBoolean("on", true);
	mapping.setFloat("scale", 0.5f);
	mapping.setInteger("count", 2);
	std::shared_ptr<Mapping> const child = std::make_shared<Mapping>();
	child->setBoolean("flag", false);
	mapping.setMapping("child", child);

	std::string const text = writeXml(mapping);
	std::string const expected =
		"    <form tag=\"MAPP\">\r\n"
		"        <form tag=\"0000\">\r\n"
		"            <chunk tag=\"STRV\">\r\n"
		"                <string name=\"key\" value=\"a\" />\r\n"
		"                <string name=\"value\" value=\"first\" />\r\n"
		"            </chunk>\r\n"
		"            <chunk tag=\"STRV\">\r\n"
		"                <string name=\"key\" value=\"b\" />\r\n"
		"                <string name=\"value\" value=\"second\" />\r\n"
		"            </chunk>\r\n"
		"            <chunk tag=\"INTV\">\r\n"
		"                <string name=\"key\" value=\"count\" />\r\n"
		"                <int32 name=\"value\" value=\"2\" />\r\n"
		"            </chunk>\r\n"
		"            <chunk tag=\"FLTV\">\r\n"
		"                <string name=\"key\" value=\"scale\" />\r\n"
		"                <float name=\"value\" value=\"0.5\" />\r\n"
		"            </chunk>\r\n"
		"            <chunk tag=\"BOOV\">\r\n"
		"                <string name=\"key\" value=\"on\" />\r\n"
		"                <int8 name=\"value\" value=\"1\" />\r\n"
		"            </chunk>\r\n"
		"            <chunk tag=\"CMAP\">\r\n"
		"                <string name=\"key\" value=\"child\" />\r\n"
		"            </chunk>\r\n"
		"            <form tag=\"MAPP\">\r\n"
		"                <form tag=\"0000\">\r\n"
		"                    <chunk tag=\"BOOV\">\r\n"
		"                        <string name=\"key\" value=\"flag\" />\r\n"
		"                        <int8 name=\"value\" value=\"0\" />\r\n"
		"                    </chunk>\r\n"
		"                </form>\r\n"
		"            </form>\r\n"
		"        </form>\r\n"
		"    </form>\r\n";
	EXPECT_NE(text.find(expected), std::string::npos) << text;

	std::shared_ptr<DataFileReadInterface> const reader = open(text);
	Mapping readBack;
	readBack.read(*reader);
	EXPECT_TRUE(readBack == mapping);
	// Reading consumed every chunk and form the write produced.
	EXPECT_TRUE(reader->isAtEndOfForm());
}

TEST_F(MappingTest, readsTheFormFromHandLaidBinaryFiles)
{
	DataFileBuilder tree;
	tree.form("MAPP").form("0000")
		.chunk("STRV").str("accountName").str("ann").end()
		.chunk("INTV").str("savedNewsCrc").i32(-5).end()
		.chunk("INTV").str("savedNewsCrc").i32(6).end()
		.chunk("BOOV").str("quick").i8(7).end()
		.chunk("CMAP").str("inner").end()
		.form("MAPP").form("0000").chunk("FLTV").str("x").f32(1.25f).end().end().end()
	.end().end();
	// The same tree is read from both binary layouts.
	for (std::string const & bytes : {tree.toIff(), tree.toIff2()})
	{
		std::shared_ptr<DataFileReadInterface> const reader = open(bytes);
		Mapping mapping;
		mapping.read(*reader);
		std::string name;
		EXPECT_TRUE(mapping.getString("accountName", name));
		EXPECT_EQ(name, "ann");
		int32 crc = 0;
		// savedNewsCrc appears twice, and the later chunk wins, so the value is 6, not -5.
		EXPECT_TRUE(mapping.getInteger("savedNewsCrc", crc));
		EXPECT_EQ(crc, 6);
		bool quick = false;
		// An int8 of 7 reads as true, and it is still only one boolean entry.
		EXPECT_TRUE(mapping.getBoolean("quick", quick));
		EXPECT_TRUE(quick);
		EXPECT_EQ(mapping.getBooleans().size(), 1u);
		std::shared_ptr<Mapping> inner;
		ASSERT_TRUE(mapping.getMapping("inner", inner));
		float x = 0;
		EXPECT_TRUE(inner->getFloat("x", x));
		EXPECT_EQ(x, 1.25f);
	}
}

TEST_F(MappingTest, emptyMappingAndMalformedForms)
{
	std::string const text = writeXml(Mapping());
	// An empty mapping writes an empty 0000 form inside MAPP and reads back equal to a new one.
	EXPECT_NE(text.find("    <form tag=\"MAPP\">\r\n        <form tag=\"0000\" />\r\n    </form>\r\n"), std::string::npos) << text;
	Mapping empty;
	empty.read(*open(text));
	EXPECT_TRUE(empty == Mapping());

	// Groups out of order leave a chunk unread.
	DataFileBuilder swapped;
	swapped.form("MAPP").form("0000").chunk("INTV").str("a").i32(1).end().chunk("STRV").str("b").str("c").end().end().end();
	Mapping mapping;
	// INTV placed before STRV: read stops at the mismatched group, so exitForm finds the STRV
	// chunk unread.
	EXPECT_NE(messageOf<FormatErrorException>([&] { mapping.read(*open(swapped.toIff(), "swapped.iff")); }).find("IffDataFileReader::exitForm[swapped.iff]<form tag=\"MAPP\"><form tag=\"0000\">: Can't exit form before reading data"), std::string::npos);

	DataFileBuilder version;
	version.form("MAPP").form("0001").end().end();
	EXPECT_EQ(messageOf<FormatErrorException>([&] { mapping.read(*open(version.toXml(), "version.xml")); }),
		"XmlDataFileReader::enterForm[version.xml]<form tag=\"ROOT\"><form tag=\"MAPP\">: Unexpected form tag. Got (0001), expected (0000)");

	// Children nested past the limit are refused before they can exhaust the stack.
	DataFileBuilder deep;
	// Builds cms_maximumNesting + 2 levels, each a MAPP form with a CMAP chunk whose child form
	// follows, one level past what read accepts.
	for (int i = 0; i <= Mapping::cms_maximumNesting + 1; ++i)
		deep.form("MAPP").form("0000").chunk("CMAP").str("c").end();
	std::string const message = messageOf<FormatErrorException>([&] { mapping.read(*open(deep.toIff(), "deep.iff")); });
	// rfind with position 0 checks that the message begins with this prefix.
	EXPECT_EQ(message.rfind("Mapping::read[deep.iff]<form tag=\"MAPP\">", 0), 0u) << message;
	EXPECT_NE(message.find("mappings nested deeper than 64"), std::string::npos);
}
