/*
 * Checks that installing the shared engine brings up the resource systems and their debug flags,
 * that removing it takes them down, and how the resource list manager's debugLog and debugReport
 * flags behave when report functions run. findFlag looks a flag up by its full name and returns
 * its index, or -1 when no flag has that name.
 */
#include "ResourceListTestSupport.h"

#include "shared/core/DebugFlags.h"
#include "shared/data/DataTableList.h"
#include "shared/resource/ResourceList.h"
#include "shared/resource/ResourceListManager.h"

#include <string>

using namespace ResourceListTestNamespace;

namespace ResourceSetupTestNamespace
{
	// A linear scan by exact name; callers test the result against 0 to tell found from absent.
	int findFlag(std::string const & name)
	{
		for (int i = 0; i < DebugFlags::getNumberOfFlags(); ++i)
			if (DebugFlags::getFlagName(i) == name)
				return i;
		return -1;
	}
}

using namespace ResourceSetupTestNamespace;

TEST_F(ResourceListTest, theEngineSetUpInstallsTheResourceSystemsAndItsRemovalTakesThemDown)
{
	install();
	EXPECT_TRUE(ResourceList::isFetchAllowed());
	EXPECT_TRUE(DataTableList::isInstalled());
	EXPECT_GE(findFlag("SharedEngine/ResourceList/validate"), 0);
	EXPECT_GE(findFlag("SharedEngine/ResourceListManager/debugReport"), 0);
	EXPECT_GE(findFlag("SharedEngine/ResourceListManager/debugLog"), 0);
	EXPECT_GE(findFlag("SharedEngine/FileResourceList/logFetch/DataTableList"), 0);

	SetupSharedEngine::remove();
	EXPECT_FALSE(DataTableList::isInstalled());
	// After removal no resource list is left registered.
	EXPECT_EQ(ResourceListManager::getNumberOfLists(), 0);
}

TEST_F(ResourceListTest, theDebugLogFlagListsEveryLiveResourceOnceAndClearsItself)
{
	install();
	makeList();
	m_kit->writeFile("text/a.txt", "one");
	std::shared_ptr<TextResource const> const a = fetch("text/a.txt");
	int const debugLog = findFlag("SharedEngine/ResourceListManager/debugLog");
	ASSERT_GE(debugLog, 0);

	// debugLog is one-shot: the report run prints the live resources and then clears the flag.
	DebugFlags::setFlagValue(debugLog, true);
	DebugFlags::callReportFunctions();
	EXPECT_FALSE(DebugFlags::getFlagValue(debugLog));
	int lines = 0;
	// Exactly one line for the one live resource of this list.
	for (std::string const & information : m_errors.informations())
		if (information.find("TextResourceList: text/a.txt (") != std::string::npos)
			++lines;
	EXPECT_EQ(lines, 1);

	// The per-frame report prints nothing and keeps its flag.
	m_errors.clear();
	int const debugReport = findFlag("SharedEngine/ResourceListManager/debugReport");
	DebugFlags::setFlagValue(debugReport, true);
	// debugReport stays set after a report run and adds no information here.
	DebugFlags::callReportFunctions();
	EXPECT_TRUE(DebugFlags::getFlagValue(debugReport));
	EXPECT_TRUE(m_errors.informations().empty());
}
