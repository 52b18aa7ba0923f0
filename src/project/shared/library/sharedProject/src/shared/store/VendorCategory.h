#ifndef INCLUDED_VendorCategory_H
#define INCLUDED_VendorCategory_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <memory>
#include <string>
#include <vector>

// A node of a vendor's category tree: a named category (or a node standing for a whole
// vendor), its sub-categories in order of creation and the indices of the vendor's offers
// filed under it, in order of addition.
class VendorCategory
{
public:
	explicit VendorCategory(CrcString const & name);
	// A vendor node holding those offers.
	VendorCategory(CrcString const & name, std::vector<int32> const & itemIndices);
	// Takes the subtree down without recursing: a tree from data may be deep.
	~VendorCategory();
	VendorCategory(VendorCategory const &) = delete;
	VendorCategory & operator=(VendorCategory const &) = delete;

	CrcString const & getName() const;
	bool isVendor() const;
	int getNumberOfChildren() const;
	// Empty outside the children.
	std::shared_ptr<VendorCategory> getChild(int index) const;
	int getNumberOfItems() const;
	// -1 outside the items.
	int32 getItemIndex(int index) const;

	// Files the index under the "/"-separated path, making the categories it names (of equal
	// names, the last child is taken); an empty path, or the part after a last "/", files it
	// in the node reached.
	void addItem(std::string const & path, int32 itemIndex);
	// Keeps the indices for which keep answers true, in order.
	template <typename Keep>
	void keepItems(Keep const & keep);

private:
	VendorCategory & findOrAddChild(std::string const & name);

	CrcString m_name;
	bool m_isVendor;
	std::vector<std::shared_ptr<VendorCategory>> m_children;
	std::vector<int32> m_itemIndices;
};

template <typename Keep>
void VendorCategory::keepItems(Keep const & keep)
{
	std::vector<int32> kept;
	for (int32 const index : m_itemIndices)
		if (keep(index))
			kept.push_back(index);
	m_itemIndices = std::move(kept);
}

#endif
