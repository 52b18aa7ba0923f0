#ifndef INCLUDED_TargetingActionProjectFactory_H
#define INCLUDED_TargetingActionProjectFactory_H

#include "shared/core/Types.h"

#include <memory>
#include <string>

class ClientGameServerWindow;
class DynamicData;
class TargetingAction;

// Makes the targeting policy of a kind of zone (1 town, 2 player against player, 3 the rest)
// for the build's client variant.
class TargetingActionProjectFactory
{
public:
	enum ZoneKind
	{
		ZK_town = 1,
		ZK_pvp = 2,
		ZK_pve = 3
	};

	// The product this build is; "brakenholt" chooses the second family of policies.
	static char const * const cms_clientVariantKey;

	// Any other zone kind warns and gives an empty pointer.
	static std::shared_ptr<TargetingAction> create(int32 zoneKind, DynamicData & session, ClientGameServerWindow & window, std::string const & variantKey = cms_clientVariantKey);
	// The kind of the session's current dungeon: a town, a player-against-player dungeon, or
	// anything else (also no dungeon).
	static int32 getZoneKind(DynamicData const & session);
};

#endif
