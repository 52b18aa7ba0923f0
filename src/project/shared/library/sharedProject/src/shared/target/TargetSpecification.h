#ifndef INCLUDED_TargetSpecification_H
#define INCLUDED_TargetSpecification_H

#include "shared/core/Types.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"

#include <string>
#include <vector>

class CrcString;
class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;

// Which objects a targeted action or a range prerequisite addresses: the kinds of object
// allowed (bits: 1 "self", 2 "player", 4 "critter", 8 "npc", 16 "playerEnemy", 32
// "playerFriendly"), a range, how many targets at most, which candidates remain when more
// qualify (0 "closest", 1 "random"), whether only targetable objects count, and prerequisites
// a candidate must meet. The zone server applies it; the client reads, converts, writes,
// edits, describes and validates it. Only "self" (or nothing) allowed means one target:
// readers and the editor then set the most targets to 1, and writers leave it out with the
// strategy.
//
//   FORM "TGST" > FORM "0002" > CHUNK "DATA": uint32 types, float range, [int32 most targets,
//       [int32 strategy when most targets >= 1] when types >= 2], int8 targetable only;
//     then an optional FORM "PRQL" with the prerequisites.
//   Version "0001" lacks the targetable-only byte. Version "0000" (no prerequisites) holds an
//   old target-type code, the most targets, the range and, for codes 0 and 1, an object
//   template name, converted as the old-code constructor does. Any other version is fatal.
class TargetSpecification
{
public:
	enum TargetType
	{
		TT_self = 1,
		TT_player = 2,
		TT_critter = 4,
		TT_npc = 8,
		TT_playerEnemy = 16,
		TT_playerFriendly = 32
	};

	enum TargetReductionStrategy
	{
		TRS_closest = 0,
		TRS_random = 1
	};

	// The names of the type bits, lowest bit first.
	static std::vector<CrcString> const & getTargetTypeNames();

	// A critter within 10, one at most, the closest.
	TargetSpecification();
	// The reader stands at the form "TGST".
	explicit TargetSpecification(DataFileReadInterface & reader);
	// From an old target-type code: 0 and 1 the closest or a random critter or non-player
	// character made from the object template (an "OBTP" prerequisite holding the name), 2
	// and 3 the closest or random players; any other code the closest critter or
	// non-player character.
	TargetSpecification(uint32 oldTargetType, int32 maxTargets, CrcString const & objectTemplateName, float range);

	uint32 getAllowedTargetTypes() const;
	ObjectPrerequisite::List const & getPrerequisites() const;
	float getRange() const;
	int32 getMaxTargets() const;
	int32 getTargetReductionStrategy() const;
	bool isTargetableOnly() const;

	void setAllowedTargetTypes(uint32 allowedTargetTypes);
	void setPrerequisites(ObjectPrerequisite::List const & prerequisites);
	void setRange(float range);
	void setMaxTargets(int32 maxTargets);
	void setTargetReductionStrategy(int32 targetReductionStrategy);
	void setTargetableOnly(bool targetableOnly);

	// Always version "0002".
	void write(DataFileWriteInterface & writer) const;
	// "allowed target types" (elements "type"), "range", the list "prerequisite(s)", "maximum
	// targets", "target reduction strategy" and "targetable only"; the range, the most
	// targets and the strategy only where they count.
	void encodeData(DataEncoder & encoder) const;
	void decodeData(DataEncoder const & encoder);
	// "tt=<types joined by |> mt=<most targets> r=<range>", then " (with prereqs)" and
	// " (targetable only)" where they hold.
	std::string describe() const;
	// Warns "%s target specification: no allowed target types" (owner) without types, then
	// validates each prerequisite.
	void validate(CrcString const & ownerName) const;

private:
	void load(DataFileReadInterface & reader);
	void convertOldTargetType(uint32 oldTargetType, CrcString const & objectTemplateName);

	uint32 m_allowedTargetTypes;
	ObjectPrerequisite::List m_prerequisites;
	float m_range;
	int32 m_maxTargets;
	int32 m_targetReductionStrategy;
	bool m_targetableOnly;
};

#endif
