// The quest pages' labels as the heads-up display and the status screen host them: a quester
// player whose log the baselines fill, quests pointing at dungeons of a visible campaign, a
// hidden one and one that sells access, the quest status table and the loopback zone server.
#include "UiHelperTestKit.h"
#include "../game/DungeonTablesTestKit.h"
#include "../quest/QuestTestKit.h"

#include "shared/game/SessionEvents.h"
#include "shared/quest/ClientQuesterProperty.h"
#include "shared/quest/ClientQuesterPropertyTemplate.h"
#include "shared/quest/QuestEvents.h"
#include "shared/ui/QuestUiHelper.h"
#include "shared/window/PlatinumVendorWindow.h"

#include "shared/dungeon/DungeonAccessData.h"
#include "shared/message/QuestMessages.h"
#include "shared/quest/QuestStatusTable.h"
#include "shared/quest/QuestTemplate.h"
#include "shared/quest/QuestTemplateList.h"

#include "shared/icon/IconList.h"

#include "clientTestSupport/ClientSetUpInstalls.h"
#include "starterDataKit/QuestKitFiles.h"
#include "testSupport/DungeonTemplateFiles.h"

namespace QuestUiHelperTestNamespace
{
	using namespace UiHelperTestKitNamespace;

	// makeQuester creates the player from this template, which gives the player the quester
	// property that holds the quest log.
	char const * const cs_questerTemplate = "object/quester.obt";
	// Cave and town belong to the forest campaign, and locked to the sold campaign, as the dungeon
	// table rows in SetUp declare.
	char const * const cs_caveDungeon = "dungeon/cave.dng";
	char const * const cs_townDungeon = "dungeon/town.dng";
	char const * const cs_lockedDungeon = "dungeon/locked.dng";

	// Quests are named by the CRC of their file path, both in the baselines and in the helper's
	// picked quest.
	uint32 questCrcOf(char const * const name)
	{
		return CrcString(name).getCrc();
	}

	// The dungeons the pages ask for.
	struct DungeonCalls
	{
		// Each entry is "window>dungeon" as the helper's enter callback passes them.
		std::vector<std::string> entered;
	};

	class QuestUiHelperTest : public UiHelperHostFixture
	{
	protected:
		void SetUp() override
		{
			// Named by their CRCs, so written before the engine catalogues the kit.
			m_data.writeFile(QuestKitFiles::cms_defaultQuestName, QuestKitFiles::makeDefaultQuest());
			// Hunt has three tags: it points at the cave until its count reaches three, then at
			// the town; its two trigger messages are indexed 0 and 1.
			QuestTestKit::QuestFile hunt;
			hunt.name = "Hunt";
			hunt.tagCount = 3;
			hunt.activeDungeon = cs_caveDungeon;
			hunt.completeDungeon = cs_townDungeon;
			hunt.triggerMessages = {"first wolf", "second wolf"};
			m_data.writeFile("quest/hunt.qst", QuestTestKit::makeQuest(hunt));
			// Scout points at the locked dungeon both before and after its two tags are reached.
			QuestTestKit::QuestFile scout;
			scout.name = "Scout";
			scout.tagCount = 2;
			scout.activeDungeon = cs_lockedDungeon;
			scout.completeDungeon = cs_lockedDungeon;
			m_data.writeFile("quest/scout.qst", QuestTestKit::makeQuest(scout));
			// Find has no tags, so its counts are zero and it reads as complete; it has only a
			// hint dungeon, the cave.
			QuestTestKit::QuestFile find;
			find.name = "Find";
			find.tagCount = 0;
			find.hintDungeon = cs_caveDungeon;
			m_data.writeFile("quest/find.qst", QuestTestKit::makeQuest(find));
			// The vendor window's icon when the campaign names none: a label, no atlas.
			m_data.writeFile(IconList::getDefaultFileName().getStdString(), DataFileBuilder().form("ICON").form("0000").form("IMAG").form("0009").chunk("LABE").str("vendor").end().end().end().end().end().toIff());
			m_data.writeFile(cs_questerTemplate, QuestTestKit::makeQuesterTemplate(QuestTestKit::PF_real));
			// Each dungeon named in the tables gets a default dungeon file.
			for (char const * const dungeon : {cs_caveDungeon, cs_townDungeon, cs_lockedDungeon})
				m_data.writeFile(dungeon, DungeonTemplateFiles::makeDungeon(DungeonTemplateFiles::DungeonFile()).toIff());
			UiHelperHostFixture::SetUp();
			// Three campaigns: forest holds the cave and the town; hidden holds no dungeon and is
			// the campaign the completed-quest checks treat as not visible; sold holds the locked
			// dungeon and names item/sold_pass.itm.
			loadDungeonTables(m_data, {DungeonTableFiles::row(cs_caveDungeon, 2, "forest"), DungeonTableFiles::row(cs_townDungeon, 2, "forest"), DungeonTableFiles::row(cs_lockedDungeon, 2, "sold")},
				{{"forest"}, {"hidden", "", "", 1, false}, {"sold", "", "item/sold_pass.itm"}});
			// Each DATA chunk names a campaign and then its quest files; sold lists three files
			// that are never written, and the totals still count them.
			DataFileBuilder status;
			status.form("QSTT").form("0000");
			status.chunk("DATA").str("forest").str("quest/hunt.qst").str("quest/scout.qst").end();
			status.chunk("DATA").str("hidden").str("quest/find.qst").end();
			status.chunk("DATA").str("sold").str("quest/a.qst").str("quest/b.qst").str("quest/c.qst").end();
			status.end().end();
			m_data.writeFile(QuestStatusTable::cms_fileName, status.toIff());
			QuestStatusTable::install();
			// Installing the table is not enough to load it: running its entry reads the file now,
			// before any helper asks for totals.
			DungeonTablesTestKitNamespace::runEntry("QuestStatusTable");
		}

		void beforeModel() override
		{
			// The base installs run first; the quest template list, quest kinds and quester
			// property template are installed before the model is built.
			UiHelperHostFixture::beforeModel();
			QuestTemplateList::install();
			ClientSetUpInstalls::installGameQuestKinds();
			ClientQuesterPropertyTemplate::install();
		}

		// The player's log: hunt at 1 of 3, scout at 5 of 2, find (no steps); find suggested.
		void makeQuester(std::vector<std::pair<uint32_t, int16_t>> const & active = {{questCrcOf("quest/hunt.qst"), 1}, {questCrcOf("quest/scout.qst"), 5}, {questCrcOf("quest/find.qst"), 0}},
			uint32 const hint = questCrcOf("quest/find.qst"))
		{
			// The creation bytes are the default player baselines followed by the quester
			// baselines holding the active quests with their counts and the hint quest.
			m_player = fireCreate(cs_playerId, cs_questerTemplate, PlayerBaselines().bytes() + QuestTestKit::questerBaselines({}, active, hint));
			ASSERT_TRUE(m_player);
			ASSERT_TRUE(ClientQuesterProperty::find(*m_player));
			// The created player gets the fixture's auto-attack, animation-modifier and
			// base-statistic answers, which other labels of the hosts query.
			GetAutoAttackQuery::get().subscribe(*m_player, &m_answers, &PlayerAnswers::answerAutoAttack);
			HasAnimationStateModifierQuery::get().subscribe(*m_player, &m_answers, &PlayerAnswers::answerModifier);
			GetBaseStatisticDataQuery::get().subscribe(*m_player, &m_statistics, &BaseStatistics::answer);
		}

		std::unique_ptr<QuestUiHelper> makeHelper(std::shared_ptr<Object> const & shown)
		{
			// The helper is built directly for the given object, with window name "menu" and a
			// callback that records dungeon entries instead of entering them.
			return std::make_unique<QuestUiHelper>(m_settings, m_model, shown, "menu", [this](std::shared_ptr<GameSettings> const &, std::shared_ptr<DynamicData> const &, std::string const & window, CrcString const & dungeon) {
				m_calls.entered.push_back(window + ">" + dungeon.getStdString());
			});
		}

		void enterZone(char const * const dungeon)
		{
			// The zone setup puts the player's session in the given dungeon; drain then processes
			// what it sent.
			ZoneSetupEvent::fire(*m_session, CrcString(dungeon), cs_playerId, UniqueId::create(), false, 0, {}, CrcString(), false);
			drain();
		}

		// These readers query a QuestUiHelper directly and fail the check when the label goes
		// unanswered, returning an empty or zero value.
		static std::string text(UiParameterInterfaceHelper & helper, std::string const & label)
		{
			std::string const * out = nullptr;
			EXPECT_TRUE(helper.getString(CrcString(label), out)) << label;
			return out ? *out : "";
		}

		static bool flag(UiParameterInterfaceHelper & helper, std::string const & label)
		{
			bool out = false;
			EXPECT_TRUE(helper.getBoolean(CrcString(label), out)) << label;
			return out;
		}

		static int32 number(UiParameterInterfaceHelper & helper, std::string const & label)
		{
			int32 out = 0;
			EXPECT_TRUE(helper.getInteger(CrcString(label), out)) << label;
			return out;
		}

		static void command(UiParameterInterfaceHelper & helper, std::string const & label)
		{
			EXPECT_TRUE(helper.processUiEvent(CrcString(label), 1.0f)) << label;
		}

		std::string managersQuestName()
		{
			// The manager's current quest comes from the session context, with 0 when none; it
			// maps to a name through the player's log, or to "" when the log lacks it.
			uint32 const crc = GetCurrentQuestCrcQuery::ask(*m_model->getSessionContext(), 0);
			for (ActiveQuest const & quest : ClientQuesterProperty::find(*m_player)->getQuests())
				if (quest.questTemplate->getName().getCrc() == crc)
					return quest.questTemplate->getData().name;
			return "";
		}

		DungeonCalls m_calls;
	};
}

using namespace QuestUiHelperTestNamespace;

TEST_F(QuestUiHelperTest, theActiveQuestsWithTheirCountsHeldAtTheTagCount)
{
	makeQuester();
	HudWindow & hud = openHud();
	// Three quests are active: hunt, scout and find.
	EXPECT_EQ(UiHelperHostFixture::number(hud, "quest|questTotalCurrent"), 3);
	EXPECT_EQ(UiHelperHostFixture::number(hud, "quest|questTotalMaximum"), SharedGameConfig::getMaximumActiveQuests());
	struct Row
	{
		int index;
		bool exists;
		char const * name;
		char const * description;
		int32 current;
		int32 maximum;
		bool complete;
		bool hasSteps;
	};
	// Scout holds 5 against a tag count of 2, so it shows 2 of 2 and complete; find shows 0 of 0,
	// complete and without steps; indices 3 and -1 are past the list and answer empty.
	Row const rows[] = {
		{0, true, "Hunt", "active", 1, 3, false, true},
		// Five of two shows two.
		{1, true, "Scout", "ready", 2, 2, true, true},
		{2, true, "Find", "ready", 0, 0, true, false},
		{3, false, "", "", 0, 0, false, false},
		{-1, false, "", "", 0, 0, false, false},
	};
	for (Row const & row : rows)
	{
		SCOPED_TRACE(row.index);
		std::string const n = std::to_string(row.index);
		EXPECT_EQ(UiHelperHostFixture::flag(hud, "quest|questExists_" + n), row.exists);
		EXPECT_EQ(UiHelperHostFixture::text(hud, "quest|questName_" + n), row.name);
		EXPECT_EQ(UiHelperHostFixture::text(hud, "quest|questDescription_" + n), row.description);
		EXPECT_EQ(UiHelperHostFixture::number(hud, "quest|questCountCurrent_" + n), row.current);
		EXPECT_EQ(UiHelperHostFixture::number(hud, "quest|questCountMaximum_" + n), row.maximum);
		EXPECT_EQ(UiHelperHostFixture::flag(hud, "quest|questComplete_" + n), row.complete);
		EXPECT_EQ(UiHelperHostFixture::flag(hud, "quest|questHasSteps_" + n), row.hasSteps);
	}
	// The hint quest.
	EXPECT_TRUE(UiHelperHostFixture::flag(hud, "quest|questHintAvailable"));
	// The hint text comes from the quest file the kit writes.
	EXPECT_EQ(UiHelperHostFixture::text(hud, "quest|questHint"), "hint");
	// Labels of other kinds go on.
	std::unique_ptr<QuestUiHelper> const helper = makeHelper(m_player);
	float ratio = 0.0f;
	// A quest label asked as the wrong type, or a label of another prefix, answers false, so the
	// host can ask elsewhere.
	EXPECT_FALSE(helper->getFloat(CrcString("quest|questTotalCurrent"), ratio));
	int32 other = 0;
	EXPECT_FALSE(helper->getInteger(CrcString("quest|questName_0"), other));
	EXPECT_FALSE(helper->getInteger(CrcString("mission|missionCount"), other));
}

TEST_F(QuestUiHelperTest, theCurrentQuestIsTheManagersUntilOneIsPickedAndThePickedOneUntilItLeaves)
{
	// The manager chooses among the quests in a dungeon: hunt, in progress here.
	enterZone(cs_caveDungeon);
	makeQuester();
	std::unique_ptr<QuestUiHelper> const helper = makeHelper(m_player);
	ASSERT_EQ(managersQuestName(), "Hunt");
	EXPECT_TRUE(flag(*helper, "quest|questHasSelection"));
	EXPECT_EQ(text(*helper, "quest|questSelectionName"), "Hunt");
	EXPECT_EQ(text(*helper, "quest|questSelectionGrantText"), "grant");
	EXPECT_EQ(text(*helper, "quest|questSelectionDescription"), "active");
	// Trigger messages are indexed from 0, so _1 is the second wolf, and _2 and _-1 are empty.
	EXPECT_EQ(text(*helper, "quest|questSelectionTagTriggerMessage_1"), "second wolf");
	EXPECT_EQ(text(*helper, "quest|questSelectionTagTriggerMessage_2"), "");
	EXPECT_EQ(text(*helper, "quest|questSelectionTagTriggerMessage_-1"), "");
	EXPECT_EQ(number(*helper, "quest|questSelectionCountCurrent"), 1);
	EXPECT_EQ(number(*helper, "quest|questSelectionCountMaximum"), 3);
	EXPECT_TRUE(flag(*helper, "quest|questSelectionHasSteps"));
	EXPECT_FALSE(flag(*helper, "quest|questSelectionComplete"));
	EXPECT_TRUE(flag(*helper, "quest|questSelected_0"));

	// The third quest picked stays current while it is active.
	command(*helper, "quest|questSelected_2");
	EXPECT_EQ(helper->getPickedQuest(), questCrcOf("quest/find.qst"));
	EXPECT_EQ(text(*helper, "quest|questSelectionName"), "Find");
	EXPECT_FALSE(flag(*helper, "quest|questSelectionHasSteps"));
	EXPECT_TRUE(flag(*helper, "quest|questSelectionComplete"));
	EXPECT_EQ(number(*helper, "quest|questSelectionCountMaximum"), 0);
	EXPECT_TRUE(flag(*helper, "quest|questSelected_2"));
	EXPECT_FALSE(flag(*helper, "quest|questSelected_0"));
	EXPECT_FALSE(flag(*helper, "quest|questSelected_7"));
	// Advancing another quest leaves the picked one current.
	ClientQuesterProperty::find(*m_player)->advanceQuest(questCrcOf("quest/hunt.qst"));
	EXPECT_EQ(text(*helper, "quest|questSelectionName"), "Find");

	// The picked quest leaves: nothing is current, though the pick stays.
	ClientQuesterProperty::find(*m_player)->completeQuest(questCrcOf("quest/find.qst"));
	EXPECT_FALSE(flag(*helper, "quest|questHasSelection"));
	EXPECT_EQ(helper->getPickedQuest(), questCrcOf("quest/find.qst"));
	EXPECT_EQ(text(*helper, "quest|questSelectionName"), "");
	EXPECT_EQ(number(*helper, "quest|questSelectionCountCurrent"), 0);
	EXPECT_FALSE(flag(*helper, "quest|questSelected_0"));
	// Picking past the list clears the pick: the manager's again.
	command(*helper, "quest|questSelected_9");
	EXPECT_EQ(helper->getPickedQuest(), 0u);
	EXPECT_EQ(text(*helper, "quest|questSelectionName"), "Hunt");
}

TEST_F(QuestUiHelperTest, theAssociatedDungeonFollowsTheCountAndIsNotOfferedInsideIt)
{
	enterZone(cs_caveDungeon);
	makeQuester();
	// Default access data for the cave and the town lets both be offered; the town is refused
	// later by a verdict carrying too_low.
	std::map<uint32, DungeonAccessData> const verdicts{{CrcString(cs_caveDungeon).getCrc(), DungeonAccessData()}, {CrcString(cs_townDungeon).getCrc(), DungeonAccessData()}};
	DungeonAccessDataUpdateEvent::get().fire(*m_session, verdicts);
	std::unique_ptr<QuestUiHelper> const helper = makeHelper(m_player);
	command(*helper, "quest|questSelected_0");
	// Hunt at 1 of 3 still points at its active dungeon, the cave.
	EXPECT_EQ(helper->getAssociatedDungeon().getStdString(), cs_caveDungeon);
	// Inside the cave it is not offered, and entering it asks for nothing.
	EXPECT_FALSE(flag(*helper, "quest|questSelectionHasAssociatedDungeon"));
	EXPECT_FALSE(flag(*helper, "quest|questSelectionAssociatedDungeonNotOwned"));
	command(*helper, "quest|QuestEnterAssociatedDungeon");
	EXPECT_TRUE(m_calls.entered.empty());

	// At the tag count the quest points to its complete dungeon, elsewhere.
	ClientQuesterProperty::find(*m_player)->advanceQuest(questCrcOf("quest/hunt.qst"));
	EXPECT_EQ(helper->getAssociatedDungeon().getStdString(), cs_caveDungeon);
	ClientQuesterProperty::find(*m_player)->advanceQuest(questCrcOf("quest/hunt.qst"));
	// The second advance brings hunt from 2 to 3, its tag count, so it points at the town and
	// reads ready.
	EXPECT_EQ(helper->getAssociatedDungeon().getStdString(), cs_townDungeon);
	EXPECT_TRUE(flag(*helper, "quest|questSelectionHasAssociatedDungeon"));
	EXPECT_EQ(text(*helper, "quest|questSelectionDescription"), "ready");
	command(*helper, "quest|QuestEnterAssociatedDungeon");
	// The callback gets the helper's window name and the dungeon's path.
	EXPECT_EQ(m_calls.entered, std::vector<std::string>{std::string("menu>") + cs_townDungeon});
	// A dungeon the access cache refuses is not offered.
	DungeonAccessDataUpdateEvent::get().fire(*m_session, std::map<uint32, DungeonAccessData>{{CrcString(cs_townDungeon).getCrc(), DungeonAccessData(CrcString("too_low"))}});
	EXPECT_FALSE(flag(*helper, "quest|questSelectionHasAssociatedDungeon"));

	// A dungeon of a campaign that sells access the account lacks.
	command(*helper, "quest|questSelected_1");
	EXPECT_TRUE(flag(*helper, "quest|questSelectionAssociatedDungeonNotOwned"));
	int const windows = WindowManager::getNumberOfWindows();
	// Buying opens a platinum vendor window, which uses the default icon file written in SetUp
	// when the campaign names none.
	command(*helper, "quest|QuestPurchaseAssociatedDungeon");
	ASSERT_EQ(WindowManager::getNumberOfWindows(), windows + 1);
	EXPECT_TRUE(dynamic_cast<PlatinumVendorWindow *>(WindowManager::getTopWindow()));
	// With the account flag sold_pass set, the dungeon reads as owned and the purchase command
	// opens no second window.
	m_model->setAccountFlags({Crc::calculate("sold_pass")});
	EXPECT_FALSE(flag(*helper, "quest|questSelectionAssociatedDungeonNotOwned"));
	command(*helper, "quest|QuestPurchaseAssociatedDungeon");
	EXPECT_EQ(WindowManager::getNumberOfWindows(), windows + 1);

	// Without a current quest the hint quest's hint dungeon.
	ClientQuesterProperty::find(*m_player)->completeQuest(questCrcOf("quest/scout.qst"));
	ASSERT_FALSE(flag(*helper, "quest|questHasSelection"));
	EXPECT_EQ(helper->getAssociatedDungeon().getStdString(), cs_caveDungeon);
}

TEST_F(QuestUiHelperTest, completedQuestsShowOnlyForTheShownObjectsListAndVisibleCampaigns)
{
	makeQuester();
	StatusWindow & status = openStatus(m_player);
	EXPECT_FALSE(UiHelperHostFixture::flag(status, "quest|receivedCompletedQuests"));
	EXPECT_EQ(UiHelperHostFixture::number(status, "quest|completedQuests"), 0);
	// Completed counts are keyed by the CRC of the campaign name.
	std::map<uint32, int32> const completed{{CrcString("forest").getCrc(), 2}, {CrcString("hidden").getCrc(), 1}};
	// Another object's list.
	CompletedQuestsReceivedEvent::get().fire(*m_session, cs_playerId + 100, completed);
	EXPECT_FALSE(UiHelperHostFixture::flag(status, "quest|receivedCompletedQuests"));
	EXPECT_EQ(UiHelperHostFixture::number(status, "quest|completedQuests"), 0);
	EXPECT_EQ(UiHelperHostFixture::number(status, "quest|completedQuests_forest"), 0);

	CompletedQuestsReceivedEvent::get().fire(*m_session, cs_playerId, completed);
	EXPECT_TRUE(UiHelperHostFixture::flag(status, "quest|receivedCompletedQuests"));
	// The total is 2 + 1 = 3, counting hidden as well, though the hidden campaign's own label
	// reads 0.
	EXPECT_EQ(UiHelperHostFixture::number(status, "quest|completedQuests"), 3);
	EXPECT_EQ(UiHelperHostFixture::number(status, "quest|completedQuests_forest"), 2);
	// A campaign that is not visible, or not there, keeps 0.
	EXPECT_EQ(UiHelperHostFixture::number(status, "quest|completedQuests_hidden"), 0);
	EXPECT_EQ(UiHelperHostFixture::number(status, "quest|completedQuests_nowhere"), 0);
	// The total is forest 2 + sold 3 = 5; hidden's one quest is left out.
	EXPECT_EQ(UiHelperHostFixture::number(status, "quest|totalQuests"), 5);
	EXPECT_EQ(UiHelperHostFixture::number(status, "quest|totalQuests_forest"), 2);
	EXPECT_EQ(UiHelperHostFixture::number(status, "quest|totalQuests_sold"), 3);
	EXPECT_EQ(UiHelperHostFixture::number(status, "quest|totalQuests_hidden"), 0);

	// Without a shown object.
	std::unique_ptr<QuestUiHelper> const nobody = makeHelper(nullptr);
	// A helper for no object answers false and zeros rather than failing.
	EXPECT_FALSE(flag(*nobody, "quest|receivedCompletedQuests"));
	EXPECT_EQ(number(*nobody, "quest|completedQuests"), 0);
	EXPECT_EQ(number(*nobody, "quest|completedQuests_forest"), 0);
}

TEST_F(QuestUiHelperTest, abandonSendsThePlayerAndTheQuestAndTheReminderGoesToTheManager)
{
	makeQuester();
	HudWindow & hud = openHud();
	// Clears the frames sent so far, so only the abandon request is seen.
	received();
	send(hud, "quest|questSelected_1");
	send(hud, "quest|QuestAbandon");
	std::vector<WireFrame> const frames = receivedNamed("QuestAbandon");
	ASSERT_EQ(frames.size(), 1u);
	// Scout was picked at index 1, so its CRC and the player's id go out.
	QuestAbandonMessage const message = decode<QuestAbandonMessage>(frames.front());
	EXPECT_EQ(message.getObjectId(), cs_playerId);
	EXPECT_EQ(message.getQuestId(), questCrcOf("quest/scout.qst"));

	// Without a current quest nothing goes out.
	std::unique_ptr<QuestUiHelper> const helper = makeHelper(m_player);
	command(*helper, "quest|questSelected_0");
	// Hunt was just picked and is now complete, so there is no current quest to abandon.
	ClientQuesterProperty::find(*m_player)->completeQuest(questCrcOf("quest/hunt.qst"));
	command(*helper, "quest|QuestAbandon");
	EXPECT_TRUE(receivedNamed("QuestAbandon").empty());

	// The reminder's reset reaches the session's context.
	struct Heard
	{
		int resets = 0;
		void onReset() { ++resets; }
	} heard;
	// heard is a local, so it is unsubscribed before it goes out of scope.
	ResetCurrentQuestReminderEvent::get().subscribe(*m_model->getSessionContext(), &heard, &Heard::onReset);
	command(*helper, "quest|QuestSelectionResetReminder");
	ResetCurrentQuestReminderEvent::get().unsubscribe(*m_model->getSessionContext(), &heard, &Heard::onReset);
	EXPECT_EQ(heard.resets, 1);
	// After the reset the current quest no longer needs a reminder.
	EXPECT_FALSE(flag(*helper, "quest|questSelectionNeedsReminder"));
}
