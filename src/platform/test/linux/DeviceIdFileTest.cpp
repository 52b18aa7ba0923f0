/*
 * Stores and loads a device id file through DeviceIdFile in a temporary directory. A stored id
 * reads back, is owner-only and leaves no other file. Anything that cannot be an id, and any
 * relative or empty directory, reads as none or fails to store.
 */
#include "linux/DeviceIdFile.h"

#include "testSupport/TemporaryDirectory.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

TEST(DeviceIdFile, anIdIsStoredPrivatelyAndReadBack)
{
	ScopedThrowingErrorHandler errors;
	TemporaryDirectory directory;
	EXPECT_EQ(DeviceIdFile::load(directory.getPath()), "");
	std::string const id = DeviceIdFile::makeId();
	ASSERT_TRUE(DeviceIdFile::store(directory.getPath(), id));
	EXPECT_EQ(DeviceIdFile::load(directory.getPath()), id);
	struct stat status;
	ASSERT_EQ(stat((directory / DeviceIdFile::cms_fileName).c_str(), &status), 0);
	// Only the permission bits are compared: 0600 is read and write for the owner alone.
	EXPECT_EQ(status.st_mode & 0777, 0600u);
	// No temporary file is left beside it.
	EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.getPath()), std::filesystem::directory_iterator()), 1);
	EXPECT_NE(DeviceIdFile::makeId(), id);
}

TEST(DeviceIdFile, whatCannotBeAnIdReadsAsNone)
{
	ScopedThrowingErrorHandler errors;
	TemporaryDirectory directory;
	std::string const name = DeviceIdFile::cms_fileName;

	// Exactly the maximum length still reads back as an id; one byte more reads as empty.
	directory.writeFile(name, std::string(DeviceIdFile::cms_maximumLength, 'x'));
	EXPECT_EQ(DeviceIdFile::load(directory.getPath()).size(), DeviceIdFile::cms_maximumLength);
	directory.writeFile(name, std::string(DeviceIdFile::cms_maximumLength + 1, 'x'));
	EXPECT_EQ(DeviceIdFile::load(directory.getPath()), "");

	std::filesystem::remove(directory / name);
	ASSERT_EQ(mkdir((directory / name).c_str(), 0700), 0);
	EXPECT_EQ(DeviceIdFile::load(directory.getPath()), "");
	EXPECT_FALSE(DeviceIdFile::store(directory.getPath(), "qel:0"));

	// Never a relative or empty directory: that would be the working directory.
	EXPECT_EQ(DeviceIdFile::load("."), "");
	EXPECT_FALSE(DeviceIdFile::store("", "qel:0"));
	EXPECT_FALSE(DeviceIdFile::store("relative", "qel:0"));
	// Exactly two warnings are expected across the whole test.
	EXPECT_EQ(errors.warnings().size(), 2u);
}
