#ifndef INCLUDED_ItemTemplate_H
#define INCLUDED_ItemTemplate_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/player/statistic/StatisticData.h"
#include "shared/resource/FileResource.h"

#include <memory>
#include <string>
#include <vector>

class AbilityEffectTemplate;
class AbilityTemplate;
class DataFileReadInterface;
class Item;
class Object;
class UniqueId;

// One kind of item, read from an ".itm" file and fetched through ItemTemplateList:
//
//   FORM "ITEM" > FORM "0015" or "0014" > CHUNK "DATA" {texts, icon, ability and effect
//     names, level, class (from "0015"), liquidation value, tradable, stashable, rarity,
//     marketing category}, CHUNK "EQSL" (slots, optional), CHUNK "WEAR" (wearables,
//     optional), CHUNK "OCCL" (skipped), FORM "SREQ", FORM "SMOD" (statistic data)
//
// Saving writes "0015" without "OCCL". Equipping fires the events that grant the ability,
// the effect, the wearables' animation-state modifiers and the statistic bonus.
class ItemTemplate : public FileResource
{
public:
	// Reads the file; a missing one is fatal.
	explicit ItemTemplate(CrcString const & fileName);
	~ItemTemplate() override;

	void validate() const override;
	void save(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;
	// Reads the file that was read again, in place, so a template standing in for a missing
	// file reads the default again.
	void reload() override;

	// The display name, which may hold colour markup; the name the template was fetched
	// under is getResourceName.
	std::string const & getName() const;
	CrcString const & getResourceName() const;
	// Hidden: for a missing file it names the default's file, which no message or comparison
	// may carry.
	CrcString const & getFileName() const = delete;
	std::string const & getDescription() const;
	std::string const & getDetailedDescription() const;
	// Derived when read: the modifications' text, or the configured weapon text for an item
	// with an ability.
	std::string const & getExpandedDescription() const;
	CrcString const & getIcon() const;
	std::vector<CrcString> const & getEquipmentSlots() const;
	std::vector<CrcString> const & getWearables() const;
	// May be empty.
	std::shared_ptr<AbilityTemplate const> const & getEquippedAbilityTemplate() const;
	std::shared_ptr<AbilityEffectTemplate const> const & getEquippedAbilityEffectTemplate() const;
	int32 getLevel() const;
	// The CRC of the class name; 0 for any class. Inline, as are the rarity and the
	// requirements: a loot roll reads them for every item of its table.
	uint32 getClass() const { return m_fields.classCrc; }
	// The CRC of the rarity name; 0 for none.
	uint32 getRarity() const { return m_fields.rarity; }
	int32 getLiquidationValue() const;
	bool isTradable() const;
	bool isStashable() const;
	CrcString const & getMarketingCategory() const;
	StatisticData const & getStatisticRequirements() const { return m_fields.statisticRequirements; }
	StatisticData const & getStatisticModifications() const;

	// A new item of this template.
	std::shared_ptr<Item> createItem(UniqueId const & itemId) const;

	// On the wearer's event context: the ability, the effect, one modifier per wearable that
	// has one, then the statistics; unequip takes them off in the same order.
	void equip(Object & wearer) const;
	void unequip(Object & wearer) const;

	// Level ("GetLevelQuery") and base statistics plus spent points, as the requirement
	// checks see them; a list of items tests them once for all with the first form below.
	static void getRequirementValues(Object & object, int32 & level, StatisticData & statistics);
	static CrcString const & getObjectClass(Object const & object);

	bool meetsRequirements(int32 level, CrcString const & className, StatisticData const & statistics) const;
	// With the object's level, class and base statistics plus spent points.
	bool meetsRequirements(Object & object) const;
	// "Level n", the class and the statistics, each in the met or unmet colour markup.
	void formatRequirements(std::string & out, Object & object, std::string const & metColour, std::string const & unmetColour) const;
	// The ability's mean damage over its cooldown; 0 without an ability or a cooldown.
	float getDamagePerSecond(StatisticData const & statistics, int32 level) const;
	// Whether the object meets the requirements and wearing this item instead of what it
	// wears in its slots would be better: an empty slot always is; a main-hand weapon by
	// damage per second; otherwise by armor, then by any statistic. False without slots.
	bool isUpgradeFor(Object & object) const;

private:
	struct Fields
	{
		std::string name;
		std::string description;
		std::string detailedDescription;
		CrcString icon;
		std::vector<CrcString> equipmentSlots;
		std::shared_ptr<AbilityTemplate const> equippedAbilityTemplate;
		std::shared_ptr<AbilityEffectTemplate const> equippedAbilityEffectTemplate;
		std::vector<CrcString> wearables;
		int32 level = 1;
		uint32 classCrc = 0;
		StatisticData statisticRequirements;
		StatisticData statisticModifications;
		std::string expandedDescription;
		int32 liquidationValue = 0;
		bool tradable = true;
		bool stashable = true;
		uint32 rarity = 0;
		CrcString marketingCategory;
	};

	void load(DataFileReadInterface & reader);
	void buildExpandedDescription();

	Fields m_fields;
};

#endif
