// Player characters whose object template lists the team, ability-target and immunity
// properties, made by the test zone server's "CreateObject" with baselines written field by
// field: the team and the two counts answer the queries, "SetTeam" reaches the property and
// the hook a client subclass overrides, and the session's roster goes by team.
#include "ZoneHandlersTestKit.h"

#include "shared/ability/AbilityTargetPropertyTemplate.h"
#include "shared/ability/ImmunityPropertyTemplate.h"
#include "shared/ability/TargetabilityEvents.h"
#include "shared/player/ObjectStateEvents.h"
#include "shared/player/TeamProperty.h"
#include "shared/player/TeamPropertyTemplate.h"

#include "testSupport/BaselinesBuilder.h"
#include "testSupport/PlayerBaselines.h"

using namespace ZoneHandlersTestKitNamespace;
using namespace SessionTestKitNamespace;

namespace TeamTargetabilityHandlersTestNamespace
{
	char const * const cs_templateName = "object/teamed.obt";

	// Notes every team its hook is told, as the client's subclass hangs the team's indicator.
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

	// The real player property, then "TEAM", "ATGP" (friends and enemies may target, the owner
	// may not) and "IMMP" (immune to "fire").
	std::string makeTeamedTemplate()
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003").form("PROP");
		tree.form("PLAY").form("0002").chunk("DATA").str("").str(SharedGameKitFiles::cms_advancementTableName).end().chunk("KILL").end().end().end();
		tree.form("TEAM").chunk("0000").end().end();
		tree.form("ATGP").chunk("0000").i8(1).i8(1).i8(0).end().end();
		tree.form("IMMP").chunk("0000").str("fire").end().end();
		tree.end().end().end();
		return tree.toIff();
	}

	class TeamTargetabilityFixture : public ZoneHandlersFixture
	{
	protected:
		void SetUp() override
		{
			// Before the engine catalogues the kit's files.
			m_data.writeFile(cs_templateName, makeTeamedTemplate());
			ZoneHandlersFixture::SetUp();
			PropertyTemplateList::assignBinding(makeTag("TEAM"), "TeamPropertyTemplate", &TeamPropertyTemplate::create, &RecordingTeamPropertyTemplate::create, false);
			AbilityTargetPropertyTemplate::install();
			ImmunityPropertyTemplate::install();
		}

		// The player's block (a name of its own), the team's name and the counts.
		std::shared_ptr<Object> create(uint32 const id, char const * const name, char const * const team, std::string const & counts, bool const fencing)
		{
			PlayerBaselines player;
			player.name = name;
			std::string const baselines = BaselinesBuilder(fencing).property("PlayerProperty", player.bytes())
				.property("TeamProperty", WireBuilder().str(team).bytes()).property("AbilityTargetProperty", counts).bytes();
			Property::setBaselineFencing(fencing);
			exchange({ZoneFrames::createObject(id, wireTypeId(cs_templateName), 0.0f, 0.0f, 0.0f, 3, baselines)});
			return m_model->getObjectById(id);
		}

		static RecordingTeamProperty & teamOf(Object & object)
		{
			return dynamic_cast<RecordingTeamProperty &>(*object.getProperty(TeamProperty::getPropertyClassId()));
		}
	};
}

using namespace TeamTargetabilityHandlersTestNamespace;

TEST_F(TeamTargetabilityFixture, theBaselinesTeamAndCountsAnswerTheQueries)
{
	connectModel();
	for (bool const fencing : {false, true})
	{
		SCOPED_TRACE(fencing ? "fenced" : "plain");
		uint32 const id = fencing ? 21 : 20;
		std::shared_ptr<Object> const object = create(id, "Ann", "red", std::string("\x01\x00\x00\x00\xFF\xFF\xFF\xFF", 8), fencing);
		ASSERT_TRUE(object);
		EXPECT_EQ(GetNameQuery::query(*object, ""), "Ann");
		EXPECT_EQ(GetTeamQuery::query(*object, CrcString()), CrcString("red"));
		EXPECT_EQ(teamOf(*object).changes, std::vector<std::string>{"red"});
		// Friendly 1 allows, enemy -1 forbids though the template allows; the owner itself, whom
		// the template refuses, is let through by the friendly count.
		Object const stranger;
		EXPECT_TRUE(IsTargetableByObjectQuery::ask(*object, false, &stranger, 0));
		EXPECT_FALSE(IsTargetableByObjectQuery::ask(*object, true, &stranger, 1));
		EXPECT_TRUE(IsTargetableByObjectQuery::ask(*object, false, object.get(), 0));
		EXPECT_FALSE(IsTargetableByObjectQuery::ask(*object, true, object.get(), 1));
		EXPECT_TRUE(HasImmunityQuery::ask(*object, false, CrcString("fire")));
		EXPECT_FALSE(HasImmunityQuery::ask(*object, true, CrcString("frost")));
		EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
	}
}

TEST_F(TeamTargetabilityFixture, setTeamReachesThePropertyAndItsHookEvenWithTheNameHeldAndTheRosterGoesByTeam)
{
	connectModel();
	std::shared_ptr<Object> const ann = create(30, "Ann", "red", std::string(8, '\0'), false);
	std::shared_ptr<Object> const bob = create(31, "Bob", "", std::string(8, '\0'), false);
	ASSERT_TRUE(ann && bob);
	EXPECT_TRUE(GetTeamQuery::query(*bob, CrcString("none")).isEmpty());

	exchange({ZoneFrames::setTeam(31, "blue"), ZoneFrames::setTeam(31, "blue"), ZoneFrames::setTeam(30, "red"), ZoneFrames::setTeam(99, "green")});
	EXPECT_EQ(GetTeamQuery::query(*bob, CrcString()), CrcString("blue"));
	EXPECT_EQ(teamOf(*bob).changes, (std::vector<std::string>{"", "blue", "blue"}));
	EXPECT_EQ(teamOf(*ann).changes, (std::vector<std::string>{"red", "red"}));

	m_model->updateTeamRoster();
	std::map<CrcString, std::vector<std::string>> const expected = {{CrcString("blue"), {"Bob"}}, {CrcString("red"), {"Ann"}}};
	EXPECT_EQ(m_model->getTeamRoster(), expected);
}
