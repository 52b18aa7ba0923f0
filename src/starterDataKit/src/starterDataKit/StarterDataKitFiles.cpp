/*
 * Holds the table of every file in the starter kit, each row a path with the function that makes
 * its contents, plus the helpers those functions share. Most makers here go through makeDataFile,
 * which runs a build callback against TextWriter, an XmlDataFileWriter whose write() prints into a
 * string instead of a file. makeEmptyTable wraps it for tables with no rows. getFiles() builds the
 * list once: the rows below, then the lists other kits return. write() and findMissingFile() walk
 * it in that order, and contents functions run only when a caller asks for a file's contents, not
 * when the list is built.
 */
#include "starterDataKit/StarterDataKit.h"

#include "starterDataKit/AppearanceKitFiles.h"
#include "starterDataKit/AudioKitFiles.h"
#include "starterDataKit/ClientDataTableKitFiles.h"
#include "starterDataKit/ClientEffectKitFiles.h"
#include "starterDataKit/ClientGameKitFiles.h"
#include "starterDataKit/ClientPropertyKitFiles.h"
#include "starterDataKit/CutsceneKitFiles.h"
#include "starterDataKit/DailyRewardKitFiles.h"
#include "starterDataKit/DungeonKitFiles.h"
#include "starterDataKit/MissionKitFiles.h"
#include "starterDataKit/FontKitFiles.h"
#include "starterDataKit/ImageKitFiles.h"
#include "starterDataKit/GoalKitFiles.h"
#include "starterDataKit/IconKitFiles.h"
#include "starterDataKit/QuestKitFiles.h"
#include "starterDataKit/SampleKitFiles.h"
#include "starterDataKit/ShaderKitFiles.h"
#include "starterDataKit/SharedGameKitFiles.h"
#include "starterDataKit/SkeletalKitFiles.h"
#include "starterDataKit/StoreKitFiles.h"
#include "starterDataKit/TextureKitFiles.h"
#include "starterDataKit/UserInterfaceKitFiles.h"
#include "starterDataKit/WornEquipmentKitFiles.h"

#include "shared/data/Tag.h"
#include "shared/data/XmlDataFileWriter.h"
#include "shared/graphics/MaterialWriter.h"
#include "shared/graphics/ShaderMaterial.h"
#include "shared/graphics/ShaderMaterialTemplateList.h"

#include <functional>
#include <memory>

namespace StarterDataKitFilesNamespace
{
	// The engine's XML writer, saving into a text instead of a file.
	class TextWriter : public XmlDataFileWriter
	{
	public:
		// Every file the kit makes passes this same name to the base writer.
		TextWriter() : XmlDataFileWriter("starterDataKit") {}

		// Replaces the base writer's output step. print fills text with the XML built so far,
		// setWritten(true) marks the output done, and true reports success, so nothing here
		// touches the disk.
		bool write() override
		{
			print(text);
			setWritten(true);
			return true;
		}

		// Stays empty until write() runs; makeDataFile returns it after save().
		std::string text;
	};

	// A data file as the program writes it: XML, made through the engine's own writer.
	std::string makeDataFile(std::function<void(DataFileWriteInterface &)> const & build)
	{
		// A fresh writer on each call, so no form or field from one file can carry over into the
		// next.
		TextWriter writer;
		// build has to close every form and chunk it opens before returning, because save()
		// follows at once on whatever nesting it left.
		build(writer);
		// text is filled only in write(), so the string returned holds what save() caused write()
		// to print. Without this call it would be empty, and StarterDataKit::write refuses any
		// file with empty contents.
		writer.save();
		return writer.text;
	}

	// A table that lists nothing: its form holding an empty version form.
	std::string makeEmptyTable(Tag const form, Tag const version)
	{
		// form and version are captured by value, so the lambda keeps its own copies. For example,
		// makeEmptyTable(makeTag("ARTB"), makeTag("0002")) gives an ARTB form holding one empty
		// 0002 form.
		return makeDataFile([form, version](DataFileWriteInterface & writer) {
			writer.insertForm(form);
			writer.insertForm(version);
			writer.exitForm();
			// The two exitForm calls match the two insertForm calls: the version form closes
			// first, then the outer one.
			writer.exitForm();
		});
	}

	// Unlike the other makers in this file, this returns plain text rather than XML. The adjacent
	// literals join into one string, so every line needs its own \n or it runs into the next.
	std::string makeClientConfiguration()
	{
		return "// The engine's configuration: \"[Section]\" lines, then \"key=value\" lines. Entries\n"
			"// given on the program's command line win over these.\n"
			"[ClientEngine/ClientEngineMainLoop]\n"
			"maximumFrameTime=1.0\n"
			"// The data directory itself (the program's working directory) as the searched\n"
			"// location, so that files named by their CRC alone, as the servers name them, are found.\n"
			"[SharedEngine/FileSystem]\n"
			"searchPath0=.\n";
	}

	// The default property template, which makes no property.
	std::string makeDefaultPropertyTemplate()
	{
		// Only the DFLT form, with no version form inside it, unlike the other data files here.
		return makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("DFLT"));
			writer.exitForm();
		});
	}

	// An object template with no blocks: no appearance, properties or children.
	std::string makeDefaultObjectTemplate()
	{
		// The version form is opened and closed at once, so OBJT holds only an empty 0003 form.
		return makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("OBJT"));
			writer.insertForm(makeTag("0003"));
			writer.exitForm();
			writer.exitForm();
		});
	}

	// A form that asks nothing: every chunk present and empty.
	std::string makeDefaultObjectTemplateForm()
	{
		return makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("OBTF"));
			writer.insertForm(makeTag("0003"));
			// DATA holds one string with no field name, written empty.
			writer.insertChunk(makeTag("DATA"));
			writer.writeString("", nullptr);
			writer.exitChunk();
			// Each of the four tags opens a chunk that is closed at once, in this order, before
			// REQS.
			for (Tag const tag : {makeTag("INCL"), makeTag("REQP"), makeTag("OPTP"), makeTag("REQE")})
			{
				writer.insertChunk(tag);
				writer.exitChunk();
			}
			// REQS is a form rather than a chunk and is also left empty. The two exitForm calls
			// after it close 0003 and then OBTF.
			writer.insertForm(makeTag("REQS"));
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
		});
	}

	// The material list's fallback: no alpha test reference and no texture-unit scroll or scale.
	std::string makeDefaultMaterial()
	{
		return makeDataFile([](DataFileWriteInterface & writer) {
			// A default-constructed ShaderMaterial is written through MaterialWriter into this
			// writer, so the file follows whatever defaults ShaderMaterial has, and changing them
			// changes the kit's default material. The temporary MaterialWriter and its shared,
			// read-only material both end with this statement, after write() returns.
			MaterialWriter(std::make_shared<ShaderMaterial const>(), writer).write();
		});
	}

	// The engine's default interval texts and timings.
	std::string makeClientEngineSharedConfiguration()
	{
		return makeDataFile([](DataFileWriteInterface & writer) {
			// Shares the CECF form tag with the platform file below; it differs from it in its
			// version tag, 0001, and in its fields.
			writer.insertForm(makeTag("CECF"));
			writer.insertForm(makeTag("0001"));
			writer.insertChunk(makeTag("DATA"));
			// Each interval text has two %d fields, the larger unit first: days then hours, hours
			// then minutes, minutes then seconds.
			writer.writeString("%dd %dh", "dayHourFormat");
			writer.writeString("%dh %dm", "hourMinuteFormat");
			writer.writeString("%dm %ds", "minuteSecondFormat");
			writer.writeString("url|", "urlCommandPrefix");
			writer.writeFloat(0.5f, "sampleReplayInterval");
			writer.writeFloat(1.5f, "scrollSettleTime");
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
		});
	}

	// The user interface is laid out for the default window, 1136x640 at 163 dots per inch.
	std::string makeClientEnginePlatformConfiguration()
	{
		return makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("CECF"));
			writer.insertForm(makeTag("0002"));
			writer.insertChunk(makeTag("DATA"));
			// At 163 dots per inch, the reference window is about 6.97 by 3.93 inches: 1136 / 163
			// and 640 / 163.
			writer.writeInt32(1136, "uiReferenceWidth");
			writer.writeInt32(640, "uiReferenceHeight");
			writer.writeFloat(163.0f, "referenceDpi");
			writer.writeFloat(60.0f, "skeletalDetailRadius");
			writer.writeFloat(10.0f, "skeletalRadiusThreshold");
			// All five values share one DATA chunk inside the 0002 version form.
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
		});
	}

	// No labels of any type and no user-interface events.
	std::string makeUiParameterTable()
	{
		return makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("UIPT"));
			writer.insertForm(makeTag("0002"));
			// Seven tags, each opened and closed at once: six label types, then EVEN. Every list
			// is present and holds no entry.
			for (Tag const tag : {makeTag("BOOL"), makeTag("FLOA"), makeTag("IMAG"), makeTag("NTGR"), makeTag("NTVL"), makeTag("STRI"), makeTag("EVEN")})
			{
				writer.insertChunk(tag);
				writer.exitChunk();
			}
			writer.exitForm();
			writer.exitForm();
		});
	}

	// One domain: the world view's page, which takes the player-control commands.
	std::string makeUiDomainTable()
	{
		return makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("UIDT"));
			writer.insertForm(makeTag("0000"));
			writer.insertChunk(makeTag("DATA"));
			// Both strings come from UserInterfaceKitFiles constants, so this domain's name and
			// prefix keep the same text that kit defines. One DATA chunk makes one domain.
			writer.writeString(UserInterfaceKitFiles::cms_hudDomainName, "name");
			writer.writeString(UserInterfaceKitFiles::cms_playerControlPrefix, "prefix");
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
		});
	}

	// No editor flags, and the five service flags the account servers know.
	std::string makeAccountFlagTable()
	{
		return makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("AAFT"));
			writer.insertForm(makeTag("0000"));
			// EDTR is present but empty. SERV then holds the flags as strings, in the order
			// service_1 to service_5.
			writer.insertChunk(makeTag("EDTR"));
			writer.exitChunk();
			writer.insertChunk(makeTag("SERV"));
			for (char const * const flag : {"service_1", "service_2", "service_3", "service_4", "service_5"})
				writer.writeString(flag, nullptr);
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
		});
	}

	// This game alone.
	std::string makeGameTable()
	{
		return makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("GMTB"));
			writer.insertForm(makeTag("0000"));
			// One DATA chunk, so the table holds exactly one game; its gameId and gameName are
			// fixed strings written as given.
			writer.insertChunk(makeTag("DATA"));
			writer.writeString("5a1f3c2e-8d4b-4e6f-9a70-b1c2d3e4f506", "gameId");
			writer.writeString("quillmarch", "gameName");
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
		});
	}

	// No rewards.
	std::string makeAccountRewardTable()
	{
		// Version 0002 here, while the first-event table below uses 0000; makeEmptyTable writes
		// whichever version it is passed.
		return makeEmptyTable(makeTag("ARTB"), makeTag("0002"));
	}

	// No first-login events.
	std::string makeFirstEventTable()
	{
		return makeEmptyTable(makeTag("UAFE"), makeTag("0000"));
	}
}

using namespace StarterDataKitFilesNamespace;

std::string StarterDataKit::makeDataFile(std::function<void(DataFileWriteInterface &)> const & build)
{
	// The qualification is needed. Inside this member, an unqualified makeDataFile would find the
	// member itself first and call it endlessly, rather than the namespace function the
	// using-directive brings in.
	return StarterDataKitFilesNamespace::makeDataFile(build);
}

// One line per file the start-up reads.
std::vector<StarterDataKit::File> const & StarterDataKit::getFiles()
{
	// A function-local static, built by the lambda on the first call only. C++ makes that first
	// initialisation happen once, even with several threads, and later calls return the same
	// vector, so references to it stay valid for the program's life. Building it stores only names
	// and function pointers; no contents are made here.
	static std::vector<File> const files = [] {
		// The order below is the order StarterDataKit::write saves files and findMissingFile
		// checks them, so the first missing name reported is the earliest in this list. One
		// contents function may serve several names: the red and blue flag effects both use
		// makeFlagAbilityEffect, and the overhead bark and usable pages use
		// makeOverheadConversationPage, so those files get identical contents. Nothing rejects a
		// repeated fileName; it would simply be written twice. Each fileName pointer must outlive
		// the table, as pointers to string literals do.
		std::vector<File> all{
		{"Client.cfg", &makeClientConfiguration},
		{"property/defaultproperty.prp", &makeDefaultPropertyTemplate},
		{"object/defaultobject.obt", &makeDefaultObjectTemplate},
		{"form/default_object_template_form.otf", &makeDefaultObjectTemplateForm},
		{"system/auth_account_flag_table.xml", &makeAccountFlagTable},
		{"system/game_table.xml", &makeGameTable},
		{"system/account_reward_table.xml", &makeAccountRewardTable},
		{"system/userauthfirstevent_table.xml", &makeFirstEventTable},
		{ShaderMaterialTemplateList::cms_defaultFileName, &makeDefaultMaterial},
		{"system/client_engine_config_shared.xml", &makeClientEngineSharedConfiguration},
		{"system/client_engine_config_platform.xml", &makeClientEnginePlatformConfiguration},
		{"system/uiparameter_table.xml", &makeUiParameterTable},
		{"system/uidomain_table.xml", &makeUiDomainTable},
		{SharedGameKitFiles::cms_configurationName, &SharedGameKitFiles::makeConfiguration},
		{SharedGameKitFiles::cms_gameEventTableName, &SharedGameKitFiles::makeGameEventTable},
		{SharedGameKitFiles::cms_accountFirstEventTableName, &SharedGameKitFiles::makeAccountFirstEventTable},
		{SharedGameKitFiles::cms_accountFlagTableName, &SharedGameKitFiles::makeAccountFlagTable},
		{SharedGameKitFiles::cms_achievementDisplayCategoryTableName, &SharedGameKitFiles::makeAchievementDisplayCategoryTable},
		{SharedGameKitFiles::cms_achievementTableName, &SharedGameKitFiles::makeAchievementTable},
		{SharedGameKitFiles::cms_advancementTableName, &SharedGameKitFiles::makeAdvancementTable},
		{SharedGameKitFiles::cms_attributeTableName, &SharedGameKitFiles::makeAttributeTable},
		{SharedGameKitFiles::cms_characterCreationTableName, &SharedGameKitFiles::makeCharacterCreationTable},
		{SharedGameKitFiles::cms_characterFlagTableName, &SharedGameKitFiles::makeCharacterFlagTable},
		{SharedGameKitFiles::cms_characterOptionTableName, &SharedGameKitFiles::makeCharacterOptionTable},
		{SharedGameKitFiles::cms_classTableName, &SharedGameKitFiles::makeClassTable},
		{SharedGameKitFiles::cms_clusterTableName, &SharedGameKitFiles::makeClusterTable},
		{SharedGameKitFiles::cms_contentFilterName, &SharedGameKitFiles::makeContentFilter},
		{DailyRewardKitFiles::cms_dailyRewardTableName, &DailyRewardKitFiles::makeDailyRewardTable},
		{DungeonKitFiles::cms_dungeonCategoryTableName, &DungeonKitFiles::makeDungeonCategoryTable},
		{DungeonKitFiles::cms_dungeonTableName, &DungeonKitFiles::makeDungeonTable},
		{DungeonKitFiles::cms_dungeonStyleTableName, &DungeonKitFiles::makeDungeonStyleTable},
		{DungeonKitFiles::cms_defaultDungeonName, &DungeonKitFiles::makeDefaultDungeon},
		{DungeonKitFiles::cms_tutorialDungeonName, &DungeonKitFiles::makeTutorialDungeon},
		{DungeonKitFiles::cms_townDungeonName, &DungeonKitFiles::makeTownDungeon},
		{DungeonKitFiles::cms_cryptDungeonName, &DungeonKitFiles::makeCryptDungeon},
		{QuestKitFiles::cms_questStatusCategoryTableName, &QuestKitFiles::makeQuestStatusCategoryTable},
		{QuestKitFiles::cms_questStatusTableName, &QuestKitFiles::makeQuestStatusTable},
		{QuestKitFiles::cms_questTagTableName, &QuestKitFiles::makeQuestTagTable},
		{QuestKitFiles::cms_defaultQuestName, &QuestKitFiles::makeDefaultQuest},
		{QuestKitFiles::cms_defaultDeathQuestTagName, &QuestKitFiles::makeDefaultDeathQuestTag},
		{GoalKitFiles::cms_goalTableName, &GoalKitFiles::makeGoalTable},
		{GoalKitFiles::cms_defaultGoalSequenceName, &GoalKitFiles::makeDefaultGoalSequence},
		{MissionKitFiles::cms_itemRewardEffectTableName, &MissionKitFiles::makeItemRewardEffectTable},
		{MissionKitFiles::cms_missionTypeTableName, &MissionKitFiles::makeMissionTypeTable},
		{MissionKitFiles::cms_defaultMissionName, &MissionKitFiles::makeDefaultMission},
		{MissionKitFiles::cms_campaignTableName, &MissionKitFiles::makeCampaignTable},
		{MissionKitFiles::cms_sampleDungeonMissionName, &MissionKitFiles::makeSampleDungeonMission},
		{SharedGameKitFiles::cms_emoteTableName, &SharedGameKitFiles::makeEmoteTable},
		{SharedGameKitFiles::cms_goldTrackingCategoryTableName, &SharedGameKitFiles::makeGoldTrackingCategoryTable},
		{SharedGameKitFiles::cms_guildRankTableName, &SharedGameKitFiles::makeGuildRankTable},
		{SharedGameKitFiles::cms_leaderboardTableName, &SharedGameKitFiles::makeLeaderboardTable},
		{SharedGameKitFiles::cms_tutorialTableName, &SharedGameKitFiles::makeTutorialTable},
		{SharedGameKitFiles::cms_serverTrackedEventTableName, &SharedGameKitFiles::makeServerTrackedEventTable},
		{SharedGameKitFiles::cms_teamTableName, &SharedGameKitFiles::makeTeamTable},
		{SharedGameKitFiles::cms_titleTableName, &SharedGameKitFiles::makeTitleTable},
		{SharedGameKitFiles::cms_zoneFlagTableName, &SharedGameKitFiles::makeZoneFlagTable},
		{SharedGameKitFiles::cms_equipmentSlotTableName, &SharedGameKitFiles::makeEquipmentSlotTable},
		{SharedGameKitFiles::cms_itemRarityTableName, &SharedGameKitFiles::makeItemRarityTable},
		{SharedGameKitFiles::cms_itemMarketingCategoryTableName, &SharedGameKitFiles::makeItemMarketingCategoryTable},
		{SharedGameKitFiles::cms_occlusionSlotTableName, &SharedGameKitFiles::makeOcclusionSlotTable},
		{SharedGameKitFiles::cms_slotOcclusionTemplateName, &SharedGameKitFiles::makeSlotOcclusionTemplate},
		{SharedGameKitFiles::cms_inventoryTemplateName, &SharedGameKitFiles::makeInventoryTemplate},
		{SharedGameKitFiles::cms_motionTemplateName, &SharedGameKitFiles::makeMotionTemplate},
		{SharedGameKitFiles::cms_scriptedMotionTemplateName, &SharedGameKitFiles::makeScriptedMotionTemplate},
		{SharedGameKitFiles::cms_deathEffectTemplateName, &SharedGameKitFiles::makeDeathEffectTemplate},
		{SharedGameKitFiles::cms_killCreditTemplateName, &SharedGameKitFiles::makeKillCreditTemplate},
		{SharedGameKitFiles::cms_powerupTableName, &SharedGameKitFiles::makePowerupTable},
		{SharedGameKitFiles::cms_wearableTableName, &SharedGameKitFiles::makeWearableTable},
		{SharedGameKitFiles::cms_statisticTableName, &SharedGameKitFiles::makeStatisticTable},
		{SharedGameKitFiles::cms_statisticDerivationName, &SharedGameKitFiles::makeStatisticDerivation},
		{SharedGameKitFiles::cms_defaultBarkName, &SharedGameKitFiles::makeDefaultBark},
		{SharedGameKitFiles::cms_defaultConversationName, &SharedGameKitFiles::makeDefaultConversation},
		{SharedGameKitFiles::cms_defaultAiBehaviorGraphName, &SharedGameKitFiles::makeDefaultAiBehaviorGraph},
		{SharedGameKitFiles::cms_aiPropertyTemplateName, &SharedGameKitFiles::makeAiPropertyTemplate},
		{SharedGameKitFiles::cms_usableConditionCategoryTableName, &SharedGameKitFiles::makeUsableConditionCategoryTable},
		{SharedGameKitFiles::cms_lootCategoryTableName, &SharedGameKitFiles::makeLootCategoryTable},
		{SharedGameKitFiles::cms_defaultLootTableName, &SharedGameKitFiles::makeDefaultLootTable},
		{SharedGameKitFiles::cms_defaultLevelLootTableName, &SharedGameKitFiles::makeDefaultLevelLootTable},
		{SharedGameKitFiles::cms_deferredLootTableName, &SharedGameKitFiles::makeDeferredLootTable},
		{SharedGameKitFiles::cms_defaultItemPackName, &SharedGameKitFiles::makeDefaultItemPack},
		{SharedGameKitFiles::cms_abilityEffectCategoryTableName, &SharedGameKitFiles::makeAbilityEffectCategoryTable},
		{SharedGameKitFiles::cms_abilityTimerTableName, &SharedGameKitFiles::makeAbilityTimerTable},
		{SharedGameKitFiles::cms_defaultAbilityEffectName, &SharedGameKitFiles::makeDefaultAbilityEffect},
		{SharedGameKitFiles::cms_defaultAbilityTemplateName, &SharedGameKitFiles::makeDefaultAbilityTemplate},
		{SharedGameKitFiles::cms_defaultItemTemplateName, &SharedGameKitFiles::makeDefaultItemTemplate},
		{SharedGameKitFiles::cms_chooseTeamAbilityEffectName, &SharedGameKitFiles::makeChooseTeamAbilityEffect},
		{SharedGameKitFiles::cms_combatAbilityEffectName, &SharedGameKitFiles::makeCombatAbilityEffect},
		{SharedGameKitFiles::cms_deathAbilityEffectName, &SharedGameKitFiles::makeDeathAbilityEffect},
		{SharedGameKitFiles::cms_reviveAbilityEffectName, &SharedGameKitFiles::makeReviveAbilityEffect},
		{SharedGameKitFiles::cms_revengeAbilityEffectName, &SharedGameKitFiles::makeRevengeAbilityEffect},
		{SharedGameKitFiles::cms_leashAbilityEffectName, &SharedGameKitFiles::makeLeashAbilityEffect},
		{SharedGameKitFiles::cms_redFlagAbilityEffectName, &SharedGameKitFiles::makeFlagAbilityEffect},
		{SharedGameKitFiles::cms_blueFlagAbilityEffectName, &SharedGameKitFiles::makeFlagAbilityEffect},
		{SharedGameKitFiles::cms_defaultSkillName, &SharedGameKitFiles::makeDefaultSkill},
		{StoreKitFiles::cms_defaultItemSetName, &StoreKitFiles::makeDefaultItemSet},
		{StoreKitFiles::cms_itemSetTableName, &StoreKitFiles::makeItemSetTable},
		{StoreKitFiles::cms_storeTableName, &StoreKitFiles::makeStoreTable},
		{StoreKitFiles::cms_defaultVendorName, &StoreKitFiles::makeDefaultVendor},
		{StoreKitFiles::cms_defaultCraftingProfessionName, &StoreKitFiles::makeDefaultCraftingProfession},
		{StoreKitFiles::cms_kitCraftingProfessionName, &StoreKitFiles::makeKitCraftingProfession},
		{StoreKitFiles::cms_actionPointVendorName, &StoreKitFiles::makeActionPointVendor},
		{ClientGameKitFiles::cms_configurationSharedName, &ClientGameKitFiles::makeConfigurationShared},
		{ClientGameKitFiles::cms_configurationPlatformName, &ClientGameKitFiles::makeConfigurationPlatform},
		{ClientGameKitFiles::cms_emailTableName, &ClientGameKitFiles::makeEmailTable},
		{ClientGameKitFiles::cms_cameraTableName, &ClientGameKitFiles::makeCameraTable},
		{ClientGameKitFiles::cms_gestureTableName, &ClientGameKitFiles::makeGestureTable},
		{ClientGameKitFiles::cms_notifyTableName, &ClientGameKitFiles::makeNotifyTable},
		{ClientGameKitFiles::cms_notifyPageName, &ClientGameKitFiles::makeNotifyPage},
		{ClientGameKitFiles::cms_accountPageName, &ClientGameKitFiles::makeAccountPage},
		{ClientGameKitFiles::cms_accountConnectingPageName, &ClientGameKitFiles::makeAccountConnectingPage},
		{ClientGameKitFiles::cms_accountCreatePageName, &ClientGameKitFiles::makeAccountCreatePage},
		{ClientGameKitFiles::cms_accountRecoverPageName, &ClientGameKitFiles::makeAccountRecoverPage},
		{ClientGameKitFiles::cms_patchPageName, &ClientGameKitFiles::makePatchPage},
		{ClientGameKitFiles::cms_waitingPageName, &ClientGameKitFiles::makeWaitingPage},
		{ClientGameKitFiles::cms_gameSettingsName, &ClientGameKitFiles::makeGameSettings},
		{ClientGameKitFiles::cms_loadPageName, &ClientGameKitFiles::makeLoadPage},
		{ClientGameKitFiles::cms_skipTutorialPageName, &ClientGameKitFiles::makeSkipTutorialPage},
		{ClientGameKitFiles::cms_purchasePremiumCharacterPageName, &ClientGameKitFiles::makePurchasePremiumCharacterPage},
		{ClientGameKitFiles::cms_dealOfTheDayPageName, &ClientGameKitFiles::makeDealOfTheDayPage},
		{ClientGameKitFiles::cms_selectClusterPageName, &ClientGameKitFiles::makeSelectClusterPage},
		{ClientGameKitFiles::cms_zoneConnectingPageName, &ClientGameKitFiles::makeZoneConnectingPage},
		{ClientGameKitFiles::cms_debugMenuPageName, &ClientGameKitFiles::makeDebugMenuPage},
		{ClientGameKitFiles::cms_characterCreateBackgroundPageName, &ClientGameKitFiles::makeCharacterCreateBackgroundPage},
		{ClientGameKitFiles::cms_characterCreateForegroundPageName, &ClientGameKitFiles::makeCharacterCreateForegroundPage},
		{ClientGameKitFiles::cms_selectCharacterPageName, &ClientGameKitFiles::makeSelectCharacterPage},
		{ClientGameKitFiles::cms_customizeCharacterPageName, &ClientGameKitFiles::makeCustomizeCharacterPage},
		{ClientGameKitFiles::cms_deleteCharacterPageName, &ClientGameKitFiles::makeDeleteCharacterPage},
		{ClientGameKitFiles::cms_renameCharacterPageName, &ClientGameKitFiles::makeRenameCharacterPage},
		{ClientGameKitFiles::cms_levelUpPopUpPageName, &ClientGameKitFiles::makeLevelUpPopUpPage},
		{ClientGameKitFiles::cms_campaignsAllCompletePopUpPageName, &ClientGameKitFiles::makeCampaignsAllCompletePopUpPage},
		{ClientGameKitFiles::cms_missionWaitingPopUpPageName, &ClientGameKitFiles::makeMissionWaitingPopUpPage},
		{ClientGameKitFiles::cms_missionCompletionPopUpPageName, &ClientGameKitFiles::makeMissionCompletionPopUpPage},
		{ClientGameKitFiles::cms_respawnPageName, &ClientGameKitFiles::makeRespawnPage},
		{ClientGameKitFiles::cms_chooseTeamPopUpPageName, &ClientGameKitFiles::makeChooseTeamPopUpPage},
		{ClientGameKitFiles::cms_chatPopUpPageName, &ClientGameKitFiles::makeChatPopUpPage},
		{ClientGameKitFiles::cms_emotePopUpPageName, &ClientGameKitFiles::makeEmotePopUpPage},
		{ClientGameKitFiles::cms_overheadConversationPageName, &ClientGameKitFiles::makeOverheadConversationPage},
		{ClientGameKitFiles::cms_conversationPopUpPageName, &ClientGameKitFiles::makeConversationPopUpPage},
		{ClientGameKitFiles::cms_overheadBarkPageName, &ClientGameKitFiles::makeOverheadConversationPage},
		{ClientGameKitFiles::cms_overheadUsablePageName, &ClientGameKitFiles::makeOverheadConversationPage},
		{ClientGameKitFiles::cms_barkPopUpPageName, &ClientGameKitFiles::makeBarkPopUpPage},
		{ClientGameKitFiles::cms_leaderboardPageName, &ClientGameKitFiles::makeLeaderboardPage},
		{ClientGameKitFiles::cms_defaultInformationPageName, &ClientGameKitFiles::makeDefaultInformationPage},
		{ClientGameKitFiles::cms_gameNotificationControllerTableName, &ClientGameKitFiles::makeGameNotificationControllerTable},
		{ClientGameKitFiles::cms_platinumPurchasePageName, &ClientGameKitFiles::makePlatinumPurchasePage},
		{ClientGameKitFiles::cms_purchaseConfirmationPageName, &ClientGameKitFiles::makePurchaseConfirmationPage},
		{ClientGameKitFiles::cms_sellConfirmationPageName, &ClientGameKitFiles::makeSellConfirmationPage},
		{ClientGameKitFiles::cms_platinumVendorPageName, &ClientGameKitFiles::makePlatinumVendorPage},
		{ClientGameKitFiles::cms_hudPageName, &ClientGameKitFiles::makeHudPage},
		{ClientGameKitFiles::cms_statusMenuPageName, &ClientGameKitFiles::makeStatusMenuPage},
		{ClientGameKitFiles::cms_statusInventoryPageName, &ClientGameKitFiles::makeStatusInventoryPage},
		{ClientGameKitFiles::cms_statusOptionsPageName, &ClientGameKitFiles::makeStatusOptionsPage},
		{ClientGameKitFiles::cms_statusSkillsPageName, &ClientGameKitFiles::makeStatusSkillsPage},
		{ClientGameKitFiles::cms_statusStashPageName, &ClientGameKitFiles::makeStatusStashPage},
		{ClientGameKitFiles::cms_statusFriendsPageName, &ClientGameKitFiles::makeStatusFriendsPage},
		{ClientGameKitFiles::cms_statusSecureTradePageName, &ClientGameKitFiles::makeStatusSecureTradePage},
		{ClientGameKitFiles::cms_statusAuctionBuyPageName, &ClientGameKitFiles::makeStatusAuctionBuyPage},
		{ClientGameKitFiles::cms_statusCraftingPageName, &ClientGameKitFiles::makeStatusCraftingPage},
		{ClientGameKitFiles::cms_statusJournalPageName, &ClientGameKitFiles::makeStatusJournalPage},
		{ClientGameKitFiles::cms_tradeConfirmationPageName, &ClientGameKitFiles::makeTradeConfirmationPage},
		{ClientGameKitFiles::cms_statusStorefrontPageName, &ClientGameKitFiles::makeStatusStorefrontPage},
		{ClientGameKitFiles::cms_statusTitlesPageName, &ClientGameKitFiles::makeStatusTitlesPage},
		{ClientGameKitFiles::cms_statusGuildPageName, &ClientGameKitFiles::makeStatusGuildPage},
		{ClientGameKitFiles::cms_statusCommunityPageName, &ClientGameKitFiles::makeStatusCommunityPage},
		{ClientGameKitFiles::cms_statusNewsPageName, &ClientGameKitFiles::makeStatusNewsPage},
		{ClientGameKitFiles::cms_statusAchievementsPageName, &ClientGameKitFiles::makeStatusAchievementsPage},
		{ClientGameKitFiles::cms_statusAbilityEffectDetailsPageName, &ClientGameKitFiles::makeStatusAbilityEffectDetailsPage},
		{ClientGameKitFiles::cms_statusAccountDetailsPageName, &ClientGameKitFiles::makeStatusAccountDetailsPage},
		{ClientGameKitFiles::cms_statusAccountRegisterPageName, &ClientGameKitFiles::makeStatusAccountRegisterPage},
		{ClientGameKitFiles::cms_lobbyMainPageName, &ClientGameKitFiles::makeLobbyMainPage},
		{ClientGameKitFiles::cms_lobbyGamePageName, &ClientGameKitFiles::makeLobbyGamePage},
		{ClientGameKitFiles::cms_lobbyHostPageName, &ClientGameKitFiles::makeLobbyHostPage},
		{ClientGameKitFiles::cms_lobbyJoinPageName, &ClientGameKitFiles::makeLobbyJoinPage},
		{ClientGameKitFiles::cms_mapPageName, &ClientGameKitFiles::makeMapPage},
		{ClientGameKitFiles::cms_storyPageName, &ClientGameKitFiles::makeStoryPage},
		{ClientGameKitFiles::cms_serverPublicKeyName, &ClientGameKitFiles::makeServerPublicKey},
		{ClientDataTableKitFiles::cms_platinumVendorTableName, &ClientDataTableKitFiles::makePlatinumVendorTable},
		{ClientDataTableKitFiles::cms_vendorCategoryTableName, &ClientDataTableKitFiles::makeVendorCategoryTable},
		{ClientDataTableKitFiles::cms_wearableImageAtlasTableName, &ClientDataTableKitFiles::makeWearableImageAtlasTable},
		{ClientDataTableKitFiles::cms_avatarPageCustomizationTableName, &ClientDataTableKitFiles::makeAvatarPageCustomizationTable},
		{ClientDataTableKitFiles::cms_dealOfTheDayName, &ClientDataTableKitFiles::makeDealOfTheDay},
		{ClientDataTableKitFiles::cms_dealOfTheDaySecondName, &ClientDataTableKitFiles::makeDealOfTheDaySecond},
		{ClientDataTableKitFiles::cms_alertTableName, &ClientDataTableKitFiles::makeAlertTable},
		{ClientDataTableKitFiles::cms_defaultCaptionedIconTableName, &ClientDataTableKitFiles::makeDefaultCaptionedIconTable},
		{ClientDataTableKitFiles::cms_tipsTableName, &ClientDataTableKitFiles::makeTipsTable},
		{ClientDataTableKitFiles::cms_communityTableName, &ClientDataTableKitFiles::makeCommunityTable},
		{ClientDataTableKitFiles::cms_newsGameTableName, &ClientDataTableKitFiles::makeNewsGameTable},
		{ClientDataTableKitFiles::cms_newsCompanyTableName, &ClientDataTableKitFiles::makeNewsCompanyTable},
		{ClientDataTableKitFiles::cms_defaultUiSceneTemplateName, &ClientDataTableKitFiles::makeDefaultUiSceneTemplate},
		{ClientDataTableKitFiles::cms_lobbyUiSceneTemplateName, &ClientDataTableKitFiles::makeLobbyUiSceneTemplate},
		{ClientDataTableKitFiles::cms_selectCharacterUiSceneTemplateName, &ClientDataTableKitFiles::makeSelectCharacterUiSceneTemplate},
		{ClientDataTableKitFiles::cms_previewStageName, &ClientDataTableKitFiles::makePreviewStage},
		{ClientDataTableKitFiles::cms_popUpTableName, &ClientDataTableKitFiles::makePopUpTable},
		{TextureKitFiles::cms_defaultDdsName, &TextureKitFiles::makeDefaultDds},
		{TextureKitFiles::cms_defaultPvrName, &TextureKitFiles::makeDefaultPvr},
		{TextureKitFiles::cms_defaultFlipbookName, &TextureKitFiles::makeDefaultFlipbook},
		{TextureKitFiles::cms_blackName, &TextureKitFiles::makeBlackDds},
		{TextureKitFiles::cms_whiteName, &TextureKitFiles::makeWhiteDds},
		{FontKitFiles::cms_faceName, &FontKitFiles::makeFace},
		{FontKitFiles::cms_fontTableName, &FontKitFiles::makeFontTable},
		{AudioKitFiles::cms_defaultSampleName, &AudioKitFiles::makeDefaultSample},
		{AudioKitFiles::cms_clickSampleName, &AudioKitFiles::makeClickSample},
		{AudioKitFiles::cms_clickSoundName, &AudioKitFiles::makeClickSound},
		{AudioKitFiles::cms_frontEndMusicSampleName, &AudioKitFiles::makeFrontEndMusicSample},
		{AudioKitFiles::cms_frontEndMusicName, &AudioKitFiles::makeFrontEndMusic},
		{AudioKitFiles::cms_tutorialMusicSampleName, &AudioKitFiles::makeTutorialMusicSample},
		{AudioKitFiles::cms_tutorialMusicName, &AudioKitFiles::makeTutorialMusic},
		{AudioKitFiles::cms_propHumSampleName, &AudioKitFiles::makePropHumSample},
		{AudioKitFiles::cms_propHumSoundName, &AudioKitFiles::makePropHumSound},
		{AudioKitFiles::cms_sampleTableName, &AudioKitFiles::makeSampleTable},
		{SkeletalKitFiles::cms_defaultSkeletonName, &SkeletalKitFiles::makeDefaultSkeleton},
		{SkeletalKitFiles::cms_defaultSkeletalMeshName, &SkeletalKitFiles::makeDefaultSkeletalMesh},
		{SkeletalKitFiles::cms_defaultBoneMaskName, &SkeletalKitFiles::makeDefaultBoneMask},
		{SkeletalKitFiles::cms_defaultAnimationName, &SkeletalKitFiles::makeDefaultAnimation},
		{SkeletalKitFiles::cms_defaultHierarchyName, &SkeletalKitFiles::makeDefaultHierarchy},
		{SkeletalKitFiles::cms_defaultLogicalAnimationTableName, &SkeletalKitFiles::makeDefaultLogicalAnimationTable},
		{SkeletalKitFiles::cms_animationEventTableName, &SkeletalKitFiles::makeAnimationEventTable},
		{AppearanceKitFiles::cms_colorTableName, &AppearanceKitFiles::makeColorTable},
		{AppearanceKitFiles::cms_defaultThemeName, &AppearanceKitFiles::makeDefaultTheme},
		{AppearanceKitFiles::cms_animationStateModifierTableName, &AppearanceKitFiles::makeAnimationStateModifierTable},
		{AppearanceKitFiles::cms_clientEffectEventTableName, &AppearanceKitFiles::makeClientEffectEventTable},
		{ClientPropertyKitFiles::cms_overheadTextTableName, &ClientPropertyKitFiles::makeOverheadTextTable},
		{ClientPropertyKitFiles::cms_defaultOverheadTextTemplateName, &ClientPropertyKitFiles::makeDefaultOverheadTextTemplate},
		{ClientPropertyKitFiles::cms_defaultClientEffectEventTemplateName, &ClientPropertyKitFiles::makeDefaultClientEffectEventTemplate},
		{ClientPropertyKitFiles::cms_defaultTargetTemplateName, &ClientPropertyKitFiles::makeDefaultTargetTemplate},
		{ClientPropertyKitFiles::cms_samplePlayerNameTemplateName, &ClientPropertyKitFiles::makeSamplePlayerNameTemplate},
		{ClientPropertyKitFiles::cms_sampleShadowBlobTemplateName, &ClientPropertyKitFiles::makeSampleShadowBlobTemplate},
		{CutsceneKitFiles::cms_defaultCutsceneName, &CutsceneKitFiles::makeDefaultCutscene},
		{ClientEffectKitFiles::cms_defaultClientEffectName, &ClientEffectKitFiles::makeDefaultClientEffect},
		};
		// The shaders, their effects and pixel and vertex shaders, and the default geometry.
		all.insert(all.end(), ShaderKitFiles::getFiles().begin(), ShaderKitFiles::getFiles().end());
		// The user interface's blend modes and colours.
		all.insert(all.end(), UserInterfaceKitFiles::getFiles().begin(), UserInterfaceKitFiles::getFiles().end());
		// The default image atlas and icon, and the frame styles.
		all.insert(all.end(), ImageKitFiles::getFiles().begin(), ImageKitFiles::getFiles().end());
		// The icons of the items, vendor categories, platinum vendor and dungeons, and their atlas.
		all.insert(all.end(), IconKitFiles::getFiles().begin(), IconKitFiles::getFiles().end());
		// The sample character and prop.
		all.insert(all.end(), SampleKitFiles::getFiles().begin(), SampleKitFiles::getFiles().end());
		// The creatures' con table and pages, and the sample creature.
		all.insert(all.end(), ClientGameKitFiles::getCreatureFiles().begin(), ClientGameKitFiles::getCreatureFiles().end());
		// Each append calls its getter twice, once for begin and once for end, so each getter must
		// return the same lasting container both times; two separate copies would give iterators
		// into different vectors. The appended lists follow the table's own rows, so their files
		// are written and checked after all of those.
		all.insert(all.end(), SampleKitFiles::getCreatureFiles().begin(), SampleKitFiles::getCreatureFiles().end());
		// What the sample character wears.
		all.insert(all.end(), WornEquipmentKitFiles::getFiles().begin(), WornEquipmentKitFiles::getFiles().end());
		// The platinum vendor and the items of the shop.
		all.insert(all.end(), StoreKitFiles::getShopFiles().begin(), StoreKitFiles::getShopFiles().end());
		// The status screen's vendors and what they sell.
		all.insert(all.end(), StoreKitFiles::getStorefrontFiles().begin(), StoreKitFiles::getStorefrontFiles().end());
		// Returning the named local moves it into files, or builds it there in place, so the list
		// is not copied.
		return all;
	}();
	// Every caller gets a reference to this one list, which nothing here changes after the first
	// call.
	return files;
}
