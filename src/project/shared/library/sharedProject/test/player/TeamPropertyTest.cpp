// The team property and its template "TEAM": the template's form written by hand, and the
// team name from the baselines and from "SetTeamEvent" as the query answers it. The hook a
// client subclass overrides is the zone handlers' test's (TeamTargetabilityHandlersTest).
#include "shared/player/ObjectStateEvents.h"
#include "shared/player/TeamProperty.h"
#include "shared/player/TeamPropertyTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/PropertyTemplateList.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/ObjectBaselines.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"
#include "testSupport/WireBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TeamPropertyTestNamespace
{
	// Builds a FORM "TEAM" holding one empty chunk whose tag is the version. The default "0000"
	// reads back, while "0001" is used below to reach the unknown-version fatal.
	DataFileBuilder teamForm(std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form("TEAM").chunk(version).end().end();
		return tree;
	}

	class TeamPropertyTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			TeamPropertyTemplate::install();
			DataFileBuilder tree;
			// Embeds the same TEAM form under OBJT > 0003 > PROP so that objects created from this
			// template carry a TeamProperty. There are five opens (OBJT, 0003, PROP, TEAM, chunk
			// 0000), so five end() calls close them.
			tree.form("OBJT").form("0003").form("PROP").form("TEAM").chunk("0000").end().end().end().end().end();
			m_kit.writeFile("object/teamed.obt", tree.toIff());
		}

		void TearDown() override
		{
			// Running the exit chain undoes this test's installs, so the next SetUp installs
			// everything again.
			ExitChain::run();
		}

		static std::shared_ptr<Object> makeTeamed()
		{
			// Each call creates a new object from the template written in SetUp, so tests do not
			// share team state.
			return ObjectTemplateList::fetch(CrcString("object/teamed.obt"))->createObject();
		}

		// Members construct in declaration order and destroy in reverse, so the throwing handler
		// exists before the kit and outlives it.
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace TeamPropertyTestNamespace;

TEST_F(TeamPropertyTest, theTemplateIsAnEmptyVersionChunkInEveryEncoding)
{
	// The class name and the tag "TEAM" must map to each other in both directions.
	EXPECT_EQ(PropertyTemplateList::getTagForClassName("TeamPropertyTemplate"), makeTag("TEAM"));
	m_kit.writeFile("property/team.tmp", teamForm().toIff());
	m_kit.writeFile("property/team2.tmp", teamForm().toIff2());
	m_kit.writeFile("property/team_xml.tmp", teamForm().toXml());
	// The same form must read back identically from all three encodings the builder writes.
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
	// A fresh property packs only the two-byte length prefix of an empty name, and both bytes are
	// zero.
	EXPECT_EQ(ObjectBaselines::pack(*teamed), std::string(2, '\0'));
	// The object has the property, so its empty team replaces the asker's default "none".
	EXPECT_EQ(GetTeamQuery::query(*teamed, CrcString("none")), CrcString());
	// An object without the property leaves the asker's default.
	Object plain;
	EXPECT_EQ(GetTeamQuery::query(plain, CrcString("none")), CrcString("none"));
}

TEST_F(TeamPropertyTest, theBaselinesAndTheEventSetTheName)
{
	std::shared_ptr<Object> const teamed = makeTeamed();
	TeamProperty const & property = dynamic_cast<TeamProperty const &>(*teamed->getProperty(TeamProperty::getPropertyClassId()));

	// A baseline block is a 16-bit length followed by the name's bytes, here 3 and "red". A whole
	// block makes unpack return false, while the short blocks in the next test return true.
	EXPECT_FALSE(ObjectBaselines::unpack(*teamed, WireBuilder().u16(3).raw("red").bytes()));
	EXPECT_EQ(GetTeamQuery::query(*teamed, CrcString()), CrcString("red"));
	// A name no table lists is kept as it is.
	SetTeamEvent::fire(*teamed, CrcString("no such team"));
	// Comparing addresses shows the query hands back the property's own stored name rather than a
	// copy.
	EXPECT_EQ(&GetTeamQuery::query(*teamed, CrcString()), &property.getTeam());
	EXPECT_EQ(property.getTeam(), CrcString("no such team"));
	// 12 is the byte length of "no such team".
	EXPECT_EQ(ObjectBaselines::pack(*teamed), WireBuilder().u16(12).raw("no such team").bytes());

	// A later block replaces the name, an empty one too.
	EXPECT_FALSE(ObjectBaselines::unpack(*teamed, WireBuilder().u16(0).bytes()));
	EXPECT_TRUE(GetTeamQuery::query(*teamed, CrcString("none")).isEmpty());
}

TEST_F(TeamPropertyTest, aBaselineBlockShorterThanItsNameKeepsTheTeamWithOneWarning)
{
	std::shared_ptr<Object> const teamed = makeTeamed();
	ASSERT_FALSE(ObjectBaselines::unpack(*teamed, WireBuilder().u16(3).raw("red").bytes()));
	std::string const whole = WireBuilder().u16(4).raw("blue").bytes();
	// Lengths 0 and 1 cut inside the length prefix, and 2 leaves the prefix with no name bytes.
	// whole.size() - 1, which is 5, drops the final "e".
	for (size_t const length : {size_t(0), size_t(1), size_t(2), whole.size() - 1})
	{
		SCOPED_TRACE(length);
		// Clearing on each pass makes the count of one hold for every length separately rather
		// than in sum.
		m_errors.clear();
		EXPECT_TRUE(ObjectBaselines::unpack(*teamed, whole.substr(0, length)));
		EXPECT_EQ(GetTeamQuery::query(*teamed, CrcString()), CrcString("red"));
		EXPECT_EQ(m_errors.warnings().size(), 1u);
	}
}
