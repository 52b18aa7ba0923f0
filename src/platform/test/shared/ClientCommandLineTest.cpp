/*
 * Checks ClientCommandLine::parse: the directory, size, headless and frame options, their
 * defaults, and the error text for each kind of bad argument. The parse helper puts a program name
 * in front as argv[0], so each case lists only the real arguments. Whatever follows the options is
 * joined into engineCommandLine.
 */
#include "shared/ClientCommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ClientCommandLineTestNamespace
{
	// arguments is taken by value, so inserting the program name leaves the caller's list
	// unchanged.
	bool parse(std::vector<char const *> arguments, ClientCommandLine::Options & options, std::string & error)
	{
		arguments.insert(arguments.begin(), "quillmarch");
		return ClientCommandLine::parse(static_cast<int>(arguments.size()), arguments.data(), options, error);
	}
}

using namespace ClientCommandLineTestNamespace;

TEST(ClientCommandLine, optionsAndTheEngineEntriesThatFollowThem)
{
	ClientCommandLine::Options options;
	std::string error;
	ASSERT_TRUE(parse({"--data-dir", "data", "--documents-dir", "docs", "--caches-dir", "/c", "--size", "800x600", "--headless", "--frames", "5", "[ClientEngine/ClientEngineMainLoop]", "maximumFrameTime=0.05"}, options, error)) << error;
	EXPECT_EQ(options.dataDirectory, "data");
	EXPECT_EQ(options.documentsDirectory, "docs");
	EXPECT_EQ(options.cachesDirectory, "/c");
	EXPECT_EQ(options.width, 800);
	EXPECT_EQ(options.height, 600);
	EXPECT_TRUE(options.headless);
	EXPECT_EQ(options.frames, 5);
	// Everything after the last option is passed on, joined with single spaces.
	EXPECT_EQ(options.engineCommandLine, "[ClientEngine/ClientEngineMainLoop] maximumFrameTime=0.05");

	// The defaults, and "--" ending the options even before an entry that looks like one.
	ASSERT_TRUE(parse({"--data-dir", "d", "--", "--not-an-option"}, options, error));
	// The same Options object is parsed again. These values show that parse resets width, height,
	// headless and frames rather than keeping the earlier run's values.
	EXPECT_EQ(options.width, 1136);
	EXPECT_EQ(options.height, 640);
	EXPECT_FALSE(options.headless);
	EXPECT_EQ(options.frames, 0);
	EXPECT_EQ(options.engineCommandLine, "--not-an-option");
}

TEST(ClientCommandLine, badArgumentsAreRefusedWithTheArgumentNamed)
{
	struct Case
	{
		std::vector<char const *> arguments;
		char const * message;
	};
	// Each message is matched as a substring of the error. Sizes must be two numbers from 1 to
	// 16384 with the shorter side at most 7386, and frames must be from 1 to 1000000000.
	// Overflowing digits, a third number, a leading space and trailing text are all refused.
	Case const cases[] = {
		{{"--data-dir", "d", "--fullscreen"}, "unknown option '--fullscreen'"},
		{{"--data-dir"}, "--data-dir needs a value"},
		{{"--data-dir", ""}, "--data-dir needs a directory"},
		{{"--headless"}, "--data-dir DIR is needed"},
		{{"--data-dir", "d", "--size", "800"}, "not '800'"},
		{{"--data-dir", "d", "--size", "0x600"}, "not '0x600'"},
		{{"--data-dir", "d", "--size", "800x-600"}, "not '800x-600'"},
		{{"--data-dir", "d", "--size", "16385x600"}, "two numbers from 1 to 16384 with the shorter side at most 7386 (the fonts of a larger one outgrow the glyph atlas), not '16385x600'"},
		{{"--data-dir", "d", "--size", "7387x7387"}, "the shorter side at most 7386"},
		{{"--data-dir", "d", "--size", "7387x16384"}, "not '7387x16384'"},
		{{"--data-dir", "d", "--size", "800x600x2"}, "not '800x600x2'"},
		{{"--data-dir", "d", "--size", "99999999999999999999x1"}, "not '99999999999999999999x1'"},
		{{"--data-dir", "d", "--size", " 800x600"}, "not ' 800x600'"},
		{{"--data-dir", "d", "--frames", "0"}, "--frames wants a number"},
		{{"--data-dir", "d", "--frames", "1000000001"}, "--frames wants a number"},
		{{"--data-dir", "d", "--frames", "5s"}, "--frames wants a number"},
		{{"--data-dir", "d", "--frames"}, "--frames needs a value"},
	};
	for (Case const & c : cases)
	{
		ClientCommandLine::Options options;
		std::string error;
		EXPECT_FALSE(parse(c.arguments, options, error)) << c.message;
		EXPECT_NE(error.find(c.message), std::string::npos) << error;
	}
}

TEST(ClientCommandLine, theLargestSizeAndFrameCountAreTaken)
{
	ClientCommandLine::Options options;
	std::string error;
	// The upper bounds themselves are accepted: 16384 by 1 puts the shorter side at 1.
	ASSERT_TRUE(parse({"--data-dir", "d", "--size", "16384x1", "--frames", "1000000000"}, options, error)) << error;
	EXPECT_EQ(options.width, 16384);
	EXPECT_EQ(options.height, 1);
	EXPECT_EQ(options.frames, 1000000000);
	// Either side may be the shorter one.
	ASSERT_TRUE(parse({"--data-dir", "d", "--size", "7386x16384"}, options, error)) << error;
	EXPECT_EQ(options.width, 7386);
	EXPECT_EQ(options.height, 16384);
}
