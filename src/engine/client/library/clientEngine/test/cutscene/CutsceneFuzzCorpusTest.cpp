/*
 * Writes the seed corpus for the cutscene fuzz target when QM_WRITE_CUTSCENE_CORPUS names a
 * directory, and skips otherwise. Each seed joins two file texts with FuzzFileSet::join. The
 * cutscenes that nest refer to each other by cms_first and cms_second. Where a seed needs only one
 * file, its second text is empty.
 */
#include "shared/audio/SoundTemplateList.h"
#include "shared/cutscene/ClipFactory.h"

#include "clientTestSupport/CutsceneFiles.h"
#include "starterDataKit/TextureKitFiles.h"
#include "testSupport/FuzzFileSet.h"
#include "testSupport/FuzzSeeds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace CutsceneFuzzCorpusTestNamespace
{
	// The names the nesting clips point at, so the self and cycle seeds can refer back.
	char const * const cms_first = "cutscene/fuzz0.cut";
	char const * const cms_second = "cutscene/fuzz1.cut";

	// A cutscene of the clips the function writes.
	template <typename Build>
	DataFileBuilder cutscene(Build const & build, CutsceneFiles::Canvas const & canvas = CutsceneFiles::Canvas())
	{
		DataFileBuilder tree;
		CutsceneFiles::openCutscene(tree, canvas);
		build(tree);
		CutsceneFiles::closeCutscene(tree);
		return tree;
	}

	// One clip of each kind, a folder holding a revealed text and a moving image, the sound
	// the kit's default one, the nested cutscene the second file.
	DataFileBuilder everyKind()
	{
		return cutscene([](DataFileBuilder & tree) {
			// Nests cms_second, so the every_kind seeds pair this file with the clock cutscene.
			CutsceneFiles::cutsceneClip(tree, CutsceneFiles::Times("nested").from(0.5f).lasting(2.0f).fading(0.5f, 0.5f), cms_second);
			CutsceneFiles::openClip(tree, "FLDC", CutsceneFiles::Times("group").lasting(3.0f));
			CutsceneFiles::textClip(tree, CutsceneFiles::Times("caption").from(0.25f), CutsceneFiles::Text("Hello there").at(240, 160).aligned(1, 1).revealing(0.05f, SoundTemplateList::cms_defaultFileName));
			// The end rectangle (416,256,380,320) has its right edge left of its left one.
			CutsceneFiles::imageClip(tree, CutsceneFiles::Times("picture").lasting(2.0f).fading(0.3f, 0.3f), CutsceneFiles::Image(TextureKitFiles::cms_defaultDdsName).moving(Rectangle2d(0.0f, 0.0f, 64.0f, 64.0f), Rectangle2d(416.0f, 256.0f, 380.0f, 320.0f)));
			CutsceneFiles::closeCommon(tree);
			CutsceneFiles::folderData(tree);
			CutsceneFiles::soundClip(tree, CutsceneFiles::Times("music").lasting(2.5f).fading(1.0f, 0.0f), SoundTemplateList::cms_defaultFileName);
		});
	}
}

using namespace CutsceneFuzzCorpusTestNamespace;

// Writes the seed corpus of the cutscene's fuzz target into QM_WRITE_CUTSCENE_CORPUS: every
// kind of clip in both encodings, the older versions, a canvas without area, cutscenes that
// nest themselves directly and through each other, clips nested past the factory's depth, and
// a file of another form.
TEST(CutsceneFuzzCorpus, write)
{
	char const * const directory = getenv("QM_WRITE_CUTSCENE_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_CUTSCENE_CORPUS not set";

	// A 1.5-second clock cutscene, the second text of the first two every_kind seeds.
	std::string const inner = CutsceneFiles::clock(1.5f, TextureKitFiles::cms_defaultDdsName);
	DataFileBuilder old;
	// A version 0001 header: width, height, a float background colour, the clear-viewport byte and
	// a float clear colour whose channels 0.999, 1.5 and -0.2 reach truncation and clamping.
	old.form("CTSC").form("0001").chunk("DATA").i32(320).i32(240).f32(1.0f).f32(0.5f).f32(0.5f).f32(0.5f).i8(0).f32(0.999f).f32(1.5f).f32(-0.2f).f32(0.0f).end();
	CutsceneFiles::Text oldText("old");
	// A text clip in its older data version 0000.
	oldText.version = "0000";
	CutsceneFiles::textClip(old, CutsceneFiles::Times("old"), oldText);
	old.end().end();
	// No width, so loading warns and keeps 480 by 320; audio only and the first flag are set too.
	CutsceneFiles::Canvas flat;
	flat.width = 0;
	flat.audioOnly = true;
	flat.flags[0] = true;
	DataFileBuilder deep;
	CutsceneFiles::openCutscene(deep);
	// The <= runs cms_maximumNesting + 1 levels, one past what the factory reads.
	for (int level = 0; level <= ClipFactory::cms_maximumNesting; ++level)
		CutsceneFiles::openClip(deep, "FLDC", CutsceneFiles::Times().from(0.1f));
	for (int level = 0; level <= ClipFactory::cms_maximumNesting; ++level)
		CutsceneFiles::folderData(CutsceneFiles::closeCommon(deep));
	CutsceneFiles::closeCutscene(deep);
	// Nests cms_first, the name this file's text stands first under.
	DataFileBuilder self = cutscene([](DataFileBuilder & tree) {
		CutsceneFiles::imageClip(tree, CutsceneFiles::Times("picture"), CutsceneFiles::Image(TextureKitFiles::cms_defaultDdsName));
		CutsceneFiles::cutsceneClip(tree, CutsceneFiles::Times("self"), cms_first);
	});
	DataFileBuilder toSecond = cutscene([](DataFileBuilder & tree) { CutsceneFiles::cutsceneClip(tree, CutsceneFiles::Times("there"), cms_second); });
	DataFileBuilder toFirst = cutscene([](DataFileBuilder & tree) { CutsceneFiles::cutsceneClip(tree, CutsceneFiles::Times("back"), cms_first); });
	DataFileBuilder other;
	// A form other than CTSC, which loads as an empty cutscene of defaults.
	other.form("XXXX").chunk("DATA").i32(1).end().end();

	std::vector<std::pair<std::string, std::string>> const seeds{
		{"every_kind", FuzzFileSet::join({everyKind().toIff(), inner})},
		{"every_kind_xml", FuzzFileSet::join({everyKind().toXml(), inner})},
		{"every_kind_iff2", FuzzFileSet::join({everyKind().toIff2(), ""})},
		{"version_0001", FuzzFileSet::join({old.toIff(), ""})},
		{"flat_canvas", FuzzFileSet::join({cutscene([](DataFileBuilder &) {}, flat).toIff(), ""})},
		{"too_deep", FuzzFileSet::join({deep.toIff(), ""})},
		{"self_nesting", FuzzFileSet::join({self.toIff(), ""})},
		{"cycle", FuzzFileSet::join({toSecond.toIff(), toFirst.toIff()})},
		{"other_form", FuzzFileSet::join({other.toIff(), ""})},
	};
	std::string failedPath;
	// On failure the path it could not write is printed with the expectation.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
