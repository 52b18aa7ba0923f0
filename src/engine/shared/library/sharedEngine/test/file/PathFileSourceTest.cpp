/*
 * Tests that a PathFileSource walking a directory tree lists symbolic links by name without going
 * through them, stops below sixty-four levels of directories with one warning, and lists only the
 * top level when it is not recursive. Each test builds its tree in a TemporaryDirectory and
 * installs a ScopedThrowingErrorHandler so that warnings can be counted. Names are sorted before
 * they are compared, so the order of the walk does not matter.
 */
#include "shared/file/PathFileSource.h"

#include "testSupport/TemporaryDirectory.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unistd.h>
#include <vector>

namespace PathFileSourceTestNamespace
{
	// Reads each name by index, from zero up to getNumberOfFiles, and sorts them so the comparison
	// does not depend on the order the walk found them in.
	std::vector<std::string> sortedNames(PathFileSource const & source)
	{
		std::vector<std::string> names;
		for (int32 i = 0; i < source.getNumberOfFiles(); ++i)
			names.push_back(source.getFileName(i));
		std::sort(names.begin(), names.end());
		return names;
	}
}

using namespace PathFileSourceTestNamespace;

TEST(PathFileSource, linksAreListedButNeverFollowed)
{
	ScopedThrowingErrorHandler errors;
	TemporaryDirectory root;
	root.writeFile("a.txt", "a");
	root.writeFile("sub/b.txt", "b");
	root.writeFile("other/c.txt", "c");
	// A link back up would make the walk go round; one sideways would list a file twice.
	ASSERT_EQ(symlink("..", (root / "sub/up").c_str()), 0);
	ASSERT_EQ(symlink("other", (root / "across").c_str()), 0);
	ASSERT_EQ(symlink("a.txt", (root / "alias.txt").c_str()), 0);

	// With true first the names are relative to the root, and with false they are full paths, as
	// the two checks show; the last argument asks for a recursive walk.
	PathFileSource const relative(true, root.getPath().c_str(), true);
	EXPECT_EQ(sortedNames(relative), (std::vector<std::string>{"a.txt", "across", "alias.txt", "other/c.txt", "sub/b.txt", "sub/up"}));
	PathFileSource const full(false, root.getPath().c_str(), true);
	EXPECT_EQ(sortedNames(full).front(), root / "a.txt");
	EXPECT_TRUE(errors.warnings().empty());
}

TEST(PathFileSource, aWalkStopsBelowSixtyFourLevelsWithAWarning)
{
	ScopedThrowingErrorHandler errors;
	TemporaryDirectory root;
	std::string level;
	for (int depth = 1; depth <= 64; ++depth)
		level += "d/";
	// The level string holds 64 pieces of "d/", so kept.txt lies inside the 64th directory and
	// lost.txt inside a 65th, which the walk must not enter.
	root.writeFile(level + "kept.txt", "64 levels down");
	root.writeFile(level + "d/lost.txt", "65 levels down");

	PathFileSource const source(true, root.getPath().c_str(), true);
	EXPECT_EQ(sortedNames(source), (std::vector<std::string>{level + "kept.txt"}));
	ASSERT_EQ(errors.warnings().size(), 1u);
	// The warning names the directory that would be the 65th level, with its full path.
	EXPECT_NE(errors.warnings()[0].find("PathFileSource: " + root.getPath() + "/" + level + "d nests deeper than 64 directories, not listed"), std::string::npos) << errors.warnings()[0];

	// A walk that is not recursive lists only the top.
	root.writeFile("top.txt", "top");
	// Without recursion the directory d is listed as a name, and nothing under it is.
	EXPECT_EQ(sortedNames(PathFileSource(true, root.getPath().c_str(), false)), (std::vector<std::string>{"d", "top.txt"}));
}
