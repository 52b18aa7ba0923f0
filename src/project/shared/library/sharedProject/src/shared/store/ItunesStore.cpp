/*
 * Keeps the platform store's products as read from a data table, one entry per row after the
 * heading, and answers look-ups by row index or by product id. initialize, run on the
 * ProjectInitializeChain, rebuilds the list and clears the ready flag. setPlatformProducts then
 * drops every row that is disabled or missing from the platform's map, copies each kept row's
 * price text in, and sets the flag. All state lives in the namespace, so every caller sees the
 * same rows. An index taken before setPlatformProducts may name a different row after it. Misses
 * return references to static empty values instead of failing.
 */
#include "shared/store/ItunesStore.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataTable.h"
#include "shared/data/DataTableList.h"
#include "shared/file/FileSystem.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace ItunesStoreNamespace
{
	// The table's columns, read by position, so this order must match the file's column order.
	enum Column
	{
		C_itemTemplate,
		C_productId,
		C_enabled,
		C_subscription,
		C_extra
	};

	// The platform's limit on a product id's length.
	size_t const cms_maximumProductIdLength = 127;

	// Rows in table order; setPlatformProducts erases rows from it, which shifts the indices of
	// the rows after them.
	std::vector<ItunesStoreProduct> ms_products;
	bool ms_ready = false;

	// Returned by reference for any miss, so they need static lifetime; callers must not keep them
	// as if they were rows.
	ItunesStoreProduct const cs_noProduct;
	std::string const cs_noText;
	CrcString const cs_noName;

	bool isInside(int const index)
	{
		return index >= 0 && static_cast<size_t>(index) < ms_products.size();
	}

	// Linear search that yields the first row with an exactly equal id. The pointer is into
	// ms_products, so initialize or setPlatformProducts invalidates it.
	ItunesStoreProduct const * findProduct(std::string const & productId)
	{
		auto const product = std::find_if(ms_products.begin(), ms_products.end(), [&productId](ItunesStoreProduct const & row) { return row.productId == productId; });
		return product != ms_products.end() ? &*product : nullptr;
	}
}

using namespace ItunesStoreNamespace;

char const * const ItunesStore::cms_fileName = "system/store_itunes.tab";

void ItunesStore::install()
{
	ProjectInitializeChain::add(initialize, "ItunesStore");
	ExitChain::add(remove, "ItunesStore");
}

// Only clears the flag; the rows stay until the next initialize.
void ItunesStore::remove()
{
	ms_ready = false;
}

// Clearing first means a missing table leaves an empty list, not the rows from an earlier run.
void ItunesStore::initialize()
{
	ms_ready = false;
	ms_products.clear();
	CrcString const fileName(cms_fileName);
	// The data table list has no default: only a file that is there may be asked of it.
	if (!FileSystem::exists(fileName, true))
		return;
	std::shared_ptr<DataTable const> const table = DataTableList::fetch(fileName);
	// Row 0 is the heading line, so products start at row 1.
	for (int32 row = 1; row < table->getNumberOfRows(); ++row)
	{
		ItunesStoreProduct product;
		product.itemTemplate = CrcString(table->getString(row, C_itemTemplate));
		// Both checks only warn, and the row is kept anyway.
		WARNING(!FileSystem::exists(product.itemTemplate, true), ("ItunesStore::initialize: ItemTemplate %s not found", product.itemTemplate.getString()));
		product.productId = table->getString(row, C_productId);
		WARNING(product.productId.size() > cms_maximumProductIdLength, ("ItunesStore::initialize: product id too long: %s", product.productId.c_str()));
		product.enabled = table->getInt(row, C_enabled) != 0;
		product.subscription = table->getInt(row, C_subscription) != 0;
		product.extra = table->getInt(row, C_extra);
		// The price shown until setPlatformProducts copies in the platform's text.
		product.priceText = "<PH>";
		ms_products.push_back(std::move(product));
	}
}

int ItunesStore::getProductCount()
{
	return static_cast<int>(ms_products.size());
}

// Any index below 0 or at or past the count gives cs_noProduct, whose fields keep their defaults.
ItunesStoreProduct const & ItunesStore::getProduct(int const index)
{
	return isInside(index) ? ms_products[static_cast<size_t>(index)] : cs_noProduct;
}

std::string const & ItunesStore::getProductId(int const index)
{
	return getProduct(index).productId;
}

bool ItunesStore::isProductEnabled(int const index)
{
	return getProduct(index).enabled;
}

std::string const & ItunesStore::getPriceText(int const index)
{
	return isInside(index) ? ms_products[static_cast<size_t>(index)].priceText : cs_noText;
}

bool ItunesStore::isProductAvailable(std::string const & productId, bool const includeDisabled)
{
	return std::any_of(ms_products.begin(), ms_products.end(), [&](ItunesStoreProduct const & row) { return row.productId == productId && (row.enabled || includeDisabled); });
}

CrcString const & ItunesStore::getItemTemplateForProduct(std::string const & productId)
{
	ItunesStoreProduct const * const product = findProduct(productId);
	return product ? product->itemTemplate : cs_noName;
}

std::string const & ItunesStore::getPriceTextForProduct(std::string const & productId)
{
	ItunesStoreProduct const * const product = findProduct(productId);
	return product ? product->priceText : cs_noText;
}

// Only the first "platinum" counts. "gem.platinum500x" gives 500, "platinum-20" gives -20, and
// "platinumx" gives 0.
int ItunesStore::getPlatinumAmount(std::string const & productId)
{
	static std::string const s_word("platinum");
	size_t position = productId.find(s_word);
	if (position == std::string::npos)
		return 0;
	position += s_word.size();
	bool negative = false;
	// One sign character is taken; a lone sign with no digits still gives 0.
	if (position < productId.size() && (productId[position] == '-' || productId[position] == '+'))
		negative = productId[position++] == '-';
	// Saturates: an id is text from data, and its digits may run past an int.
	int64 amount = 0;
	// Each digit is clamped, so "platinum99999999999" gives the largest int, and with "-" its
	// negation.
	for (; position < productId.size() && productId[position] >= '0' && productId[position] <= '9'; ++position)
		amount = std::min<int64>(amount * 10 + (productId[position] - '0'), std::numeric_limits<int>::max());
	return static_cast<int>(negative ? -amount : amount);
}

// Ids without the word are worth 0, so asking for 0 returns the first such row.
std::string const & ItunesStore::getProductIdForPlatinumAmount(int const amount)
{
	for (ItunesStoreProduct const & product : ms_products)
		if (getPlatinumAmount(product.productId) == amount)
			return product.productId;
	return cs_noText;
}

bool ItunesStore::hasSubscription()
{
	return std::any_of(ms_products.begin(), ms_products.end(), [](ItunesStoreProduct const & product) { return product.subscription; });
}

// An empty map leaves no rows but still sets the flag. Erased rows come back only through
// initialize.
void ItunesStore::setPlatformProducts(PlatformProducts const & products)
{
	ms_ready = true;
	auto const unknown = [&products](ItunesStoreProduct & product) {
		auto const price = products.find(product.productId);
		if (!product.enabled || price == products.end())
			return true;
		product.priceText = price->second;
		return false;
	};
	ms_products.erase(std::remove_if(ms_products.begin(), ms_products.end(), unknown), ms_products.end());
}

bool ItunesStore::isReady()
{
	return ms_ready;
}
