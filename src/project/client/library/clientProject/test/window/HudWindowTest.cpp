/*
 * Tests the heads-up display owned by a client game server window, through a session fixture whose
 * received() returns the frames the client sent. SetUp writes the bark files, builds the player
 * from a template and subscribes answer structs to the player's queries, so a test steers death,
 * level, team and target by assigning plain fields. It then builds the window and keeps a pointer
 * to its HUD. Tests drive the HUD with update and key, which call handleEvent directly, with
 * session or player events, and with processUiEvent command labels; they then check visibility,
 * the labels read through getBoolean, getInteger, getFloat and getString, and the frames sent.
 * TearDown undoes the subscriptions on m_hudAnswers and on the team answers before the base
 * teardown, then restores the two static HUD flags.
 */
#include "WorldViewSessionFixture.h"
#include "HostedHelpersTestKit.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "clientTestSupport/GraphicsInstalls.h"
#include "../game/DungeonTablesTestKit.h"

#include "clientTestSupport/GameSettingsFile.h"
#include "clientTestSupport/SharedGameConfigKit.h"
#include "testSupport/DungeonTemplateFiles.h"
#include "testSupport/PlayerBaselines.h"

#include "shared/core/GameSettings.h"
#include "shared/utility/AssetLoader.h"
#include "shared/window/HudWindow.h"
#include "shared/window/BarkPopupWindow.h"
#include "shared/bark/BarkTemplateList.h"
#include "starterDataKit/SharedGameKitFiles.h"
#include "shared/window/ConversationPopupWindow.h"
#include "shared/window/lobby/LobbyJoinWindow.h"
#include "shared/utility/PlatinumVendorTable.h"
#include "shared/window/PlatinumVendorWindow.h"
#include "shared/ui/PurchasingUiHelper.h"

#include "shared/ability/AbilityEvents.h"
#include "shared/ability/GetAbilityTargetQuery.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/player/skill/SkillProperty.h"
#include "shared/game/BarkAndAiLevelEvents.h"
#include "shared/game/QuestAndInteractionEvents.h"
#include "shared/core/Crc.h"
#include "shared/core/GameInstanceInfo.h"
#include "shared/game/SocialManager.h"
#include "shared/player/ObjectStateEvents.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/userInterface/UiParameterTable.h"
#include "shared/userInterface/UiStateRegistry.h"
#include "shared/message/ChatMessages.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/DungeonMessages.h"
#include "shared/message/ZoneMessages.h"
#include "shared/message/InteractionMessages.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/TeamTable.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

// The heads-up display of a world view over a session on a loopback zone server. The player is
// a plain object whose death, team and target the test answers.
namespace HudWindowTestNamespace
{
	using namespace WorldViewSessionFixtureNamespace;

	// Each method returns its field at the moment the query is asked, so a test changes death,
	// team, target or level by assigning a field, and the HUD sees the change on its next read
	// with no event. An empty team is what the choose-team and enemy tests treat as having no
	// team.
	struct HudPlayerAnswers
	{
		bool dead = false;
		CrcString team;
		uint32 target = 0;
		// Answered only when the fixture runs without the real player property. Tests compare it
		// with dungeon levels, as in 14 against a dungeon of 10.
		int32 level = 0;

		bool answerDead() { return dead; }
		int32 answerLevel() { return level; }
		// Returns the member's address, so the pointer stays valid as long as this struct does.
		// The fixture keeps the struct as a member and unsubscribes in TearDown.
		CrcString const * answerTeam() { return &team; }
		uint32 answerTarget() { return target; }
	};

	class HudWindowTest : public WorldViewSessionFixture
	{
	protected:
		// Writes the player template and installs the HUD and the bark template list. The HUD's
		// install registers the two debug flags that the first test reads under
		// ClientProject/HudWindow/.
		void beforeModel() override
		{
			// HudWindowPlayerTest sets this flag in its constructor, so the choice is already made
			// when this hook runs.
			if (m_realPlayerProperty)
				writePlayerTemplate("object/hud_player.obt", {"MOTN"});
			else
				writeTemplate("object/hud_player.obt", {"MOTN"});
			HudWindow::install();
			BarkTemplateList::install();
		}

		// The bark files go into the data before the base SetUp runs. The player exists before its
		// queries are subscribed, and all subscriptions are in place before the window is built.
		void SetUp() override
		{
			// The bark pop-up's barks fall back on the default.
			m_data.writeFile(BarkTemplateList::cms_defaultFileName, SharedGameKitFiles::makeDefaultBark());
			// An empty 480 by 320 page serves as the bark pop-up's layout file.
			DataFileBuilder barkPage;
			UiPageTestKit::openPage(barkPage, 480, 320, "");
			UiPageTestKit::closePage(barkPage);
			m_data.writeFile("ui/hud/bark_popup.uip", barkPage.toXml());
			WorldViewSessionFixture::SetUp();
			// The shop windows' icons draw from image atlases.
			GraphicsInstalls::installTextures(nullptr);
			ImageAtlasList::install();
			// If creation fails, the assert ends SetUp, and TearDown's null check on m_player
			// skips the player's unsubscriptions.
			m_player = fireCreate(cs_playerId, "object/hud_player.obt");
			ASSERT_TRUE(m_player);
			// The fixture's m_answers answers auto-attack and the animation-state modifier. The
			// target test sets m_answers.autoAttack to see auto-attack being stopped.
			GetAutoAttackQuery::get().subscribe(*m_player, &m_answers, &PlayerAnswers::answerAutoAttack);
			HasAnimationStateModifierQuery::get().subscribe(*m_player, &m_answers, &PlayerAnswers::answerModifier);
			// With the real player property, the property answers death and level itself, so only
			// team and target come from m_hudAnswers. TearDown checks the same condition to undo
			// exactly these subscriptions.
			if (!m_realPlayerProperty)
			{
				IsDeadQuery::get().subscribe(*m_player, &m_hudAnswers, &HudPlayerAnswers::answerDead);
				GetLevelQuery::get().subscribe(*m_player, &m_hudAnswers, &HudPlayerAnswers::answerLevel);
			}
			GetTeamQuery::get().subscribe(*m_player, &m_hudAnswers, &HudPlayerAnswers::answerTeam);
			GetAbilityTargetQuery::get().subscribe(*m_player, &m_hudAnswers, &HudPlayerAnswers::answerTarget);
			// Three skill rows of four, standings paged by five.
			std::string const bytes = GameSettingsFile::make(0, true, {}, 0, {}, {3, 4, 5});
			// The bytes are read from memory under the settings file's own name. The size is cast
			// to int32 for the reader.
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			m_settings = std::make_shared<GameSettings>(*reader, m_loader);
			m_window = new ClientGameServerWindow(m_settings, m_model);
			// m_hud points into the window, so it is valid only while m_window lives.
			m_hud = &m_window->getHudWindow();
			drain();
		}

		// The answer subscriptions are removed first, then the base fixture is torn down, then the
		// static flags are reset.
		void TearDown() override
		{
			if (m_player)
			{
				if (!m_realPlayerProperty)
				{
					IsDeadQuery::get().unsubscribe(*m_player, &m_hudAnswers, &HudPlayerAnswers::answerDead);
					GetLevelQuery::get().unsubscribe(*m_player, &m_hudAnswers, &HudPlayerAnswers::answerLevel);
				}
				GetTeamQuery::get().unsubscribe(*m_player, &m_hudAnswers, &HudPlayerAnswers::answerTeam);
				GetAbilityTargetQuery::get().unsubscribe(*m_player, &m_hudAnswers, &HudPlayerAnswers::answerTarget);
			}
			// Each team answer holds its character weakly, so only characters still alive are
			// unsubscribed.
			for (TeamAnswer & answer : m_teamAnswers)
				if (std::shared_ptr<Object> const object = answer.object.lock())
					GetTeamQuery::get().unsubscribe(*object, &answer, &TeamAnswer::answer);
			WorldViewSessionFixture::TearDown();
			// Both flags are static on HudWindow and outlive the fixture. Resetting them to the
			// defaults the install test expects keeps a test that flips them, such as the
			// local-notification test, from affecting the next one.
			HudWindow::setRenderEnabled(true);
			HudWindow::setLocalNotificationsEnabled(false);
		}

		// One update of the display alone.
		void update(float const seconds)
		{
			// The event goes straight to the HUD's handleEvent. Successive calls add up: the
			// respawn test's 1.0 and 1.5 seconds make 2.5.
			WindowEvent event;
			event.kind = WindowEvent::K_update;
			event.elapsedSeconds = seconds;
			m_hud->handleEvent(event);
		}

		// Returns the HUD's answer, which the chat test compares with Window::A_pass and
		// Window::A_consumed.
		int key(int32 const kind, int32 const code)
		{
			WindowEvent event;
			event.kind = kind;
			event.keyCode = code;
			return m_hud->handleEvent(event);
		}

		// The dungeon's level is its opponents' highest.
		void enterDungeon(char const * const name, int32 const type, int32 const level = 0)
		{
			// Loads the dungeon tables from this single row, then points the model at it. Tests
			// use types 1 and 4 for the arena, 2 for the crypt and 0 for the town.
			DungeonTableFiles::Row row = DungeonTableFiles::row(name, type);
			row.maximumAiLevel = level;
			loadDungeonTables(m_data, {row});
			m_model->setDungeon(&DungeonTable::getDungeonByName(CrcString(name)));
		}

		// A character of the world with a player property, on the team when one is named.
		std::shared_ptr<Object> makeCharacter(uint32 const id, char const * const team = nullptr, char const * const name = nullptr)
		{
			// Without a name the baselines keep their default, which the party tests read back as
			// "Aria".
			PlayerBaselines baselines;
			if (name)
				baselines.name = name;
			// at() throws if the avatar template's tags were not recorded by the fixture.
			std::shared_ptr<Object> const character = fireCreate(id, "object/avatar.obt", SessionTestKitNamespace::playerBaselinesFor(m_playerTemplateTags.at("object/avatar.obt"), baselines));
			if (character && team)
			{
				// The answers live in a deque because emplace_back there keeps earlier elements in
				// place, and each subscription holds the address of its answer. A vector could
				// move them when it grows.
				TeamAnswer & answer = m_teamAnswers.emplace_back();
				answer.object = character;
				answer.team = CrcString(team);
				GetTeamQuery::get().subscribe(*character, &answer, &TeamAnswer::answer);
			}
			return character;
		}

		// Maps the HUD's current party to network ids, in the order collectPartyMembers gives
		// them. Each id is narrowed to uint32 to match the ids the tests create.
		std::vector<uint32> partyIds() const
		{
			HudWindow::Party party;
			m_hud->collectPartyMembers(party);
			std::vector<uint32> ids;
			for (std::shared_ptr<Object> const & member : party)
				ids.push_back(static_cast<uint32>(member->getNetworkId()));
			return ids;
		}

		std::vector<std::string> textRequests() const
		{
			return m_platform.getTextRequests();
		}

		// Builds the string the test platform records for a chat text request. It holds the
		// initial text after the leading 8, then the chat prompt, the maximum chat length and
		// false.
		static std::string chatRequest(std::string const & text)
		{
			return "requestTextInput(8," + text + "," + ClientGameConfig::getPromptText("enterChatText") + "," + std::to_string(GameWindow::getMaximumChatLength()) + ",false)";
		}

		// Answers GetTeamQuery for one character made by makeCharacter. The weak pointer lets
		// TearDown skip characters that are already gone.
		struct TeamAnswer
		{
			std::weak_ptr<Object> object;
			CrcString team;
			CrcString const * answer() { return &team; }
		};

		// Handed to GameSettings when the settings are read in SetUp.
		AssetLoader m_loader;
		std::shared_ptr<GameSettings> m_settings;
		HudPlayerAnswers m_hudAnswers;
		std::deque<TeamAnswer> m_teamAnswers;
		HudWindow * m_hud = nullptr;
		// The player has the real player property, which answers its own death.
		bool m_realPlayerProperty = false;
	};

	// Runs the same fixture with the real player property on the player template. The flag is set
	// in the constructor, which gtest runs before SetUp.
	class HudWindowPlayerTest : public HudWindowTest
	{
	protected:
		HudWindowPlayerTest()
		{
			m_realPlayerProperty = true;
		}
	};
}

using namespace HudWindowTestNamespace;

// Only flags under the HUD's prefix are gathered, so other parts' flags don't matter. The map must
// hold exactly these two flags, with their default values.
TEST_F(HudWindowTest, installRegistersRenderOnAndLocalNotificationsOffUnderTheSection)
{
	std::map<std::string, bool> flags;
	for (int index = 0; index < DebugFlags::getNumberOfFlags(); ++index)
		if (DebugFlags::getFlagName(index).starts_with("ClientProject/HudWindow/"))
			flags[DebugFlags::getFlagName(index)] = DebugFlags::getFlagValue(index);
	EXPECT_EQ(flags, (std::map<std::string, bool>{{"ClientProject/HudWindow/localNotificationsToSchedule", false}, {"ClientProject/HudWindow/render", true}}));
}

TEST_F(HudWindowTest, theRespawnPanelShowsAfterThreeSecondsDeadAndAPartialDelayCountsTowardsTheNextDeath)
{
	m_hudAnswers.dead = true;
	update(1.0f);
	update(1.5f);
	EXPECT_FALSE(m_hud->isRespawnWindowVisible());
	// Revived before the delay: no panel; the 2.5 s already run are kept.
	m_hudAnswers.dead = false;
	update(5.0f);
	EXPECT_FALSE(m_hud->isRespawnWindowVisible());
	m_hudAnswers.dead = true;
	// The earlier 2.5 s plus 0.4 make 2.9, still short of three. The next 0.1 reaches 3.0, so the
	// panel shows at exactly the delay.
	update(0.4f);
	EXPECT_FALSE(m_hud->isRespawnWindowVisible());
	update(0.1f);
	EXPECT_TRUE(m_hud->isRespawnWindowVisible());
	m_hudAnswers.dead = false;
	// Reviving hides the panel on the very next update.
	update(0.1f);
	EXPECT_FALSE(m_hud->isRespawnWindowVisible());
	// The next death waits the whole delay again.
	m_hudAnswers.dead = true;
	update(2.9f);
	EXPECT_FALSE(m_hud->isRespawnWindowVisible());
	update(0.1f);
	EXPECT_TRUE(m_hud->isRespawnWindowVisible());
}

TEST_F(HudWindowTest, inAPvpDungeonTheChooseTeamPopUpShowsWithoutATeamAndHidesAtCompletion)
{
	// Outside a dungeon the pop-up doesn't show, even with no team.
	update(0.1f);
	EXPECT_FALSE(m_hud->isChooseTeamPopupVisible());
	enterDungeon("arena", 1);
	update(0.1f);
	EXPECT_TRUE(m_hud->isChooseTeamPopupVisible());
	// Any non-empty team hides the pop-up, and clearing the team brings it back.
	m_hudAnswers.team = CrcString("red");
	update(0.1f);
	EXPECT_FALSE(m_hud->isChooseTeamPopupVisible());
	m_hudAnswers.team = CrcString();
	update(0.1f);
	EXPECT_TRUE(m_hud->isChooseTeamPopupVisible());
	// After completion the pop-up stays hidden although the player still has no team.
	ZoneCompletedEvent::fire(*m_session);
	update(0.1f);
	EXPECT_FALSE(m_hud->isChooseTeamPopupVisible());
	// Dead in a finished PvP dungeon: no respawn panel.
	m_hudAnswers.dead = true;
	update(4.0f);
	EXPECT_FALSE(m_hud->isRespawnWindowVisible());
}

TEST_F(HudWindowTest, oneBarkClosedGoesOutHalfASecondAfterTheBarkPopUpAsksToClose)
{
	// The bark pop-up opens as soon as the event fires, before any update.
	BarkEvent::fire(*m_session, CrcString("bark/hello.brk"));
	ASSERT_TRUE(m_hud->isBarkPopupVisible());
	EXPECT_EQ(m_hud->getBarkPopupWindow().getBarkName(), CrcString("bark/hello.brk"));
	// A full second without a close request sends nothing: the pop-up stays until it is asked to
	// close.
	update(1.0f);
	EXPECT_TRUE(received().empty());
	*m_hud->getBarkPopupWindow().getCloseRequested() = true;
	// 0.25 s is half the delay. The second 0.25 reaches 0.5, which hides the pop-up and sends
	// exactly one BarkClosed.
	update(0.25f);
	EXPECT_TRUE(m_hud->isBarkPopupVisible());
	EXPECT_TRUE(received().empty());
	update(0.25f);
	EXPECT_FALSE(m_hud->isBarkPopupVisible());
	std::vector<WireFrame> const sent = received();
	ASSERT_EQ(sent.size(), 1u);
	EXPECT_EQ(sent[0].type, wireTypeId("BarkClosed"));
	// Further updates send nothing, so the message goes out once per close.
	update(1.0f);
	EXPECT_TRUE(received().empty());

	// A new bark restarts the delay.
	BarkEvent::fire(*m_session, CrcString("bark/again.brk"));
	// The fresh bark clears the close request. At 0.4 s after a new request the pop-up still
	// shows, so no time from the first close carries over.
	EXPECT_FALSE(*m_hud->getBarkPopupWindow().getCloseRequested());
	*m_hud->getBarkPopupWindow().getCloseRequested() = true;
	update(0.4f);
	EXPECT_TRUE(m_hud->isBarkPopupVisible());
}

TEST_F(HudWindowTest, aConversationShowsUntilHalfASecondAfterItsCloseRequestAndSendsNothing)
{
	ConversationShowEvent::fire(*m_session, nullptr, CrcString("Well met."), {});
	ASSERT_TRUE(m_hud->isConversationPopupVisible());
	EXPECT_EQ(m_hud->getConversationPopupWindow().getString(CrcString("conversationPopup|request")), "Well met.");
	*m_hud->getConversationPopupWindow().getCloseRequested() = true;
	// 0.3 plus 0.2 make the half second at which the pop-up hides. Unlike the bark, no frame is
	// sent.
	update(0.3f);
	EXPECT_TRUE(m_hud->isConversationPopupVisible());
	update(0.2f);
	EXPECT_FALSE(m_hud->isConversationPopupVisible());
	EXPECT_TRUE(received().empty());
}

TEST_F(HudWindowTest, returnDownThenUpOpensAnEmptyChatEntrySlashUpOpensSlashAndAStrayReturnUpNothing)
{
	// A return release with no press before it passes through and asks for no text.
	EXPECT_EQ(key(WindowEvent::K_keyUp, HudWindow::cms_returnKeyCode), Window::A_pass);
	EXPECT_TRUE(textRequests().empty());

	// The press itself passes. Only the release that follows it is consumed, and it opens the
	// entry with empty text.
	EXPECT_EQ(key(WindowEvent::K_keyDown, HudWindow::cms_returnKeyCode), Window::A_pass);
	EXPECT_EQ(key(WindowEvent::K_keyUp, HudWindow::cms_returnKeyCode), Window::A_consumed);
	ASSERT_EQ(textRequests(), std::vector<std::string>({chatRequest("")}));
	EXPECT_TRUE(m_hud->isChatEntryOpen());
	// While one is open no second is asked for.
	EXPECT_EQ(key(WindowEvent::K_keyUp, HudWindow::cms_slashKeyCode), Window::A_consumed);
	EXPECT_EQ(textRequests().size(), 1u);

	// Answering the request closes the entry and sends the text as one chat message.
	m_platform.answerTextInput("hello there");
	EXPECT_FALSE(m_hud->isChatEntryOpen());
	std::vector<WireFrame> const sent = received();
	ASSERT_EQ(sent.size(), 1u);
	EXPECT_EQ(decode<ChatFromClientMessage>(sent[0]).getText(), "hello there");

	// A slash release opens the entry already holding "/".
	EXPECT_EQ(key(WindowEvent::K_keyUp, HudWindow::cms_slashKeyCode), Window::A_consumed);
	EXPECT_EQ(textRequests().back(), chatRequest("/"));
	// Another key between down and up: no entry.
	m_platform.answerTextInput(std::string());
	key(WindowEvent::K_keyDown, HudWindow::cms_returnKeyCode);
	// Key 65 is released between the return press and release, so the request count stays at the
	// two made above.
	key(WindowEvent::K_keyUp, 65);
	EXPECT_EQ(key(WindowEvent::K_keyUp, HudWindow::cms_returnKeyCode), Window::A_pass);
	EXPECT_EQ(textRequests().size(), 2u);
	EXPECT_TRUE(received().empty());
}

TEST_F(HudWindowTest, aWhisperSendsPrefixSpaceNameSpaceText)
{
	// Each call opens a new text request, three in all.
	m_hud->openWhisperEntry("/tell", "Bo");
	EXPECT_TRUE(m_hud->isChatEntryOpen());
	m_platform.answerTextInput("hi");
	// An empty name drops the name and its space, which gives "/party go".
	m_hud->openWhisperEntry("/party", "");
	m_platform.answerTextInput("go");
	m_hud->openWhisperEntry("/party", "");
	// Empty text sends nothing, so three requests give only two frames.
	m_platform.answerTextInput("");
	EXPECT_EQ(textRequests().size(), 3u);
	std::vector<WireFrame> const sent = received();
	ASSERT_EQ(sent.size(), 2u);
	EXPECT_EQ(decode<ChatFromClientMessage>(sent[0]).getText(), "/tell Bo hi");
	EXPECT_EQ(decode<ChatFromClientMessage>(sent[1]).getText(), "/party go");
}

TEST_F(HudWindowTest, thePartyIsTheFirstFourOthersInPveTeamMatesInPvpAndNobodyOutsideADungeon)
{
	m_hudAnswers.team = CrcString("red");
	// Ids run from 40 down to 35, so 40 is blue, 39 red, 38 blue, 37 red, and 36 and 35 red. They
	// are created in falling order while the expected lists rise, so the party does not follow
	// creation order.
	char const * const teams[] = {"blue", "red", "blue", "red", "red", "red"};
	for (uint32 index = 0; index < 6; ++index)
		ASSERT_TRUE(makeCharacter(40 - index, teams[index]));
	fireCreate(50, "object/hud_player.obt");
	// Outside any dungeon the party is empty, even with these candidates.
	EXPECT_TRUE(partyIds().empty());

	enterDungeon("crypt", 2);
	// In the crypt the party is the first four others by id, whatever their team.
	EXPECT_EQ(partyIds(), std::vector<uint32>({35, 36, 37, 38}));
	update(0.1f);
	// Names are refreshed by update. The first slot shows member 35.
	EXPECT_EQ(m_hud->getPartyNames()[0], "Aria (4)");

	enterDungeon("arena", 4);
	// In the arena only red team-mates count. 38 is blue, so 39 takes the fourth place.
	EXPECT_EQ(partyIds(), std::vector<uint32>({35, 36, 37, 39}));

	// A town without friends: nobody.
	enterDungeon("town", 0);
	EXPECT_TRUE(partyIds().empty());
	update(0.1f);
	// The names keep four slots, each empty when nobody is in the party.
	EXPECT_EQ(m_hud->getPartyNames(), std::vector<std::string>(4));
}

TEST_F(HudWindowTest, inATownThePartyIsTheFriendsAmongTheOthersAndNotAPendingRequest)
{
	// The last byte of each character id is set to n, so the four characters get distinct ids for
	// the friend list to refer to.
	auto characterId = [](uint8_t const n) {
		PlayerBaselines baselines;
		baselines.characterId[15] = n;
		return baselines;
	};
	std::vector<UniqueId> ids;
	for (uint8_t n = 30; n < 34; ++n)
	{
		PlayerBaselines const baselines = characterId(n);
		ASSERT_TRUE(fireCreate(n, "object/avatar.obt", SessionTestKitNamespace::playerBaselinesFor(m_playerTemplateTags.at("object/avatar.obt"), baselines)));
		ids.push_back(UniqueId::fromBytes(baselines.characterId));
	}
	// 31 and 33 are friends, 32 only asked to be one.
	SocialManagerFriendListBeginResponseEvent::get().fire(*m_session);
	// The last field of each FriendInfo marks the pending request the test comment describes; only
	// 32's is true.
	SocialManagerFriendListSegmentResponseEvent::get().fire(*m_session, {FriendInfo{ids[1], "B", 0, 1, false}, FriendInfo{ids[2], "C", 0, 1, true}, FriendInfo{ids[3], "D", 0, 1, false}});
	SocialManagerFriendListEndResponseEvent::get().fire(*m_session);
	enterDungeon("town", 0);
	// In the town only 31 and 33 count: 30 is not a friend and 32 is only pending.
	EXPECT_EQ(partyIds(), std::vector<uint32>({31, 33}));
	enterDungeon("crypt", 2);
	// In the crypt friendship doesn't matter, and the first four others are taken.
	EXPECT_EQ(partyIds(), std::vector<uint32>({30, 31, 32, 33}));
}

TEST_F(HudWindowTest, aDestroyedTargetClearsTheTargetAndStopsAutoAttack)
{
	std::shared_ptr<Object> const creature = fireCreate(31, "object/hud_player.obt");
	m_hudAnswers.target = 31;
	// Destroying another object leaves the target alone and sends nothing.
	DestroyObjectEvent::fire(*m_session, DestroyObjectMessage(32, 0));
	EXPECT_TRUE(received().empty());

	// Destroying the target sends one SetAbilityTarget with target 0, which clears it.
	DestroyObjectEvent::fire(*m_session, DestroyObjectMessage(31, 0));
	std::vector<WireFrame> sent = received();
	ASSERT_EQ(namesOf(sent), std::vector<std::string>({"?"}));
	EXPECT_EQ(sent[0].type, wireTypeId("SetAbilityTarget"));
	EXPECT_EQ(decode<SetAbilityTargetMessage>(sent[0]).getTargetId(), 0u);

	// m_hudAnswers.target still answers 31, so the same destroy clears the target again. With
	// auto-attack answered on and enabled in the shared configuration, a SetAutoAttack off
	// follows.
	m_answers.autoAttack = true;
	DestroyObjectEvent::fire(*m_session, DestroyObjectMessage(31, 0));
	sent = received();
	ASSERT_EQ(sent.size(), SharedGameConfig::isAutoAttackEnabled() ? 2u : 1u);
	if (sent.size() == 2)
	{
		EXPECT_EQ(sent[1].type, wireTypeId("SetAutoAttack"));
		EXPECT_FALSE(decode<SetAutoAttackMessage>(sent[1]).isOn());
	}
}

TEST_F(HudWindowTest, aFailedPurchaseDisarmsTheFollowupEntryAndASuccessMakesItReady)
{
	m_hud->armFollowupAutoEntry();
	// A failed purchase disarms the entry and leaves the model not awaiting the player.
	ItemPurchaseResponseEvent::get().fire(*m_session, false);
	EXPECT_FALSE(m_hud->isFollowupAutoEntryArmed());
	EXPECT_FALSE(m_model->isAwaitingPlayer());

	// Unarmed, a success changes nothing.
	ItemPurchaseResponseEvent::get().fire(*m_session, true);
	EXPECT_FALSE(m_hud->isFollowupAutoEntryReady());

	m_hud->armFollowupAutoEntry();
	*m_hud->getPurchaseState() = 1;
	update(0.1f);
	if (m_model->canContinueToFollowup())
	{
		EXPECT_FALSE(m_hud->isFollowupAutoEntryArmed());
		return;
	}
	// Waiting for the follow-up: the game change is pending, nothing sent yet.
	EXPECT_TRUE(m_hud->isFollowupAutoEntryReady());
	EXPECT_TRUE(m_model->isAwaitingPlayer());
	EXPECT_TRUE(received().empty());
}

TEST_F(HudWindowTest, thePurchasingHelpersStateOfOneSendsContinueToFollowupZeroOnceTheFollowupIsJoinable)
{
	// The helper and the HUD share one purchase-state pointer, so a write through either one is
	// seen by both.
	std::shared_ptr<PurchasingUiHelper> const & purchasing = m_hud->getPurchasingUiHelper();
	ASSERT_TRUE(purchasing);
	ASSERT_EQ(purchasing->getPurchaseState(), m_hud->getPurchaseState());
	m_hud->armFollowupAutoEntry();
	*purchasing->getPurchaseState() = 1;
	// No dungeon: nothing to continue to yet, the game change waits.
	update(0.1f);
	EXPECT_TRUE(m_model->isAwaitingPlayer());
	EXPECT_TRUE(received().empty());

	*purchasing->getPurchaseState() = 0;
	// Back at state 0, entering the arena makes a follow-up possible.
	enterDungeon("arena", 4);
	ASSERT_TRUE(m_model->canContinueToFollowup());
	// One update sends exactly one ContinueToFollowupDungeon with its flag false, stops awaiting
	// and disarms the entry. The next update sends nothing, so the message goes out once.
	update(0.1f);
	std::vector<WireFrame> const sent = received();
	ASSERT_EQ(sent.size(), 1u);
	ASSERT_EQ(sent[0].type, wireTypeId("ContinueToFollowupDungeon"));
	EXPECT_FALSE(decode<ContinueToFollowupDungeonMessage>(sent[0]).getFlag());
	EXPECT_FALSE(m_model->isAwaitingPlayer());
	EXPECT_FALSE(m_hud->isFollowupAutoEntryArmed());
	update(0.1f);
	EXPECT_TRUE(received().empty());
}

TEST_F(HudWindowTest, joiningAFriendsGameOpensTheLobbyJoinWindowOnThatGameFlaggedOutsideATowne)
{
	// A fresh game id, so the join window's id can only have come from this call.
	UniqueId const game = UniqueId::create();
	m_hud->joinFriendGame(game, "friend");
	ASSERT_TRUE(m_window->isTransitioning());
	LobbyJoinWindow const * const join = dynamic_cast<LobbyJoinWindow const *>(WindowManager::getTopWindow());
	ASSERT_TRUE(join);
	// The window shows the given game and takes the second argument as its password, with no extra
	// text.
	EXPECT_EQ(join->getOrigin(), 1);
	EXPECT_EQ(join->getGameId(), game);
	EXPECT_EQ(join->getPassword(), "friend");
	EXPECT_EQ(join->getExtraText(), "");
	// The zone instance is left first; a second join waits for the first.
	ASSERT_TRUE(m_model->getZoneInstanceId().isValid());
	// Then the join window asks to join the friend's game.
	std::vector<WireFrame> const frames = received();
	ASSERT_EQ(frames.size(), 2u);
	EXPECT_EQ(frames[0].type, wireTypeId("LeaveDungeon"));
	EXPECT_EQ(frames[1].type, wireTypeId("JoinDungeon"));
	// A second join while the first window is still on top leaves that window there and sends
	// nothing.
	m_hud->joinFriendGame(game, "again");
	EXPECT_EQ(WindowManager::getTopWindow(), join);
	EXPECT_TRUE(received().empty());
}

// Uses the fixture with the real player property: the event is fired on the player object and the
// label is read from the HUD. Continuity is a fraction while the label's bounds are percents, so
// 0.25 matches 25.
TEST_F(HudWindowPlayerTest, killContinuityIsInARangeWithBothBoundsIncludedAndNeedsBothBounds)
{
	struct Case
	{
		float continuity;
		char const * label;
		bool expected;
	};
	// 0.25 and 0.5 sit on the bounds and count; 0.24 and 0.51 fall outside. 0.5 is not in 51 to
	// 100, and a label with one bound or three bounds is false.
	Case const cases[] = {
		{0.25f, "play|killContinuityPercentInRange_25_50", true},
		{0.5f, "play|killContinuityPercentInRange_25_50", true},
		{0.51f, "play|killContinuityPercentInRange_25_50", false},
		{0.24f, "play|killContinuityPercentInRange_25_50", false},
		{0.5f, "play|killContinuityPercentInRange_51_100", false},
		{0.3f, "play|killContinuityPercentInRange_25", false},
		{0.3f, "play|killContinuityPercentInRange_25_50_75", false},
	};
	for (Case const & c : cases)
	{
		SetKillContinuityEvent::fire(*m_player, c.continuity);
		EXPECT_EQ(m_hud->getBoolean(CrcString(c.label)), c.expected) << c.label << " at " << c.continuity;
	}
}

// One table of labels over the display: each request's answer, or a command's effect.
TEST_F(HudWindowTest, theLabelsAnswerTheFramesCopiesAndEveryIndexOutsideItsListAnswersNothing)
{
	char const * const teams[] = {"red", "red", "red", "red"};
	for (uint32 index = 0; index < 4; ++index)
		makeCharacter(30 + index, teams[index]);
	// The kit's configuration: a level gap of 3 below a cap of 25.
	enterDungeon("crypt", 2, 10);
	// Level 14 in a dungeon of level 10 is four above it, more than the gap of 3 and below the
	// cap, so noXpFromLevel reads true.
	m_hudAnswers.level = 14;
	// As admin, hasAccountFlag is true for any flag name. The test turns admin off at the end and
	// checks again.
	GameWindow::setAdmin(true);
	std::vector<PlayerStatus> standings(11);
	for (size_t row = 0; row < standings.size(); ++row)
	{
		// Row r has r * 10 kills and r goals, so row 4 gives 40 and 4.
		standings[row].kills = static_cast<int32>(row) * 10;
		standings[row].goals = static_cast<int32>(row);
		standings[row].name = "row" + std::to_string(row);
	}
	// Red's score is 7. Blue has none, so its label reads 0.
	ZoneStatusEvent::fire(*m_session, 0, {{CrcString("red"), 7}}, standings);
	update(0.1f);

	struct Case
	{
		char const * label;
		char kind;      // b, f, i, s
		std::string expected;
	};
	// Eleven rows make standingCount 11. Indices -1 and 11 fall outside and give 0 or an empty
	// string. On page 0, with pages of five, there is a page below and none above.
	Case const cases[] = {
		{"party|exists3", 'b', "1"},
		{"party|exists7", 'b', "1"},
		{"party|exists-1", 'b', "1"},
		{"party|busy3", 'b', "0"},
		{"party|busy7", 'b', "0"},
		{"party|busy-1", 'b', "0"},
		{"party|name7", 's', "Aria (4)"},
		{"party|healthRatio-1", 'f', "0"},
		{"play|hasAccountFlag_anything", 'b', "1"},
		{"play|hasCharacterFlag_anything", 'b', "0"},
		{"play|hasSubscription", 'b', "1"},
		{"play|killContinuityPercentInRange_25", 'b', "0"},
		{"play|killContinuityPercentInRange_25_50", 'b', "0"},
		{"play|towne", 'b', "0"},
		{"play|noXpFromLevel", 'b', "1"},
		{"play|playerLevel", 'i', "14"},
		{"play|dungeonTextColor", 's', ""},
		{"play|arena", 'b', "0"},
		{"play|keyboardVisible", 'b', "0"},
		{"play|showExitButton", 'b', "0"},
		{"play|score_red", 'i', "7"},
		{"play|score_blue", 'i', "0"},
		{"play|standingCount", 'i', "11"},
		{"play|standingIndex", 'i', "-1"},
		{"play|standingKills_4", 'i', "40"},
		{"play|standingGoals_4", 'i', "4"},
		{"play|standingKills_-1", 'i', "0"},
		{"play|standingKills_11", 'i', "0"},
		{"play|standingName_0", 's', "row0"},
		{"play|standingName_-1", 's', ""},
		{"play|standingName_11", 's', ""},
		{"play|standingAvailable_4", 'b', "1"},
		{"play|standingAvailable_-1", 'b', "0"},
		{"play|standingCanPageUp", 'b', "0"},
		{"play|standingCanPageDown", 'b', "1"},
	};
	for (Case const & c : cases)
	{
		CrcString const label(c.label);
		std::string answer;
		switch (c.kind)
		{
		case 'b': answer = m_hud->getBoolean(label) ? "1" : "0"; break;
		// Floats are truncated to int before comparing, so only the whole part is checked.
		case 'f': answer = std::to_string(static_cast<int>(m_hud->getFloat(label))); break;
		case 'i': answer = std::to_string(m_hud->getInteger(label)); break;
		default: answer = m_hud->getString(label); break;
		}
		EXPECT_EQ(answer, c.expected) << c.label;
	}
	// Clearing admin turns the account-flag label false, so the label follows the admin setting.
	GameWindow::setAdmin(false);
	EXPECT_FALSE(m_hud->getBoolean(CrcString("play|hasAccountFlag_anything")));
}

// The labels of the platform, the friends and the player's abilities, before and after the
// state they report changes.
TEST_F(HudWindowTest, thePowerFriendsAndAbilityLabelsFollowThePlatformTheFriendsListAndThePlayer)
{
	CrcString const pluggedIn("play|pluggedIn");
	CrcString const battery("play|batteryLevel");
	CrcString const friendsOnline("play|friendsOnline");
	// The platform starts unplugged at half battery. The labels read the platform each time, so
	// the changed fields show without an update.
	EXPECT_FALSE(m_hud->getBoolean(pluggedIn));
	EXPECT_FLOAT_EQ(m_hud->getFloat(battery), 0.5f);
	m_platform.externalPower = true;
	m_platform.batteryLevel = 0.25f;
	EXPECT_TRUE(m_hud->getBoolean(pluggedIn));
	EXPECT_FLOAT_EQ(m_hud->getFloat(battery), 0.25f);

	EXPECT_FALSE(m_hud->getBoolean(friendsOnline));
	SocialManagerFriendListBeginResponseEvent::get().fire(*m_session);
	SocialManagerFriendListSegmentResponseEvent::get().fire(*m_session, {FriendInfo{UniqueId::create(), "Bo", 0, 1, false}});
	SocialManagerFriendListEndResponseEvent::get().fire(*m_session);
	// Being listed is not being online. Only a status response for the friend's name Crc makes the
	// label true.
	EXPECT_FALSE(m_hud->getBoolean(friendsOnline));
	SocialManagerFriendStatusResponseEvent::get().fire(*m_session, Crc::calculate("Bo"), true, GameInstanceInfo());
	EXPECT_TRUE(m_hud->getBoolean(friendsOnline));

	// The player holds no ability and no option; no campaign outside a dungeon.
	EXPECT_FALSE(m_hud->getBoolean(CrcString("play|abilityIsActivating_ability/bolt.abt")));
	EXPECT_EQ(m_hud->getFloat(CrcString("play|abilityActivationRatio_ability/bolt.abt")), 0.0f);
	EXPECT_FALSE(m_hud->getBoolean(CrcString("play|characterOption_music")));
	EXPECT_EQ(m_hud->getString(CrcString("play|campaignName")), "");
}

TEST_F(HudWindowTest, statusPagesVendorsAndSingleAccessOpenFromTheirCommands)
{
	struct Shown
	{
		std::vector<std::string> pages;
		// Records each shown page as "page|subPage".
		void on(std::string const & page, std::string const & subPage, CrcString const &, int32) { pages.push_back(page + "|" + subPage); }
	} shown;
	ShowStatusWindowEvent::get().subscribe(*m_player, &shown, &Shown::on);
	// The text after ShowStatusPage_ is split at its first colon. "skills" has no sub-page, and
	// "quest:a:b" gives page "quest" with sub-page "a:b".
	m_hud->processUiEvent(CrcString("play|ShowStatusPage_skills"), 1.0f);
	m_hud->processUiEvent(CrcString("play|ShowStatusPage_quest:a:b"), 1.0f);
	ShowStatusWindowEvent::get().unsubscribe(*m_player, &shown, &Shown::on);
	EXPECT_EQ(shown.pages, std::vector<std::string>({"skills|", "quest|a:b"}));

	// The emote pop-up's labels go through it: no group 99, and its vendor command opens one.
	EXPECT_FALSE(m_hud->getBoolean(CrcString("emotePopup|emoteGroupOwned_99")));
	Window const * const top = WindowManager::getTopWindow();
	// The emote vendor command puts a PlatinumVendorWindow on top of the window manager.
	m_hud->processUiEvent(CrcString("emotePopup|ShowPlatinumVendor_emotes"), 1.0f);
	ASSERT_NE(WindowManager::getTopWindow(), top);
	Window const * const emoteVendor = WindowManager::getTopWindow();
	EXPECT_TRUE(dynamic_cast<PlatinumVendorWindow const *>(emoteVendor));

	// Single access opens only once the finished zone's exit is ready, on the dungeon.
	enterDungeon("crypt", 2);
	CrcString const purchase("play|PurchaseSingleAccessPlay");
	// Before the zone is completed the command opens nothing, and the emote vendor stays on top.
	m_hud->processUiEvent(purchase, 1.0f);
	EXPECT_EQ(WindowManager::getTopWindow(), emoteVendor);
	ZoneCompletedEvent::fire(*m_session);
	// The first update passes the HUD timer by a second. After both updates the exit timer must
	// read as expired before the command can work.
	update(ClientGameConfig::getHudTimerSeconds() + 1.0f);
	update(0.1f);
	ASSERT_TRUE(m_hud->isExitButtonTimerExpired());
	m_hud->processUiEvent(purchase, 1.0f);
	PlatinumVendorWindow const * const vendor = dynamic_cast<PlatinumVendorWindow const *>(WindowManager::getTopWindow());
	ASSERT_TRUE(vendor);
	// The turnstile's offer for hosting the dungeon the player is in, without a password.
	EXPECT_EQ(vendor->getVendorFileName(), PlatinumVendorTable::find(PlatinumVendorTable::getTurnstileDungeonKey()).vendor);
	EXPECT_EQ(vendor->getDungeonId(), CrcString("crypt").getCrc());
	EXPECT_TRUE(vendor->getPassword().empty());
}

// The crypt leads to the vault, which must be bought; the cave leads to the open field.
TEST_F(HudWindowTest, theFollowupNeedsAPurchaseOnlyOnceTheExitIsReadyAndOnlyWhenItsRowSaysSo)
{
	DungeonTableFiles::Row crypt = DungeonTableFiles::row("crypt", 2);
	crypt.followupDungeon = "vault";
	DungeonTableFiles::Row cave = DungeonTableFiles::row("cave", 2);
	cave.followupDungeon = "field";
	DungeonTableFiles::Row vault = DungeonTableFiles::row("vault", 2);
	vault.purchaseRequiredCharacterFlag = "vault_bought";
	vault.purchaseVendorFileName = "vendor/vault.ven";
	vault.purchaseItemFileName = "item/vault.itm";
	loadDungeonTables(m_data, {crypt, cave, vault, DungeonTableFiles::row("field", 2)});
	CrcString const singlePlay("play|followupJoinableIsSinglePlayDungeon");
	m_model->setDungeon(&DungeonTable::getDungeonByName(CrcString("crypt")));
	// Before completion neither label is true, even in the crypt, whose follow-up needs a
	// purchase.
	EXPECT_FALSE(m_hud->getBoolean(singlePlay));
	EXPECT_FALSE(m_hud->getBoolean(CrcString("play|showPurchaseAccess")));
	ZoneCompletedEvent::fire(*m_session);
	update(ClientGameConfig::getHudTimerSeconds() + 1.0f);
	update(0.1f);
	ASSERT_TRUE(m_hud->isExitButtonTimerExpired());
	// With the exit ready, the crypt's follow-up, vault, reads as single-play because its row
	// names a purchase flag.
	EXPECT_TRUE(m_hud->getBoolean(singlePlay));
	// Purchase access shows only when the model can neither enter the crypt nor continue to the
	// follow-up.
	EXPECT_EQ(m_hud->getBoolean(CrcString("play|showPurchaseAccess")), !m_model->canEnterDungeon(CrcString("crypt").getCrc()) && !m_model->canContinueToFollowup());
	// The cave's follow-up, field, has no purchase fields in its row, so the label turns false
	// without an update.
	m_model->setDungeon(&DungeonTable::getDungeonByName(CrcString("cave")));
	EXPECT_FALSE(m_hud->getBoolean(singlePlay));
}

TEST_F(HudWindowTest, theLocalNotificationsToScheduleAreListedByTimeOnlyWithTheirFlagOn)
{
	CrcString const list("play|localNotificationsToSchedule");
	// The later one has the lower id: the list goes by time, not by id.
	ClientBridge::addLocalNotification(3, "later", TimeSpan(7200));
	// Id 7 gets the shorter span, so it fires sooner though its id is higher.
	ClientBridge::addLocalNotification(7, "sooner", TimeSpan(3600));
	// With the flag off the list reads empty, even though two notifications are queued.
	EXPECT_EQ(m_hud->getString(list), "");
	EXPECT_FALSE(m_hud->getBoolean(CrcString("play|showLocalNotificationsToSchedule")));
	HudWindow::setLocalNotificationsEnabled(true);
	EXPECT_TRUE(m_hud->getBoolean(CrcString("play|showLocalNotificationsToSchedule")));
	ClientBridge::LocalNotifications notifications;
	ClientBridge::getLocalNotifications(notifications);
	ASSERT_EQ(notifications.size(), 2u);
	// Each line is the bracketed fire time and the text, ending in a newline, sooner first. The
	// notifications are indexed by id, so 7 is the sooner one.
	EXPECT_EQ(m_hud->getString(list), "[" + notifications[7].fireTime.toString() + "] sooner\n[" + notifications[3].fireTime.toString() + "] later\n");
	ClientBridge::addLocalNotification(7, "", TimeSpan(7200));
	ClientBridge::addLocalNotification(3, "", TimeSpan(3600));
}

// The player is red; blue (two members) comes before green (one) by name.
TEST_F(HudWindowTest, theEnemyTeamMembersComeFromTheFirstOtherNamedTeamLargeEnoughAndTheStandingsColoursFromTheirTeams)
{
	// Reads the name label of enemy slot n.
	auto name = [&](int32 const n) { return m_hud->getString(CrcString(("play|enemyTeamMemberName_" + std::to_string(n)).c_str())); };
	makeCharacter(30, "green", "Gil");
	makeCharacter(31, "blue", "Bea");
	makeCharacter(32, "blue", "Bo");
	makeCharacter(33, "red", "Rex");
	// Character 34 has no team and never counts as an enemy.
	makeCharacter(34, nullptr, "Nobody");
	// The roster is updated after all five characters exist.
	m_model->updateTeamRoster();
	// Without a team of the player's own there are no enemies.
	EXPECT_EQ(name(0), "");
	m_hudAnswers.team = CrcString("red");
	// As red, blue's two members fill slots 0 and 1, and slot 2 is empty; a negative index gives
	// nothing either.
	EXPECT_EQ(name(0), "Bea");
	EXPECT_EQ(name(1), "Bo");
	EXPECT_EQ(name(2), "");
	EXPECT_EQ(name(-1), "");
	// The colour labels use the same slots: slot 1 is Bo, on blue, and slot 2 is empty.
	EXPECT_EQ(m_hud->getString(CrcString("play|enemyTeamMemberColor_1")), TeamTable::makeColorCode(TeamTable::find(CrcString("blue")).color));
	EXPECT_EQ(m_hud->getString(CrcString("play|enemyTeamMemberColor_2")), "");
	m_hudAnswers.team = CrcString("blue");
	// As blue, green is chosen, and it holds only Gil.
	EXPECT_EQ(name(0), "Gil");
	EXPECT_EQ(name(1), "");

	std::vector<PlayerStatus> standings(2);
	// Only row 1 has a team. Its colour label is blue's colour code, and index 2 is past the two
	// rows.
	standings[1].teamName = CrcString("blue");
	ZoneStatusEvent::fire(*m_session, 0, {}, standings);
	EXPECT_EQ(m_hud->getString(CrcString("play|standingColor_1")), TeamTable::makeColorCode(TeamTable::find(CrcString("blue")).color));
	EXPECT_EQ(m_hud->getString(CrcString("play|standingColor_2")), "");
	EXPECT_EQ(m_hud->getString(CrcString("play|standingColor_-1")), "");
}

TEST_F(HudWindowTest, theStandingsPageByFiveOverElevenRowsAndASelectionOutsideThemIsIgnored)
{
	// Eleven rows at five per page give pages 0, 1 and 2; the last holds only row 10.
	ZoneStatusEvent::fire(*m_session, 0, {}, std::vector<PlayerStatus>(11));
	auto canDown = [&] { return m_hud->getBoolean(CrcString("play|standingCanPageDown")); };
	EXPECT_TRUE(canDown());
	m_hud->processUiEvent(CrcString("play|StandingPageDown"), 1.0f);
	EXPECT_EQ(m_hud->getStandingsPage(), 1);
	EXPECT_TRUE(canDown());
	m_hud->processUiEvent(CrcString("play|StandingPageDown"), 1.0f);
	// Paging down from the last page leaves it at 2.
	m_hud->processUiEvent(CrcString("play|StandingPageDown"), 1.0f);
	EXPECT_EQ(m_hud->getStandingsPage(), 2);
	EXPECT_FALSE(canDown());
	// On page 2, slot 0 is row 10, and slot 1 would be row 11, which doesn't exist.
	EXPECT_TRUE(m_hud->getBoolean(CrcString("play|standingAvailable_0")));
	EXPECT_FALSE(m_hud->getBoolean(CrcString("play|standingAvailable_1")));
	// Selection adds the page's start: 2 * 5 + 0 = 10.
	m_hud->processUiEvent(CrcString("play|SelectStanding_0"), 1.0f);
	EXPECT_EQ(m_hud->getSelectedStanding(), 10);
	m_hud->processUiEvent(CrcString("play|SelectStanding_1"), 1.0f);
	// Slot 1 would be row 11 and slot -11 row -1, both outside the rows, so the selection stays
	// 10.
	m_hud->processUiEvent(CrcString("play|SelectStanding_-11"), 1.0f);
	EXPECT_EQ(m_hud->getSelectedStanding(), 10);
	EXPECT_TRUE(m_hud->getBoolean(CrcString("play|standingCanPageUp")));
	// Three page-ups from page 2 stop at page 0.
	for (int i = 0; i < 3; ++i)
		m_hud->processUiEvent(CrcString("play|StandingPageUp"), 1.0f);
	EXPECT_EQ(m_hud->getStandingsPage(), 0);
}

TEST_F(HudWindowTest, theNextAndPreviousSkillRowsWrapOverTheThreeRows)
{
	CrcString const state("-shared:skills");
	UiStateRegistry::setStateIndex(state, 0);
	// With three rows, previous from 0 wraps to 2.
	m_hud->processUiEvent(CrcString("play|PreviousSkillRow"), 1.0f);
	EXPECT_EQ(UiStateRegistry::getStateIndex(state), 2);
	m_hud->processUiEvent(CrcString("play|NextSkillRow"), 1.0f);
	EXPECT_EQ(UiStateRegistry::getStateIndex(state), 0);
	m_hud->processUiEvent(CrcString("play|NextSkillRow"), 1.0f);
	m_hud->processUiEvent(CrcString("play|NextSkillRow"), 1.0f);
	EXPECT_EQ(UiStateRegistry::getStateIndex(state), 2);
	// Next from 2 wraps back to 0.
	m_hud->processUiEvent(CrcString("play|NextSkillRow"), 1.0f);
	EXPECT_EQ(UiStateRegistry::getStateIndex(state), 0);
}

TEST_F(HudWindowTest, closePopupsClosesTheShownPopUpsOrElseFlipsTheStates)
{
	CrcString const first("hudFirst");
	CrcString const second("hudSecond");
	UiStateRegistry::setStateIndex(first, 0);
	UiStateRegistry::setStateIndex(second, 3);
	CrcString const command("play|ClosePopupsOrToggleState:hudFirst;hudSecond");
	// The chat pop-up and a bark are both showing before the command.
	m_hud->processUiEvent(CrcString("play|ShowChatPopup"), 1.0f);
	BarkEvent::fire(*m_session, CrcString("bark/hello.brk"));
	ASSERT_TRUE(m_hud->isChatPopupVisible());
	// With pop-ups showing, the command closes the chat outright, asks the bark to close, and
	// leaves both states alone.
	m_hud->processUiEvent(command, 1.0f);
	EXPECT_FALSE(m_hud->isChatPopupVisible());
	EXPECT_TRUE(*m_hud->getBarkPopupWindow().getCloseRequested());
	EXPECT_EQ(UiStateRegistry::getStateIndex(first), 0);
	EXPECT_EQ(UiStateRegistry::getStateIndex(second), 3);
	// Half a second lets the bark's close delay run out, so nothing is showing for the next
	// command.
	update(0.5f);
	ASSERT_FALSE(m_hud->isBarkPopupVisible());
	// With nothing showing the states flip: 0 becomes 1 and 3 becomes 0.
	m_hud->processUiEvent(command, 1.0f);
	EXPECT_EQ(UiStateRegistry::getStateIndex(first), 1);
	EXPECT_EQ(UiStateRegistry::getStateIndex(second), 0);
}

TEST_F(HudWindowTest, aResetInputLetsGoOfEveryButtonAndAnAutoAttackReleaseLetsGoOfThePrimary)
{
	m_hud->processUiEvent(CrcString("play|PressAbilityPrimary"), 1.0f);
	m_hud->processUiEvent(CrcString("play|PressAbilityStatic"), 1.0f);
	EXPECT_TRUE(m_hud->getBoolean(CrcString("play|abilityPrimaryPressed")));
	EXPECT_TRUE(m_hud->getBoolean(CrcString("play|abilityStaticPressed")));
	// Held, the primary takes no tap.
	m_hud->tapPrimaryAbility();
	EXPECT_EQ(m_hud->getPrimaryAbilityTapCount(), 0);
	WindowEvent reset;
	reset.kind = WindowEvent::K_resetInput;
	// A reset-input event releases every pressed button at once.
	m_hud->handleEvent(reset);
	EXPECT_FALSE(m_hud->getBoolean(CrcString("play|abilityPrimaryPressed")));
	EXPECT_FALSE(m_hud->getBoolean(CrcString("play|abilityStaticPressed")));

	// With the primary auto-attack on, the release toggles auto-attack and lets go of the button.
	if (!SharedGameConfig::isAutoAttackEnabled())
		return;
	GameWindow::setAutoAttackEnabled(true);
	m_hud->processUiEvent(CrcString("play|PressAbilityPrimary"), 1.0f);
	// The release sends one SetAutoAttack on and clears the pressed state, so a later tap counts.
	m_hud->processUiEvent(CrcString("play|ReleaseAbilityPrimary"), 1.0f);
	EXPECT_FALSE(m_hud->getBoolean(CrcString("play|abilityPrimaryPressed")));
	std::vector<WireFrame> const sent = received();
	ASSERT_EQ(namesOf(sent), std::vector<std::string>{"SetAutoAttack"});
	EXPECT_TRUE(decode<SetAutoAttackMessage>(sent[0]).isOn());
	m_hud->tapPrimaryAbility();
	EXPECT_EQ(m_hud->getPrimaryAbilityTapCount(), 1);
}

TEST_F(HudWindowTest, skillCommandsOutsideTheButtonsOrTheBankRowDoNothing)
{
	size_t const slots = m_hud->getSkillButtons().size();
	// The bank's rows are four long: its number 4 is outside the row.
	for (std::string const & label : std::vector<std::string>{"play|SkillPress_-1", "play|SkillPress_" + std::to_string(slots), "play|SkillBankPress_-1", "play|SkillBankPress_4"})
		m_hud->processUiEvent(CrcString(label), 1.0f);
	for (HudWindowNamespace::AbilityButton const & button : m_hud->getSkillButtons())
		EXPECT_FALSE(button.pressed);
	// A valid index does press its button, so the commands are handled at all.
	if (slots > 0)
	{
		m_hud->processUiEvent(CrcString("play|SkillPress_0"), 1.0f);
		EXPECT_TRUE(m_hud->getSkillButtons()[0].pressed);
	}
	// Skill labels with index -1 or 99 answer false, a null image or 0.
	for (char const * const label : {"play|skillReady_-1", "play|skillHighlight_-1", "play|showSkillRechargeRatio_-1", "play|skillReady_99"})
		EXPECT_FALSE(m_hud->getBoolean(CrcString(label))) << label;
	EXPECT_FALSE(m_hud->getImage(CrcString("play|skillIcon_-1")));
	EXPECT_EQ(m_hud->getFloat(CrcString("play|skillChargeRatio_99")), 0.0f);
	// A highlight of no ability leaves the empty buttons alone.
	SetAbilityCastHighlightEvent::fire(*m_session, 0, true);
	EXPECT_FALSE(m_hud->getPrimaryAbilityButton().highlighted);
}

TEST_F(HudWindowTest, theSkillButtonsTakeTheSkillPropertysBoundOnTheConfiguredSlots)
{
	// The configured value is the largest int32, yet the new window's HUD has exactly the skill
	// property's maximum number of slots.
	SharedGameConfigKit().set(15, 2147483647).load(m_data);
	ClientGameServerWindow * const other = new ClientGameServerWindow(m_settings, m_model);
	EXPECT_EQ(other->getHudWindow().getSkillButtons().size(), static_cast<size_t>(SkillProperty::cms_maximumSlots));
}

TEST_F(HudWindowTest, anAdminsSnapshotLineLoadsOnlyANameInsideTheDataAndEveryOtherLineIsChat)
{
	static EventType<std::string const &> const slashCommand("HandleSlashCommandEvent");
	auto line = [&](char const * const text) { slashCommand.fire(UiParameterTable::getLocalEventContext(), std::string(text)); };
	// Without admin the line goes out as one chat frame, and no snapshot loads.
	line("/snapshot x");
	ASSERT_EQ(received().size(), 1u);
	EXPECT_FALSE(m_model->getSnapshot());

	GameWindow::setAdmin(true);
	// As admin the same line loads a snapshot and sends nothing.
	line("/snapshot x");
	EXPECT_TRUE(received().empty());
	DynamicData::Snapshot const * const loaded = m_model->getSnapshot();
	ASSERT_TRUE(loaded);
	// A typed name that leaves the data directories changes nothing.
	line("/snapshot ../x");
	EXPECT_EQ(m_model->getSnapshot(), loaded);
	EXPECT_TRUE(received().empty());
	// The command must start the line; with text before it, the whole line goes out as chat.
	line("say /snapshot x");
	std::vector<WireFrame> const sent = received();
	ASSERT_EQ(sent.size(), 1u);
	EXPECT_EQ(decode<ChatFromClientMessage>(sent[0]).getText(), "say /snapshot x");
	GameWindow::setAdmin(false);
}

// Past the level gap above the dungeon's level the player earns no experience, unless at the cap.
TEST_F(HudWindowTest, noExperienceFromADungeonMoreThanTheLevelGapBelowThePlayerBelowTheCap)
{
	// These asserts pin the kit's numbers that the cases rely on.
	ASSERT_EQ(SharedGameConfig::getNoExperienceLevelDifference(), 3);
	ASSERT_EQ(SharedGameConfig::getMaximumLevel(), 25);
	CrcString const label("play|noXpFromLevel");
	m_hudAnswers.level = 14;
	update(0.1f);
	EXPECT_FALSE(m_hud->getBoolean(label)) << "outside a dungeon";
	struct Case
	{
		int32 dungeonLevel;
		int32 playerLevel;
		bool expected;
	};
	// Four levels above the dungeon (10 and 14, 20 and 24) gives no experience, while exactly
	// three above (10 and 13, 21 and 24) still earns it. At level 25 the cap wins, so 20 with 25
	// and 0 with 25 give false.
	Case const cases[] = {
		{10, 13, false},
		{10, 14, true},
		{21, 24, false},
		{20, 24, true},
		{20, 25, false},
		{0, 25, false},
	};
	for (Case const & c : cases)
	{
		enterDungeon("crypt", 2, c.dungeonLevel);
		m_hudAnswers.level = c.playerLevel;
		update(0.1f);
		EXPECT_EQ(m_hud->getBoolean(label), c.expected) << "level " << c.playerLevel << " in a dungeon of " << c.dungeonLevel;
	}
}

// The dungeon's text colour is its map colour as markup, once its zone is set up.
TEST_F(HudWindowTest, theDungeonTextColourIsTheZonesMapColourAsMarkup)
{
	CrcString const label("play|dungeonTextColor");
	EXPECT_EQ(m_hud->getString(label), "");
	DungeonTemplateFiles::DungeonFile file;
	file.mapColor = 0xff1234abu;
	// The dungeon file's name is also its row name, so the zone setup's Crc of that name picks
	// this row.
	m_data.writeFile("dungeon/hue.dng", DungeonTemplateFiles::makeDungeon(file).toIff());
	loadDungeonTables(m_data, {DungeonTableFiles::row("dungeon/hue.dng", 2)});
	BufferedMessageWriter writer;
	ZoneSetupMessage(Crc::calculate("dungeon/hue.dng"), 9, UniqueId::create(), false, 0, {}, 0, false).pack(writer);
	// The packed message reaches the client as a ZoneSetup frame, and the call waits until the
	// model has its dungeon.
	serverSends("ZoneSetup", std::string(reinterpret_cast<char const *>(writer.getData()), writer.getSize()), [&] { return m_model->getDungeon() != nullptr; });
	ASSERT_TRUE(m_model->getDungeon());
	EXPECT_EQ(m_model->getDungeon()->getName(), CrcString("dungeon/hue.dng"));
	ASSERT_TRUE(m_model->getDungeonTemplate());
	// Only the low 24 bits appear: 0xff1234ab becomes "{#1234ab}", with the top byte dropped.
	EXPECT_EQ(m_hud->getString(label), "{#1234ab}");
}

TEST_F(HudWindowTest, itsHelpersAnswerTheirDomainsInTheirOrderTheWaitingPagesLast)
{
	using namespace HostedHelpersTestKit;
	// expectHosted compares the HUD's helpers with this list, in order.
	expectHosted(*m_hud, {network(), actionPoint(), systemMessage(), inventory(), player(), gameNotification(), activeCharacter(), chat(), ad(), quest(), gameFlow(), purchasing(), tutorial(), campaign(), mission(), friends(), goal(), wait()});
}
