/*
 * Holds one item template file and what it resolves to: texts, icon, requirements, statistic
 * modifications, slots, wearables, and the ability and ability effect granted while equipped. load
 * reads "0014" or "0015" into a copy of the fields, fetches both templates by name, swaps the copy
 * in and rebuilds the expanded description. save writes "0015", and encodeData and decodeData
 * carry the fields to and from the editor. equip and unequip fire the events that apply and remove
 * the item's effects. The requirement checks test an object's level, class and statistics, and
 * isUpgradeFor compares the item with what the object wears.
 */
#include "shared/inventory/ItemTemplate.h"

#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/ability/AbilityEvents.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/AbilityTemplateList.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/inventory/EquipmentSlotTable.h"
#include "shared/inventory/InventoryProperty.h"
#include "shared/inventory/Item.h"
#include "shared/inventory/ItemMarketingCategoryTable.h"
#include "shared/inventory/ItemRarityTable.h"
#include "shared/inventory/WearableTable.h"
#include "shared/player/ClassTable.h"
#include "shared/player/CharacterCreationTable.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/statistic/StatisticEvents.h"
#include "shared/validation/TextDisplayWidthValidator.h"

#include "shared/animation/AddAnimationStateModifierEvent.h"
#include "shared/animation/RemoveAnimationStateModifierEvent.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/core/VersionTag.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/FileResourceExistsValidator.h"
#include "shared/object/Object.h"

#include <algorithm>
#include <cstdio>

namespace ItemTemplateNamespace
{
	Tag const cms_itmTemplateTag = makeTag("ITEM");
	Tag const cms_itmVersion0014 = makeTag("0014");
	Tag const cms_itmVersion0015 = makeTag("0015");
	Tag const cms_itmDataTag = makeTag("DATA");
	Tag const cms_itmSlotsTag = makeTag("EQSL");
	Tag const cms_itmWearablesTag = makeTag("WEAR");
	Tag const cms_itmOcclusionTag = makeTag("OCCL");
	Tag const cms_itmRequirementsTag = makeTag("SREQ");
	Tag const cms_itmModificationsTag = makeTag("SMOD");

	// The labels of the written file and of the editor.
	char const * const cms_itmNameLabel = "name";
	char const * const cms_itmDescriptionLabel = "description";
	char const * const cms_itmDetailedDescriptionLabel = "Detailed Description";
	char const * const cms_itmIconLabel = "Icon";
	char const * const cms_itmAbilityLabel = "equipped ability";
	char const * const cms_itmAbilityEffectLabel = "equipped ability effect";
	char const * const cms_itmLevelLabel = "Level";
	char const * const cms_itmClassLabel = "Class";
	char const * const cms_itmLiquidationLabel = "liquidation value";
	char const * const cms_itmTradableLabel = "Tradable";
	char const * const cms_itmStashableLabel = "Stashable";
	char const * const cms_itmRarityLabel = "rarity";
	char const * const cms_itmMarketingCategoryLabel = "MarketingCategory";
	char const * const cms_itmSlotLabel = "equipment slot";
	char const * const cms_itmSlotsLabel = "equipment slots";
	char const * const cms_itmWearableLabel = "WearableName";
	char const * const cms_itmWearablesLabel = "wearables";
	char const * const cms_itmWearableElementLabel = "wearable";
	char const * const cms_itmRequirementsLabel = "Requirements";
	char const * const cms_itmStatisticRequirementsLabel = "Statistic Requirements";
	char const * const cms_itmStatisticModificationsLabel = "Statistic Modifications";

	// Matched by text in itmHasMainHand and named in the validate warning.
	char const * const cms_itmMainHandSlot = "mainhand";

	// Formats one float into a 64-byte buffer, so snprintf cuts longer output to 63 characters;
	// the float is passed as a double, as printf-style formats expect.
	std::string itmFormat(char const * const format, float const value)
	{
		char buffer[64];
		std::snprintf(buffer, sizeof(buffer), format, static_cast<double>(value));
		return buffer;
	}

	// The chunk is optional: without it the list is left as it is, which load has already emptied.
	void itmReadNames(DataFileReadInterface & reader, Tag const tag, std::vector<CrcString> & names)
	{
		if (!reader.enterChunk(tag, true))
			return;
		while (!reader.isAtEndOfChunk())
		{
			CrcString name;
			reader.readString(name);
			names.push_back(name);
		}
		reader.exitChunk();
	}

	// An empty list writes no chunk, which reading turns back into an empty list.
	void itmWriteNames(DataFileWriteInterface & writer, Tag const tag, std::vector<CrcString> const & names, char const * const label)
	{
		if (names.empty())
			return;
		writer.insertChunk(tag);
		for (CrcString const & name : names)
			writer.writeString(name, label);
		writer.exitChunk();
	}

	// No template gives an empty name, which load and decodeData read back as no template.
	CrcString itmNameOf(std::shared_ptr<FileResource const> const & resource)
	{
		return resource ? resource->getName() : CrcString();
	}

	bool itmHasMainHand(std::vector<CrcString> const & slots)
	{
		return std::any_of(slots.begin(), slots.end(), [](CrcString const & slot) { return slot.getStdString() == cms_itmMainHandSlot; });
	}

	// Erases from each "{" through the first "}" after it, to the end when there is none.
	std::string itmStripMarkup(std::string name)
	{
		// "{x}Sword{y}" becomes "Sword", and "Axe {red" becomes "Axe ", since an unclosed brace
		// erases to the end.
		for (std::string::size_type open = name.find('{'); open != std::string::npos; open = name.find('{'))
		{
			std::string::size_type const close = name.find('}', open);
			name.erase(open, close == std::string::npos ? std::string::npos : close - open + 1);
		}
		return name;
	}
}

using namespace ItemTemplateNamespace;

// When open returns no reader, the template keeps its default fields.
ItemTemplate::ItemTemplate(CrcString const & fileName) :
	FileResource(fileName),
	m_fields()
{
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(fileName, false, true);
	if (reader)
		load(*reader);
}

ItemTemplate::~ItemTemplate() = default;

void ItemTemplate::reload()
{
	// The file that was read: a template standing in for a missing file reads the default again.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(FileResource::getFileName(), false, true);
	if (reader)
		load(*reader);
}

void ItemTemplate::load(DataFileReadInterface & reader)
{
	// The lists start empty, so that reading again does not add to them; the template changes
	// only once the whole file has been read.
	Fields fields = m_fields;
	fields.equipmentSlots.clear();
	fields.wearables.clear();

	reader.enterForm(cms_itmTemplateTag);
	Tag const versionTag = reader.getCurrentTag();
	// An unknown version is reported, and if that returns, the form is entered under whatever tag
	// it has.
	if (versionTag != cms_itmVersion0014 && versionTag != cms_itmVersion0015)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(versionTag);

	CrcString abilityName;
	CrcString abilityEffectName;
	reader.enterChunk(cms_itmDataTag);
	reader.readString(fields.name);
	reader.readString(fields.description);
	reader.readString(fields.detailedDescription);
	reader.readString(fields.icon);
	reader.readString(abilityName);
	reader.readString(abilityEffectName);
	fields.level = reader.readInt32();
	// "0014" stores no class, so the class keeps the value copied from the current fields.
	if (versionTag == cms_itmVersion0015)
		fields.classCrc = reader.readUint32();
	fields.liquidationValue = reader.readInt32();
	fields.tradable = reader.readBool();
	fields.stashable = reader.readBool();
	fields.rarity = reader.readUint32();
	reader.readString(fields.marketingCategory);
	reader.exitChunk();

	itmReadNames(reader, cms_itmSlotsTag, fields.equipmentSlots);
	itmReadNames(reader, cms_itmWearablesTag, fields.wearables);
	// The occlusion chunk is optional and is skipped unread.
	if (reader.enterChunk(cms_itmOcclusionTag, true))
		reader.exitChunkSkipping();

	// Unlike the name chunks, both statistic forms must be present.
	reader.enterForm(cms_itmRequirementsTag);
	fields.statisticRequirements.load(reader);
	reader.exitForm();
	reader.enterForm(cms_itmModificationsTag);
	fields.statisticModifications.load(reader);
	reader.exitForm();

	reader.exitForm();
	reader.exitForm();

	// Templates are fetched only after the whole file is read; an empty name means none.
	fields.equippedAbilityTemplate = abilityName.isEmpty() ? nullptr : AbilityTemplateList::fetch(abilityName);
	fields.equippedAbilityEffectTemplate = abilityEffectName.isEmpty() ? nullptr : AbilityEffectTemplateList::fetch(abilityEffectName);
	m_fields = std::move(fields);
	// Runs after the swap because it reads m_fields.
	buildExpandedDescription();
}

// With an equipped ability, fills the configured weapon format with the ability's damage at level
// 0 and its cooldown, then appends the remaining modifications; without an ability, the text is
// the modifications' text alone.
void ItemTemplate::buildExpandedDescription()
{
	AbilityTemplate const * const ability = m_fields.equippedAbilityTemplate.get();
	if (!ability)
	{
		m_fields.expandedDescription = m_fields.statisticModifications.getText();
		return;
	}

	StatisticData others = m_fields.statisticModifications;
	float const minimum = ability->getMinimumDamage(others, 0);
	float const maximum = ability->getMaximumDamage(others, 0);
	// A minimum of 10, a maximum of 20 and a cooldown of 1.5 give an average of 15, a speed of
	// "1.5" and a damage per second of "10.0".
	float const average = (minimum + maximum) * 0.5f;
	float const speed = ability->getCooldown();
	// The cooldown comes from data: none gives no damage per second rather than "inf".
	float const perSecond = speed > 0.0f ? average / speed : 0.0f;
	// Damage is zeroed in the copy, so the appended text does not list it again after the
	// placeholders.
	others.setStatistic(StatisticData::cms_damage, 0.0f);
	others.updateText();

	// The configured text holds "%" signs: only its placeholders are replaced.
	std::string text = SharedGameConfig::getWeaponDescriptionFormat();
	StringUtilities::replaceAll(text, "%DMGMIN%", itmFormat("%.0f", minimum));
	StringUtilities::replaceAll(text, "%DMGMAX%", itmFormat("%.0f", maximum));
	StringUtilities::replaceAll(text, "%DMGAVG%", itmFormat("%.0f", average));
	StringUtilities::replaceAll(text, "%SPEED%", itmFormat("%.1f", speed));
	StringUtilities::replaceAll(text, "%DPS%", itmFormat("%.1f", perSecond));
	if (!others.getText().empty())
		text += ", " + others.getText();
	m_fields.expandedDescription = text;
}

// Never writes the occlusion chunk, and leaves out empty slot and wearable lists.
void ItemTemplate::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_itmTemplateTag);
	writer.insertForm(cms_itmVersion0015);
	writer.insertChunk(cms_itmDataTag);
	writer.writeString(m_fields.name, cms_itmNameLabel);
	writer.writeString(m_fields.description, cms_itmDescriptionLabel);
	writer.writeString(m_fields.detailedDescription, cms_itmDetailedDescriptionLabel);
	writer.writeString(m_fields.icon, cms_itmIconLabel);
	writer.writeString(itmNameOf(m_fields.equippedAbilityTemplate), cms_itmAbilityLabel);
	writer.writeString(itmNameOf(m_fields.equippedAbilityEffectTemplate), cms_itmAbilityEffectLabel);
	writer.writeInt32(m_fields.level, cms_itmLevelLabel);
	writer.writeUint32(m_fields.classCrc, cms_itmClassLabel);
	writer.writeInt32(m_fields.liquidationValue, cms_itmLiquidationLabel);
	writer.writeBool(m_fields.tradable, cms_itmTradableLabel);
	writer.writeBool(m_fields.stashable, cms_itmStashableLabel);
	writer.writeUint32(m_fields.rarity, cms_itmRarityLabel);
	writer.writeString(m_fields.marketingCategory, cms_itmMarketingCategoryLabel);
	writer.exitChunk();
	itmWriteNames(writer, cms_itmSlotsTag, m_fields.equipmentSlots, cms_itmSlotLabel);
	itmWriteNames(writer, cms_itmWearablesTag, m_fields.wearables, cms_itmWearableLabel);
	writer.insertForm(cms_itmRequirementsTag);
	m_fields.statisticRequirements.write(writer);
	writer.exitForm();
	writer.insertForm(cms_itmModificationsTag);
	m_fields.statisticModifications.write(writer);
	writer.exitForm();
	writer.exitForm();
	writer.exitForm();
}

void ItemTemplate::encodeData(DataEncoder & encoder) const
{
	encoder.setString(cms_itmNameLabel, m_fields.name);
	encoder.setString(cms_itmDescriptionLabel, m_fields.description);
	encoder.setLongString(cms_itmDetailedDescriptionLabel, m_fields.detailedDescription);
	encoder.setFileName(cms_itmIconLabel, "Select Icon", "icon", m_fields.icon, false);
	encoder.setInteger(cms_itmLiquidationLabel, m_fields.liquidationValue);
	encoder.setFileName(cms_itmAbilityLabel, "Choose AbilityTemplate", "ability/item", itmNameOf(m_fields.equippedAbilityTemplate), false);
	encoder.setFileName(cms_itmAbilityEffectLabel, "Choose AbilityEffectTemplate", "abilityeffect/item", itmNameOf(m_fields.equippedAbilityEffectTemplate), false);
	encoder.setStringSelectionList(cms_itmSlotsLabel, cms_itmSlotLabel, EquipmentSlotTable::getSlots(), m_fields.equipmentSlots);
	encoder.setBoolean(cms_itmTradableLabel, m_fields.tradable);
	encoder.setBoolean(cms_itmStashableLabel, m_fields.stashable);
	encoder.setStringSelection(cms_itmMarketingCategoryLabel, ItemMarketingCategoryTable::getCategories(), m_fields.marketingCategory);
	encoder.setStringSelection(cms_itmRarityLabel, ItemRarityTable::getRows(), ItemRarityTable::getRarityName(m_fields.rarity));

	// Sorted by text with an empty first choice, so that no wearable can be selected.
	std::vector<CrcString> wearables = WearableTable::getWearableNames();
	std::sort(wearables.begin(), wearables.end(), [](CrcString const & a, CrcString const & b) { return a.getStdString() < b.getStdString(); });
	wearables.insert(wearables.begin(), CrcString());
	encoder.setStringSelectionList(cms_itmWearablesLabel, cms_itmWearableElementLabel, wearables, m_fields.wearables);

	DataEncoder requirements;
	requirements.setInteger(cms_itmLevelLabel, m_fields.level);
	std::vector<CrcString> classes = ClassTable::getClassNames(true);
	// The empty first choice means any class, which is stored as 0.
	classes.insert(classes.begin(), CrcString());
	// A class of 0 shows as the empty choice.
	requirements.setStringSelection(cms_itmClassLabel, classes, m_fields.classCrc == 0 ? CrcString() : ClassTable::findClass(m_fields.classCrc));
	DataEncoder statisticRequirements;
	m_fields.statisticRequirements.encodeData(statisticRequirements);
	requirements.setSubEncoder(cms_itmStatisticRequirementsLabel, statisticRequirements);
	DataEncoder statisticModifications;
	m_fields.statisticModifications.encodeData(statisticModifications);
	requirements.setSubEncoder(cms_itmStatisticModificationsLabel, statisticModifications);
	encoder.setSubEncoder(cms_itmRequirementsLabel, requirements);
}

void ItemTemplate::decodeData(DataEncoder const & encoder)
{
	encoder.getString(cms_itmNameLabel, m_fields.name);
	encoder.getString(cms_itmDescriptionLabel, m_fields.description);
	encoder.getString(cms_itmDetailedDescriptionLabel, m_fields.detailedDescription);
	encoder.getFileName(cms_itmIconLabel, m_fields.icon);
	int value = 0;
	// Integers change only when the encoder holds them.
	if (encoder.getInteger(cms_itmLiquidationLabel, value))
		m_fields.liquidationValue = value;
	CrcString name;
	if (encoder.getFileName(cms_itmAbilityLabel, name))
		m_fields.equippedAbilityTemplate = name.isEmpty() ? nullptr : AbilityTemplateList::fetch(name);
	// Reset so that the ability's name is not carried into the effect's lookup when the effect
	// label is absent.
	name = CrcString();
	if (encoder.getFileName(cms_itmAbilityEffectLabel, name))
		m_fields.equippedAbilityEffectTemplate = name.isEmpty() ? nullptr : AbilityEffectTemplateList::fetch(name);
	encoder.getStringSelectionList(cms_itmSlotsLabel, cms_itmSlotLabel, m_fields.equipmentSlots);
	encoder.getBoolean(cms_itmTradableLabel, m_fields.tradable);
	encoder.getBoolean(cms_itmStashableLabel, m_fields.stashable);
	encoder.getStringSelection(cms_itmMarketingCategoryLabel, m_fields.marketingCategory);
	CrcString rarity;
	if (encoder.getStringSelection(cms_itmRarityLabel, rarity))
		m_fields.rarity = rarity.getCrc();

	// Brace markup is stripped before the rarity colour is added again, so repeated edits do not
	// stack colour codes around the name.
	m_fields.name = itmStripMarkup(m_fields.name);
	// With no rarity chosen, the name stays without markup.
	if (!rarity.isEmpty())
	{
		m_fields.name = ItemRarityTable::getColor(rarity).getColorCode() + m_fields.name + "{#}";
	}

	encoder.getStringSelectionList(cms_itmWearablesLabel, cms_itmWearableElementLabel, m_fields.wearables);
	DataEncoder requirements;
	if (encoder.getSubEncoder(cms_itmRequirementsLabel, requirements))
	{
		// The liquidation variable is reused; the level changes only when present.
		if (requirements.getInteger(cms_itmLevelLabel, value))
			m_fields.level = value;
		CrcString className;
		if (requirements.getStringSelection(cms_itmClassLabel, className))
			m_fields.classCrc = className.getCrc();
		DataEncoder statistics;
		if (requirements.getSubEncoder(cms_itmStatisticRequirementsLabel, statistics))
			m_fields.statisticRequirements.decodeData(statistics);
		if (requirements.getSubEncoder(cms_itmStatisticModificationsLabel, statistics))
			m_fields.statisticModifications.decodeData(statistics);
		// Their texts follow the values, as after reading a file.
		m_fields.statisticRequirements.updateText();
		m_fields.statisticModifications.updateText();
	}
}

void ItemTemplate::validate() const
{
	CrcString const & fileName = getResourceName();
	// vanity is set by any slot whose name contains "_vanity", and each wearable is later checked
	// against it.
	bool vanity = false;
	bool system = false;
	bool nonSystem = false;
	for (CrcString const & slot : m_fields.equipmentSlots)
	{
		EquipmentSlotTable::validateSlot(slot, fileName);
		if (slot.getStdString().find("_vanity") != std::string::npos)
			vanity = true;
		if (EquipmentSlotTable::isSystemSlot(slot.getCrc()))
			system = true;
		else
			nonSystem = true;
	}
	// Mixing system and non-system slots warns once, however many of each there are.
	if (system && nonSystem)
		WARNING(true, ("%s specifies both system and non-system equipment slots", fileName.getString()));
	for (CrcString const & wearable : m_fields.wearables)
		WearableTable::validateWearableName(wearable, fileName);
	if (!m_fields.wearables.empty() && m_fields.equipmentSlots.empty())
		WARNING(true, ("%s specifies wearables but missing equipment slots", fileName.getString()));
	FileResourceExistsValidator::validate(m_fields.icon, fileName);
	// A rarity of 0 means none, which warns only for names starting with "item/custom/" or
	// "item/generated/" (rfind at 0 tests a prefix); any other value must be the CRC of a row of
	// the rarity table.
	if (m_fields.rarity != 0)
	{
		std::vector<CrcString> const & rows = ItemRarityTable::getRows();
		bool const known = std::any_of(rows.begin(), rows.end(), [this](CrcString const & row) { return row.getCrc() == m_fields.rarity; });
		WARNING(!known, ("%s has unknown rarity %08x", fileName.getString(), m_fields.rarity));
	}
	else if (fileName.getStdString().rfind("item/custom/", 0) == 0 || fileName.getStdString().rfind("item/generated/", 0) == 0)
		WARNING(true, ("physical item %s has no rarity specified", fileName.getString()));
	if (itmHasMainHand(m_fields.equipmentSlots) && !m_fields.equippedAbilityTemplate)
		WARNING(true, ("Item in the %s slot has no equippedAbilityTemplate", cms_itmMainHandSlot));
	ItemMarketingCategoryTable::validate(m_fields.marketingCategory, fileName);
	for (CrcString const & wearable : m_fields.wearables)
		WearableTable::validateVanity(wearable, fileName, vanity);
	TextDisplayWidthValidator::validate(m_fields.name, fileName, "itemName");
	TextDisplayWidthValidator::validate(m_fields.description, fileName, "itemDescription");
	TextDisplayWidthValidator::validate(m_fields.detailedDescription, fileName, "itemDetailedDescription");
}

std::string const & ItemTemplate::getName() const
{
	return m_fields.name;
}

CrcString const & ItemTemplate::getResourceName() const
{
	return FileResource::getName();
}

std::string const & ItemTemplate::getDescription() const
{
	return m_fields.description;
}

std::string const & ItemTemplate::getDetailedDescription() const
{
	return m_fields.detailedDescription;
}

std::string const & ItemTemplate::getExpandedDescription() const
{
	return m_fields.expandedDescription;
}

CrcString const & ItemTemplate::getIcon() const
{
	return m_fields.icon;
}

std::vector<CrcString> const & ItemTemplate::getEquipmentSlots() const
{
	return m_fields.equipmentSlots;
}

std::vector<CrcString> const & ItemTemplate::getWearables() const
{
	return m_fields.wearables;
}

std::shared_ptr<AbilityTemplate const> const & ItemTemplate::getEquippedAbilityTemplate() const
{
	return m_fields.equippedAbilityTemplate;
}

std::shared_ptr<AbilityEffectTemplate const> const & ItemTemplate::getEquippedAbilityEffectTemplate() const
{
	return m_fields.equippedAbilityEffectTemplate;
}

int32 ItemTemplate::getLevel() const
{
	return m_fields.level;
}

int32 ItemTemplate::getLiquidationValue() const
{
	return m_fields.liquidationValue;
}

bool ItemTemplate::isTradable() const
{
	return m_fields.tradable;
}

bool ItemTemplate::isStashable() const
{
	return m_fields.stashable;
}

CrcString const & ItemTemplate::getMarketingCategory() const
{
	return m_fields.marketingCategory;
}

StatisticData const & ItemTemplate::getStatisticModifications() const
{
	return m_fields.statisticModifications;
}

// shared_from_this needs the template to be owned by a shared_ptr already; the new Item is given a
// pointer sharing that ownership, cast to the ItemTemplate type.
std::shared_ptr<Item> ItemTemplate::createItem(UniqueId const & itemId) const
{
	return std::make_shared<Item>(itemId, std::static_pointer_cast<ItemTemplate const>(shared_from_this()));
}

// Fires, in order, the ability, the effect, one animation state modifier per wearable that has
// one, and the statistics; unequip fires the matching removals in the same order.
void ItemTemplate::equip(Object & wearer) const
{
	if (m_fields.equippedAbilityTemplate)
		AddAbilityEvent::fire(wearer, m_fields.equippedAbilityTemplate->getName());
	if (m_fields.equippedAbilityEffectTemplate)
	{
		bool added = false;
		// The added flag is not read afterwards.
		AddAbilityEffectEvent::fire(wearer, m_fields.equippedAbilityEffectTemplate->getName(), std::shared_ptr<Object>(), added);
	}
	for (CrcString const & wearable : m_fields.wearables)
	{
		CrcString const & modifier = WearableTable::getAnimationStateModifier(wearable);
		if (!modifier.isEmpty())
			AddAnimationStateModifierEvent::fire(wearer, modifier.getCrc());
	}
	AddItemStatisticDataEvent::fire(wearer, m_fields.statisticModifications);
}

void ItemTemplate::unequip(Object & wearer) const
{
	if (m_fields.equippedAbilityTemplate)
		RemoveAbilityEvent::fire(wearer, m_fields.equippedAbilityTemplate->getName());
	if (m_fields.equippedAbilityEffectTemplate)
	{
		bool removed = false;
		float secondsLeft = 0.0f;
		int32 persistType = 0;
		// The event's outputs are not read afterwards.
		RemoveAbilityEffectEvent::fire(wearer, m_fields.equippedAbilityEffectTemplate->getName(), removed, secondsLeft, persistType);
	}
	for (CrcString const & wearable : m_fields.wearables)
	{
		CrcString const & modifier = WearableTable::getAnimationStateModifier(wearable);
		if (!modifier.isEmpty())
			RemoveAnimationStateModifierEvent::fire(wearer, modifier.getCrc());
	}
	RemoveItemStatisticDataEvent::fire(wearer, m_fields.statisticModifications);
}

// The level is a minimum, and a class of 0 accepts any class.
bool ItemTemplate::meetsRequirements(int32 const level, CrcString const & className, StatisticData const & statistics) const
{
	if (level < m_fields.level)
		return false;
	if (m_fields.classCrc != 0 && className.getCrc() != m_fields.classCrc)
		return false;
	return m_fields.statisticRequirements.isSatisfiedBy(statistics);
}

// The level defaults to 0; points spent on strength, dexterity and intelligence are added to the
// base statistics as one StatisticData.
void ItemTemplate::getRequirementValues(Object & object, int32 & level, StatisticData & statistics)
{
	level = GetLevelQuery::query(object, 0);
	statistics = GetBaseStatisticDataQuery::ask(object, StatisticData::ms_invalid);
	int32 strength = 0;
	int32 dexterity = 0;
	int32 intelligence = 0;
	GetSpentAttributePointsEvent::fire(object, strength, dexterity, intelligence);
	statistics.add(StatisticData(static_cast<float>(strength), static_cast<float>(dexterity), static_cast<float>(intelligence)));
}

CrcString const & ItemTemplate::getObjectClass(Object const & object)
{
	// The class is that of the character creation entry for the object's template name.
	return CharacterCreationTable::findEntry(object.getObjectTemplateName()).className;
}

bool ItemTemplate::meetsRequirements(Object & object) const
{
	int32 level = 0;
	StatisticData statistics;
	getRequirementValues(object, level, statistics);
	return meetsRequirements(level, getObjectClass(object), statistics);
}

// Each part gets the met or unmet colour against the object's values: requiring level 10 of an
// object at level 8 starts with the unmet colour, then "Level 10"; a required class adds "{#}, "
// and its name in its own colour.
void ItemTemplate::formatRequirements(std::string & out, Object & object, std::string const & metColour, std::string const & unmetColour) const
{
	int32 level = 0;
	StatisticData statistics;
	getRequirementValues(object, level, statistics);
	out = (level < m_fields.level ? unmetColour : metColour) + "Level " + std::to_string(m_fields.level);
	if (m_fields.classCrc != 0)
	{
		std::string const & colour = getObjectClass(object).getCrc() == m_fields.classCrc ? metColour : unmetColour;
		out += "{#}, " + colour + ClassTable::findClass(m_fields.classCrc).getStdString();
	}
	m_fields.statisticRequirements.formatRequirements(out, statistics, metColour, unmetColour);
	// Closes the last colour.
	out += "{#}";
}

// A minimum of 10, a maximum of 20 and a cooldown of 2 give 7.5; no ability gives 0.
float ItemTemplate::getDamagePerSecond(StatisticData const & statistics, int32 const level) const
{
	AbilityTemplate const * const ability = m_fields.equippedAbilityTemplate.get();
	if (!ability)
		return 0.0f;
	float const cooldown = ability->getCooldown();
	// Written as a negated comparison, so that a cooldown that is not a number also gives 0.
	if (!(cooldown > 0.0f))
		return 0.0f;
	return (ability->getMinimumDamage(statistics, level) + ability->getMaximumDamage(statistics, level)) * 0.5f / cooldown;
}

// Tests against the totals, not the base statistics that meetsRequirements(Object&) uses, and an
// item without slots is never an upgrade.
bool ItemTemplate::isUpgradeFor(Object & object) const
{
	int32 const level = GetLevelQuery::query(object, 0);
	StatisticData const & totals = GetTotalStatisticDataQuery::ask(object);
	if (!meetsRequirements(level, getObjectClass(object), totals) || m_fields.equipmentSlots.empty())
		return false;

	InventoryProperty::Handle const inventory(object);
	std::shared_ptr<Item> worn;
	// The first worn item found in any of this item's slots is the one compared against.
	for (CrcString const & slot : m_fields.equipmentSlots)
		if ((worn = inventory.getEquippedItem(slot)) != nullptr)
			break;
	// With nothing worn in any of its slots, any usable item counts as an upgrade.
	if (!worn)
		return true;
	// One item must fill every slot this one needs.
	for (CrcString const & slot : m_fields.equipmentSlots)
	{
		// Two different worn items in its slots, such as two one-slot items against a two-slot
		// one, mean no upgrade.
		std::shared_ptr<Item> const other = inventory.getEquippedItem(slot);
		if (other && other != worn)
			return false;
	}
	std::shared_ptr<ItemTemplate const> const & wornTemplate = worn->getItemTemplate();
	// A worn item without a template counts as replaceable.
	if (!wornTemplate)
		return true;

	CrcString const mainHand("mainhand");
	auto const hasMainHand = [&mainHand](std::vector<CrcString> const & slots) { return std::find(slots.begin(), slots.end(), mainHand) != slots.end(); };
	// Weapons compare damage per second, and either side holding "mainhand" makes this a weapon
	// comparison.
	if (hasMainHand(m_fields.equipmentSlots) || hasMainHand(wornTemplate->getEquipmentSlots()))
	{
		// The totals with the worn item's modifications swapped for this one's, so both sides are
		// measured at the same level.
		StatisticData instead = totals;
		instead.subtract(wornTemplate->getStatisticModifications());
		instead.add(m_fields.statisticModifications);
		return getDamagePerSecond(instead, level) > wornTemplate->getDamagePerSecond(totals, level);
	}

	StatisticData const & mine = m_fields.statisticModifications;
	StatisticData const & theirs = wornTemplate->getStatisticModifications();
	// Other items compare armour first; a tie falls through to the statistics.
	float const armor = mine.getStatistic(StatisticData::cms_armor);
	float const wornArmor = theirs.getStatistic(StatisticData::cms_armor);
	if (armor != wornArmor)
		return armor > wornArmor;
	// Any single statistic higher than the worn item's is enough, even if others are lower; all
	// equal or lower gives false.
	for (int index = 0; index < StatisticData::cms_numberOfStatistics; ++index)
		if (mine.getStatistic(index) > theirs.getStatistic(index))
			return true;
	return false;
}
