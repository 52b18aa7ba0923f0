#ifndef INCLUDED_ClusterTable_H
#define INCLUDED_ClusterTable_H

#include "shared/core/CrcString.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class LocalEventContext;

// The clusters, groups of game servers the player may choose to play on, read from
// "system/cluster_table.xml" (form "CLUT", version form "0001", one form "CLUS" each) on the
// engine's InitializeChain, so that they are there before the first window opens. Listed by
// display order, then by name. A missing file or an unknown version is fatal.
class ClusterTable
{
public:
	struct Cluster
	{
		CrcString name;
		int32 order = 0;
		// By key: two texts each.
		std::map<std::string, std::pair<std::string, std::string>> images;
		std::map<std::string, std::string> labels;
	};

	static char const * const cms_fileName;

	// The load on the InitializeChain and the remove step on the ExitChain, both
	// "ClusterTable", and the table's event context.
	static void install();

	// Sorted by order, then by name text. A window that adds labels copies a cluster first.
	static std::vector<std::shared_ptr<Cluster const>> const & getClusters();

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void load();
	static void remove();
};

#endif
