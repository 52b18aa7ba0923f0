// The conversation pop-up over a quest session connected to a loopback zone server: the
// conversation, quest-grant and quest-complete pages' labels, the responses and quest commands
// with what they send, and the close request.
#include "../interaction/ConversationTestKit.h"
#include "../quest/QuestSessionFixture.h"

#include "shared/interaction/ClientConversationProperty.h"
#include "shared/interaction/ClientConversationPropertyTemplate.h"
#include "shared/window/ConversationPopupWindow.h"

#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/message/InteractionMessages.h"
#include "shared/message/QuestMessages.h"
#include "shared/player/statistic/StatisticData.h"
#include "shared/player/statistic/StatisticEvents.h"

#include "shared/game/DynamicDataNamespace.h"
#include "shared/game/SessionCollaborators.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/math/Transform.h"
#include "shared/object/ObjectNotification.h"
#include "shared/object/ObjectTemplateList.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/RecordingRenderer.h"
#include "clientTestSupport/SharedGameConfigKit.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "testSupport/ItemTemplateFile.h"

#include <string>
#include <vector>

using namespace ConversationTestKit;
using namespace QuestTestKit;

namespace ConversationPopupWindowTestNamespace
{
	// The player's id appears as the object id (9) in the QuestGrant and QuestComplete frames
	// checked below.
	uint32 const cs_conversationPlayerId = 9;
	// The sage's id is the provider id (20) in the quest frames it causes.
	uint32 const cs_sageId = 20;
	// The stranger's id is the NPC id (21) in the response frames.
	uint32 const cs_strangerId = 21;
	char const * const cs_sageName = "object/sage.obt";
	char const * const cs_strangerName = "object/stranger.obt";
	char const * const cs_conversationName = "property/conversation/sage.cnv";
	char const * const cs_rewardQuest = "quest/reward.qst";
	// Also used as the icon of every reward item written by writeItem.
	char const * const cs_portraitName = "icon/elder.icn";
	// The shared configuration's "DATA" value of the most active quests.
	int const cs_maximumActiveQuestsField = 10;
	// The client configuration's quest-limit text and requirement colours.
	int const cs_questLimitTextField = 67;
	// Written as "[met]" and "[unmet]" in SetUp, so a test can tell which colour the requirement
	// text used.
	int const cs_requirementMetColorField = 79;
	int const cs_requirementUnmetColorField = 80;

	// The player's base statistics, which the item requirements read.
	struct Statistics
	{
		// All three values are zero.
		StatisticData data{0.0f, 0.0f, 0.0f};
		// Subscribed as the player's base-statistic query handler in makeWorld and removed in
		// TearDown, so the item requirement checks read these figures.
		StatisticData const * answer() { return &data; }
	};

	// Writes an item whose description is its name followed by " description" and whose required
	// level is the given one; the axe gets level 5 so a level-1 player cannot use it.
	void writeItem(TestDataKit const & kit, char const * const fileName, char const * const name, int32_t const level)
	{
		ItemTemplateFile item;
		item.name = name;
		item.description = std::string(name) + " description";
		item.icon = cs_portraitName;
		item.level = level;
		kit.writeFile(fileName, item.tree().toIff());
	}

	class ConversationPopupWindowTest : public QuestSessionFixture
	{
	protected:
		void SetUp() override
		{
			// Two choice items (the axe needs level 5), one always item and 50 gold.
			QuestFile reward;
			reward.name = "Reward";
			reward.tagCount = 1;
			// The grant page checks this as a gold amount of 50.
			reward.rewardGold = 50;
			// The sword is choice index 0 and the axe index 1; the ring is always-index 0, which
			// counts as selection index 2.
			reward.rewardChoiceItems = {"item/sword.itm", "item/axe.itm"};
			reward.rewardAlwaysItems = {"item/ring.itm"};
			m_data.writeFile(cs_rewardQuest, makeQuest(reward));
			writeItem(m_data, "item/sword.itm", "Sword", 1);
			writeItem(m_data, "item/axe.itm", "Axe", 5);
			writeItem(m_data, "item/ring.itm", "Ring", 1);
			DataFileBuilder icon;
			// An ICON form whose image carries the label "elder"; it is the portrait and also
			// every item's icon.
			icon.form("ICON").form("0000").form("IMAG").form("0009").chunk("LABE").str("elder").end().end().end().end().end();
			m_data.writeFile(cs_portraitName, icon.toIff());
			// The sage completes the reward quest and offers find; the stranger has no quests.
			Conversation sage = makeSample();
			sage.icon = cs_portraitName;
			m_data.writeFile(cs_conversationName, makeConversation(sage));
			Giver giver;
			// The sage offers the find quest and completes the reward quest, so its page depends
			// on how far the reward quest has progressed.
			giver.offered = {"quest/find.qst"};
			giver.completed = {cs_rewardQuest};
			giver.conversationFile = cs_conversationName;
			m_data.writeFile(cs_sageName, makeGiverTemplate(giver));
			// The stranger uses the same conversation but is not a quest giver.
			m_data.writeFile(cs_strangerName, makeCharacterTemplate({cs_conversationName}));
			DataFileBuilder page;
			UiPageTestKit::openPage(page, 480, 320, "");
			UiPageTestKit::closePage(page);
			// A blank 480 by 320 page for the pop-up.
			m_data.writeFile(ConversationPopupWindow::cms_pageName, page.toXml());
			m_data.writeFile(ClientConversationProperty::cms_overheadPageName, blankPage());
			// Every data file above is written before the base SetUp runs; graphics, image atlases
			// and the conversation property templates are installed after it.
			QuestSessionFixture::SetUp();
			// Virtual so the focus-view fixture can install the real graphics world instead of
			// textures only.
			installGraphics();
			ImageAtlasList::install();
			ClientConversationPropertyTemplate::install();
			// %LIMIT% appears twice so a test can see that both are replaced; with a limit of 2
			// the text reads "No more than 2 quests (2)".
			writeQuestConfig({{cs_questLimitTextField, "No more than %LIMIT% quests (%LIMIT%)"}, {cs_requirementMetColorField, "[met]"}, {cs_requirementUnmetColorField, "[unmet]"}});
			makeQuestModel(cs_conversationPlayerId);
			connect();
		}

		// Pictures for the icons; no drawing.
		virtual void installGraphics()
		{
			// Textures are installed with a null renderer, which is enough for icon images but
			// draws nothing.
			GraphicsInstalls::installTextures(nullptr);
		}

		void TearDown() override
		{
			// The window goes first, then the statistics subscription is removed while the player
			// still exists, then the objects are released.
			m_window.reset();
			// m_player stays null in a test that never called makeWorld, and then there is no
			// subscription to remove.
			if (m_player)
				GetBaseStatisticDataQuery::get().unsubscribe(*m_player, &m_statistics, &Statistics::answer);
			m_sage.reset();
			m_player.reset();
			QuestSessionFixture::TearDown();
		}

		// The player with the quests available and active ({name, progress}), the sage and
		// the stranger, and the window.
		void makeWorld(std::vector<char const *> const & available, std::vector<std::pair<char const *, int16_t>> const & active)
		{
			std::vector<uint32_t> availableCrcs;
			for (char const * const name : available)
				availableCrcs.push_back(questCrc(name));
			std::vector<std::pair<uint32_t, int16_t>> activeCrcs;
			for (auto const & [name, progress] : active)
				activeCrcs.emplace_back(questCrc(name), progress);
			// The player is created from baselines that list the available quest CRCs and the
			// active ones with their progress.
			m_player = createQuester(cs_conversationPlayerId, questerBaselines(availableCrcs, activeCrcs, 0));
			ASSERT_TRUE(m_player);
			// The quester must be the model's player, because the window reads the player from the
			// model.
			ASSERT_EQ(m_player, m_model->getPlayer());
			GetBaseStatisticDataQuery::get().subscribe(*m_player, &m_statistics, &Statistics::answer);
			// The sage is created with four zero bytes of data and the stranger with none.
			m_sage = fireCreate(cs_sageId, cs_sageName, std::string(4, '\0'));
			m_stranger = fireCreate(cs_strangerId, cs_strangerName, std::string());
			ASSERT_TRUE(m_sage);
			ASSERT_TRUE(m_stranger);
			// The window receives m_close's address and sets it when it asks to close.
			m_window = std::make_unique<ConversationPopupWindow>(nullptr, m_model, &m_close);
			// Drains what the server has received so far, so that sent() reports only frames
			// caused by the test's own commands.
			drain();
		}

		bool boolean(char const * const label) { return m_window->getBoolean(CrcString(label)); }
		std::string text(char const * const label) { return m_window->getString(CrcString(label)); }
		int32 integer(char const * const label) { return m_window->getInteger(CrcString(label)); }

		// The command; whether it asked to close.
		bool tap(std::string const & label)
		{
			// Cleared before each command so that the result reflects only this command.
			m_close = false;
			m_window->processUiEvent(CrcString(label), 1.0f);
			return m_close;
		}

		// "name(fields)" of each frame the server received.
		std::vector<std::string> sent()
		{
			std::vector<std::string> frames;
			// Unlisted frame kinds are recorded as "other", so an unexpected frame still fails a
			// comparison.
			for (WireFrame const & frame : received())
				if (frame.type == wireTypeId("QuestGrant"))
				{
					QuestGrantMessage const message = decode<QuestGrantMessage>(frame);
					frames.push_back("QuestGrant(" + std::to_string(message.getProviderId()) + "," + std::to_string(message.getObjectId()) + "," + std::to_string(message.getQuestId()) + ")");
				}
				else if (frame.type == wireTypeId("QuestComplete"))
				{
					QuestCompleteMessage const message = decode<QuestCompleteMessage>(frame);
					frames.push_back("QuestComplete(" + std::to_string(message.getProviderId()) + "," + std::to_string(message.getObjectId()) + "," + std::to_string(message.getQuestId()) + ","
						+ std::to_string(message.getRewardChoice()) + ")");
				}
				else if (frame.type == wireTypeId("ConversationPlayerResponseMessage"))
				{
					ConversationPlayerResponseMessage const message = decode<ConversationPlayerResponseMessage>(frame);
					frames.push_back("Response(" + std::to_string(message.getNpcId()) + "," + std::to_string(message.getResponseId()) + ")");
				}
				else
					frames.push_back("other");
			return frames;
		}

		// The three responses are paired with ids 2, 1 and 3, so an index and an id differ. Index
		// 1 ("Farewell.") sends id 1, and index 0 sends id 2.
		static std::vector<ConversationResponse> responses(size_t const count)
		{
			std::vector<ConversationResponse> all = {{CrcString("Tell me more."), 2}, {CrcString("Farewell."), 1}, {CrcString("Later."), 3}};
			// Resizing cuts the list to the first count entries; the tests ask for 0 to 3.
			all.resize(count);
			return all;
		}

		bool m_close = false;
		Statistics m_statistics;
		std::shared_ptr<Object> m_player;
		std::shared_ptr<Object> m_sage;
		std::shared_ptr<Object> m_stranger;
		std::unique_ptr<ConversationPopupWindow> m_window;
	};
}

using namespace ConversationPopupWindowTestNamespace;

TEST_F(ConversationPopupWindowTest, aConversationShowsTheLineTheNamesAndTheResponsesInOrder)
{
	// Neither character offers or completes anything for this player, so the plain conversation
	// page shows.
	makeWorld({}, {});
	m_window->show(m_stranger, CrcString("Well met."), responses(2));
	EXPECT_EQ(text("conversationPopup|request"), "Well met.");
	EXPECT_EQ(text("conversationPopup|name_0"), "Elder");
	EXPECT_EQ(text("conversationPopup|name_1"), "The Elder");
	EXPECT_EQ(text("conversationPopup|name_2"), "");
	// A negative index answers an empty name rather than failing.
	EXPECT_EQ(text("conversationPopup|name_-1"), "");
	EXPECT_EQ(text("conversationPopup|response_0"), "Tell me more.");
	EXPECT_EQ(text("conversationPopup|response_1"), "Farewell.");
	EXPECT_EQ(text("conversationPopup|response_2"), "");
	// The portrait comes from the conversation's icon, set to the elder icon in SetUp.
	EXPECT_TRUE(m_window->getImage(CrcString("conversationPopup|portrait")));
	EXPECT_TRUE(boolean("conversationPopup|isConvoPage"));
	// The stranger's conversation has no focus hardpoint, so the window is not focused.
	EXPECT_FALSE(boolean("conversationPopup|focused"));

	// One layout per response count.
	for (size_t count = 0; count <= 3; ++count)
	{
		// For each count from 0 to 3, only hasResponses_ with that count answers true; index −1
		// and every other index answer false.
		m_window->show(m_stranger, CrcString("Well met."), responses(count));
		for (int32 index = -1; index <= 3; ++index)
			EXPECT_EQ(boolean(("conversationPopup|hasResponses_" + std::to_string(index)).c_str()), index == static_cast<int32>(count)) << count << " responses, index " << index;
	}
}

TEST_F(ConversationPopupWindowTest, aResponseIsSentAndAnnouncedAndClosesWhileOneOutOfRangeDoesNothing)
{
	makeWorld({}, {});
	// Records each listed effect the watched objects play, as "prefix:effect(target)", with "-"
	// for no target.
	EffectLog effects({"greet", "wave", "npc_bow", "player_bow"});
	effects.listen(m_stranger, "stranger");
	effects.listen(m_player, "player");
	m_window->show(m_stranger, CrcString("Well met."), responses(2));
	// Showing the conversation plays greet on the stranger with no target.
	EXPECT_EQ(effects.lines, std::vector<std::string>({"stranger:greet(-)"}));
	// With two responses, index 2 and index −1 are out of range: neither closes nor sends
	// anything.
	EXPECT_FALSE(tap("conversationPopup|Response_2"));
	EXPECT_FALSE(tap("conversationPopup|Response_-1"));
	EXPECT_TRUE(sent().empty());

	// The character's property plays the response's effects.
	effects.lines.clear();
	// Response index 1 sends the entry's id, 1, to NPC 21 and asks to close.
	EXPECT_TRUE(tap("conversationPopup|Response_1"));
	EXPECT_EQ(sent(), std::vector<std::string>({"Response(21,1)"}));
	// The response's effects play both ways: npc_bow on the stranger aimed at the player, then
	// player_bow on the player aimed at the stranger.
	EXPECT_EQ(effects.lines, std::vector<std::string>({"stranger:npc_bow(player)", "player:player_bow(stranger)"}));

	// While the close request stands, commands do nothing.
	m_window->processUiEvent(CrcString("conversationPopup|Response_0"), 1.0f);
	// This command bypasses tap, so m_close is still true from the last response, and the window
	// ignores it.
	EXPECT_TRUE(sent().empty());
	EXPECT_TRUE(m_close);
}

TEST_F(ConversationPopupWindowTest, exitAlwaysClosesAndPlaysTheLeaveEventOfACharactersConversation)
{
	makeWorld({}, {});
	EffectLog effects({"greet", "wave"});
	effects.listen(m_stranger, "stranger");
	// Exit asks to close even before any conversation is shown, and plays nothing then.
	EXPECT_TRUE(tap("conversationPopup|Exit"));
	EXPECT_TRUE(effects.lines.empty());
	m_window->show(m_stranger, CrcString("Well met."), responses(1));
	// After a show, exit plays the conversation's leave effect (wave) after the greet, and sends
	// nothing to the server.
	EXPECT_TRUE(tap("conversationPopup|Exit"));
	EXPECT_TRUE(sent().empty());
	EXPECT_EQ(effects.lines, std::vector<std::string>({"stranger:greet(-)", "stranger:wave(-)"}));
}

TEST_F(ConversationPopupWindowTest, theRewardLabelsAnswerAsTheirTableSays)
{
	makeWorld({}, {});
	// An offer with no provider object, shown with the given portrait and name.
	m_window->showQuestOffer(nullptr, questCrc(cs_rewardQuest), questCrc(cs_portraitName), CrcString("Elder"));
	// Level 1 meets the sword's and the ring's requirement but not the axe's level 5.
	setPlayerLevel(*m_player, 1);

	struct Row
	{
		char const * label;
		bool expected;
	};
	// Two choice items (n = 2) and one always item (m = 1), nothing selected.
	std::vector<Row> const rows = {
		{"conversationPopup|isQuestGrantPage", true},
		{"conversationPopup|canShowQuest", true},
		{"conversationPopup|canGrantQuest", true},
		{"conversationPopup|canCompleteQuest", false},
		{"conversationPopup|rewardHasGold", true},
		{"conversationPopup|rewardChoiceExists_-1", false},
		{"conversationPopup|rewardChoiceExists_0", true},
		{"conversationPopup|rewardChoiceExists_1", true},
		{"conversationPopup|rewardChoiceExists_2", false},
		{"conversationPopup|rewardAlwaysExists_-1", false},
		{"conversationPopup|rewardAlwaysExists_0", true},
		{"conversationPopup|rewardAlwaysExists_1", false},
		{"conversationPopup|rewardAlwaysExists_3", false},
		{"conversationPopup|rewardChoiceCanUse_0", true},
		{"conversationPopup|rewardChoiceCanUse_1", false},
		{"conversationPopup|rewardChoiceCanUse_2", true},
		{"conversationPopup|rewardChoiceCanUse_-1", true},
		{"conversationPopup|rewardAlwaysCanUse_0", true},
		{"conversationPopup|rewardAlwaysCanUse_1", true},
		{"conversationPopup|rewardAlwaysCanUse_-1", true},
		{"conversationPopup|rewardChoiceIsSelected", false},
		{"conversationPopup|rewardItemSelected", false},
		// A negative index is never selected, not even the "no selection" of -1.
		{"conversationPopup|rewardChoiceSelected_-1", false},
		{"conversationPopup|rewardChoiceSelected_0", false},
	};
	// Out-of-range indexes answer false for Exists but true for CanUse, as the table rows for
	// index 2 and −1 show.
	for (Row const & row : rows)
		EXPECT_EQ(boolean(row.label), row.expected) << row.label;
	// The reward quest's 50 gold.
	EXPECT_EQ(integer("conversationPopup|rewardGoldAmount"), 50);
	EXPECT_EQ(text("conversationPopup|questName"), "Reward");
	EXPECT_EQ(text("conversationPopup|questGrantText"), "grant");
	EXPECT_EQ(text("conversationPopup|questCompleteText"), "complete");
	EXPECT_EQ(text("conversationPopup|rewardChoiceName_1"), "Axe");
	EXPECT_EQ(text("conversationPopup|rewardChoiceName_2"), "");
	EXPECT_EQ(text("conversationPopup|rewardAlwaysName_0"), "Ring");
	EXPECT_EQ(text("conversationPopup|rewardAlwaysName_1"), "");
	EXPECT_TRUE(m_window->getImage(CrcString("conversationPopup|rewardChoiceIcon_1")));
	// There is no choice item 2, so there is no icon either.
	EXPECT_FALSE(m_window->getImage(CrcString("conversationPopup|rewardChoiceIcon_2")));
	EXPECT_FALSE(m_window->getImage(CrcString("conversationPopup|rewardAlwaysIcon_-1")));
	// With nothing selected there is neither a selected icon nor requirement text.
	EXPECT_FALSE(m_window->getImage(CrcString("conversationPopup|rewardSelectedItemIcon")));
	EXPECT_EQ(text("conversationPopup|rewardSelectedItemRequirements"), "");

	// A choice item: the axe, whose level the player lacks.
	EXPECT_FALSE(tap("conversationPopup|rewardChoiceSelected_1"));
	// Selecting a reward does not close the pop-up; it marks choice 1 as the selection.
	EXPECT_TRUE(boolean("conversationPopup|rewardChoiceSelected_1"));
	EXPECT_TRUE(boolean("conversationPopup|rewardChoiceIsSelected"));
	EXPECT_TRUE(boolean("conversationPopup|rewardItemSelected"));
	// n + (-1) is the selection, but a negative index answers false.
	EXPECT_FALSE(boolean("conversationPopup|rewardAlwaysSelected_-1"));
	EXPECT_EQ(text("conversationPopup|rewardSelectedItemName"), "Axe");
	EXPECT_EQ(text("conversationPopup|rewardSelectedItemDescription"), "Axe description");
	EXPECT_TRUE(m_window->getImage(CrcString("conversationPopup|rewardSelectedItemIcon")));
	std::string const unmet = text("conversationPopup|rewardSelectedItemRequirements");
	// The requirement text uses the unmet colour and mentions the axe's level 5.
	EXPECT_NE(unmet.find("[unmet]"), std::string::npos) << unmet;
	EXPECT_NE(unmet.find('5'), std::string::npos) << unmet;
	EXPECT_EQ(unmet.find("[met]"), std::string::npos) << unmet;

	// The always item: selection n + 0.
	tap("conversationPopup|rewardAlwaysSelected_0");
	EXPECT_TRUE(boolean("conversationPopup|rewardAlwaysSelected_0"));
	// One selection index spans both lists: always item 0 is selection 2 + 0 = 2, so choice 2 also
	// reads as selected even though there is no choice item 2.
	EXPECT_TRUE(boolean("conversationPopup|rewardChoiceSelected_2"));
	EXPECT_FALSE(boolean("conversationPopup|rewardChoiceSelected_1"));
	// The selection is now at least n (2), so it counts as an item but not as a choice.
	EXPECT_FALSE(boolean("conversationPopup|rewardChoiceIsSelected"));
	EXPECT_TRUE(boolean("conversationPopup|rewardItemSelected"));
	EXPECT_EQ(text("conversationPopup|rewardSelectedItemName"), "Ring");
	std::string const met = text("conversationPopup|rewardSelectedItemRequirements");
	// The ring's level 1 matches the player's, so only the met colour appears.
	EXPECT_NE(met.find("[met]"), std::string::npos) << met;
	EXPECT_EQ(met.find("[unmet]"), std::string::npos) << met;

	// Out of range selections change nothing.
	tap("conversationPopup|rewardAlwaysSelected_1");
	// Choice 2 and choice −1 are rejected as selections, just like always item 1.
	tap("conversationPopup|rewardChoiceSelected_2");
	tap("conversationPopup|rewardChoiceSelected_-1");
	// The earlier selection, always item 0, survives the rejected selections.
	EXPECT_TRUE(boolean("conversationPopup|rewardAlwaysSelected_0"));

	// Without a quest, the quest's labels answer empty.
	m_window->show(m_stranger, CrcString("Well met."), {});
	// With no quest shown, every quest and reward text label answers empty and the gold amount is
	// zero.
	for (char const * const label : {"conversationPopup|questName", "conversationPopup|questGrantText", "conversationPopup|questCompleteText", "conversationPopup|rewardChoiceName_0",
			 "conversationPopup|rewardSelectedItemName", "conversationPopup|rewardSelectedItemRequirements"})
		EXPECT_EQ(text(label), "") << label;
	EXPECT_EQ(integer("conversationPopup|rewardGoldAmount"), 0);
	EXPECT_FALSE(boolean("conversationPopup|rewardHasGold"));
	EXPECT_FALSE(boolean("conversationPopup|canShowQuest"));
	// With no quest shown this label answers true, while with the quest shown and nothing selected
	// it was false.
	EXPECT_TRUE(boolean("conversationPopup|rewardChoiceIsSelected"));
}

TEST_F(ConversationPopupWindowTest, aCharacterThatCompletesAFinishedQuestOpensOnTheCompletePage)
{
	// Reward quest progress 1 counts as finished, and the find quest is available.
	makeWorld({"quest/find.qst"}, {{cs_rewardQuest, 1}});
	// The sage completes the finished reward quest, so showing its conversation opens the complete
	// page, not the offer.
	m_window->show(m_sage, CrcString("Well met."), responses(1));
	EXPECT_TRUE(boolean("conversationPopup|isQuestCompletePage"));
	EXPECT_TRUE(boolean("conversationPopup|canCompleteQuest"));
	EXPECT_FALSE(boolean("conversationPopup|canGrantQuest"));
	EXPECT_EQ(text("conversationPopup|questName"), "Reward");

	// No choice, or the always item chosen: nothing is sent and the window stays.
	EXPECT_FALSE(tap("conversationPopup|CompleteQuest"));
	tap("conversationPopup|rewardAlwaysSelected_0");
	// Completing needs a choice item; the always item alone is not enough, so the window stays
	// open and sends nothing.
	EXPECT_FALSE(tap("conversationPopup|CompleteQuest"));
	EXPECT_TRUE(sent().empty());

	tap("conversationPopup|rewardChoiceSelected_1");
	// Choice 1 (the axe) completes the quest even though the player cannot use it, and the pop-up
	// closes.
	EXPECT_TRUE(tap("conversationPopup|CompleteQuest"));
	// The provider is the sage (20), the object is the player (9), and the reward choice is sent
	// as the axe file's CRC, not its index.
	EXPECT_EQ(sent(), std::vector<std::string>({"QuestComplete(20,9," + std::to_string(questCrc(cs_rewardQuest)) + "," + std::to_string(questCrc("item/axe.itm")) + ")"}));
}

TEST_F(ConversationPopupWindowTest, anUnfinishedQuestLeavesTheOfferOnTheConversationPageAndGrantSendsIt)
{
	// With progress 0 the reward quest is unfinished, so the sage's offer of find takes the
	// conversation page.
	makeWorld({"quest/find.qst"}, {{cs_rewardQuest, 0}});
	m_window->show(m_sage, CrcString("Well met."), responses(1));
	EXPECT_TRUE(boolean("conversationPopup|isConvoPage"));
	EXPECT_TRUE(boolean("conversationPopup|canGrantQuest"));
	EXPECT_EQ(text("conversationPopup|questName"), "Find");
	// ShowQuest switches to the grant page without closing.
	EXPECT_FALSE(tap("conversationPopup|ShowQuest"));
	EXPECT_TRUE(boolean("conversationPopup|isQuestGrantPage"));

	// Granting closes the pop-up and sends the sage as provider along with the find quest's CRC.
	EXPECT_TRUE(tap("conversationPopup|GrantQuest"));
	EXPECT_EQ(sent(), std::vector<std::string>({"QuestGrant(20,9," + std::to_string(questCrc("quest/find.qst")) + ")"}));
	// Below the limit no alert is raised.
	EXPECT_TRUE(m_alerts->lines.empty());
}

TEST_F(ConversationPopupWindowTest, grantingAtTheLimitSendsNothingShowsTheLimitTextAndCloses)
{
	// The maximum of active quests is set to 2.
	SharedGameConfigKit config;
	config.set(cs_maximumActiveQuestsField, 2);
	config.load(m_data);
	// Two quests are already active, so the player is exactly at the limit.
	makeWorld({"quest/find.qst"}, {{"quest/hunt.qst", 0}, {cs_rewardQuest, 0}});
	m_window->show(m_sage, CrcString("Well met."), responses(1));
	// The grant button is still offered; the limit is only applied when the grant is tried.
	ASSERT_TRUE(boolean("conversationPopup|canGrantQuest"));
	EXPECT_TRUE(tap("conversationPopup|GrantQuest"));
	EXPECT_TRUE(sent().empty());
	// The alert replaces both %LIMIT% markers with 2 and is shown both as a notice and in chat.
	EXPECT_EQ(m_alerts->lines, std::vector<std::string>({"No more than 2 quests (2) (notice, chat)"}));
}

TEST_F(ConversationPopupWindowTest, questOffersByCrcChangeNothingForAnUnknownQuestAndShowTheGivenNameAndPortrait)
{
	makeWorld({}, {});
	m_window->show(m_stranger, CrcString("Well met."), responses(2));
	// An unknown quest CRC leaves the page, the request text and the conversation as they were,
	// for both an offer and a completion.
	m_window->showQuestOffer(nullptr, questCrc("quest/missing.qst"), questCrc(cs_portraitName), CrcString("Nobody"));
	m_window->showQuestCompletion(questCrc("quest/missing.qst"), 0, CrcString("Nobody"));
	EXPECT_EQ(text("conversationPopup|request"), "Well met.");
	EXPECT_TRUE(boolean("conversationPopup|isConvoPage"));

	// A known quest replaces the speaker's name with the given one and clears the request line.
	m_window->showQuestOffer(nullptr, questCrc(cs_rewardQuest), questCrc(cs_portraitName), CrcString("Wanderer"));
	EXPECT_EQ(text("conversationPopup|name_0"), "Wanderer");
	EXPECT_EQ(text("conversationPopup|request"), "");
	EXPECT_TRUE(m_window->getImage(CrcString("conversationPopup|portrait")));
	EXPECT_TRUE(boolean("conversationPopup|isQuestGrantPage"));

	// An icon CRC that matches no file leaves no portrait image.
	m_window->showQuestOffer(nullptr, questCrc(cs_rewardQuest), questCrc("icon/missing.icn"), CrcString("Wanderer"));
	EXPECT_FALSE(m_window->getImage(CrcString("conversationPopup|portrait")));

	// A completion offer opens on the complete page; granting is not offered there.
	m_window->showQuestCompletion(questCrc(cs_rewardQuest), questCrc(cs_portraitName), CrcString("Wanderer"));
	EXPECT_TRUE(boolean("conversationPopup|isQuestCompletePage"));
	EXPECT_TRUE(boolean("conversationPopup|canCompleteQuest"));
	tap("conversationPopup|rewardChoiceSelected_0");
	EXPECT_TRUE(tap("conversationPopup|CompleteQuest"));
	// The completion carries no provider object, so the provider id sent is 0; choice 0 is the
	// sword.
	EXPECT_EQ(sent(), std::vector<std::string>({"QuestComplete(0,9," + std::to_string(questCrc(cs_rewardQuest)) + "," + std::to_string(questCrc("item/sword.itm")) + ")"}));
}

// ======================================================================
// The focus view over the session's real graphics world, drawn through a recording renderer.

namespace ConversationPopupWindowTestNamespace
{
	// Unlike the sample, this conversation names a focus hardpoint, "head".
	char const * const cs_focusedConversationName = "property/conversation/focused.cnv";
	char const * const cs_focusedName = "object/focused.obt";

	class ConversationFocusViewTest : public ConversationPopupWindowTest
	{
	protected:
		// The focused character's files are written before the base SetUp writes its own files and
		// builds the session.
		void SetUp() override
		{
			Conversation focused = makeSample();
			focused.focusHardpoint = "head";
			m_data.writeFile(cs_focusedConversationName, makeConversation(focused));
			m_data.writeFile(cs_focusedName, makeCharacterTemplate({cs_focusedConversationName}));
			ConversationPopupWindowTest::SetUp();
		}

		// The session's real graphics world, made with the model, over the recording renderer.
		void installGraphics() override
		{
			// The session's graphics world is created through the real world-graphics factory, so
			// the window's camera sees the model's objects.
			SessionGraphics::setFactory(&DynamicDataNamespace::WorldGraphics::create);
			// The recording renderer is the same 480 by 320 size as the viewport and the page.
			m_renderer = std::make_unique<RecordingRenderer>(480, 320);
			GraphicsInstalls::installShaders(m_renderer.get());
			GraphicsInstalls::installWorldDrawing();
			// A scene and a viewport are opened for the whole test and closed in reverse order in
			// TearDown.
			Graphics::beginScene(nullptr);
			Graphics::pushViewport(Viewport(0, 0, 480, 320));
		}

		void TearDown() override
		{
			// The window is destroyed before the viewport and scene it drew into are closed.
			m_window.reset();
			Graphics::popViewport();
			Graphics::endScene();
			ConversationPopupWindowTest::TearDown();
		}

		// The focus view's calls of one draw of the window.
		std::vector<std::string> drawCalls()
		{
			m_renderer->clearCalls();
			m_window->draw(Graphics::getRenderInterface());
			std::vector<std::string> calls;
			for (std::string const & call : m_renderer->getCalls())
			{
				// Only the name before the first space is kept, and only the clear and fog calls,
				// which mark the focus view's steps.
				std::string const name = call.substr(0, call.find(' '));
				if (name == "clearViewport" || name == "enableFog" || name == "disableFog")
					calls.push_back(name);
			}
			return calls;
		}

		std::unique_ptr<RecordingRenderer> m_renderer;
	};
}

TEST_F(ConversationFocusViewTest, onlyAConversationWithAFocusHardpointDrawsTheWorldBehindThePageAndThePlayerComesBack)
{
	makeWorld({}, {});
	// A third character, id 22, whose conversation has the focus hardpoint.
	std::shared_ptr<Object> const focused = fireCreate(22, cs_focusedName, std::string());
	ASSERT_TRUE(focused);
	ASSERT_TRUE(m_window->getCamera());
	// Something attached to the player.
	std::shared_ptr<Object> const worn = ObjectTemplateList::createObject(CrcString("object/plain.obt"));
	m_player->addChildObject(worn, CrcString());
	GraphicsWorld & world = m_window->getCamera()->getGraphicsWorld();
	ObjectNotification const & notification = *world.getObjectNotification();
	// Before any conversation, the player belongs to the camera's graphics world.
	ASSERT_TRUE(m_player->hasNotification(&notification));
	// The baseline number of objects in the main layer, compared again at the end.
	int const objects = world.getNumberOfObjects(GraphicsWorld::LI_main);

	m_window->show(m_stranger, CrcString("Well met."), responses(1));
	EXPECT_FALSE(boolean("conversationPopup|focused"));
	// A conversation without a focus hardpoint draws no world behind the page.
	EXPECT_TRUE(drawCalls().empty());

	// The character lacks the hardpoint: the camera stays where it was.
	Transform placed;
	placed.setPosition(Vector(1.0f, 2.0f, 3.0f));
	// The camera is placed at (1, 2, 3) so the test can see that focusing on a character without
	// the hardpoint leaves it where it is.
	m_window->getCamera()->setTransform_o2p(placed);
	m_window->show(focused, CrcString("Well met."), responses(1));
	EXPECT_TRUE(boolean("conversationPopup|focused"));
	// Cleared first, the world drawn in fog, the fog off before the page.
	std::vector<std::string> const calls = drawCalls();
	ASSERT_GE(calls.size(), 3u);
	// The viewport is cleared first, the world is drawn with fog on, and fog is turned off before
	// the page is drawn.
	EXPECT_EQ(calls[0], "clearViewport");
	EXPECT_EQ(calls[1], "enableFog");
	EXPECT_EQ(calls.back(), "disableFog");
	EXPECT_EQ(m_window->getCamera()->getPosition_w(), Vector(1.0f, 2.0f, 3.0f));

	// The player and what it wears are in the world view's graphics world again.
	EXPECT_TRUE(m_player->hasNotification(&notification));
	EXPECT_TRUE(worn->hasNotification(&notification));
	// After the focus view draws, the player and its child are back in the world view's graphics
	// world, and the main layer holds as many objects as before.
	EXPECT_EQ(world.getNumberOfObjects(GraphicsWorld::LI_main), objects);
}
