/*
 * Keeps flag ids in a sorted vector so that contains, add and remove find an id by binary search.
 * The constructor sorts its copy once, and add and remove work at the lower_bound position to keep
 * the order.
 */
#include "shared/player/CharacterFlagList.h"

#include <algorithm>

CharacterFlagList const CharacterFlagList::cms_empty;

CharacterFlagList::CharacterFlagList(std::vector<uint32> const & ids) :
	m_ids(ids)
{
	std::sort(m_ids.begin(), m_ids.end());
}

std::vector<uint32> const & CharacterFlagList::getIds() const
{
	return m_ids;
}

bool CharacterFlagList::contains(uint32 const id) const
{
	return std::binary_search(m_ids.begin(), m_ids.end(), id);
}

bool CharacterFlagList::add(uint32 const id)
{
	std::vector<uint32>::iterator const position = std::lower_bound(m_ids.begin(), m_ids.end(), id);
	if (position != m_ids.end() && *position == id)
		return false;
	// Inserting at the lower bound keeps the vector ascending: for example, adding 5 to {3, 7}
	// gives {3, 5, 7}.
	m_ids.insert(position, id);
	return true;
}

bool CharacterFlagList::remove(uint32 const id)
{
	std::vector<uint32>::iterator const position = std::lower_bound(m_ids.begin(), m_ids.end(), id);
	if (position == m_ids.end() || *position != id)
		return false;
	m_ids.erase(position);
	return true;
}
