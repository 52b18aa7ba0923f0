// The quest, mission, goal, campaign, bark, conversation and use handlers end to end: frames
// written by hand by the test zone server reach a live session model through its zone
// connection, and each row names every event the handlers then fire on the objects and the
// session, in order (the real quester property's events and effects among them), and every
// call they make to the goal table and the usable templates (the real one, with the real condition category table); the
// completion of a use plays only on the client's own usable template, whose test follows it. The session model
// hears its events before the test's log does.
#include "shared/dungeon/DungeonAccessData.h"
#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/mission/MissionTemplate.h"
#include "shared/quest/QuestEvents.h"
#include "shared/quest/QuestTemplate.h"
#include "shared/goal/GoalId.h"

#include <map>
#include <memory>
#include <string>

// Declared here so that text(EventContextOwner const &) below can be written before the kit header
// is included.
class EventContextOwner;

// Found by argument-dependent lookup from the kit's event lines.
inline std::string text(GoalId const & value)
{
	// Prints the two parts with a space between them, the sequence first: (sequence id).
	return "(" + std::to_string(value.first) + " " + std::to_string(value.second) + ")";
}

// Qualifying with FileResource picks the file name over the template's own name, giving for
// example "mission/first.mis/Mission".
inline std::string text(std::shared_ptr<MissionTemplate const> const & value)
{
	return value ? value->FileResource::getName().getStdString() + "/" + value->getName() : "none";
}

// A quest by its file name.
inline std::string text(std::shared_ptr<QuestTemplate const> const & value)
{
	return value ? value->getName().getStdString() : "none";
}

// Each entry prints as key:reasonId/number of replacements in key order, so a granted entry shows
// ":0/0" and a refusal with one replacement shows ":<reason>/1".
inline std::string text(std::map<uint32, DungeonAccessData> const & values)
{
	std::string result = "{";
	for (auto const & entry : values)
		result += (result.size() > 1 ? "," : "") + std::to_string(entry.first) + ":" + std::to_string(entry.second.reasonId) + "/" + std::to_string(entry.second.replacements.size());
	return result + "}";
}

// The session model's context reads "session", any other "other".
inline EventContextOwner const * g_questTestSession = nullptr;
// Compares addresses with g_questTestSession. Before SetUp sets it, and after TearDown clears it,
// every context prints "other".
inline std::string text(EventContextOwner const & value)
{
	return &value == g_questTestSession ? "session" : "other";
}

#include "PlayerHandlersTestKit.h"
#include "../game/DungeonTablesTestKit.h"
#include "../quest/QuestTestKit.h"

#include "shared/game/QuestAndInteractionEvents.h"
#include "shared/game/SessionAccountCollaborators.h"
#include "shared/interaction/ConversationEndMessageHandler.h"
#include "shared/interaction/ConversationNpcRequestMessageHandler.h"
#include "shared/interaction/UseObjectBeginMessageHandler.h"
#include "shared/interaction/UseObjectCompleteMessageHandler.h"
#include "shared/quest/ClientQuesterProperty.h"
#include "shared/quest/ClientQuesterPropertyTemplate.h"

#include "shared/bark/BarkTemplate.h"
#include "shared/bark/BarkTemplateList.h"
#include "shared/game/BarkAndAiLevelEvents.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/quest/QuestTemplateList.h"
#include "shared/usable/SetUseTimeEvent.h"
#include "shared/usable/UsableConditionCategoryTable.h"
#include "shared/usable/UsablePropertyTemplate.h"

#include "shared/goal/FileResourceGoalSequenceList.h"
#include "shared/goal/GoalTable.h"
#include "shared/goal/GoalTaskFactory.h"
#include "shared/goal/MissingGoalTask.h"
#include "shared/goal/MissionGoalFactory.h"
#include "shared/goal/action/GoToMissionGoalActionTemplate.h"
#include "shared/goal/task/GoalTaskKinds.h"
#include "shared/goal/action/GoalActionTemplateFactory.h"
#include "shared/goal/action/MissingGoalActionTemplate.h"
#include "clientTestSupport/ClientSetUpInstalls.h"
#include "clientTestSupport/SharedGameConfigKit.h"
#include "starterDataKit/QuestKitFiles.h"

#include <set>
#include <tuple>

using namespace PlayerHandlersTestKitNamespace;

namespace QuestInteractionHandlersTestNamespace
{
	using namespace ZoneFrames;

	// No object the fixture creates has this id, so it checks the not-in-the-world paths; it
	// prints as 77 where the model passes raw ids.
	uint32 const cms_unknown = 77;
	// The placeholder appears twice, and the rows expect both copies replaced: "Goal: First steps
	// done (First steps)".
	char const * const cms_goalText = "Goal: %MISSION_NAME% done (%MISSION_NAME%)";
	// The goal sequence of the kit's goal table: "first_steps" asks for its line, "quiet_steps" does not.
	uint32 const cms_goalSequence = CrcString("goal/quest_test.gol").getCrc();
	// Goal ids are CRCs of the names in the sequence file, and the expected texts are built from
	// the same GoalId so they match text(GoalId).
	uint32 const cms_firstSteps = CrcString("first_steps").getCrc();
	uint32 const cms_quietSteps = CrcString("quiet_steps").getCrc();
	std::string const cms_firstStepsText = text(GoalId{cms_goalSequence, cms_firstSteps});
	std::string const cms_quietStepsText = text(GoalId{cms_goalSequence, cms_quietSteps});

	// Version "0003" goals with the empty task and action.
	std::string goalSequenceFile()
	{
		// The goal table file and this sequence go out as XML with toXml, while the other data
		// files here are IFF.
		DataFileBuilder tree;
		tree.form("GOLS").form("0000");
		// The int8 is the line flag, 1 for first_steps and 0 for quiet_steps, which decides
		// whether completing the goal shows a message.
		for (auto const & [id, name, line] : {std::tuple<char const *, char const *, int8>{"first_steps", "First steps", 1}, {"quiet_steps", "Quiet steps", 0}})
		{
			tree.form("GOAL").form("0003").chunk("DATA").str(id).str(name).str("icon/goal.icn").i8(line).end();
			// The two trailing end() calls close "0003" and GOAL, after MIST and MGAT are each
			// closed around their empty "0000" chunk.
			tree.form("MIST").chunk("0000").end().end().form("MGAT").chunk("0000").end().end().end().end();
		}
		// Closes "0000" and GOLS.
		tree.end().end();
		return tree.toXml();
	}

	// When the model keeps a notice.
	std::string const cms_now = std::to_string(InjectedClock::cms_defaultSecondsSinceEpoch);

	// Where the client's usable template notes the begin of a use.
	inline std::vector<std::string> * g_questTestLog = nullptr;

	// The client's subclass as far as the begin of a use goes: its slot notes each call.
	class LoggingUsablePropertyTemplate : public UsablePropertyTemplate
	{
	public:
		using UsablePropertyTemplate::UsablePropertyTemplate;

		// Matches the factory signature assignBinding takes, so every usable template read after
		// the rebinding in SetUp is of this class.
		static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader)
		{
			return std::make_shared<LoggingUsablePropertyTemplate>(fileName, reader);
		}

	protected:
		// Writes only while SetUp's pointer is set. A missing user or used object prints "none",
		// so the line reads, for example, "onBeginUse(0,9,none)".
		void onBeginUse(std::shared_ptr<Object> const & user, std::shared_ptr<Object> const & usableObject, int32 const conditionIndex) const override
		{
			if (g_questTestLog)
				g_questTestLog->push_back("onBeginUse(" + std::to_string(conditionIndex) + "," + text(user) + "," + text(usableObject) + ")");
		}
	};

	// A usable property template of two conditions, of the categories "use" and "open".
	std::string leverTemplateFile()
	{
		// The five end() calls after the loop close 0008, USAP, PROP, 0003 and OBJT, in reverse
		// order of opening.
		DataFileBuilder tree;
		tree.form("OBJT").form("0003").form("PROP").form("USAP").form("0008");
		tree.chunk("DATA").str("Lever").str("ability/system/use.abt").f32(10.0f).f32(60.0f).f32(2.0f).i8(1).end();
		// Condition 0 has the category "use" and condition 1 has "open". Through the category
		// table, index 0 takes 1.5 seconds and index 1 takes 2.5.
		for (char const * const category : {"use", "open"})
			tree.form("UCDA").chunk("DATA").str(category).end().chunk("UCED").str("clienteffect/done.cef").i8(1).str("").end().end();
		tree.end().end().end().end().end();
		return tree.toIff();
	}

	// The player (9) has the real quester property, another character (10) has none, a creature
	// (11) and a lever (12) that is usable in two ways, of the condition category table's 1.5 and
	// 2.5 seconds; the quests "quest/a.qst" and "quest/b.qst" have three tags. The begin slot
	// of the lever's template logs each call, and its completion, of no client template, plays
	// nothing; the goal table is the real one,
	// read from the kit's table and sequence. "object/kit_lever.obt"
	// has a usable property template of the session kit's own kind, which is no
	// UsablePropertyTemplate.
	class QuestInteractionHandlersFixture :
		public PlayerHandlersFixture,
		public TargetingServices::Implementation
	{
	protected:
		// Every data file is written before the base SetUp catalogues the kit's data.
		void SetUp() override
		{
			m_data.writeFile("object/quester.obt", QuestTestKit::makeQuesterTemplate(QuestTestKit::PF_kit));
			m_data.writeFile(QuestKitFiles::cms_defaultQuestName, QuestKitFiles::makeDefaultQuest());
			for (char const * const quest : {"quest/a.qst", "quest/b.qst"})
				m_data.writeFile(quest, QuestTestKit::makeQuest(QuestTestKit::QuestFile()));
			m_data.writeFile("object/lever.obt", leverTemplateFile());
			m_data.writeFile("object/kit_lever.obt", SessionTestKitNamespace::objectTemplateFile({"USAP"}));
			m_data.writeFile("object/plain.obt", SessionTestKitNamespace::objectTemplateFile({}));
			DataFileBuilder categories;
			categories.form("UCCT").form("0000");
			// Each category chunk holds a name, a time and a label: "use" takes 1.5 and "open"
			// takes 2.5.
			categories.chunk("DATA").str("use").f32(1.5f).str("Using").end().chunk("DATA").str("open").f32(2.5f).str("Opening").end();
			categories.end().end();
			m_data.writeFile(UsableConditionCategoryTable::cms_fileName, categories.toIff());
			// Named by its CRC, so written before the engine catalogues the kit.
			DataFileBuilder bark;
			// The bark's portrait "icon/smith.icn", name "Smith" and two lines are what the bark
			// test reads back.
			bark.form("BRKT").form("0002").chunk("DATA").str("").str("").str("ui/hud/bark_popup.uip").str("icon/smith.icn").end();
			bark.chunk("NAME").str("Smith").end().chunk("BRKV").str("Welcome!").str("Mind the forge.").end().form("COAO").end().end().end();
			m_data.writeFile("bark/hello.brk", bark.toIff());
			DataFileBuilder goalTable;
			// The table lists the one sequence file, which is written next.
			goalTable.form("GOLT").chunk("0000").str("goal/quest_test.gol").end().end();
			m_data.writeFile(GoalTable::cms_fileName, goalTable.toXml());
			m_data.writeFile("goal/quest_test.gol", goalSequenceFile());
			PlayerHandlersFixture::SetUp();
			// Set after the base SetUp, which creates m_session and m_log, and cleared in TearDown
			// before they go.
			g_questTestSession = m_session.get();
			g_questTestLog = &m_log;
			QuestTemplateList::install();
			ClientSetUpInstalls::installGameQuestKinds();
			ClientQuesterPropertyTemplate::install();
			// Read with the kit's kind, kept while the fixture lives.
			m_kitLever = ObjectTemplateList::fetch(CrcString("object/kit_lever.obt"));
			PropertyTemplateList::removeBinding(UsablePropertyTemplate::cms_tag);
			// From here on, "object/lever.obt" is read as a LoggingUsablePropertyTemplate, whose
			// begin slot writes to the log.
			PropertyTemplateList::assignBinding(UsablePropertyTemplate::cms_tag, "UsablePropertyTemplate", nullptr, LoggingUsablePropertyTemplate::create, false);
			// Read with the other tables of the game's chain.
			UsableConditionCategoryTable::install();
			BarkTemplateList::install();
			GoalActionTemplateFactory::install();
			MissingGoalActionTemplate::install();
			GoalTaskFactory::install();
			FileResourceGoalSequenceList::install();
			GoalTable::install();
			MissingGoalTask::install();
			// Sets text 122 and reruns the initialize chain so the goal handler uses it.
			writeGoalText(cms_goalText);
			// The fixture answers the targeting queries itself until TearDown installs nullptr.
			TargetingServices::install(this);
			// Gives the campaign-progress rows the names "campaign_a" and "campaign_b" to resolve.
			loadDungeonCategories(m_data, {{"campaign_a"}, {"campaign_b"}});
		}

		// Uninstalls the targeting answers and clears both pointers before the base TearDown
		// destroys the session and the log they point at.
		void TearDown() override
		{
			TargetingServices::install(nullptr);
			g_questTestSession = nullptr;
			g_questTestLog = nullptr;
			m_kitLever.reset();
			PlayerHandlersFixture::TearDown();
		}

		// Overwrites the shared configuration file written by writeConfig with one that carries
		// text 122, then reruns the chain. A row's before uses it to switch to an empty goal text.
		void writeGoalText(std::string const & goalText)
		{
			m_data.writeFile(ClientGameConfigTestKit::cms_sharedName, ClientGameConfigTestKit::makeSharedFile(ClientGameConfigTestKit::makeFullLists(), "0088", {}, {{122, goalText}}).toIff());
			runProjectInitializeChain();
		}

		// Object 9 uses the quester template, so only the player has the quester property. Object
		// 12 is the lever.
		void makeQuestObjects(bool const withPlayer)
		{
			m_model->setPlayerId(9);
			if (withPlayer)
				add(fireCreate(9, "object/quester.obt"));
			add(fireCreate(10, "object/hero.obt"));
			add(fireCreate(11, "object/creature.obt"));
			add(fireCreate(12, "object/lever.obt"));
			// Runs after every add, so each object, and then the session, also gets the quest and
			// interaction event lines, in the same shared log.
			for (std::shared_ptr<Object> const & object : m_objects)
				listenMore(*object, std::to_string(object->getNetworkId()));
			listenMore(*m_session, "session");
		}

		void listenMore(EventContextOwner & owner, std::string const & label)
		{
			std::vector<std::unique_ptr<Listener>> & to = m_listeners;
			to.push_back(listen(QuestOfferEvent::get(), "QuestOfferEvent", owner, label, m_log));
			to.push_back(listen(QuestCompletionOfferEvent::get(), "QuestCompletionOfferEvent", owner, label, m_log));
			to.push_back(listen(CompletedQuestsReceivedEvent::get(), "CompletedQuestsReceivedEvent", owner, label, m_log));
			to.push_back(listen(MissionProgressEvent::get(), "MissionProgressEvent", owner, label, m_log));
			to.push_back(listen(GoalCompletedEvent::get(), "GoalCompletedEvent", owner, label, m_log));
			to.push_back(listen(GoalSelectedEvent::get(), "GoalSelectedEvent", owner, label, m_log));
			to.push_back(listen(DungeonAccessDataUpdateEvent::get(), "DungeonAccessDataUpdateEvent", owner, label, m_log));
			to.push_back(listen(DungeonCategoryProgressEvent::get(), "DungeonCategoryProgressEvent", owner, label, m_log));
			to.push_back(listen(DungeonMissionNavigationEvent::get(), "DungeonMissionNavigationEvent", owner, label, m_log));
			to.push_back(listen(ConversationEndEvent::get(), "ConversationEndEvent", owner, label, m_log));
			to.push_back(listen(ConversationNpcRequestEvent::get(), "ConversationNpcRequestEvent", owner, label, m_log));
			to.push_back(listen(SetUseTimeEvent::get(), "SetUseTimeEvent", owner, label, m_log));
			to.push_back(listen(SetUsableDataEvent::get(), "SetUsableDataEvent", owner, label, m_log));
			to.push_back(listen(BarkEvent::get(), "BarkEvent", owner, label, m_log));
			to.push_back(listen(QuestGrantedEvent::get(), "QuestGrantedEvent", owner, label, m_log));
			to.push_back(listen(QuestAdvancedEvent::get(), "QuestAdvancedEvent", owner, label, m_log));
			to.push_back(listen(QuestCompletedEvent::get(), "QuestCompletedEvent", owner, label, m_log));
			to.push_back(listen(QuestAbandonedEvent::get(), "QuestAbandonedEvent", owner, label, m_log));
			to.push_back(listen(QuestAvailabilityChangedEvent::get(), "QuestAvailabilityChangedEvent", owner, label, m_log));
		}

		// The player's use ability is always idle, so the model answers with what it kept.
		bool getTargetBox(PropertyTemplate const &, Vector &, Vector &) override { return false; }
		// Returning true means the player is always idle, so a begin reaches the template and the
		// model.
		bool isUsableAbilityIdle(PropertyTemplate const &, Object &) override { return true; }
		Vector reverseProject(Object const &, int32, int32) override { return Vector(); }
		float computeRadius(Object const &, Vector const &, float) override { return 0.0f; }

		// Keeps the kit-kind "object/kit_lever.obt" alive; TearDown resets it before the base
		// TearDown.
		std::shared_ptr<ObjectTemplate const> m_kitLever;
	};

	// A handler's ids of a message, appended to what the vector held.
	std::vector<uint32> appendIds(MessageHandler const & handler, ZoneFrame const & frame)
	{
		// The vector starts with 42 to show that ids are appended, not written over. The check on
		// remaining bytes shows the handler reads the whole payload.
		MessageReader reader("test", frame.payload.data(), frame.payload.size());
		std::vector<uint32> ids{42};
		handler.appendObjectIds(reader, ids);
		EXPECT_EQ(reader.getBytesRemaining(), 0u);
		return ids;
	}
}

using namespace QuestInteractionHandlersTestNamespace;

// ======================================================================

TEST_F(QuestInteractionHandlersFixture, questsAndMissionsReachTheQuesterPropertyThePlayerAndTheSession)
{
	// With the player, 9 is the quester, 10 is a character with no quester property, 11 is a
	// creature and 12 is the lever.
	makeQuestObjects(true);
	uint32 const questA = wireTypeId("quest/a.qst");
	uint32 const questB = wireTypeId("quest/b.qst");
	uint32 const mission = wireTypeId("mission/first.mis");
	// A mission progress field of 30 gives a timer start 30 seconds before the injected clock's
	// time.
	std::string const thirtySecondsAgo = std::to_string(InjectedClock::cms_defaultSecondsSinceEpoch - 30);
	// A provider of 77 is not in the world, so the offer logs "none" and a grant plays no provider
	// effect. The quester's own effect has no context ("none"), while the provider's carries the
	// quester, such as "10:...(9,_onQuestGrant)". The mission's state 7 is logged as 0.
	std::vector<Row> const rows = {
		{"availability with a further quest, and with further quest 0", {questAvailability({questA, questB}, questB), questAvailability({}, 0)},
			{"9:QuestAvailabilityChangedEvent()", "9:QuestAvailabilityChangedEvent()"}},
		{"offers with a provider the client holds and with one it does not", {questOffer(10, 5, 17, "Ann"), questOffer(cms_unknown, 6, 18, "Bob"), questCompletionOffer(5, 17, "Ann")},
			{"session:QuestOfferEvent(10,5,17,Ann)", "session:QuestOfferEvent(none,6,18,Bob)", "session:QuestCompletionOfferEvent(5,17,Ann)"}},
		{"a grant plays the provider's effect with the quester as context", {questGrant(10, 9, questA)},
			{"9:PlayClientEffectEventEvent(none,_onQuestGrant)", "9:QuestGrantedEvent(quest/a.qst)", "10:PlayClientEffectEventEvent(9,_onQuestGrant)"}},
		{"a grant whose provider is not in the world grants without the effect", {questGrant(cms_unknown, 9, questB)},
			{"9:PlayClientEffectEventEvent(none,_onQuestGrant)", "9:QuestGrantedEvent(quest/b.qst)"}},
		{"a quester without the property still has the provider play", {questGrant(10, 11, 5)}, {"10:PlayClientEffectEventEvent(11,_onQuestGrant)"}},
		{"an unknown quester changes nothing and plays nothing", {questGrant(10, cms_unknown, 5), questComplete(10, cms_unknown, 5, 0)}, {}},
		{"advance and abandon; nothing for an unknown quester", {objectValue("QuestAdvance", 9, questA), objectValue("QuestAbandon", 9, questB), objectValue("QuestAdvance", cms_unknown, questA),
			objectValue("QuestAbandon", 10, 5)},
			{"9:PlayClientEffectEventEvent(none,_onQuestObjectiveUpdate)", "9:QuestAdvancedEvent(quest/a.qst,1)", "9:PlayClientEffectEventEvent(none,_onQuestAbandon)", "9:QuestAbandonedEvent(quest/b.qst)"}},
		{"a completion of a quest that is not active still plays on a known provider", {questComplete(10, 9, 99, 7), questComplete(cms_unknown, 9, questA, 0)},
			{"10:PlayClientEffectEventEvent(9,_onQuestComplete)", "9:PlayClientEffectEventEvent(none,_onQuestComplete)", "9:QuestCompletedEvent(quest/a.qst)"}},
		{"completed quests with their 16-bit counts widened", {completedQuestsResponse(9, {{questA, 65535}, {6, 2}})},
			{"session:CompletedQuestsReceivedEvent(9,{6:2," + std::to_string(questA) + ":65535})"}},
		{"a mission's progress with its timer's start; a state above 4 is idle", {missionProgress(mission, 2, 7, 1, 30, 68)},
			{"9:MissionProgressEvent(mission/first.mis/Mission,2,0,1," + thirtySecondsAgo + ",68)"}},
		{"a mission the file system cannot name fires nothing", {missionProgress(0x12345678u, 2, 1, 1, 30, 0)}, {}},
		{"navigation whatever its field", {objectId("DungeonMissionNavigation", 0xDEADBEEFu), objectId("DungeonMissionNavigation", 0)},
			{"9:DungeonMissionNavigationEvent()", "9:DungeonMissionNavigationEvent()"}},
	};
	expectRows(rows);
	// The model keeps the completed count of 65535, the top of the 16-bit field.
	EXPECT_EQ(m_model->getCompletedQuestCount(9, CrcString("quest/a.qst")), 65535);
}

TEST_F(QuestInteractionHandlersFixture, goalsCampaignsAndDungeonAccessReachThePlayerAndTheSession)
{
	makeQuestObjects(true);
	uint32 const crypt = wireTypeId("dungeon/crypt.dng");
	uint32 const tomb = wireTypeId("dungeon/tomb.dng");
	// An unknown goal id or sequence still fires GoalCompletedEvent with the raw pair. Only
	// first_steps adds the system message, the notice and the chat line. A campaign CRC the table
	// lacks gives an empty name, and 0xFFFFFFFF arrives as -1.
	std::vector<Row> const rows = {
		{"a selected goal", {objectValue("GoalSelected", cms_goalSequence, cms_quietSteps)}, {"9:GoalSelectedEvent(" + cms_quietStepsText + ")"}},
		{"a completed goal whose template does not ask for a line, and goals of an unknown id and sequence", {objectValue("GoalCompleted", cms_goalSequence, cms_quietSteps), objectValue("GoalCompleted", cms_goalSequence, cms_unknown), objectValue("GoalCompleted", cms_unknown, cms_firstSteps)},
			{"9:GoalCompletedEvent(" + cms_quietStepsText + ")", "9:GoalCompletedEvent(" + text(GoalId{cms_goalSequence, cms_unknown}) + ")",
				"9:GoalCompletedEvent(" + text(GoalId{cms_unknown, cms_firstSteps}) + ")"}},
		{"a completed goal that asks for its line", {objectValue("GoalCompleted", cms_goalSequence, cms_firstSteps)},
			{"9:GoalCompletedEvent(" + cms_firstStepsText + ")", "session:SystemMessageEvent(Goal: First steps done (First steps),true,true)", "notice:Goal: First steps done (First steps)@" + cms_now,
				"chat:Goal: First steps done (First steps)"}},
		{"a campaign's progress by its name; a CRC the table lacks fires an empty name", {objectValue("DungeonCategoryProgress", wireTypeId("campaign_b"), 5),
			objectValue("DungeonCategoryProgress", 0x12345678u, 0xFFFFFFFFu)},
			{"9:DungeonCategoryProgressEvent(campaign_b,5)", "9:DungeonCategoryProgressEvent(,-1)"}},
		{"an empty access map", {dungeonAccessDataResponse({})}, {"session:DungeonAccessDataUpdateEvent({})"}},
		{"access granted and refused", {dungeonAccessDataResponse({{crypt, 0, {}}, {tomb, wireTypeId("locked"), {{"%LEVEL%", "12"}}}})},
			{"session:DungeonAccessDataUpdateEvent({" + std::to_string(std::min(crypt, tomb)) + (crypt < tomb ? ":0/0," : ":" + std::to_string(wireTypeId("locked")) + "/1,")
				+ std::to_string(std::max(crypt, tomb)) + (crypt < tomb ? ":" + std::to_string(wireTypeId("locked")) + "/1})" : ":0/0})")}},
	};
	expectRows(rows);
	// The session model's dungeon-access cache keeps the verdicts.
	EXPECT_TRUE(HasDungeonAccessQuery::query(*m_session, crypt, false));
	EXPECT_FALSE(HasDungeonAccessQuery::query(*m_session, tomb, true));
}

TEST_F(QuestInteractionHandlersFixture, aCompletedMissionGoalFiresItsEventAndShowsNoLine)
{
	// The generated goals, on in the configuration (switch 43), for the kit's mission without a dungeon.
	GoToMissionGoalActionTemplate::install();
	MissionCompletionGoalTask::install();
	MissionGoalFactory::install();
	SharedGameConfigKit().set(43, 1).load(m_data);
	runProjectInitializeChain();
	makeQuestObjects(true);
	uint32 const actionGoals = CrcString("action_goals").getCrc();
	uint32 const first = CrcString("mission/first.mis").getCrc();
	// The generated goal is keyed by the CRC of "action_goals" and the mission's file name; the
	// assertion shows the table built it.
	ASSERT_TRUE(GoalTable::getGoalTemplate(GoalId{actionGoals, first}));
	// The frame's two words: the sequence id first, each low byte first.
	expectRows({{"a generated goal announces nothing", {objectValue("GoalCompleted", actionGoals, first)},
		{"9:GoalCompletedEvent(" + text(GoalId{actionGoals, first}) + ")"}}});
}

TEST_F(QuestInteractionHandlersFixture, beforeThePlayerExistsOffersFireAndAGoalsLineIsStillShown)
{
	// Player id 9 is set but no object 9 exists, so anything aimed at the player finds no target.
	makeQuestObjects(false);
	// Offers go to the session and still fire. The goal line still appears, though its
	// GoalCompletedEvent for 9 does not. The last row's before clears text 122 first, so its
	// message, notice and chat text are empty.
	std::vector<Row> const rows = {
		{"offers need no player", {questOffer(cms_unknown, 5, 17, "Ann"), questCompletionOffer(5, 17, "Ann")},
			{"session:QuestOfferEvent(none,5,17,Ann)", "session:QuestCompletionOfferEvent(5,17,Ann)"}},
		{"what goes to the player is dropped", {questAvailability({5}, 7), objectValue("GoalSelected", cms_goalSequence, cms_quietSteps), objectValue("GoalCompleted", cms_goalSequence, cms_quietSteps),
			objectValue("DungeonCategoryProgress", wireTypeId("campaign_a"), 1), objectId("DungeonMissionNavigation", 0), missionProgress(wireTypeId("mission/first.mis"), 0, 0, 0, 0, 0)},
			{}},
		{"a goal that asks for its line shows it without the player", {objectValue("GoalCompleted", cms_goalSequence, cms_firstSteps)},
			{"session:SystemMessageEvent(Goal: First steps done (First steps),true,true)", "notice:Goal: First steps done (First steps)@" + cms_now, "chat:Goal: First steps done (First steps)"}},
		{"also when the configured text is empty", {objectValue("GoalCompleted", cms_goalSequence, cms_firstSteps)}, {"session:SystemMessageEvent(,true,true)", "notice:@" + cms_now, "chat:"}, [&] { writeGoalText(""); }},
	};
	expectRows(rows);
}

TEST_F(QuestInteractionHandlersFixture, conversationsReachTheCharacterWithThePlayerAndTheSession)
{
	// Conversation events fire on the character and name the player, 9; the request also names the
	// session context.
	makeQuestObjects(true);
	std::vector<Row> const rows = {
		{"an end with a character and a player fires and changes nothing else", {objectId("ConversationEndMessage", 10)}, {"10:ConversationEndEvent(9)"}},
		{"a line with its responses, and with none", {conversationNpcRequest(10, 3, {1, -1}), conversationNpcRequest(11, -2, {})},
			{"10:ConversationNpcRequestEvent(9,3,[1,-1],session)", "11:ConversationNpcRequestEvent(9,-2,[],session)"}},
		{"an unknown character is dropped", {objectId("ConversationEndMessage", cms_unknown), conversationNpcRequest(cms_unknown, 3, {1})}, {}},
	};
	expectRows(rows);
}

TEST_F(QuestInteractionHandlersFixture, withoutAPlayerConversationsAreDropped)
{
	makeQuestObjects(false);
	// Without object 9, neither conversation message fires anything, even though character 10
	// exists.
	expectRows({{"nothing fires", {objectId("ConversationEndMessage", 10), conversationNpcRequest(10, 3, {1})}, {}}});
}

TEST_F(QuestInteractionHandlersFixture, usesTakeTheirCategorysTimeReachTheClientTemplateAndTheSessionModel)
{
	makeQuestObjects(true);
	// The use messages name the template by the CRC of the lever's file name.
	uint32 const lever = wireTypeId("object/lever.obt");
	// Index 1 ("open") gives 2.5 seconds from the category table, and the begin slot runs before
	// the model hears of it. The completion plays nothing, because the lever has no client
	// template.
	std::vector<Row> const rows = {
		{"a begin by the player: the user's time from the real table, then the template's slot", {useObject("UseObjectBeginMessage", 9, 12, lever, 1)},
			{"9:SetUseTimeEvent(2.5)", "onBeginUse(1,9,12)", "session:SetUsableDataEvent(1,9,12)"}},
		{"a completion of a template that is not the client's plays nothing", {useObject("UseObjectCompleteMessage", 9, 12, lever, 0)}, {}},
	};
	expectRows(rows);
	// The model keeps the player's use.
	EXPECT_EQ(m_model->getUsableData(), 1);
	EXPECT_EQ(m_model->getUsableObjectId(), 12u);

	// With a user of 77, no use time is set but the slot and the model still run. An index of 7 or
	// -1 falls outside the two conditions and gives time 0. A template that is plain, of the kit's
	// kind or unknown drops the use completely.
	std::vector<Row> const more = {
		{"a used object that is not in the world still sets the use time and reaches the model", {useObject("UseObjectBeginMessage", 9, cms_unknown, lever, 0)},
			{"9:SetUseTimeEvent(1.5)", "onBeginUse(0,9,none)", "session:SetUsableDataEvent(0,9,77)"}},
		{"a user that is not in the world gets no use time", {useObject("UseObjectBeginMessage", cms_unknown, 12, lever, 0), useObject("UseObjectCompleteMessage", cms_unknown, 12, lever, 1)},
			{"onBeginUse(0,none,12)", "session:SetUsableDataEvent(0,77,12)"}},
		{"a use beyond the two conditions, or a negative one, takes no time and completes nothing", {useObject("UseObjectBeginMessage", 9, 12, lever, 7),
			useObject("UseObjectBeginMessage", 9, 12, lever, -1), useObject("UseObjectCompleteMessage", 9, 12, lever, 2), useObject("UseObjectCompleteMessage", 9, 12, lever, -1)},
			{"9:SetUseTimeEvent(0)", "onBeginUse(7,9,12)", "session:SetUsableDataEvent(7,9,12)", "9:SetUseTimeEvent(0)", "onBeginUse(-1,9,12)", "session:SetUsableDataEvent(-1,9,12)"}},
		{"a template without a usable property template, one of another kind under its tag, or none at all, drops the use",
			{useObject("UseObjectBeginMessage", 9, 12, wireTypeId("object/plain.obt"), 0), useObject("UseObjectBeginMessage", 9, 12, wireTypeId("object/kit_lever.obt"), 0),
				useObject("UseObjectBeginMessage", 9, 12, 0x12345678u, 0), useObject("UseObjectCompleteMessage", 9, 12, wireTypeId("object/plain.obt"), 0),
				useObject("UseObjectCompleteMessage", 9, 12, wireTypeId("object/kit_lever.obt"), 0)},
			{}},
	};
	expectRows(more);
	// The model keeps the player's last use, whatever its index; another user's is not kept.
	EXPECT_EQ(m_model->getUsableData(), -1);
	EXPECT_EQ(m_model->getUsableObjectId(), 12u);
}

TEST_F(QuestInteractionHandlersFixture, aBarkNamesAFileWhoseTemplateTheListGives)
{
	makeQuestObjects(true);
	// The bark is found by the CRC of its file name and logged by that name; an unknown CRC logs
	// nothing.
	expectRows({{"a bark of the kit by its CRC; an unknown CRC says nothing", {ZoneFrames::bark(wireTypeId("bark/hello.brk")), ZoneFrames::bark(0xDEADBEEFu)},
		{"session:BarkEvent(bark/hello.brk)"}}});
	// Reads the template back to show the list parsed the portrait, the name and both lines from
	// the file written in SetUp.
	std::shared_ptr<BarkTemplate const> const bark = BarkTemplateList::fetch(CrcString("bark/hello.brk"));
	ASSERT_TRUE(bark);
	EXPECT_EQ(bark->getPortrait(), CrcString("icon/smith.icn"));
	EXPECT_EQ(bark->getNames(), (std::vector<CrcString>{CrcString("Smith")}));
	EXPECT_EQ(bark->getBarks(), (std::vector<CrcString>{CrcString("Welcome!"), CrcString("Mind the forge.")}));
}

TEST_F(QuestInteractionHandlersFixture, exactlyTheConversationAndUseHandlersNameObjects)
{
	using namespace ZoneFrames;
	// Conversation messages name one object, the character; use messages name two, the user and
	// then the used object.
	EXPECT_EQ(appendIds(ConversationEndMessageHandler(), objectId("ConversationEndMessage", 5)), (std::vector<uint32>{42, 5}));
	EXPECT_EQ(appendIds(ConversationNpcRequestMessageHandler(), conversationNpcRequest(6, 1, {2, 3})), (std::vector<uint32>{42, 6}));
	EXPECT_EQ(appendIds(UseObjectBeginMessageHandler(), useObject("UseObjectBeginMessage", 7, 8, 9, 0)), (std::vector<uint32>{42, 7, 8}));
	EXPECT_EQ(appendIds(UseObjectCompleteMessageHandler(), useObject("UseObjectCompleteMessage", 7, 8, 9, 0)), (std::vector<uint32>{42, 7, 8}));

	// Every handler of the zone table, the game's set-up's and the connection's.
	std::set<std::string> const naming = {"ConversationEndMessageHandler", "ConversationNpcRequestMessageHandler", "UseObjectBeginMessageHandler", "UseObjectCompleteMessageHandler"};
	std::set<std::string> found;
	// For every handler in the connection's map, namesObjects must be true exactly for the four in
	// naming.
	for (auto const & entry : ZoneConnection::getHandlerMap())
	{
		SCOPED_TRACE(entry.second->getName());
		EXPECT_EQ(entry.second->namesObjects(), naming.count(entry.second->getName()) != 0);
		if (entry.second->namesObjects())
			found.insert(entry.second->getName());
	}
	// found must match naming exactly, so a naming handler missing from the map fails here too.
	EXPECT_EQ(found, naming);
	// Guards against an almost empty map passing the loop above without checking anything.
	EXPECT_GT(ZoneConnection::getHandlerMap().size(), 60u);
}
