/*
 * Drives the deletion, rename and customization windows through the character windows fixture. The
 * test zone server sends frames, the platform stub records text input requests and answers them,
 * and sent() lists the client's outgoing payloads by message name. Each window is created with new
 * on the shared model and found again through WindowManager's top window; looping tests clear it
 * with removeAllWindows. Deletion asks for the character's name and sends DeleteCharacter only
 * when the typed name matches. Renaming and customization send one request, wait for the answer,
 * and move on at the next frame, or through a notice when the server refuses.
 */
#include "CharacterWindowsTestKit.h"
#include "HostedHelpersTestKit.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/SessionCollaborators.h"
#include "shared/inventory/ClientInventoryProperty.h"
#include "shared/game/SessionEvents.h"
#include "shared/ui/scene/UiScene.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/PurchasePremiumCharacterWindow.h"
#include "shared/ui/PlayerRenameUiHelper.h"

#include "shared/inventory/ItemTemplate.h"

#include "testSupport/ItemTemplateFile.h"

#include "shared/event/EventContext.h"
#include "shared/message/MessageReader.h"
#include "shared/object/Object.h"

#include <algorithm>
#include <cstring>
#include <map>

// Deletion, renaming and customization of a character against the test zone server.
namespace CharacterManagementWindowsTestNamespace
{
	using namespace CharacterWindowsTestKit;

	// Answers the player's character id, as the player's own property does.
	struct PlayerChanges
	{
		// Records true for each change to a player and false for each change to no player, in
		// order.
		void on(std::shared_ptr<Object> const & player) { players.push_back(player != nullptr); }
		std::vector<bool> players;
	};

	// What the scene's display copy wears, by item template name.
	std::vector<std::string> dressedIn(UiScene const & scene)
	{
		std::vector<std::string> names;
		std::shared_ptr<Object> const & copy = scene.getFocusCopy();
		// Yields no names when the scene has no copy or the copy has no inventory property.
		if (ClientInventoryProperty const * const inventory = copy ? ClientInventoryProperty::find(*copy) : nullptr)
			for (std::shared_ptr<ItemTemplate const> const & item : inventory->getDisplayEquipment())
				names.push_back(item->getResourceName().getStdString());
		// Sorted so the comparison does not depend on equipment order.
		std::sort(names.begin(), names.end());
		return names;
	}

	class CharacterManagementTest : public CharacterWindowsFixture
	{
	protected:
		DeleteCharacterWindow & openDeletion(std::string const & name = "Ann")
		{
			// Opens deletion of the first listed character at level 12, which the page shows; only
			// a reference to the new window is kept.
			return *new DeleteCharacterWindow(staticData(), m_model, uniqueIdOf(0), name, 12);
		}

		std::vector<std::string> textRequests() const
		{
			std::vector<std::string> requests;
			for (std::string const & call : m_platform.calls)
				if (call.rfind("requestTextInput(", 0) == 0)
					requests.push_back(call);
			return requests;
		}

		static std::string topName()
		{
			// Empty when no window is open, so callers compare names without a null check.
			return WindowManager::getTopWindow() ? WindowManager::getTopWindow()->getName() : "";
		}

		// The server answers a deletion of that character.
		void serverDeletes(int const character, std::function<bool()> const & done)
		{
			// Sends one DeleteCharacter frame for that character's id and pumps until done returns
			// true.
			serverSends({ZoneFrame{"DeleteCharacter", idOf(character)}}, done);
		}
	};

	class CharacterManagementWithPremiumPurchaseTest : public CharacterManagementTest
	{
	protected:
		void SetUp() override
		{
			CharacterManagementTest::SetUp();
			DataFileBuilder page;
			// A bare 480 by 320 page is enough for the purchase window to open.
			UiPageTestKit::openPage(page, 480, 320, "");
			UiPageTestKit::closePage(page);
			m_data.writeFile(PurchasePremiumCharacterWindow::cms_pageName, page.toXml());
		}

		std::string getExtraConfiguration() const override
		{
			// Switches the purchase window on, so a successful rename leads to it.
			return "[ClientProject/ClientGameConfig]\npurchasePremiumCharacterWindowEnabled=true\n";
		}
	};
}

using namespace CharacterManagementWindowsTestNamespace;

TEST_F(CharacterManagementTest, theTypedNameConfirmsTheDeletionInAnyCase)
{
	// The name is compared ignoring letter case, so all three spellings reach S_requested.
	for (char const * const typed : {"ann", "ANN", "Ann"})
	{
		SCOPED_TRACE(typed);
		listCharacters(3, 2, 0);
		m_platform.calls.clear();
		DeleteCharacterWindow & window = openDeletion();
		EXPECT_EQ(window.getString(CrcString("deleteCharacter|name")), "Ann");
		EXPECT_EQ(window.getInteger(CrcString("deleteCharacter|level")), 12);
		frame();
		// The field takes as many characters as the name has.
		EXPECT_EQ(textRequests(), (std::vector<std::string>{"requestTextInput(0,," + ClientGameConfig::getEnterCharacterNameText() + ",3,false)"}));
		EXPECT_EQ(window.getStep(), DeleteCharacterWindow::S_waitingForName);
		// A matching answer sends DeleteCharacter with the character's id.
		m_platform.answerTextInput(typed);
		EXPECT_EQ(window.getStep(), DeleteCharacterWindow::S_requested);
		EXPECT_EQ(sent("DeleteCharacter"), (std::vector<std::string>{idOf(0)}));

		// Pending: neither the page's cancel nor the back key leaves.
		window.processUiEvent(CrcString("deleteCharacter|Cancel"), 0.0f);
		WindowEvent key;
		key.kind = WindowEvent::K_keyUp;
		key.keyCode = 0;
		window.handleEvent(key);
		EXPECT_FALSE(window.isTransitioning());
		// Cleared so that the next spelling starts from a fresh deletion window.
		WindowManager::removeAllWindows();
	}
}

TEST_F(CharacterManagementTest, theNameToTypeNeverBecomesMarkup)
{
	DeleteCharacterWindow & window = openDeletion("{#ff0000}Ann");
	// The name is shown only through makeMarkupSafe, so no brace reaches the page.
	EXPECT_EQ(window.getString(CrcString("deleteCharacter|name")), UiRenderer::makeMarkupSafe("{#ff0000}Ann"));
	EXPECT_EQ(window.getString(CrcString("deleteCharacter|name")).find('{'), std::string::npos);
}

TEST_F(CharacterManagementTest, aWrongNameAsksAgainNextFrameAndAnEmptyOneLeaves)
{
	listCharacters(3, 2, 0);
	DeleteCharacterWindow & window = openDeletion();
	frame();
	// A wrong name goes back to S_askName without asking again at once; the second request comes
	// on the next frame.
	m_platform.answerTextInput("Bob");
	EXPECT_EQ(window.getStep(), DeleteCharacterWindow::S_askName);
	EXPECT_EQ(textRequests().size(), 1u);
	frame();
	EXPECT_EQ(textRequests().size(), 2u);
	EXPECT_TRUE(sent("DeleteCharacter").empty());

	// An empty answer cancels and returns to selection at page 0, row 0.
	m_platform.answerTextInput("");
	ASSERT_TRUE(window.isTransitioning());
	SelectCharacterWindow const & selection = static_cast<SelectCharacterWindow &>(*WindowManager::getTopWindow());
	EXPECT_EQ(topName(), "SelectCharacterWindow");
	EXPECT_EQ(selection.getPageIndex(), 0);
	EXPECT_EQ(selection.getSelectedIndex(), 0);
}

TEST_F(CharacterManagementTest, aLostConnectionLeadsToTheSignInAndAsksForNoName)
{
	listCharacters(3, 2, 0);
	openDeletion();
	// The connection drops before the first frame, so the window never asks for the name.
	m_zone.getPeer().close();
	ASSERT_TRUE(pumpUntil([&] { return topName() == "AccountWindow"; }, &frame));
	EXPECT_FALSE(NotifyWindow::isOpen());
	EXPECT_TRUE(textRequests().empty());
	EXPECT_FALSE(m_platform.textInputActive);
}

TEST_F(CharacterManagementTest, theServersAnswerLeadsToSelectionOrToCreationWhenNoneIsLeft)
{
	PlayerChanges changes;
	// Listens for player changes on the session to see whether a deletion clears the player.
	PlayerChangedEvent::get().subscribe(*m_session, &changes, &PlayerChanges::on);

	// Three characters: selection at its first row, two listed.
	listCharacters(3, 3, 1);
	openDeletion();
	frame();
	// changes stays empty: this deletion does not change the player.
	serverDeletes(0, [&] { return m_model->getCharacters().size() == 2; });
	ASSERT_EQ(topName(), "SelectCharacterWindow");
	SelectCharacterWindow const & selection = static_cast<SelectCharacterWindow &>(*WindowManager::getTopWindow());
	EXPECT_EQ(selection.getPageIndex(), 0);
	EXPECT_EQ(selection.getSelectedIndex(), 0);
	EXPECT_TRUE(changes.players.empty());
	WindowManager::removeAllWindows();

	// The last one, the player's: creation without a page to return to, and no player.
	listCharacters(3, 1, 0);
	sendPlayer();
	// The player is the character deleted.
	PlayerBaselines deleted;
	memcpy(deleted.characterId, uniqueIdOf(0).getBytes(), sizeof(deleted.characterId));
	unpackPlayerBaselines(*m_model->getPlayer(), deleted);
	// Cleared so that only the deletion's change is counted.
	changes.players.clear();
	openDeletion();
	frame();
	serverDeletes(0, [&] { return m_model->getCharacters().empty(); });
	ASSERT_EQ(topName(), "CreateCharacterWindow");
	CreateCharacterWindow const & creation = static_cast<CreateCharacterWindow &>(*WindowManager::getTopWindow());
	EXPECT_EQ(creation.getReturnPageIndex(), -1);
	EXPECT_EQ(creation.getReturnSelectedIndex(), -1);
	// The deletion clears the player once, announced with no player.
	EXPECT_EQ(changes.players, (std::vector<bool>{false}));
	EXPECT_FALSE(m_model->getPlayer());
	PlayerChangedEvent::get().unsubscribe(*m_session, &changes, &PlayerChanges::on);
}

TEST_F(CharacterManagementTest, renamingSendsTheTypedNameAndMovesOnAfterSuccess)
{
	// The window that a rename returns to and the window expected on top after success; an empty
	// return leads to LobbyMainWindow and "lobby_host" leads to LobbyHostWindow.
	struct Case
	{
		char const * returnWindow;
		char const * next;
	};
	// "purchasePremiumCharacterWindowEnabled" unset.
	for (Case const & item : std::vector<Case>{{"", "LobbyMainWindow"}, {"lobby_host", "LobbyHostWindow"}})
	{
		SCOPED_TRACE(item.next);
		listCharacters(3, 1, 0);
		sendPlayer();
		// Opening the rename window dresses a display copy of the player in its scene.
		RenameCharacterWindow & window = *new RenameCharacterWindow(staticData(), m_model, item.returnWindow);
		EXPECT_TRUE(window.getScene().getFocusCopy());
		window.processUiEvent(CrcString("playerRename|InputName"), 0.0f);
		// The field is open once.
		window.processUiEvent(CrcString("playerRename|InputName"), 0.0f);
		EXPECT_EQ(textRequests().size(), 1u);
		m_platform.answerTextInput("zed9");
		// The typed name is cleaned: "zed9" loses the digit and gets a capital, and "mARIa9" later
		// becomes "Maria".
		EXPECT_EQ(window.getString(CrcString("playerRename|newName")), "Zed");
		EXPECT_TRUE(window.getBoolean(CrcString("playerRename|canRename")));
		// "Rename" opens the field again and submits what is typed.
		window.processUiEvent(CrcString("playerRename|Rename"), 0.0f);
		EXPECT_EQ(textRequests().size(), 2u);
		m_platform.answerTextInput("mARIa9");
		EXPECT_EQ(window.getString(CrcString("playerRename|newName")), "Maria");
		// State 1: a RenameCharacter request is out and the window waits.
		EXPECT_EQ(window.getRequestState(), 1);
		// Waiting: a second touch sends nothing more.
		window.processUiEvent(CrcString("playerRename|Rename"), 0.0f);
		m_platform.answerTextInput("other");
		std::vector<std::string> const renames = sent("RenameCharacter");
		ASSERT_EQ(renames.size(), 1u);
		// The payload starts with the character's id and carries the cleaned name.
		EXPECT_EQ(renames[0].substr(0, UniqueId::cms_size), idOf(0));
		EXPECT_NE(renames[0].find("Maria"), std::string::npos);

		// The success answer sets state 2, but the window moves on only at the next frame.
		serverSends({ZoneFrame{"RenameCharacterResponse", WireBuilder().u32(0).u16(0).bytes()}}, [&] { return window.getRequestState() == 2; });
		EXPECT_FALSE(window.isTransitioning());
		frame();
		EXPECT_EQ(topName(), item.next);
		WindowManager::removeAllWindows();
		// Cleared so that the next case counts only its own text requests.
		m_platform.calls.clear();
	}
}

TEST_F(CharacterManagementWithPremiumPurchaseTest, aSuccessfulRenameOffersThePremiumCharacterPurchase)
{
	// The subclass's extra configuration has taken effect.
	ASSERT_TRUE(ClientGameConfig::getPurchasePremiumCharacterWindowEnabled());
	listCharacters(3, 1, 0);
	sendPlayer();
	RenameCharacterWindow & window = *new RenameCharacterWindow(staticData(), m_model, "lobby_host");
	window.processUiEvent(CrcString("playerRename|Rename"), 0.0f);
	m_platform.answerTextInput("zed");
	ASSERT_EQ(sent("RenameCharacter").size(), 1u);

	serverSends({ZoneFrame{"RenameCharacterResponse", WireBuilder().u32(0).u16(0).bytes()}}, [&] { return window.getRequestState() == 2; });
	frame();
	// With the flag on, success leads to the purchase window instead of the return window.
	EXPECT_EQ(topName(), "PurchasePremiumCharacterWindow");
}

TEST_F(CharacterManagementTest, aRefusedRenameReopensRenamingAndAnInvalidNameSendsNothing)
{
	listCharacters(3, 1, 0);
	sendPlayer();
	RenameCharacterWindow & window = *new RenameCharacterWindow(staticData(), m_model, "lobby_main");
	window.processUiEvent(CrcString("playerRename|InputName"), 0.0f);
	// InputName only fills in the name: the state stays 0 and nothing is sent.
	m_platform.answerTextInput("zed");
	EXPECT_EQ(window.getRequestState(), 0);
	window.processUiEvent(CrcString("playerRename|SubmitNameEvenIfUnchanged"), 0.0f);
	EXPECT_EQ(window.getRequestState(), 1);
	EXPECT_EQ(sent("RenameCharacter").size(), 1u);

	// A refusal opens a notice whose follow-up is a new rename window with the same return window
	// and a fresh request state.
	RenameCharacterResponseEvent::fire(*m_session, CrcString("rename_fail"), {});
	ASSERT_TRUE(window.isTransitioning());
	ASSERT_EQ(topName(), "NotifyWindow");
	NotifyWindow const & notice = static_cast<NotifyWindow &>(*WindowManager::getTopWindow());
	EXPECT_EQ(notice.getText(), "Taken.");
	RenameCharacterWindow const & fresh = static_cast<RenameCharacterWindow const &>(*notice.getFollowUpWindow());
	EXPECT_NE(&fresh, &window);
	EXPECT_EQ(fresh.getReturnWindow(), "lobby_main");
	EXPECT_EQ(fresh.getRequestState(), 0);
}

TEST_F(CharacterManagementTest, renamingAsksNoNameWithoutThePlatinumAndSendsTheSameNameOnlyWhenToldEvenIfUnchanged)
{
	// The selected character's rename costs 5 platinum; the account holds 4.
	serverSends({ZoneFrames::characterList(3, idOf(0), {ZoneFrames::CharacterEntry{idOf(0), wireTypeId("object/avatar.obt"), "Ann", 10, 5}})},
		[&] { return m_model->getSelectedCharacterRenameCost() == 5; });
	sendPlayer();
	// The player's name becomes "Ann", which the rename field starts with.
	SetNameEvent::fire(*m_model->getPlayer(), "Ann");
	m_model->setPlatinumTotals(4, 0);
	RenameCharacterWindow & window = *new RenameCharacterWindow(staticData(), m_model, "lobby_main");
	EXPECT_EQ(window.getInteger(CrcString("playerRename|renameCost")), 5);
	EXPECT_FALSE(window.getBoolean(CrcString("playerRename|canRename")));
	for (char const * const command : {"playerRename|Rename", "playerRename|InputName"})
		window.processUiEvent(CrcString(command), 0.0f);
	// Neither command opens text input while the cost cannot be paid.
	EXPECT_TRUE(textRequests().empty());
	EXPECT_FALSE(m_platform.textInputActive);

	// Exactly the cost is enough, and canRename follows the new totals without reopening the
	// window.
	m_model->setPlatinumTotals(5, 0);
	EXPECT_TRUE(window.getBoolean(CrcString("playerRename|canRename")));
	window.processUiEvent(CrcString("playerRename|Rename"), 0.0f);
	// The field starts at the current name and takes up to 13 characters.
	EXPECT_EQ(textRequests(), (std::vector<std::string>{"requestTextInput(0,Ann," + ClientGameConfig::getEnterCharacterNameText() + ",13,true)"}));
	// The current name typed again asks nothing of the server ...
	m_platform.answerTextInput("ann");
	EXPECT_EQ(window.getString(CrcString("playerRename|newName")), "Ann");
	EXPECT_EQ(window.getRequestState(), 0);
	EXPECT_TRUE(sent("RenameCharacter").empty());
	// ... unless the page submits it as it is.
	window.processUiEvent(CrcString("playerRename|SubmitNameEvenIfUnchanged"), 0.0f);
	EXPECT_EQ(window.getRequestState(), 1);
	std::vector<std::string> const renames = sent("RenameCharacter");
	ASSERT_EQ(renames.size(), 1u);
	EXPECT_EQ(renames[0].substr(0, UniqueId::cms_size), idOf(0));
	EXPECT_NE(renames[0].find("Ann"), std::string::npos);
}

TEST_F(CharacterManagementTest, anInvalidNameNeverReachesTheServerAndIsReportedAsSuch)
{
	listCharacters(3, 1, 0);
	sendPlayer();
	RenameCharacterWindow & window = *new RenameCharacterWindow(staticData(), m_model, "lobby_main");
	window.processUiEvent(CrcString("playerRename|Rename"), 0.0f);
	// "zz" is refused on the client: a notice opens and nothing is sent.
	m_platform.answerTextInput("zz");
	EXPECT_EQ(window.getRequestState(), 0);
	EXPECT_TRUE(window.isTransitioning());
	EXPECT_EQ(topName(), "NotifyWindow");
	EXPECT_TRUE(sent("RenameCharacter").empty());
}

TEST_F(CharacterManagementTest, aRandomNameIsAskedOfTheServerAndBecomesTheNewName)
{
	listCharacters(3, 1, 0);
	sendPlayer();
	RenameCharacterWindow & window = *new RenameCharacterWindow(staticData(), m_model, "lobby_main");
	window.processUiEvent(CrcString("playerRename|GenerateRandomName"), 0.0f);
	// The name comes from the server, delivered later as CharacterNameReceivedEvent.
	EXPECT_EQ(sent("CharacterNameRequest").size(), 1u);
	CharacterNameReceivedEvent::fire(*m_session, "Brom");
	EXPECT_EQ(window.getString(CrcString("playerRename|newName")), "Brom");
}

TEST_F(CharacterManagementTest, customizationSendsTheSelectionOnceAndMovesOnToRenaming)
{
	// Items of the hair's slot: the copy tries each on in place of the other.
	for (char const * const name : {"short", "long"})
	{
		// Two items for the hair slot, written as the item files that the creation table refers
		// to.
		ItemTemplateFile file;
		file.name = name;
		file.slots = {"hair"};
		m_data.writeFile(std::string("item/") + name + ".itm", file.tree().toIff());
	}
	loadCreationTable([] {
		DataFileBuilder tree;
		// One class whose customization has a hair category with the options short and long, in
		// that order, so option 0 is short.
		tree.form("CHAR").form("0014").form("CLAS").chunk("DATA").str("object/avatar.obt").str("object/dressed.obt").str("").str("").str("").str("warrior").str("").i32(0).i32(0).i32(0).end();
		tree.chunk("ITEM").end().form("CUST").form("CATE").chunk("DATA").str("hair").end();
		tree.chunk("SUBC").str("short").str("").str("item/short.itm").end();
		tree.chunk("SUBC").str("long").str("").str("item/long.itm").end();
		tree.end().end().chunk("QEST").end().chunk("DESC").end().end().end().end();
		return tree.toIff();
	}());
	listCharacters(3, 1, 0);
	sendPlayer();
	CustomizeCharacterWindow & window = *new CustomizeCharacterWindow(staticData(), m_model, "lobby_main");
	std::shared_ptr<Object> const first = window.getScene().getFocusCopy();
	ASSERT_TRUE(first);

	// +1 then -1 on a category not chosen yet: recorded at its first option, which the copy
	// wears; each change dresses a new copy.
	window.processUiEvent(CrcString("customizeCharacter|NextCustomization_hair"), 0.0f);
	// An unset category counts as option 0, so Next selects option 1 and the copy wears long.
	std::shared_ptr<Object> const second = window.getScene().getFocusCopy();
	EXPECT_EQ(dressedIn(window.getScene()), (std::vector<std::string>{"item/long.itm"}));
	window.processUiEvent(CrcString("customizeCharacter|PreviousCustomization_hair"), 0.0f);
	ASSERT_EQ(window.getSelection().count(CrcString("hair")), 1u);
	EXPECT_EQ(window.getSelection().at(CrcString("hair")).option, 0);
	EXPECT_NE(second, first);
	EXPECT_NE(window.getScene().getFocusCopy(), second);
	EXPECT_EQ(dressedIn(window.getScene()), (std::vector<std::string>{"item/short.itm"}));

	window.processUiEvent(CrcString("customizeCharacter|SubmitCustomizations"), 0.0f);
	EXPECT_EQ(window.getRequestState(), 1);
	// The waiting page may let a second touch through: it sends nothing.
	window.processUiEvent(CrcString("customizeCharacter|SubmitCustomizations"), 0.0f);
	std::vector<std::string> const requests = sent("CustomizeCharacter");
	ASSERT_EQ(requests.size(), 1u);
	// The payload is the id, a count of 1, the category name and option index 0.
	EXPECT_EQ(requests[0], idOf(0) + WireBuilder().u16(1).str("hair").u32(0).bytes());

	// Success: renaming on the next frame, not at once.
	CustomizeCharacterResponseEvent::fire(*m_session, CrcString(), {});
	EXPECT_FALSE(window.isTransitioning());
	frame();
	EXPECT_EQ(topName(), "RenameCharacterWindow");
	EXPECT_EQ(static_cast<RenameCharacterWindow &>(*WindowManager::getTopWindow()).getReturnWindow(), "lobby_main");
}

TEST_F(CharacterManagementTest, customizationWithoutAChangeOrAPlayerAndItsRefusal)
{
	listCharacters(3, 1, 0);
	// No sendPlayer here, so the window has no player.
	CustomizeCharacterWindow & window = *new CustomizeCharacterWindow(staticData(), m_model, "lobby_main");
	// No player: stepping and randomising change nothing.
	window.processUiEvent(CrcString("customizeCharacter|NextCustomization_hair"), 0.0f);
	window.processUiEvent(CrcString("customizeCharacter|RandomizeCustomizations"), 0.0f);
	EXPECT_TRUE(window.getSelection().empty());

	window.processUiEvent(CrcString("customizeCharacter|SubmitCustomizations"), 0.0f);
	// An empty selection is still sent, with a count of 0.
	EXPECT_EQ(sent("CustomizeCharacter"), (std::vector<std::string>{idOf(0) + WireBuilder().u16(0).bytes()}));

	// A refusal also leads on to renaming, through a notice.
	CustomizeCharacterResponseEvent::fire(*m_session, CrcString("customize_fail"), {});
	ASSERT_TRUE(window.isTransitioning());
	ASSERT_EQ(topName(), "NotifyWindow");
	NotifyWindow const & notice = static_cast<NotifyWindow &>(*WindowManager::getTopWindow());
	EXPECT_EQ(notice.getText(), "No.");
	EXPECT_EQ(std::string(notice.getFollowUpWindow()->getName()), "RenameCharacterWindow");
}

TEST_F(CharacterManagementTest, theirHelpersAnswerTheirDomainsInTheirOrderTheWaitingPagesToo)
{
	using namespace HostedHelpersTestKit;
	listCharacters(3, 1, 0);
	sendPlayer();
	// Each window is checked against its hosted helpers in the listed order; the deletion window
	// has only the waiting page's.
	expectHosted(openDeletion(), {wait()});
	expectHosted(*new RenameCharacterWindow(staticData(), m_model, "lobby_main"), {playerRename(), systemMessage(), tutorial(), wait()});
	expectHosted(*new CustomizeCharacterWindow(staticData(), m_model, "lobby_main"), {tutorial(), wait()});
}
