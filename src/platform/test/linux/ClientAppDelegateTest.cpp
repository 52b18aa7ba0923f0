/*
 * Checks checkCodeVersionMarker against three Caches settings made through
 * FileSystem::setUserDirectories. With an empty or relative caches path it only warns: pak.cfg
 * stays and no marker is written, either there or in the working directory. With a whole path,
 * pak.cfg is removed and the marker, named after the code version and holding it as text, is
 * written without warnings.
 */
#include "linux/ClientAppDelegate.h"

#include "shared/message/CodeVersion.h"

#include "shared/file/FileSystem.h"

#include "testSupport/ScopedWorkingDirectory.h"
#include "testSupport/TemporaryDirectory.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

TEST(ClientAppDelegateTest, theMarkerGoesOnlyIntoACachesDirectoryGivenByItsWholePath)
{
	ScopedThrowingErrorHandler errors;
	TemporaryDirectory root;
	// Running inside root means a relative 'caches' would resolve to the real caches folder, so
	// any write through it would show up here.
	ScopedWorkingDirectory inRoot(root.getPath());
	std::string const marker = std::to_string(CodeVersion::getCodeVersion()) + ".txt";
	root.writeFile("caches/pak.cfg", "old paks");
	std::string const documents = root / "documents";

	// No Caches directory, or one relative to wherever the program happens to run: nothing is
	// removed or written anywhere.
	for (char const * const caches : {"", "caches"})
	{
		errors.clear();
		FileSystem::setUserDirectories(documents.c_str(), caches);
		ClientAppDelegate::checkCodeVersionMarker();
		EXPECT_TRUE(errors.hasWarningContaining("no Caches directory; " + marker + " is not written")) << "'" << caches << "'";
		EXPECT_TRUE(errors.informations().empty()) << errors.informations().front();
		EXPECT_EQ(readWholeFile(root / "caches/pak.cfg"), "old paks");
		EXPECT_FALSE(std::filesystem::exists(root / ("caches/" + marker)));
		EXPECT_FALSE(std::filesystem::exists(root / marker));
	}

	// Given whole, the old paks are set aside and the marker is written.
	errors.clear();
	std::string const caches = root / "caches";
	FileSystem::setUserDirectories(documents.c_str(), caches.c_str());
	ClientAppDelegate::checkCodeVersionMarker();
	EXPECT_TRUE(errors.warnings().empty()) << errors.warnings().front();
	EXPECT_FALSE(std::filesystem::exists(root / "caches/pak.cfg"));
	EXPECT_EQ(readWholeFile(root / ("caches/" + marker)), std::to_string(CodeVersion::getCodeVersion()));
	// Clears the directories so later tests don't inherit them.
	FileSystem::setUserDirectories(nullptr, nullptr);
}
