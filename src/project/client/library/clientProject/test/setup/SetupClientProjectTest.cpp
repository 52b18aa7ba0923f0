#include "shared/setup/SetupClientProject.h"


#include "shared/clientEffect/HideEquipmentSlotSubEffect.h"
#include "shared/clientEffect/HideEquipmentSlotSubEffectTemplate.h"
#include "shared/inventory/ClientInventoryPropertyTemplate.h"

#include "shared/ability/ClientProjectileAbilityActivationStrategy.h"
#include "shared/core/CameraTable.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/EmailTable.h"
#include "shared/core/GestureTable.h"
#include "shared/core/NotifyTable.h"
#include "shared/game/SocialManager.h"
#include "shared/gameNotification/GameNotificationController.h"
#include "shared/gameNotification/GameNotificationControllerTable.h"
#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/message/AccountMessages.h"
#include "shared/message/DailyRewardMessages.h"
#include "shared/network/ZoneConnection.h"
#include "shared/game/SessionCollaborators.h"
#include "shared/motion/ClientMotionPropertyTemplate.h"
#include "shared/motion/ClientScriptedMotionPropertyTemplate.h"
#include "shared/property/ClientDeathEffectPropertyTemplate.h"
#include "shared/ui/ActionPointUiHelper.h"
#include "shared/goal/ClientGoalPropertyTemplate.h"
#include "shared/goal/GoalActionFactory.h"
#include "shared/mission/ClientMissionProgressPropertyTemplate.h"
#include "shared/quest/ClientQuesterPropertyTemplate.h"
#include "shared/player/ClientPlayerPropertyTemplate.h"
#include "shared/player/ClientTeamPropertyTemplate.h"
#include "shared/skill/ClientSkillPropertyTemplate.h"
#include "shared/network/GameConnectionServices.h"
#include "shared/window/GameWindow.h"
#include "shared/window/ClientGameServerWindow.h"

#include "shared/ability/AbilityActivationStrategyFactory.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/AbilityTemplateList.h"
#include "shared/ability/activation/ProjectileAbilityActivationStrategyTemplate.h"
#include "shared/cluster/ClusterTable.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SetupSharedProject.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/guild/GuildRank.h"
#include "shared/leaderboard/LeaderboardTable.h"
#include "shared/message/CodeVersion.h"
#include "shared/player/AchievementDisplayCategoryTable.h"
#include "shared/player/AchievementReward.h"
#include "shared/player/AchievementTable.h"
#include "shared/player/CharacterCreationTable.h"
#include "shared/player/ClassTable.h"
#include "shared/player/EmoteTable.h"
#include "shared/player/PlayerPropertyTemplate.h"
#include "shared/powerup/PowerupTable.h"
#include "shared/store/VendorList.h"

#include "shared/SetupLoginProtocol.h"

#include "shared/core/CallChain.h"
#include "shared/core/Os.h"
#include "shared/event/EventContext.h"
#include "shared/object/Object.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/property/PropertyTemplateList.h"
#include "shared/setup/SetupSharedEngine.h"

#include "shared/ai/ClientAiPropertyTemplate.h"
#include "shared/ai/ConTable.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/userInterface/UiImage.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "starterDataKit/ClientGameKitFiles.h"
#include "starterDataKit/ImageKitFiles.h"
#include "starterDataKit/SampleKitFiles.h"
#include "starterDataKit/SharedGameKitFiles.h"
#include "starterDataKit/StarterDataKit.h"
#include "starterDataKit/StoreKitFiles.h"

#include "clientTestSupport/ClientSetUpInstalls.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TemporaryDirectory.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace SetupClientProjectTestNamespace
{
	// What the client engine brings that the chain's tables read: the con table's pictures are
	// of the kit's atlas.
	void installImageAtlases()
	{
		GraphicsInstalls::installTextures(nullptr);
		ImageAtlasList::install();
	}

	// The engine over a kit that holds the starter files, and the game library's chain.
	class SetupClientProjectTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			installImageAtlases();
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

namespace SetupClientProjectTestNamespace
{
	// The client's set-up over the installs of the game library's that it replaces: the
	// projectile builder and the player, team, skill, mission progress and goal kinds.
	void installOverTheProjectileBuilder()
	{
		ClientSetUpInstalls::installReplacedGameKinds();
		SetupClientProject::install();
	}

	void runEntryNamed(std::string const & name)
	{
		std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
		std::vector<std::string>::const_iterator const found = std::find(names.begin(), names.end(), name);
		ASSERT_NE(found, names.end()) << name;
		ProjectInitializeChain::runEntry(static_cast<int>(found - names.begin()));
	}
}

namespace SetupClientProjectTestNamespace
{
	// The game library's tables of the ProjectInitializeChain, in their order.
	std::vector<std::string> const cs_gameLibraryChainTables = {
		"SharedGameConfig", "AccountFlagTable", "CharacterFlagTable", "CharacterOptionTable", "ClassTable", "ContentFilter",
		"DailyRewardTable", "DungeonCategoryTable", "DungeonStyleTable", "DungeonTable", "EquipmentSlotTable", "DeferredLootTable",
		"GameEventTable", "ItunesStore", "LootCategoryTable", "MissionItemRewardEffectTable", "MissionTypeTable", "OcclusionSlotTable",
		"QuestStatusCategoryTable", "QuestStatusTable", "QuestTagTable", "ServerTrackedEventTable", "StatisticTable", "TeamTable",
		"UsableConditionCategoryTable", "WearableTable", "ZoneFlagTable", "EmoteTable", "AbilityTimerTable", "ItemSetTable",
		"PlayerPropertyTemplate", "CharacterCreationTable", "LeaderboardTable", "PowerupTable", "TutorialTable", "GuildRank",
		"DungeonCategoryMissionsTable", "GoalTable", "MissionGoalFactory",
	};
	// The game library's tables of the engine's InitializeChain.
	std::vector<std::string> const cs_gameLibraryInitializeTables = {
		"AbilityEffectCategoryTable", "AccountFirstEventTable", "ClusterTable", "GoldTrackingCategoryTable", "ItemMarketingCategoryTable",
		"ItemRarityTable", "SubscriptionAccountFlagTable", "TitleTable", "AchievementDisplayCategoryTable", "AchievementTable",
	};
	// The game library's classes; every table of the two lists above is among them.
	std::vector<std::string> const cs_builtClasses = {
		"SharedGameConfig", "GameEventTable", "AccountFirstEventTable", "AccountFlagTable", "CharacterFlagTable", "CharacterOptionTable",
		"ClassTable", "ClusterTable", "EmoteTable", "GoldTrackingCategoryTable", "ContentFilter", "CharacterCreationTable", "LeaderboardTable",
		"DailyRewardTable", "DungeonCategoryTable", "DungeonStyleTable", "DungeonTable", "MissionItemRewardEffectTable", "MissionTypeTable", "QuestStatusCategoryTable",
		"QuestStatusTable", "QuestTagTable", "DungeonCategoryMissionsTable", "GoalTable", "MissionGoalFactory",
		"EquipmentSlotTable", "ItemMarketingCategoryTable", "ItemRarityTable", "OcclusionSlotTable", "ServerTrackedEventTable",
		"StatisticTable", "SubscriptionAccountFlagTable", "TeamTable", "TitleTable", "UsableConditionCategoryTable", "LootCategoryTable",
		"DeferredLootTable",
		"WearableTable", "ZoneFlagTable", "PlayerPropertyTemplate", "AchievementDisplayCategoryTable", "AchievementTable",
		"GuildRank", "AbilityEffectCategoryTable", "AbilityTimerTable", "PowerupTable", "TutorialTable",
		"ItunesStore", "ItemSetTable",
	};

	// The client game's entries of the ProjectInitializeChain, in their order.
	std::vector<std::string> const cs_clientGameChainEntries = {
		"AlertTable", "CameraTable", "ClientGameConfig", "ClientAvatarPageCustomizationTable", "EmailTable", "GestureTable", "NotifyTable",
		"PlatinumVendorTable", "PopUpTable", "VendorCategoryTable", "WearableImageAtlasTable", "ConTable", "GameNotificationControllerTable", "ActionPointUiHelper",
		"DealOfTheDayWindow",
	};

	std::vector<std::string> builtOnly(std::vector<std::string> const & classes)
	{
		std::vector<std::string> built;
		for (std::string const & name : classes)
			if (std::find(cs_builtClasses.begin(), cs_builtClasses.end(), name) != cs_builtClasses.end())
				built.push_back(name);
		return built;
	}
}

TEST_F(SetupClientProjectTest, theGameLibrarysTablesComeBeforeTheClientGamesOnTheChains)
{
	// The start-up's order over the engine: the login protocol, the game library, the client game.
	SetupLoginProtocol::Data login;
	login.codeVersion = CodeVersion::getCodeVersion();
	SetupLoginProtocol::install(login);
	std::vector<std::string> const engineTables = InitializeChain::getEntryNames();
	SetupSharedProject::install();
	ClientSetUpInstalls::installSubEffectFactories();
	SetupClientProject::install();
	// The client's projectile builder holds "PROJ" in place of the game library's.
	Object caster;
	EXPECT_TRUE(dynamic_cast<ClientProjectileAbilityActivationStrategy *>(AbilityActivationStrategyFactory::create(
		std::make_shared<ProjectileAbilityActivationStrategyTemplate>(), AbilityTemplateList::fetch(CrcString("ability/default.abt")), caster).get()));

	std::vector<std::string> expected = builtOnly(cs_gameLibraryChainTables);
	expected.insert(expected.end(), cs_clientGameChainEntries.begin(), cs_clientGameChainEntries.end());
	EXPECT_EQ(ProjectInitializeChain::getEntryNames(), expected);
	std::vector<std::string> initializeExpected = engineTables;
	for (std::string const & name : builtOnly(cs_gameLibraryInitializeTables))
		initializeExpected.push_back(name);
	// The client's windows read the preferences when the engine's chain runs.
	initializeExpected.push_back("GameWindow");
	EXPECT_EQ(InitializeChain::getEntryNames(), initializeExpected);
	// Installed by servers only.
	for (std::vector<std::string> const & names : {ProjectInitializeChain::getEntryNames(), InitializeChain::getEntryNames()})
		EXPECT_EQ(std::find(names.begin(), names.end(), "ContentEventTable"), names.end());

	// The loading window's run reads every table from the starter kit, the shared configuration first.
	for (int index = 0; index < ProjectInitializeChain::getNumberOfEntries(); ++index)
		ProjectInitializeChain::runEntry(index);
	EXPECT_TRUE(m_errors.warnings().empty());
	EXPECT_TRUE(SharedGameConfig::isNewbieDungeon(CrcString("dungeon/tutorial.dng").getCrc()));

	// The client's kinds hold the game library's tags, under its class names.
	for (char const * const tag : {"TEAM", "SKIL", "MISP", "GOLP"})
	{
		std::string const form = DataFileBuilder().form(tag).chunk("0000").end().end().toIff();
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("test", form.data(), static_cast<int32>(form.size()));
		std::shared_ptr<PropertyTemplate const> const read = PropertyTemplateList::fetch(*reader);
		ASSERT_TRUE(read) << tag;
		bool const clientKind = dynamic_cast<ClientTeamPropertyTemplate const *>(read.get()) || dynamic_cast<ClientSkillPropertyTemplate const *>(read.get())
			|| dynamic_cast<ClientMissionProgressPropertyTemplate const *>(read.get()) || dynamic_cast<ClientGoalPropertyTemplate const *>(read.get());
		EXPECT_TRUE(clientKind) << tag;
		EXPECT_EQ(PropertyTemplateList::getClassNames().at(tagFromText(tag)), read->getClassName());
	}
	std::string const player = DataFileBuilder().form("PLAY").form("0002").chunk("DATA").str("").str("").end().chunk("KILL").end().end().end().toIff();
	std::shared_ptr<DataFileReadInterface> const playerReader = DataFileReadInterface::openFromMemory("test", player.data(), static_cast<int32>(player.size()));
	EXPECT_TRUE(std::dynamic_pointer_cast<ClientPlayerPropertyTemplate const>(PropertyTemplateList::fetch(*playerReader)));
	EXPECT_EQ(PropertyTemplateList::getClassNames().at(makeTag("PLAY")), "PlayerPropertyTemplate");
	// Each goal action template's kind has its action.
	for (char const * const tag : {"MISA", "NCMA", "MGAT", "QJDA", "RMSA", "SSWA"})
		EXPECT_TRUE(GoalActionFactory::isBound(tagFromText(tag))) << tag;
}

TEST_F(SetupClientProjectTest, loadsWhatLoadsAtOnceAndPutsTheTablesOnTheChainInTheirOrder)
{
	Os::setScreenSize(960, 640);
	// A zone connection made earlier in the process has registered its handlers for good.
	bool const dailyRewardHandledBefore = MessageHandler::findHandler(ZoneConnection::getHandlerMap(), DailyRewardDataMessage::getStaticType()) != nullptr;
	installOverTheProjectileBuilder();
	// The configuration, the gesture table and the notify table load at install.
	EXPECT_EQ(ClientGameConfig::getPopulationCategoryText(0), "Low");
	EXPECT_EQ(NotifyTable::getEntry(CrcString("no_such_notice")).name.getStdString(), "default");
	EXPECT_EQ(GestureTable::getShakeAction().kind, GestureTable::K_emote);
	// The in-game window's debug switch is registered; the window system is installed and
	// answers the connections.
	EXPECT_FATAL(ClientGameServerWindow::install(), "ClientProject/ClientGameServerWindow/debugFlythroughCamera is already registered");
	EXPECT_FATAL(GameWindow::install(), "GameWindow::install: already installed");
	EXPECT_TRUE(GameConnectionServices::isInstalled());
	ASSERT_EQ(ProjectInitializeChain::getNumberOfEntries(), static_cast<int>(cs_clientGameChainEntries.size()));

	// The camera and e-mail tables wait for the chain.
	EXPECT_EQ(CameraTable::getEntry(2, false).screenFieldOfView, 60.0f);
	runEntryNamed("CameraTable");
	EXPECT_NEAR(CameraTable::getEntry(2, false).screenFieldOfView, 60.0f * 3.14159265f / 180.0f, 1.0e-5f);
	EXPECT_TRUE(CameraTable::getEntry(2, true).yawLocked);
	m_kit.writeFile(ClientGameKitFiles::cms_configurationPlatformName, DataFileBuilder().form("CLCF").form("0001").chunk("DATA").i8(0).end().end().end().toIff());
	runEntryNamed("ClientGameConfig");
	EXPECT_FALSE(ClientGameConfig::getVirtualJoystickEnabled());
	EXPECT_TRUE(EmailTable::getEmail(CrcString("tell_friend")).key.isEmpty());
	runEntryNamed("EmailTable");
	EXPECT_EQ(EmailTable::getEmail(CrcString("tell_friend")).key.getStdString(), "tell_friend");

	m_kit.writeFile(ClientGameKitFiles::cms_gestureTableName, DataFileBuilder().form("GEST").form("0001").chunk("SHAK").i32(0).str("wave").end().end().end().toIff());
	m_kit.writeFile(ClientGameKitFiles::cms_notifyTableName, DataFileBuilder().form("NOTT").form("0002").chunk("DFLT").str("patched").str("").str("").end().end().end().toIff());
	runEntryNamed("GestureTable");
	EXPECT_EQ(GestureTable::getShakeAction().name.getStdString(), "wave");
	EXPECT_EQ(NotifyTable::getEntry(0u).name.getStdString(), "default");
	runEntryNamed("NotifyTable");
	EXPECT_EQ(NotifyTable::getEntry(0u).name.getStdString(), "patched");
	// The kit's vendor prices the refill; without it the refill is free again.
	VendorList::install();
	runEntryNamed("ActionPointUiHelper");
	EXPECT_EQ(ActionPointUiHelper::getActionPointRefillPrice(), StoreKitFiles::cms_actionPointRefillPlatinumCost);
	ASSERT_TRUE(m_kit.removeFile(StoreKitFiles::cms_actionPointVendorName));
	runEntryNamed("ActionPointUiHelper");
	EXPECT_EQ(ActionPointUiHelper::getActionPointRefillPrice(), 0);
	EXPECT_TRUE(m_errors.warnings().empty());
	Os::setScreenSize(0, 0);

	// The social manager's context lives until the exit chain ends it; the zone's handlers of
	// the set-up answer in the zone table, the daily reward's come with a zone connection.
	EXPECT_TRUE(SocialManager::getLocalEventContext());
	EXPECT_STREQ(MessageHandler::findHandler(ZoneConnection::getHandlerMap(), LoginSuccessMessage::getStaticType())->getName(), "LoginSuccessMessageHandler");
	EXPECT_EQ(MessageHandler::findHandler(ZoneConnection::getHandlerMap(), DailyRewardDataMessage::getStaticType()) != nullptr, dailyRewardHandledBefore);
	// The notification manager came before the window system, which answers on its context;
	// the starter kit's controller table makes each of the twenty kinds the set-up registers,
	// in the tags' order.
	std::shared_ptr<LocalEventContext> const notifications = GameNotificationManager::getLocalEventContext();
	ASSERT_TRUE(notifications);
	EXPECT_TRUE(GameNotificationManager::getIsTrialAccountQuery().hasSubscription(*notifications));
	runEntryNamed("GameNotificationControllerTable");
	std::vector<std::shared_ptr<GameNotificationController>> controllers;
	GameNotificationControllerTable::createControllers(std::make_shared<Object>(), nullptr, controllers);
	ASSERT_EQ(controllers.size(), 20u);
	for (size_t index = 1; index < controllers.size(); ++index)
		EXPECT_LT(controllers[index - 1]->getTag(), controllers[index]->getTag());
	ExitChain::run();
	EXPECT_FALSE(SocialManager::getLocalEventContext());
	EXPECT_FALSE(GameNotificationManager::getLocalEventContext());
}

TEST_F(SetupClientProjectTest, theStarterKitsFilesHoldTheValuesTheGameStartsWith)
{
	installOverTheProjectileBuilder();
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
	// The success notice that account creation looks up is there.
	EXPECT_EQ(NotifyTable::getEntry(CrcString("accountcreate_success")).name.getStdString(), "accountcreate_success");
	// So is the full inventory's, with the numbers the window puts in.
	EXPECT_NE(NotifyTable::getEntry(CrcString("inventory_full")).text.find("%MAXIMUM%"), std::string::npos);
	EXPECT_TRUE(GestureTable::getShakeAction().name.isEmpty());
}

TEST_F(SetupClientProjectTest, aSecondInstallIsFatal)
{
	installOverTheProjectileBuilder();
	EXPECT_FATAL(SetupClientProject::install(), "SetupClientProject::install: already installed");
	EXPECT_EQ(ProjectInitializeChain::getNumberOfEntries(), static_cast<int>(cs_clientGameChainEntries.size()));
}

TEST_F(SetupClientProjectTest, wornEquipmentTakesTheInventoryTemplateAndBindsTheHideKindsUntilTheExitChain)
{
	installOverTheProjectileBuilder();
	std::shared_ptr<PropertyTemplate const> const inventory = PropertyTemplateList::fetch(CrcString(InventoryPropertyTemplate::cms_defaultFileName));
	EXPECT_TRUE(std::dynamic_pointer_cast<ClientInventoryPropertyTemplate const>(inventory));
	EXPECT_EQ(PropertyTemplateList::getExternalDefaultFileName(InventoryPropertyTemplate::cms_tag), CrcString(InventoryPropertyTemplate::cms_defaultFileName));
	EXPECT_TRUE(SubEffectTemplateFactory::isBound(CrcString(HideEquipmentSlotSubEffectTemplate::cms_name)));
	EXPECT_TRUE(SubEffectModifierFactory::isBound(CrcString(HideEquipmentSlotSubEffectModifier::cms_name)));
	EXPECT_TRUE(HideEquipmentSlotSubEffect::isInstalled());
	ExitChain::run();
	// The game library's exit entry, after the client's, found the tag bound to unbind.
	EXPECT_FALSE(HideEquipmentSlotSubEffect::isInstalled());
}

TEST_F(SetupClientProjectTest, wornEquipmentComesBeforeTheGoalActionsAndScriptedMotionLastBeforeTheSessionFlags)
{
	installOverTheProjectileBuilder();
	// Their exit entries, in the order of their installs; the exit chain takes them down in
	// the reverse order. The bindings that keep the game library's names have none of their own.
	std::vector<std::string> const expected = {
		"ClientAiBehaviorProperty", "ClientAiBehaviorPropertyTemplate", "ConTable",
		"ClientInventoryPropertyTemplate", "HideEquipmentSlotSubEffectTemplate", "HideEquipmentSlotSubEffectModifier", "HideEquipmentSlotSubEffect",
		"GoToMissionGoalAction", "GoToNextCampaignMissionGoalAction", "MissingGoalAction", "QuickJoinDungeonGoalAction", "ReplayMissionGoalAction", "ShowStatusWindowGoalAction",
		"ClientAiProperty", "ClientBarkPropertyTemplate", "ClientUsablePropertyTemplate", "ClientMotionPropertyTemplate", "ClientScriptedMotionPropertyTemplate",
		"SessionPreferences",
	};
	std::vector<std::string> installed;
	for (std::string const & name : ExitChain::getEntryNames())
		if (std::find(expected.begin(), expected.end(), name) != expected.end())
			installed.push_back(name);
	EXPECT_EQ(installed, expected);
}

TEST_F(SetupClientProjectTest, theExitChainTakesTheSetUpDownSoItCanBeInstalledAgain)
{
	installOverTheProjectileBuilder();
	// The engine's removal runs the ExitChain.
	SetupSharedEngine::remove();
	m_kit.installEngine();
	ProjectInitializeChain::install();
	installOverTheProjectileBuilder();
	EXPECT_EQ(ProjectInitializeChain::getNumberOfEntries(), static_cast<int>(cs_clientGameChainEntries.size()));
}

namespace SetupClientProjectTestNamespace
{
	// The program's start-up over the starter data kit itself, written into a directory of its
	// own (not the tests' kit, which tests may add files to).
	class StarterKitChainTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			std::string error;
			ASSERT_TRUE(StarterDataKit::write(m_directory.getPath(), error)) << error;
			m_configuration = "[SharedEngine/FileSystem]\nsearchPath0=" + m_directory.getPath() + "\n";
			SetupSharedEngine::Data data;
			data.configurationText = m_configuration.c_str();
			SetupSharedEngine::install(data);
			installImageAtlases();
			SetupLoginProtocol::Data login;
			login.codeVersion = CodeVersion::getCodeVersion();
			SetupLoginProtocol::install(login);
			SetupSharedProject::install();
			ClientSetUpInstalls::installSubEffectFactories();
			SetupClientProject::install();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		ScopedThrowingErrorHandler m_errors;
		TemporaryDirectory m_directory;
		std::string m_configuration;
	};
}

TEST_F(StarterKitChainTest, bothChainsRunOnTheStarterKitWithoutAWarningAndTheTablesAgree)
{
	std::vector<std::string> expected = builtOnly(cs_gameLibraryChainTables);
	expected.insert(expected.end(), cs_clientGameChainEntries.begin(), cs_clientGameChainEntries.end());
	ASSERT_EQ(ProjectInitializeChain::getEntryNames(), expected);

	// The start-up's chain, then the loading window's, one entry at a time in index order.
	InitializeChain::run();
	for (int index = 0; index < ProjectInitializeChain::getNumberOfEntries(); ++index)
		ProjectInitializeChain::runEntry(index);
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();

	// Each flag is a power-up giving its effect of the "flag" category, which thereby
	// validates without a warning.
	for (auto const & [name, effect] : {std::pair{SharedGameKitFiles::cms_redFlagPowerupName, SharedGameKitFiles::cms_redFlagAbilityEffectName}, std::pair{SharedGameKitFiles::cms_blueFlagPowerupName, SharedGameKitFiles::cms_blueFlagAbilityEffectName}})
	{
		EXPECT_EQ(PowerupTable::getPowerup(CrcString(name)).m_abilityEffectTemplateName, CrcString(effect)) << name;
		std::shared_ptr<AbilityEffectTemplate const> const flag = AbilityEffectTemplateList::fetch(CrcString(effect));
		ASSERT_TRUE(flag) << effect;
		EXPECT_EQ(flag->getCategory(), CrcString("flag")) << effect;
		flag->validate();
	}
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();

	EXPECT_TRUE(SharedGameConfig::isNewbieDungeon(CrcString("dungeon/tutorial.dng").getCrc()));
	EXPECT_EQ(ClassTable::findClass(CrcString("mage").getCrc()), CrcString("mage"));
	ASSERT_FALSE(EmoteTable::getEmotes().empty());
	EXPECT_EQ(EmoteTable::getEmotes()[0].emotes.size(), 2u);
	// The con table's five level differences, each a coloured picture of the kit's atlas.
	std::vector<int32> conKeys;
	for (auto const & [levelDifference, image] : ConTable::getImages())
	{
		conKeys.push_back(levelDifference);
		EXPECT_EQ(image->getAtlasNameAndImageId().first, ImageKitFiles::cms_defaultAtlasName);
	}
	EXPECT_EQ(conKeys, std::vector<int32>({-10, -5, 0, 5, 10}));
	// The sample creature's AI template is the client's, and names it.
	std::shared_ptr<ClientAiPropertyTemplate const> const creature = std::dynamic_pointer_cast<ClientAiPropertyTemplate const>(PropertyTemplateList::fetch(CrcString(SampleKitFiles::cms_sampleCreatureAiTemplateName)));
	ASSERT_TRUE(creature);
	EXPECT_EQ(creature->getDisplayName(), SampleKitFiles::cms_sampleCreatureDisplayName);
	// The creation entry's class and object template are in the kit.
	ASSERT_EQ(CharacterCreationTable::getNumberOfEntries(), 1);
	CharacterCreationTable::Entry const & entry = CharacterCreationTable::getEntry(0);
	EXPECT_EQ(ClassTable::findClass(entry.className.getCrc()), entry.className);
	EXPECT_FALSE(entry.className.isEmpty());
	EXPECT_TRUE(std::filesystem::exists(m_directory / entry.objectTemplate.getStdString())) << entry.objectTemplate.getStdString();
	// It makes a player: among its properties, read as the object template reads them (its
	// skeletal appearance needs the client engine, which this set-up leaves out), a player
	// template naming the kit's advancement table.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(entry.objectTemplate);
	ASSERT_TRUE(reader);
	reader->enterForm(makeTag("OBJT"));
	reader->enterForm(makeTag("0003"));
	if (reader->enterChunk(makeTag("APPR"), true))
		reader->exitChunkSkipping();
	std::shared_ptr<PlayerPropertyTemplate const> player;
	std::vector<std::string> records;
	ASSERT_TRUE(reader->enterForm(makeTag("PROP"), true)) << entry.objectTemplate.getStdString();
	while (!reader->isAtEndOfForm())
	{
		std::shared_ptr<PropertyTemplate const> const read = PropertyTemplateList::fetch(*reader);
		if (std::shared_ptr<PlayerPropertyTemplate const> const found = std::dynamic_pointer_cast<PlayerPropertyTemplate const>(read))
			player = found;
		// The player's own records and quest log, as the client makes them.
		if (dynamic_cast<ClientSkillPropertyTemplate const *>(read.get()) || dynamic_cast<ClientMissionProgressPropertyTemplate const *>(read.get())
			|| dynamic_cast<ClientGoalPropertyTemplate const *>(read.get()) || dynamic_cast<ClientQuesterPropertyTemplate const *>(read.get()))
			records.push_back(read->getClassName());
	}
	ASSERT_TRUE(player) << entry.objectTemplate.getStdString();
	EXPECT_TRUE(std::dynamic_pointer_cast<ClientPlayerPropertyTemplate const>(player));
	EXPECT_EQ(records, (std::vector<std::string>{"SkillPropertyTemplate", "MissionProgressPropertyTemplate", "GoalPropertyTemplate", "QuesterPropertyTemplate"}));
	ASSERT_TRUE(player->getAdvancementTable());
	EXPECT_EQ(player->getAdvancementTable()->getName().getStdString(), "advancement/default.adv");
	EXPECT_GT(player->getNumberOfLevelEntries(), 0);
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
	ASSERT_EQ(GuildRank::getNumberOfRanks(), 3);
	EXPECT_TRUE(GuildRank::isLeader(0));
	EXPECT_EQ(GuildRank::getName(2), "member");
	ASSERT_EQ(LeaderboardTable::getLeaderboards().size(), 1u);
	EXPECT_EQ(LeaderboardTable::getLeaderboards()[0].leaderboard, CrcString("experience"));
	ASSERT_EQ(ClusterTable::getClusters().size(), 1u);
	EXPECT_EQ(ClusterTable::getClusters()[0]->name, CrcString("local"));

	// Every achievement's display category is one of the display category table's.
	std::vector<CrcString> const & displayCategories = AchievementDisplayCategoryTable::getCategories();
	ASSERT_FALSE(AchievementTable::getGroups().empty());
	for (auto const & [displayCategoryCrc, group] : AchievementTable::getGroups())
		for (AchievementTable::Achievement const & achievement : group)
			EXPECT_NE(std::find(displayCategories.begin(), displayCategories.end(), achievement.displayCategory), displayCategories.end()) << achievement.id.getStdString();
	std::string displayName;
	uint32 displayCategoryCrc = 0;
	int index = -1;
	ASSERT_TRUE(AchievementTable::findAchievement(CrcString("first_blood").getCrc(), displayName, displayCategoryCrc, index));
	EXPECT_EQ(displayName, "First Blood");
	EXPECT_EQ(displayCategoryCrc, CrcString("combat").getCrc());
	EXPECT_EQ(AchievementTable::getGrantClientEffectEvent(CrcString("first_blood").getCrc()), CrcString("levelUp").getCrc());
	EXPECT_EQ(AchievementTable::getReward(displayCategoryCrc, index).getAchievementPoints(), 10);
}

TEST_F(StarterKitChainTest, theClientsOwnMotionScriptedMotionAndDeathTemplatesReadTheKitsFiles)
{
	InitializeChain::run();
	// Bound in place of the game library's, with its class names and default files.
	EXPECT_TRUE(std::dynamic_pointer_cast<ClientMotionPropertyTemplate const>(PropertyTemplateList::fetch(CrcString(SharedGameKitFiles::cms_motionTemplateName))));
	EXPECT_TRUE(std::dynamic_pointer_cast<ClientScriptedMotionPropertyTemplate const>(PropertyTemplateList::fetch(CrcString(SharedGameKitFiles::cms_scriptedMotionTemplateName))));
	EXPECT_TRUE(std::dynamic_pointer_cast<ClientDeathEffectPropertyTemplate const>(PropertyTemplateList::fetch(CrcString(SharedGameKitFiles::cms_deathEffectTemplateName))));
	EXPECT_EQ(PropertyTemplateList::getExternalClassNames().at(makeTag("CMOT")), "MotionPropertyTemplate");
	EXPECT_EQ(PropertyTemplateList::getExternalClassNames().at(makeTag("SMOT")), "ScriptedMotionPropertyTemplate");
	EXPECT_EQ(PropertyTemplateList::getExternalClassNames().at(makeTag("DFXP")), "DeathEffectPropertyTemplate");
	EXPECT_EQ(PropertyTemplateList::getTagForClassName("DeprecatedDeathEffectPropertyTemplate"), makeTag("DEFP"));

	// The sample prop's death: one entry, a second's delay, sinking, no effect.
	std::shared_ptr<ClientDeathEffectPropertyTemplate const> const prop = std::dynamic_pointer_cast<ClientDeathEffectPropertyTemplate const>(PropertyTemplateList::fetch(CrcString(SampleKitFiles::cms_propDeathEffectName)));
	ASSERT_TRUE(prop);
	ASSERT_EQ(prop->getDeathEffects().size(), 1u);
	EXPECT_EQ(prop->getDeathEffects()[0].m_delay, SampleKitFiles::cms_propDeathDelay);
	EXPECT_TRUE(prop->getDeathEffects()[0].m_sink);
	EXPECT_TRUE(prop->getDeathEffects()[0].m_objectTemplateName.isEmpty());
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
}
