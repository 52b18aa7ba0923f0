#include "CutsceneTestKit.h"

#include "shared/cutscene/CutsceneClip.h"

#include "shared/data/DataEncoder.h"

using namespace CutsceneTestKit;

namespace CutsceneListTestNamespace
{
	class CutsceneListTest : public CutsceneFixture
	{
	protected:
		// An image that tells the nesting it is drawn at by nothing but its count, and a clip
		// playing the named cutscene.
		void writeNesting(std::string const & fileName, std::string const & nested)
		{
			DataFileBuilder tree;
			CutsceneFiles::openCutscene(tree);
			CutsceneFiles::imageClip(tree, CutsceneFiles::Times("picture"), CutsceneFiles::Image(cms_texture));
			CutsceneFiles::cutsceneClip(tree, CutsceneFiles::Times("nested"), nested);
			CutsceneFiles::closeCutscene(tree);
			kit.writeFile(fileName, tree.toIff());
		}

		void setNested(Cutscene const & cutscene, std::string const & nested)
		{
			DataEncoder encoder;
			encoder.setFileName("Cutscene", "Select Cutscene", "cutscene", CrcString(nested.c_str()), false);
			cutscene.getClips()[1]->decodeData(encoder);
		}
	};
}

using namespace CutsceneListTestNamespace;

TEST_F(CutsceneListTest, aCutsceneIsOneObjectWhileHeldAndAMissingOneIsTheDefaultWithAWarning)
{
	kit.writeFile("cutscene/intro.cut", CutsceneFiles::lasting(3.0f));
	std::shared_ptr<Cutscene const> const intro = CutsceneList::fetch(CrcString("cutscene/intro.cut"));
	EXPECT_EQ(CutsceneList::fetch(CrcString("cutscene/intro.cut")), intro);
	EXPECT_EQ(intro->getDuration(), 3.0f);
	EXPECT_TRUE(errors.warnings().empty());

	std::shared_ptr<Cutscene const> const missing = CutsceneList::fetch(CrcString("cutscene/missing.cut"));
	EXPECT_EQ(missing->getName(), CrcString("cutscene/missing.cut"));
	EXPECT_EQ(missing->getFileName(), CrcString("cutscene/default.cut"));
	EXPECT_EQ(missing->getDuration(), 1.0f);
	EXPECT_TRUE(errors.hasWarningContaining("CutsceneList::fetch: file resource <null> specifies file resource cutscene/missing.cut which does not exist, fetching default file resource cutscene/default.cut"));
}

TEST(CutsceneListWithoutInstall, fetchingIsFatal)
{
	ScopedThrowingErrorHandler errors;
	EXPECT_FATAL(CutsceneList::fetch(CrcString("cutscene/intro.cut")), "CutsceneList::fetch: not installed");
	EXPECT_EQ(CutsceneList::describeCycle(CrcString("cutscene/intro.cut")), "");
}

// Drawing a cutscene that holds itself would never end.
TEST_F(CutsceneListTest, aCutsceneFileThatNestsItselfReportsTheCycleAndDrawsOnce)
{
	writeNesting("cutscene/self.cut", "cutscene/self.cut");
	std::shared_ptr<Cutscene const> const self = CutsceneList::fetch(CrcString("cutscene/self.cut"));
	EXPECT_TRUE(errors.hasWarningContaining("CutsceneClip: cutscene/self.cut refers back to itself through CutsceneList: cutscene/self.cut -> cutscene/self.cut; the clip plays nothing"));
	EXPECT_FALSE(static_cast<CutsceneClip const &>(*self->getClips()[1]).getCutscene());
	draw(*self, 0.5f);
	EXPECT_EQ(queuedImages().size(), 1u);

	// Through another: the inner one is let go of, and each draws its own picture once.
	writeNesting("cutscene/first.cut", "cutscene/second.cut");
	writeNesting("cutscene/second.cut", "cutscene/first.cut");
	std::shared_ptr<Cutscene const> const first = CutsceneList::fetch(CrcString("cutscene/first.cut"));
	EXPECT_TRUE(errors.hasWarningContaining("CutsceneClip: cutscene/first.cut refers back to itself through CutsceneList: cutscene/first.cut -> cutscene/second.cut -> cutscene/first.cut"));
	draw(*first, 0.5f);
	EXPECT_EQ(queuedImages().size(), 2u);
	// The clip that plays nothing keeps the name its file gave, for saving.
	std::shared_ptr<Cutscene const> const second = CutsceneList::fetch(CrcString("cutscene/second.cut"));
	EXPECT_FALSE(static_cast<CutsceneClip const &>(*second->getClips()[1]).getCutscene());
	DataEncoder encoder;
	second->getClips()[1]->encodeData(encoder);
	CrcString kept;
	EXPECT_TRUE(encoder.getFileName("Cutscene", kept));
	EXPECT_EQ(kept, CrcString("cutscene/first.cut"));
}

// A cycle that an edit or a reload closes among cutscenes already loaded is drawn no deeper
// than the nesting allows.
TEST_F(CutsceneListTest, cutscenesThatComeToHoldEachOtherAreDrawnNoDeeperThanEightNestings)
{
	writeNesting("cutscene/self.cut", "");
	std::shared_ptr<Cutscene const> const self = CutsceneList::fetch(CrcString("cutscene/self.cut"));
	setNested(*self, "cutscene/self.cut");
	ASSERT_EQ(static_cast<CutsceneClip const &>(*self->getClips()[1]).getCutscene(), self);
	draw(*self, 0.5f);
	EXPECT_EQ(queuedImages().size(), 1u + CutsceneClip::cms_maximumNesting);
	// A drawing after it draws as deep again: nothing was left counted.
	draw(*self, 0.5f);
	EXPECT_EQ(queuedImages().size(), 1u + CutsceneClip::cms_maximumNesting);
	// The cutscene would hold itself for ever.
	setNested(*self, "");
	draw(*self, 0.5f);
	EXPECT_EQ(queuedImages().size(), 1u);
}
