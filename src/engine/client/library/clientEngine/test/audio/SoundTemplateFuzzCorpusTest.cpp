#include "shared/audio/SampleList.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/FuzzSeeds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace SoundTemplateFuzzCorpusTestNamespace
{
	DataFileBuilder currentVersion(bool const is3d, std::vector<std::pair<std::string, float>> const & samples)
	{
		DataFileBuilder tree;
		tree.form("SNDT").form("0002").chunk("TYPE").i8(is3d ? 1 : 0).i8(1).i8(0).f32(0.5f).f32(1.2f).end();
		for (auto const & [name, weight] : samples)
			tree.chunk("SAMP").str(name).f32(weight).end();
		return tree.end().end();
	}
}

using namespace SoundTemplateFuzzCorpusTestNamespace;

// Writes the seed corpus of the sound template's fuzz target into
// QM_WRITE_SOUND_TEMPLATE_CORPUS: the current version in each encoding, weighted, with no
// samples, with a missing and a repeated sample; the older version bare and whole; a future
// version, a truncated type chunk and a file of another form.
TEST(SoundTemplateFuzzCorpus, write)
{
	char const * const directory = getenv("QM_WRITE_SOUND_TEMPLATE_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_SOUND_TEMPLATE_CORPUS not set";

	DataFileBuilder const weighted = currentVersion(true, {{SampleList::cms_defaultFileName, 1.0f}, {"sample/missing.ogg", 3.0f}, {SampleList::cms_defaultFileName, 0.5f}});
	DataFileBuilder bare;
	bare.form("SNDT").form("0001").chunk("SAMP").str(SampleList::cms_defaultFileName).f32(1.0f).end().end().end();
	DataFileBuilder whole;
	whole.form("SNDT").form("0001").chunk("TYPE").i8(1).i8(0).end().chunk("SAMP").str(SampleList::cms_defaultFileName).f32(2.0f).end();
	whole.chunk("RANG").f32(3.0f).f32(9.0f).end().end().end();
	DataFileBuilder future;
	future.form("SNDT").form("0003").chunk("TYPE").i8(0).end().end().end();
	DataFileBuilder truncated;
	truncated.form("SNDT").form("0002").chunk("TYPE").i8(1).i8(1).end().end().end();
	DataFileBuilder other;
	other.form("XXXX").chunk("DATA").i32(1).end().end();

	std::vector<std::pair<std::string, std::string>> const seeds{
		{"weighted.iff", weighted.toIff()},
		{"weighted.iff2", weighted.toIff2()},
		{"weighted.xml", weighted.toXml()},
		{"no_samples.iff", currentVersion(false, {}).toIff()},
		{"version_0001_bare.iff", bare.toIff()},
		{"version_0001_whole.xml", whole.toXml()},
		{"future_version.iff", future.toIff()},
		{"truncated_type.iff", truncated.toIff()},
		{"other_form.iff", other.toIff()},
	};
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
