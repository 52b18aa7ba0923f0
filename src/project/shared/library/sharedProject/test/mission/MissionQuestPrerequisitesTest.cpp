// The nine mission and quest prerequisite kinds over missions and a campaigns table written by
// hand: their forms in both encodings and through the XML writer, an unknown version, their
// descriptions, validation, editor entries, the mission kinds' answers for a test player and
// the quest kinds' in lists.
#include "../dungeon/MissionPlayerAnswers.h"
#include "../objectPrerequisite/GameObjectPrerequisiteTestKit.h"

#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/mission/MissionTemplateList.h"
#include "shared/mission/objectPrerequisite/MeetsRequirementsForMissionObjectPrerequisite.h"
#include "shared/objectPrerequisite/NameObjectPrerequisite.h"
#include "shared/objectPrerequisite/NotObjectPrerequisite.h"

#include "shared/core/Crc.h"
#include "shared/data/DataEncoder.h"

#include "testSupport/DataEncoderText.h"
#include "testSupport/MissionTestFiles.h"

using namespace GameObjectPrerequisiteTestKit;

namespace MissionQuestPrerequisitesTestNamespace
{
	// FORM tag > CHUNK "0000": the name, under the key unless it is null.
	DataFileBuilder missionForm(char const * const tag, char const * const key, std::string const & name)
	{
		DataFileBuilder tree;
		// With a null key the string is written without a key. HCMP and the five quest kinds use
		// this form.
		tree.form(tag).chunk("0000");
		if (key)
			tree.str(name, key);
		else
			tree.str(name);
		// The two end() calls close the "0000" chunk and then the outer tag form.
		tree.end().end();
		return tree;
	}

	struct Kind
	{
		char const * tag;
		char const * className;
		// Null for kinds whose name is written without a key.
		char const * key;
		char const * sample;
	};

	// Nine kinds; each sample names a file, mission or category that SetUp may or may not provide.
	Kind const cs_kinds[] = {
		{"HCMP", "HasCompletedMissionObjectPrerequisite", nullptr, "mission/a1.mis"},
		{"MRDC", "MeetsRequirementsForDungeonCategoryObjectPrerequisite", "dungeon category", "beta"},
		{"MRDP", "MeetsRequirementsForDungeonObjectPrerequisite", "dungeon", "dungeon/one.dng"},
		{"MRMP", "MeetsRequirementsForMissionObjectPrerequisite", "mission", "mission/a2.mis"},
		{"HAQO", "HasActiveQuestObjectPrerequisite", nullptr, "quest/q1.qst"},
		{"HCAQ", "HasCompletableQuestObjectPrerequisite", nullptr, "quest/q2.qst"},
		{"HCQO", "HasCompletedQuestObjectPrerequisite", nullptr, "quest/q1.qst"},
		{"HQFC", "HasQuestForCampaignObjectPrerequisite", nullptr, "alpha"},
		{"QFQO", "QualifiesForQuestObjectPrerequisite", nullptr, "quest/q3.qst"},
	};

	// The five quest kinds, used by the list test at the end.
	char const * const cs_questTags[] = {"HAQO", "HCAQ", "HCQO", "HQFC", "QFQO"};

	CrcString const & member(ObjectPrerequisite const & prerequisite)
	{
		// A failed cast records a test failure but does not stop the test. The static empty name
		// is returned instead, so callers still get a valid reference.
		NameObjectPrerequisite const * const named = dynamic_cast<NameObjectPrerequisite const *>(&prerequisite);
		EXPECT_TRUE(named);
		static CrcString const none;
		return named ? named->getNameValue() : none;
	}

	class MissionQuestPrerequisitesTest : public GameObjectPrerequisiteTest
	{
	protected:
		void SetUp() override
		{
			GameObjectPrerequisiteTest::SetUp();
			using MissionTestFiles::makeMission;
			// a1: three iterations in dungeon one; a2: level 4 after a1; b1 in dungeon three.
			m_kit.writeFile("mission/a1.mis", makeMission({"dungeon/one.dng", 3, 1, {}}).toIff());
			// Mission a2 lists a1 as required and needs level 4. Only dungeon/one.dng and
			// quest/q1.qst are written as files, so every other dungeon or quest name warns in
			// validation.
			m_kit.writeFile("mission/a2.mis", makeMission({"dungeon/two.dng", 1, 4, {"mission/a1.mis"}}).toIff());
			m_kit.writeFile("mission/b1.mis", makeMission({"dungeon/three.dng", 1, 1, {}}).toIff());
			m_kit.writeFile("dungeon/one.dng", "dungeon");
			m_kit.writeFile("quest/q1.qst", "quest");
			// The categories alpha, beta and gamma become the editor's selection entries; gamma
			// gets no row in the campaign table.
			m_kit.writeFile(DungeonTableFiles::cms_categoryTableName, DungeonTableFiles::makeCategoryTable({{"alpha"}, {"beta"}, {"gamma"}}).toIff());
			// Beta opens at level 5 once alpha's missions are complete; gamma has no campaign.
			m_kit.writeFile(DungeonCategoryMissionsTable::cms_fileName,
				MissionTestFiles::makeCampaignTable({{"alpha", 1, "", "", {{{"first", "mission/a1.mis"}, {"second", "mission/a2.mis"}}}},
					{"beta", 5, "alpha", "", {{{"b", "mission/b1.mis"}}}}})
					.toIff());
			// Both lists are installed after their files are written and before the project chain
			// runs.
			MissionTemplateList::install();
			DungeonCategoryMissionsTable::install();
			runProjectChain();
		}

		std::shared_ptr<ObjectPrerequisite> made(char const * const tag, std::string const & name) const
		{
			for (Kind const & kind : cs_kinds)
				if (std::string(kind.tag) == tag)
					return std::const_pointer_cast<ObjectPrerequisite>(read(missionForm(tag, kind.key, name)));
			ADD_FAILURE() << "no kind " << tag;
			return {};
		}
	};
}

using namespace MissionQuestPrerequisitesTestNamespace;

TEST_F(MissionQuestPrerequisitesTest, eachKindReadsItsFormInBothEncodingsAndWritesItBackWithOrWithoutItsValueName)
{
	for (Kind const & kind : cs_kinds)
	{
		SCOPED_TRACE(kind.tag);
		DataFileBuilder const sample = missionForm(kind.tag, kind.key, kind.sample);
		for (Encoding const encoding : {Encoding::Iff, Encoding::Xml})
		{
			// The local variable hides the kit's read(), so the call names the namespace.
			std::shared_ptr<ObjectPrerequisite const> const read = GameObjectPrerequisiteTestKit::read(sample, encoding);
			ASSERT_TRUE(read);
			EXPECT_STREQ(read->getName(), kind.className);
			EXPECT_EQ(member(*read).getStdString(), kind.sample);
			// The CRC must equal one calculated from the same text, for both encodings.
			EXPECT_EQ(member(*read).getCrc(), Crc::calculate(kind.sample));
			EXPECT_EQ(written(*read).toXml(), sample.toXml());
			EXPECT_EQ(written(*read).toIff(), sample.toIff());
			std::shared_ptr<ObjectPrerequisite const> const again = throughXmlWriter(*read);
			ASSERT_TRUE(again);
			EXPECT_EQ(member(*again).getStdString(), kind.sample);
		}
		// Made by the editor: the empty name, written as an empty string.
		std::shared_ptr<ObjectPrerequisite> const fresh = ObjectPrerequisiteFactory::createByName(kind.className);
		ASSERT_TRUE(fresh);
		EXPECT_EQ(member(*fresh).getCrc(), 0u);
		// A prerequisite made by the factory writes its form with an empty string, keyed the same
		// way as the sample.
		EXPECT_EQ(written(*fresh).toXml(), missionForm(kind.tag, kind.key, "").toXml());
	}

	// The mission goals make one from a mission name.
	MeetsRequirementsForMissionObjectPrerequisite const goal(CrcString("mission/b1.mis"));
	// Built directly from a CrcString, the goal writes the same MRMP form that reading would
	// accept.
	EXPECT_EQ(written(goal).toXml(), missionForm("MRMP", "mission", "mission/b1.mis").toXml());
}

TEST_F(MissionQuestPrerequisitesTest, anotherVersionIsFatal)
{
	for (Kind const & kind : cs_kinds)
	{
		DataFileBuilder tree;
		// Version "0001" with an unkeyed string is fatal for all nine kinds, and the message names
		// conditions.iff.
		tree.form(kind.tag).chunk("0001").str("mission/a1.mis").end().end();
		EXPECT_FATAL(read(tree), "[object/conditions.iff] unknown version tag 0001, path=[");
	}
}

TEST_F(MissionQuestPrerequisitesTest, describeGivesClassAndNameWithin126Characters)
{
	for (Kind const & kind : cs_kinds)
	{
		SCOPED_TRACE(kind.tag);
		std::shared_ptr<ObjectPrerequisite> const prerequisite = made(kind.tag, kind.sample);
		EXPECT_EQ(prerequisite->describe(), std::string(kind.className) + " " + kind.sample);
		// With 200 characters of name, the description is cut at 126. For HCMP, the 37-character
		// class name plus a space leaves 88 of the 'm' characters.
		std::string const description = made(kind.tag, std::string(200, 'm'))->describe();
		EXPECT_EQ(description.size(), 126u);
		EXPECT_EQ(description, (std::string(kind.className) + " " + std::string(200, 'm')).substr(0, 126));
	}
}

TEST_F(MissionQuestPrerequisitesTest, validationWarnsOfMissingFilesAndUnknownCategories)
{
	struct Case
	{
		char const * tag;
		char const * name;
		std::vector<std::string> warnings;
	};
	// HCMP with an empty name still reports a missing template, with an empty name at the end.
	// HQFC is checked against the categories, so a quest path there is an unknown category. gamma
	// passes MRDC because it is listed as a category.
	Case const cases[] = {
		{"HCMP", "mission/a1.mis", {}},
		{"HCMP", "mission/none.mis", {"object/owner.obt HasCompletedMissionObjectPrerequisite specifies missing mission template mission/none.mis"}},
		{"HCMP", "", {"object/owner.obt HasCompletedMissionObjectPrerequisite specifies missing mission template "}},
		{"MRDC", "alpha", {}},
		// Listed as a category, even without a campaign.
		{"MRDC", "gamma", {}},
		{"MRDC", "delta", {"'object/owner.obt' specifies unknown dungeon category: 'delta'"}},
		{"MRDC", "", {"'object/owner.obt' specifies unknown dungeon category: ''"}},
		{"MRDP", "dungeon/one.dng", {}},
		{"MRDP", "dungeon/none.dng", {"object/owner.obt MeetsRequirementsForDungeonObjectPrerequisite specifies missing dungeon template dungeon/none.dng"}},
		{"MRMP", "mission/a2.mis", {}},
		{"MRMP", "mission/none.mis", {"object/owner.obt MeetsRequirementsForMissionObjectPrerequisite specifies missing mission template mission/none.mis"}},
		{"HAQO", "quest/q1.qst", {}},
		{"HAQO", "quest/none.qst", {"object/owner.obt HasActiveQuestObjectPrerequisite specifies missing quest template quest/none.qst"}},
		{"HCAQ", "", {"object/owner.obt HasCompletableQuestObjectPrerequisite specifies missing quest template "}},
		{"HCQO", "quest/none.qst", {"object/owner.obt HasCompletedQuestObjectPrerequisite specifies missing quest template quest/none.qst"}},
		{"QFQO", "quest/none.qst", {"object/owner.obt QualifiesForQuestObjectPrerequisite specifies missing quest template quest/none.qst"}},
		{"HQFC", "beta", {}},
		{"HQFC", "", {"'object/owner.obt' specifies unknown dungeon category: ''"}},
		{"HQFC", "quest/q1.qst", {"'object/owner.obt' specifies unknown dungeon category: 'quest/q1.qst'"}},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(std::string(c.tag) + " " + c.name);
		m_errors.clear();
		made(c.tag, c.name)->validate(CrcString(cs_owner), nullptr);
		// Warnings are compared in full and in order for each case.
		EXPECT_EQ(warnings(), c.warnings);
	}
}

TEST_F(MissionQuestPrerequisitesTest, theEditorEntriesCarryTheNameAndOfferTheCategoriesAfterAnEmptyOne)
{
	// tag, the encoder's text
	std::pair<char const *, char const *> const entries[] = {
		{"HCMP", "mission=file(select a mission,mission,0)=mission/a1.mis\n"},
		{"MRDC", "dungeon category=selection[,alpha,beta,gamma]=beta\n"},
		{"MRDP", "dungeon=file(select dungeon,dungeon,0)=dungeon/one.dng\n"},
		{"MRMP", "mission=file(select mission,mission,0)=mission/a2.mis\n"},
		{"HAQO", "quest=file(Select QuestTemplate,quest,0)=quest/q1.qst\n"},
		{"HCAQ", "quest=file(Select QuestTemplate,quest,0)=quest/q2.qst\n"},
		{"HCQO", "quest=file(Select QuestTemplate,quest,0)=quest/q1.qst\n"},
		{"HQFC", "dungeon category=selection[,alpha,beta,gamma]=alpha\n"},
		{"QFQO", "quest=file(Select QuestTemplate,quest,0)=quest/q3.qst\n"},
	};
	for (Kind const & kind : cs_kinds)
	{
		SCOPED_TRACE(kind.tag);
		// Makes sure each kind has a row in the table, not just that the rows found match.
		bool found = false;
		DataEncoder encoder;
		made(kind.tag, kind.sample)->encodeData(encoder, nullptr);
		for (auto const & [tag, text] : entries)
		{
			if (std::string(tag) == kind.tag)
			{
				EXPECT_EQ(DataEncoderText::describe(encoder), text);
				found = true;
			}
		}
		EXPECT_TRUE(found);
		// Decoding the entries into a fresh prerequisite made by tag must restore both the name
		// and its CRC.
		std::shared_ptr<ObjectPrerequisite> const fresh = ObjectPrerequisiteFactory::createByTag(tagFromText(kind.tag));
		fresh->decodeData(encoder, nullptr);
		EXPECT_EQ(member(*fresh).getStdString(), kind.sample);
		EXPECT_EQ(member(*fresh).getCrc(), Crc::calculate(kind.sample));
		// An encoder without the entry leaves the name.
		fresh->decodeData(DataEncoder(), nullptr);
		EXPECT_EQ(member(*fresh).getStdString(), kind.sample);
	}
}

TEST_F(MissionQuestPrerequisitesTest, eachKindAsksTheProgressAndLevelOfTheObjectEveryTime)
{
	struct Record
	{
		char const * mission;
		int32 completed;
		int32 state;
	};
	struct Case
	{
		char const * what;
		char const * tag;
		char const * name;
		int32 level;
		std::vector<Record> records;
		bool expected;
	};
	// HCMP needs all three of a1's iterations. MRDP passes for a dungeon no campaign mission uses,
	// and for dungeon one once a1 has any record. MRDC needs the campaign's level and, for beta,
	// all of alpha's missions complete. MRMP needs a2's level, its own record, and a1 either
	// complete or, as the state 2 case shows, with its state set.
	Case const cases[] = {
		{"3 of 3 iterations", "HCMP", "mission/a1.mis", 1, {{"mission/a1.mis", 3, 0}}, true},
		{"2 of 3 iterations", "HCMP", "mission/a1.mis", 1, {{"mission/a1.mis", 2, 0}}, false},
		{"no record", "HCMP", "mission/a1.mis", 1, {}, false},
		{"a dungeon no campaign mission uses", "MRDP", "dungeon/none.dng", 1, {}, true},
		{"a dungeon with an open mission", "MRDP", "dungeon/one.dng", 1, {{"mission/a1.mis", 0, 0}}, true},
		{"a dungeon whose mission has no record", "MRDP", "dungeon/one.dng", 1, {}, false},
		{"an empty category", "MRDC", "", 50, {}, false},
		{"a category without a campaign", "MRDC", "gamma", 50, {}, false},
		{"an open campaign", "MRDC", "alpha", 1, {}, true},
		{"below the campaign's level", "MRDC", "beta", 4, {{"mission/a1.mis", 3, 0}, {"mission/a2.mis", 1, 0}}, false},
		{"the required campaign incomplete", "MRDC", "beta", 5, {{"mission/a1.mis", 3, 0}, {"mission/a2.mis", 0, 0}}, false},
		{"the required campaign complete", "MRDC", "beta", 5, {{"mission/a1.mis", 3, 0}, {"mission/a2.mis", 1, 0}}, true},
		{"below the mission's level", "MRMP", "mission/a2.mis", 3, {{"mission/a1.mis", 3, 0}, {"mission/a2.mis", 0, 0}}, false},
		{"a required mission not finishing", "MRMP", "mission/a2.mis", 4, {{"mission/a1.mis", 2, 0}, {"mission/a2.mis", 0, 0}}, false},
		{"a required mission finishing", "MRMP", "mission/a2.mis", 4, {{"mission/a1.mis", 2, 2}, {"mission/a2.mis", 0, 0}}, true},
		{"met", "MRMP", "mission/a2.mis", 4, {{"mission/a1.mis", 3, 0}, {"mission/a2.mis", 0, 0}}, true},
		{"without its own record", "MRMP", "mission/a2.mis", 4, {{"mission/a1.mis", 3, 0}}, false},
	};
	MissionPlayerAnswers answers(*m_object);
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.what);
		std::shared_ptr<ObjectPrerequisite> const prerequisite = made(c.tag, c.name);
		answers.level = c.level;
		// Records are cleared on each case, so nothing carries over from earlier answers.
		answers.records.clear();
		for (Record const & record : c.records)
			answers.set(record.mission, record.completed, record.state);
		EXPECT_EQ(prerequisite->isSatisfied(*m_object), c.expected);
		// Nothing is kept: without the records the same prerequisite fails.
		if (c.expected && !c.records.empty())
		{
			answers.records.clear();
			EXPECT_FALSE(prerequisite->isSatisfied(*m_object));
		}
	}
}

TEST_F(MissionQuestPrerequisitesTest, anObjectThatAnswersNoProgressFailsTheMissionKinds)
{
	std::shared_ptr<Object const> const object = std::make_shared<Object>();
	Object const & nobody = *object;
	// A bare object has no subscriptions, so no progress record is ever found.
	EXPECT_FALSE(made("HCMP", "mission/a1.mis")->isSatisfied(nobody));
	EXPECT_FALSE(made("MRMP", "mission/a1.mis")->isSatisfied(nobody));
	// The level defaults to 1, which opens alpha, and dungeons no mission uses stay open.
	EXPECT_TRUE(made("MRDC", "alpha")->isSatisfied(nobody));
	EXPECT_TRUE(made("MRDP", "dungeon/none.dng")->isSatisfied(nobody));
	// Dungeon one is used by a1, and with no record for a1 it stays closed.
	EXPECT_FALSE(made("MRDP", "dungeon/one.dng")->isSatisfied(nobody));
}

TEST_F(MissionQuestPrerequisitesTest, questKindsNeverHoldSoAnAllOfListFailsAndTheirNegationHolds)
{
	MissionPlayerAnswers answers(*m_object);
	// Level 50 is high enough that level never blocks; the empty list holds with nothing to check.
	answers.level = 50;
	ObjectPrerequisite::List const none;
	EXPECT_TRUE(ObjectPrerequisite::isSatisfied(none, *m_object));
	for (char const * const tag : cs_questTags)
	{
		SCOPED_TRACE(tag);
		// A list read from its form, with a prerequisite that holds beside the quest kind.
		DataFileBuilder const list = listForm("PRQL", {missionForm("MRDC", "dungeon category", "alpha"), missionForm(tag, nullptr, "alpha")});
		std::string const bytes = list.toIff();
		// Opened under the name conditions.iff, so any read messages name the same file as the
		// kit's own reads.
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("object/conditions.iff", bytes.data(), static_cast<int32>(bytes.size()));
		ObjectPrerequisite::List read;
		ObjectPrerequisiteFactory::readObjectPrerequisites(read, *reader);
		ASSERT_EQ(read.size(), 2u);
		EXPECT_TRUE(read[0]->isSatisfied(*m_object));
		EXPECT_FALSE(read[1]->isSatisfied(*m_object));
		// One failing member makes the whole list fail.
		EXPECT_FALSE(ObjectPrerequisite::isSatisfied(read, *m_object));

		NotObjectPrerequisite negation;
		// Negating the same read quest prerequisite holds, so the quest kind reports false rather
		// than failing in some other way.
		negation.setOperand(read[1]);
		EXPECT_TRUE(negation.isSatisfied(*m_object));
	}
}
