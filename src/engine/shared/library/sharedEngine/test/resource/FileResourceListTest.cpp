/*
 * Exercises FileResourceList<TextResource> through the ResourceListTest fixture: caching by name
 * until the last holder lets go, falling back to the default file with a warning, nested loads
 * tracked on the ResourceList::AutoFetch stack with its 256-deep limit and cycle report,
 * reloadAll, a disabled cache, fetching before loading is allowed, per-list debug flags and leak
 * reports at engine removal. Each test calls install() and then makeList() before it fetches,
 * because TextResource loads reach the list through the static TextResource::ms_list that makeList
 * sets. Data files are written into m_kit just before they are fetched, and warnings and fatal
 * reports are read back from m_errors.
 */
#include "ResourceListTestSupport.h"

#include "shared/core/DebugFlags.h"
#include "shared/event/Event.h"
#include "shared/file/FileSystem.h"
#include "shared/resource/ResourceList.h"
#include "shared/resource/ResourceListManager.h"

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

using namespace ResourceListTestNamespace;

namespace FileResourceListTestNamespace
{
	// Every file-system open and exists, by name.
	class FileAccessRecorder
	{
	public:
		// Subscribes on the file system's event context, so names are recorded only while this
		// object lives; the destructor takes the same subscription back.
		FileAccessRecorder()
		{
			ms_accessed.subscribe(FileSystem::getEventContext(), this, &FileAccessRecorder::onAccessed);
		}

		~FileAccessRecorder()
		{
			ms_accessed.unsubscribe(FileSystem::getEventContext(), this, &FileAccessRecorder::onAccessed);
		}

		// Appends in arrival order and keeps duplicates, so an empty vector means no file was
		// touched at all.
		void onAccessed(CrcString const & name) { names.push_back(name.getStdString()); }

		std::vector<std::string> names;

	private:
		// Shared by every recorder and bound by the name given at its definition, so it hears only
		// events raised under that same event type.
		static EventType<CrcString const &> const ms_accessed;
	};

	EventType<CrcString const &> const FileAccessRecorder::ms_accessed("FileSystemAccessedEvent");

	// The warning for a missing name fetched while no file is loading; "<null>" is what AutoFetch
	// reports as the current file then, as the nested-load test checks.
	std::string const cms_missingWarning = "TextResourceList::fetch: file resource <null> specifies file resource text/missing.txt which does not exist, fetching default file resource text/default.txt";

	// Files "prefix/0.txt" .. "prefix/(count-1).txt", each fetching the next.
	void writeChain(TestDataKit const & kit, std::string const & prefix, int const count)
	{
		// With count 3, 0.txt holds "fetch prefix/1.txt", 1.txt holds "fetch prefix/2.txt" and
		// 2.txt holds "end", so fetching 0.txt loads all count files nested count deep; count 0
		// writes nothing.
		for (int i = 0; i < count; ++i)
			kit.writeFile(prefix + "/" + std::to_string(i) + ".txt", i + 1 < count ? "fetch " + prefix + "/" + std::to_string(i + 1) + ".txt\n" : "end\n");
	}
}

using namespace FileResourceListTestNamespace;

TEST_F(ResourceListTest, oneNameFetchedTwiceIsOneResourceUntilTheLastHolderLetsGo)
{
	install();
	makeList();
	m_kit->writeFile("text/a.txt", "alpha");

	// The first fetch reads the file and constructs the only TextResource this test expects before
	// the rewrite.
	std::shared_ptr<TextResource const> first = fetch("text/a.txt");
	std::shared_ptr<TextResource const> second;
	{
		// A cache hit touches no file.
		FileAccessRecorder const accesses;
		second = fetch("text/a.txt");
		EXPECT_TRUE(accesses.names.empty());
	}
	EXPECT_EQ(first.get(), second.get());
	EXPECT_EQ(TextResource::ms_constructed, 1);
	EXPECT_EQ(first->getText(), "alpha");
	EXPECT_EQ(first->getName(), CrcString("text/a.txt"));
	EXPECT_EQ(first->getFileName(), CrcString("text/a.txt"));
	EXPECT_EQ(m_list->getNumberOfCachedResources(), 1);

	// The cache entry lives as long as any holder does; second still holds the resource here.
	first.reset();
	EXPECT_EQ(m_list->getNumberOfCachedResources(), 1);
	second.reset();
	// The last holder's release destroyed the resource, which took its cache entry along.
	EXPECT_EQ(m_list->getNumberOfCachedResources(), 0);

	// With the entry gone, the rewritten file is read afresh into a new object, so no stale copy
	// survived the release.
	m_kit->writeFile("text/a.txt", "beta");
	std::shared_ptr<TextResource const> const third = fetch("text/a.txt");
	EXPECT_EQ(TextResource::ms_constructed, 2);
	EXPECT_EQ(third->getText(), "beta");
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(ResourceListTest, aMissingNameGetsTheDefaultFileUnderTheRequestedNameAndWarnsOnEveryFetch)
{
	install();
	makeList();

	// The resource keeps the requested name but is loaded from the default file, so getName and
	// getFileName differ.
	std::shared_ptr<TextResource const> const missing = fetch("text/missing.txt");
	EXPECT_EQ(missing->getText(), cms_defaultText);
	EXPECT_EQ(missing->getName(), CrcString("text/missing.txt"));
	EXPECT_EQ(missing->getFileName(), CrcString(cms_defaultFileName));
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_NE(m_errors.warnings()[0].find(cms_missingWarning), std::string::npos) << m_errors.warnings()[0];

	// The second fetch is a cache hit and returns the same object, yet it still warns, once.
	m_errors.clear();
	std::shared_ptr<TextResource const> const again = fetch("text/missing.txt");
	EXPECT_EQ(again.get(), missing.get());
	EXPECT_EQ(countWarningsContaining(cms_missingWarning), 1);
	EXPECT_EQ(m_errors.warnings().size(), 1u);

	// The empty name counts as missing.
	m_errors.clear();
	std::shared_ptr<TextResource const> const unnamed = fetch("");
	EXPECT_EQ(unnamed->getFileName(), CrcString(cms_defaultFileName));
	EXPECT_TRUE(unnamed->getName().isEmpty());
	// The doubled space is the empty requested name sitting between "resource" and "which".
	EXPECT_EQ(countWarningsContaining("specifies file resource  which does not exist, fetching default file resource text/default.txt"), 1);
	// Two objects in all: text/missing.txt shared by both of its fetches, and a separate one for
	// the empty name.
	EXPECT_EQ(TextResource::ms_constructed, 2);
}

TEST_F(ResourceListTest, aWarningDuringANestedLoadNamesTheFileWhoseLoadingAskedForIt)
{
	install();
	makeList();
	// outer fetches inner and inner fetches absent, so the warning must name inner, the file being
	// loaded when absent was asked for, not outer.
	m_kit->writeFile("text/outer.txt", "fetch text/inner.txt\n");
	m_kit->writeFile("text/inner.txt", "fetch text/absent.txt\n");

	std::shared_ptr<TextResource const> const outer = fetch("text/outer.txt");
	ASSERT_EQ(outer->getChildren().size(), 1u);
	ASSERT_EQ(outer->getChildren()[0]->getChildren().size(), 1u);
	EXPECT_EQ(outer->getChildren()[0]->getChildren()[0]->getText(), cms_defaultText);
	EXPECT_EQ(countWarningsContaining("TextResourceList::fetch: file resource text/inner.txt specifies file resource text/absent.txt which does not exist"), 1);

	// The stack is empty again between fetches.
	EXPECT_EQ(ResourceList::AutoFetch::getDepth(), 0);
	EXPECT_STREQ(ResourceList::AutoFetch::getCurrentFileName().getString(), "<null>");
}

TEST_F(ResourceListTest, defaultFileRulesAtConstructionAndFetch)
{
	install();

	// No default: a warning only when asked for, and a missing file is fatal.
	makeList("", true);
	EXPECT_EQ(countWarningsContaining("TextResourceList: does not specify a default file name.  If a resource is fetched from this system and it does not exist, the game may crash."), 1);
	EXPECT_FATAL(fetch("text/missing.txt"), "TextResourceList::fetch: file resource text/missing.txt does not exist, and the default file resource name is not specified");
	// Each list is destroyed before the next is made, so only one TextResourceList is alive at a
	// time.
	m_list.reset();

	m_errors.clear();
	makeList("", false);
	EXPECT_TRUE(m_errors.warnings().empty());
	m_list.reset();

	// A named default file that is itself missing is fatal as soon as the list is built.
	EXPECT_FATAL(makeList("text/nowhere.txt"), "TextResourceList: text/nowhere.txt must exist as a fallback resource, but could not be found");
}

TEST_F(ResourceListTest, reloadAllReloadsLiveResourcesInPlaceAndReleaseNotifiesTheirDestruction)
{
	install();
	makeList();
	m_kit->writeFile("text/a.txt", "one");
	m_kit->writeFile("text/b.txt", "bee");

	ResourceEventRecorder recorder;
	std::shared_ptr<TextResource const> a = fetch("text/a.txt");
	// The returned pointer is dropped at once, so b is destroyed before reloadAll runs and cannot
	// be reloaded.
	fetch("text/b.txt");
	recorder.subscribe(*a);

	m_kit->writeFile("text/a.txt", "two");
	// Reloads a in place through TextResource::reload, which rereads the file and fires the
	// changed event once.
	ResourceListManager::reloadAll();
	EXPECT_EQ(a->getText(), "two");
	EXPECT_EQ(recorder.changed, 1);
	// The reload kept the object: a fetch still finds it.
	EXPECT_EQ(fetch("text/a.txt").get(), a.get());
	// Only live resources reload; b was let go at once.
	EXPECT_EQ(TextResource::ms_constructed, 2);

	EXPECT_TRUE(recorder.destroyed.empty());
	a.reset();
	// The destroyed event carries the resource's name.
	EXPECT_EQ(recorder.destroyed, std::vector<std::string>{"text/a.txt"});
	EXPECT_EQ(m_list->getNumberOfCachedResources(), 0);
}

TEST_F(ResourceListTest, withTheCacheDisabledEveryFetchLoadsAndReloadAllDoesNothing)
{
	// This configuration section turns the cache off for the list.
	install("[SharedEngine/FileResourceList]\ncacheEnabled=false\n");
	makeList();
	m_kit->writeFile("text/a.txt", "one");

	ResourceEventRecorder recorder;
	std::shared_ptr<TextResource const> const first = fetch("text/a.txt");
	std::shared_ptr<TextResource const> const second = fetch("text/a.txt");
	// Without the cache each fetch constructs its own object.
	EXPECT_NE(first.get(), second.get());
	EXPECT_FALSE(m_list->isCacheEnabled());

	recorder.subscribe(*first);
	m_kit->writeFile("text/a.txt", "two");
	ResourceListManager::reloadAll();
	// Nothing is cached, so reloadAll leaves first with its old text and fires no event.
	EXPECT_EQ(first->getText(), "one");
	EXPECT_EQ(recorder.changed, 0);
}

TEST_F(ResourceListTest, fetchingBeforeLoadingIsAllowedWarnsAndGoesOn)
{
	// Once any set-up has allowed loading, it stays allowed for the rest of the process. The
	// case therefore runs in a fresh run of this program, where nothing has allowed it yet.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// The child process writes its findings to stderr and leaves with _exit(0), which skips
	// destructors and exit handlers, so TearDown and the kit reset have to run explicitly before
	// it; the parent then matches the printed line.
	EXPECT_EXIT({
		install(std::string(), false);
		makeList();
		m_kit->writeFile("text/a.txt", "one");
		bool const allowed = ResourceList::isFetchAllowed();
		std::string const text = fetch("text/a.txt")->getText();
		int const warnings = countWarningsContaining("TextResourceList::fetch: tried to fetch resource text/a.txt which is not already loaded, in a thread not allowed to do so.");
		TearDown();
		m_kit.reset();
		fprintf(stderr, "allowed %d, fetched \"%s\", warnings %d\n", allowed, text.c_str(), warnings);
		fflush(stderr);
		_exit(0);
	}, ::testing::ExitedWithCode(0), "allowed 0, fetched \"one\", warnings 1\n");
}

TEST_F(ResourceListTest, nestedLoadsStopAt256)
{
	install();
	makeList();
	// deep nests exactly 256 loads, which fits; deeper nests 257, one more than the stack holds.
	writeChain(*m_kit, "deep", 256);
	writeChain(*m_kit, "deeper", 257);

	std::shared_ptr<TextResource const> const deep = fetch("deep/0.txt");
	EXPECT_EQ(TextResource::ms_constructed, 256);

	// The fatal report comes at the 257th nested load.
	EXPECT_FATAL(fetch("deeper/0.txt"), "ResourceList::AutoFetch: Out of fileName handles.  Increase ResourceListNamespace::ms_maximumNumberOfFileNames (256)");
	// The loads that the report cut short gave back their places on the stack.
	EXPECT_EQ(ResourceList::AutoFetch::getDepth(), 0);
	// The deep chain was cached earlier, so the same object comes back without any new load.
	EXPECT_EQ(fetch("deep/0.txt").get(), deep.get());
}

TEST_F(ResourceListTest, dataThatRefersBackToItselfEndsInAReportNamingTheCycle)
{
	install();
	makeList();
	m_kit->writeFile("text/a.txt", "fetch text/b.txt\n");
	m_kit->writeFile("text/b.txt", "fetch text/c.txt\n");
	m_kit->writeFile("text/c.txt", "fetch text/a.txt\n");
	// The report lists the whole chain from the first load back to the repeated name.
	EXPECT_FATAL(fetch("text/a.txt"), "ResourceList::AutoFetch: text/a.txt refers back to itself through TextResourceList: text/a.txt -> text/b.txt -> text/c.txt -> text/a.txt");
	EXPECT_EQ(ResourceList::AutoFetch::getDepth(), 0);

	// A default file that names a missing file is such a cycle too.
	m_kit->writeFile(cms_defaultFileName, "fetch text/gone.txt\n");
	// text/gone.txt is missing, so the default file is loaded under that name, and its own "fetch
	// text/gone.txt" asks for that name again.
	EXPECT_FATAL(fetch("text/gone.txt"), "text/gone.txt refers back to itself through TextResourceList: text/gone.txt -> text/gone.txt");
	EXPECT_EQ(ResourceList::AutoFetch::getDepth(), 0);
}

TEST_F(ResourceListTest, theSameNameInAnotherListOrOutsideAnyListIsNoCycle)
{
	install();
	// Pushes text/a.txt onto the AutoFetch stack outside any list and keeps it there until the
	// test ends, so the later fetch of the same name runs one level deep.
	ResourceList::AutoFetch const loader(CrcString("text/a.txt"));
	makeList();
	m_kit->writeFile("text/a.txt", "one");
	EXPECT_EQ(fetch("text/a.txt")->getText(), "one");
	// After the fetch returns only the outer loader is left on the stack.
	EXPECT_EQ(ResourceList::AutoFetch::getDepth(), 1);
	EXPECT_STREQ(ResourceList::AutoFetch::getCurrentFileName().getString(), "text/a.txt");
}

TEST_F(ResourceListTest, aResourceMayOutliveItsList)
{
	install();
	makeList();
	m_kit->writeFile("text/a.txt", "one");
	std::shared_ptr<TextResource const> a = fetch("text/a.txt");
	ResourceEventRecorder recorder;
	recorder.subscribe(*a);

	// The list is destroyed while a is still held, and ms_list is cleared with it so no
	// TextResource load can reach the dead list.
	m_list.reset();
	TextResource::ms_list = nullptr;
	// The destroyed list no longer hears of it; other subscribers still do.
	a.reset();
	EXPECT_EQ(recorder.destroyed, std::vector<std::string>{"text/a.txt"});
}

TEST_F(ResourceListTest, listFlagsAndRegistrationFollowTheListsLife)
{
	// Turns logFetch on for this list, looked up by the list's name.
	install("[SharedEngine/FileResourceList/logFetch]\nTextResourceList=true\n");
	int const lists = ResourceListManager::getNumberOfLists();
	makeList();
	EXPECT_EQ(ResourceListManager::getNumberOfLists(), lists + 1);

	std::vector<std::string> names;
	// Collects every flag carrying the list's name with its value; the expected vector fixes their
	// order too.
	for (int i = 0; i < DebugFlags::getNumberOfFlags(); ++i)
		if (DebugFlags::getFlagName(i).find("TextResourceList") != std::string::npos)
			names.push_back(DebugFlags::getFlagName(i) + (DebugFlags::getFlagValue(i) ? "=on" : "=off"));
	EXPECT_EQ(names, (std::vector<std::string>{
		"SharedEngine/FileResourceList/logCreate/TextResourceList=off",
		"SharedEngine/FileResourceList/logFetch/TextResourceList=on",
		"SharedEngine/FileResourceList/logNew/TextResourceList=off"}));

	int const flags = DebugFlags::getNumberOfFlags();
	m_list.reset();
	// Destroying the list takes its three flags and its registration with it.
	EXPECT_EQ(DebugFlags::getNumberOfFlags(), flags - 3);
	EXPECT_EQ(ResourceListManager::getNumberOfLists(), lists);
}

TEST_F(ResourceListTest, engineRemovalReportsTheResourcesStillHeld)
{
	install();
	makeList();
	m_kit->writeFile("text/a.txt", "one");
	std::shared_ptr<TextResource const> const held = fetch("text/a.txt");
	// The resource fetched under a missing name is held too, so two leaks are expected.
	std::shared_ptr<TextResource const> const missing = fetch("text/missing.txt");
	m_list.reset();
	// Clearing after the list is gone leaves only what the engine removal reports.
	m_errors.clear();

	SetupSharedEngine::remove();
	std::vector<std::string> leaks;
	for (std::string const & information : m_errors.informations())
		if (information.find("FileResource::reportLeaks: ") != std::string::npos)
			leaks.push_back(information.substr(information.find("FileResource::reportLeaks: ")));
	ASSERT_EQ(leaks.size(), 2u);
	// Registry order: by name CRC, then text.
	std::string const first = CrcString("text/a.txt") < CrcString("text/missing.txt") ? "text/a.txt" : "text/missing.txt";
	EXPECT_EQ(leaks[0].rfind("FileResource::reportLeaks: " + first + " (", 0), 0u) << leaks[0];
	EXPECT_NE(leaks[0].find(") was leaked"), std::string::npos) << leaks[0];
	EXPECT_EQ(countWarningsContaining("FileResource leaks reported"), 1);
}

TEST_F(ResourceListTest, anEngineWithNothingLeftReportsNothing)
{
	install();
	makeList();
	m_kit->writeFile("text/a.txt", "one");
	// The returned pointer is dropped at once, so nothing is held when the engine is removed.
	fetch("text/a.txt");
	m_list.reset();
	m_errors.clear();
	SetupSharedEngine::remove();
	EXPECT_EQ(countWarningsContaining("FileResource leaks reported"), 0);
	for (std::string const & information : m_errors.informations())
		EXPECT_EQ(information.find("reportLeaks"), std::string::npos) << information;
}
