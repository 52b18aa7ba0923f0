/*
 * A loot table resource: cash and potion ranges, an optional persistent ability effect to remove,
 * and a sequence of item lists, each with a chance and the item templates it holds. The
 * constructor reads it through load, while save, encodeData and decodeData carry the same data to
 * the file and to the editor. rollItem draws one item through the namespace's draw helpers,
 * weighted by rarity frequency times list chance and optionally limited to a rarity and to items
 * that suit a class and primary statistic. getItemDropChances gives the same weights normalized,
 * and the server-only debug reports print those chances or a simulated tally of rolls.
 */
#include "shared/loot/LootTable.h"

#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/inventory/EquipmentSlotTable.h"
#include "shared/inventory/ItemRarityTable.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/player/statistic/StatisticData.h"

#include "shared/core/ConfigFile.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"
#include "shared/file/StdioFile.h"
#include "shared/random/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace LootTableNamespace
{
	Tag const cms_lootTableTag = makeTag("LTAB");
	Tag const cms_lootTableVersion0000 = makeTag("0000");
	Tag const cms_lootTableVersion0001 = makeTag("0001");
	Tag const cms_lootTableDataTag = makeTag("DATA");
	Tag const cms_lootTableItemListTag = makeTag("ILST");

	char const * const cms_cashChanceLabel = "cashChance";
	char const * const cms_cashMinimumLabel = "cashMinimum";
	char const * const cms_cashMaximumLabel = "cashMaximum";
	char const * const cms_potionChanceLabel = "potionChance";
	char const * const cms_potionMinimumLabel = "potionMinimum";
	char const * const cms_potionMaximumLabel = "potionMaximum";
	char const * const cms_removeEffectLabel = "removePersistentAbilityEffectTemplate";
	char const * const cms_itemListChanceLabel = "itemListChance";
	char const * const cms_itemLabel = "item";
	char const * const cms_itemListsLabel = "itemList";
	char const * const cms_itemListSelectionLabel = "item list";
	char const * const cms_itemListChoice = "<item>";
	char const * const cms_itemsLabel = "items";

	char const * const cms_reportDropChances = "ReportDropChances";
	char const * const cms_simulateLootRolls = "SimulateLootRolls";

	// Items whose resource name starts with this prefix draw a warning from validate.
	char const * const cms_platinumPrefix = "item/platinum/";

	typedef std::vector<LootTable::ItemList> ItemLists;

	// An item's weight before its list's chance is applied, taken from the rarity table for the
	// item's rarity.
	inline float getFrequency(ItemTemplate const & item)
	{
		return ItemRarityTable::getRelativeDropFrequency(item.getRarity());
	}

	// The frequencies of the rarities one roll meets, each looked up once per roll. A rarity
	// is kept in the first free slot from its own (its name's low bits) on, so rarities whose
	// low bits agree do not push each other out; only when every slot is taken does a new one
	// replace the rarity in its own slot, to be looked up again when it comes back.
	class FrequencyMemo
	{
	public:
		// No call, so that the walk asking keeps its values in registers.
		bool find(uint32 const rarity, float & frequency) const
		{
			// Probing starts at the rarity's own slot and moves on while slots are taken. Slots
			// are never freed within a roll, so a free slot ends the chain and means the rarity is
			// absent. Example: 0x23 and 0x13 both own slot 3; if 0x23 came first, 0x13 sits in
			// slot 4, and finding 0x13 checks slot 3 and then slot 4.
			uint32 slot = rarity & (cms_slots - 1);
			for (uint32 probe = 0; probe < cms_slots && (m_taken & (1u << slot)) != 0; ++probe, slot = (slot + 1) & (cms_slots - 1))
				if (m_slotRarities[slot] == rarity)
				{
					frequency = m_slotFrequencies[slot];
					return true;
				}
			return false;
		}

		void fill(uint32 const rarity)
		{
			// Takes the first free slot from the own slot on. With all 16 slots taken, the walk
			// wraps back to the own slot and overwrites it, and the rarity it held is simply
			// filled again at its next lookup.
			uint32 const own = rarity & (cms_slots - 1);
			uint32 slot = own;
			for (uint32 probe = 0; probe < cms_slots && (m_taken & (1u << slot)) != 0; ++probe)
				slot = (slot + 1) & (cms_slots - 1);
			if ((m_taken & (1u << slot)) != 0)
				slot = own;
			m_taken |= 1u << slot;
			m_slotRarities[slot] = rarity;
			m_slotFrequencies[slot] = ItemRarityTable::getRelativeDropFrequency(rarity);
		}

	private:
		// Must stay a power of two for the masks, and at most 32 to fit the bits of m_taken.
		static uint32 const cms_slots = 16;
		uint32 m_taken = 0;
		// Read only where the matching bit of m_taken is set, so these arrays need no initial
		// values.
		uint32 m_slotRarities[cms_slots];
		float m_slotFrequencies[cms_slots];
	};

	// Occurrences a roll notes on its own stack; a larger table notes them on the heap.
	size_t const cms_stackOccurrences = 512;

	// What a roll notes of its eligible occurrences: each one's item and the running sum up
	// to it, in arrays of their own, their number and the total.
	struct Eligible
	{
		// Above 512 occurrences the pointers switch to heap vectors sized to the occurrence count,
		// which is enough because each occurrence is noted at most once. Since items and sums may
		// point into the object itself, an Eligible must not be copied or moved.
		explicit Eligible(size_t const occurrences)
		{
			if (occurrences > cms_stackOccurrences)
			{
				itemsOnHeap.resize(occurrences);
				sumsOnHeap.resize(occurrences);
				items = itemsOnHeap.data();
				sums = sumsOnHeap.data();
			}
		}

		std::shared_ptr<ItemTemplate const> const * itemsOnStack[cms_stackOccurrences];
		float sumsOnStack[cms_stackOccurrences];
		std::vector<std::shared_ptr<ItemTemplate const> const *> itemsOnHeap;
		std::vector<float> sumsOnHeap;
		std::shared_ptr<ItemTemplate const> const ** items = itemsOnStack;
		float * sums = sumsOnStack;
		size_t count = 0;
		float total = 0.0f;
	};

	typedef std::vector<std::shared_ptr<ItemTemplate const>>::const_iterator ItemIterator;

	// Notes the eligible occurrences of a list from item on (rarity when filterRarity, then
	// passes(item)) with the running sum up to each, weighed and added as the drop chances
	// weigh and add them, to the last bit; stops at the end or at an eligible item whose
	// rarity the memo does not hold yet. It calls nothing, and is called rather than written
	// into the roll, so that the running sum stays in a register.
	template <bool filterRarity, typename Passes>
	[[gnu::noinline]] ItemIterator noteEligible(ItemIterator item, ItemIterator const end, float const listChance, uint32 const rarity, Passes const & passes, FrequencyMemo const & frequencies, Eligible & eligible)
	{
		// Works on local copies of count and total and writes them back on return, so successive
		// calls continue the same running sum.
		std::shared_ptr<ItemTemplate const> const ** const items = eligible.items;
		float * const sums = eligible.sums;
		size_t count = eligible.count;
		float total = eligible.total;
		for (; item != end; ++item)
		{
			ItemTemplate const & itemTemplate = **item;
			uint32 const itemRarity = itemTemplate.getRarity();
			if ((filterRarity && itemRarity != rarity) || !passes(itemTemplate))
				continue;
			float frequency = 0.0f;
			// Stops before noting the item and returns its position, so the caller can fill the
			// memo and resume with the same item, whose tests then run again.
			if (!frequencies.find(itemRarity, frequency))
				break;
			// Example: a frequency of 2 in a list with chance 0.5 adds 1 to the total.
			float const weight = frequency * listChance;
			total += weight;
			items[count] = &*item;
			sums[count] = total;
			++count;
		}
		eligible.count = count;
		eligible.total = total;
		return item;
	}

	// The first walk notes the eligible occurrences and their running sums; the second goes
	// over those to the first whose sum reaches the draw. Nothing outlives the roll, and each
	// item's rarity is read from its template, which a reload or the editor can change.
	template <bool filterRarity, typename Passes>
	std::shared_ptr<ItemTemplate const> draw(ItemLists const & lists, uint32 const rarity, Passes const & passes)
	{
		// Counts every occurrence, eligible or not, so the note arrays cannot overflow; an item
		// listed twice counts twice and can be drawn through either occurrence.
		size_t occurrences = 0;
		for (LootTable::ItemList const & list : lists)
			occurrences += list.items.size();
		Eligible eligible(occurrences);
		// A fresh memo for each roll, so frequencies that changed between rolls are looked up
		// again.
		FrequencyMemo frequencies;
		for (LootTable::ItemList const & list : lists)
		{
			ItemIterator item = list.items.begin();
			// Each pass notes items until it meets a rarity the memo lacks, fills the memo with
			// it, and resumes from that item until the list ends.
			while ((item = noteEligible<filterRarity>(item, list.items.end(), list.chance, rarity, passes, frequencies, eligible)) != list.items.end())
				frequencies.fill((**item).getRarity());
		}
		size_t const count = eligible.count;
		if (count == 0)
			return {};
		// A weight that is not a number or infinite leaves no running sum at least the draw.
		if (!std::isfinite(eligible.total))
			return *eligible.items[0];
		// The first occurrence whose running sum reaches the draw wins. Example: weights 2, 1 and
		// 3 give sums 2, 3 and 6, and a draw of 2.5 picks the second. A zero weight repeats the
		// previous sum, so such an occurrence is picked only when it comes first and the draw is
		// exactly 0.
		float const drawn = Random::random(0.0f, eligible.total);
		for (size_t at = 0; at < count; ++at)
			if (drawn <= eligible.sums[at])
				return *eligible.items[at];
		// Reached only if the draw exceeds the last running sum.
		return {};
	}

	template <typename Passes>
	std::shared_ptr<ItemTemplate const> draw(ItemLists const & lists, uint32 const rarity, Passes const & passes)
	{
		// A rarity of 0 means any rarity; otherwise only items of exactly that rarity are
		// eligible.
		return rarity != 0 ? draw<true>(lists, rarity, passes) : draw<false>(lists, rarity, passes);
	}

	bool passesPreference(ItemTemplate const & item, uint32 const classCrc, int const primaryIndex)
	{
		// An item with a class suits only that class, whatever its statistic requirements. A
		// classless item suits anyone when it has no requirements, and otherwise only when the
		// primary statistic of its requirements matches the given one.
		if (item.getClass() != 0)
			return item.getClass() == classCrc;
		StatisticData const & requirements = item.getStatisticRequirements();
		return requirements.isZero() || LootTable::getPrimaryStatisticIndex(requirements) == primaryIndex;
	}

	void writeLines(std::vector<std::string> const & lines, CrcString const & outputFileName)
	{
		// With no file name, the lines go to the information report.
		if (outputFileName.isEmpty())
		{
			for (std::string const & line : lines)
				REPORT_INFORMATION(("%s", line.c_str()));
			return;
		}
		StdioFile file(outputFileName.getString(), StdioFile::OM_write, true);
		if (!file.isOpen())
		{
			WARNING(true, ("Error: cannot open %s for writing", outputFileName.getString()));
			return;
		}
		for (std::string const & line : lines)
		{
			int32 const length = static_cast<int32>(line.size());
			// Stops at the first short write with one warning; the lines written before it stay in
			// the file.
			if (file.write(line.data(), length) != length)
			{
				WARNING(true, ("Error: cannot fully write %s", outputFileName.getString()));
				break;
			}
		}
		file.close();
	}

	// At most 1022 characters, then a line feed.
	template <typename... Arguments>
	void addLine(std::vector<std::string> & lines, char const * const format, Arguments... arguments)
	{
		char buffer[1024];
		// Formatting into one byte less than the buffer caps the text at 1022 characters. The
		// clamp turns a negative result into an empty line and a longer one into those 1022
		// characters. Example: a 1500-character result keeps its first 1022.
		int const written = snprintf(buffer, sizeof(buffer) - 1, format, arguments...);
		std::string line(buffer, static_cast<size_t>(std::clamp(written, 0, static_cast<int>(sizeof(buffer)) - 2)));
		line += '\n';
		lines.push_back(std::move(line));
	}

	template <typename Key>
	std::vector<std::pair<Key, int>> sortedByCount(std::map<Key, int> const & counts)
	{
		std::vector<std::pair<Key, int>> rows(counts.begin(), counts.end());
		// Highest count first; the stable sort keeps rows with equal counts in the map's key
		// order.
		std::stable_sort(rows.begin(), rows.end(), [](std::pair<Key, int> const & a, std::pair<Key, int> const & b) { return a.second > b.second; });
		return rows;
	}
}

using namespace LootTableNamespace;

LootTable::LootTable(CrcString const & fileName) :
	FileResource(fileName),
	m_data()
{
	// When no reader comes back, the data stays at its defaults.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(fileName, false, true);
	if (reader)
		load(*reader);
}

LootTable::~LootTable() = default;

void LootTable::load(DataFileReadInterface & reader)
{
	// Reads into a local Data, and m_data changes only after the whole file has been read.
	Data data;
	reader.enterForm(cms_lootTableTag);
	Tag const version = reader.getCurrentTag();
	if (version != cms_lootTableVersion0000 && version != cms_lootTableVersion0001)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);
	reader.enterChunk(cms_lootTableDataTag);
	data.cashChance = reader.readFloat();
	data.cashMinimum = reader.readInt32();
	data.cashMaximum = reader.readInt32();
	data.potionChance = reader.readFloat();
	data.potionMinimum = reader.readInt32();
	data.potionMaximum = reader.readInt32();
	// Only version "0001" carries the effect name; an empty name leaves the effect unset.
	if (version == cms_lootTableVersion0001)
	{
		CrcString effectName;
		reader.readString(effectName);
		if (!effectName.isEmpty())
			data.removePersistentAbilityEffectTemplate = AbilityEffectTemplateList::fetch(effectName);
	}
	reader.exitChunk();
	// Each item list chunk holds its chance and then item names up to the chunk's end; every name
	// is fetched through ItemTemplateList, duplicates kept.
	while (reader.enterChunk(cms_lootTableItemListTag, true))
	{
		ItemList & list = data.itemLists.emplace_back();
		list.chance = reader.readFloat();
		while (!reader.isAtEndOfChunk())
		{
			CrcString itemName;
			reader.readString(itemName);
			list.items.push_back(ItemTemplateList::fetch(itemName));
		}
		reader.exitChunk();
	}
	reader.exitForm();
	reader.exitForm();
	m_data = std::move(data);
}

LootTable::Data const & LootTable::getData() const
{
	return m_data;
}

// The best single list chance, capped at 1; it is 0 with no lists or with only negative chances.
// Example: chances 0.3 and 0.6 give 0.6, and 1.5 gives 1.
float LootTable::getChanceOfAnyItem() const
{
	float chance = 0.0f;
	for (ItemList const & list : m_data.itemLists)
		chance = std::max(chance, list.chance);
	return std::min(chance, 1.0f);
}

float LootTable::getItemDropChances(std::vector<ItemDropChance> & out) const
{
	// Appends after what out already holds, and rescales only the appended entries.
	size_t const first = out.size();
	float total = 0.0f;
	for (ItemList const & list : m_data.itemLists)
		for (std::shared_ptr<ItemTemplate const> const & item : list.items)
		{
			float const weight = getFrequency(*item) * list.chance;
			out.push_back({item, weight});
			total += weight;
		}
	float const chanceOfAnyItem = getChanceOfAnyItem();
	// Weights that add up to nothing would leave every chance undefined.
	float const scale = total > 0.0f ? chanceOfAnyItem / total : 0.0f;
	for (size_t i = first; i < out.size(); ++i)
		out[i].chance = total > 0.0f ? out[i].chance * scale : 0.0f;
	return chanceOfAnyItem;
}

std::shared_ptr<ItemTemplate const> LootTable::rollItem(uint32 const rarity, CrcString const & className, bool const preferred, StatisticData const & statistics) const
{
	// The preference filter applies only when asked for and when the statistics are not all zero;
	// otherwise every item takes part. The draw yields an item whenever one is eligible, because
	// the chance of any item is not applied here.
	if (preferred && !statistics.isZero())
	{
		// The preferred subset, made afresh as it is walked.
		int const primaryIndex = getPrimaryStatisticIndex(statistics);
		uint32 const classCrc = className.getCrc();
		return draw(m_data.itemLists, rarity, [classCrc, primaryIndex](ItemTemplate const & item) { return passesPreference(item, classCrc, primaryIndex); });
	}
	return draw(m_data.itemLists, rarity, [](ItemTemplate const &) { return true; });
}

int LootTable::getPrimaryStatisticIndex(StatisticData const & statistics)
{
	float const strength = statistics.getStatistic(StatisticData::cms_strength);
	float const dexterity = statistics.getStatistic(StatisticData::cms_dexterity);
	float const intelligence = statistics.getStatistic(StatisticData::cms_intelligence);
	// Ties go to strength, then to dexterity. Example: 5, 5, 5 gives strength, and 3, 7, 7 gives
	// dexterity.
	if (strength >= dexterity && strength >= intelligence)
		return StatisticData::cms_strength;
	if (dexterity >= intelligence && dexterity >= strength)
		return StatisticData::cms_dexterity;
	return StatisticData::cms_intelligence;
}

void LootTable::getPreferredItemLists(CrcString const & className, StatisticData const & statistics, std::vector<ItemList> & out) const
{
	int const primaryIndex = getPrimaryStatisticIndex(statistics);
	uint32 const classCrc = className.getCrc();
	for (ItemList const & list : m_data.itemLists)
	{
		// One output list per table list, with the same chance, even when no item in it passes.
		ItemList & preferred = out.emplace_back();
		preferred.chance = list.chance;
		for (std::shared_ptr<ItemTemplate const> const & item : list.items)
			if (passesPreference(*item, classCrc, primaryIndex))
				preferred.items.push_back(item);
	}
}

void LootTable::validate() const
{
	char const * const tableName = getName().getString();
	AbilityEffectTemplate const * const effect = m_data.removePersistentAbilityEffectTemplate.get();
	WARNING(effect && !effect->isPersistent(), ("loot table %s contains removePersistentAbilityEffectTemplate %s that is not persistent", tableName, effect->getName().getString()));
	for (ItemList const & list : m_data.itemLists)
		for (std::shared_ptr<ItemTemplate const> const & item : list.items)
		{
			bool systemSlot = false;
			bool otherSlot = false;
			// Each slot is checked against the equipment slot table; an item that mixes system and
			// non-system slots draws a warning.
			for (CrcString const & slot : item->getEquipmentSlots())
			{
				EquipmentSlotTable::validateSlot(slot, getName());
				(EquipmentSlotTable::isSystemSlot(slot.getCrc()) ? systemSlot : otherSlot) = true;
			}
			char const * const itemName = item->getResourceName().getString();
			WARNING(systemSlot && otherSlot, ("loot table %s contains item %s which specifies both system and non-system equipment slots", tableName, itemName));
			// rfind from position 0 tests whether the name starts with the platinum prefix.
			WARNING(item->getResourceName().getStdString().rfind(cms_platinumPrefix, 0) == 0, ("loot table %s contains platinum purchase virtual item %s", tableName, itemName));
		}
}

void LootTable::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_lootTableTag);
	// Always saves as version "0001", with an empty effect name when none is set, so a "0000"
	// table is written back as "0001".
	writer.insertForm(cms_lootTableVersion0001);
	writer.insertChunk(cms_lootTableDataTag);
	writer.writeFloat(m_data.cashChance, cms_cashChanceLabel);
	writer.writeInt32(m_data.cashMinimum, cms_cashMinimumLabel);
	writer.writeInt32(m_data.cashMaximum, cms_cashMaximumLabel);
	writer.writeFloat(m_data.potionChance, cms_potionChanceLabel);
	writer.writeInt32(m_data.potionMinimum, cms_potionMinimumLabel);
	writer.writeInt32(m_data.potionMaximum, cms_potionMaximumLabel);
	AbilityEffectTemplate const * const effect = m_data.removePersistentAbilityEffectTemplate.get();
	writer.writeString(effect ? effect->getName().getString() : "", cms_removeEffectLabel);
	writer.exitChunk();
	for (ItemList const & list : m_data.itemLists)
	{
		writer.insertChunk(cms_lootTableItemListTag);
		writer.writeFloat(list.chance, cms_itemListChanceLabel);
		for (std::shared_ptr<ItemTemplate const> const & item : list.items)
			writer.writeString(item->getResourceName().getString(), cms_itemLabel);
		writer.exitChunk();
	}
	writer.exitForm();
	writer.exitForm();
}

void LootTable::encodeData(DataEncoder & encoder) const
{
	encoder.setFloat(cms_cashChanceLabel, m_data.cashChance);
	encoder.setInteger(cms_cashMinimumLabel, m_data.cashMinimum);
	encoder.setInteger(cms_cashMaximumLabel, m_data.cashMaximum);
	encoder.setFloat(cms_potionChanceLabel, m_data.potionChance);
	encoder.setInteger(cms_potionMinimumLabel, m_data.potionMinimum);
	encoder.setInteger(cms_potionMaximumLabel, m_data.potionMaximum);
	AbilityEffectTemplate const * const effect = m_data.removePersistentAbilityEffectTemplate.get();
	encoder.setFileName(cms_removeEffectLabel, "Select AbilityEffectTemplateFileName To Remove", "abilityeffect", effect ? effect->getName() : CrcString(), false);

	std::vector<CrcString> const choices = {CrcString(cms_itemListChoice)};
	DataEncoder elementTemplate;
	// The template element has an empty selection while each real list selects "<item>";
	// decodeData skips elements with no selection.
	elementTemplate.setStringSelection(cms_itemListSelectionLabel, choices, CrcString());
	std::vector<DataEncoder> elements;
	for (ItemList const & list : m_data.itemLists)
	{
		DataEncoder & element = elements.emplace_back();
		element.setStringSelection(cms_itemListSelectionLabel, choices, choices.front());
		element.setFloat(cms_itemListChanceLabel, list.chance);
		std::vector<CrcString> names;
		for (std::shared_ptr<ItemTemplate const> const & item : list.items)
			names.push_back(item->getResourceName());
		element.setFileNameList(cms_itemsLabel, cms_itemLabel, "Select ItemTemplate", "item", names);
	}
	encoder.setList(cms_itemListsLabel, elementTemplate, elements);
}

void LootTable::decodeData(DataEncoder const & encoder)
{
	// Scalar fields are taken from the encoder before the item lists are looked at, so they are
	// updated even when the list is missing; an integer field changes only when it is present.
	encoder.getFloat(cms_cashChanceLabel, m_data.cashChance);
	int value = 0;
	if (encoder.getInteger(cms_cashMinimumLabel, value))
		m_data.cashMinimum = value;
	if (encoder.getInteger(cms_cashMaximumLabel, value))
		m_data.cashMaximum = value;
	encoder.getFloat(cms_potionChanceLabel, m_data.potionChance);
	if (encoder.getInteger(cms_potionMinimumLabel, value))
		m_data.potionMinimum = value;
	if (encoder.getInteger(cms_potionMaximumLabel, value))
		m_data.potionMaximum = value;
	CrcString effectName;
	encoder.getFileName(cms_removeEffectLabel, effectName);
	// An empty name clears the effect; otherwise the effect is fetched anew.
	m_data.removePersistentAbilityEffectTemplate = effectName.isEmpty() ? nullptr : AbilityEffectTemplateList::fetch(effectName);

	std::vector<DataEncoder> elements;
	// Without an item list entry, the item lists stay as they were.
	if (!encoder.getList(cms_itemListsLabel, elements))
		return;
	ItemLists lists;
	for (DataEncoder const & element : elements)
	{
		CrcString selection;
		element.getStringSelection(cms_itemListSelectionLabel, selection);
		if (selection.isEmpty())
			continue;
		ItemList & list = lists.emplace_back();
		element.getFloat(cms_itemListChanceLabel, list.chance);
		std::vector<CrcString> names;
		element.getFileNameList(cms_itemsLabel, cms_itemLabel, names);
		for (CrcString const & name : names)
			list.items.push_back(ItemTemplateList::fetch(name));
	}
	m_data.itemLists = std::move(lists);
}

void LootTable::getDebugReportNames(DebugReportNames & names) const
{
	names.emplace_back(CrcString(cms_reportDropChances), false);
	names.emplace_back(CrcString(cms_simulateLootRolls), false);
}

void LootTable::debugReport(CrcString const & reportName)
{
	// Reports run only on a server; the simulation then writes to the information report, since
	// its output name is empty.
	if (!Os::isServer())
		return;
	if (reportName == CrcString(cms_reportDropChances))
		reportDropChances();
	else if (reportName == CrcString(cms_simulateLootRolls))
		simulateLootRolls(CrcString());
}

void LootTable::reportDropChances() const
{
	std::vector<ItemDropChance> chances;
	float const chanceOfAnyItem = getItemDropChances(chances);
	float total = 0.0f;
	// The raw weight total again, used below for each list's share.
	for (ItemList const & list : m_data.itemLists)
		for (std::shared_ptr<ItemTemplate const> const & item : list.items)
			total += getFrequency(*item) * list.chance;
	REPORT_INFORMATION(("\nChance of getting an item: %.4f%%", chanceOfAnyItem * 100.0f));
	REPORT_INFORMATION(("\nChance of getting an item from each list:\nlist\tchance"));
	size_t number = 0;
	for (ItemList const & list : m_data.itemLists)
	{
		float listWeight = 0.0f;
		for (std::shared_ptr<ItemTemplate const> const & item : list.items)
			listWeight += getFrequency(*item) * list.chance;
		// A list's share of all weight, which is its chance of supplying the item when one drops.
		REPORT_INFORMATION(("%zd\t%.04f%%", ++number, 100.0f * listWeight / total));
	}
	REPORT_INFORMATION(("\nChance of each item, if an item drops:\nitm\tchance"));
	// Dividing by the chance of any item turns each drop chance into its chance given that an item
	// drops.
	for (ItemDropChance const & entry : chances)
		REPORT_INFORMATION(("%s\t%.04f%%", entry.item->getResourceName().getString(), entry.chance * 100.0f / chanceOfAnyItem));
}

int LootTable::getSimulationProgress(int const roll, int const rolls)
{
	// The percentage done, for at least 10 rolls: with 100000 rolls the step is 10000, so roll
	// 25000 gives 25. Fewer than 10 rolls give a step of 0 and a progress of 0.
	int const step = rolls / 10;
	// In 64 bits: ten times the roll leaves 32 bits from 214,748,365 rolls on.
	return step != 0 ? static_cast<int>((10 * static_cast<int64>(roll)) / step) : 0;
}

void LootTable::simulateLootRolls(CrcString const & outputFileName) const
{
	// The roll count comes from the config file, 100000 when unset.
	int const rolls = ConfigFile::getKeyInt("SharedProject/LootTable", "simulateNumberOfRolls", 100000);
	std::map<std::string, int> itemCounts;
	std::map<uint32, int> rarityCounts;
	StatisticData const noStatistics;
	int printed = 0;
	for (int i = 0; i < rolls; ++i)
	{
		// A percentage is reported only when it changes, so each one appears once.
		int const progress = getSimulationProgress(i, rolls);
		if (progress != printed)
		{
			printed = progress;
			REPORT_INFORMATION(("%d%%", progress));
		}
		// Plain rolls: any rarity, with no class or statistic preference.
		std::shared_ptr<ItemTemplate const> const item = rollItem(0, CrcString(), false, noStatistics);
		// A roll with no item is counted under the empty name, and only rolls that gave an item
		// count toward rarities.
		++itemCounts[item ? item->getResourceName().getStdString() : std::string()];
		if (item)
			++rarityCounts[item->getRarity()];
	}

	std::vector<std::string> lines;
	addLine(lines, "LootTable\t%s", getName().getString());
	addLine(lines, "Rolls\t%d", rolls);
	addLine(lines, "\nRarity\tCount\tPercentage");
	for (std::pair<uint32, int> const & row : sortedByCount(rarityCounts))
		addLine(lines, "%s\t%d\t%.2f", ItemRarityTable::getRarityName(row.first).getString(), row.second, static_cast<double>(static_cast<float>(row.second) * 100.0f / static_cast<float>(rolls)));
	addLine(lines, "\nItem\tCount\tPercentage");
	for (std::pair<std::string, int> const & row : sortedByCount(itemCounts))
		addLine(lines, "%s\t%d\t%.2f", row.first.c_str(), row.second, static_cast<double>(static_cast<float>(row.second) * 100.0f / static_cast<float>(rolls)));
	writeLines(lines, outputFileName);
}
