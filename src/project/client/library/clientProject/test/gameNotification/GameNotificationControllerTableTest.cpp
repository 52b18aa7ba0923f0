// The controller table: its file written by hand, which kinds it makes for a player, and the
// fatal reports of a broken registry or table.
#include "GameNotificationTestKit.h"
#include "GameNotificationFixture.h"

#include "shared/gameNotification/GameNotificationControllerTable.h"
#include "shared/gameNotification/GameNotificationTemplate.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/icon/IconList.h"

#include "starterDataKit/ClientGameKitFiles.h"
#include "testSupport/FuzzSeeds.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace GameNotificationControllerTableTestNamespace
{
	using namespace GameNotificationTestKit;

	// A kind whose serializer unregisters the kind while it reads: its entry is read without
	// a registration behind it.
	class VanishingSerializer : public TestSerializer
	{
	public:
		// The test registers this serializer under VVVV itself, so its read removes the very
		// registration that led the table to it.
		VanishingSerializer() : TestSerializer(makeTag("VVVV"), "VanishingTestGameNotificationController") {}

		// The base read runs first so the entry's block is consumed as any kind's would be. Only
		// then is the kind unregistered, which leaves loaded data for a tag that has no creation
		// function.
		void read(DataFileReadInterface & reader) override
		{
			TestSerializer::read(reader);
			GameNotificationControllerTable::unregisterController(makeTag("VVVV"));
		}
	};

	class GameNotificationControllerTableTest : public GameNotificationFixture
	{
	protected:
		// Order matters here: the fixture's set-up runs first, then the table is installed, then
		// the test kinds are registered into it. The account answer is built on the player so that
		// per-account switches in GameWindow apply to this player.
		void SetUp() override
		{
			GameNotificationFixture::SetUp();
			GameNotificationControllerTable::install();
			installTestKinds();
			m_player = std::make_shared<Object>();
			m_account = std::make_unique<AccountAnswer>(*m_player, m_accountId);
		}

		// The account answer holds a reference to the player, so it is reset before the player,
		// and both are released before the fixture's teardown.
		void TearDown() override
		{
			m_account.reset();
			m_player.reset();
			GameNotificationFixture::TearDown();
		}

		// Read as the loading window reads it.
		void loadTable(DataFileBuilder const & tree)
		{
			// Writes the tree as XML under the table's own file name, then runs only the chain
			// entry named GameNotificationControllerTable; the ASSERT ends the test if the chain
			// has no such entry.
			m_kit.writeFile(GameNotificationControllerTable::cms_fileName, tree.toXml());
			std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
			std::vector<std::string>::const_iterator const found = std::find(names.begin(), names.end(), "GameNotificationControllerTable");
			ASSERT_NE(found, names.end());
			ProjectInitializeChain::runEntry(static_cast<int>(found - names.begin()));
		}

		// Skips the chain and the file: the IFF bytes are opened as an in-memory reader and handed
		// straight to load.
		static void loadFromMemory(DataFileBuilder const & tree)
		{
			std::string const bytes = tree.toIff();
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameNotificationControllerTable::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			GameNotificationControllerTable::load(*reader);
		}

		// The names of the controllers made for the player, in order, each with its template's text.
		std::vector<std::string> made()
		{
			// The second argument is passed as null; controllers receive the kinds in the order
			// the table yields them.
			std::vector<std::shared_ptr<GameNotificationController>> controllers;
			GameNotificationControllerTable::createControllers(m_player, nullptr, controllers);
			std::vector<std::string> names;
			// Each controller is cast to TestController, so every kind these tests register must
			// create a TestController subclass.
			for (std::shared_ptr<GameNotificationController> const & controller : controllers)
				names.push_back(controller->getName().getStdString() + ": " + static_cast<TestController &>(*controller).notificationTemplate()->getText());
			return names;
		}

		// A new id for each test, shared by the account answer and the per-account switches that
		// the tests toggle.
		UniqueId const m_accountId = UniqueId::create();
		std::shared_ptr<Object> m_player;
		std::unique_ptr<AccountAnswer> m_account;
	};
}

using namespace GameNotificationControllerTableTestNamespace;

// Before any table is read, createControllers yields nothing. After loading, the kinds come out
// ordered by tag rather than by entry order, so Beta precedes Alpha even though bothKinds lists
// Alpha first.
TEST_F(GameNotificationControllerTableTest, theKindsReadAndEnabledAreMadeInTagOrderWithTheirTemplates)
{
	// Nothing read, nothing made.
	EXPECT_TRUE(made().empty());
	std::vector<TableEntry> entries = bothKinds();
	entries[0].windowName = "achievements";
	entries[1].context = "friends:2";
	// With IconList's default file name as the icon, Beta's template resolves an icon; no sound is
	// set, so its sound template stays empty.
	entries[1].icon = IconList::getDefaultFileName().getStdString();
	loadTable(tableFile(entries));
	EXPECT_EQ(made(), (std::vector<std::string>{std::string(cs_betaName) + ": Beta %COUNT%", std::string(cs_alphaName) + ": Alpha %COUNT%"}));
	// Each serializer keeps the last settings it read, which shows that each entry's own block
	// reached its kind.
	EXPECT_EQ(alphaSerializer()->settings.windowName, "achievements");
	EXPECT_EQ(betaSerializer()->settings.context, "friends:2");

	// Creating a controller by name goes through the same registrations; this also checks the tag,
	// the player and the template it was given.
	std::shared_ptr<GameNotificationController> const beta = GameNotificationControllerTable::createController(m_player, CrcString(cs_betaName), nullptr);
	ASSERT_TRUE(beta);
	EXPECT_EQ(beta->getTag(), cs_betaTag);
	TestController & made = static_cast<TestController &>(*beta);
	EXPECT_EQ(made.player(), m_player);
	ASSERT_TRUE(made.notificationTemplate()->getIcon());
	EXPECT_FALSE(made.notificationTemplate()->getSoundTemplate());
	// An unknown name gives an empty pointer, not a fatal report.
	EXPECT_FALSE(GameNotificationControllerTable::createController(m_player, CrcString("NoSuchGameNotificationController"), nullptr));
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(GameNotificationControllerTableTest, anEntrySwitchedOffIsReadButNeverMadeAndTheFirstEntryOfATagCounts)
{
	std::vector<TableEntry> entries = bothKinds();
	// Switching an entry off only keeps it from being made; its block is still read.
	entries[0].enabled = 0;
	entries[0].windowName = "first";
	// A second entry of the switched-off kind, switched on: the first counts, but the
	// serializer reads both, the second last.
	TableEntry second = entries[0];
	second.enabled = 1;
	second.text = "Alpha again";
	second.windowName = "second";
	// The duplicate keeps Alpha's tag. Its switch and text are ignored because the first entry of
	// a tag counts, but the serializer still reads its block: reads reach 2 and windowName ends as
	// "second".
	entries.push_back(second);
	loadFromMemory(tableFile(entries));
	EXPECT_EQ(made(), std::vector<std::string>{std::string(cs_betaName) + ": Beta %COUNT%"});
	EXPECT_FALSE(GameNotificationControllerTable::createController(m_player, CrcString(cs_alphaName), nullptr));
	EXPECT_EQ(alphaSerializer()->reads, 2);
	EXPECT_EQ(alphaSerializer()->settings.windowName, "second");
	EXPECT_EQ(betaSerializer()->reads, 1);
}

TEST_F(GameNotificationControllerTableTest, aKindTheAccountSwitchedOffIsLeftOutButMadeWhenAskedByName)
{
	loadFromMemory(tableFile(bothKinds()));
	// Per these expectations, the toggle returns true when it switches a kind off for that account
	// and false when it switches it back on.
	EXPECT_TRUE(GameWindow::toggleNotificationDisabled(m_accountId, cs_betaName));
	// Another account's switch does not count.
	EXPECT_TRUE(GameWindow::toggleNotificationDisabled(UniqueId::create(), cs_alphaName));
	EXPECT_EQ(made(), std::vector<std::string>{std::string(cs_alphaName) + ": Alpha %COUNT%"});
	// Asking for a kind by name ignores the account's switch.
	EXPECT_TRUE(GameNotificationControllerTable::createController(m_player, CrcString(cs_betaName), nullptr));
	EXPECT_FALSE(GameWindow::toggleNotificationDisabled(m_accountId, cs_betaName));
	EXPECT_EQ(made().size(), 2u);
}

TEST_F(GameNotificationControllerTableTest, theResetDropsWhatWasRead)
{
	loadFromMemory(tableFile(bothKinds()));
	ASSERT_EQ(made().size(), 2u);
	// The reset clears the loaded entries only; the registrations made in SetUp remain.
	ResetChain::run();
	EXPECT_TRUE(made().empty());
	// The registrations stay for the next reading.
	loadFromMemory(tableFile(bothKinds()));
	EXPECT_EQ(made().size(), 2u);
}

TEST_F(GameNotificationControllerTableTest, aBrokenRegistryOrTableIsFatal)
{
	// Registration is keyed by tag, so reusing Alpha's tag is fatal even under a different name.
	EXPECT_FATAL(GameNotificationControllerTable::registerController(cs_alphaTag, CrcString("Other"), &GameNotificationControllerTable::createPlayerNotificationController<AlphaTestController>, alphaSerializer()),
		"Tried to register player notification controller with tag AAAB, but it has already been registered.");
	EXPECT_FATAL(GameNotificationControllerTable::unregisterController(makeTag("ZZZZ")), "Tried to unregister player notification controller with tag ZZZZ, but it has not been registered.");

	std::vector<TableEntry> entries = bothKinds();
	entries[1].tag = "CCCC";
	// CCCC has no registration, so the load stops at that entry.
	EXPECT_FATAL(loadFromMemory(tableFile(entries)), "Attempting to load notification controller static data for tag CCCC that has not been registered.");
	// The second argument to tableFile sets the table's version form, and the loader knows no
	// version 0001.
	EXPECT_FATAL(loadFromMemory(tableFile(bothKinds(), "0001")), "unknown version tag 0001");

	// An entry read while its kind went away.
	GameNotificationControllerTable::registerController(makeTag("VVVV"), CrcString("VanishingTestGameNotificationController"), &GameNotificationControllerTable::createPlayerNotificationController<AlphaTestController>, std::make_shared<VanishingSerializer>());
	entries = bothKinds();
	entries[1].tag = "VVVV";
	// This load succeeds; the fault shows only when createControllers meets VVVV's data with no
	// registration left.
	loadFromMemory(tableFile(entries));
	EXPECT_FATAL(made(), "Tried to create controller with tag VVVV which has loaded data, but no utility methods.  This is a programming error.");

	// A kind left registered when the program ends.
	GameNotificationControllerTable::registerController(makeTag("LLLL"), CrcString("LeftTestGameNotificationController"), &GameNotificationControllerTable::createPlayerNotificationController<BetaTestController>, std::make_shared<TestSerializer>(makeTag("LLLL"), "Left"));
	// ExitChain names any kind still registered, here the LLLL kind that was never unregistered.
	EXPECT_FATAL(ExitChain::run(), "Game notification controller [LeftTestGameNotificationController] was not unregistered.");
}

// Writes the seeds of the table's fuzz target into QM_WRITE_GAME_NOTIFICATION_TABLE_CORPUS: the
// tables of the tests above. Run by hand when the layout changes.
TEST(GameNotificationTableFuzzCorpus, writeSeeds)
{
	// When the variable is unset the test is skipped, so ordinary runs write nothing.
	char const * const directory = getenv("QM_WRITE_GAME_NOTIFICATION_TABLE_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_GAME_NOTIFICATION_TABLE_CORPUS not set";
	std::vector<TableEntry> switchedOff = bothKinds();
	switchedOff[0].enabled = 0;
	// Alpha is switched off and then appended again switched on, the same case as the
	// duplicate-tag test.
	switchedOff.push_back(bothKinds()[0]);
	std::vector<TableEntry> older = bothKinds();
	// One entry uses template version 0000, and the other sets an icon and sound path, so the
	// template reader's other branches have seeds.
	older[1].templateVersion = "0000";
	older[0].icon = "icon/default.icn";
	older[0].sound = "sound/defaultsound.snd";
	std::vector<TableEntry> unknown = bothKinds();
	unknown[1].tag = "CCCC";
	// Each pair is a seed name and its bytes. Together they cover the IFF, XML and toIff2 forms
	// and the starter kit's own table.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"both-kinds", tableFile(bothKinds()).toIff()},
		{"both-kinds-xml", tableFile(bothKinds()).toXml()},
		{"switched-off-and-twice", tableFile(switchedOff).toIff2()},
		{"template-versions", tableFile(older).toIff()},
		{"unregistered-tag", tableFile(unknown).toIff()},
		{"unknown-version", tableFile(bothKinds(), "0001").toIff()},
		{"starter-kit", ClientGameKitFiles::makeGameNotificationControllerTable()},
	};
	std::string failedPath;
	// When writing fails, failedPath names the path that could not be written, and the test prints
	// it.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
