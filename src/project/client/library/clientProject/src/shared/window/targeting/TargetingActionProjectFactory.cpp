/*
 * Chooses a targeting policy from a zone kind and a client variant key, and works out the zone
 * kind from the session's current dungeon. Towns use one policy for every variant.
 * Player-versus-player and other dungeons get the Brakenholt policies only when the key is exactly
 * "brakenholt", and the Quillmarch policies otherwise.
 */
#include "shared/window/targeting/TargetingActionProjectFactory.h"

#include "shared/game/DynamicData.h"
#include "shared/window/targeting/WorldViewTargetingActions.h"

#include "shared/dungeon/DungeonTable.h"

#include "shared/core/ErrorReporter.h"

char const * const TargetingActionProjectFactory::cms_clientVariantKey = "quillmarch";

std::shared_ptr<TargetingAction> TargetingActionProjectFactory::create(int32 const zoneKind, DynamicData & session, ClientGameServerWindow & window, std::string const & variantKey)
{
	// Any other key, including the build's default, falls to the Quillmarch policies.
	bool const brakenholt = variantKey == "brakenholt";
	switch (zoneKind)
	{
	case ZK_town:
		return std::make_shared<ClientGameServerWindow::TowneTargetingAction>(session, window);
	case ZK_pvp:
		if (brakenholt)
			return std::make_shared<ClientGameServerWindow::BrakenholtPvpTargetingAction>(session, window);
		return std::make_shared<ClientGameServerWindow::QuillmarchPvpTargetingAction>(session, window);
	case ZK_pve:
		if (brakenholt)
			return std::make_shared<ClientGameServerWindow::BrakenholtPveTargetingAction>(session, window);
		return std::make_shared<ClientGameServerWindow::QuillmarchPveTargetingAction>(session, window);
	default:
		WARNING(true, ("TargetingActionProjectFactory:: create returned a null TargetingAction"));
		return nullptr;
	}
}

int32 TargetingActionProjectFactory::getZoneKind(DynamicData const & session)
{
	DungeonTable::Dungeon const * const dungeon = session.getDungeon();
	// The town check comes first, so a dungeon flagged as both town and pvp counts as a town. A
	// null dungeon skips both checks and gives pve.
	if (dungeon && dungeon->isTowne())
		return ZK_town;
	if (dungeon && dungeon->isPvp())
		return ZK_pvp;
	return ZK_pve;
}
