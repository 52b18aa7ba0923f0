// The client's team property hangs its team's marker on its owner, without a hardpoint, and
// only one: a repeated or changed team takes the marker it hung off first.
#include "PlayerRecordsTestKit.h"

#include "shared/player/ClientTeamProperty.h"

#include "shared/object/Object.h"
#include "shared/property/SnapToHardpointProperty.h"

using namespace PlayerRecordsTestKitNamespace;

namespace ClientTeamPropertyTestNamespace
{
	// The template names of the owner's children, in order, each marked when it snaps to a hardpoint.
	std::vector<std::string> childrenOf(Object const & owner)
	{
		std::vector<std::string> children;
		for (int index = 0; index < owner.getNumberOfChildObjects(); ++index)
		{
			Object const & child = *owner.getChildObject(index);
			children.push_back(child.getObjectTemplateName().getStdString() + (child.getProperty(SnapToHardpointProperty::getClassPropertyId()) ? " at a hardpoint" : ""));
		}
		return children;
	}
}

using namespace ClientTeamPropertyTestNamespace;

TEST_F(PlayerRecordsFixture, aTeamsMarkerHangsOnItsMemberOnceAndGoesWithTheTeam)
{
	Object & hero = createHero();
	ASSERT_TRUE(dynamic_cast<ClientTeamProperty *>(hero.getProperty(TeamProperty::getPropertyClassId()).get()));
	// The baselines' empty team has no marker.
	EXPECT_EQ(childrenOf(hero), std::vector<std::string>());

	struct Row
	{
		char const * team;
		std::vector<std::string> children;
	};
	Row const rows[] = {
		{"red", {"object/marker.obt"}},
		// The same team again: the first marker went, so still one.
		{"red", {"object/marker.obt"}},
		// Another team swaps it.
		{"blue", {"object/flag.obt"}},
		// A team without a marker, and one the table lacks, leave none.
		{"green", {}},
		{"red", {"object/marker.obt"}},
		{"purple", {}},
	};
	for (Row const & row : rows)
	{
		SCOPED_TRACE(row.team);
		static_cast<void>(exchange({ZoneFrames::setTeam(cs_heroId, row.team)}));
		EXPECT_EQ(childrenOf(hero), row.children);
		for (int index = 0; index < hero.getNumberOfChildObjects(); ++index)
			EXPECT_EQ(hero.getChildObject(index)->isInWorld(), hero.isInWorld());
	}
}

TEST_F(PlayerRecordsFixture, aMarkerTakenOffByOthersIsNotTakenOffAgain)
{
	Object & hero = createHero();
	static_cast<void>(exchange({ZoneFrames::setTeam(cs_heroId, "red")}));
	ASSERT_EQ(hero.getNumberOfChildObjects(), 1);
	std::shared_ptr<Object> const marker = hero.getChildObject(0);
	hero.removeChildObject(marker);
	static_cast<void>(exchange({ZoneFrames::setTeam(cs_heroId, "blue")}));
	EXPECT_EQ(childrenOf(hero), std::vector<std::string>{"object/flag.obt"});
	EXPECT_FALSE(marker->isChildObject());
}
