// The friend labels and commands over the helpers' test session: the social manager's lists
// come from the zone handlers' events, the requests reach the loopback zone server and the
// names and passwords are typed into the recording platform's text entry.
#include "CharacterPagesTestKit.h"

#include "shared/ui/FriendUiHelper.h"

#include "shared/core/GameInstanceInfo.h"
#include "shared/game/SessionEvents.h"
#include "shared/game/SocialManager.h"

#include "shared/message/ChatMessages.h"

#include "shared/core/Crc.h"
#include "shared/core/Os.h"
#include "clientTestSupport/GraphicsInstalls.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/utility/PlatinumVendorTable.h"
#include "shared/window/PlatinumVendorWindow.h"
#include "shared/window/WindowManager.h"

#include <cstring>
#include <functional>

namespace FriendUiHelperTestNamespace
{
	using namespace CharacterPagesTestKitNamespace;

	int32 const cs_friendPageSize = 8;
	int32 const cs_friendCount = 20;
	char const * const cs_knightIcon = "icon/knight.icn";

	UniqueId friendId(uint8 const n)
	{
		uint8 bytes[UniqueId::cms_size];
		std::memset(bytes, n, sizeof(bytes));
		return UniqueId::fromBytes(bytes);
	}

	// Four friends online ("Alder" in the player's own game, "Birch" in a dungeon without an
	// instance, "Cedar" in another game with a password, "Dogwood" in another open game), then
	// sixteen offline ("Friend04" to "Friend19", one of an unknown class); the online ones sort
	// first, so the names give the list's order.
	std::vector<std::string> friendNames()
	{
		std::vector<std::string> names = {"Alder", "Birch", "Cedar", "Dogwood"};
		for (int32 i = 4; i < cs_friendCount; ++i)
			names.push_back("Friend" + std::string(i < 10 ? "0" : "") + std::to_string(i));
		return names;
	}

	uint32 const cs_dungeonId = 0x1234u;

	class FriendUiHelperTest : public StatusPagesFixture
	{
	protected:
		void SetUp() override
		{
			m_data.writeFile(cs_knightIcon, iconFile(cs_knightIcon));
			StatusPagesFixture::SetUp();
			useFriendPageSize(cs_friendPageSize);
			SessionTestKitNamespace::loadCharacterCreationTable(m_data, {"object/knight.obt", "object/mage.obt"}, {{"Knight", cs_knightIcon}, {"Mage", ""}});
			makePackedPlayer();
			ASSERT_TRUE(makeOther());
		}

		// The status pages with the friend page of that size and paging on.
		void useFriendPageSize(int32_t const size)
		{
			std::vector<int32_t> integers(18, 0);
			integers[0] = 3;
			integers[1] = 4;
			integers[2] = 5;
			integers[3] = cs_pageSize;
			integers[GameSettings::DI_friendPageSize - 2] = size;
			std::string const bytes = GameSettingsFile::make(0, true, {"menu", "inventory", "friends"}, 0, {}, integers);
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			m_settings = std::make_shared<GameSettings>(*reader, m_loader);
		}

		// The twenty friends, three requests ("Bram", the other player, among them) and two
		// ignored names, with the friends' presence.
		void fillLists(int32 const friends = cs_friendCount)
		{
			std::vector<FriendInfo> entries;
			std::vector<std::string> const names = friendNames();
			for (int32 i = 0; i < friends; ++i)
				// Friend 05 has a class the table does not hold.
				entries.push_back(FriendInfo{friendId(static_cast<uint8>(i + 1)), names[static_cast<size_t>(i)], static_cast<uint8>(i == 5 ? 9 : i % 2), static_cast<uint8>(10 + i), false});
			for (char const * const request : {"Bram", "Sorrel", "Tansy"})
				entries.push_back(FriendInfo{friendId(static_cast<uint8>(100 + entries.size())), request, 0, 7, true});
			SocialManagerFriendListBeginResponseEvent::get().fire(*m_session);
			SocialManagerFriendListSegmentResponseEvent::get().fire(*m_session, entries);
			SocialManagerFriendListEndResponseEvent::get().fire(*m_session);
			SocialManagerIgnoreListResponseEvent::get().fire(*m_session, std::vector<std::string>{"Grump", "Troll"});
			if (friends < 4)
				return;
			UniqueId const other = friendId(0x77);
			setPresence("Alder", GameInstanceInfo(static_cast<int32>(cs_dungeonId), 0, m_model->getZoneInstanceId(), false, 0, true));
			setPresence("Birch", GameInstanceInfo(static_cast<int32>(cs_dungeonId), 0, UniqueId(), false, 0, true));
			setPresence("Cedar", GameInstanceInfo(static_cast<int32>(cs_dungeonId), 0, other, true, 0, true));
			setPresence("Dogwood", GameInstanceInfo(static_cast<int32>(cs_dungeonId), 0, friendId(0x78), false, 0, true));
		}

		void setPresence(char const * const name, GameInstanceInfo const & game, bool const online = true)
		{
			SocialManagerFriendStatusResponseEvent::get().fire(*m_session, Crc::calculate(name), online, game);
		}

		SocialManager::FriendList const & friends() const
		{
			return m_model->getSocialManager()->getFriends();
		}

		// The frames of those names the zone received up to now, in order, as "name:payload".
		std::vector<std::string> framesNamed(std::vector<char const *> const & wireNames)
		{
			std::vector<std::string> frames;
			for (WireFrame const & frame : received())
				for (char const * const name : wireNames)
					if (frame.type == wireTypeId(name))
						frames.push_back(std::string(name) + ":" + frame.payload);
			return frames;
		}

		static std::string chatText(std::string const & payload)
		{
			return WireBuilder().str(payload).bytes();
		}

		static std::string idBytes(UniqueId const & id)
		{
			return std::string(reinterpret_cast<char const *>(id.getBytes()), UniqueId::cms_size);
		}

		static std::shared_ptr<UiImage const> image(UiParameterInterface & host, std::string const & label)
		{
			return host.getImage(CrcString(label));
		}
	};

	// A helper made by the test over the session's friends, recording what it hands its host.
	struct RecordingHost
	{
		bool textEntryOpen = false;
		std::string caption;
		std::shared_ptr<Object> subject;
		std::vector<std::string> keyboardCommands;
		std::vector<std::string> joins;

		std::shared_ptr<FriendUiHelper> make(std::shared_ptr<GameSettings> const & settings, std::shared_ptr<DynamicData> const & session)
		{
			std::shared_ptr<SocialManager::FriendsView> const view = std::make_shared<SocialManager::AllFriendsView>(*session->getSocialManager());
			return std::make_shared<FriendUiHelper>(settings, session, view, &subject, &textEntryOpen, &caption,
				[this](std::string const & command, std::string const & name) { keyboardCommands.push_back(command + "|" + name); },
				[this](UniqueId const & instance, std::string const & password) { joins.push_back(std::string(reinterpret_cast<char const *>(instance.getBytes()), 1) + "|" + password); });
		}
	};
}

using namespace FriendUiHelperTestNamespace;

TEST_F(FriendUiHelperTest, theLabelsAnswerFromTheSocialManagersListsPageByPage)
{
	fillLists();
	ASSERT_EQ(friends().size(), static_cast<size_t>(cs_friendCount));
	std::vector<std::string> const names = friendNames();
	for (size_t i = 0; i < names.size(); ++i)
		ASSERT_EQ(friends()[i].name.getStdString(), names[i]) << "the list sorts online first, then by name";
	StatusWindow & status = openStatusPage(m_other, "inventory");

	struct Case
	{
		char const * label;
		// "b" boolean, "i" integer, "s" string.
		char kind;
		std::string answer;
	};
	Case const firstPage[] = {
		{"friend|friendCount", 'i', "20"},
		{"friend|pendingFriendCount", 'i', "3"},
		{"friend|ignoreFriendCount", 'i', "2"},
		{"friend|friendsOnline", 'b', "1"},
		{"friend|hasPendingFriendRequest", 'b', "1"},
		{"friend|friendName_3", 's', "Dogwood"},
		{"friend|friendLevel_3", 'i', "13"},
		{"friend|friendClass_2", 's', "Knight"},
		{"friend|friendClass_3", 's', "Mage"},
		// Online in the player's own game.
		{"friend|friendOnline_0", 'b', "1"},
		{"friend|friendOnlineInValidInstance_0", 'b', "0"},
		{"friend|friendJoinable_0", 'b', "0"},
		// Online in a dungeon without an instance.
		{"friend|friendOnlineDungeonIsFull_1", 'b', "1"},
		{"friend|friendOnlineDungeonIsFull_0", 'b', "0"},
		{"friend|friendOnlineInValidInstance_2", 'b', "1"},
		{"friend|gameHasPassword_2", 'b', "1"},
		{"friend|gameHasPassword_3", 'b', "0"},
		{"friend|friendOnline_4", 'b', "0"},
		// The subject "Bram" has sent a request: not to be added, but to be ignored.
		{"friend|canAddFriend", 'b', "0"},
		{"friend|canIgnoreFriend", 'b', "1"},
		{"friend|friendIndex", 'i', "-1"},
		{"friend|pendingFriendIndex", 'i', "-1"},
		{"friend|ignoreFriendIndex", 'i', "-1"},
		{"friend|friendIsSelected_-1", 'b', "0"},
		{"friend|pendingFriendName_0", 's', "Bram"},
		{"friend|pendingFriendLevel_2", 'i', "7"},
		{"friend|ignoreFriendName_1", 's', "Troll"},
		{"friend|friendCanPageUp", 'b', "0"},
		{"friend|friendCanPageDown", 'b', "1"},
		{"friend|pendingFriendCanPageDown", 'b', "0"},
		{"friend|ignoreFriendCanPageDown", 'b', "0"},
		// Every row family at -1 and past the list.
		{"friend|friendAvailable_-1", 'b', "0"},
		{"friend|friendAvailable_20", 'b', "0"},
		{"friend|friendOnline_-1", 'b', "0"},
		{"friend|friendJoinable_20", 'b', "0"},
		{"friend|friendCampaignPurchasable_20", 'b', "0"},
		{"friend|friendDungeonAccessible_-1", 'b', "0"},
		{"friend|joinIsCreateAccessCategory_20", 'b', "0"},
		{"friend|pendingFriendAvailable_3", 'b', "0"},
		{"friend|pendingFriendOnline_-1", 'b', "0"},
		{"friend|ignoreFriendAvailable_2", 'b', "0"},
		{"friend|ignoreFriendIsSelected_-1", 'b', "0"},
		{"friend|friendLevel_-1", 'i', "0"},
		{"friend|pendingFriendLevel_3", 'i', "0"},
		{"friend|friendName_-1", 's', ""},
		{"friend|friendName_20", 's', ""},
		{"friend|pendingFriendName_3", 's', ""},
		{"friend|ignoreFriendName_2", 's', ""},
		{"friend|friendClass_20", 's', ""},
		{"friend|friendDungeonName_-1", 's', ""},
		{"friend|friendDungeonNoAccessReason_20", 's', ""},
		{"friend|friendDungeonNoAccessNotification_-1", 's', ""},
		{"friend|selectedFriendName", 's', ""},
	};
	auto const check = [&status](Case const & c) {
		SCOPED_TRACE(c.label);
		if (c.kind == 'b')
			EXPECT_EQ(flag(status, c.label) ? "1" : "0", c.answer);
		else if (c.kind == 'i')
			EXPECT_EQ(std::to_string(number(status, c.label)), c.answer);
		else
			EXPECT_EQ(text(status, c.label), c.answer);
	};
	for (Case const & c : firstPage)
		check(c);

	// An unknown class: no icon and no class name; a known one shows its class's icon.
	EXPECT_EQ(text(status, "friend|friendClass_5"), "");
	EXPECT_FALSE(image(status, "friend|friendIcon_5"));
	EXPECT_EQ(labelOf(image(status, "friend|friendIcon_4")), cs_knightIcon);
	EXPECT_FALSE(image(status, "friend|friendIcon_3")) << "the mage has no icon";
	EXPECT_FALSE(image(status, "friend|friendIcon_20"));
	EXPECT_EQ(labelOf(image(status, "friend|pendingFriendIcon_0")), cs_knightIcon);

	// Page 2 of pages of eight: row 3 is friend 19; the last page offers no page down.
	send(status, "friend|FriendPageDown");
	send(status, "friend|FriendPageDown");
	send(status, "friend|FriendPageDown");
	Case const lastPage[] = {
		{"friend|friendName_3", 's', "Friend19"},
		{"friend|friendAvailable_3", 'b', "1"},
		{"friend|friendAvailable_4", 'b', "0"},
		{"friend|friendCanPageDown", 'b', "0"},
		{"friend|friendCanPageUp", 'b', "1"},
	};
	for (Case const & c : lastPage)
		check(c);

	// A selection is an absolute index and survives paging; one past the list selects nobody.
	send(status, "friend|FriendSelect_1");
	EXPECT_EQ(number(status, "friend|friendIndex"), 17);
	EXPECT_TRUE(flag(status, "friend|friendIsSelected_1"));
	EXPECT_EQ(text(status, "friend|selectedFriendName"), "Friend17");
	send(status, "friend|FriendPageUp");
	EXPECT_FALSE(flag(status, "friend|friendIsSelected_1"));
	EXPECT_EQ(text(status, "friend|selectedFriendName"), "Friend17");
	send(status, "friend|FriendSelect_99");
	EXPECT_EQ(number(status, "friend|friendIndex"), 107);
	EXPECT_EQ(text(status, "friend|selectedFriendName"), "");
}

// The rows' answers are kept from frame to frame: every change they depend on shows at once
// and in the next frame.
TEST_F(FriendUiHelperTest, eachChangeARowDependsOnShowsInTheNextFrame)
{
	struct Case
	{
		char const * change;
		// "b" boolean, "i" integer, "s" string.
		char kind;
		char const * label;
		std::string before;
		std::string after;
		std::function<void(FriendUiHelper &, FriendUiHelper & other)> make;
	};
	auto const game = [](UniqueId const & instance, bool const password) { return GameInstanceInfo(static_cast<int32>(cs_dungeonId), 0, instance, password, 0, true); };
	Case const cases[] = {
		{"a friend's game becomes the player's", 'b', "friend|friendOnlineInValidInstance_3", "1", "0",
			[this, &game](FriendUiHelper &, FriendUiHelper &) { setPresence("Dogwood", game(m_model->getZoneInstanceId(), false)); }},
		// Cedar goes offline and sorts after Dogwood.
		{"a friend goes offline", 's', "friend|friendClass_2", "Knight", "Mage",
			[this, &game](FriendUiHelper &, FriendUiHelper &) { setPresence("Cedar", game(UniqueId(), false), false); }},
		{"the list is refreshed", 'b', "friend|friendAvailable_3", "1", "0",
			[this](FriendUiHelper &, FriendUiHelper &) { fillLists(2); }},
		{"a refresh begins", 's', "friend|friendName_0", "Alder", "",
			[this](FriendUiHelper &, FriendUiHelper &) { SocialManagerFriendListBeginResponseEvent::get().fire(*m_session); }},
		{"the server adds a friend", 's', "friend|friendClass_4", "Knight", "Mage",
			[this](FriendUiHelper &, FriendUiHelper &) { SocialManagerFriendListAddResponseEvent::get().fire(*m_session, FriendInfo{friendId(0x55), "Eve", 1, 30, false}); }},
		{"the server removes a friend", 's', "friend|friendClass_0", "Knight", "Mage",
			[this](FriendUiHelper &, FriendUiHelper &) { SocialManagerRemoveFriendResponseEvent::get().fire(*m_session, friendId(1)); }},
		{"a friend is ignored", 's', "friend|friendClass_0", "Knight", "Mage",
			[this](FriendUiHelper &, FriendUiHelper &) { SocialManagerAddToIgnoreListResponseEvent::get().fire(*m_session, std::string("Alder")); }},
		{"a friend is removed through this helper", 's', "friend|friendClass_0", "Knight", "Mage",
			[](FriendUiHelper & helper, FriendUiHelper &) { helper.processUiEvent(CrcString("friend|RemoveFriend_0"), 1.0f); }},
		{"a friend is removed through another host's helper", 's', "friend|friendClass_0", "Knight", "Mage",
			[](FriendUiHelper &, FriendUiHelper & other) { other.processUiEvent(CrcString("friend|RemoveFriend_0"), 1.0f); }},
		{"the page changes", 's', "friend|friendName_0", "Alder", "Friend08",
			[](FriendUiHelper & helper, FriendUiHelper &) { helper.processUiEvent(CrcString("friend|FriendPageDown"), 1.0f); }},
		{"a friend is selected", 'b', "friend|friendIsSelected_2", "0", "1",
			[](FriendUiHelper & helper, FriendUiHelper &) { helper.processUiEvent(CrcString("friend|FriendSelect_2"), 1.0f); }},
		{"the player enters the friend's game", 'b', "friend|friendOnlineInValidInstance_3", "1", "0",
			[this](FriendUiHelper &, FriendUiHelper &) { ZoneSetupEvent::fire(*m_session, CrcString(), 0, friendId(0x78), false, 0, {}, CrcString(), false); }},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.change);
		fillLists();
		RecordingHost host;
		RecordingHost otherHost;
		std::shared_ptr<FriendUiHelper> const helper = host.make(m_settings, m_model);
		std::shared_ptr<FriendUiHelper> const other = otherHost.make(m_settings, m_model);
		auto const answer = [&c, &helper]() -> std::string {
			CrcString const label(c.label);
			if (c.kind == 'b')
			{
				bool out = false;
				EXPECT_TRUE(helper->getBoolean(label, out));
				return out ? "1" : "0";
			}
			if (c.kind == 'i')
			{
				int32 out = 0;
				EXPECT_TRUE(helper->getInteger(label, out));
				return std::to_string(out);
			}
			std::string const * out = nullptr;
			EXPECT_TRUE(helper->getString(label, out));
			return out ? *out : "";
		};
		// Two frames, so that the answer is kept.
		Os::incrementFrameNumber();
		EXPECT_EQ(answer(), c.before);
		Os::incrementFrameNumber();
		EXPECT_EQ(answer(), c.before);
		c.make(*helper, *other);
		EXPECT_EQ(answer(), c.after) << "in the same frame";
		Os::incrementFrameNumber();
		EXPECT_EQ(answer(), c.after);
	}
}

TEST_F(FriendUiHelperTest, pageSizeZeroReadsTheRowItselfAndAFullSinglePageOffersNoPageDown)
{
	useFriendPageSize(0);
	fillLists();
	StatusWindow & status = openStatusPage(m_other, "inventory");
	send(status, "friend|FriendPageDown");
	EXPECT_FALSE(flag(status, "friend|friendCanPageDown"));
	EXPECT_EQ(text(status, "friend|friendName_3"), "Dogwood");
	EXPECT_EQ(text(status, "friend|friendName_19"), "Friend19");
	WindowManager::removeAllWindows();
	drain();

	useFriendPageSize(cs_friendPageSize);
	fillLists(8);
	StatusWindow & eight = openStatusPage(m_other, "inventory");
	EXPECT_EQ(number(eight, "friend|friendCount"), 8);
	EXPECT_FALSE(flag(eight, "friend|friendCanPageDown"));
	send(eight, "friend|FriendPageDown");
	EXPECT_EQ(text(eight, "friend|friendName_0"), friends()[0].name.getStdString());
}

TEST_F(FriendUiHelperTest, chatCommandsInvitationsAndTheListsCommandsReachTheServer)
{
	fillLists();
	StatusWindow & status = openStatusPage(m_other, "inventory");

	// A chat command: the command and the name, only to an online friend; the command is what
	// follows the last colon; without a row it names nobody.
	send(status, "friend|FriendCommand:/tell_2");
	send(status, "friend|FriendCommand:/tell_5");
	send(status, "friend|FriendCommand:/x:/invite_3");
	send(status, "friend|FriendCommand:/tell");
	send(status, "friend|FriendCommand:/tell_99999999999999");
	EXPECT_EQ(payloadsNamed("ChatFromClient"), (std::vector<std::string>{chatText("/tell Cedar"), chatText("/invite Dogwood")}));

	// Invitations carry the friend's id, only for an online friend.
	send(status, "friend|InviteFriend_3");
	send(status, "friend|InviteFriend_4");
	send(status, "friend|InviteFriend_-1");
	EXPECT_EQ(payloadsNamed("InviteFriend"), std::vector<std::string>{idBytes(friendId(4))});

	// Declining a request removes it; nothing is ignored. Rows past the end and no selection
	// do nothing.
	send(status, "friend|IgnoreFriend_1");
	EXPECT_EQ(payloadsNamed("RemoveFriend"), std::vector<std::string>{idBytes(friendId(121))});
	EXPECT_EQ(m_model->getSocialManager()->getFriendRequests().size(), 2u);
	EXPECT_EQ(m_model->getSocialManager()->getIgnoreList().size(), 2u);
	send(status, "friend|AcceptFriend_2");
	send(status, "friend|RemoveSelectedFriend");
	send(status, "friend|RemoveFriend_20");
	send(status, "friend|UnignoreFriend_2");
	std::vector<char const *> const social = {"AddFriend", "RemoveFriend", "AddToIgnoreList", "RemoveFromIgnoreList"};
	EXPECT_TRUE(framesNamed(social).empty());

	// The subject's commands name the player the screen shows.
	send(status, "friend|AcceptFriend_0");
	send(status, "friend|UnignoreFriend_1");
	send(status, "friend|FriendSelect_4");
	send(status, "friend|RemoveSelectedFriend");
	send(status, "friend|IgnoreFriend");
	EXPECT_EQ(framesNamed(social), (std::vector<std::string>{"AddFriend:" + chatText("Bram"), "RemoveFromIgnoreList:" + chatText("Troll"), "RemoveFriend:" + idBytes(friendId(5)), "AddToIgnoreList:" + chatText("Bram")}));
}

TEST_F(FriendUiHelperTest, aChatCommandPastTheLongestLineIsCutAtAWholeCharacter)
{
	fillLists();
	StatusWindow & status = openStatusPage(m_other, "inventory");
	// 509 bytes, then a two-byte letter across the 510th byte: the cut backs off to its start.
	std::string const command = "/" + std::string(508, 'a') + "\xC3\xA9";
	send(status, "friend|FriendCommand:" + command + "_2");
	// Two bytes short of the longest line, the letter is whole.
	send(status, "friend|FriendCommand:" + command.substr(1) + "_2");
	EXPECT_EQ(payloadsNamed("ChatFromClient"), (std::vector<std::string>{chatText(command.substr(0, 509)), chatText(command.substr(1))}));
}

TEST_F(FriendUiHelperTest, typedNamesAreNormalisedAndAnEmptyNameSendsNothing)
{
	fillLists();
	StatusWindow & status = openStatusPage(m_other, "inventory");
	struct Case
	{
		char const * command;
		std::string typed;
		char const * wireName;
		std::vector<std::string> sent;
	};
	Case const cases[] = {
		{"friend|AddFriendByName", "jOHN smith", "AddFriend", {chatText("Johnsmith")}},
		{"friend|AddFriendByName", "", "AddFriend", {}},
		{"friend|AddFriendByName", "42 !", "AddFriend", {}},
		// A friend's name asks for nothing.
		{"friend|AddFriendByName", "cedar", "AddFriend", {}},
		{"friend|IgnoreFriendByName", "gRUMPY", "AddToIgnoreList", {chatText("Grumpy")}},
		{"friend|IgnoreFriendByName", "", "AddToIgnoreList", {}},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(std::string(c.command) + " " + c.typed);
		m_platform.calls.clear();
		send(status, c.command);
		ASSERT_EQ(m_platform.getTextRequests().size(), 1u);
		EXPECT_NE(m_platform.getTextRequests()[0].find(ClientGameConfig::getEnterCharacterNameText()), std::string::npos);
		EXPECT_TRUE(status.isTextEntryOpen());
		// A second entry while one is open asks nothing.
		send(status, "friend|IgnoreFriendByName");
		EXPECT_EQ(m_platform.getTextRequests().size(), 1u);
		m_platform.answerTextInput(c.typed);
		EXPECT_FALSE(status.isTextEntryOpen());
		EXPECT_EQ(payloadsNamed(c.wireName), c.sent);
	}
}

TEST_F(FriendUiHelperTest, joiningAskedForAPasswordJoinsOnlyAFriendStillListed)
{
	fillLists();
	RecordingHost host;
	std::shared_ptr<FriendUiHelper> const helper = host.make(m_settings, m_model);

	// An open game joins at once; the own game and an instance-less dungeon do nothing.
	helper->processUiEvent(CrcString("friend|JoinFriend_3"), 1.0f);
	helper->processUiEvent(CrcString("friend|JoinFriend_1"), 1.0f);
	helper->processUiEvent(CrcString("friend|JoinFriend_20"), 1.0f);
	EXPECT_EQ(host.joins, std::vector<std::string>{"\x78|"});

	// A password game asks even while the host has another field open, and shows the caption.
	host.joins.clear();
	host.textEntryOpen = true;
	EXPECT_TRUE(helper->processUiEvent(CrcString("friend|JoinFriend_2"), 1.0f));
	EXPECT_EQ(helper->getPendingJoinFriend(), friendId(3));
	ASSERT_EQ(m_platform.getTextRequests().size(), 1u);
	EXPECT_NE(m_platform.getTextRequests()[0].find(ClientGameConfig::getEnterPasswordText()), std::string::npos);
	EXPECT_EQ(host.caption, ClientGameConfig::getPromptText("passwordCaptionText"));
	m_platform.answerTextInput("secret");
	EXPECT_EQ(host.joins, std::vector<std::string>{"\x77|secret"});
	EXPECT_FALSE(host.textEntryOpen);
	EXPECT_EQ(host.caption, "");
	EXPECT_EQ(helper->getPendingJoinFriend(), UniqueId());

	// Deactivating withdraws each prompt without calling back; the host clears its flag.
	host.joins.clear();
	for (char const * const command : {"friend|JoinFriend_2", "friend|AddFriendByName", "friend|IgnoreFriendByName"})
	{
		SCOPED_TRACE(command);
		host.textEntryOpen = false;
		helper->processUiEvent(CrcString(command), 1.0f);
		EXPECT_TRUE(m_platform.isTextInputActive());
		helper->deactivate();
		EXPECT_FALSE(m_platform.isTextInputActive());
		EXPECT_TRUE(host.textEntryOpen);
	}
	EXPECT_TRUE(host.joins.empty());
	EXPECT_EQ(helper->getPendingJoinFriend(), friendId(3)) << "a withdrawn prompt leaves the friend pending";

	// A friend who left the list meanwhile is not joined.
	host.textEntryOpen = false;
	helper->processUiEvent(CrcString("friend|JoinFriend_2"), 1.0f);
	SocialManagerRemoveFriendResponseEvent::get().fire(*m_session, friendId(3));
	m_platform.answerTextInput("secret");
	EXPECT_TRUE(host.joins.empty());

	// The keyboard commands go to the host, for online records only.
	// Cedar has gone: Dogwood is the third friend now.
	helper->processUiEvent(CrcString("friend|FriendCommandWithKeyboard:/tell_2"), 1.0f);
	helper->processUiEvent(CrcString("friend|FriendCommandWithKeyboard:/tell_6"), 1.0f);
	helper->processUiEvent(CrcString("friend|PendingFriendCommandWithKeyboard:/tell_0"), 1.0f);
	EXPECT_EQ(host.keyboardCommands, std::vector<std::string>{"/tell|Dogwood"});
}

TEST_F(FriendUiHelperTest, buyingAccessNeedsAFriendInAGameWithAnInstance)
{
	fillLists();
	StatusWindow & status = openStatusPage(m_other, "inventory");
	for (char const * const command : {"friend|JoinFriendPurchaseSingleAccessPlay_1", "friend|JoinFriendPurchaseIgnoreLevelRestrictionAccessPlay_1", "friend|PurchaseFriendCampaign_1", "friend|PurchaseFriendCampaign_20", "friend|PurchaseSelectedFriendCampaign"})
	{
		SCOPED_TRACE(command);
		send(status, command);
		EXPECT_EQ(WindowManager::getTopWindow(), &status) << "no instance or no friend: nothing to buy";
	}
}

TEST_F(FriendUiHelperTest, buyingAccessOpensTheVendorOfItsKindForTheFriendsGame)
{
	// Version "0001": the turnstile and ignore-level keys, then one offer per kind.
	DataFileBuilder offers;
	offers.form("PLVT").form("0001");
	offers.chunk("DATA").str("turnstile").str("ignore_level").end();
	offers.chunk("DATA").str("turnstile").str("").str("Turnstile").str("").str("").str("vendor/turnstile.vnd").u8(0).end();
	offers.chunk("DATA").str("ignore_level").str("").str("Any level").str("").str("").str("vendor/ignore_level.vnd").u8(0).end();
	offers.end().end();
	m_data.writeFile(PlatinumVendorTable::cms_fileName, offers.toIff());
	PlatinumVendorTable::install();
	PlatinumVendorTable::load();
	// The vendor's page draws images.
	GraphicsInstalls::installTextures(nullptr);
	ImageAtlasList::install();
	fillLists();
	StatusWindow & status = openStatusPage(m_other, "inventory");
	struct Case
	{
		char const * command;
		char const * vendor;
	};
	// Dogwood (the fourth row) is in another player's game.
	for (Case const & row : {Case{"friend|JoinFriendPurchaseSingleAccessPlay_3", "vendor/turnstile.vnd"}, Case{"friend|JoinFriendPurchaseIgnoreLevelRestrictionAccessPlay_3", "vendor/ignore_level.vnd"}})
	{
		SCOPED_TRACE(row.command);
		send(status, row.command);
		PlatinumVendorWindow * const vendor = dynamic_cast<PlatinumVendorWindow *>(WindowManager::getTopWindow());
		ASSERT_TRUE(vendor);
		EXPECT_EQ(vendor->getVendorFileName(), CrcString(row.vendor));
		EXPECT_EQ(vendor->getInstanceId(), friendId(0x78));
		EXPECT_EQ(vendor->getPassword(), "");
	}
}

TEST_F(FriendUiHelperTest, onTheHudAKeyboardCommandGoesOutAsOneWhisperLine)
{
	fillLists();
	HudWindow & hud = openHud();
	drain();
	send(hud, "friend|FriendCommandWithKeyboard:/tell_3");
	ASSERT_EQ(m_platform.getTextRequests().size(), 1u);
	m_platform.answerTextInput("meet me");
	EXPECT_EQ(payloadsNamed("ChatFromClient"), std::vector<std::string>{chatText("/tell Dogwood meet me")});
	// The display has no subject: nobody to add.
	EXPECT_FALSE(flag(hud, "friend|canAddFriend"));
}
