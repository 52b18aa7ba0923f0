#include "testSupport/FreshProcess.h"
#include "testSupport/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh process ends without destructors; the directories it made must not outlive it.
TEST(FreshProcessTest, theDirectoriesAFreshProcessMadeAreGoneWhenItEnds)
{
	// The fresh process runs this test again from the start, with the environment set here.
	char const * const inherited = std::getenv("QM_FRESH_PROCESS_TEST_ROOT");
	std::filesystem::path const root = inherited ? std::filesystem::path(inherited) : std::filesystem::temp_directory_path() / "quillmarch-fresh-process-test";
	std::filesystem::create_directories(root);
	setenv("QM_FRESH_PROCESS_TEST_ROOT", root.c_str(), 1);
	char const * const previous = std::getenv("TMPDIR");
	std::string const kept = previous ? previous : "";
	setenv("TMPDIR", root.c_str(), 1);

	// Still alive when the process ends, as a fixture's data kit is.
	EXPECT_IN_FRESH_PROCESS(
		TemporaryDirectory const made;
		made.writeFile("kit/file", "contents");
		EXPECT_TRUE(std::filesystem::exists(made / "kit/file"));
	);

	EXPECT_TRUE(std::filesystem::is_empty(root));
	if (previous)
		setenv("TMPDIR", kept.c_str(), 1);
	else
		unsetenv("TMPDIR");
	unsetenv("QM_FRESH_PROCESS_TEST_ROOT");
	std::filesystem::remove_all(root);
}
