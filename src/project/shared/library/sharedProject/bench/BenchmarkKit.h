#ifndef INCLUDED_BenchmarkKit_H
#define INCLUDED_BenchmarkKit_H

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
