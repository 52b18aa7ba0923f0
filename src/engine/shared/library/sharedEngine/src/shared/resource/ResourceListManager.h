#ifndef INCLUDED_ResourceListManager_H
#define INCLUDED_ResourceListManager_H

class ResourceList;

// The registry of every constructed resource list, for the operations that concern them all.
// Lists register themselves; the order of the lists carries no meaning.
class ResourceListManager
{
public:
	// The debug flags "debugReport" (every frame while set) and "debugLog" (once) of
	// "SharedEngine/ResourceListManager".
	static void install();

	static void registerList(ResourceList * list);
	static void unregisterList(ResourceList * list);
	static int getNumberOfLists();

	// At engine removal, before the exit chain runs.
	static void releaseCachedResources();
	// When the game resets after a patch download: every live cached resource reloads in
	// place and fires "FileResourceChangedEvent".
	static void reloadAll();

private:
	static void remove();
	static void debugReport();
	static void debugLog();
};

#endif
