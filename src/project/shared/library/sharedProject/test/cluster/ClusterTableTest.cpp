/*
 * Tests the cluster table, reading files built by hand in every encoding. Each file holds one
 * "CLUS" form per cluster: a DATA chunk with the name and a signed order, then optional IMAG and
 * LABL chunks. After each load, describeClusters prints the table's list as one line per cluster,
 * which is compared whole. Every load must raise exactly one change on the table's local event
 * context. An unknown version or a missing file is fatal, a chunk cut short throws
 * FormatErrorException, and a final test writes fuzz seeds.
 */
#include "shared/cluster/ClusterTable.h"

#include "../player/GameTableTestKit.h"

#include "shared/core/Exception.h"

#include "testSupport/FuzzSeeds.h"

#include <cstdlib>
#include <utility>

using namespace GameTableTestKit;

namespace ClusterTableTestNamespace
{
	// One IMAG entry: a key and two strings, which the table keeps as a pair under that key.
	struct Image
	{
		std::string key;
		std::string first;
		std::string second;
	};

	// One LABL entry: a key and its text.
	struct Label
	{
		std::string key;
		std::string text;
	};

	struct Cluster
	{
		std::string name;
		// Signed, so a negative order sorts ahead of zero.
		int32 order;
		// Without entries the chunk is left out.
		std::vector<Image> images;
		std::vector<Label> labels;
	};

	// Writes CLUT, then a version form, then one CLUS form per cluster. IMAG holds repeated
	// triples and LABL repeated pairs, with no count, so the reader must stop at the chunk's end.
	// The default "0001" is the version that reads; "0000" is fatal.
	DataFileBuilder makeClusters(std::vector<Cluster> const & clusters, std::string const & version = "0001")
	{
		DataFileBuilder tree;
		tree.form("CLUT").form(version);
		for (Cluster const & cluster : clusters)
		{
			tree.form("CLUS").chunk("DATA").str(cluster.name).i32(cluster.order).end();
			if (!cluster.images.empty())
			{
				tree.chunk("IMAG");
				for (Image const & image : cluster.images)
					tree.str(image.key).str(image.first).str(image.second);
				tree.end();
			}
			if (!cluster.labels.empty())
			{
				tree.chunk("LABL");
				for (Label const & label : cluster.labels)
					tree.str(label.key).str(label.text);
				tree.end();
			}
			tree.end();
		}
		// Closes the version form and then CLUT.
		tree.end().end();
		return tree;
	}

	// One line per cluster: "name order [key=first,second ...] {key=text ...}".
	std::vector<std::string> describeClusters()
	{
		std::vector<std::string> clusters;
		for (std::shared_ptr<ClusterTable::Cluster const> const & cluster : ClusterTable::getClusters())
		{
			std::string text = cluster->name.getStdString() + " " + std::to_string(cluster->order) + " [";
			// Entries come out in key order. The expected lines show "flag" before "icon",
			// although "icon" was written first.
			for (auto const & [key, pair] : cluster->images)
				text += key + "=" + pair.first + "," + pair.second + ";";
			text += "] {";
			for (auto const & [key, label] : cluster->labels)
				text += key + "=" + label + ";";
			clusters.push_back(text + "}");
		}
		return clusters;
	}

	// The fixture installs the table through ClusterTable::install and supplies load, write,
	// runChain and m_kit.
	typedef GameTableTest<&ClusterTable::install, false> ClusterTableTest;
}

using namespace ClusterTableTestNamespace;

TEST_F(ClusterTableTest, readsTheClustersAndListsThemByOrderThenName)
{
	struct Case
	{
		char const * what;
		std::vector<Cluster> clusters;
		std::vector<std::string> listed;
	};
	// Names compare byte by byte, so "Z" comes before "a" and the prefix "a" before "ab". For a
	// key given twice, the later values replace the earlier ones. A file with no clusters lists
	// nothing.
	Case const cases[] = {
		{"by order, then by name", {{"b", 2, {}, {}}, {"z", 1, {}, {}}, {"a", 2, {}, {}}}, {"z 1 [] {}", "a 2 [] {}", "b 2 [] {}"}},
		{"a prefix first, negative orders first", {{"ab", 0, {}, {}}, {"a", 0, {}, {}}, {"Z", 0, {}, {}}, {"m", -1, {}, {}}}, {"m -1 [] {}", "Z 0 [] {}", "a 0 [] {}", "ab 0 [] {}"}},
		{"images and labels", {{"east", 1, {{"icon", "atlas", "east"}, {"flag", "atlas", "flag_e"}}, {{"zm_players", "120"}}}},
			{"east 1 [flag=atlas,flag_e;icon=atlas,east;] {zm_players=120;}"}},
		{"a key given again takes the last values", {{"west", 0, {{"icon", "one", "1"}, {"icon", "two", "2"}}, {{"name", "first"}, {"name", "second"}}}},
			{"west 0 [icon=two,2;] {name=second;}"}},
		{"an empty version form", {}, {}},
	};
	// Counts changes on the table's event context. Each of the 15 loads (5 cases in 3 encodings)
	// must count once, including the empty file.
	ChangeCounter counter(ClusterTable::getLocalEventContext());
	int loads = 0;
	for (Case const & check : cases)
		for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
		{
			// Each load replaces the whole table, so the list must equal the case's lines exactly,
			// with nothing left over from the case before.
			load(ClusterTable::cms_fileName, makeClusters(check.clusters), encoding);
			++loads;
			EXPECT_EQ(describeClusters(), check.listed) << check.what;
		}
	EXPECT_EQ(counter.changes, loads);
}

TEST_F(ClusterTableTest, aMissingFileOrAnUnknownVersionIsFatal)
{
	write(ClusterTable::cms_fileName, makeClusters({{"a", 1, {}, {}}}, "0000"));
	// The message names the file, the rejected tag and a path. The file is then removed so the
	// second run hits the not-found error.
	EXPECT_FATAL(runChain(), "[system/cluster_table.xml] unknown version tag 0000, path=[");
	m_kit.removeFile(ClusterTable::cms_fileName);
	EXPECT_FATAL(runChain(), "[system/cluster_table.xml] not found");
}

TEST_F(ClusterTableTest, aClusterCutShortIsTheReadersError)
{
	DataFileBuilder tree;
	// The IMAG entry stops after the key and first string. Reading the missing second string runs
	// past the chunk's end, and that surfaces as a FormatErrorException, not a fatal report.
	tree.form("CLUT").form("0001").form("CLUS").chunk("DATA").str("a").i32(1).end().chunk("IMAG").str("key").str("first").end().end().end().end();
	write(ClusterTable::cms_fileName, tree);
	EXPECT_THROW(runChain(), FormatErrorException);
}

// Writes the cluster table's seeds of the name tables' fuzz target into QM_WRITE_NAME_TABLES_CORPUS: the
// byte that chooses the table, then the file.
TEST(NameTablesFuzzCorpus, writeClusterSeeds)
{
	// Skipped unless the directory variable is set, as with the other seed writers.
	char const * const directory = getenv("QM_WRITE_NAME_TABLES_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_NAME_TABLES_CORPUS not set";
	// Each seed starts with the same selector byte. The last seed is that byte alone, with no file
	// after it.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"clusters-0001", '\7' + makeClusters({{"b", 2, {}, {}}, {"z", 1, {}, {}}, {"a", 2, {}, {}}}).toIff()},
		{"clusters-maps", '\7' + makeClusters({{"west", 0, {{"icon", "one", "1"}, {"icon", "two", "2"}}, {{"zm_players", "120"}}}}).toIff()},
		{"clusters-maps-xml", '\7' + makeClusters({{"east", -3, {{"flag", "atlas", "flag_e"}}, {{"name", "East"}}}}).toXml()},
		{"clusters-empty", '\7' + makeClusters({}).toIff()},
		{"clusters-unknown-version", '\7' + makeClusters({{"a", 1, {}, {}}}, "0000").toIff()},
		{"clusters-missing", std::string(1, '\7')},
	};
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
