/*
 * Checks how UserDirectories turns the XDG variables and $HOME into the program's data and cache
 * directories. The directories it makes, or finds already there, are set to owner-only access. It
 * also checks how a missing home or a file in the way is reported, and which override paths
 * checkOverride accepts. The tests set and unset real environment variables and work inside
 * temporary directories.
 */
#include "linux/UserDirectories.h"

#include "testSupport/ScopedWorkingDirectory.h"
#include "testSupport/TemporaryDirectory.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace UserDirectoriesTestNamespace
{
	int modeOf(std::string const & path)
	{
		struct stat status;
		// Returns the permission bits of a directory, or -1 when the path is missing or is not a
		// directory, so a file never matches a mode.
		return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) ? static_cast<int>(status.st_mode & 0777) : -1;
	}
}

using namespace UserDirectoriesTestNamespace;

TEST(UserDirectories, pathsFollowTheXdgRules)
{
	struct Case
	{
		char const * xdgValue;
		char const * home;
		char const * expected;
	};
	// A trailing slash on the variable is dropped. An unset, empty or relative variable falls back
	// to home plus the given suffix, and with no absolute value at all the result is empty. A
	// variable of "/" gives a path directly under the root.
	Case const cases[] = {
		{ "/data/home", "/home/player", "/data/home/quillmarch" },
		{ "/data/home/", "/home/player", "/data/home/quillmarch" },
		{ nullptr, "/home/player", "/home/player/.local/share/quillmarch" },
		{ "", "/home/player", "/home/player/.local/share/quillmarch" },
		// A relative value is ignored, and there is never a fall-back to the working directory.
		{ "relative/dir", "/home/player", "/home/player/.local/share/quillmarch" },
		{ "relative/dir", "also/relative", "" },
		{ nullptr, nullptr, "" },
		{ "/", nullptr, "/quillmarch" },
	};
	for (Case const & item : cases)
		EXPECT_EQ(UserDirectories::computeDirectory(item.xdgValue, item.home, ".local/share"), item.expected) << (item.xdgValue ? item.xdgValue : "(unset)");
}

TEST(UserDirectories, directoriesAreMadePrivate)
{
	ScopedThrowingErrorHandler errors;
	TemporaryDirectory root;
	setenv("XDG_DATA_HOME", (root / "share/deeper").c_str(), 1);
	setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
	// The cache parent and the cache directory exist beforehand with mode 0755, while the data
	// directory's parent "share/deeper" does not exist yet.
	ASSERT_EQ(mkdir((root / "cache").c_str(), 0755), 0);
	ASSERT_EQ(mkdir((root / "cache/quillmarch").c_str(), 0755), 0);
	ASSERT_EQ(chmod((root / "cache/quillmarch").c_str(), 0755), 0);

	EXPECT_EQ(UserDirectories::getDocumentsDirectory(), root / "share/deeper/quillmarch");
	// Both the new directory and the parent made for it end up at 0700.
	EXPECT_EQ(modeOf(root / "share/deeper/quillmarch"), 0700);
	EXPECT_EQ(modeOf(root / "share/deeper"), 0700);
	EXPECT_EQ(UserDirectories::getCachesDirectory(), root / "cache/quillmarch");
	EXPECT_EQ(modeOf(root / "cache/quillmarch"), 0700) << "an existing directory loses group and other access";
	EXPECT_EQ(modeOf(root / "cache"), 0755) << "parents that exist are left alone";

	// The documents override is null, so documents still follows the variable, while the cache
	// override is used as it is given.
	UserDirectories::Directories const directories = UserDirectories::resolve(nullptr, (root / "override").c_str());
	EXPECT_EQ(directories.documents, root / "share/deeper/quillmarch");
	EXPECT_EQ(directories.caches, root / "override");
	EXPECT_TRUE(errors.warnings().empty());
}

TEST(UserDirectories, withoutAHomeThereIsNoDirectory)
{
	ScopedThrowingErrorHandler errors;
	TemporaryDirectory work;
	// Working inside a temporary directory shows that the empty result is not a path relative to
	// the working directory.
	ScopedWorkingDirectory const workingDirectory(work.getPath());
	unsetenv("XDG_DATA_HOME");
	unsetenv("HOME");
	EXPECT_EQ(UserDirectories::getDocumentsDirectory(), "");
	EXPECT_TRUE(errors.hasWarningContaining("neither $XDG_DATA_HOME nor $HOME"));

	// A file where the directory should be is refused, not written through.
	std::string const blocked = work.writeFile("blocked/quillmarch", "a file");
	setenv("XDG_CACHE_HOME", (work / "blocked").c_str(), 1);
	EXPECT_EQ(UserDirectories::getCachesDirectory(), "");
	EXPECT_TRUE(errors.hasWarningContaining("cannot make the directory"));
}

TEST(UserDirectories, anOverrideThatCannotHoldTheFilesIsRefusedWithTheReason)
{
	TemporaryDirectory root;
	std::string const file = root.writeFile("aFile", "not a directory");
	struct Case
	{
		std::string path;
		bool usable;
		std::string reason;
	};
	// A path that does not exist is accepted and made, and an existing directory is accepted. A
	// file is refused with its own path in the reason, even when the override continues below it.
	// A relative path is refused.
	Case const cases[] = {
		{root / "new/deeper", true, ""},
		{root.getPath(), true, ""},
		{file, false, "'" + file + "' is not a directory"},
		{file + "/below/more", false, "'" + file + "' is not a directory"},
		{"relative", false, "it is not an absolute path"},
	};
	for (Case const & c : cases)
	{
		std::string reason;
		EXPECT_EQ(UserDirectories::checkOverride(c.path, reason), c.usable) << c.path;
		EXPECT_EQ(reason, c.reason) << c.path;
	}
	// checkOverride made the accepted new path, with owner-only access.
	EXPECT_EQ(modeOf(root / "new/deeper"), 0700);
}
