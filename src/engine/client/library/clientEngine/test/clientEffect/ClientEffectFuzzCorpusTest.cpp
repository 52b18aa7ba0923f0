#include "ClientEffectTestKit.h"

#include "testSupport/FuzzFileSet.h"
#include "testSupport/FuzzSeeds.h"

#include <cstdlib>
#include <utility>

using namespace ClientEffectTestKit;

// Writes the seed corpus of the client effect's fuzz target into QM_WRITE_CLIENT_EFFECT_CORPUS:
// the tests' effects as the one file "clienteffect/fuzz.cef": the two tracks in the three
// encodings, a looping effect whose range ends at 0, one of an empty "SUBF" with a property
// template and a child in its object part, one played once per session that kills
// immediately, a count that does not match, a version the reader does not know and a kind
// nobody bound.
TEST(ClientEffectFuzzCorpus, write)
{
	char const * const directory = getenv("QM_WRITE_CLIENT_EFFECT_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_CLIENT_EFFECT_CORPUS not set";

	DataFileBuilder const twoTracks = ClientEffectFiles::makeFile(makeTwoTracks());
	Effect zeroRange;
	zeroRange.looping = true;
	zeroRange.tracks = {{"t", {{"m", 0.0f, 0.0f, true}}}};
	Effect objectPart;
	objectPart.propertyTemplate = true;
	objectPart.children = {"object/defaultobject.obt"};
	Effect onceAndCut;
	onceAndCut.oncePerSession = true;
	onceAndCut.killImmediately = true;
	onceAndCut.tracks = {{"a", {{"m", 0.0f, 1.0f}, {"n", 0.5f, 0.75f, false, true}}}, {"b", {{"o", 2.0f, 3.0f}}}};
	Effect miscounted;
	miscounted.tracks = {{"t", {{"a", 0.0f, 1.0f}, {"b", 1.0f, 2.0f}}, RecordingClientEffectKinds::cms_templateName, 3}};
	Effect oldVersion = makeTwoTracks();
	oldVersion.version = "0003";
	Effect unbound;
	unbound.tracks = {{"t", {}, "SoundSubEffectTemplate"}};

	auto one = [](std::string const & file) { return FuzzFileSet::join({file}); };
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"two_tracks", one(twoTracks.toIff())},
		{"two_tracks_iff2", one(twoTracks.toIff2())},
		{"two_tracks_xml", one(twoTracks.toXml())},
		{"looping_zero_range", one(ClientEffectFiles::makeFile(zeroRange).toIff())},
		{"object_part", one(ClientEffectFiles::makeFile(objectPart).toIff())},
		{"once_and_cut", one(ClientEffectFiles::makeFile(onceAndCut).toIff())},
		{"miscounted", one(ClientEffectFiles::makeFile(miscounted).toIff())},
		{"version_0003", one(ClientEffectFiles::makeFile(oldVersion).toIff())},
		{"unbound_kind", one(ClientEffectFiles::makeFile(unbound).toIff())},
	};
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
