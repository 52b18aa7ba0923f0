#ifndef INCLUDED_SpawnDataTemplate_H
#define INCLUDED_SpawnDataTemplate_H

#include "shared/core/Types.h"
#include "shared/data/Tag.h"

#include <memory>
#include <string>
#include <vector>

class CrcString;
class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;
class ObjectTemplate;

// What a spawner or a spawn-object ability action creates: a weighted list of object
// templates, each with a restriction on duplicates, and how many may live at once (the
// concurrent limit) and in all (the lifetime limit, none below 1). The zone server spawns; the
// client reads, writes, edits and validates the data, and lists what a dungeon can spawn.
//
//   FORM "SPDT" > FORM "0001" > CHUNK "DATA": int32 "Concurrent Spawn Limit", int32 "Lifetime
//                                             Spawn Limit"
//                             > CHUNK "WTSL": until it ends, string "Object Template", float
//                                             "Weight", string "Duplicate Restriction"
//   "0000": the entries carry a one-at-a-time byte in place of the restriction's name.
class SpawnDataTemplate
{
public:
	enum DuplicateRestriction
	{
		DR_invalid = 0,
		DR_noRestriction = 1,
		DR_oneAtATime = 2,
		DR_onlyOne = 3
	};

	struct SpawnEntry
	{
		// Empty for an entry without a name.
		std::shared_ptr<ObjectTemplate const> objectTemplate;
		float weight = 1.0f;
		int32 duplicateRestriction = DR_noRestriction;
	};

	typedef std::vector<std::shared_ptr<SpawnEntry const>> SpawnList;

	static Tag const cms_tag;

	// The restriction's name; "DR_invalid" for any value outside 1 to 3.
	static char const * getDuplicateRestrictionName(int32 duplicateRestriction);
	// The value of the name, whatever its letter case; DR_invalid for a name of none.
	static int32 findDuplicateRestriction(std::string const & name);

	// An empty list, both limits 1.
	SpawnDataTemplate();
	// Shares the list's entries.
	SpawnDataTemplate(SpawnList const & spawnList, int32 concurrentSpawnLimit, int32 lifetimeSpawnLimit);
	// The defaults, then the form "SPDT" at the reader; another version is fatal.
	explicit SpawnDataTemplate(DataFileReadInterface & reader);
	virtual ~SpawnDataTemplate();
	SpawnDataTemplate(SpawnDataTemplate const &) = delete;
	SpawnDataTemplate & operator=(SpawnDataTemplate const &) = delete;

	// Always "0001".
	void write(DataFileWriteInterface & writer) const;
	// The list "Weighted Spawn List" ({file "Object Template", float "Weight", selection
	// "Duplicate Restriction"} per entry), then the integers "Concurrent Spawn Limit" and
	// "Lifetime Spawn Limit".
	void encodeData(DataEncoder & encoder) const;
	// The list is rebuilt from the form's (an element's missing weight 1, missing restriction
	// DR_noRestriction); a label the form lacks leaves what it would set.
	void decodeData(DataEncoder const & encoder);
	// Warnings only, naming the owner: bad entries, nothing unrestricted to spawn, limits that
	// cannot be reached.
	void validate(CrcString const & ownerName) const;

	SpawnList const & getSpawnList() const { return m_spawnList; }
	int32 getConcurrentSpawnLimit() const { return m_concurrentSpawnLimit; }
	int32 getLifetimeSpawnLimit() const { return m_lifetimeSpawnLimit; }

private:
	void readVersion(DataFileReadInterface & reader, Tag version);

	SpawnList m_spawnList;
	int32 m_concurrentSpawnLimit = 1;
	int32 m_lifetimeSpawnLimit = 1;
};

#endif
