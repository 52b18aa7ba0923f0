#ifndef INCLUDED_ItemWorldBenchmarkKit_H
#define INCLUDED_ItemWorldBenchmarkKit_H

#include "BenchmarkEngine.h"
#include "WorldViewBenchmarkKit.h"
#include "../test/inventory/WornEquipmentTestKit.h"

#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"

#include "shared/core/CrcString.h"
#include "shared/event/EventContext.h"
#include "shared/math/Transform.h"

#include "starterDataKit/SharedGameKitFiles.h"
#include "testSupport/PlayerBaselines.h"

#include <memory>
#include <string>

// The items' world for every benchmark of the program that reads items, installed once by
// whichever runs first, so that the program runs whole in any order: the worn-equipment
// kit's files (its slot table among them), the world view's installs (the inventory's
// property kinds among them), then the item tables and lists, loaded.
inline void installItemWorldForBenchmarks()
{
	static bool s_installed = false;
	if (s_installed)
		return;
	s_installed = true;
	WornEquipmentTestKit::writeWorld(BenchmarkEngine::get().data);
	installWorldViewForBenchmarks();
	WornEquipmentTestKit::installItemTables();
}

// The session's player, made from a template of its own that carries an inventory: the
// player's block, two plain properties, and an inventory that wears nothing.
inline std::shared_ptr<Object> createItemCarrier(SessionTestKitNamespace::TestDynamicData & model, LocalEventContext & session, uint32 const id, char const * const templateName)
{
	BenchmarkEngine::get().data.writeFile(templateName, SessionTestKitNamespace::playerObjectTemplateFile({"MOTN", "IFPL", SharedGameKitFiles::cms_inventoryTemplateName}));
	model.setPlayerId(id);
	std::string const baselines = PlayerBaselines().bytes() + std::string(8, '\0') + std::string(1, '\0') + std::string(4, '\0') + std::string(1, '\0');
	MessageReader reader("bench", baselines.data(), baselines.size());
	CreateObjectEvent::fire(session, id, CrcString(templateName), Transform(), reader);
	return model.getPlayer();
}

#endif
