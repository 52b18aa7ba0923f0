// The team property and its template "TEAM": the template's form written by hand, the team
// name from the baselines and from "SetTeamEvent", each change told to the hook a subclass
// overrides, and the query's answer.
#include "shared/player/ObjectStateEvents.h"
#include "shared/player/TeamProperty.h"
#include "shared/player/TeamPropertyTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/event/Event.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/MessageReader.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/PropertyTemplateList.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"
#include "testSupport/WireBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TeamPropertyTestNamespace
{
	DataFileBuilder teamForm(std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form("TEAM").chunk(version).end().end();
		return tree;
	}

	// Notes every team its hook is told, as the client's subclass would hang an indicator.
	class RecordingTeamProperty : public TeamProperty
	{
	public:
		using TeamProperty::TeamProperty;

		std::vector<std::string> changes;

	private:
		void onTeamChanged(CrcString const & team) override
		{
			changes.push_back(team.getStdString());
		}
	};

	class RecordingTeamPropertyTemplate : public TeamPropertyTemplate
	{
	public:
		using TeamPropertyTemplate::TeamPropertyTemplate;

		static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader)
		{
			return std::make_shared<RecordingTeamPropertyTemplate>(fileName, reader);
		}

		std::shared_ptr<Property> createProperty(Object & owner) const override
		{
			return std::shared_ptr<Property>(new RecordingTeamProperty(owner, std::static_pointer_cast<PropertyTemplate const>(shared_from_this())));
		}
	};

	void unpack(Object & object, std::string const & bytes)
	{
		MessageReader reader("CreateObject", bytes.data(), bytes.size());
		EventType<MessageReader &>("UnpackBaselinesEvent").fire(object, reader);
		EXPECT_FALSE(reader.hasFailed());
	}

	std::string pack(Object & object)
	{
		BufferedMessageWriter writer;
		EventType<MessageWriter &>("PackBaselinesEvent").fire(object, writer);
		return std::string(reinterpret_cast<char const *>(writer.getData()), writer.getSize());
	}

	class TeamPropertyTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			TeamPropertyTemplate::install();
			DataFileBuilder tree;
			tree.form("OBJT").form("0003").form("PROP").form("TEAM").chunk("0000").end().end().end().end().end();
			m_kit.writeFile("object/teamed.obt", tree.toIff());
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		static std::shared_ptr<Object> makeTeamed()
		{
			return ObjectTemplateList::fetch(CrcString("object/teamed.obt"))->createObject();
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace TeamPropertyTestNamespace;

TEST_F(TeamPropertyTest, theTemplateIsAnEmptyVersionChunkInEveryEncoding)
{
	EXPECT_EQ(PropertyTemplateList::getTagForClassName("TeamPropertyTemplate"), makeTag("TEAM"));
	m_kit.writeFile("property/team.tmp", teamForm().toIff());
	m_kit.writeFile("property/team2.tmp", teamForm().toIff2());
	m_kit.writeFile("property/team_xml.tmp", teamForm().toXml());
	for (char const * const name : {"property/team.tmp", "property/team2.tmp", "property/team_xml.tmp"})
	{
		std::shared_ptr<PropertyTemplate const> const read = PropertyTemplateList::fetch(CrcString(name));
		ASSERT_TRUE(dynamic_cast<TeamPropertyTemplate const *>(read.get())) << name;
		EXPECT_STREQ(read->getClassName(), "TeamPropertyTemplate");
		EXPECT_EQ(read->getBasePropertyTag(), makeTag("TEAM"));
	}
	m_kit.writeFile("property/team_old.tmp", teamForm("0001").toIff());
	EXPECT_FATAL(PropertyTemplateList::fetch(CrcString("property/team_old.tmp")), "unknown version tag 0001");
}

TEST_F(TeamPropertyTest, aFreshPropertyHasNoTeamAndPacksAnEmptyName)
{
	std::shared_ptr<Object> const teamed = makeTeamed();
	ASSERT_TRUE(teamed->getProperty(TeamProperty::getPropertyClassId()));
	EXPECT_EQ(pack(*teamed), std::string(2, '\0'));
	EXPECT_EQ(GetTeamQuery::query(*teamed, CrcString("none")), CrcString());
	// An object without the property leaves the asker's default.
	Object plain;
	EXPECT_EQ(GetTeamQuery::query(plain, CrcString("none")), CrcString("none"));
}

TEST_F(TeamPropertyTest, theBaselinesAndTheEventSetTheNameAndTellTheHookEachTime)
{
	// The client's set-up binds its subclass under the same tag and class name.
	PropertyTemplateList::removeBinding(makeTag("TEAM"));
	PropertyTemplateList::assignBinding(makeTag("TEAM"), "TeamPropertyTemplate", &TeamPropertyTemplate::create, &RecordingTeamPropertyTemplate::create, false);
	std::shared_ptr<Object> const teamed = makeTeamed();
	RecordingTeamProperty const & property = dynamic_cast<RecordingTeamProperty const &>(*teamed->getProperty(TeamProperty::getPropertyClassId()));

	unpack(*teamed, WireBuilder().u16(3).raw("red").bytes());
	EXPECT_EQ(GetTeamQuery::query(*teamed, CrcString()), CrcString("red"));
	SetTeamEvent::fire(*teamed, CrcString("blue"));
	// The name already held is told again; so is a name no table lists.
	SetTeamEvent::fire(*teamed, CrcString("blue"));
	SetTeamEvent::fire(*teamed, CrcString("no such team"));
	EXPECT_EQ(property.changes, (std::vector<std::string>{"red", "blue", "blue", "no such team"}));
	EXPECT_EQ(&GetTeamQuery::query(*teamed, CrcString()), &property.getTeam());
	EXPECT_EQ(pack(*teamed), WireBuilder().u16(12).raw("no such team").bytes());

	// A later block replaces the name, an empty one too.
	unpack(*teamed, WireBuilder().u16(0).bytes());
	EXPECT_TRUE(GetTeamQuery::query(*teamed, CrcString("none")).isEmpty());
	EXPECT_EQ(property.changes.back(), "");
}
