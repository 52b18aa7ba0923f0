/*
 * Builds and takes down a vendor's category tree. addItem walks a "/"-separated path, creating
 * named children along the way, and files an offer index in the node it reaches. Children are
 * shared pointers, so a subtree may also be held elsewhere. The destructor flattens the teardown
 * into a loop so that a deep tree does not recurse.
 */
#include "shared/store/VendorCategory.h"

#include <utility>

VendorCategory::VendorCategory(CrcString const & name) :
	m_name(name),
	m_isVendor(false),
	m_children(),
	m_itemIndices()
{
}

// The only way to make a vendor node; addItem creates plain categories only.
VendorCategory::VendorCategory(CrcString const & name, std::vector<int32> const & itemIndices) :
	m_name(name),
	m_isVendor(true),
	m_children(),
	m_itemIndices(itemIndices)
{
}

VendorCategory::~VendorCategory()
{
	// Each node whose last owner this is gives up its children here before it goes, so no
	// destructor reaches further down than one level.
	std::vector<std::shared_ptr<VendorCategory>> pending = std::move(m_children);
	// A use count of 1 means pending holds the last reference. Its children are moved out before
	// that reference drops at the end of the pass, so the node's own destructor finds no children.
	// A node still shared elsewhere keeps its children.
	while (!pending.empty())
	{
		std::shared_ptr<VendorCategory> node = std::move(pending.back());
		pending.pop_back();
		if (node.use_count() == 1)
			for (std::shared_ptr<VendorCategory> & child : node->m_children)
				pending.push_back(std::move(child));
	}
}

CrcString const & VendorCategory::getName() const
{
	return m_name;
}

bool VendorCategory::isVendor() const
{
	return m_isVendor;
}

int VendorCategory::getNumberOfChildren() const
{
	return static_cast<int>(m_children.size());
}

std::shared_ptr<VendorCategory> VendorCategory::getChild(int const index) const
{
	return index >= 0 && static_cast<size_t>(index) < m_children.size() ? m_children[static_cast<size_t>(index)] : nullptr;
}

int VendorCategory::getNumberOfItems() const
{
	return static_cast<int>(m_itemIndices.size());
}

int32 VendorCategory::getItemIndex(int const index) const
{
	return index >= 0 && static_cast<size_t>(index) < m_itemIndices.size() ? m_itemIndices[static_cast<size_t>(index)] : -1;
}

void VendorCategory::addItem(std::string const & path, int32 const itemIndex)
{
	// A loop, one step per "/": a path from data may hold any number of them.
	VendorCategory * node = this;
	size_t start = 0;
	// For "a/b" the loop makes or finds "a", the tail makes or finds "b", and the index lands in
	// "b". For "a/" the tail is empty, so the index lands in "a".
	for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', start))
	{
		node = &node->findOrAddChild(path.substr(start, slash - start));
		start = slash + 1;
	}
	if (start < path.size())
		node = &node->findOrAddChild(path.substr(start));
	// The same index filed twice is stored twice.
	node->m_itemIndices.push_back(itemIndex);
}

VendorCategory & VendorCategory::findOrAddChild(std::string const & name)
{
	CrcString const childName(name);
	// Searches from the back, so among children of equal name the last one is reused; otherwise a
	// new child is appended.
	for (auto child = m_children.rbegin(); child != m_children.rend(); ++child)
		if ((*child)->m_name == childName)
			return **child;
	m_children.push_back(std::make_shared<VendorCategory>(childName));
	return *m_children.back();
}
