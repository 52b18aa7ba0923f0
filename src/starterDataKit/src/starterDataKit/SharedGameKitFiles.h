#ifndef INCLUDED_SharedGameKitFiles_H
#define INCLUDED_SharedGameKitFiles_H

#include "shared/core/Types.h"

#include <string>
#include <utility>
#include <vector>

// The game library's files of the starter data kit: the shared game configuration with every
// value at its default, one region and one newbie dungeon (the table refuses a file without
// one), a game event table of a few events, and the name tables: account and character
// flags, account first events, the character options (the well-known ones among them),
// classes, emotes, gold tracking categories and one cluster; the default advancement and
// attribute tables, one character kind of the sample player object template and the class
// "warrior", a few filtered words, the guild ranks leader, officer and member, one
// leaderboard, two achievements in one of two display categories, two teams, two titles and
// a few server-tracked events and zone flags (no subscription table, which may be missing);
// the item tables: a few equipment slots (one a system slot), two rarities, one marketing
// category, one occlusion slot with the default slot-occlusion template, and a wearable
// table of its header alone; the default motion template (the sample player walks by it) and
// the default scripted motion (six curves without points); the default death effect and kill
// credit, and a power-up table of the two capture-the-flag flags; the statistic table and the
// default statistic derivation; the default bark (no line), the default conversation (no
// line), the default AI behaviour graph (one idle state) and one usable condition category; one loot category, the default loot and level loot tables, deferred loot switched off, the default item pack; a few ability effect categories and ability timers; the default skill.
namespace SharedGameKitFiles
{
	char const * const cms_configurationName = "system/shared_game_config.xml";
	char const * const cms_gameEventTableName = "system/gameevent_table.xml";

	char const * const cms_accountFirstEventTableName = "system/accountfirstevent_table.xml";
	char const * const cms_accountFlagTableName = "system/accountflag_table.xml";
	char const * const cms_achievementDisplayCategoryTableName = "system/achievement_display_category_table.xml";
	char const * const cms_achievementTableName = "system/achievement_table.xml";
	char const * const cms_advancementTableName = "advancement/default.adv";
	char const * const cms_attributeTableName = "attribute/default.atr";
	char const * const cms_characterCreationTableName = "system/charactercreation_table.xml";
	char const * const cms_characterFlagTableName = "system/characterflag_table.xml";
	char const * const cms_characterOptionTableName = "system/character_options.xml";
	char const * const cms_classTableName = "system/class_table.xml";
	char const * const cms_clusterTableName = "system/cluster_table.xml";
	char const * const cms_contentFilterName = "system/content_filter.tab";
	char const * const cms_emoteTableName = "system/emote_table.xml";
	char const * const cms_equipmentSlotTableName = "system/equipmentslot_table.xml";
	char const * const cms_goldTrackingCategoryTableName = "system/gold_tracking_category_table.xml";
	char const * const cms_guildRankTableName = "system/guild_rank.tab";
	char const * const cms_itemMarketingCategoryTableName = "system/item_marketing_category_table.xml";
	char const * const cms_itemRarityTableName = "system/itemrarity_table.xml";
	char const * const cms_leaderboardTableName = "system/leaderboard_table.xml";
	char const * const cms_serverTrackedEventTableName = "system/server_tracked_event_table.xml";
	char const * const cms_teamTableName = "system/team_table.xml";
	char const * const cms_titleTableName = "system/title_table.xml";
	// The titles, {id, text}: the sample character has earned both.
	char const * const cms_titles[][2] = {{"title_newcomer", "the Newcomer"}, {"title_trader", "the Trader"}};
	char const * const cms_tutorialTableName = "system/tutorial_table.xml";
	// The tutorial's one category, a character option of its own (default 0: nobody is in it
	// until the zone server says): the heads-up page shown, then a joystick move.
	char const * const cms_tutorialCategoryName = "first_steps";
	char const * const cms_tutorialPageStageName = "first_steps_look";
	char const * const cms_tutorialPageName = "ui/hud/hud.uip";
	char const * const cms_tutorialMoveStageName = "first_steps_move";
	char const * const cms_zoneFlagTableName = "system/zoneflag_table.xml";
	char const * const cms_occlusionSlotTableName = "system/occlusionslot_table.xml";
	char const * const cms_slotOcclusionTemplateName = "property/occlusion/default.occ";
	char const * const cms_inventoryTemplateName = "property/inventory/default.inv";
	char const * const cms_motionTemplateName = "property/motion/default.mpc";
	char const * const cms_scriptedMotionTemplateName = "property/scriptedmotion/default.mps";
	char const * const cms_deathEffectTemplateName = "property/deatheffect/default.dfx";
	char const * const cms_killCreditTemplateName = "property/killcredit/default.kcp";
	char const * const cms_powerupTableName = "system/powerup_table.xml";
	char const * const cms_wearableTableName = "system/wearable_table.tab";
	char const * const cms_statisticTableName = "system/statistic_table.xml";
	char const * const cms_statisticDerivationName = "property/derivation/default.sdv";
	char const * const cms_defaultBarkName = "bark/default.brk";
	char const * const cms_defaultConversationName = "property/conversation/default.cnv";
	char const * const cms_defaultAiBehaviorGraphName = "aibehaviorgraph/default.abg";
	char const * const cms_aiPropertyTemplateName = "property/ai/default.aip";
	char const * const cms_usableConditionCategoryTableName = "system/usable_condition_category_table.xml";
	char const * const cms_lootCategoryTableName = "system/lootcategory_table.xml";
	char const * const cms_defaultLootTableName = "loot/default.ltb";
	char const * const cms_defaultLevelLootTableName = "levelloot/default.llt";
	char const * const cms_deferredLootTableName = "system/deferred_loot_table.xml";
	char const * const cms_defaultItemPackName = "itempack/default.ipk";
	char const * const cms_abilityEffectCategoryTableName = "system/abilityeffectcategory_table.xml";
	char const * const cms_abilityTimerTableName = "system/abilitytimer_table.xml";
	char const * const cms_defaultAbilityEffectName = "abilityeffect/default.aet";
	char const * const cms_defaultAbilityTemplateName = "ability/default.abt";
	char const * const cms_defaultItemTemplateName = "item/default.itm";
	char const * const cms_chooseTeamAbilityEffectName = "abilityeffect/system/chooseteam.aet";
	char const * const cms_combatAbilityEffectName = "abilityeffect/system/combat.aet";
	char const * const cms_deathAbilityEffectName = "abilityeffect/system/death.aet";
	char const * const cms_reviveAbilityEffectName = "abilityeffect/system/revive.aet";
	char const * const cms_revengeAbilityEffectName = "abilityeffect/system/revenge.aet";
	// What a creature's AI puts on it when it gives up a chase (the configuration names it).
	char const * const cms_leashAbilityEffectName = "abilityeffect/system/leash.aet";
	// The two capture-the-flag flags: power-ups of the power-up table, each giving its effect
	// of the "flag" category.
	char const * const cms_redFlagPowerupName = "red_flag";
	char const * const cms_blueFlagPowerupName = "blue_flag";
	char const * const cms_redFlagAbilityEffectName = "abilityeffect/system/flag_red.aet";
	char const * const cms_blueFlagAbilityEffectName = "abilityeffect/system/flag_blue.aet";
	char const * const cms_defaultSkillName = "skill/default.skl";

	std::string makeConfiguration();
	// The same with one switch or number of the "DATA" chunk, by its value name, changed.
	std::string makeConfigurationChanging(char const * name, float number);
	// The same with several of them changed, and texts too.
	std::string makeConfigurationChanging(std::vector<std::pair<char const *, float>> const & changes, std::vector<std::pair<char const *, char const *>> const & textChanges = {});
	std::string makeGameEventTable();
	std::string makeAccountFirstEventTable();
	std::string makeAccountFlagTable();
	std::string makeAchievementDisplayCategoryTable();
	std::string makeAchievementTable();
	std::string makeAdvancementTable();
	std::string makeAttributeTable();
	std::string makeCharacterCreationTable();
	std::string makeCharacterFlagTable();
	std::string makeCharacterOptionTable();
	std::string makeClassTable();
	std::string makeClusterTable();
	std::string makeContentFilter();
	std::string makeEmoteTable();
	std::string makeGoldTrackingCategoryTable();
	std::string makeGuildRankTable();
	std::string makeLeaderboardTable();
	std::string makeServerTrackedEventTable();
	std::string makeTeamTable();
	std::string makeTitleTable();
	// Version "0001" without entries or categories: an entry would need a monitor kind the
	// client does not register yet.
	std::string makeTutorialTable();
	std::string makeZoneFlagTable();
	std::string makeEquipmentSlotTable();
	std::string makeItemRarityTable();
	std::string makeItemMarketingCategoryTable();
	std::string makeOcclusionSlotTable();
	std::string makeSlotOcclusionTemplate();
	std::string makeInventoryTemplate();
	// An item of that name taking the slots and wearing the wearables, with the description
	// and icon given (none by default), nothing more.
	std::string makeItemTemplate(char const * name, std::vector<char const *> const & slots, std::vector<char const *> const & wearables, char const * description = "", char const * icon = "", int32 level = 1, uint32 classCrc = 0);
	std::string makeMotionTemplate();
	std::string makeScriptedMotionTemplate();
	// No entry.
	std::string makeDeathEffectTemplate();
	// Version "0001", both flags clear.
	std::string makeKillCreditTemplate();
	// The two flags, each with its effect and no object template.
	std::string makePowerupTable();
	std::string makeWearableTable();
	// Version "0001" with the built-in prefix and display names.
	std::string makeStatisticTable();
	// Three zero records: no attribute is worth anything.
	std::string makeStatisticDerivation();
	std::string makeDefaultBark();
	std::string makeDefaultConversation();
	// No allowed ability, one idle state of id 1 where the graph starts, no transition.
	std::string makeDefaultAiBehaviorGraph();
	// Version "0009", every value its default, no ability and no conditional action.
	std::string makeAiPropertyTemplate();
	// The same with a display name over the creature.
	std::string makeNamedAiPropertyTemplate(char const * displayName);
	std::string makeUsableConditionCategoryTable();
	// One category, "default".
	std::string makeLootCategoryTable();
	// The loot table list's fallback: no cash, no potions, no item list.
	std::string makeDefaultLootTable();
	// The level loot table list's fallback: the default loot table from level 1.
	std::string makeDefaultLevelLootTable();
	// Version "0004" with deferred loot and deferred cash both off.
	std::string makeDeferredLootTable();
	// The item pack list's fallback: a "0004" pack that grants nothing.
	std::string makeDefaultItemPack();
	std::string makeAbilityEffectCategoryTable();
	std::string makeAbilityTimerTable();
	// Ability effects without statistics or actions, each of its own duration and stacking:
	// the death effect must be a file of its own, or the default would kill.
	std::string makeDefaultAbilityEffect();
	// A "0040" ability that waits a second and does nothing.
	std::string makeDefaultAbilityTemplate();
	// What a "0040" ability of the kit says beyond the default's: its display name, whether
	// it targets enemies, its range, its wait and the damage of its one damage action (none
	// without damage).
	struct AbilityValues
	{
		char const * displayName;
		bool targetEnemy;
		float range;
		float waitTime;
		float damage;
	};
	std::string makeAbilityTemplate(AbilityValues const & values);
	// The item template list's fallback: a plain item of any class, without slots.
	std::string makeDefaultItemTemplate();
	// A plain item of any class, without slots and worth nothing, with its name, description
	// and icon.
	std::string makeDescribedItemTemplate(char const * name, char const * description, char const * icon);
	std::string makeChooseTeamAbilityEffect();
	std::string makeCombatAbilityEffect();
	std::string makeDeathAbilityEffect();
	std::string makeReviveAbilityEffect();
	std::string makeRevengeAbilityEffect();
	std::string makeLeashAbilityEffect();
	// Either flag's effect: category "flag", held until removed.
	std::string makeFlagAbilityEffect();
	// A "0007" skill of one passive rank without an effect, with a passive description.
	std::string makeDefaultSkill();
}

#endif
