// The tutorial manager over a session's context and a tutorial table written by hand: steps
// opened by their zone flags (held at the start or added), the zone server told of each
// report of an open step, steps closed by the removal of their flag; and the kit's table.
#include "TutorialTestKit.h"

#include "shared/tutorial/TutorialManager.h"

#include "starterDataKit/TutorialKitFiles.h"
#include "testSupport/FuzzSeeds.h"

#include <cstdlib>

using namespace TutorialTestKit;

namespace TutorialManagerTestNamespace
{
	// Two steps on the flag "look" (a swipe of 90 degrees, a zoom of 5) and one on "map".
	std::vector<EntryFile> const cs_entries{{"swipe", "look", "CRBS", 90.0f, ""}, {"zoom", "look", "CMZM", 5.0f, ""}, {"map", "map", "TGME", 0.0f, "opened_map"}};

	class TutorialManagerTest : public TutorialFixture
	{
	protected:
		void SetUp() override
		{
			TutorialFixture::SetUp();
			loadTable(makeTutorialTable(cs_entries));
		}

		void TearDown() override
		{
			m_manager.reset();
			TutorialFixture::TearDown();
		}

		void makeManager()
		{
			m_manager = std::make_unique<TutorialManager>(m_context);
		}

		// Turns, zooms and opens the map as the player would, once each, enough for every step.
		std::vector<uint32> actAndTakeSent()
		{
			m_side->takeReports();
			CameraRotatedBySwipeEvent::get().fire(*m_context, 1.0f);
			CameraRotatedBySwipeEvent::get().fire(*m_context, -0.6f);
			CameraZoomedEvent::get().fire(*m_context, 6.0f);
			TutorialGameEvent::fire(*m_context, CrcString("opened_map"));
			return m_side->takeSent();
		}

		std::unique_ptr<TutorialManager> m_manager;
	};
}

using namespace TutorialManagerTestNamespace;

TEST_F(TutorialManagerTest, aFlagAddedOpensItsStepsWhichTellTheServerUntilTheFlagIsRemoved)
{
	makeManager();
	EXPECT_TRUE(actAndTakeSent().empty());

	// Both steps of "look" open together.
	AddZoneFlagEvent::fire(*m_context, crcOf("look"));
	EXPECT_EQ(actAndTakeSent(), (std::vector<uint32>{crcOf("swipe"), crcOf("zoom")}));
	// A step stays open after it was told: the server closes it.
	EXPECT_EQ(actAndTakeSent(), (std::vector<uint32>{crcOf("swipe"), crcOf("zoom")}));

	AddZoneFlagEvent::fire(*m_context, crcOf("map"));
	EXPECT_EQ(actAndTakeSent(), (std::vector<uint32>{crcOf("swipe"), crcOf("zoom"), crcOf("map")}));

	// Both steps of "look" close together.
	RemoveZoneFlagEvent::fire(*m_context, crcOf("look"));
	EXPECT_EQ(actAndTakeSent(), std::vector<uint32>{crcOf("map")});
	// The closed steps' monitors stopped listening.
	m_side->takeReports();
	CameraRotatedBySwipeEvent::get().fire(*m_context, 3.0f);
	EXPECT_TRUE(m_side->takeReports().empty());

	// Flags that no entry names change nothing.
	AddZoneFlagEvent::fire(*m_context, crcOf("gate_open"));
	RemoveZoneFlagEvent::fire(*m_context, crcOf("gate_open"));
	EXPECT_EQ(actAndTakeSent(), std::vector<uint32>{crcOf("map")});
	RemoveZoneFlagEvent::fire(*m_context, crcOf("map"));
	EXPECT_TRUE(actAndTakeSent().empty());
}

TEST_F(TutorialManagerTest, aFlagAddedAgainWhileItsStepIsOpenOpensNoSecondMonitor)
{
	makeManager();
	AddZoneFlagEvent::fire(*m_context, crcOf("map"));
	AddZoneFlagEvent::fire(*m_context, crcOf("map"));
	TutorialGameEvent::fire(*m_context, CrcString("opened_map"));
	EXPECT_EQ(m_side->takeSent(), std::vector<uint32>{crcOf("map")});
	EXPECT_EQ(m_side->takeReports().size(), 1u);
	// One removal closes it.
	RemoveZoneFlagEvent::fire(*m_context, crcOf("map"));
	TutorialGameEvent::fire(*m_context, CrcString("opened_map"));
	EXPECT_TRUE(m_side->takeSent().empty());
}

TEST_F(TutorialManagerTest, aFlagHeldWhenTheManagerIsMadeOpensItsStepsWithoutAnAdd)
{
	m_side->heldFlags = {crcOf("look")};
	makeManager();
	EXPECT_EQ(actAndTakeSent(), (std::vector<uint32>{crcOf("swipe"), crcOf("zoom")}));
	// And an add of the flag it holds opens nothing more.
	AddZoneFlagEvent::fire(*m_context, crcOf("look"));
	EXPECT_EQ(actAndTakeSent(), (std::vector<uint32>{crcOf("swipe"), crcOf("zoom")}));
}

TEST_F(TutorialManagerTest, reportsOfMonitorsItDoesNotHoldAndEventsAfterItIsGoneTellNothing)
{
	makeManager();
	AddZoneFlagEvent::fire(*m_context, crcOf("map"));
	// A monitor of a step that is not open, reporting on the same context.
	std::shared_ptr<TutorialEventMonitor> const stranger = TutorialEventMonitorTemplateFactory::createByTag(makeTag("TGME"))->createMonitor(m_context);
	TutorialEventOccurredEvent::fire(*m_context, stranger);
	EXPECT_TRUE(m_side->takeSent().empty());

	m_manager.reset();
	EXPECT_TRUE(actAndTakeSent().empty());
	AddZoneFlagEvent::fire(*m_context, crcOf("map"));
	EXPECT_TRUE(actAndTakeSent().empty());
}

TEST_F(TutorialManagerTest, theKitsTwoStepsWaitForASwipeOfNinetyDegreesAndTheMapOpened)
{
	m_manager.reset();
	loadTable(TutorialKitFiles::makeTutorialTable());
	ASSERT_EQ(TutorialTable::getEntries().size(), 2u);
	for (std::shared_ptr<TutorialTable::Entry const> const & entry : TutorialTable::getEntries())
		entry->eventMonitorTemplate->validate(entry->name);
	EXPECT_EQ(takeWarnings(), std::vector<std::string>());
	makeManager();
	AddZoneFlagEvent::fire(*m_context, crcOf(TutorialKitFiles::cms_swipeZoneFlag));
	AddZoneFlagEvent::fire(*m_context, crcOf(TutorialKitFiles::cms_mapZoneFlag));
	CameraRotatedBySwipeEvent::get().fire(*m_context, 1.5f);
	EXPECT_TRUE(m_side->takeSent().empty());
	CameraRotatedBySwipeEvent::get().fire(*m_context, 0.1f);
	EXPECT_EQ(m_side->takeSent(), std::vector<uint32>{crcOf(TutorialKitFiles::cms_swipeEntryName)});
	TutorialGameEvent::fire(*m_context, CrcString(TutorialKitFiles::cms_mapGameEvent));
	EXPECT_EQ(m_side->takeSent(), std::vector<uint32>{crcOf(TutorialKitFiles::cms_mapEntryName)});
}

// Writes the seeds of the tutorial table's fuzz target into QM_WRITE_TUTORIAL_TABLE_CORPUS:
// the tables of the tests above and the kit's. Run by hand when the layout changes.
TEST(TutorialTableFuzzCorpus, writeSeeds)
{
	char const * const directory = getenv("QM_WRITE_TUTORIAL_TABLE_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_TUTORIAL_TABLE_CORPUS not set";
	std::vector<EntryFile> unregistered = cs_entries;
	unregistered[1].tag = "ZZZZ";
	std::vector<EntryFile> odd = cs_entries;
	odd[0].amount = -1.0f;
	odd[2].context = "";
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"three-kinds", makeTutorialTableTree(cs_entries).toIff()},
		{"three-kinds-xml", makeTutorialTableTree(cs_entries).toXml()},
		{"three-kinds-iff2", makeTutorialTableTree(cs_entries).toIff2()},
		{"negative-and-empty", makeTutorialTableTree(odd).toIff()},
		{"unregistered-tag", makeTutorialTableTree(unregistered).toIff()},
		{"starter-kit", TutorialKitFiles::makeTutorialTable()},
	};
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
