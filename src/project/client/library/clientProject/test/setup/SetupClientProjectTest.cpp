#include "shared/setup/SetupClientProject.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/core/EmailTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"

#include "starterDataKit/ClientGameKitFiles.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

namespace SetupClientProjectTestNamespace
{
	// The engine over a kit that holds the starter files, and the game library's chain.
	class SetupClientProjectTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			ProjectInitializeChain::install();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace SetupClientProjectTestNamespace;

TEST_F(SetupClientProjectTest, loadsTheConfigurationAtOnceAndPutsTheTablesOnTheChainAfterIt)
{
	SetupClientProject::install();
	EXPECT_EQ(ClientGameConfig::getPopulationCategoryText(0), "Low");
	ASSERT_EQ(ProjectInitializeChain::getNumberOfEntries(), 2);

	// The configuration first, then the e-mail table, which waits for the chain.
	m_kit.writeFile(ClientGameKitFiles::cms_configurationPlatformName, DataFileBuilder().form("CLCF").form("0001").chunk("DATA").i8(0).end().end().end().toIff());
	ProjectInitializeChain::runEntry(0);
	EXPECT_FALSE(ClientGameConfig::getVirtualJoystickEnabled());
	EXPECT_TRUE(EmailTable::getEmail(CrcString("tell_friend")).key.isEmpty());
	ProjectInitializeChain::runEntry(1);
	EXPECT_EQ(EmailTable::getEmail(CrcString("tell_friend")).key.getStdString(), "tell_friend");
}

TEST_F(SetupClientProjectTest, theStarterKitsFilesHoldTheValuesTheGameStartsWith)
{
	SetupClientProject::install();
	EXPECT_TRUE(m_errors.warnings().empty());
	EXPECT_EQ(ClientGameConfig::getUserInterfaceRestartSeconds(), 120.0f);
	EXPECT_EQ(ClientGameConfig::getMaximumPasswordLength(), 64);
	EXPECT_EQ(ClientGameConfig::getDefaultWindowName(), "lobby_main");
	EXPECT_EQ(ClientGameConfig::getLastCheckpointName().getStdString(), "Last Checkpoint");
	EXPECT_EQ(ClientGameConfig::getRewardEffectStartSize(), Vector2d(32.0f, 32.0f));
	EXPECT_NEAR(ClientGameConfig::getMissionUiTurnRate(), 6.0f, 1.0e-5f);
	EXPECT_TRUE(ClientGameConfig::getVirtualJoystickEnabled());
	EXPECT_FALSE(ClientGameConfig::getEnterEmailText().empty());
	EXPECT_FALSE(ClientGameConfig::getEnterChatText().empty());
}

TEST_F(SetupClientProjectTest, aSecondInstallIsFatal)
{
	SetupClientProject::install();
	EXPECT_FATAL(SetupClientProject::install(), "SetupClientProject::install: already installed");
	EXPECT_EQ(ProjectInitializeChain::getNumberOfEntries(), 2);
}
