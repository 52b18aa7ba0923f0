// The mission template list: one object per name while held, the default template for a
// missing or empty name (warned each time), a stand-in reloading the default, and a fetch
// before install.
#include "shared/mission/MissionTemplate.h"
#include "shared/mission/MissionTemplateList.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"

#include "starterDataKit/MissionKitFiles.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace MissionTemplateListTestNamespace
{
	// Uses the field order MissionFile::tree writes for version 0: name, description, type, an
	// empty icon, action point cost 1, seconds 0, iterations 1 and an empty dungeon. Two rewards
	// follow: the single choice's reward, then the mission reward.
	DataFileBuilder makeMission(std::string const & name)
	{
		DataFileBuilder tree;
		tree.form("MIST").form("0000").chunk("DATA").str(name).str("Desc").str("story").str("").i32(1).i32(0).i32(1).str("").end();
		for (int reward = 0; reward < 2; ++reward)
			tree.form("REWD").form("0001").chunk("DATA").i32(0).i32(0).str("").end().end().end();
		tree.end().end();
		return tree;
	}

	class MissionTemplateListTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			ProjectInitializeChain::install();
			SharedGameConfig::install();
			// Loads the shared game configuration before any fetch. The list itself is not
			// installed here, so the first test sees it uninstalled and the others install it
			// themselves.
			ProjectInitializeChain::runEntry(0);
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace MissionTemplateListTestNamespace;

TEST_F(MissionTemplateListTest, fetchBeforeInstallIsFatal)
{
	EXPECT_FATAL(MissionTemplateList::fetch(CrcString("mission/hunt.mis")), "not installed");
}

TEST_F(MissionTemplateListTest, aHeldTemplateIsFetchedAgainAndAMissingOrEmptyNameGivesTheDefault)
{
	MissionTemplateList::install();
	m_kit.writeFile("mission/hunt.mis", makeMission("Hunt").toIff());
	// Holding this pointer keeps the template alive, so the second fetch must return this same
	// object.
	std::shared_ptr<MissionTemplate const> const hunt = MissionTemplateList::fetch(CrcString("mission/hunt.mis"));
	EXPECT_EQ(hunt->getName(), "Hunt");
	EXPECT_EQ(MissionTemplateList::fetch(CrcString("mission/hunt.mis")), hunt);
	EXPECT_TRUE(m_errors.warnings().empty());

	// A name with no file behind it is answered by a template read from the default file.
	std::shared_ptr<MissionTemplate const> const missing = MissionTemplateList::fetch(CrcString("mission/lost.mis"));
	EXPECT_EQ(missing->getName(), "Mission");
	// The object keeps the requested name as its resource name. getName without qualification is
	// the template's own name, "Mission", and getFileName is the file actually read.
	EXPECT_EQ(missing->FileResource::getName(), CrcString("mission/lost.mis"));
	EXPECT_EQ(missing->getFileName(), CrcString(MissionKitFiles::cms_defaultMissionName));
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_NE(m_errors.warnings()[0].find("MissionTemplateList::fetch: file resource"), std::string::npos) << m_errors.warnings()[0];
	EXPECT_NE(m_errors.warnings()[0].find("specifies file resource mission/lost.mis which does not exist, fetching default file resource mission/default.mis"), std::string::npos)
		<< m_errors.warnings()[0];
	// The same object comes back, yet the warning is repeated, which raises the count to 2.
	EXPECT_EQ(MissionTemplateList::fetch(CrcString("mission/lost.mis")), missing);
	EXPECT_EQ(m_errors.warnings().size(), 2u);

	// A stand-in reloads the default it was read from.
	std::const_pointer_cast<MissionTemplate>(missing)->reloadAndNotify();
	EXPECT_EQ(missing->getName(), "Mission");

	// An empty name is treated like a missing file and gets the default.
	EXPECT_EQ(MissionTemplateList::fetch(CrcString(""))->getName(), "Mission");
}

TEST_F(MissionTemplateListTest, aTemplateNobodyHoldsIsReadAgain)
{
	MissionTemplateList::install();
	m_kit.writeFile("mission/hunt.mis", makeMission("Hunt").toIff());
	// The fetched pointer is a temporary released at the end of this statement. Nothing holds the
	// template, so the fetch below reads the rewritten file instead of answering the old object.
	EXPECT_EQ(MissionTemplateList::fetch(CrcString("mission/hunt.mis"))->getName(), "Hunt");
	m_kit.writeFile("mission/hunt.mis", makeMission("Hunt again").toIff());
	EXPECT_EQ(MissionTemplateList::fetch(CrcString("mission/hunt.mis"))->getName(), "Hunt again");
}
