/*
 * Tests FileNameUtilities: isMalformed against a table of names, and the path-splitting helpers
 * and normalize against expected results.
 */
#include "shared/file/FileNameUtilities.h"

#include <gtest/gtest.h>

// An empty name passes. Upper case is accepted in a name with no folder but not after one. An
// upper-case extension, or one of two letters or none, fails. So do doubled or leading slashes,
// backslashes, doubled underscores, spaces and non-ASCII bytes.
TEST(FileNameUtilities, dataFileNameRule)
{
	struct Case
	{
		char const * name;
		bool malformed;
	};
	Case const cases[] = {
		{ "", false },
		{ "client.cfg", false },
		{ "Client.cfg", false },
		{ "MyClient.cfg", false },
		{ "A.cfg", false },
		{ "Client.CFG", true },
		{ "Ab", true },
		{ "A.cf", true },
		{ "object/tree-01_a.obt", false },
		{ "object//tree.obt", true },
		{ "/object/tree.obt", true },
		{ "object/tree__a.obt", true },
		{ "object/Tree.obt", true },
		{ "object/tree obt", true },
		{ "object\\tree.obt", true },
		{ "sound/\xc3\xa9t\xc3\xa9.ogg", true },
	};
	for (Case const & item : cases)
		EXPECT_EQ(FileNameUtilities::isMalformed(item.name), item.malformed) << item.name;
}

// Backslashes come back as forward slashes. getExtension takes everything after the last dot even
// across a slash, while stripExtension leaves such a path whole.
TEST(FileNameUtilities, pathParts)
{
	struct Case
	{
		char const * path;
		char const * extension;
		char const * directory;
		char const * withoutDirectory;
		char const * withoutExtension;
		char const * baseName;
	};
	Case const cases[] = {
		{ "texture/stone.dds", "dds", "texture", "stone.dds", "texture/stone", "stone" },
		{ "texture\\sub\\stone.dds", "dds", "texture/sub", "stone.dds", "texture/sub/stone", "stone" },
		{ "stone", "", "", "stone", "stone", "stone" },
		{ "archive.tar.gz", "gz", "", "archive.tar.gz", "archive.tar", "archive.tar" },
		// The last dot lies in a directory: the extension runs on, the path keeps its tail.
		{ "data.v2/readme", "v2/readme", "data.v2", "readme", "data.v2/readme", "readme" },
	};
	for (Case const & item : cases)
	{
		SCOPED_TRACE(item.path);
		EXPECT_EQ(FileNameUtilities::getExtension(item.path), item.extension);
		EXPECT_EQ(FileNameUtilities::getDirectory(item.path), item.directory);
		EXPECT_EQ(FileNameUtilities::stripDirectory(item.path), item.withoutDirectory);
		EXPECT_EQ(FileNameUtilities::stripExtension(item.path), item.withoutExtension);
		EXPECT_EQ(FileNameUtilities::getBaseName(item.path), item.baseName);
	}
	// normalize lower-cases every letter and turns backslashes into forward slashes.
	EXPECT_EQ(FileNameUtilities::normalize("Data\\Texture/STONE.dds"), "data/texture/stone.dds");
}
