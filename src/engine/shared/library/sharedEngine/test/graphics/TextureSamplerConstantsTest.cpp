/*
 * Checks how TextureSamplerConstants reads a TCON form of version 0000 and which input it rejects.
 * Each test builds a tree with DataFileBuilder and turns it into every encoding that encodings()
 * yields. It then opens those bytes as a reader and constructs the constants from it, so every
 * encoding must give the same result. Entries are looked up by index through getConstant and by
 * tag through hasTag. Bad indices, tags, keywords and versions end in fatal errors, which
 * EXPECT_FATAL matches by message under ScopedThrowingErrorHandler.
 */
#include "shared/graphics/TextureSamplerConstants.h"

#include "GraphicsSupportTestKit.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>

using namespace GraphicsSupportTestKit;

TEST(TextureSamplerConstants, readsEverySamplerInFileOrderInBothEncodings)
{
	DataFileBuilder tree;
	tree.form("TCON").form("0000");
	// The arguments after the tag are the stage, then the u, v and w address, then the
	// magnification, minification and mipmap filter. The keywords are in mixed case because they
	// match regardless of case: "CLAMP" reads as TA_clamp.
	addSampler(tree, "MAIN", 0, "wrap", "CLAMP", "Mirror", "none", "point", "linear");
	addSampler(tree, "_rtt", 3, "clamp", "mirror", "wrap", "ANISOTROPIC", "linear", "None");
	tree.end().end();

	for (auto const & encoding : encodings(tree))
	{
		std::shared_ptr<DataFileReadInterface> const reader = open(encoding.second);
		TextureSamplerConstants const constants(*reader);
		// The ASSERT ends this encoding's pass before getConstant(1) could run on a short list.
		// encoding.first names the encoding in the failure output.
		ASSERT_EQ(constants.getNumberOfConstants(), 2) << encoding.first;

		TextureSamplerConstant const & main = constants.getConstant(0);
		EXPECT_EQ(main.tag, makeTag("MAIN"));
		EXPECT_EQ(main.stage, 0);
		EXPECT_EQ(main.uAddress, TextureSamplerConstant::TA_wrap);
		EXPECT_EQ(main.vAddress, TextureSamplerConstant::TA_clamp);
		EXPECT_EQ(main.wAddress, TextureSamplerConstant::TA_mirror);
		EXPECT_EQ(main.magnificationFilter, TextureSamplerConstant::TF_none);
		EXPECT_EQ(main.minificationFilter, TextureSamplerConstant::TF_point);
		EXPECT_EQ(main.mipmapFilter, TextureSamplerConstant::TF_linear);

		// Only some fields of the second sampler are checked. Its mipmap keyword "None" reads as
		// TF_none.
		TextureSamplerConstant const & target = constants.getConstant(1);
		EXPECT_EQ(target.tag, makeTag("_rtt"));
		EXPECT_EQ(target.stage, 3);
		EXPECT_EQ(target.uAddress, TextureSamplerConstant::TA_clamp);
		EXPECT_EQ(target.magnificationFilter, TextureSamplerConstant::TF_anisotropic);
		EXPECT_EQ(target.mipmapFilter, TextureSamplerConstant::TF_none);

		EXPECT_TRUE(constants.hasTag(makeTag("_rtt")));
		EXPECT_FALSE(constants.hasTag(makeTag("DIFF")));
	}
}

TEST(TextureSamplerConstants, anEmptyListAnswersNoConstantAndAnyIndexIsFatal)
{
	ScopedThrowingErrorHandler errors;
	DataFileBuilder tree;
	tree.form("TCON").form("0000").end().end();
	TextureSamplerConstants const constants(*open(tree.toIff()));
	EXPECT_EQ(constants.getNumberOfConstants(), 0);
	// The message gives the index and the half-open range of valid indices, which is empty here
	// because the list has no constants.
	EXPECT_FATAL(constants.getConstant(0), "index 0 out of range (>= 0, < 0)");

	// oneSampler builds a list with one entry, so only index 0 is valid and both -1 and 1 are
	// rejected.
	TextureSamplerConstants const one(*open(oneSampler("MAIN").toIff()));
	EXPECT_FATAL(one.getConstant(-1), "index -1 out of range (>= 0, < 1)");
	EXPECT_FATAL(one.getConstant(1), "index 1 out of range (>= 0, < 1)");
}

TEST(TextureSamplerConstants, unknownKeywordsTagsAndVersionsAreFatal)
{
	ScopedThrowingErrorHandler errors;
	struct Case
	{
		DataFileBuilder tree;
		char const * expected;
	};
	DataFileBuilder wrongVersion;
	wrongVersion.form("TCON").form("0001").end().end();
	// A tag must be exactly four characters: both three and five fail in tag conversion. The
	// builder for the bad version is copied into its case.
	Case const cases[] = {
		{oneSampler("MAI"), "Invalid string passed to ConvertTagToString(MAI)."},
		{oneSampler("MAINS"), "Invalid string passed to ConvertTagToString(MAINS)."},
		{oneSampler("MAIN", 0, "repeat"), "shader/test.sht: texture sampler address constant for uAddress=repeat"},
		{oneSampler("MAIN", 0, "wrap", "trilinear"), "shader/test.sht: texture sampler filter constant for magnificationFilter=trilinear"},
		{wrongVersion, "[shader/test.sht] unknown version tag 0001"},
	};
	// Every case is tried in every encoding, so a check that ran in only one encoding would fail
	// here.
	for (Case const & c : cases)
		for (auto const & encoding : encodings(c.tree))
			EXPECT_FATAL(TextureSamplerConstants(*open(encoding.second)), c.expected);
}

TEST(TextureSamplerConstants, aNegativeStageIsAFormatErrorNamingTheFile)
{
	for (auto const & encoding : encodings(oneSampler("MAIN", -1)))
	{
		// The second argument to open sets the path that the message must name. The search with
		// find allows other text around the expected phrase.
		std::string const message = formatErrorOf([&] { TextureSamplerConstants(*open(encoding.second, "shader/negative.psh")); });
		EXPECT_NE(message.find("shader/negative.psh: texture sampler MAIN has the negative stage -1"), std::string::npos) << encoding.first << ": " << message;
	}
}
