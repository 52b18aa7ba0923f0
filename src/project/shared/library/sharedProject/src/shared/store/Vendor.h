#ifndef INCLUDED_Vendor_H
#define INCLUDED_Vendor_H

#include "shared/resource/FileResource.h"
#include "shared/store/VendorItem.h"

#include <memory>
#include <vector>

class VendorCategory;

// What a shop sells: a data table (".vnd") whose heading line names the columns, in any order,
// by the members of VendorItem ("category", "itemTemplateFileName", "itunesProductId",
// "platinumCost", ..., "accessFlags" split at "|"), then one offer per line. An offer's index
// is its line's place; the category tree files the indices under the offers' paths. Fetched
// through VendorList.
class Vendor : public FileResource
{
public:
	// Reads the table of that name; without one the vendor is empty.
	explicit Vendor(CrcString const & fileName);
	~Vendor() override;

	// Warnings about prices, items, categories and account flags; the vendor stays usable.
	void validate() const override;

	int getNumberOfItems() const;
	// An empty offer outside the items.
	VendorItem const & getItem(int index) const;
	// Appends a copy; its index.
	int addItem(VendorItem const & item);
	std::shared_ptr<VendorCategory> getRootCategory() const;
	void setRootCategory(std::shared_ptr<VendorCategory> const & rootCategory);

	// Takes out of the tree (not out of the items) every offer of a platform product that the
	// store does not list for the offer's item.
	void removeUnavailableProducts();

private:
	void load();

	std::shared_ptr<VendorCategory> m_rootCategory;
	std::vector<VendorItem> m_items;
};

#endif
