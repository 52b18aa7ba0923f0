#ifndef INCLUDED_BenchmarkKit_H
#define INCLUDED_BenchmarkKit_H

#include "shared/collision/Collision.h"
#include "shared/collision/CollisionQuadrant.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/mission/MissionTemplateList.h"

#include "testSupport/TestDataKit.h"

// The one engine of the benchmark program, over a kit of its own: every benchmark of the
// program shares it, since the engine is process-wide. Files written later are found at once.
inline TestDataKit & getBenchmarkKit()
{
	static TestDataKit * const kit = [] {
		TestDataKit * const made = new TestDataKit();
		made->installEngine();
		return made;
	}();
	return *kit;
}

// The collision and its tree pool, once for every benchmark of the program that needs them.
inline void installBenchmarkCollision()
{
	static_cast<void>(getBenchmarkKit());
	if (Collision::Quadrant::isInstalled())
		return;
	Collision::install();
	Collision::Quadrant::install();
}

// The item template list, installed once for every benchmark of the program that reads items.
inline void installItemTemplateListOnce()
{
	static bool const installed = [] {
		getBenchmarkKit();
		ItemTemplateList::install();
		return true;
	}();
	static_cast<void>(installed);
}

// The mission template list is process-wide too: installed once for every benchmark that
// fetches missions.
inline void installMissionTemplateListOnce()
{
	static bool const installed = [] {
		MissionTemplateList::install();
		return true;
	}();
	static_cast<void>(installed);
}

#endif
