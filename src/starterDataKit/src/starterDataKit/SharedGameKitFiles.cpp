/*
 * Builds the shared game kit's data files, each returned as a std::string. Text tables are
 * returned as tab-separated literals. Every other file comes from StarterDataKit::makeDataFile,
 * given a lambda that writes nested forms and chunks through DataFileWriteInterface: a root tag,
 * then a version form or chunk. Each insertForm or insertChunk is closed by the matching exitForm
 * or exitChunk in reverse order. The configuration is generated from a table of values that
 * callers can override by name, and the ability effects share one builder. The item and ability
 * templates take parameters, and names from the other kit headers tie these files to the rest of
 * the kit.
 */
#include "starterDataKit/SharedGameKitFiles.h"

#include "starterDataKit/SampleKitFiles.h"
#include "starterDataKit/StarterDataKit.h"
#include "starterDataKit/StoreKitFiles.h"
#include "starterDataKit/TutorialKitFiles.h"
#include "starterDataKit/WornEquipmentKitFiles.h"

#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"
#include "shared/math/PiecewiseLinearCurve.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace SharedGameKitFilesNamespace
{
	// One value of the configuration's DATA chunk, in the chunk's order: a switch, a whole
	// number, a float or a text.
	struct ConfigurationValue
	{
		// Selects the writer call: 'b' writes a bool and 'i' an int32, both taken from number, and
		// 'f' writes number as a float. Any other character, 's' in the table, writes text.
		char type;
		// Written as the value's field name, and compared by exact string equality with the names
		// passed to makeConfigurationChanging.
		char const * name;
		// Holds every non-text value as a float. 9999999 for maximumCash is below 16777216 (2^24),
		// so it survives the float and the int32 cast exactly.
		float number;
		// Read only for text entries; the other entries leave it null.
		char const * text;
	};

	// The DATA chunk is written in this array's order with no count or index, so an entry's
	// position here is its position in the file.
	ConfigurationValue const cs_configurationValues[] = {
		{'b', "accountVerificationSupported", 1, nullptr},
		{'b', "grantingSkillsOfAllLevels", 0, nullptr},
		{'b', "autoAttackEnabled", 1, nullptr},
		{'i', "attributePointsPerLevel", 5, nullptr},
		{'i', "maximumLevel", 25, nullptr},
		{'i', "joinLevelRange", 5, nullptr},
		{'i', "maximumCash", 9999999, nullptr},
		{'i', "maximumHealthPotions", 9999, nullptr},
		{'i', "maximumManaPotions", 9999, nullptr},
		{'i', "maximumActiveQuests", 3, nullptr},
		{'i', "maximumAuctionSlots", 250, nullptr},
		{'i', "maximumInventorySlots", 250, nullptr},
		{'i', "maximumStashSlots", 250, nullptr},
		{'i', "removedItemHistorySize", 5, nullptr},
		{'i', "numberOfSkillSlots", 12, nullptr},
		{'i', "maximumTradeItems", 4, nullptr},
		{'i', "respecAttributePointsPlatinumCost", 2, nullptr},
		{'i', "customizationPlatinumCost", 10, nullptr},
		{'i', "numberOfLoadouts", 4, nullptr},
		{'i', "numberOfAttributeBuilds", 4, nullptr},
		{'i', "noExperienceLevelDifference", 3, nullptr},
		{'i', "respecSkillPointsPlatinumCost", 2, nullptr},
		{'i', "revivePlatinumCost", 1, nullptr},
		{'i', "revengePlatinumCost", 5, nullptr},
		{'i', "maximumChatLength", 240, nullptr},
		{'i', "levelRequirementAllowance", 0, nullptr},
		{'i', "maximumReferrals", 3, nullptr},
		{'i', "defaultIterationBuyOffPrice", 5, nullptr},
		{'i', "defaultTimerBuyOffPrice", 5, nullptr},
		{'i', "defaultPlayerLimit", 5, nullptr},
		// Degrees.
		{'f', "turnSlowdownMinimumAngle", 0.0f, nullptr},
		{'f', "turnSlowdownMaximumAngle", 45.0f, nullptr},
		{'f', "turnSlowdownSpeedFactor", 0.0f, nullptr},
		{'b', "targetSelectedBeforeAttack", 1, nullptr},
		{'f', "auctionListingFeeRate", 0.05f, nullptr},
		{'s', "leashAbilityEffect", 0, SharedGameKitFiles::cms_leashAbilityEffectName},
		{'f', "chargeEffectDelay", 0.3f, nullptr},
		{'s', "hudAbilityName", 0, SampleKitFiles::cms_powerAbilityName},
		{'s', "weaponDescriptionFormat", 0, ""},
		{'s', "missionGoalDescriptionFormat", 0, ""},
		{'f', "reducedCashRewardMultiplier", 0.5f, nullptr},
		{'f', "reducedExperienceRewardMultiplier", 0.0f, nullptr},
		{'b', "missionGoalSequenceEnabled", 0, nullptr},
		{'s', "lastCheckpointName", 0, "last_checkpoint"},
	};

	// Maps one table entry onto the writer call that its type character selects.
	void writeConfigurationValue(DataFileWriteInterface & writer, ConfigurationValue const & value)
	{
		switch (value.type)
		{
		// Any non-zero number is true, so an override of 0.5 for a switch still writes true.
		case 'b': writer.writeBool(value.number != 0.0f, value.name); break;
		// The cast truncates toward zero, so an override of 2.7 for a whole number writes 2.
		case 'i': writer.writeInt32(static_cast<int32>(value.number), value.name); break;
		case 'f': writer.writeFloat(value.number, value.name); break;
		// Also reached by any unknown type character, which then writes text, null for a non-text
		// entry.
		default: writer.writeString(value.text, value.name); break;
		}
	}

	// Opens a chunk and closes it at once, so the tag is present with no data inside.
	void writeEmptyChunk(DataFileWriteInterface & writer, Tag const tag)
	{
		writer.insertChunk(tag);
		writer.exitChunk();
	}
}

namespace SharedGameKitFilesNamespace
{
	// An ability effect of version "0017" without statistics or actions.
	std::string makeAbilityEffect(float const duration, char const * const stackType, char const * const category = "")
	{
		// Captures the three arguments by value. The lambda writes the _AET form, its version
		// form, a DATA chunk of settings, a STAT form and six list forms, then closes the version
		// and root forms.
		return StarterDataKit::makeDataFile([duration, stackType, category](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("_AET"));
			writer.insertForm(makeTag("0017"));
			writer.insertChunk(makeTag("DATA"));
			writer.writeString(category, "Category");
			writer.writeFloat(duration, "Duration");
			writer.writeFloat(0.0f, "TickDuration");
			writer.writeFloat(-1.0f, "Damage Until Cancel (-1 = never)");
			writer.writeString(stackType, "StackType");
			writer.writeBool(false, "Display Hud Icon");
			writer.writeBool(false, "Server Only");
			writer.writeString("PT_noPersist", "PersistType");
			writer.writeBool(false, "Use Target As Caster");
			writer.writeString("", "Icon");
			writer.writeString("", "ClientEffectObjectTemplate");
			// All five multipliers are written as zero. The writer is given the same field order
			// on every call.
			for (char const * const multiplier : {"ArmorMultiplier", "DamageMultiplier", "ExperienceMultiplier", "LootRerollChance", "SpeedMultiplier"})
				writer.writeFloat(0.0f, multiplier);
			writer.exitChunk();
			// The statistics form holds only an empty "0002" chunk, so the effect changes no
			// statistic.
			writer.insertForm(makeTag("STAT"));
			writeEmptyChunk(writer, makeTag("0002"));
			writer.exitForm();
			// The six lists are written empty, always in this order.
			for (Tag const list : {makeTag("AOAV"), makeTag("ROAV"), makeTag("POAV"), makeTag("AAAV"), makeTag("RAAV"), makeTag("PAAV")})
			{
				writer.insertForm(list);
				writer.exitForm();
			}
			// Closes the version form "0017", then the root form _AET.
			writer.exitForm();
			writer.exitForm();
		});
	}
}

using namespace SharedGameKitFilesNamespace;

std::string SharedGameKitFiles::makeConfiguration()
{
	// A null name adds no override, so the file matches cs_configurationValues exactly.
	return makeConfigurationChanging(nullptr, 0.0f);
}

std::string SharedGameKitFiles::makeConfigurationChanging(char const * const name, float const number)
{
	std::vector<std::pair<char const *, float>> changes;
	// Only a non-null name becomes an override. For example, ("maximumLevel", 30) makes the chunk
	// write 30 where the table has 25.
	if (name)
		changes.emplace_back(name, number);
	// Passes only the numeric list; the text list keeps the overload's default.
	return makeConfigurationChanging(changes);
}

std::string SharedGameKitFiles::makeConfigurationChanging(std::vector<std::pair<char const *, float>> const & changes, std::vector<std::pair<char const *, char const *>> const & textChanges)
{
	// Captures both lists by reference. They are only read while the lambda runs.
	return StarterDataKit::makeDataFile([&changes, &textChanges](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("SHCF"));
		writer.insertForm(makeTag("0044"));
		writer.insertChunk(makeTag("DATA"));
		// Each entry is copied, so overrides change the copy and never the shared table.
		for (ConfigurationValue value : cs_configurationValues)
		{
			// Every matching change is applied in list order, so if a name appears twice the later
			// number wins. A name that matches no entry is dropped silently. A number given for a
			// text entry changes nothing, because text entries are written from text.
			for (std::pair<char const *, float> const & change : changes)
				if (std::string(value.name) == change.first)
					value.number = change.second;
			// Text changes show only on text entries. On a switch, whole number or float the new
			// text is stored but not written.
			for (std::pair<char const *, char const *> const & change : textChanges)
				if (std::string(value.name) == change.first)
					value.text = change.second;
			writeConfigurationValue(writer, value);
		}
		writer.exitChunk();
		// No dungeon object property tags and no second tags.
		writeEmptyChunk(writer, makeTag("RCHP"));
		writeEmptyChunk(writer, makeTag("STGP"));
		// The auction settings are fixed and cannot be overridden through the change lists.
		writer.insertChunk(makeTag("AUCT"));
		writer.writeInt32(86400, "duration");
		writer.writeInt32(1000, "baseFee");
		writer.exitChunk();
		writer.insertChunk(makeTag("REGN"));
		writer.writeString("default", "region");
		writer.exitChunk();
		// The chunk points at the tutorial dungeon file under the key "tutorial", with no second
		// name.
		writer.insertChunk(makeTag("NOOB"));
		writer.writeString("tutorial", "key");
		writer.writeString("", "secondName");
		writer.writeString("dungeon/tutorial.dng", "dungeonName");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeGameEventTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		// All event names sit back to back in one version chunk, with no count before them.
		writer.insertForm(makeTag("GEVT"));
		writer.insertChunk(makeTag("0000"));
		for (char const * const name : {"character_created", "tutorial_completed", "dungeon_completed"})
			writer.writeString(name, "name");
		writer.exitChunk();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeAccountFirstEventTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		// Unlike the event table, each event gets its own DATA chunk inside the version form, and
		// every one is enabled.
		writer.insertForm(makeTag("AFET"));
		writer.insertForm(makeTag("0000"));
		for (char const * const name : {"first_login", "first_dungeon_completed", "first_purchase"})
		{
			writer.insertChunk(makeTag("DATA"));
			writer.writeString(name, "name");
			writer.writeBool(true, "enabled");
			writer.exitChunk();
		}
		writer.exitForm();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeAccountFlagTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		// All the flag names sit back to back in one version chunk.
		writer.insertForm(makeTag("AFLG"));
		writer.insertChunk(makeTag("0000"));
		for (char const * const name : {"_logExpandedZoneTransfers", "tutorial_skipped", "premium_emotes"})
			writer.writeString(name, "flag");
		writer.exitChunk();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeCharacterFlagTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		// Two chunks under version "0001": two flags in PRST and one in NPST.
		writer.insertForm(makeTag("CFLG"));
		writer.insertForm(makeTag("0001"));
		writer.insertChunk(makeTag("PRST"));
		for (char const * const name : {"tutorial_completed", "town_visited"})
			writer.writeString(name, "flag");
		writer.exitChunk();
		writer.insertChunk(makeTag("NPST"));
		writer.writeString("in_dungeon", "flag");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeCharacterOptionTable()
{
	// One row of the option table: its name, its default value and its sharing byte.
	struct Option
	{
		char const * name;
		uint32 defaultValue;
		int8 sharing;
	};
	// The options the game's code asks for by name.
	static Option const s_options[] = {
		{"disable_xp_gain", 0, 0},
		{"regional_location", 0, 0},
		{"auto_advancement", 1, 0},
		{"reject_gifts", 0, 0},
		{"reject_guild_invites", 0, 0},
		{"disable_guild_chat", 0, 0},
		{"display_overhead_info_self", 1, 0},
		{"display_overhead_info_other", 1, 1},
		{"selected_campaign", 0, 0},
		{"selected_mission_tag", 0, 0},
		// Named like the equipment slot it hides.
		{"head", 0, 0},
		// The tutorial's category: its current stage.
		{cms_tutorialCategoryName, 0, 0},
	};
	// Each option writes four fields in a fixed order, and the "flag" field is true for every
	// option.
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("COPT"));
		writer.insertChunk(makeTag("0003"));
		for (Option const & option : s_options)
		{
			writer.writeString(option.name, "name");
			writer.writeUint32(option.defaultValue, "defaultValue");
			writer.writeBool(true, "flag");
			writer.writeInt8(option.sharing, "sharing");
		}
		writer.exitChunk();
		writer.exitForm();
	});
}

// A header row, then levels 1 to 3: experience to the next level, total skill points, no
// skills and one strength point a level.
std::string SharedGameKitFiles::makeAdvancementTable()
{
	// The header and every row have eight tab-separated fields. In each row the skill and
	// autoSkills fields are empty, and experience doubles from 100 to 200 to 400.
	return "first\texperience\tskillPoints\tskill\tstrength\tdexterity\tintelligence\tautoSkills\n"
		"0\t100\t1\t\t1\t0\t0\t\n"
		"0\t200\t2\t\t1\t0\t0\t\n"
		"0\t400\t3\t\t1\t0\t0\t\n";
}

std::string SharedGameKitFiles::makeAttributeTable()
{
	// One data row under eight headers: 1 in value0 and 1.0 in value4, zero elsewhere.
	return "value0\tvalue1\tvalue2\tvalue3\tvalue4\tvalue5\tvalue6\tvalue7\n"
		"1\t0\t0\t0\t1.0\t0\t0\t0\n";
}

// One character kind: the sample player, of the class "warrior", with nothing to customise.
std::string SharedGameKitFiles::makeCharacterCreationTable()
{
	// Three forms deep (CHAR, version, CLAS). One class DATA chunk is followed by the item,
	// customisation, quest and description sections.
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("CHAR"));
		writer.insertForm(makeTag("0014"));
		writer.insertForm(makeTag("CLAS"));
		writer.insertChunk(makeTag("DATA"));
		// The same player template serves as both the object template and the UI scene template.
		writer.writeString(SampleKitFiles::cms_playerObjectTemplateName, "ObjectTemplate");
		writer.writeString(SampleKitFiles::cms_playerObjectTemplateName, "ui scene .obt");
		writer.writeString("", "Deal Of The Day Vendor");
		// The premium vendor fills both vendor fields; the deal-of-the-day vendor is left empty.
		writer.writeString(StoreKitFiles::cms_premiumVendorName, "Premium Character Vendor");
		writer.writeString(StoreKitFiles::cms_premiumVendorName, "Lobby Premium Character Vendor");
		writer.writeString("warrior", "Class Name");
		writer.writeString("", "Icon");
		writer.writeInt32(0, "Cash");
		writer.writeInt32(3, "Health Potions");
		writer.writeInt32(3, "Mana Potions");
		writer.exitChunk();
		// The item chunk, customisation form and quest chunk are written empty, so the class
		// starts with no items, customisations or quests.
		writer.insertChunk(makeTag("ITEM"));
		writer.exitChunk();
		writer.insertForm(makeTag("CUST"));
		writer.exitForm();
		writer.insertChunk(makeTag("QEST"));
		writer.exitChunk();
		writer.insertChunk(makeTag("DESC"));
		writer.writeString("A fighter of the front line.", "Line");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeClassTable()
{
	// Each class writes its name followed by a false "hidden" switch.
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("CLAS"));
		writer.insertChunk(makeTag("0001"));
		for (char const * const name : {"warrior", "mage", "ranger"})
		{
			writer.writeString(name, "class");
			writer.writeBool(false, "hidden");
		}
		writer.exitChunk();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeClusterTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		// One cluster named "local" at order 0.
		writer.insertForm(makeTag("CLUT"));
		writer.insertForm(makeTag("0001"));
		writer.insertForm(makeTag("CLUS"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeString("local", "name");
		writer.writeInt32(0, "order");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
	});
}

// One word a row, no header.
std::string SharedGameKitFiles::makeContentFilter()
{
	return "badword\nfoulword\n";
}

std::string SharedGameKitFiles::makeEmoteTable()
{
	// Each emote writes three strings in this order: an empty icon, an empty auxiliary name, then
	// its name.
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("EMOT"));
		writer.insertForm(makeTag("0000"));
		// The free group only.
		writer.insertChunk(makeTag("FGRP"));
		for (char const * const name : {"wave", "cheer"})
		{
			writer.writeString("", "icon");
			writer.writeString("", "auxiliaryName");
			writer.writeString(name, "name");
		}
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeGoldTrackingCategoryTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		// EDTR holds the categories that can be chosen by name.
		writer.insertForm(makeTag("GTCT"));
		writer.insertForm(makeTag("0003"));
		writer.insertChunk(makeTag("EDTR"));
		for (char const * const name : {"quest_reward", "scripted_reward"})
			writer.writeString(name, "category");
		writer.exitChunk();
		// One name for each of the game's eleven fixed bookings, in slot order.
		writer.insertChunk(makeTag("SERV"));
		for (char const * const name : {"loot", "vendor_sale", "vendor_purchase", "trade", "auction_fee", "auction_sale", "auction_purchase", "mail", "respec", "revive", "crafting"})
			writer.writeString(name, "category");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

// A header row, then name, persistence key, sort key and the nine permission columns.
std::string SharedGameKitFiles::makeGuildRankTable()
{
	// The header and every row have twelve fields. Only the leader can transfer leadership, and
	// the member can do none of the five named actions. The four flag columns are zero in every
	// row.
	return "name\tpersistence_key\tsort_key\tpromote\tdemote\ttransfer_leadership\tinvite\tkick\tflag6\tflag7\tflag8\tflag9\n"
		"leader\t0\t0\t1\t1\t1\t1\t1\t0\t0\t0\t0\n"
		"officer\t1\t1\t1\t1\t0\t1\t1\t0\t0\t0\t0\n"
		"member\t2\t2\t0\t0\t0\t0\t0\t0\t0\t0\t0\n";
}

std::string SharedGameKitFiles::makeLeaderboardTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		// One leaderboard under one overall label, with no minimum level.
		writer.insertForm(makeTag("LEAT"));
		writer.insertForm(makeTag("0002"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeString("All Classes", "overall label");
		writer.exitChunk();
		writer.insertChunk(makeTag("INFO"));
		writer.writeString("experience", "Leaderboard");
		writer.writeString("Heroes", "Category");
		writer.writeString("The most experienced characters.", "Description");
		writer.writeString("Experience", "Header");
		writer.writeInt32(0, "Minimum Character Level (will cap at level cap)");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeTutorialTable()
{
	// Passes the work to the tutorial kit, which owns this table.
	return TutorialKitFiles::makeTutorialTable();
}

std::string SharedGameKitFiles::makeAchievementDisplayCategoryTable()
{
	// Two categories. The achievement table below uses "combat" for both of its rows.
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("ADCT"));
		writer.insertForm(makeTag("0000"));
		writer.insertChunk(makeTag("DATA"));
		for (char const * const name : {"combat", "exploration"})
			writer.writeString(name, "Achievement Display Category");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

// Two achievements, one of each entry version, both in the display category "combat" of the
// table above (the status screen's page shows one category); the first plays the
// client-effect event "levelUp" when granted.
std::string SharedGameKitFiles::makeAchievementTable()
{
	// One achievement: its entry version, names and text, its category fields, and its point and
	// gold rewards.
	struct Row
	{
		char const * version;
		char const * id;
		char const * displayName;
		char const * description;
		char const * displayCategory;
		char const * category;
		int32 points;
		int32 gold;
	};
	static Row const s_rows[] = {
		{"0005", "first_blood", "First Blood", "Defeat your first foe.", "combat", "AC_killsPve", 10, 100},
		{"0004", "explorer", "Explorer", "Finish your first mission.", "combat", "AC_mission", 5, 0},
	};
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("ACHT"));
		writer.insertForm(makeTag("0004"));
		for (Row const & row : s_rows)
		{
			// The row's version string alone decides both the form version and the extra field.
			// Any value other than "0005" writes a "0004" entry.
			bool const withEffect = std::string(row.version) == "0005";
			writer.insertForm(makeTag("ACHD"));
			// Each achievement is an ACHD form wrapping a version form with three chunks: DATA,
			// RWRD and ACHC.
			writer.insertForm(withEffect ? makeTag("0005") : makeTag("0004"));
			writer.insertChunk(makeTag("DATA"));
			writer.writeString(row.id, "Achievement Id");
			writer.writeString(row.displayName, "Achievement Display Name");
			writer.writeString("", "Achievement Display Icon");
			writer.writeString(row.description, "Achievement Description");
			writer.writeString(row.displayCategory, "Achievement Display Category");
			// Only version "0005" entries carry this field, so it must stay out of "0004" entries.
			if (withEffect)
				writer.writeString("levelUp", "Grant Client Effect Event");
			writer.exitChunk();
			// Rewards: points and gold from the row; the item and title are empty and the level is
			// 0.
			writer.insertChunk(makeTag("RWRD"));
			writer.writeInt32(row.points, "achievement points");
			writer.writeString("", "item");
			writer.writeInt32(0, "level (for xp)");
			writer.writeInt32(row.gold, "gold");
			writer.writeString("", "title");
			writer.exitChunk();
			writer.insertChunk(makeTag("ACHC"));
			writer.writeString(row.category, "Achievement Category");
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
		}
		writer.exitForm();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeServerTrackedEventTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		// Three event names sit back to back in one version chunk.
		writer.insertForm(makeTag("STET"));
		writer.insertChunk(makeTag("0000"));
		for (char const * const name : {"opened_inventory", "opened_map", "used_potion"})
			writer.writeString(name, "eventName");
		writer.exitChunk();
		writer.exitForm();
	});
}

// Red and blue, without indicators.
std::string SharedGameKitFiles::makeTeamTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("TEAT"));
		writer.insertForm(makeTag("0000"));
		// Each team gets its own DATA chunk, written in this order.
		std::pair<char const *, uint32> const teams[] = {{"red", 0xFFE03030u}, {"blue", 0xFF3060E0u}};
		for (auto const & [name, color] : teams)
		{
			writer.insertChunk(makeTag("DATA"));
			writer.writeString(name, "Team");
			writer.writeString("", "Indicator ObjectTemplate");
			writer.writeUint32(color, "Color");
			writer.exitChunk();
		}
		writer.exitForm();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeTitleTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("TTBL"));
		writer.insertForm(makeTag("0000"));
		// Each entry of cms_titles is read as a pair: index 0 is the id and index 1 the title
		// text.
		for (auto const & title : cms_titles)
		{
			writer.insertChunk(makeTag("DATA"));
			writer.writeString(title[0], "id");
			writer.writeString(title[1], "title");
			writer.exitChunk();
		}
		writer.exitForm();
		writer.exitForm();
	});
}

// The first is the default zone flag.
std::string SharedGameKitFiles::makeZoneFlagTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("ZFLG"));
		writer.insertChunk(makeTag("0000"));
		// Five flags; the last two are named by the tutorial kit, so that kit and this table agree
		// on them.
		for (char const * const name : {"gate_open", "boss_defeated", "bridge_lowered", TutorialKitFiles::cms_swipeZoneFlag, TutorialKitFiles::cms_mapZoneFlag})
			writer.writeString(name, "ZoneFlag");
		writer.exitChunk();
		writer.exitForm();
	});
}

// The usual hand slots, body slots and one system slot that holds consumables.
std::string SharedGameKitFiles::makeEquipmentSlotTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("EQSL"));
		writer.insertForm(makeTag("0003"));
		writer.insertChunk(makeTag("DATA"));
		// "consumable" appears here among the slots and again in SYST as the system slot.
		for (char const * const name : {"mainhand", "offhand", "head", "chest", "consumable"})
			writer.writeString(name, "slot");
		writer.exitChunk();
		writer.insertChunk(makeTag("SYST"));
		writer.writeString("consumable", "slot");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeItemRarityTable()
{
	// One rarity: its name, its colour and its weight relative to the other rarities.
	struct Rarity
	{
		char const * name;
		uint32 color;
		float relativeDropFrequency;
	};
	static Rarity const s_rarities[] = {
		{"common", 0xFFFFFFFFu, 1.0f},
		{"rare", 0xFF3F7FFFu, 0.1f},
	};
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("RART"));
		writer.insertForm(makeTag("0004"));
		for (Rarity const & rarity : s_rarities)
		{
			writer.insertChunk(makeTag("RRTY"));
			writer.writeString(rarity.name, "Name");
			writer.writeUint32(rarity.color, "Color");
			// Measured against common's 1.0, rare's 0.1 is a tenth as frequent.
			writer.writeFloat(rarity.relativeDropFrequency, "Relative Drop Frequency");
			writer.writeBool(true, "Searchable");
			writer.writeFloat(1.0f, "Item Generation Damage Multiplier");
			writer.writeFloat(1.0f, "Item Generation Armor Multiplier");
			writer.exitChunk();
		}
		writer.exitForm();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeItemMarketingCategoryTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("IMCT"));
		writer.insertForm(makeTag("0000"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeString("weapon", "category");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeOcclusionSlotTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		// Two slots in one chunk; the second is the head slot named by the worn-equipment kit.
		writer.insertForm(makeTag("OCCS"));
		writer.insertChunk(makeTag("0000"));
		writer.writeString("torso", "slot");
		writer.writeString(WornEquipmentKitFiles::cms_headSlotName, "slot");
		writer.exitChunk();
		writer.exitForm();
	});
}

// Occupies and occludes nothing.
std::string SharedGameKitFiles::makeSlotOcclusionTemplate()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("SOCC"));
		writer.insertChunk(makeTag("0000"));
		writer.writeString("", "occupiedSlot");
		writer.exitChunk();
		writer.exitForm();
	});
}

// Version "0002" with the sample character's bare head as its base wearable.
std::string SharedGameKitFiles::makeInventoryTemplate()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("INVN"));
		writer.insertChunk(makeTag("0002"));
		writer.writeString(WornEquipmentKitFiles::cms_headWearableName, "wearable");
		writer.exitChunk();
		writer.exitForm();
	});
}

// Version "0001": speed 10, a whole turn a second (in degrees), radius 0.4.
std::string SharedGameKitFiles::makeMotionTemplate()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("CMOT"));
		writer.insertChunk(makeTag("0001"));
		writer.writeFloat(10.0f, "speed");
		writer.writeFloat(360.0f, "turnRate");
		writer.writeFloat(0.4f, "collisionRadius");
		writer.exitChunk();
		writer.exitForm();
	});
}

// Version "0000": the six curves (offsets, yaw, pitch, roll), each without a point.
std::string SharedGameKitFiles::makeScriptedMotionTemplate()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("SMOT"));
		writer.insertForm(makeTag("0000"));
		// Writes six default-constructed curves in turn through the curve's own write, so each is
		// the curve's empty form.
		for (int curve = 0; curve < 6; ++curve)
			PiecewiseLinearCurve<float>().write(writer);
		writer.exitForm();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeDeathEffectTemplate()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		// The version chunk is written and closed empty.
		writer.insertForm(makeTag("DFXP"));
		writer.insertChunk(makeTag("0000"));
		writer.exitChunk();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeKillCreditTemplate()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		// Both int8 fields are zero.
		writer.insertForm(makeTag("KCPT"));
		writer.insertChunk(makeTag("0001"));
		writer.writeInt8(0, "firstFlag");
		writer.writeInt8(0, "secondFlag");
		writer.exitChunk();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makePowerupTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("POWE"));
		writer.insertForm(makeTag("0000"));
		// One DATA chunk per team, pairing that team's powerup name with its flag ability effect.
		for (auto const & [name, effect] : {std::pair{cms_redFlagPowerupName, cms_redFlagAbilityEffectName}, std::pair{cms_blueFlagPowerupName, cms_blueFlagAbilityEffectName}})
		{
			writer.insertChunk(makeTag("DATA"));
			writer.writeString(name, "name");
			writer.writeString(effect, "abilityEffect");
			// No object template: the zone server shows the flag.
			writer.writeString("", "objectTemplate");
			writer.exitChunk();
		}
		writer.exitForm();
		writer.exitForm();
	});
}

// One wearer group, the sample player, and the sample character's wearables.
std::string SharedGameKitFiles::makeWearableTable()
{
	// The header's last column is the sample player's object template, followed by the
	// worn-equipment kit's rows.
	return std::string("wearable\thardpoint\tanimationStateModifier\tdefaultObjectTemplate\t") + SampleKitFiles::cms_playerObjectTemplateName + "\n" + WornEquipmentKitFiles::makeWearableRows();
}

std::string SharedGameKitFiles::makeStatisticTable()
{
	// Pairs of statistic name and short display name, written in this order.
	static char const * const s_names[][2] = {
		{"strength", "Str"}, {"dexterity", "Dex"}, {"intelligence", "Int"}, {"dodgeChance", "Dodge"}, {"hitChance", "Hit"},
		{"criticalHitChance", "Crit"}, {"health", "Health"}, {"healthRegeneration", "H/s"}, {"mana", "Mana"},
		{"manaRegeneration", "M/s"}, {"damage", "Damage"}, {"armor", "Armor"},
	};
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("STAT"));
		writer.insertChunk(makeTag("0001"));
		// The prefix comes once, before the twelve name pairs.
		writer.writeString("Base ", "baseDisplayNamePrefix");
		for (auto const & name : s_names)
		{
			writer.writeString(name[0], "name");
			writer.writeString(name[1], "displayName");
		}
		writer.exitChunk();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeStatisticDerivation()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("STDV"));
		writer.insertForm(makeTag("0000"));
		// Three STAT forms, each holding only an empty "0002" chunk.
		for (int record = 0; record < 3; ++record)
		{
			writer.insertForm(makeTag("STAT"));
			writer.insertChunk(makeTag("0002"));
			writer.exitChunk();
			writer.exitForm();
		}
		writer.exitForm();
		writer.exitForm();
	});
}

// The default popup with nothing to say and nothing done on closing.
std::string SharedGameKitFiles::makeDefaultBark()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("BRKT"));
		writer.insertForm(makeTag("0002"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeString("", "Client Effect");
		writer.writeString("", "Client Effect Target Object Template");
		writer.writeString("ui/hud/bark_popup.uip", "UI Page");
		writer.writeString("", "Portrait");
		writer.exitChunk();
		writeEmptyChunk(writer, makeTag("NAME"));
		writeEmptyChunk(writer, makeTag("BRKV"));
		writer.insertForm(makeTag("COAO"));
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
	});
}

// A conversation without lines, names or events, at the default overhead height.
std::string SharedGameKitFiles::makeDefaultConversation()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("CVNP"));
		writer.insertForm(makeTag("0008"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeInt32(0, "integerValue");
		writer.writeString("", "icon");
		writer.writeString("", "enterEvent");
		writer.writeString("", "leaveEvent");
		writer.writeFloat(2.0f, "overheadHeight");
		writer.writeString("", "focusHardpoint");
		writer.exitChunk();
		writeEmptyChunk(writer, makeTag("NAME"));
		for (Tag const items : {makeTag("NPCR"), makeTag("PRSP")})
		{
			writer.insertForm(items);
			writer.exitForm();
		}
		writer.exitForm();
		writer.exitForm();
	});
}

// One category: a use of a second and a half.
std::string SharedGameKitFiles::makeUsableConditionCategoryTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("UCCT"));
		writer.insertForm(makeTag("0000"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeString("use", "category");
		writer.writeFloat(1.5f, "duration");
		writer.writeString("Using", "use action description");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeLootCategoryTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		// One loot category, "default".
		writer.insertForm(makeTag("LCAT"));
		writer.insertChunk(makeTag("0000"));
		writer.writeString("default", "category");
		writer.exitChunk();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeDefaultLootTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		// Every chance and amount is zero, and no effect is removed.
		writer.insertForm(makeTag("LTAB"));
		writer.insertForm(makeTag("0001"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeFloat(0.0f, "cashChance");
		writer.writeInt32(0, "cashMinimum");
		writer.writeInt32(0, "cashMaximum");
		writer.writeFloat(0.0f, "potionChance");
		writer.writeInt32(0, "potionMinimum");
		writer.writeInt32(0, "potionMaximum");
		writer.writeString("", "removePersistentAbilityEffectTemplate");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeDefaultLevelLootTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		// Level 1 maps to the default loot table by its shared name.
		writer.insertForm(makeTag("LLTB"));
		writer.insertChunk(makeTag("0000"));
		writer.writeInt32(1, "level");
		writer.writeString(cms_defaultLootTableName, "table");
		writer.exitChunk();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeDeferredLootTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		// Deferred loot and its cash are both switched off.
		writer.insertForm(makeTag("DLOO"));
		writer.insertForm(makeTag("0004"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeBool(false, "enabled");
		writer.writeBool(false, "cash enabled");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeDefaultItemPack()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		// No gold or potions, no forced equipment replacement, and purchases reported.
		writer.insertForm(makeTag("IPAK"));
		writer.insertForm(makeTag("0004"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeInt32(0, "gold");
		writer.writeInt32(0, "health potions");
		writer.writeInt32(0, "mana potions");
		writer.writeBool(false, "force replace equipment");
		writer.writeBool(true, "report purchases");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeAbilityEffectCategoryTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("AECT"));
		writer.insertChunk(makeTag("0000"));
		// "flag" is the category that makeFlagAbilityEffect passes.
		for (char const * const name : {"stun", "slow", "poison", "flag", "_game_instance_ignore_level_requirement"})
			writer.writeString(name, "AbilityEffectCategory");
		writer.exitChunk();
		writer.exitForm();
	});
}

// "<unique>" is the table's own; the file lists the shared cool-downs.
std::string SharedGameKitFiles::makeAbilityTimerTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("ATMT"));
		writer.insertChunk(makeTag("0000"));
		for (char const * const name : {"global", "potion", "elixir"})
			writer.writeString(name, "AbilityTimer");
		writer.exitChunk();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeDefaultAbilityEffect()
{
	// Zero duration, and added on every application.
	return makeAbilityEffect(0.0f, "ST_addAlways");
}

std::string SharedGameKitFiles::makeDefaultItemTemplate()
{
	// The name "Item" with no slots or wearables; the other arguments keep their defaults.
	return makeItemTemplate("Item", {}, {});
}

std::string SharedGameKitFiles::makeDescribedItemTemplate(char const * const name, char const * const description, char const * const icon)
{
	// The given name, description and icon, with no slots or wearables.
	return makeItemTemplate(name, {}, {}, description, icon);
}

// Version "0015": the name, its description and icon, its level and class (1 and any by
// default), tradable and stashable, no ability, rarity or statistics; the slots and wearables
// chunks only when there are some.
std::string SharedGameKitFiles::makeItemTemplate(char const * const name, std::vector<char const *> const & slots, std::vector<char const *> const & wearables, char const * const description, char const * const icon, int32 const level, uint32 const classCrc)
{
	// Captures the two vectors by reference and the other arguments by value.
	return StarterDataKit::makeDataFile([name, &slots, &wearables, description, icon, level, classCrc](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("ITEM"));
		writer.insertForm(makeTag("0015"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeString(name, "name");
		writer.writeString(description, "description");
		writer.writeString("", "Detailed Description");
		writer.writeString(icon, "Icon");
		// Both equipped-ability fields are written empty.
		for (char const * const text : {"equipped ability", "equipped ability effect"})
			writer.writeString("", text);
		writer.writeInt32(level, "Level");
		writer.writeUint32(classCrc, "Class");
		writer.writeInt32(0, "liquidation value");
		writer.writeBool(true, "Tradable");
		writer.writeBool(true, "Stashable");
		writer.writeUint32(0, "rarity");
		writer.writeString("", "MarketingCategory");
		writer.exitChunk();
		// Each tuple holds a tag, a pointer to one of the two lists and the field name to write
		// for each entry.
		for (auto const & [tag, names, field] : {std::tuple{makeTag("EQSL"), &slots, "slot"}, std::tuple{makeTag("WEAR"), &wearables, "wearable"}})
		{
			// An empty list writes no chunk at all, so a template without wearables has no WEAR
			// chunk.
			if (names->empty())
				continue;
			writer.insertChunk(tag);
			for (char const * const each : *names)
				writer.writeString(each, field);
			writer.exitChunk();
		}
		// Both the requirements and the modifiers hold an empty STAT "0002" chunk.
		for (Tag const statistics : {makeTag("SREQ"), makeTag("SMOD")})
		{
			writer.insertForm(statistics);
			writer.insertForm(makeTag("STAT"));
			writer.insertChunk(makeTag("0002"));
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
		}
		writer.exitForm();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeDefaultAbilityTemplate()
{
	// The aggregate is filled in the declaration order of AbilityValues.
	return makeAbilityTemplate(AbilityValues{"", false, 0.0f, 1.0f, 0.0f});
}

std::string SharedGameKitFiles::makeAbilityTemplate(AbilityValues const & values)
{
	return StarterDataKit::makeDataFile([&values](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("_ABT"));
		writer.insertForm(makeTag("0040"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeString(values.displayName, "Name");
		writer.writeBool(false, "Ignorable");
		writer.writeString("", "Icon");
		writer.writeString("", "Description");
		for (char const * const flag : {"Target Enemy", "Target Friendly", "Target Npc", "Target Multi", "Can Miss", "Can Be Dodged", "Auto Attack When Cast"})
			writer.writeBool(values.targetEnemy && std::string(flag) == "Target Enemy", flag);
		writer.writeInt32(0, "Target Minimum");
		writer.writeInt32(0, "Target Maximum");
		writer.writeFloat(values.range, "Target Range");
		writer.writeFloat(360.0f, "Target Cone Width (Degrees)");
		writer.writeFloat(0.0f, "Target Area Of Effect Range");
		writer.writeString("", "Target Area Of Effect ClientEffectEvent");
		writer.writeFloat(0.0f, "Beam Width");
		writer.writeFloat(0.0f, "AutoMove Range");
		writer.writeBool(true, "Allow Cast While Moving");
		for (char const * const event : {"Caster Start Activation ClientEffectEvent", "Caster End Activation ClientEffectEvent", "Target ClientEffectEvent", "Character Flag When Ability Castable"})
			writer.writeString("", event);
		writer.exitChunk();
		// Mana cost then health cost, each a formula of the constant 0.
		for (Tag const cost : {makeTag("MCST"), makeTag("HCST")})
		{
			writer.insertForm(cost);
			writer.insertForm(makeTag("SFML"));
			writer.insertForm(makeTag("0000"));
			writer.insertChunk(makeTag("CNST"));
			writer.writeFloat(0.0f, "value");
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
		}
		// The activation is a single wait of values.waitTime.
		writer.insertForm(makeTag("ACTV"));
		writer.insertForm(makeTag("WAIT"));
		writer.insertChunk(makeTag("0000"));
		writer.writeFloat(values.waitTime, "Wait Time");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
		writer.insertForm(makeTag("ABAC"));
		// A damage of zero or less leaves ABAC as an empty form.
		if (values.damage > 0.0f)
		{
			// A health damage action of that much, neither healing the caster nor ignoring armour.
			writer.insertForm(makeTag("DAMA"));
			writer.insertForm(makeTag("0005"));
			writer.insertChunk(makeTag("DATA"));
			writer.writeBool(false, "Heal Caster");
			writer.writeBool(false, "Ignore Armor");
			writer.writeFloat(1.5f, "Critical Hit Multiplier");
			writer.exitChunk();
			// Minimum and maximum are the same value, so damage is fixed. A damage of 12 writes 12
			// for both.
			for (char const * const amount : {"Minimum Damage", "Maximum Damage"})
			{
				writer.insertForm(makeTag("SFML"));
				writer.insertForm(makeTag("0000"));
				writer.insertChunk(makeTag("CNST"));
				writer.writeFloat(values.damage, amount);
				writer.exitChunk();
				writer.exitForm();
				writer.exitForm();
			}
			writer.exitForm();
			writer.exitForm();
		}
		writer.exitForm();
		// Both effect chunks are empty.
		writeEmptyChunk(writer, makeTag("CAET"));
		writeEmptyChunk(writer, makeTag("TAET"));
		// Two empty AOBP forms, written one after the other.
		for (int list = 0; list < 2; ++list)
		{
			writer.insertForm(makeTag("AOBP"));
			writer.exitForm();
		}
		writer.exitForm();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeChooseTeamAbilityEffect()
{
	// Duration -1, replacing an existing effect of the same name.
	return makeAbilityEffect(-1.0f, "ST_replaceIfExistsByName");
}

std::string SharedGameKitFiles::makeCombatAbilityEffect()
{
	// Five seconds' duration, replacing an existing effect of the same name.
	return makeAbilityEffect(5.0f, "ST_replaceIfExistsByName");
}

std::string SharedGameKitFiles::makeDeathAbilityEffect()
{
	// Duration -1; an existing effect of the same name makes a new one ignored.
	return makeAbilityEffect(-1.0f, "ST_ignoreIfExistsByName");
}

std::string SharedGameKitFiles::makeReviveAbilityEffect()
{
	// Duration 3, replacing an existing effect of the same name.
	return makeAbilityEffect(3.0f, "ST_replaceIfExistsByName");
}

std::string SharedGameKitFiles::makeRevengeAbilityEffect()
{
	// Duration 10, replacing an existing effect of the same name.
	return makeAbilityEffect(10.0f, "ST_replaceIfExistsByName");
}

// A moment, replacing itself: the chase is given up once.
std::string SharedGameKitFiles::makeLeashAbilityEffect()
{
	// Duration 1, replacing an existing effect of the same name.
	return makeAbilityEffect(1.0f, "ST_replaceIfExistsByName");
}

// Held until the carrier drops or scores it; one at a time, so a second flag is ignored.
std::string SharedGameKitFiles::makeFlagAbilityEffect()
{
	// The only builder here that gives a category, "flag", one of the names in
	// makeAbilityEffectCategoryTable.
	return makeAbilityEffect(-1.0f, "ST_ignoreIfExistsByName", "flag");
}

// What the graph's own save writes for a graph of one idle state: every form and chunk, even
// when empty.
std::string SharedGameKitFiles::makeDefaultAiBehaviorGraph()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("AIBG"));
		writer.insertForm(makeTag("0000"));
		writeEmptyChunk(writer, makeTag("ABIL"));
		writer.insertForm(makeTag("GRPH"));
		writer.insertForm(makeTag("0002"));
		writer.insertChunk(makeTag("DATA"));
		// 1 is the stateId that the EDIT chunk gives the single "Idle" state, so the initial state
		// points at it.
		writer.writeInt32(1, "initialStateId");
		writer.writeInt32(0, "initialLeashStateId");
		writer.exitChunk();
		writer.insertForm(makeTag("STTS"));
		writer.insertForm(makeTag("STAT"));
		writer.insertForm(makeTag("0001"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeBool(true, "Can Leash");
		writer.exitChunk();
		// The state's behaviour is an empty IDLE "0000" form.
		writer.insertForm(makeTag("BHVR"));
		writer.insertForm(makeTag("IDLE"));
		writer.insertForm(makeTag("0000"));
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
		// The four state action lists are written empty.
		for (Tag const actions : {makeTag("SAEN"), makeTag("SAEX"), makeTag("TAEN"), makeTag("TAEX")})
		{
			writer.insertForm(actions);
			writer.exitForm();
		}
		writer.insertForm(makeTag("EDIT"));
		writer.insertChunk(makeTag("0000"));
		writer.writeInt32(1, "stateId");
		writer.writeString("Idle", "stateName");
		writer.writeFloat(0.0f, "positionX");
		writer.writeFloat(0.0f, "positionY");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
		// The transition and timer forms and the counter chunk are written empty, followed by the
		// graph's empty enter and exit action forms.
		for (Tag const form : {makeTag("TRNS"), makeTag("TMRS")})
		{
			writer.insertForm(form);
			writer.exitForm();
		}
		writeEmptyChunk(writer, makeTag("CNTR"));
		for (Tag const actions : {makeTag("ENTA"), makeTag("EXTA")})
		{
			writer.insertForm(actions);
			writer.exitForm();
		}
		writer.exitForm();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeAiPropertyTemplate()
{
	return makeNamedAiPropertyTemplate("");
}

std::string SharedGameKitFiles::makeNamedAiPropertyTemplate(char const * const displayName)
{
	return StarterDataKit::makeDataFile([displayName](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("AI_P"));
		writer.insertForm(makeTag("0009"));
		writer.insertChunk(makeTag("DATA"));
		// The values for dataValue1 to dataValue8, in order.
		float const firstValues[] = {0.0f, 5.0f, 3.0f, 5.0f, 5.0f, 1.0f, 1.0f, 0.0f};
		for (int i = 0; i < 8; ++i)
			writer.writeFloat(firstValues[i], ("dataValue" + std::to_string(i + 1)).c_str());
		// The attribute table list's default: every name is fetched, and an empty one warns.
		writer.writeString("attribute/default.atr", "attributeTable");
		// The numbering continues after the attribute table and interleaves with the two attack
		// ability names.
		writer.writeFloat(0.9f, "dataValue9");
		writer.writeFloat(1.0f, "dataValue10");
		writer.writeString("", "primaryAttackAbility");
		writer.writeFloat(0.1f, "dataValue11");
		writer.writeFloat(1.0f, "dataValue12");
		writer.writeString("", "secondaryAttackAbility");
		writer.writeString("", "deathAbility");
		writer.writeString(displayName, "displayName");
		writer.writeFloat(2.0f, "overheadUiHeight");
		writer.exitChunk();
		// The tag's fourth character is a space, so it keeps four characters like the other tags.
		writer.insertForm(makeTag("CAV "));
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
	});
}

std::string SharedGameKitFiles::makeDefaultSkill()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		// A passive skill with no requirements.
		writer.insertForm(makeTag("_SKL"));
		writer.insertForm(makeTag("0007"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeString("Skill", "Name");
		writer.writeString("", "Icon");
		writer.writeString("", "Required Skill");
		writer.writeInt32(0, "Required Skill Rank");
		writer.writeString("", "Required Character Flag");
		writer.writeString("", "Required Character Flag Description");
		writer.writeString("Passive", "Passive Description");
		writer.exitChunk();
		// A single rank with no ability or passive effect and level requirement 0.
		writer.insertChunk(makeTag("RANK"));
		writer.writeString("Passive", "rank description");
		writer.writeString("", "rank abt");
		writer.writeString("", "rank passive aet");
		writer.writeInt32(0, "required character level");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}
