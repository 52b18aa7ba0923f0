#ifndef INCLUDED_ItunesStore_H
#define INCLUDED_ItunesStore_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <map>
#include <string>

// One product of the platform store: the item template it grants, whether it is offered,
// and the price text the platform reported ("<PH>" until it did).
struct ItunesStoreProduct
{
	CrcString itemTemplate;
	std::string productId;
	bool enabled = false;
	bool subscription = false;
	// The table's fifth column, kept with the row.
	int32 extra = 0;
	std::string priceText;
};

// The platform store's products, from "system/store_itunes.tab" (a heading line, then one row
// per product by position: item template, product id, enabled, subscription, extra). The rows
// are read on the ProjectInitializeChain; the platform's answer then keeps only the enabled
// rows it knows, with their prices. Look-ups outside the rows or by an unknown id answer an
// empty row or text, 0 or false.
class ItunesStore
{
public:
	// Product id to the price text the platform reported.
	typedef std::map<std::string, std::string> PlatformProducts;

	static char const * const cms_fileName;

	// The read on the ProjectInitializeChain and the remove step on the ExitChain, both "ItunesStore".
	static void install();
	// Reads the rows again and clears the ready flag; a missing table leaves none.
	static void initialize();

	static int getProductCount();
	static ItunesStoreProduct const & getProduct(int index);
	static std::string const & getProductId(int index);
	static bool isProductEnabled(int index);
	static std::string const & getPriceText(int index);

	// A row of exactly that id that is enabled, or any such row when disabled ones count.
	static bool isProductAvailable(std::string const & productId, bool includeDisabled);
	// Of the first row of that id.
	static CrcString const & getItemTemplateForProduct(std::string const & productId);
	static std::string const & getPriceTextForProduct(std::string const & productId);
	// The number after the first "platinum" of the id (an optional sign, then digits); 0
	// without the word or without digits.
	static int getPlatinumAmount(std::string const & productId);
	// The id of the first row worth that much platinum.
	static std::string const & getProductIdForPlatinumAmount(int amount);
	static bool hasSubscription();

	// The platform's answer: sets the ready flag and keeps only the enabled rows it knows,
	// each with its price text.
	static void setPlatformProducts(PlatformProducts const & products);
	static bool isReady();

private:
	static void remove();
};

#endif
