#ifndef INCLUDED_CharacterFlagList_H
#define INCLUDED_CharacterFlagList_H

#include "shared/core/Types.h"

#include <vector>

// The flags a character holds, as flag ids (the CRC of the flag's name) in ascending order.
// The player's state keeps one and rebuilds it from the server's baselines; a list built from
// ids given twice keeps both, but add never adds one that is there.
class CharacterFlagList
{
public:
	// For callers that need an empty list.
	static CharacterFlagList const cms_empty;

	CharacterFlagList() = default;
	// A sorted copy of the ids; repeats stay.
	explicit CharacterFlagList(std::vector<uint32> const & ids);

	// Ascending.
	std::vector<uint32> const & getIds() const;
	bool contains(uint32 id) const;
	// False, and nothing changes, when the id is there; otherwise inserted in its place.
	bool add(uint32 id);
	// Erases one occurrence and answers true; false when the id is not there.
	bool remove(uint32 id);

private:
	std::vector<uint32> m_ids;
};

#endif
