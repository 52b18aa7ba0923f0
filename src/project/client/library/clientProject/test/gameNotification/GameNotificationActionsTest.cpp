// The notices' actions and their settings: what each does for the player it acts on, the
// settings blocks from hand-made bytes and back, their editing groups and their warnings.
#include "GameNotificationTestKit.h"
#include "GameNotificationFixture.h"

#include "shared/gameNotification/action/OpenInformationWindowGameNotificationAction.h"
#include "shared/gameNotification/action/ShowMissionCampaignGameNotificationAction.h"
#include "shared/gameNotification/action/ShowStatusWindowGameNotificationAction.h"
#include "shared/mission/MissionProgressEvents.h"
#include "shared/window/GameNotificationInformationWindow.h"

#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

#include "shared/data/DataEncoder.h"

#include "starterDataKit/StarterDataKit.h"

#include <string>
#include <vector>

namespace GameNotificationActionsTestNamespace
{
	using namespace GameNotificationTestKit;

	// SetUp writes this file as a 480 by 320 page with "GameNotificationInformation" as its last
	// field. The action tests open it, and validation accepts it with no warning.
	char const * const cs_informationPage = "ui/notification/welcome.uip";
	// SetUp writes this file with "inventory" in the same place. Validation reports it as a page
	// of another domain, and the settings still keep it.
	char const * const cs_otherDomainPage = "ui/notification/other.uip";

	// What the player object hears, in order, and its answer on being in a dungeon of the
	// player-versus-environment kind.
	class PlayerEar
	{
	public:
		// Subscribes the three handlers keyed on the given player object. Events and the dungeon
		// query sent for that player then land in this ear.
		explicit PlayerEar(Object & player) : m_player(player)
		{
			CampaignSelectedEvent::get().subscribe(m_player, this, &PlayerEar::onCampaignSelected);
			ShowStatusWindowEvent::get().subscribe(m_player, this, &PlayerEar::onShowStatusWindow);
			GetPlayerInPveDungeonQuery::get().subscribe(m_player, this, &PlayerEar::answerInPveDungeon);
		}

		// Unsubscribes with the same object, the same this and the same member pointers that
		// subscribe used. No handler is left pointing at an ear whose test body has ended.
		~PlayerEar()
		{
			CampaignSelectedEvent::get().unsubscribe(m_player, this, &PlayerEar::onCampaignSelected);
			ShowStatusWindowEvent::get().unsubscribe(m_player, this, &PlayerEar::onShowStatusWindow);
			GetPlayerInPveDungeonQuery::get().unsubscribe(m_player, this, &PlayerEar::answerInPveDungeon);
		}

		// Copying is deleted because the subscriptions are keyed on this. A copy would
		// unsubscribe, on destruction, handlers it never subscribed.
		PlayerEar(PlayerEar const &) = delete;
		PlayerEar & operator=(PlayerEar const &) = delete;

		// One line per event, in arrival order, either "campaign <name> <rank>" or "status
		// <page>|<context>|<template>|<value>". A test can then compare the whole sequence at
		// once.
		std::vector<std::string> heard;
		// The answer given to the dungeon query. The campaign test shows that false ends in the
		// host status page and true ends in the panel of its settings page.
		bool inPveDungeon = false;

	private:
		void onCampaignSelected(CrcString const & campaign, int32 const rank) { heard.push_back("campaign " + campaign.getStdString() + " " + std::to_string(rank)); }

		// Empty context and template leave the separators side by side, so the host page with
		// value 0 reads "status lobby_host|||0".
		void onShowStatusWindow(std::string const & page, std::string const & context, CrcString const & objectTemplate, int32 const value)
		{
			heard.push_back("status " + page + "|" + context + "|" + objectTemplate.getStdString() + "|" + std::to_string(value));
		}

		bool answerInPveDungeon() { return inPveDungeon; }

		// A reference, so the player must outlive the ear; the fixture's player does.
		Object & m_player;
	};

	class GameNotificationActionsTest : public GameNotificationFixture
	{
	protected:
		void SetUp() override
		{
			// The base set-up runs first because the page files are written through its kit.
			GameNotificationFixture::SetUp();
			// An empty page is opened and closed, then written as XML at the information page's
			// path for the actions to fetch.
			DataFileBuilder information;
			UiPageTestKit::openPage(information, 480, 320, "GameNotificationInformation");
			UiPageTestKit::closePage(information);
			m_kit.writeFile(cs_informationPage, information.toXml());
			DataFileBuilder other;
			UiPageTestKit::openPage(other, 480, 320, "inventory");
			UiPageTestKit::closePage(other);
			m_kit.writeFile(cs_otherDomainPage, other.toXml());
		}

		// The top window, when it is an information panel.
		static GameNotificationInformationWindow * topPanel()
		{
			// Gives null when there is no top window or when the top one is of another kind.
			return dynamic_cast<GameNotificationInformationWindow *>(WindowManager::getTopWindow());
		}

		static int countWindows()
		{
			int count = 0;
			// Walks the chain from the top window through getNext. Comparing counts tells whether
			// an action opened a window.
			for (Window const * window = WindowManager::getTopWindow(); window; window = window->getNext())
				++count;
			return count;
		}

		// Opens the bytes from memory under the name "settings", default-constructs the settings,
		// and lets the given read function fill them. The result is returned by value.
		template <typename Settings>
		static Settings readBack(std::string const & bytes, void (*read)(Settings &, DataFileReadInterface &))
		{
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("settings", bytes.data(), static_cast<int32>(bytes.size()));
			Settings settings;
			read(settings, *reader);
			return settings;
		}

		// A fresh player per test, held shared because the actions are created with it.
		std::shared_ptr<Object> const m_player = std::make_shared<Object>();
	};
}

using namespace GameNotificationActionsTestNamespace;

TEST_F(GameNotificationActionsTest, theStatusWindowActionCarriesItsSettingsContextUnlessOverridden)
{
	PlayerEar ear(*m_player);
	ShowStatusWindowGameNotificationActionSerializer::Settings settings;
	settings.windowName = "friends";
	settings.context = "list";
	settings.objectTemplate = CrcString("object/friend.obt");
	// An empty context falls back to the settings' "list", and the value 7 passes through
	// unchanged.
	ShowStatusWindowGameNotificationActionSerializer::create(settings, m_player, "", 7)->execute();
	// A non-empty context such as "12:3" replaces the settings' context; the window name and
	// template still come from the settings.
	ShowStatusWindowGameNotificationActionSerializer::create(settings, m_player, "12:3", 0)->execute();
	EXPECT_EQ(ear.heard, (std::vector<std::string>{"status friends|list|object/friend.obt|7", "status friends|12:3|object/friend.obt|0"}));
	// Without a player it does nothing.
	ShowStatusWindowGameNotificationActionSerializer::create(settings, nullptr, "", 1)->execute();
	// Still the two lines from above.
	EXPECT_EQ(ear.heard.size(), 2u);
}

TEST_F(GameNotificationActionsTest, theCampaignActionSelectsTheCampaignThenOpensTheHostPageOrOutsideTheMapTheWarning)
{
	PlayerEar ear(*m_player);
	ShowMissionCampaignGameNotificationActionSerializer::Settings settings;
	settings.uiPage = CrcString(cs_informationPage);
	// One action, executed twice. The settings' page is the one shown only when the player is in
	// the dungeon.
	std::shared_ptr<GameNotificationAction> const action = ShowMissionCampaignGameNotificationActionSerializer::create(settings, m_player, CrcString("campaign/forest"), 3);
	// Counted before, so the first run can be shown to open no window.
	int const windowsBefore = countWindows();
	action->execute();
	// The campaign is selected first, then the host status page is asked for with empty context
	// and template and value 0.
	EXPECT_EQ(ear.heard, (std::vector<std::string>{"campaign campaign/forest 3", "status lobby_host|||0"}));
	EXPECT_EQ(countWindows(), windowsBefore);

	// In a dungeon of the player-versus-environment kind: the warning page instead.
	ear.heard.clear();
	ear.inPveDungeon = true;
	// In the dungeon the campaign is still selected, but no status request follows.
	action->execute();
	EXPECT_EQ(ear.heard, std::vector<std::string>{"campaign campaign/forest 3"});
	ASSERT_TRUE(topPanel());
	EXPECT_EQ(topPanel()->getPage(), UiPageList::fetch(CrcString(cs_informationPage)));

	// Without a player it does nothing.
	ear.heard.clear();
	// A null player gives no events.
	ShowMissionCampaignGameNotificationActionSerializer::create(settings, nullptr, CrcString("campaign/forest"), 3)->execute();
	EXPECT_TRUE(ear.heard.empty());
	// The panel from the dungeon run is the one extra window, so the null-player run added none.
	EXPECT_EQ(countWindows(), windowsBefore + 1);
}

TEST_F(GameNotificationActionsTest, theInformationActionOpensItsPanelWhoseStatusCommandGoesToThePlayer)
{
	PlayerEar ear(*m_player);
	OpenInformationWindowGameNotificationActionSerializer::Settings settings;
	settings.uiPage = CrcString(cs_informationPage);
	OpenInformationWindowGameNotificationActionSerializer::create(settings, m_player)->execute();
	GameNotificationInformationWindow * const panel = topPanel();
	ASSERT_TRUE(panel);
	EXPECT_EQ(panel->getPage(), UiPageList::fetch(CrcString(cs_informationPage)));
	// The part after "SwitchToStatusPage_" becomes the status page asked for on the player. Here
	// that is "inventory" with empty context and template and value 0.
	panel->processUiEvent(CrcString("gameNotificationInformation|SwitchToStatusPage_inventory"), 1.0f);
	EXPECT_EQ(ear.heard, std::vector<std::string>{"status inventory|||0"});

	// Without a player, and with a page that does not exist: the default page, and a
	// command that goes nowhere.
	settings.uiPage = CrcString("ui/notification/missing.uip");
	OpenInformationWindowGameNotificationActionSerializer::create(settings, nullptr)->execute();
	ASSERT_TRUE(topPanel());
	// A second panel is on top, not the first one reused.
	EXPECT_NE(topPanel(), panel);
	// A page path with no file falls back to the window's default page.
	EXPECT_EQ(topPanel()->getPage(), UiPageList::fetch(CrcString(GameNotificationInformationWindow::cms_defaultPageName)));
	topPanel()->processUiEvent(CrcString("gameNotificationInformation|SwitchToStatusPage_inventory"), 1.0f);
	// With no player the command reaches no one, so the ear still holds its single line.
	EXPECT_EQ(ear.heard.size(), 1u);
}

TEST_F(GameNotificationActionsTest, settingsBlocksFromHandMadeBytesAndBack)
{
	// The page families: FORM family > CHUNK "0000": string uiPage.
	for (char const * const family : {"OIWA", "SMNA"})
	{
		// Names the family in any failure inside this loop.
		SCOPED_TRACE(family);
		DataFileBuilder tree;
		// The string carries the label "uiPage", which describe and readBack use to match fields.
		tree.form(family).chunk("0000").str(cs_informationPage, "uiPage").end().end();
		std::string const bytes = tree.toIff();
		CrcString page;
		std::string written;
		// The family tag picks the serializer; both read and write the same one-string layout.
		if (std::string(family) == "OIWA")
		{
			OpenInformationWindowGameNotificationActionSerializer::Settings const read = readBack(bytes, &OpenInformationWindowGameNotificationActionSerializer::read);
			page = read.uiPage;
			written = StarterDataKit::makeDataFile([&read](DataFileWriteInterface & writer) { OpenInformationWindowGameNotificationActionSerializer::write(read, writer); });
		}
		else
		{
			ShowMissionCampaignGameNotificationActionSerializer::Settings const read = readBack(bytes, &ShowMissionCampaignGameNotificationActionSerializer::read);
			page = read.uiPage;
			written = StarterDataKit::makeDataFile([&read](DataFileWriteInterface & writer) { ShowMissionCampaignGameNotificationActionSerializer::write(read, writer); });
		}
		EXPECT_EQ(page.getStdString(), cs_informationPage);
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("written", written.data(), static_cast<int32>(written.size()));
		// Reading what was written with the tree's own layout must describe the same as the
		// hand-made tree.
		EXPECT_EQ(tree.readBack(*reader), tree.describe());
	}

	DataFileBuilder status;
	// Three labelled strings in the order windowName, context, objectTemplate.
	status.form("SSWA").chunk("0000").str("friends", "windowName").str("list", "context").str("object/friend.obt", "objectTemplate").end().end();
	ShowStatusWindowGameNotificationActionSerializer::Settings const read = readBack(status.toIff(), &ShowStatusWindowGameNotificationActionSerializer::read);
	EXPECT_EQ(read.windowName, "friends");
	EXPECT_EQ(read.context, "list");
	EXPECT_EQ(read.objectTemplate, CrcString("object/friend.obt"));
	std::string const written = StarterDataKit::makeDataFile([&read](DataFileWriteInterface & writer) { ShowStatusWindowGameNotificationActionSerializer::write(read, writer); });
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("written", written.data(), static_cast<int32>(written.size()));
	EXPECT_EQ(status.readBack(*reader), status.describe());

	DataFileBuilder newer;
	// A chunk tagged "0001" instead of "0000" must end the program with the tag named.
	newer.form("SSWA").chunk("0001").str("friends").str("").str("").end().end();
	EXPECT_FATAL(readBack(newer.toIff(), &ShowStatusWindowGameNotificationActionSerializer::read), "unknown version tag 0001");
	DataFileBuilder newerPage;
	newerPage.form("OIWA").chunk("0001").str(cs_informationPage).end().end();
	EXPECT_FATAL(readBack(newerPage.toIff(), &OpenInformationWindowGameNotificationActionSerializer::read), "unknown version tag 0001");
}

TEST_F(GameNotificationActionsTest, settingsGoThroughTheirEditingGroupsAndClearToEmpty)
{
	ShowStatusWindowGameNotificationActionSerializer::Settings status;
	status.windowName = "friends";
	status.context = "list";
	status.objectTemplate = CrcString("object/friend.obt");
	DataEncoder encoder;
	// Both serializers write into one encoder, each under its own named group, so neither
	// overwrites the other.
	ShowStatusWindowGameNotificationActionSerializer::encodeData(status, encoder);
	OpenInformationWindowGameNotificationActionSerializer::Settings information;
	information.uiPage = CrcString(cs_informationPage);
	OpenInformationWindowGameNotificationActionSerializer::encodeData(information, encoder);
	EXPECT_TRUE(encoder.hasEntry("ShowStatusWindow"));
	EXPECT_TRUE(encoder.hasEntry("OpenInformationWindow"));
	DataEncoder group;
	ASSERT_TRUE(encoder.getSubEncoder("ShowStatusWindow", group));
	// Entries keep the order of the settings' fields, windowName first and objectTemplate third.
	EXPECT_EQ(group.getEntryName(0), "windowName");
	EXPECT_EQ(group.getEntryName(2), "objectTemplate");

	ShowStatusWindowGameNotificationActionSerializer::Settings decoded;
	// Each decodeData finds its own group in the shared encoder.
	ShowStatusWindowGameNotificationActionSerializer::decodeData(decoded, encoder);
	EXPECT_EQ(decoded.windowName, "friends");
	EXPECT_EQ(decoded.context, "list");
	EXPECT_EQ(decoded.objectTemplate, status.objectTemplate);
	OpenInformationWindowGameNotificationActionSerializer::Settings decodedPage;
	OpenInformationWindowGameNotificationActionSerializer::decodeData(decodedPage, encoder);
	EXPECT_EQ(decodedPage.uiPage, information.uiPage);
	// Without its group the settings stay.
	ShowMissionCampaignGameNotificationActionSerializer::Settings campaign;
	campaign.uiPage = CrcString("ui/kept.uip");
	// Nothing was encoded for the campaign settings, so decodeData leaves the kept page in place.
	ShowMissionCampaignGameNotificationActionSerializer::decodeData(campaign, encoder);
	EXPECT_EQ(campaign.uiPage, CrcString("ui/kept.uip"));
	// clear empties every field, strings and template alike.
	ShowMissionCampaignGameNotificationActionSerializer::clear(campaign);
	ShowStatusWindowGameNotificationActionSerializer::clear(decoded);
	EXPECT_TRUE(campaign.uiPage.isEmpty());
	EXPECT_TRUE(decoded.windowName.empty() && decoded.context.empty() && decoded.objectTemplate.isEmpty());
}

TEST_F(GameNotificationActionsTest, validationWarnsOfAPageOfAnotherDomainAndOfAMissingWindowName)
{
	CrcString const owner("FriendOnlineGameNotificationController");
	OpenInformationWindowGameNotificationActionSerializer::Settings information;
	information.uiPage = CrcString(cs_informationPage);
	// A page written with the right domain and a non-empty window name give no warning.
	OpenInformationWindowGameNotificationActionSerializer::validate(information, owner);
	ShowStatusWindowGameNotificationActionSerializer::Settings status;
	status.windowName = "friends";
	ShowStatusWindowGameNotificationActionSerializer::validate(status, owner);
	// takeWarnings hands over the collected warnings and empties them for the next check.
	EXPECT_TRUE(m_errors.takeWarnings().empty());

	ShowMissionCampaignGameNotificationActionSerializer::Settings other;
	other.uiPage = CrcString(cs_otherDomainPage);
	// This warning is prefixed with the owner's name and names the page's path.
	ShowMissionCampaignGameNotificationActionSerializer::validate(other, owner);
	status.windowName.clear();
	// An empty window name warns with the owner in brackets.
	ShowStatusWindowGameNotificationActionSerializer::validate(status, owner);
	EXPECT_EQ(m_errors.takeWarnings(), (std::vector<std::string>{
		"FriendOnlineGameNotificationController: tried to use 'ui/notification/other.uip' as a game notification information window, but it is not a page in the correct domain",
		"GameNotificationController [FriendOnlineGameNotificationController] has no associated window name."}));
	// The settings are kept.
	EXPECT_EQ(other.uiPage, CrcString(cs_otherDomainPage));
}
