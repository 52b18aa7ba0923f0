/*
 * Checks StarterDataKit::findMissingFile against copies of the test data kit in which files are
 * removed, replaced by directories or symbolic links, or kept in a directory that cannot be read.
 * getShape reads the kit's file table to find the directory holding the most files and one holding
 * exactly one. That lets the tests remove files in both kinds of place, and at the end of the
 * table, without naming any file. The expected answer is the first missing file in table order, or
 * an empty string when nothing is missing.
 */
#include "starterDataKit/StarterDataKit.h"

#include "testSupport/TestDataKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace StarterDataKitCheckTestNamespace
{
	std::string getDirectory(std::string const & fileName)
	{
		// Returns everything before the last slash. For example, "a/b/c" gives "a/b", and a
		// top-level "c" gives an empty string.
		size_t const slash = fileName.rfind('/');
		return slash == std::string::npos ? std::string() : fileName.substr(0, slash);
	}

	// The kit's files in table order, and the directory that holds most of them beside one
	// that holds a single one: the check may go about the two differently.
	struct KitShape
	{
		std::vector<std::string> files;
		std::string crowded;
		std::string sparse;
	};

	KitShape getShape()
	{
		KitShape shape;
		// std::map iterates in sorted order. A tie for the most files therefore goes to the
		// alphabetically first directory, and sparse becomes the first single-file directory in
		// that order.
		std::map<std::string, int> counts;
		for (StarterDataKit::File const & file : StarterDataKit::getFiles())
		{
			shape.files.push_back(file.fileName);
			++counts[getDirectory(file.fileName)];
		}
		int most = 0;
		for (auto const & [directory, count] : counts)
		{
			if (count > most)
			{
				most = count;
				shape.crowded = directory;
			}
			// The top level, whose name is empty, is never chosen as sparse. It can still become
			// crowded, which the tests guard with their assertions.
			if (count == 1 && shape.sparse.empty() && !directory.empty())
				shape.sparse = directory;
		}
		return shape;
	}

	// The table's first and last file of a directory.
	std::string getFirstFileIn(KitShape const & shape, std::string const & directory)
	{
		for (std::string const & file : shape.files)
			if (getDirectory(file) == directory)
				return file;
		// Returns an empty string when no file of the table lies in that directory.
		return std::string();
	}

	std::string getLastFileIn(KitShape const & shape, std::string const & directory)
	{
		std::string last;
		for (std::string const & file : shape.files)
			if (getDirectory(file) == directory)
				last = file;
		return last;
	}

	size_t getPlace(KitShape const & shape, std::string const & file)
	{
		for (size_t i = 0; i < shape.files.size(); ++i)
			if (shape.files[i] == file)
				return i;
		// Returns the size of the table when the file is absent, which places it after every real
		// file.
		return shape.files.size();
	}
}

using namespace StarterDataKitCheckTestNamespace;

TEST(StarterDataKitCheck, aWholeKitLacksNothingAndAnEmptyOrMissingDirectoryLacksTheFirstFile)
{
	TestDataKit const kit;
	// An intact kit lacks nothing. A root that does not exist, or one that is empty, names the
	// table's first file.
	EXPECT_EQ(StarterDataKit::findMissingFile(kit.getPath()), "");
	std::string const first = StarterDataKit::getFiles().front().fileName;
	EXPECT_EQ(StarterDataKit::findMissingFile(kit.getPath() + "/nowhere"), first);
	TemporaryDirectory const empty;
	EXPECT_EQ(StarterDataKit::findMissingFile(empty.getPath()), first);
}

TEST(StarterDataKitCheck, aFileMissingFromACrowdedOrASparseDirectoryIsNamed)
{
	KitShape const shape = getShape();
	ASSERT_FALSE(shape.crowded.empty());
	ASSERT_FALSE(shape.sparse.empty());
	// Four cases, each on a fresh kit: the first and the last file of the crowded directory, the
	// only file of the sparse one, and the table's last file.
	for (std::string const & missing : {getFirstFileIn(shape, shape.crowded), getLastFileIn(shape, shape.crowded), getFirstFileIn(shape, shape.sparse), shape.files.back()})
	{
		TestDataKit const kit;
		ASSERT_TRUE(kit.removeFile(missing)) << missing;
		EXPECT_EQ(StarterDataKit::findMissingFile(kit.getPath()), missing);
	}
}

TEST(StarterDataKitCheck, ofSeveralMissingFilesTheTablesFirstIsNamed)
{
	KitShape const shape = getShape();
	std::string const crowded = getLastFileIn(shape, shape.crowded);
	std::string const sparse = getFirstFileIn(shape, shape.sparse);
	// Whichever of the two files comes first in the table is the expected answer.
	std::string const earlier = getPlace(shape, crowded) < getPlace(shape, sparse) ? crowded : sparse;
	TestDataKit const kit;
	ASSERT_TRUE(kit.removeFile(crowded));
	ASSERT_TRUE(kit.removeFile(sparse));
	EXPECT_EQ(StarterDataKit::findMissingFile(kit.getPath()), earlier);
}

TEST(StarterDataKitCheck, aDirectoryInAFilesPlaceIsMissingWhileALinkToAFileIsNot)
{
	KitShape const shape = getShape();
	for (std::string const & directory : {shape.crowded, shape.sparse})
	{
		std::string const file = getFirstFileIn(shape, directory);
		{
			TestDataKit const kit;
			ASSERT_TRUE(kit.removeFile(file));
			// A directory carrying the file's name does not count as the file.
			ASSERT_EQ(mkdir((kit.getPath() + "/" + file).c_str(), 0700), 0);
			EXPECT_EQ(StarterDataKit::findMissingFile(kit.getPath()), file);
		}
		{
			TestDataKit const kit;
			std::string const path = kit.getPath() + "/" + file;
			// After the rename, the name is reachable only through a symbolic link, and the file
			// counts as present. Once the target is unlinked, the dangling link counts as missing.
			ASSERT_EQ(rename(path.c_str(), (path + ".real").c_str()), 0);
			ASSERT_EQ(symlink((path + ".real").c_str(), path.c_str()), 0);
			EXPECT_EQ(StarterDataKit::findMissingFile(kit.getPath()), "");
			ASSERT_EQ(unlink((path + ".real").c_str()), 0);
			EXPECT_EQ(StarterDataKit::findMissingFile(kit.getPath()), file);
		}
	}
}

TEST(StarterDataKitCheck, aDirectoryThatCannotBeListedIsStillSearched)
{
	KitShape const shape = getShape();
	TestDataKit const kit;
	std::string const crowded = kit.getPath() + "/" + shape.crowded;
	// Search permission without read permission: its files can be found, not listed.
	ASSERT_EQ(chmod(crowded.c_str(), 0100), 0);
	EXPECT_EQ(StarterDataKit::findMissingFile(kit.getPath()), "");
	ASSERT_EQ(chmod(crowded.c_str(), 0700), 0);
}
