// Reads any bytes as one of the item tables or a slot-occlusion template, then asks every
// table everything it answers. The first byte chooses the file (modulo 6: equipment slots,
// rarities, marketing categories, occlusion slots, wearables, a slot-occlusion template), the
// rest is its content; no content leaves the file missing. Malformed input may raise the
// readers' exceptions or fatal reports, never touch memory it should not; whatever was read,
// the name lists stay sorted, the rarity rows stay in their strict order, and every
// attachment the wearable table gives is one of its object templates.
#include "shared/inventory/EquipmentSlotTable.h"
#include "shared/inventory/ItemMarketingCategoryTable.h"
#include "shared/inventory/ItemRarityTable.h"
#include "shared/inventory/OcclusionSlotTable.h"
#include "shared/inventory/SlotOcclusionPropertyTemplate.h"
#include "shared/inventory/WearableTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/Exception.h"
#include "shared/property/PropertyTemplateList.h"

#include "testSupport/FuzzDataKit.h"
#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ItemTablesFuzzNamespace
{
	enum FileKind
	{
		FK_equipmentSlots, FK_rarities, FK_marketingCategories, FK_occlusionSlots, FK_wearables, FK_slotOcclusion, FK_numberOfKinds
	};

	char const * const cs_slotOcclusionName = "property/occlusion/fuzz.occ";
	// The wearers asked of every wearable: the names the seeds' groups hold, and none.
	char const * const cs_wearers[] = {"a", "b", "c", "", "object/player.obt"};
	// The vanity check fetches object templates: only the first few wearables are checked.
	int const cs_vanityChecks = 4;

	CrcString const & getOwner()
	{
		static CrcString const s_owner("fuzz/%s%n");
		return s_owner;
	}

	bool install()
	{
		FuzzDataKit::get();
		InitializeChain::clear();
		ProjectInitializeChain::install();
		EquipmentSlotTable::install();
		ItemMarketingCategoryTable::install();
		ItemRarityTable::install();
		OcclusionSlotTable::install();
		WearableTable::install();
		SlotOcclusionPropertyTemplate::install();
		return true;
	}

	char const * getFileName(FileKind const kind)
	{
		switch (kind)
		{
		case FK_equipmentSlots: return EquipmentSlotTable::cms_fileName;
		case FK_rarities: return ItemRarityTable::cms_fileName;
		case FK_marketingCategories: return ItemMarketingCategoryTable::cms_fileName;
		case FK_occlusionSlots: return OcclusionSlotTable::cms_fileName;
		case FK_wearables: return WearableTable::cms_fileName;
		default: return cs_slotOcclusionName;
		}
	}

	void checkSortedByText(std::vector<CrcString> const & names)
	{
		for (size_t i = 1; i < names.size(); ++i)
			FuzzFrameFeeder::check(!CrcStringTextLess()(names[i], names[i - 1]));
	}

	void askEquipmentSlots()
	{
		std::vector<CrcString> const & slots = EquipmentSlotTable::getSlots();
		checkSortedByText(slots);
		for (CrcString const & slot : slots)
		{
			FuzzFrameFeeder::check(EquipmentSlotTable::hasSlotCrc(slot.getCrc()));
			static_cast<void>(EquipmentSlotTable::isSystemSlot(slot.getCrc()));
			EquipmentSlotTable::validateSlot(slot, getOwner());
		}
		EquipmentSlotTable::validateSlot(CrcString("unlisted"), getOwner());
	}

	void askRarities()
	{
		std::vector<CrcString> const & rows = ItemRarityTable::getRows();
		for (size_t i = 0; i < rows.size(); ++i)
		{
			FuzzFrameFeeder::check(i == 0 || !ItemRarityTable::compareRarities(rows[i], rows[i - 1]));
			FuzzFrameFeeder::check(ItemRarityTable::getRarityData(rows[i].getCrc()) != nullptr);
			FuzzFrameFeeder::check(ItemRarityTable::getRarityName(rows[i].getCrc()).getCrc() == rows[i].getCrc());
			static_cast<void>(ItemRarityTable::getColor(rows[i]).getArgb() + static_cast<uint32>(ItemRarityTable::isSearchable(rows[i].getCrc())));
			static_cast<void>(ItemRarityTable::getRelativeDropFrequency(rows[i].getCrc()));
		}
	}

	void askMarketingCategories()
	{
		std::vector<CrcString> const & categories = ItemMarketingCategoryTable::getCategories();
		checkSortedByText(categories);
		for (CrcString const & category : categories)
			ItemMarketingCategoryTable::validate(category, getOwner());
		ItemMarketingCategoryTable::validate(CrcString(), getOwner());
		OcclusionSlotTable::validate(CrcString("torso"), getOwner());
	}

	void askWearables()
	{
		std::vector<CrcString> const names = WearableTable::getWearableNames();
		FuzzFrameFeeder::check(!names.empty() && names.front().isEmpty());
		checkSortedByText(std::vector<CrcString>(names.begin() + 1, names.end()));
		int checked = 0;
		for (CrcString const & name : names)
		{
			for (char const * const wearer : cs_wearers)
			{
				WearableTable::Attachment const attachment = WearableTable::getWearableAttachment(CrcString(wearer), name);
				FuzzFrameFeeder::check(WearableTable::isWearableObjectTemplate(attachment.second) || (attachment.first.isEmpty() && attachment.second.isEmpty()));
			}
			static_cast<void>(WearableTable::getAnimationStateModifier(name).getStdString().size());
			WearableTable::validateWearableName(name, getOwner());
			if (checked++ < cs_vanityChecks)
				WearableTable::validateVanity(name, getOwner(), checked % 2 == 0);
		}
	}

	void askSlotOcclusion()
	{
		std::shared_ptr<PropertyTemplate const> const occlusion = PropertyTemplateList::fetch(CrcString(cs_slotOcclusionName));
		SlotOcclusionPropertyTemplate const * const slots = dynamic_cast<SlotOcclusionPropertyTemplate const *>(occlusion.get());
		if (!slots)
			return;
		slots->validate();
		static_cast<void>(slots->getOccupiedSlot().getStdString().size() + slots->getOccludedSlots().size());
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace ItemTablesFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size == 0 || size > 4 * 1024 * 1024)
		return 0;

	FileKind const kind = static_cast<FileKind>(data[0] % FK_numberOfKinds);
	char const * const fileName = getFileName(kind);
	FuzzDataKit::writeInput(fileName, data + 1, size - 1);

	try
	{
		switch (kind)
		{
		case FK_equipmentSlots: EquipmentSlotTable::load(); break;
		case FK_rarities: ItemRarityTable::load(); break;
		case FK_marketingCategories: ItemMarketingCategoryTable::load(); break;
		case FK_occlusionSlots: OcclusionSlotTable::load(); break;
		case FK_wearables: WearableTable::load(); break;
		default: askSlotOcclusion(); break;
		}
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	askEquipmentSlots();
	askRarities();
	askMarketingCategories();
	// The vanity check reads the object templates the table names, which may be any file.
	try
	{
		askWearables();
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	return 0;
}
