/*
 * Loads a shop's offers from a data table whose first row names its columns. Each heading is
 * matched to a reader that fills one VendorItem field, and every later row becomes an offer. The
 * offer is appended to m_items and filed by index under its category path in the tree rooted at
 * m_rootCategory. Loading happens once, in the constructor. removeUnavailableProducts prunes
 * indices from the tree using ItunesStore's current rows but leaves m_items alone, so every index
 * stays valid. validate only reports warnings; it changes nothing.
 */
#include "shared/store/Vendor.h"

#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/player/AccountFlagTable.h"
#include "shared/store/ItunesStore.h"
#include "shared/store/VendorCategory.h"
#include "shared/validation/VendorCategoryValidator.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/data/DataTable.h"
#include "shared/data/DataTableList.h"
#include "shared/file/FileSystem.h"

#include <map>
#include <string>

namespace VendorNamespace
{
	// Fills one field of the offer from one cell; each column gets one reader, or none.
	typedef void (*ReadCell)(VendorItem & item, DataTable const & table, int32 row, int32 column);

	// Any nonzero integer reads as true, so 2 and -1 both count as set.
	void readBool(bool & out, DataTable const & table, int32 const row, int32 const column)
	{
		out = table.getInt(row, column) != 0;
	}

	struct Column
	{
		char const * heading;
		ReadCell read;
	};

	// Headings must match these strings exactly. A column whose heading is absent from this list
	// gets no reader, and its field keeps the VendorItem default.
	Column const cms_columns[] = {
		{"category", [](VendorItem & item, DataTable const & table, int32 row, int32 column) { item.category = CrcString(table.getString(row, column)); }},
		{"itemTemplateFileName", [](VendorItem & item, DataTable const & table, int32 row, int32 column) { item.itemTemplateFileName = CrcString(table.getString(row, column)); }},
		{"itunesProductId", [](VendorItem & item, DataTable const & table, int32 row, int32 column) { item.itunesProductId = table.getString(row, column); }},
		{"platinumCost", [](VendorItem & item, DataTable const & table, int32 row, int32 column) { item.platinumCost = table.getInt(row, column); }},
		{"originalPlatinumCost", [](VendorItem & item, DataTable const & table, int32 row, int32 column) { item.originalPlatinumCost = table.getInt(row, column); }},
		{"goldCost", [](VendorItem & item, DataTable const & table, int32 row, int32 column) { item.goldCost = table.getInt(row, column); }},
		{"originalGoldCost", [](VendorItem & item, DataTable const & table, int32 row, int32 column) { item.originalGoldCost = table.getInt(row, column); }},
		{"renderAvatar", [](VendorItem & item, DataTable const & table, int32 row, int32 column) { readBool(item.renderAvatar, table, row, column); }},
		{"showAvatarStatistics", [](VendorItem & item, DataTable const & table, int32 row, int32 column) { readBool(item.showAvatarStatistics, table, row, column); }},
		{"showPotions", [](VendorItem & item, DataTable const & table, int32 row, int32 column) { readBool(item.showPotions, table, row, column); }},
		{"featured", [](VendorItem & item, DataTable const & table, int32 row, int32 column) { readBool(item.featured, table, row, column); }},
		{"unavailable", [](VendorItem & item, DataTable const & table, int32 row, int32 column) { readBool(item.unavailable, table, row, column); }},
		{"accessFlags", [](VendorItem & item, DataTable const & table, int32 row, int32 column) {
			 // Each piece between "|" separators becomes one flag, in order, so "a|b" gives two
			 // flags.
			 std::vector<std::string> flags;
			 StringUtilities::split(table.getString(row, column), "|", flags);
			 for (std::string const & flag : flags)
				 item.accessFlags.emplace_back(flag);
		 }},
	};

	// The reader of each column; null for an unknown heading.
	std::vector<ReadCell> findReaders(DataTable const & table)
	{
		// One entry per column, at the same position, so load can index readers by column number.
		// If two entries shared a heading, the later one would win, because the search does not
		// stop at a match.
		std::vector<ReadCell> readers;
		for (int32 column = 0; column < table.getNumberOfColumns(); ++column)
		{
			std::string const & heading = table.getString(0, column);
			ReadCell read = nullptr;
			for (Column const & known : cms_columns)
				if (heading == known.heading)
					read = known.read;
			readers.push_back(read);
		}
		return readers;
	}

	// 1 platinum is worth this much gold when an item is liquidated.
	int64 const cms_goldPerPlatinum = 266;
}

using namespace VendorNamespace;

// The root is an unnamed plain category node (not a vendor node), and it exists even when no table
// is found.
Vendor::Vendor(CrcString const & fileName) :
	FileResource(fileName),
	m_rootCategory(std::make_shared<VendorCategory>(CrcString())),
	m_items()
{
	load();
}

Vendor::~Vendor() = default;

void Vendor::load()
{
	CrcString const & fileName = getFileName();
	// The data table list has no default: only a file that is there may be asked of it.
	if (!FileSystem::exists(fileName, true))
		return;
	std::shared_ptr<DataTable const> const table = DataTableList::fetch(fileName);
	// Headings are resolved once per table, not once per row.
	std::vector<ReadCell> const readers = findReaders(*table);
	for (int32 row = 1; row < table->getNumberOfRows(); ++row)
	{
		VendorItem item;
		// Starts from the defaults, so columns the table lacks leave their fields at VendorItem's
		// values.
		for (size_t column = 0; column < readers.size(); ++column)
		{
			// An unknown column only warns, and only while reading row 1, so a table with a
			// heading line but no offers never warns.
			if (readers[column])
				readers[column](item, *table, row, static_cast<int32>(column));
			else
				// Once per load, on the first offer.
				WARNING(row == 1, ("unknown column: %s", table->getString(0, static_cast<int32>(column)).c_str()));
		}
		// The index is the offer's place among the rows: row 1 gives 0, row 2 gives 1.
		// m_items.back() is the offer just added, and an empty category files it in the root.
		int32 const index = static_cast<int32>(addItem(item));
		m_rootCategory->addItem(m_items.back().category.getStdString(), index);
	}
}

int Vendor::getNumberOfItems() const
{
	return static_cast<int>(m_items.size());
}

// An index outside the items gives a shared default offer rather than failing.
VendorItem const & Vendor::getItem(int const index) const
{
	static VendorItem const s_none;
	return index >= 0 && static_cast<size_t>(index) < m_items.size() ? m_items[static_cast<size_t>(index)] : s_none;
}

int Vendor::addItem(VendorItem const & item)
{
	m_items.push_back(item);
	return static_cast<int>(m_items.size()) - 1;
}

// Returns the shared tree, so changes a caller makes are seen by this vendor and by every other
// holder of the root.
std::shared_ptr<VendorCategory> Vendor::getRootCategory() const
{
	return m_rootCategory;
}

void Vendor::setRootCategory(std::shared_ptr<VendorCategory> const & rootCategory)
{
	m_rootCategory = rootCategory;
}

// An offer stays when it has no product id, or when the store's first row with that id grants the
// same item template. The answer depends on the store's rows at the time of the call, so after
// setPlatformProducts only enabled products the platform knows can keep their offers.
void Vendor::removeUnavailableProducts()
{
	auto const available = [this](int32 const index) {
		VendorItem const & item = getItem(index);
		return item.itunesProductId.empty() || ItunesStore::getItemTemplateForProduct(item.itunesProductId) == item.itemTemplateFileName;
	};
	// Every node once, by a list rather than recursion: the tree may be deep.
	std::vector<std::shared_ptr<VendorCategory>> pending;
	// A null root, which setRootCategory allows, leaves nothing to prune.
	if (m_rootCategory)
		pending.push_back(m_rootCategory);
	while (!pending.empty())
	{
		// The node's own reference keeps it alive after it leaves the list. Children are queued
		// before the node is pruned, but each node is pruned exactly once, so the order does not
		// matter.
		std::shared_ptr<VendorCategory> const node = std::move(pending.back());
		pending.pop_back();
		for (int child = 0; child < node->getNumberOfChildren(); ++child)
			pending.push_back(node->getChild(child));
		node->keepItems(available);
	}
}

// Runs every check for every offer and only warns. Category paths are checked piece by piece at
// "/", with the whole path given as context. A plain offer must carry exactly one of a platinum or
// a gold cost, and an offer with a product id must carry neither.
void Vendor::validate() const
{
	CrcString const & vendorName = getName();
	char const * const name = vendorName.getString();
	WARNING(m_items.empty(), ("%s: vendor is empty", name));

	// Keyed by item template across the whole vendor. emplace keeps the first cost seen, so an
	// item listed at 50P and later at 60P warns on the second listing. When both costs are set,
	// only the platinum cost is recorded.
	std::map<CrcString, int32> platinumCosts;
	std::map<CrcString, int32> goldCosts;
	for (VendorItem const & item : m_items)
	{
		char const * const itemName = item.itemTemplateFileName.getString();
		if (!item.category.isEmpty())
		{
			std::vector<std::string> pieces;
			StringUtilities::split(item.category.getStdString(), "/", pieces);
			for (std::string const & piece : pieces)
				VendorCategoryValidator::validate(CrcString(piece), vendorName, item.category.getStdString());
		}

		bool const product = !item.itunesProductId.empty();
		WARNING(!product && item.platinumCost == 0 && item.goldCost == 0, ("%s: cost for item %s is 0", name, itemName));
		WARNING(!product && item.platinumCost != 0 && item.goldCost != 0, ("%s: item %s sold for both Gold and Platinum", name, itemName));
		WARNING(product && (item.platinumCost != 0 || item.goldCost != 0), ("%s: cost for item %s should be 0", name, itemName));
		bool const exists = FileSystem::exists(item.itemTemplateFileName, true);
		WARNING(!exists, ("%s: ItemTemplate %s not found", name, itemName));

		if (item.platinumCost != 0)
		{
			int32 const recorded = platinumCosts.emplace(item.itemTemplateFileName, item.platinumCost).first->second;
			WARNING(recorded != item.platinumCost, ("%s: item %s which is sold for %dP is already listed for %dP", name, itemName, item.platinumCost, recorded));
		}
		else if (item.goldCost != 0)
		{
			int32 const recorded = goldCosts.emplace(item.itemTemplateFileName, item.goldCost).first->second;
			WARNING(recorded != item.goldCost, ("%s: item %s which is sold for %dG is already listed for %dG", name, itemName, item.goldCost, recorded));
		}

		for (CrcString const & flag : item.accessFlags)
			AccountFlagTable::verifyFlag(vendorName, flag);

		// Checked only for existing templates with a positive platinum cost. For example, 10P is
		// worth 2660G, so an item that liquidates for 3000G warns; a liquidation value of 0 or
		// less never warns.
		if (exists && item.platinumCost > 0)
		{
			int32 const liquidationValue = ItemTemplateList::fetch(item.itemTemplateFileName)->getLiquidationValue();
			// In 64 bits: a large cost from data would overflow 32.
			int64 const worth = static_cast<int64>(item.platinumCost) * cms_goldPerPlatinum;
			WARNING(liquidationValue > 0 && worth < liquidationValue,
				("%s: item %s which is sold for %dP would liquidate for %dG which is more than it's worth (%lldG) at 1P=266G", name, itemName, item.platinumCost,
					liquidationValue, static_cast<long long>(worth)));
		}
	}
}
