/*
 * Reads the cluster list from the cluster table file into a static vector of shared const
 * clusters, sorted for display, and tells listeners when the list changes. install puts load on
 * the InitializeChain and remove on the ExitChain, and creates the local event context. load reads
 * form "CLUT", version form "0001" and one form "CLUS" per cluster, sorts the result by order and
 * then by name text, moves it into place and fires the file-resource changed event on the context.
 * Callers hold the vector by reference, so its contents change only on load and remove.
 */
#include "shared/cluster/ClusterTable.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <algorithm>

namespace ClusterTableNamespace
{
	// Pointers to const clusters, so holders cannot change a cluster through them.
	typedef std::vector<std::shared_ptr<ClusterTable::Cluster const>> ClusterList;

	Tag const cms_clusterVersion0001 = makeTag("0001");

	ClusterList ms_clusters;
	// Null before install and after remove; load fires its event only while it is set.
	std::unique_ptr<LocalEventContext> ms_clusterEventContext;

	std::string readClusterText(DataFileReadInterface & reader)
	{
		std::string text;
		reader.readString(text);
		return text;
	}

	std::shared_ptr<ClusterTable::Cluster const> readClusterForm(DataFileReadInterface & reader)
	{
		std::shared_ptr<ClusterTable::Cluster> const cluster = std::make_shared<ClusterTable::Cluster>();
		// DATA holds the name and then the order.
		reader.enterChunk(makeTag("DATA"));
		reader.readString(cluster->name);
		cluster->order = reader.readInt32();
		reader.exitChunk();
		// IMAG and LABL are read only when enterChunk reports them present.
		if (reader.enterChunk(makeTag("IMAG"), true))
		{
			// A key given again keeps its place and takes the last pair.
			while (!reader.isAtEndOfChunk())
			{
				std::string const key = readClusterText(reader);
				std::string first = readClusterText(reader);
				std::string second = readClusterText(reader);
				cluster->images[key] = {std::move(first), std::move(second)};
			}
			reader.exitChunk();
		}
		if (reader.enterChunk(makeTag("LABL"), true))
		{
			while (!reader.isAtEndOfChunk())
			{
				std::string const key = readClusterText(reader);
				// A label key given again also takes the last text.
				cluster->labels[key] = readClusterText(reader);
			}
			reader.exitChunk();
		}
		return cluster;
	}

	bool isClusterListedBefore(std::shared_ptr<ClusterTable::Cluster const> const & lhs, std::shared_ptr<ClusterTable::Cluster const> const & rhs)
	{
		if (lhs->order != rhs->order)
			return lhs->order < rhs->order;
		// Equal orders fall back to CrcStringTextLess on the names; for example, orders 2 and 1
		// list the order-1 cluster first whatever its name.
		return CrcStringTextLess()(lhs->name, rhs->name);
	}
}

using namespace ClusterTableNamespace;

char const * const ClusterTable::cms_fileName = "system/cluster_table.xml";

void ClusterTable::install()
{
	InitializeChain::add(load, "ClusterTable");
	ExitChain::add(remove, "ClusterTable");
	ms_clusterEventContext = std::make_unique<LocalEventContext>();
}

void ClusterTable::remove()
{
	ms_clusterEventContext.reset();
	ms_clusters.clear();
}

void ClusterTable::load()
{
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	// Cleared first. The new list is built in a local vector and moved in only after it is sorted.
	ms_clusters.clear();
	ClusterList clusters;
	reader->enterForm(makeTag("CLUT"));
	// Only version 0001 is read; any other tag goes to reportUnknownVersionTag.
	if (reader->getCurrentTag() == cms_clusterVersion0001)
	{
		reader->enterForm(cms_clusterVersion0001);
		// One cluster per CLUS form, until enterForm finds no more.
		while (reader->enterForm(makeTag("CLUS"), true))
		{
			clusters.push_back(readClusterForm(*reader));
			reader->exitForm();
		}
		reader->exitForm();
	}
	else
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->exitForm();
	// stable_sort keeps file order for clusters equal on both order and name.
	std::stable_sort(clusters.begin(), clusters.end(), &isClusterListedBefore);
	ms_clusters = std::move(clusters);

	if (ms_clusterEventContext)
		FileResource::getChangedEvent().fire(*ms_clusterEventContext);
}

std::vector<std::shared_ptr<ClusterTable::Cluster const>> const & ClusterTable::getClusters()
{
	return ms_clusters;
}

LocalEventContext * ClusterTable::getLocalEventContext()
{
	return ms_clusterEventContext.get();
}
