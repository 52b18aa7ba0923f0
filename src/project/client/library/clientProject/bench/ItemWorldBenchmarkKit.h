#ifndef INCLUDED_ItemWorldBenchmarkKit_H
#define INCLUDED_ItemWorldBenchmarkKit_H

#include "BenchmarkEngine.h"
#include "WorldViewBenchmarkKit.h"
#include "../test/inventory/WornEquipmentTestKit.h"

#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"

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

#endif
