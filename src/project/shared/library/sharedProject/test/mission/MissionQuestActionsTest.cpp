// The mission and quest action kinds: their forms written by hand read in both encodings and
// written back as written, through the XML writer too, old and wrong versions, descriptions,
// validation, editor entries, and performing, which changes nothing.
#include "../objectAction/GameObjectActionTestKit.h"

#include "shared/objectAction/NameObjectAction.h"

#include "shared/data/DataEncoder.h"

#include "testSupport/DataEncoderText.h"

using namespace GameObjectActionTestKit;

namespace MissionQuestActionsTestNamespace
{
	// FORM tag > FORM "0000", empty.
	DataFileBuilder formVersion(char const * const tag)
	{
		DataFileBuilder tree;
		tree.form(tag).form("0000").end().end();
		return tree;
	}

	// FORM "FCMO" > FORM "0000" > CHUNK "DATA": the mission.
	DataFileBuilder forceComplete(std::string const & mission)
	{
		DataFileBuilder tree;
		tree.form("FCMO").form("0000").chunk("DATA").str(mission, "MissionTemplate").end().end().end();
		return tree;
	}

	struct Kind
	{
		char const * tag;
		char const * className;
		DataFileBuilder defaults;
		DataFileBuilder sample;
		std::string description;
		// The editor's entries of the sample, as DataEncoderText shows them.
		std::string entries;
	};

	std::vector<Kind> kinds()
	{
		return {
			{"CDMA", "CompleteDungeonMissionObjectAction", formVersion("CDMA"), formVersion("CDMA"), "CompleteDungeonMissionObjectAction", ""},
			{"DMNA", "DungeonMissionNavigationObjectAction", formVersion("DMNA"), formVersion("DMNA"), "DungeonMissionNavigationObjectAction", ""},
			{"FCMO", "ForceCompleteMissionObjectAction", forceComplete(""), forceComplete("mission/a1.mis"), "ForceCompleteMissionObjectAction",
				"MissionTemplate=file(Select MissionTemplate,mission,0)=mission/a1.mis\n"},
			{"SDMA", "SetDungeonMissionReadyToCompleteObjectAction", formVersion("SDMA"), formVersion("SDMA"), "SetDungeonMissionReadyToCompleteObjectAction", ""},
		};
	}

	typedef GameObjectActionTest MissionQuestActionsTest;
}

using namespace MissionQuestActionsTestNamespace;

TEST_F(MissionQuestActionsTest, eachKindReadsItsFormInBothEncodingsAndWritesItBackAsWritten)
{
	for (Kind const & kind : kinds())
	{
		SCOPED_TRACE(kind.tag);
		std::shared_ptr<ObjectAction> const made = ObjectActionFactory::createByName(kind.className);
		ASSERT_TRUE(made);
		EXPECT_EQ(made->getTag(), tagFromText(kind.tag));
		EXPECT_EQ(written(*made).toXml(), kind.defaults.toXml());
		EXPECT_EQ(written(*made).toIff(), kind.defaults.toIff());
		for (Encoding const encoding : {Encoding::Iff, Encoding::Xml})
		{
			std::shared_ptr<ObjectAction const> const action = read(kind.sample, encoding);
			ASSERT_TRUE(action);
			EXPECT_STREQ(action->getName(), kind.className);
			EXPECT_EQ(written(*action).toIff(), kind.sample.toIff());
			std::shared_ptr<ObjectAction const> const again = throughXmlWriter(*action);
			ASSERT_TRUE(again);
			EXPECT_EQ(written(*again).toIff(), kind.sample.toIff());
		}
	}
	// The mission's name keeps its text and CRC.
	std::shared_ptr<NameObjectAction const> const force = std::dynamic_pointer_cast<NameObjectAction const>(read(forceComplete("mission/a1.mis")));
	ASSERT_TRUE(force);
	EXPECT_EQ(force->getNameValue(), CrcString("mission/a1.mis"));
}

TEST_F(MissionQuestActionsTest, anotherVersionIsFatalAndAVersionBlockOfTheWrongKindOrWithoutItsDataIsAFormatError)
{
	for (char const * const tag : {"CDMA", "DMNA", "FCMO", "SDMA"})
	{
		DataFileBuilder other;
		other.form(tag).form("0001").end().end();
		EXPECT_FATAL(read(other), "[object/actions.iff] unknown version tag 0001, path=[");
		// A chunk where the version's form belongs.
		DataFileBuilder chunk;
		chunk.form(tag).chunk("0000").end().end();
		EXPECT_ANY_THROW(read(chunk)) << tag;
	}
	DataFileBuilder noData;
	noData.form("FCMO").form("0000").end().end();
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

		DataEncoder encoder;
		action->encodeData(encoder, nullptr);
		EXPECT_EQ(DataEncoderText::describe(encoder), kind.entries);
		std::shared_ptr<ObjectAction> const fresh = ObjectActionFactory::createByTag(tagFromText(kind.tag));
		fresh->decodeData(encoder, nullptr);
		EXPECT_EQ(written(*fresh).toIff(), kind.sample.toIff());

		// A mission no file holds passes.
		m_errors.clear();
		action->validate(CrcString(cs_owner), nullptr);
		ObjectActionFactory::createByTag(tagFromText(kind.tag))->validate(CrcString(cs_owner), nullptr);
		EXPECT_TRUE(m_errors.warnings().empty());

		action->perform(*object);
		EXPECT_FALSE(object->getEventContext());
	}
}
