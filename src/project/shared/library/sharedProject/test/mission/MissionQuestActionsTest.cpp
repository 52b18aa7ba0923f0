// The mission, quest and game notification action kinds: their forms written by hand read in both encodings and
// written back as written, through the XML writer too, old and wrong versions, descriptions,
// validation, editor entries, and performing, which changes nothing.
#include "../objectAction/GameObjectActionTestKit.h"

#include "shared/mission/GetMissionProgressQuery.h"
#include "shared/mission/MissionProgress.h"
#include "shared/objectAction/NameObjectAction.h"
#include "shared/player/ObjectStateEvents.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/TeamProperty.h"
#include "shared/quest/QuestTagTable.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/FileResourceExistsValidator.h"

#include "shared/data/DataEncoder.h"
#include "shared/message/BufferedMessageWriter.h"

#include "testSupport/DataEncoderText.h"

#include <sstream>

using namespace GameObjectActionTestKit;

namespace MissionQuestActionsTestNamespace
{
	// FORM tag > FORM "0000", empty.
	DataFileBuilder formVersion(char const * const tag)
	{
		DataFileBuilder tree;
		// The two end() calls close the "0000" form and then the outer tag form. CDMA, DMNA and
		// SDMA use this shape for both their defaults and their sample, so these kinds carry no
		// data and have no editor entries.
		tree.form(tag).form("0000").end().end();
		return tree;
	}

	// FORM "FCMO" > FORM "0000" > CHUNK "DATA": the mission.
	DataFileBuilder forceComplete(std::string const & mission)
	{
		DataFileBuilder tree;
		// The mission is stored under the key "MissionTemplate", the same key the FCMO editor
		// entry shows. An empty mission gives the form that a freshly created action writes.
		tree.form("FCMO").form("0000").chunk("DATA").str(mission, "MissionTemplate").end().end().end();
		return tree;
	}

	// The AQTA form puts its version "0001" directly under the outer form as a chunk, not as a
	// nested form. It holds the quest tag, then two single-byte switches written as 1 for on and 0
	// for off.
	DataFileBuilder activate(std::string const & tag, bool const self, bool const spawners)
	{
		DataFileBuilder tree;
		tree.form("AQTA").chunk("0001").str(tag, "quest tag").i8(self ? 1 : 0, "affect self").i8(spawners ? 1 : 0, "affect zone spawners").end().end();
		return tree;
	}

	// FORM tag > CHUNK "0000": one string under the key.
	DataFileBuilder named(char const * const tag, char const * const key, std::string const & name)
	{
		DataFileBuilder tree;
		// Serves CQOA, DQTA, EDQC and GQOA, whose single string sits under "quest", "quest tag" or
		// "dungeon category".
		tree.form(tag).chunk("0000").str(name, key).end().end();
		return tree;
	}

	DataFileBuilder offer(char const * const tag, std::string const & quest, std::string const & icon, std::string const & displayName)
	{
		// Only "OQCA" gets the completion keys; every other tag gets the offer keys, so one
		// builder covers both offer kinds.
		bool const completion = std::string(tag) == "OQCA";
		DataFileBuilder tree;
		tree.form(tag).chunk("0000").str(quest, completion ? "Quest to Complete" : "Quest to Offer").str(icon, completion ? "Portrait Icon" : "Display Icon")
			.str(displayName, "Display Name").end().end();
		return tree;
	}

	DataFileBuilder notification(std::string const & text, std::string const & icon, std::string const & sound)
	{
		DataFileBuilder tree;
		// Version "0001" carries three strings; the older "0000" form without the sound is read by
		// a separate test below.
		tree.form("GNOA").chunk("0001").str(text, "notificationText").str(icon, "icon").str(sound, "soundTemplate").end().end();
		return tree;
	}

	DataFileBuilder chunkVersion(char const * const tag)
	{
		DataFileBuilder tree;
		// An empty version chunk: the whole CNQA form, and for the mission kinds a version block
		// of the wrong kind.
		tree.form(tag).chunk("0000").end().end();
		return tree;
	}

	// One row per action kind: its four-character tag, the class name the factory knows it by, the
	// form a freshly made action writes, a filled sample that must be written back unchanged, and
	// the expected describe() text.
	struct Kind
	{
		char const * tag;
		char const * className;
		DataFileBuilder defaults;
		DataFileBuilder sample;
		// The class name alone, except for AQTA, DQTA, EDQC, OQCA and OQOA, whose rows add the
		// tag, category or quest.
		std::string description;
		// The editor's entries of the sample, as DataEncoderText shows them.
		std::string entries;
	};

	// Builds a new vector on each call, with thirteen kinds. The selection entries list the tags
	// of the table installed in SetUp (goblin, chest) and the loaded categories after an empty
	// first choice (",alpha,beta").
	std::vector<Kind> kinds()
	{
		return {
			{"CDMA", "CompleteDungeonMissionObjectAction", formVersion("CDMA"), formVersion("CDMA"), "CompleteDungeonMissionObjectAction", ""},
			{"DMNA", "DungeonMissionNavigationObjectAction", formVersion("DMNA"), formVersion("DMNA"), "DungeonMissionNavigationObjectAction", ""},
			{"FCMO", "ForceCompleteMissionObjectAction", forceComplete(""), forceComplete("mission/a1.mis"), "ForceCompleteMissionObjectAction",
				"MissionTemplate=file(Select MissionTemplate,mission,0)=mission/a1.mis\n"},
			{"SDMA", "SetDungeonMissionReadyToCompleteObjectAction", formVersion("SDMA"), formVersion("SDMA"), "SetDungeonMissionReadyToCompleteObjectAction", ""},
			{"AQTA", "ActivateQuestTagObjectAction", activate("", true, true), activate("chest", false, true), "ActivateQuestTagObjectAction chest",
				"quest tag=selection[goblin,chest]=chest\naffect self=boolean false\naffect zone spawners=boolean true\n"},
			{"CNQA", "CompleteNewbieQuestsObjectAction", chunkVersion("CNQA"), chunkVersion("CNQA"), "CompleteNewbieQuestsObjectAction", ""},
			{"CQOA", "CompleteQuestObjectAction", named("CQOA", "quest", ""), named("CQOA", "quest", "quest/q1.qst"), "CompleteQuestObjectAction",
				"quest=file(Select quest,quest,0)=quest/q1.qst\n"},
			{"DQTA", "DeactivateQuestTagObjectAction", named("DQTA", "quest tag", ""), named("DQTA", "quest tag", "goblin"), "DeactivateQuestTagObjectAction goblin",
				"quest tag=selection[goblin,chest]=goblin\n"},
			{"EDQC", "EnterDungeonForQuestFromCampaignObjectAction", named("EDQC", "dungeon category", ""), named("EDQC", "dungeon category", "beta"),
				"EnterDungeonForQuestFromCampaignObjectAction beta", "dungeon category=selection[,alpha,beta]=beta\n"},
			{"GQOA", "GrantQuestObjectAction", named("GQOA", "quest", ""), named("GQOA", "quest", "quest/q2.qst"), "GrantQuestObjectAction",
				"quest=file(Select quest,quest,0)=quest/q2.qst\n"},
			{"OQCA", "OfferQuestCompletionObjectAction", offer("OQCA", "", "", ""), offer("OQCA", "quest/q1.qst", "icon/done.png", "Well done"),
				"OfferQuestCompletionObjectAction quest/q1.qst",
				"Quest to Complete=file(Choose Quest,quest,0)=quest/q1.qst\nPortrait Icon=file(Choose Icon,icon,0)=icon/done.png\nDisplay Name=string Well done\n"},
			{"OQOA", "OfferQuestObjectAction", offer("OQOA", "", "", ""), offer("OQOA", "quest/q2.qst", "icon/offer.png", "A task"), "OfferQuestObjectAction quest/q2.qst",
				"Quest to Offer=file(Choose Quest,quest,0)=quest/q2.qst\nDisplay Icon=file(Choose Icon,icon,0)=icon/offer.png\nDisplay Name=string A task\n"},
			{"GNOA", "GameNotificationObjectAction", notification("", "", ""), notification("Gate open", "icon/gate.icn", "sound/bell.snd"), "GameNotificationObjectAction",
				"notificationText=string Gate open\nicon=file(Select Icon,icon,0)=icon/gate.icn\nsoundTemplate=file(Select SoundTemplate,sound,0)=sound/bell.snd\n"},
		};
	}

	// Reports each file it is asked about, so that its place among the warnings shows.
	class WarningFileValidator : public FileResourceExistsValidator::Implementation
	{
	public:
		// Checks nothing about existence. Every file name handed to it becomes one warning, so
		// quest/q1.qst, which SetUp writes, warns exactly like a missing file. This lets the
		// validation test see each file check in order among the other warnings.
		void validate(CrcString const & fileName, CrcString const & referencedBy) override
		{
			WARNING(true, ("file(%s,%s)", fileName.getString(), referencedBy.getString()));
		}
	};

	// Answers the player's level and one mission's record, counting the questions.
	class CountingPlayerAnswers
	{
	public:
		// Subscribing on the player routes its level and mission progress queries to this object.
		// The record is made once and shared, so observe() can print its fields and show any
		// change an action makes to it.
		explicit CountingPlayerAnswers(Object & player) :
			record(std::make_shared<MissionProgress>(CrcString("mission/a1.mis"), nullptr, 2, 1, 0, Timestamp(), 7)),
			m_player(player)
		{
			GetLevelQuery::get().subscribe(m_player, this, &CountingPlayerAnswers::getLevel);
			GetMissionProgressQuery::get().subscribe(m_player, this, &CountingPlayerAnswers::getProgress);
		}

		~CountingPlayerAnswers()
		{
			// Removes both handlers so the player's context keeps nothing bound to this object
			// after it is gone. This is also why copying is deleted: the subscriptions are tied to
			// this instance.
			GetLevelQuery::get().unsubscribe(m_player, this, &CountingPlayerAnswers::getLevel);
			GetMissionProgressQuery::get().unsubscribe(m_player, this, &CountingPlayerAnswers::getProgress);
		}

		CountingPlayerAnswers(CountingPlayerAnswers const &) = delete;
		CountingPlayerAnswers & operator=(CountingPlayerAnswers const &) = delete;

		std::shared_ptr<MissionProgress> const record;
		// Counts the calls to either handler; the perform test expects it to stay at zero.
		int asked = 0;

	private:
		Object & m_player;

		int32 getLevel()
		{
			// Every level query counts as one question and always answers 12.
			++asked;
			return 12;
		}

		std::shared_ptr<MissionProgress> getProgress(CrcString const &)
		{
			// Every progress query counts as one question and answers the same shared record,
			// whatever mission is named.
			++asked;
			return record;
		}
	};

	// What can be seen of the player: id, position, properties and their baselines, the
	// subscriptions on its context, the mission record and the questions asked.
	std::string observe(Object & player, CountingPlayerAnswers const & answers)
	{
		// Everything goes into one line of text, so comparing the text before and after an action
		// catches any change to these parts.
		std::ostringstream text;
		Vector const & position = player.getPosition_p();
		text << "id " << player.getNetworkId() << " at " << position.x << " " << position.y << " " << position.z << ", properties " << player.getNumberOfProperties();
		BufferedMessageWriter baselines;
		// Firing the baseline event into a buffered writer captures the bytes the player's
		// properties pack. They are printed as integers so the comparison is exact.
		EventType<MessageWriter &>("PackBaselinesEvent").fire(player, baselines);
		text << ", baselines";
		for (size_t i = 0; i < baselines.getSize(); ++i)
			text << " " << static_cast<int>(baselines.getData()[i]);
		// An object without an event context skips this section. The test player always has a
		// context, because CountingPlayerAnswers subscribes on it.
		if (EventContext const * const context = player.getEventContext())
		{
			text << ", subscriptions";
			for (EventSubscription const & subscription : context->subscriptions)
			{
				// Each subscription's id, subscriber and handler bytes are printed, so an added,
				// removed or replaced handler changes the text.
				text << " " << subscription.id << "/" << subscription.subscriber << "/";
				for (unsigned char const byte : subscription.handler)
					text << static_cast<int>(byte) << ".";
			}
			for (uint64 const bits : context->idBits)
				text << " " << bits;
		}
		// The record is never null, because the constructor always creates it with make_shared.
		MissionProgress const & record = *answers.record;
		text << ", record " << record.getNumberOfIterationsCompleted() << " " << record.getState() << " " << record.getIterationChoiceIndex() << " " << record.getLootItemCrc()
			<< ", asked " << answers.asked;
		return text.str();
	}

	class MissionQuestActionsTest : public GameObjectActionTest
	{
	protected:
		void SetUp() override
		{
			// The base setup runs first. Then the quest tag table (goblin, chest), quest/q1.qst
			// and the categories alpha and beta are put in place before the project chain runs.
			GameObjectActionTest::SetUp();
			QuestTagTable::install();
			m_kit.writeFile(QuestTagTable::cms_fileName, tagTable().toIff());
			m_kit.writeFile("quest/q1.qst", "quest");
			loadCategories({GameObjectPrerequisiteTestKit::category("alpha"), GameObjectPrerequisiteTestKit::category("beta")});
			runProjectChain();
			// Installed after the chain runs, so every later file check goes through
			// WarningFileValidator.
			FileResourceExistsValidator::install(std::make_shared<WarningFileValidator>());
		}

		static DataFileBuilder tagTable()
		{
			DataFileBuilder tree;
			// Only goblin and chest are listed, so "dragon" and an empty tag produce bad-tag
			// warnings in the validation test.
			tree.form("QTGT").chunk("0000").str("goblin", "quest tag").str("chest", "quest tag").end().end();
			return tree;
		}
	};
}

using namespace MissionQuestActionsTestNamespace;

TEST_F(MissionQuestActionsTest, eachKindReadsItsFormInBothEncodingsAndWritesItBackAsWritten)
{
	for (Kind const & kind : kinds())
	{
		SCOPED_TRACE(kind.tag);
		// A fresh action from the factory must report the kind's tag and write the defaults form
		// in both XML and IFF.
		std::shared_ptr<ObjectAction> const made = ObjectActionFactory::createByName(kind.className);
		ASSERT_TRUE(made);
		EXPECT_EQ(made->getTag(), tagFromText(kind.tag));
		EXPECT_EQ(written(*made).toXml(), kind.defaults.toXml());
		EXPECT_EQ(written(*made).toIff(), kind.defaults.toIff());
		for (Encoding const encoding : {Encoding::Iff, Encoding::Xml})
		{
			// The sample is read once from IFF and once from XML; either way, writing it to IFF
			// must reproduce the sample.
			std::shared_ptr<ObjectAction const> const action = read(kind.sample, encoding);
			ASSERT_TRUE(action);
			EXPECT_STREQ(action->getName(), kind.className);
			EXPECT_EQ(written(*action).toIff(), kind.sample.toIff());
			// A second round trip through the XML writer must still write the same IFF.
			std::shared_ptr<ObjectAction const> const again = throughXmlWriter(*action);
			ASSERT_TRUE(again);
			EXPECT_EQ(written(*again).toIff(), kind.sample.toIff());
		}
	}
	// The mission's name keeps its text and CRC.
	std::shared_ptr<NameObjectAction const> const force = std::dynamic_pointer_cast<NameObjectAction const>(read(forceComplete("mission/a1.mis")));
	// The cast succeeding shows that FCMO is a NameObjectAction.
	ASSERT_TRUE(force);
	// Comparing against a CrcString built from the same text checks both the stored text and its
	// CRC.
	EXPECT_EQ(force->getNameValue(), CrcString("mission/a1.mis"));
}

TEST_F(MissionQuestActionsTest, anotherVersionIsFatalAndAVersionBlockOfTheWrongKindOrWithoutItsDataIsAFormatError)
{
	for (char const * const tag : {"CDMA", "DMNA", "FCMO", "SDMA", "AQTA", "CNQA", "CQOA", "DQTA", "EDQC", "GQOA", "OQCA", "OQOA", "GNOA"})
	{
		DataFileBuilder chunk;
		// A "0002" version chunk under each of the thirteen forms must end reading with a fatal
		// error naming the file and the path.
		chunk.form(tag).chunk("0002").end().end();
		EXPECT_FATAL(read(chunk), "[object/actions.iff] unknown version tag 0002, path=[");
	}
	// A chunk where the mission actions' version form belongs, and a form where the quest
	// actions' chunk belongs.
	for (char const * const tag : {"CDMA", "DMNA", "FCMO", "SDMA"})
	{
		DataFileBuilder other;
		other.form(tag).form("0001").end().end();
		// The mission kinds know only the "0000" version form, so "0001" is fatal. A version chunk
		// in the form's place throws instead.
		EXPECT_FATAL(read(other), "[object/actions.iff] unknown version tag 0001, path=[");
		EXPECT_ANY_THROW(read(chunkVersion(tag))) << tag;
	}
	// CNQA is the reverse case: a version form where its chunk belongs throws.
	EXPECT_ANY_THROW(read(formVersion("CNQA")));
	DataFileBuilder noData;
	noData.form("FCMO").form("0000").end().end();
	// FCMO with a version form but no DATA chunk inside it throws as well.
	EXPECT_ANY_THROW(read(noData));
}

TEST_F(MissionQuestActionsTest, describeEditValidateAndPerform)
{
	std::shared_ptr<Object> const object = std::make_shared<Object>();
	for (Kind const & kind : kinds())
	{
		SCOPED_TRACE(kind.tag);
		std::shared_ptr<ObjectAction const> const action = read(kind.sample);
		ASSERT_TRUE(action);
		EXPECT_EQ(action->describe(), kind.description);
		EXPECT_FALSE(action->hasMultiplier());

		// The editor entries the sample encodes must match the kind's row. Decoding them into a
		// fresh action made by tag must rebuild the sample exactly.
		DataEncoder encoder;
		action->encodeData(encoder, nullptr);
		EXPECT_EQ(DataEncoderText::describe(encoder), kind.entries);
		std::shared_ptr<ObjectAction> const fresh = ObjectActionFactory::createByTag(tagFromText(kind.tag));
		fresh->decodeData(encoder, nullptr);
		EXPECT_EQ(written(*fresh).toIff(), kind.sample.toIff());

		// The bare object starts without an event context and must still have none afterwards, so
		// performing subscribes nothing on it.
		action->perform(*object);
		EXPECT_FALSE(object->getEventContext());
	}
	// Checked once after all kinds, so none of the reads, encodes or performs may warn.
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(MissionQuestActionsTest, performingAnyKindLeavesThePlayerAsItWas)
{
	// A player as the client holds one: an id and a position, a team property with its
	// baselines, answers to its level and mission progress, and a listener on its context.
	std::shared_ptr<Object> const player = std::make_shared<Object>();
	// Each setting on the player shows up in observe(): the network id, the position, a team
	// property with packed baselines, and the CountingPlayerAnswers subscriptions.
	player->setNetworkId(41);
	player->setPosition_p(Vector(1.0f, 2.0f, 3.0f));
	player->addProperty(std::make_shared<TeamProperty>(*player, nullptr));
	SetTeamEvent::fire(*player, CrcString("Red"));
	CountingPlayerAnswers answers(*player);
	std::string const before = observe(*player, answers);
	// Makes sure the team property's baselines are actually in the snapshot; otherwise an
	// unchanged snapshot would prove less.
	ASSERT_NE(before.find("baselines 3 0 82 101 100"), std::string::npos) << before;

	// Both the defaults and the sample of every kind are performed in turn, 26 actions in all, and
	// each one is compared against the first snapshot.
	for (Kind const & kind : kinds())
		for (DataFileBuilder const * const form : {&kind.defaults, &kind.sample})
		{
			std::shared_ptr<ObjectAction const> const action = read(*form);
			ASSERT_TRUE(action) << kind.tag;
			action->perform(*player);
			EXPECT_EQ(observe(*player, answers), before) << kind.tag;
		}
	// No action may even ask the player's level or mission progress.
	EXPECT_EQ(answers.asked, 0);
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(MissionQuestActionsTest, anOldActivationHasBothSwitchesOnAndIsWrittenAsTheNewVersion)
{
	DataFileBuilder old;
	// The old "0000" chunk holds only the tag string, with no key. It must read with both switches
	// on and be written as version "0001".
	old.form("AQTA").chunk("0000").str("goblin").end().end();
	for (Encoding const encoding : {Encoding::Iff, Encoding::Xml})
	{
		std::shared_ptr<ObjectAction const> const action = read(old, encoding);
		ASSERT_TRUE(action);
		EXPECT_EQ(written(*action).toXml(), activate("goblin", true, true).toXml());
	}
	// Any byte but 0 is on.
	DataFileBuilder odd;
	// The first switch byte is 7 and still reads as on; the second is 0 and reads as off.
	odd.form("AQTA").chunk("0001").str("goblin").i8(7).i8(0).end().end();
	EXPECT_EQ(written(*read(odd)).toXml(), activate("goblin", true, false).toXml());
}

TEST_F(MissionQuestActionsTest, anOldNotificationHasNoSoundAndIsWrittenAsTheNewVersion)
{
	DataFileBuilder old;
	// The old "0000" chunk has only text and icon; it is written as "0001" with an empty sound.
	old.form("GNOA").chunk("0000").str("Gate open").str("icon/gate.icn").end().end();
	for (Encoding const encoding : {Encoding::Iff, Encoding::Xml})
	{
		std::shared_ptr<ObjectAction const> const action = read(old, encoding);
		ASSERT_TRUE(action);
		EXPECT_EQ(written(*action).toXml(), notification("Gate open", "icon/gate.icn", "").toXml());
	}
}

TEST_F(MissionQuestActionsTest, validationWarnsInOrder)
{
	struct Case
	{
		DataFileBuilder action;
		std::vector<std::string> warnings;
	};
	// Each case pairs a form with the exact warnings, in order, that validating it under the owner
	// must give. For the offer kinds, an unknown quest warns before the icon check and a missing
	// display name warns after it. An OQCA with an empty icon still has its icon checked as
	// "file(,...)".
	Case const cases[] = {
		// A mission no file holds passes.
		{forceComplete("mission/none.mis"), {}},
		{forceComplete(""), {}},
		{activate("chest", true, false), {}},
		{activate("chest", false, true), {}},
		{activate("chest", false, false), {"object/owner.obt: ActivateQuestTagObjectAction (chest) does not affect anything"}},
		{activate("dragon", false, false), {"[object/owner.obt] references bad quest tag [dragon]", "object/owner.obt: ActivateQuestTagObjectAction (dragon) does not affect anything"}},
		{named("DQTA", "quest tag", "goblin"), {}},
		{named("DQTA", "quest tag", ""), {"[object/owner.obt] references bad quest tag []"}},
		{named("EDQC", "dungeon category", "alpha"), {}},
		{named("EDQC", "dungeon category", "gamma"), {"'object/owner.obt' specifies unknown dungeon category: 'gamma'"}},
		{named("CQOA", "quest", "quest/none.qst"), {"file(quest/none.qst,object/owner.obt)"}},
		{named("GQOA", "quest", "quest/q1.qst"), {"file(quest/q1.qst,object/owner.obt)"}},
		{chunkVersion("CNQA"), {}},
		{offer("OQOA", "quest/q1.qst", "icon/a.png", "A task"), {"file(icon/a.png,object/owner.obt)"}},
		{offer("OQOA", "quest/none.qst", "icon/a.png", ""),
			{"object/owner.obt has OfferQuestObjectAction that offers unknown quest [quest/none.qst]", "file(icon/a.png,object/owner.obt)",
				"object/owner.obt has OfferQuestObjectAction that offers quest [quest/none.qst] with no display name"}},
		{offer("OQCA", "quest/none.qst", "", ""),
			{"object/owner.obt has OfferQuestCompletionObjectAction that completes unknown quest [quest/none.qst]", "file(,object/owner.obt)",
				"object/owner.obt has OfferQuestCompletionObjectAction that completes quest [quest/none.qst] with no display name"}},
		{notification("Gate open", "icon/gate.icn", "sound/bell.snd"), {"file(icon/gate.icn,object/owner.obt)", "file(sound/bell.snd,object/owner.obt)"}},
		// An empty sound is no sound: nothing checks it.
		{notification("", "", ""), {"GameNotificationObjectAction (object/owner.obt):  Notification text is empty.", "file(,object/owner.obt)"}},
	};
	for (Case const & c : cases)
	{
		std::shared_ptr<ObjectAction const> const action = read(c.action);
		ASSERT_TRUE(action);
		SCOPED_TRACE(action->describe());
		// Cleared after reading and before validating, so only this validate() call's warnings are
		// compared.
		m_errors.clear();
		action->validate(CrcString(cs_owner), nullptr);
		EXPECT_EQ(texts(m_errors.warnings()), c.warnings);
	}
}

TEST_F(MissionQuestActionsTest, describeKeepsItsLimitOf1022Characters)
{
	// 1100 characters is longer than the 1022-character limit, so each of DQTA, OQOA and AQTA must
	// cut its description to exactly 1022.
	std::string const longName(1100, 'q');
	for (DataFileBuilder const & tree : {named("DQTA", "quest tag", longName), offer("OQOA", longName, "", ""), activate(longName, true, true)})
	{
		std::string const description = read(tree)->describe();
		EXPECT_EQ(description.size(), 1022u);
	}
}
