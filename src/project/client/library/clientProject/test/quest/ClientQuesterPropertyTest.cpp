// The quest log end to end: the test zone server creates the player with a quester block
// written by hand and sends the quest messages; the handlers reach the real quester property
// of a live session model. Each row names the lists the property then holds, the events it
// fired on the player in order, and the client effects its client-effect events played (the
// player's client-effect event template maps each event to an effect of the recording kinds,
// whose track is named after the event).
#include "shared/quest/QuestEvents.h"
#include "shared/quest/QuestTemplate.h"

#include <memory>
#include <string>

// Found by argument-dependent lookup from the kit's event lines: a quest by its file name
// ("?" for the empty name of a quest no file has), an active quest with its progress.
inline std::string text(std::shared_ptr<QuestTemplate const> const & value)
{
	std::string const & name = value ? value->getName().getStdString() : std::string("none");
	return name.empty() ? "?" : name;
}

inline std::string text(ActiveQuest const & value)
{
	return text(value.questTemplate) + " " + std::to_string(value.progress);
}

#include "QuestTestKit.h"
#include "../message/PlayerHandlersTestKit.h"

#include "shared/quest/ClientQuesterProperty.h"
#include "shared/quest/ClientQuesterPropertyTemplate.h"

#include "shared/clientEffect/property/ClientEffectEventPropertyTemplate.h"
#include "shared/quest/QuestTemplateList.h"

#include "shared/core/Os.h"

#include "clientTestSupport/ClientSetUpInstalls.h"
#include "clientTestSupport/ClientEffectFiles.h"
#include "clientTestSupport/RecordingClientEffectKinds.h"
#include "starterDataKit/QuestKitFiles.h"

#include <algorithm>

// This file is compiled together with others of its folder: its names stay apart.
namespace ClientQuesterPropertyTestScope
{

using namespace PlayerHandlersTestKitNamespace;

namespace ClientQuesterPropertyTestNamespace
{
	char const * const cs_questerName = "object/quester.obt";
	char const * const cs_eventsName = "property/clienteffectevent/quester.cep";
	uint32 const cs_playerId = 9;

	// The quests: their file names, their tag counts 3, 2 and 1.
	uint32 const cs_hunt = wireTypeId("quest/a.qst");
	uint32 const cs_find = wireTypeId("quest/b.qst");
	uint32 const cs_fetch = wireTypeId("quest/c.qst");
	uint32 const cs_unknown = 0x12345678u;

	// Each client-effect event of the quest log and the track its effect is named after.
	std::vector<std::pair<char const *, char const *>> const & getEffects()
	{
		static std::vector<std::pair<char const *, char const *>> const effects = {
			{"_onQuestGrant", "grant"}, {"_onQuestObjectiveUpdate", "update"}, {"_onQuestObjectivesComplete", "objectives"}, {"_onQuestComplete", "complete"}, {"_onQuestAbandon", "abandon"}};
		return effects;
	}

	std::string makeEventTemplate()
	{
		DataFileBuilder tree;
		tree.form("CEFP").form("0003");
		for (auto const & [event, track] : getEffects())
			tree.form("CEFP").chunk("DATA").str(event).i8(0).end().chunk("EFFE").str(std::string("clienteffect/") + track + ".cef").i8(1).str("").f32(1.0f).end().end();
		tree.end().end();
		return tree.toIff();
	}

	// The lists of the property: the available quests, the active ones with their progress and
	// the next quest, each quest by the letter of its file name ("?" for none known).
	std::string letterOf(std::shared_ptr<QuestTemplate const> const & quest)
	{
		std::string const name = quest->getName().getStdString();
		return name.size() == std::string("quest/a.qst").size() ? name.substr(6, 1) : "?";
	}

	std::string listsOf(ClientQuesterProperty const & quester)
	{
		std::string available;
		for (uint32 const crc : quester.getAvailableQuests())
			available += std::string(available.empty() ? "" : ",") + (crc == cs_hunt ? "a" : crc == cs_find ? "b" : crc == cs_fetch ? "c" : std::to_string(crc));
		std::string active;
		for (ActiveQuest const & quest : quester.getQuests())
			active += (active.empty() ? "" : ",") + letterOf(quest.questTemplate) + " " + std::to_string(quest.progress);
		return "available [" + available + "] active [" + active + "] next " + (quester.getNextQuest() ? letterOf(quester.getNextQuest()) : "none");
	}

	struct LogRow
	{
		char const * what;
		std::vector<ZoneFrame> frames;
		std::vector<std::string> heard;
		std::string lists;
	};

	// The handlers' fixture with the real quester template bound, the quests and the player's
	// template (the kit's player kind, the quester, the client-effect event template), and the
	// client effects of the recording kinds.
	class QuesterFixture : public PlayerHandlersFixture
	{
	protected:
		void SetUp() override
		{
			// Named by their CRCs, so written before the engine catalogues the kit.
			m_data.writeFile(QuestKitFiles::cms_defaultQuestName, QuestKitFiles::makeDefaultQuest());
			int32 tagCount = 3;
			for (char const * const name : {"quest/a.qst", "quest/b.qst", "quest/c.qst"})
			{
				QuestTestKit::QuestFile quest;
				quest.tagCount = tagCount--;
				m_data.writeFile(name, QuestTestKit::makeQuest(quest));
			}
			m_data.writeFile(cs_questerName, QuestTestKit::makeQuesterTemplate(QuestTestKit::PF_kit, {cs_eventsName}));
			m_data.writeFile(ClientEffectEventPropertyTemplate::cms_defaultFileName, DataFileBuilder().form("CEFP").form("0003").end().end().toIff());
			m_data.writeFile(cs_eventsName, makeEventTemplate());
			for (auto const & effect : getEffects())
			{
				ClientEffectFiles::Effect file;
				file.tracks = {{effect.second, {{"m", 0.0f, 1.0f}}}};
				m_data.writeFile(std::string("clienteffect/") + effect.second + ".cef", ClientEffectFiles::makeFile(file).toIff());
			}
			PlayerHandlersFixture::SetUp();
			QuestTemplateList::install();
			ClientSetUpInstalls::installGameQuestKinds();
			ClientQuesterPropertyTemplate::install();
			RecordingClientEffectKinds::installClientEffects();
			ClientEffectEventPropertyTemplate::install();
			m_model->setPlayerId(cs_playerId);
		}

		void TearDown() override
		{
			m_listeners.clear();
			PlayerHandlersFixture::TearDown();
		}

		// The server creates the player with the block, the kit's player property reading one
		// word before it; the log then hears its quest events.
		ClientQuesterProperty * createPlayer(std::string const & questerBlock)
		{
			m_listeners.clear();
			std::vector<std::string> const heard = exchange({ZoneFrames::createObject(cs_playerId, wireTypeId(cs_questerName), 0.0f, 0.0f, 0.0f, 3, WireBuilder().u32(0).bytes() + questerBlock)});
			m_created.assign(heard.begin(), heard.end());
			std::shared_ptr<Object> const player = m_model->getObjectById(cs_playerId);
			if (!player)
				return nullptr;
			m_player = player;
			std::vector<std::unique_ptr<Listener>> & to = m_listeners;
			to.push_back(listen(QuestGrantedEvent::get(), "QuestGrantedEvent", *player, "9", m_log));
			to.push_back(listen(QuestAdvancedEvent::get(), "QuestAdvancedEvent", *player, "9", m_log));
			to.push_back(listen(QuestObjectivesCompletedEvent::get(), "QuestObjectivesCompletedEvent", *player, "9", m_log));
			to.push_back(listen(QuestCompletedEvent::get(), "QuestCompletedEvent", *player, "9", m_log));
			to.push_back(listen(QuestAbandonedEvent::get(), "QuestAbandonedEvent", *player, "9", m_log));
			to.push_back(listen(QuestAvailabilityChangedEvent::get(), "QuestAvailabilityChangedEvent", *player, "9", m_log));
			return ClientQuesterProperty::find(*player);
		}

		// What the row's frames lead to, then the effects that the world's next frame plays
		// ("effect:" and their track).
		std::vector<std::string> exchangeWithEffects(std::vector<ZoneFrame> const & frames)
		{
			RecordingClientEffectKinds::log().clear();
			std::vector<std::string> heard = exchange(frames);
			Os::incrementFrameNumber();
			m_model->alterWorld(0.1f);
			for (std::string const & line : RecordingClientEffectKinds::log())
				if (line.rfind("created ", 0) == 0)
					heard.push_back("effect:" + line.substr(8));
			return heard;
		}

		void expectLogRows(ClientQuesterProperty const & quester, std::vector<LogRow> const & rows)
		{
			for (LogRow const & row : rows)
			{
				SCOPED_TRACE(row.what);
				EXPECT_EQ(exchangeWithEffects(row.frames), row.heard);
				EXPECT_EQ(listsOf(quester), row.lists);
			}
		}

		std::shared_ptr<Object> m_player;
		std::vector<std::string> m_created;
	};
}

using namespace ClientQuesterPropertyTestNamespace;

// ======================================================================

TEST_F(QuesterFixture, theQuestMessagesChangeTheListsFireTheirEventsAndPlayTheirEffects)
{
	ClientQuesterProperty * const quester = createPlayer(QuestTestKit::questerBaselines({cs_hunt, cs_find, cs_hunt}, {}, cs_find));
	ASSERT_TRUE(quester);
	EXPECT_EQ(listsOf(*quester), "available [a,b,a] active [] next b");
	std::vector<LogRow> const rows = {
		{"granting a quest listed twice removes both entries", {ZoneFrames::questGrant(0, cs_playerId, cs_hunt)},
			{"9:QuestGrantedEvent(quest/a.qst)", "effect:grant"}, "available [b] active [a 0] next b"},
		{"an advance of a quest that is not active does nothing at all", {ZoneFrames::objectValue("QuestAdvance", cs_playerId, cs_fetch)}, {}, "available [b] active [a 0] next b"},
		{"advances below the tag count", {ZoneFrames::objectValue("QuestAdvance", cs_playerId, cs_hunt), ZoneFrames::objectValue("QuestAdvance", cs_playerId, cs_hunt)},
			{"9:QuestAdvancedEvent(quest/a.qst,1)", "9:QuestAdvancedEvent(quest/a.qst,2)", "effect:update", "effect:update"}, "available [b] active [a 2] next b"},
		{"2 to 3 of 3 fires the advance, then the objectives completed, and plays the objectives' effect", {ZoneFrames::objectValue("QuestAdvance", cs_playerId, cs_hunt)},
			{"9:QuestAdvancedEvent(quest/a.qst,3)", "9:QuestObjectivesCompletedEvent(quest/a.qst 3)", "effect:objectives"}, "available [b] active [a 3] next b"},
		{"a further advance stays at 3 and fires both again", {ZoneFrames::objectValue("QuestAdvance", cs_playerId, cs_hunt)},
			{"9:QuestAdvancedEvent(quest/a.qst,3)", "9:QuestObjectivesCompletedEvent(quest/a.qst 3)", "effect:objectives"}, "available [b] active [a 3] next b"},
		{"completing the second of three keeps the others' order", {ZoneFrames::questGrant(0, cs_playerId, cs_find), ZoneFrames::questGrant(0, cs_playerId, cs_fetch), ZoneFrames::questComplete(0, cs_playerId, cs_find, 0)},
			{"9:QuestGrantedEvent(quest/b.qst)", "9:QuestGrantedEvent(quest/c.qst)", "9:QuestCompletedEvent(quest/b.qst)", "effect:grant", "effect:grant", "effect:complete"}, "available [] active [a 3,c 0] next b"},
		{"a completion or an abandon of a quest that is not active does nothing", {ZoneFrames::questComplete(0, cs_playerId, cs_find, 0), ZoneFrames::objectValue("QuestAbandon", cs_playerId, cs_find)}, {},
			"available [] active [a 3,c 0] next b"},
		{"an abandon", {ZoneFrames::objectValue("QuestAbandon", cs_playerId, cs_fetch)}, {"9:QuestAbandonedEvent(quest/c.qst)", "effect:abandon"}, "available [] active [a 3] next b"},
		{"availability with a next quest", {ZoneFrames::questAvailability({cs_fetch, cs_find}, cs_fetch)}, {"9:QuestAvailabilityChangedEvent()"}, "available [c,b] active [a 3] next c"},
		{"availability with next quest 0 empties the next quest", {ZoneFrames::questAvailability({}, 0)}, {"9:QuestAvailabilityChangedEvent()"}, "available [] active [a 3] next none"},
	};
	expectLogRows(*quester, rows);

	// A quest no file has is the list's default under an empty name: the lists keep step with
	// the server's.
	std::vector<std::string> const heard = exchangeWithEffects({ZoneFrames::questGrant(0, cs_playerId, cs_unknown)});
	EXPECT_TRUE(std::find(heard.begin(), heard.end(), "9:QuestGrantedEvent(?)") != heard.end());
	EXPECT_EQ(heard.back(), "effect:grant");
	EXPECT_EQ(listsOf(*quester), "available [] active [a 3,? 0] next none");
}

TEST_F(QuesterFixture, theActiveQuestsAreAnsweredOnlyWhileThePlayerIsInTheWorld)
{
	ClientQuesterProperty * const quester = createPlayer(QuestTestKit::questerBaselines({}, {{cs_hunt, 1}}, 0));
	ASSERT_TRUE(quester);
	ActiveQuests const none;
	EXPECT_EQ(&GetActiveQuestsQuery::ask(*m_player, none), &quester->getQuests());
	ASSERT_EQ(GetActiveQuestsQuery::ask(*m_player, none).size(), 1u);
	exchange({ZoneFrames::destroyObject(cs_playerId, 0)});
	ASSERT_FALSE(m_player->isInWorld());
	EXPECT_EQ(&GetActiveQuestsQuery::ask(*m_player, none), &none);
}

// The block as the server writes it, and blocks whose counts or progress are negative: the
// counts are signed on the wire, so a negative one is an empty list (not a list grown to an
// enormous size), and a negative progress is 0.
TEST_F(QuesterFixture, theBaselinesFillTheListsAndANegativeCountOrProgressReadsAsZero)
{
	struct BaselinesRow
	{
		char const * what;
		std::string block;
		std::string lists;
	};
	std::vector<BaselinesRow> const rows = {
		{"a block of every list", QuestTestKit::questerBaselines({cs_hunt, cs_find}, {{cs_fetch, 1}, {cs_hunt, 2}}, cs_find), "available [a,b] active [c 1,a 2] next b"},
		{"nothing", QuestTestKit::questerBaselines({}, {}, 0), "available [] active [] next none"},
		{"an available count of -1", WireBuilder().u16(0xFFFFu).u8(1).u32(cs_hunt).u16(2).u32(0).bytes(), "available [] active [a 2] next none"},
		{"an active count of -3", WireBuilder().u16(1).u32(cs_find).u8(0xFDu).u32(cs_fetch).bytes(), "available [b] active [] next c"},
		{"a progress of -4", QuestTestKit::questerBaselines({}, {{cs_hunt, -4}, {cs_find, 1}}, 0), "available [] active [a 0,b 1] next none"},
	};
	for (BaselinesRow const & row : rows)
	{
		SCOPED_TRACE(row.what);
		ClientQuesterProperty * const quester = createPlayer(row.block);
		ASSERT_TRUE(quester);
		EXPECT_EQ(listsOf(*quester), row.lists);
		// Read to its end, without a warning.
		EXPECT_EQ(m_created, std::vector<std::string>{"session:CreateObjectEvent(9,object/quester.obt,(0 0 0),unread 0)"});
	}
}

// A count that the bytes left cannot hold fails the block with a warning, allocates nothing
// for it and leaves the lists as they were; so does a block that ends early.
TEST_F(QuesterFixture, aBlockWhoseCountsTheBytesCannotHoldLeavesTheListsAsTheyWere)
{
	ClientQuesterProperty * const quester = createPlayer(QuestTestKit::questerBaselines({cs_find}, {{cs_hunt, 1}}, cs_fetch));
	ASSERT_TRUE(quester);
	std::string const before = listsOf(*quester);
	ASSERT_EQ(before, "available [b] active [a 1] next c");
	struct BadRow
	{
		char const * what;
		std::string block;
		char const * warning;
	};
	std::vector<BadRow> const rows = {
		{"an available count of 32767 over two entries", WireBuilder().u16(0x7FFFu).u32(cs_hunt).u32(cs_find).u8(0).u32(0).bytes(), "count 32767 does not fit"},
		{"an active count of 100 over one entry", WireBuilder().u16(0).u8(100).u32(cs_hunt).u16(1).u32(0).bytes(), "count 100 does not fit"},
		{"no next quest", WireBuilder().u16(1).u32(cs_hunt).u8(0).bytes(), "read past end"},
	};
	for (BadRow const & row : rows)
	{
		SCOPED_TRACE(row.what);
		size_t const warnings = m_errors.warnings().size();
		MessageReader reader("quester block", row.block.data(), row.block.size());
		quester->unpackBaselines(reader);
		EXPECT_TRUE(reader.hasFailed());
		EXPECT_EQ(listsOf(*quester), before);
		ASSERT_EQ(m_errors.warnings().size(), warnings + 1);
		EXPECT_NE(m_errors.warnings().back().find(row.warning), std::string::npos) << m_errors.warnings().back();
	}
}

}
