/*
 * Tests the character-selection window over a fixture that lists characters and sends players from
 * a test zone server. open() builds the window from static data with a rows-per-page count and a
 * page-relative flag. The small helpers add the "selectCharacter|" prefix before asking the window
 * for booleans, integers, strings or commands. Tests read the row labels by number, page through
 * the list and choose rows. They then check which window comes next (creation, vendor, status,
 * lobby, notice or sign-in) and what goes to the server.
 */
#include "CharacterWindowsTestKit.h"
#include "HostedHelpersTestKit.h"

#include "shared/ui/scene/UiScene.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/lobby/LobbyMainWindow.h"
#include "shared/window/PlatinumVendorWindow.h"
#include "shared/utility/PlatinumVendorTable.h"
#include "shared/window/StatusWindow.h"

#include "shared/core/Crc.h"
#include "shared/math/Math.h"
#include "shared/object/Object.h"
#include "shared/userInterface/UiImage.h"

#include <cmath>

namespace SelectCharacterWindowTestNamespace
{
	using namespace CharacterWindowsTestKit;

	class SelectCharacterWindowTest : public CharacterWindowsFixture
	{
	protected:
		SelectCharacterWindow & open(int32 const pageIndex = 0, int32 const selectedIndex = 0, int32 const perPage = 2, bool const pageRelative = false)
		{
			// Defaults are the first page, the first row, two rows per page and numbers counted
			// from the start of the list; the window is made with new and is not deleted here.
			return *new SelectCharacterWindow(staticData(perPage, pageRelative), m_model, pageIndex, selectedIndex);
		}

		static bool boolean(SelectCharacterWindow & window, std::string const & label)
		{
			// Every label and command of this window lives under the selectCharacter domain, so
			// the helpers add the prefix in one place.
			return window.getBoolean(CrcString(("selectCharacter|" + label).c_str()));
		}

		static int32 integer(SelectCharacterWindow & window, std::string const & label)
		{
			return window.getInteger(CrcString(("selectCharacter|" + label).c_str()));
		}

		static std::string text(SelectCharacterWindow & window, std::string const & label)
		{
			return window.getString(CrcString(("selectCharacter|" + label).c_str()));
		}

		static void command(SelectCharacterWindow & window, std::string const & label)
		{
			window.processUiEvent(CrcString(("selectCharacter|" + label).c_str()), 0.0f);
		}
	};
}

using namespace SelectCharacterWindowTestNamespace;

TEST_F(SelectCharacterWindowTest, rowsAndLabelsFollowTheSlotsTheCharactersAndThePage)
{
	struct Row
	{
		uint32_t slots;
		int characters;
		int32 page;
		bool pageRelative;
		// Labels of N = 0 to 4 (relative to the page when so), as 0 or 1.
		std::string available, create, occupied, purchase;
		int32 characterCount;
		bool canPageDown, canPageUp;
		std::string names;
	};
	// Example, first row: 3 slots all in use give C0, C1 and C2 plus a buying row at N = 3. So
	// available is 11110, occupied 11100 and purchase 00010. Four rows at two per page make two
	// pages, and page 0 can page down. With one character, rows 1 and 2 are free slots, so create
	// is 01100.
	std::vector<Row> const rows = {
		// Every slot used: one row more, for buying a slot (4 rows, 2 pages of 2).
		{3, 3, 0, false, "11110", "00000", "11100", "00010", 4, true, false, "C0,C1,C2,,"},
		{3, 3, 1, false, "11110", "00000", "11100", "00010", 4, false, true, "C0,C1,C2,,"},
		// A free slot: 3 rows.
		{3, 2, 0, false, "11100", "00100", "11000", "00000", 3, true, false, "C0,C1,,,"},
		{3, 1, 0, false, "11100", "01100", "10000", "00000", 3, true, false, "C0,,,,"},
		// Counted from the page: N = 0 on page 1 is the third row.
		{3, 3, 1, true, "11000", "00000", "10000", "01000", 4, false, true, "C2,,,,"},
		{3, 2, 1, true, "10000", "10000", "00000", "00000", 3, false, true, ",,,,"},
	};
	for (Row const & row : rows)
	{
		SCOPED_TRACE(std::to_string(row.slots) + " slots, " + std::to_string(row.characters) + " characters, page " + std::to_string(row.page) + (row.pageRelative ? " relative" : ""));
		// The third argument picks the current character; -1 leaves the window on the page and row
		// it was opened with.
		listCharacters(row.slots, row.characters, -1);
		SelectCharacterWindow & window = open(row.page, 0, 2, row.pageRelative);
		std::string available, create, occupied, purchase, names;
		// N runs one past the last possible row, so the number 4 checks that no row is reported
		// beyond the list.
		for (int n = 0; n < 5; ++n)
		{
			std::string const number = std::to_string(n);
			available += boolean(window, "available_" + number) ? '1' : '0';
			create += boolean(window, "create_" + number) ? '1' : '0';
			occupied += boolean(window, "occupied_" + number) ? '1' : '0';
			purchase += boolean(window, "purchase_" + number) ? '1' : '0';
			names += text(window, "name_" + number) + (n < 4 ? "," : "");
		}
		EXPECT_EQ(available, row.available);
		EXPECT_EQ(create, row.create);
		EXPECT_EQ(occupied, row.occupied);
		EXPECT_EQ(purchase, row.purchase);
		EXPECT_EQ(names, row.names);
		EXPECT_EQ(integer(window, "characterCount"), row.characterCount);
		EXPECT_EQ(boolean(window, "canPageDown"), row.canPageDown);
		EXPECT_EQ(boolean(window, "canPageUp"), row.canPageUp);
		// Each case opens its own window, so the previous one is removed first.
		WindowManager::removeAllWindows();
	}
}

TEST_F(SelectCharacterWindowTest, numberedLabelsBelowZeroNameNoRowAndChooseNothing)
{
	listCharacters(3, 3, 1);
	SelectCharacterWindow & window = open();
	// Negative numbers must name no row at all, not count back from the end.
	for (std::string const n : {"-1", "-3"})
	{
		SCOPED_TRACE(n);
		EXPECT_FALSE(boolean(window, "available_" + n));
		EXPECT_FALSE(boolean(window, "create_" + n));
		EXPECT_FALSE(boolean(window, "occupied_" + n));
		EXPECT_FALSE(boolean(window, "purchase_" + n));
		EXPECT_FALSE(boolean(window, "selected_" + n));
		EXPECT_EQ(text(window, "name_" + n), "");
		EXPECT_EQ(text(window, "class_" + n), "");
		EXPECT_EQ(integer(window, "level_" + n), 0);
	}
	command(window, "SelectCharacter_-1");
	// The command is ignored: no request is started, the selection stays on row 1, which follows
	// the current character, and nothing is sent.
	EXPECT_EQ(window.getRequestState(), 0);
	EXPECT_EQ(window.getSelectedIndex(), 1);
	EXPECT_TRUE(sent("SelectCharacter").empty());
}

TEST_F(SelectCharacterWindowTest, levelsClassesPortraitsAndTheBalance)
{
	listCharacters(3, 2, 0);
	// Waiting until the list shows the raw server name makes the window below read the server's
	// list rather than the one listCharacters made.
	serverSends({ZoneFrames::characterList(3, idOf(0), {{idOf(0), wireTypeId("object/avatar.obt"), "{#ff0000}Ann", 7, 0}, {idOf(1), wireTypeId("object/plain.obt"), "Bo", 8, 0}})},
		[&] { return !m_model->getCharacters().empty() && m_model->getCharacters().front().getName() == "{#ff0000}Ann"; });
	SelectCharacterWindow & window = open();
	EXPECT_EQ(integer(window, "level_1"), 8);
	// Only two characters exist, so row 2 is a free slot and its level reads 0.
	EXPECT_EQ(integer(window, "level_2"), 0);
	// The class comes from the creation table's entry for object/avatar.obt.
	EXPECT_EQ(text(window, "class_0"), "warrior");
	// A template the creation table lacks: no class and no portrait.
	EXPECT_EQ(text(window, "class_1"), "");
	EXPECT_EQ(window.getImage(CrcString("selectCharacter|portrait_1")), nullptr);
	EXPECT_EQ(window.getImage(CrcString("selectCharacter|portrait_5")), nullptr);
	// The server's names never become markup.
	EXPECT_EQ(text(window, "name_0"), UiRenderer::makeMarkupSafe("{#ff0000}Ann"));
	EXPECT_NE(text(window, "name_0"), "{#ff0000}Ann");
	EXPECT_EQ(text(window, "selectedCharacterName"), UiRenderer::makeMarkupSafe("{#ff0000}Ann"));
	EXPECT_TRUE(boolean(window, "selected_0"));
	EXPECT_FALSE(boolean(window, "selected_1"));

	for (std::pair<uint32, uint32> const & totals : {std::pair<uint32, uint32>(50, 20), std::pair<uint32, uint32>(20, 50)})
	{
		m_model->setPlatinumTotals(totals.first, totals.second);
		EXPECT_EQ(integer(window, "platinum"), m_model->getPlatinumAvailable());
		// Available platinum is the first total minus the second as signed values: 50 and 20 give
		// 30, 20 and 50 give -30.
		EXPECT_EQ(integer(window, "platinum"), static_cast<int32>(totals.first) - static_cast<int32>(totals.second));
	}
}

TEST_F(SelectCharacterWindowTest, pagingStaysInRangeAndKeepsTheSelection)
{
	listCharacters(3, 3, -1);
	SelectCharacterWindow & window = open(0, 1);
	// Paging up from page 0 and down from the last page both leave the index unchanged.
	command(window, "PageUp");
	EXPECT_EQ(window.getPageIndex(), 0);
	command(window, "PageDown");
	EXPECT_EQ(window.getPageIndex(), 1);
	// Four rows of two per page: no third page.
	command(window, "PageDown");
	EXPECT_EQ(window.getPageIndex(), 1);
	EXPECT_EQ(window.getSelectedIndex(), 1);
	command(window, "PageUp");
	EXPECT_EQ(window.getPageIndex(), 0);
	EXPECT_EQ(window.getSelectedIndex(), 1);
}

TEST_F(SelectCharacterWindowTest, theCurrentCharacterChoosesItsRowAndPage)
{
	listCharacters(3, 3, 2);
	SelectCharacterWindow & window = open(0, 0);
	// Current character 2 overrides the requested row 0, and at two rows per page it lands on page
	// 1.
	EXPECT_EQ(window.getSelectedIndex(), 2);
	EXPECT_EQ(window.getPageIndex(), 1);
	EXPECT_EQ(integer(window, "characterIndex"), 2);
}

TEST_F(SelectCharacterWindowTest, choosingAnotherCharacterWaitsForTheServersNewPlayerThenPlaysItFromTheLobby)
{
	listCharacters(3, 2, 0);
	sendPlayer();
	SelectCharacterWindow & window = open();
	command(window, "SelectCharacter_1");
	// Request state 1 marks a choice sent to the server and not yet answered.
	EXPECT_EQ(window.getRequestState(), 1);
	EXPECT_EQ(window.getSelectedIndex(), 1);
	EXPECT_EQ(sent("SelectCharacter"), (std::vector<std::string>{idOf(1)}));

	// The zone's answer: a new player, played from the lobby's main window, as after the
	// first choice.
	ASSERT_TRUE(m_zone.getPeer().sendBytes(TestZoneServer::encode({ZoneFrames::zoneSetup(0, cs_playerId + 1, ZoneFrames::makeId(0x91), false, 0, {}, 0, false)})));
	ASSERT_TRUE(pumpUntil([&] { return m_model->getPlayer() == nullptr || m_model->getPlayer()->getNetworkId() != static_cast<int32>(cs_playerId); }, &frame));
	EXPECT_EQ(window.getRequestState(), 1);
	EXPECT_FALSE(window.isTransitioning());
	// Creating the new player's object is what completes the choice.
	ASSERT_TRUE(m_zone.getPeer().sendBytes(TestZoneServer::encode({ZoneFrames::createObject(cs_playerId + 1, wireTypeId("object/avatar.obt"), 0.0f, 0.0f, 0.0f, 3, std::string(12, '\0'))})));
	// The selection goes with the frame that brought the player.
	ASSERT_TRUE(pumpUntil([] { return std::string(WindowManager::getTopWindow()->getName()) == "LobbyMainWindow"; }, &frame));
	// The lobby replaces every window, leaving it alone on top.
	EXPECT_EQ(WindowManager::getNumberOfWindows(), 1);
	LobbyMainWindow const & lobby = static_cast<LobbyMainWindow &>(*WindowManager::getTopWindow());
	ASSERT_TRUE(lobby.getSession()->getPlayer());
	EXPECT_EQ(lobby.getSession()->getPlayer()->getNetworkId(), static_cast<int32>(cs_playerId + 1));
}

TEST_F(SelectCharacterWindowTest, choosingTheCurrentCharacterPlaysItFromTheLobbyAtOnceWithoutARequest)
{
	listCharacters(3, 2, 0);
	sendPlayer();
	SelectCharacterWindow & window = open();
	// Row 0 is already the current character, so no request is sent and the move to the lobby
	// starts at once.
	command(window, "SelectCharacter_0");
	EXPECT_EQ(window.getRequestState(), 0);
	EXPECT_TRUE(sent("SelectCharacter").empty());
	EXPECT_TRUE(window.isTransitioning());
	EXPECT_STREQ(WindowManager::getTopWindow()->getName(), "LobbyMainWindow");
}

TEST_F(SelectCharacterWindowTest, theBuyingRowOpensTheCharacterVendorOnlyWithAPlayer)
{
	listCharacters(2, 2, 0);
	SelectCharacterWindow & window = open();
	// With two slots full, row 2 is the buying row; without a player it opens nothing.
	command(window, "SelectCharacter_2");
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"SelectCharacterWindow"}));

	DataFileBuilder offers;
	offers.form("PLVT").form("0000");
	// A vendor entry named "character" points at the vendor file that the buying row opens.
	offers.chunk("DATA").str("character").str("").str("Characters").str("").str("").str("vendor/character.vnd").end();
	offers.end().end();
	m_data.writeFile(PlatinumVendorTable::cms_fileName, offers.toIff());
	PlatinumVendorTable::install();
	PlatinumVendorTable::load();
	sendPlayer();
	command(window, "SelectCharacter_2");
	ASSERT_EQ(windowNames(), (std::vector<std::string>{"VendorWindow", "SelectCharacterWindow"}));
	EXPECT_EQ(static_cast<PlatinumVendorWindow &>(*WindowManager::getTopWindow()).getVendorFileName(), CrcString("vendor/character.vnd"));
	// The vendor opens above the selection, which stays open and does not start a transition.
	EXPECT_FALSE(window.isTransitioning());
}

TEST_F(SelectCharacterWindowTest, anEmptySlotOpensCreationWithThePageAndSelectionToReturnTo)
{
	listCharacters(3, 1, 0);
	SelectCharacterWindow & window = open();
	// Row 2 is a free slot, so creation opens and is told page 0 and row 2 to return to.
	command(window, "SelectCharacter_2");
	ASSERT_TRUE(window.isTransitioning());
	CreateCharacterWindow const & creation = static_cast<CreateCharacterWindow &>(*WindowManager::getTopWindow());
	EXPECT_EQ(std::string(WindowManager::getTopWindow()->getName()), "CreateCharacterWindow");
	EXPECT_EQ(creation.getReturnPageIndex(), 0);
	EXPECT_EQ(creation.getReturnSelectedIndex(), 2);
}

TEST_F(SelectCharacterWindowTest, dragsTurnTheCopyOnlyWhenThereIsAPlayer)
{
	listCharacters(3, 1, 0);
	SelectCharacterWindow & window = open();
	// Without a player there is no focus copy, so the drag below leaves the yaw at 0.
	EXPECT_FALSE(window.getScene().getFocusCopy());
	touch(WindowEvent::K_touchBegan, 100);
	touch(WindowEvent::K_touchMoved, 200);
	touch(WindowEvent::K_touchEnded, 200);
	EXPECT_EQ(window.getScene().getYaw(), 0.0f);

	sendPlayer();
	std::shared_ptr<Object> const & copy = window.getScene().getFocusCopy();
	ASSERT_TRUE(copy);
	EXPECT_EQ(copy->getObjectTemplateName(), CrcString("object/shown.obt"));
	// The copy neither moves nor answers client-effect events.
	EXPECT_FALSE(copy->getProperty(Crc::calculate("MotionProperty")));
	EXPECT_FALSE(copy->getProperty(Crc::calculate("ClientEffectEventProperty")));
	// Moving from x 100 to 200 turns the copy 40 degrees, 0.4 degrees per pixel; the next move is
	// 1200 pixels further, which tests the wrap.
	touch(WindowEvent::K_touchBegan, 100);
	touch(WindowEvent::K_touchMoved, 200);
	EXPECT_NEAR(window.getScene().getYaw(), Math::degreesToRadians(40.0f), 1e-5f);
	// 40 + 480 degrees: 160.
	touch(WindowEvent::K_touchMoved, 1400);
	EXPECT_NEAR(window.getScene().getYaw(), Math::degreesToRadians(160.0f), 1e-4f);
}

TEST_F(SelectCharacterWindowTest, statusPagesAndTheRegistrationNeedAPlayerAndATrialAccount)
{
	listCharacters(3, 1, 0);
	{
		SelectCharacterWindow & window = open();
		// The command is split at the first colon, giving page "inventory" and argument "a:b";
		// without a player it does nothing.
		command(window, "SwitchToStatusPage_inventory:a:b");
		EXPECT_FALSE(window.isTransitioning());
		sendPlayer();
		// For an account that is not a trial, registration does nothing even with a player.
		command(window, "RegisterAccount");
		EXPECT_FALSE(window.isTransitioning());
		command(window, "SwitchToStatusPage_inventory:a:b");
		ASSERT_TRUE(window.isTransitioning());
		StatusWindow const & status = static_cast<StatusWindow &>(*WindowManager::getTopWindow());
		EXPECT_EQ(status.getPageName(), "inventory");
		EXPECT_EQ(status.getPageArgument(), "a:b");
		EXPECT_EQ(status.getObject(), m_model->getPlayer());
		WindowManager::removeAllWindows();
	}
	GameWindow::setAccountType(GameWindow::AT_trial);
	SelectCharacterWindow & window = open();
	command(window, "RegisterAccount");
	// The account type is process-wide, so it is reset straight after the command, before any
	// assertion can end the test.
	GameWindow::setAccountType(GameWindow::AT_none);
	ASSERT_TRUE(window.isTransitioning());
	EXPECT_EQ(static_cast<StatusWindow &>(*WindowManager::getTopWindow()).getPageName(), "accountregister");
}

TEST_F(SelectCharacterWindowTest, aRenameNoticeReopensAFreshSelectionAndBackGoesToTheLobby)
{
	listCharacters(3, 3, -1);
	SelectCharacterWindow & window = open(1, 2);
	// A rename failure shows the "Taken." notice over a fresh selection window opened at the same
	// page and row, while the old window is still on the stack.
	RenameCharacterResponseEvent::fire(*m_session, CrcString("rename_fail"), {{"%NAME%", "Ann"}});
	ASSERT_TRUE(window.isTransitioning());
	ASSERT_EQ(windowNames(), (std::vector<std::string>{"NotifyWindow", "SelectCharacterWindow", "SelectCharacterWindow"}));
	NotifyWindow const & notice = static_cast<NotifyWindow &>(*WindowManager::getTopWindow());
	EXPECT_EQ(notice.getText(), "Taken.");
	SelectCharacterWindow const & fresh = static_cast<SelectCharacterWindow const &>(*notice.getFollowUpWindow());
	EXPECT_NE(&fresh, &window);
	EXPECT_EQ(fresh.getPageIndex(), 1);
	EXPECT_EQ(fresh.getSelectedIndex(), 2);
	static_cast<NotifyWindow &>(*WindowManager::getTopWindow()).processUiEvent(CrcString("notify|Ok"), 0.0f);
	// After Ok, one frame lets the notice go, leaving the fresh window on top.
	frame();
	ASSERT_EQ(WindowManager::getTopWindow(), &fresh);

	// The notice hands the follow-up window back as const; it is the live window on top, so
	// commands are sent to it directly.
	SelectCharacterWindow & next = *const_cast<SelectCharacterWindow *>(&fresh);
	command(next, "Back");
	ASSERT_TRUE(next.isTransitioning());
	EXPECT_STREQ(WindowManager::getTopWindow()->getName(), "LobbyMainWindow");

	// The lobby comes back to selection at the first page and row.
	static_cast<LobbyMainWindow &>(*WindowManager::getTopWindow()).processUiEvent(CrcString("lobby|SelectCharacter"), 0.0f);
	SelectCharacterWindow const & again = static_cast<SelectCharacterWindow &>(*WindowManager::getTopWindow());
	EXPECT_STREQ(again.getName(), "SelectCharacterWindow");
	EXPECT_EQ(again.getPageIndex(), 0);
	EXPECT_EQ(again.getSelectedIndex(), 0);
}

TEST_F(SelectCharacterWindowTest, aLostConnectionLeadsToTheSignInWithoutANotice)
{
	listCharacters(3, 1, 0);
	open();
	// Closing the zone peer drops the connection; the sign-in window appears after some frames,
	// with no notice in between.
	m_zone.getPeer().close();
	ASSERT_TRUE(pumpUntil([&] { return WindowManager::getTopWindow() && std::string(WindowManager::getTopWindow()->getName()) == "AccountWindow"; }, &frame));
	EXPECT_FALSE(NotifyWindow::isOpen());
}

TEST_F(SelectCharacterWindowTest, itsHelpersAnswerTheirDomainsInTheirOrderTheWaitingPagesToo)
{
	using namespace HostedHelpersTestKit;
	listCharacters(3, 2, 0);
	sendPlayer();
	// With a player, the helpers are expected in this order: player, rename, system message and
	// the waiting page.
	expectHosted(open(), {player(), playerRename(), systemMessage(), wait()});
}
