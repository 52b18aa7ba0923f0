/*
 * Tests flipbook textures. A book file lists frames, each a texture name and a duration in
 * seconds, and a FlipbookTexture steps through those frames as alter adds time. The fixture writes
 * two one-row DDS textures of widths 2 and 4, so getWidth shows which frame is on screen, and
 * fetchFlipbook writes a hand-built book and fetches it through the texture list. The tests cover
 * stopping and looping books, seeded random start frames, memory size, saving through two writers,
 * dropping frames that cannot be shown, and falling back to the default book.
 */
#include "TextureTestKit.h"

#include "shared/graphics/FlipbookTexture.h"
#include "shared/graphics/FlipbookTextureTemplate.h"

#include "shared/random/Random.h"

#include "starterDataKit/StarterDataKit.h"
#include "starterDataKit/TextureKitFiles.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/DataFileBuilderWriter.h"

#include <string>
#include <utility>
#include <vector>

namespace FlipbookTextureTestNamespace
{
	// The texture file name of a frame and its duration in seconds.
	typedef std::vector<std::pair<std::string, float>> Frames;

	// A flipbook file laid out by hand: form "FLPB", chunk "0001", the looping flag, then a
	// name and a duration per frame.
	DataFileBuilder makeFlipbook(bool const looping, Frames const & frames)
	{
		DataFileBuilder tree;
		// The version is a chunk here, not a form as in shader files. The frames follow the flag
		// inside that chunk with no count before them.
		tree.form("FLPB").chunk("0001").i8(looping ? 1 : 0, "looping");
		for (auto const & frame : frames)
			tree.str(frame.first, "frameTextureFileName").f32(frame.second, "frameDuration");
		tree.end().end();
		return tree;
	}

	// Four bytes per pixel on a single row, so the file size grows with the width; the memory test
	// relies on this.
	std::string makeDds(uint32 const width)
	{
		TextureKitFiles::DdsFile file;
		file.width = width;
		file.height = 1;
		file.data.assign(static_cast<size_t>(width) * 4, '\x20');
		return file.write();
	}
}

using namespace FlipbookTextureTestNamespace;

class FlipbookTextureTest : public TextureTest
{
protected:
	void SetUp() override
	{
		install();
		// a.dds is 2 wide and b.dds is 4 wide, so getWidth 2 or 4 tells which texture a frame
		// shows.
		kit.writeFile("texture/a.dds", makeDds(2));
		kit.writeFile("texture/b.dds", makeDds(4));
	}

	std::shared_ptr<FlipbookTexture> fetchFlipbook(char const * const name, bool const looping, Frames const & frames)
	{
		kit.writeFile(name, makeFlipbook(looping, frames).toIff());
		// The cast gives null if the fetched texture is not a FlipbookTexture, which is why the
		// callers assert the result.
		return std::dynamic_pointer_cast<FlipbookTexture>(fetchTexture(name));
	}

	// Alters the book until it stands at the frame and time given: from wherever it started,
	// the step that takes it there.
	static void moveTo(FlipbookTexture & texture, int const frame, float const frameTime)
	{
		// The step is the time left to the target within the current frame, plus each whole frame
		// passed on the way. For a looping book of a 0.5 and b 0.25, going from frame 1 at 0.1 to
		// frame 0 at 0.4 gives 0.3 + 0.25 = 0.55.
		FlipbookTextureTemplate const & book = static_cast<FlipbookTextureTemplate const &>(*texture.getTemplate());
		float step = frameTime - texture.getFrameTime();
		for (int i = texture.getCurrentFrame(); i != frame; i = (i + 1) % static_cast<int>(book.getFrames().size()))
			step += book.getFrames()[static_cast<size_t>(i)].duration;
		// This happens when the target lies behind the current point in the same frame, for
		// example 0.45 to 0.4 in frame 0. Adding the 0.75 total gives 0.7, a full turn round the
		// book.
		if (step < 0.0f)
			step += book.getTotalDuration();
		texture.alter(step);
		// An ASSERT in this void helper returns only from the helper, so the calling test carries
		// on after a failure here.
		ASSERT_EQ(texture.getCurrentFrame(), frame);
		ASSERT_NEAR(texture.getFrameTime(), frameTime, 1e-5f);
	}
};

TEST_F(FlipbookTextureTest, aStoppingBookEndsOnItsLastFrameWithinThatFramesDuration)
{
	std::shared_ptr<FlipbookTexture> const texture = fetchFlipbook("texture/once.flp", false, {{"texture/a.dds", 0.5f}, {"texture/b.dds", 0.25f}});
	ASSERT_TRUE(texture);
	// Ten seconds is far beyond 0.5 + 0.25, so a book that does not loop stays on frame 1. A width
	// of 4 confirms that b.dds is shown.
	texture->alter(10.0f);
	EXPECT_EQ(texture->getCurrentFrame(), 1);
	EXPECT_GE(texture->getFrameTime(), 0.0f);
	EXPECT_LT(texture->getFrameTime(), 0.25f);
	EXPECT_EQ(texture->getWidth(), 4);

	// It stays there, however long it runs.
	texture->alter(1.0e6f);
	EXPECT_EQ(texture->getCurrentFrame(), 1);
	EXPECT_LT(texture->getFrameTime(), 0.25f);
}

TEST_F(FlipbookTextureTest, aLoopingBookGoesRoundPastItsLastFrame)
{
	std::shared_ptr<FlipbookTexture> const texture = fetchFlipbook("texture/loop.flp", true, {{"texture/a.dds", 0.5f}, {"texture/b.dds", 0.25f}});
	ASSERT_TRUE(texture);
	moveTo(*texture, 0, 0.4f);
	// 0.4 + 0.4 = 0.8 passes frame 0 (0.5) and frame 1 (0.25), which leaves 0.05 into frame 0.
	texture->alter(0.4f);
	EXPECT_EQ(texture->getCurrentFrame(), 0);
	EXPECT_NEAR(texture->getFrameTime(), 0.05f, 1e-5f);
	EXPECT_EQ(texture->getWidth(), 2);

	// Within frame 1, then many whole turns and a little more.
	texture->alter(0.5f);
	EXPECT_EQ(texture->getCurrentFrame(), 1);
	EXPECT_NEAR(texture->getFrameTime(), 0.05f, 1e-5f);
	// The offset in the turn goes from 0.55 to 750.65, and 750.65 - 1000 × 0.75 = 0.65, which is
	// 0.15 into frame 1. The looser tolerance allows for float error over so many turns.
	texture->alter(750.1f);
	EXPECT_EQ(texture->getCurrentFrame(), 1);
	EXPECT_NEAR(texture->getFrameTime(), 0.15f, 1e-3f);
}

TEST_F(FlipbookTextureTest, texturesOfOneBookStartAtTheirOwnFrames)
{
	Frames frames;
	for (int i = 0; i < 8; ++i)
		frames.emplace_back(i % 2 ? "texture/a.dds" : "texture/b.dds", 0.1f * static_cast<float>(i + 1));
	kit.writeFile("texture/many.flp", makeFlipbook(true, frames).toIff());
	// With this seed the two fetches, which share one template, start on different frames. Setting
	// the seed again repeats the first start.
	Random::setSeed(12345);
	std::shared_ptr<FlipbookTexture> const first = std::dynamic_pointer_cast<FlipbookTexture>(fetchTexture("texture/many.flp"));
	std::shared_ptr<FlipbookTexture> const second = std::dynamic_pointer_cast<FlipbookTexture>(fetchTexture("texture/many.flp"));
	ASSERT_TRUE(first && second);
	EXPECT_EQ(first->getTemplate(), second->getTemplate());
	EXPECT_NE(first->getCurrentFrame(), second->getCurrentFrame());
	for (std::shared_ptr<FlipbookTexture> const & texture : {first, second})
	{
		EXPECT_GE(texture->getFrameTime(), 0.0f);
		// Each texture starts at a time that lies within the duration of its own frame.
		EXPECT_LE(texture->getFrameTime(), frames[static_cast<size_t>(texture->getCurrentFrame())].second);
	}
	// The same seed starts them the same way again.
	Random::setSeed(12345);
	std::shared_ptr<FlipbookTexture> const again = std::dynamic_pointer_cast<FlipbookTexture>(fetchTexture("texture/many.flp"));
	EXPECT_EQ(again->getCurrentFrame(), first->getCurrentFrame());
	EXPECT_EQ(again->getFrameTime(), first->getFrameTime());
}

TEST_F(FlipbookTextureTest, aBookCountsTheMemoryOfEveryFrameAndIsAlwaysLoaded)
{
	std::shared_ptr<FlipbookTexture> const texture = fetchFlipbook("texture/sizes.flp", true, {{"texture/a.dds", 1.0f}, {"texture/b.dds", 1.0f}, {"texture/a.dds", 1.0f}});
	ASSERT_TRUE(texture);
	int const aBytes = static_cast<int>(makeDds(2).size());
	int const bBytes = static_cast<int>(makeDds(4).size());
	// The memory counts every frame's texture, so a.dds, which appears twice, is counted twice.
	EXPECT_EQ(texture->getMemorySize(), 2 * aBytes + bBytes);
	EXPECT_TRUE(texture->isLoaded());
	EXPECT_FALSE(texture->isRenderTarget());
}

// The writer writes what the hand-written file holds, and a book read from them again keeps its
// flag, frames, durations and the names its frames were fetched under.
TEST_F(FlipbookTextureTest, aSavedBookReadsBackAsItWas)
{
	// The missing texture is not dropped. Its frame keeps the name it was fetched under, unlike a
	// name with no texture kind, which is dropped.
	Frames const frames{{"texture/b.dds", 0.25f}, {"texture/missing.dds", 0.5f}, {"texture/a.dds", 2.0f}};
	DataFileBuilder const handWritten = makeFlipbook(false, frames);
	kit.writeFile("texture/saved.flp", handWritten.toIff());
	std::shared_ptr<FlipbookTextureTemplate const> const book = std::dynamic_pointer_cast<FlipbookTextureTemplate const>(TextureTemplateList::fetch(CrcString("texture/saved.flp")));
	ASSERT_TRUE(book);

	DataFileBuilderWriter writer;
	book->save(writer);
	// Both trees must give the same IFF bytes, flag, names and durations alike.
	EXPECT_EQ(writer.getTree().toIff(), handWritten.toIff());

	// Through the engine's own writer, as a tool saves it.
	kit.writeFile("texture/again.flp", StarterDataKit::makeDataFile([&book](DataFileWriteInterface & engineWriter) { book->save(engineWriter); }));
	std::shared_ptr<FlipbookTextureTemplate const> const again = std::dynamic_pointer_cast<FlipbookTextureTemplate const>(TextureTemplateList::fetch(CrcString("texture/again.flp")));
	ASSERT_TRUE(again);
	EXPECT_FALSE(again->isLooping());
	ASSERT_EQ(again->getFrames().size(), frames.size());
	for (size_t i = 0; i < frames.size(); ++i)
	{
		EXPECT_EQ(again->getFrames()[i].texture->getName().getStdString(), frames[i].first);
		EXPECT_EQ(again->getFrames()[i].duration, frames[i].second);
	}
}

// Frames that last no time or have no texture would hang the book or leave it nothing to show:
// they are dropped, and a book left without frames shows the default flipbook.
TEST_F(FlipbookTextureTest, framesThatCannotBeShownAreDroppedAndAnEmptyBookShowsTheDefault)
{
	// Frame 0 lasts no time, frame 2 has no texture kind and frame 3 lasts a negative time, so
	// only b.dds is left. The warnings use the frames' positions in the file.
	std::shared_ptr<FlipbookTexture> const kept = fetchFlipbook("texture/some.flp", false, {{"texture/a.dds", 0.0f}, {"texture/b.dds", 0.5f}, {"texture/a.tga", 0.5f}, {"texture/a.dds", -1.0f}});
	ASSERT_TRUE(kept);
	FlipbookTextureTemplate const & book = static_cast<FlipbookTextureTemplate const &>(*kept->getTemplate());
	ASSERT_EQ(book.getFrames().size(), 1u);
	EXPECT_EQ(book.getFrames()[0].texture->getName(), CrcString("texture/b.dds"));
	EXPECT_TRUE(errors.hasWarningContaining("FlipbookTextureTemplate [texture/some.flp]: frame 0 (texture/a.dds) lasts 0 seconds; it is dropped"));
	EXPECT_TRUE(errors.hasWarningContaining("FlipbookTextureTemplate [texture/some.flp]: frame 2 (texture/a.tga) has no texture kind; it is dropped"));
	EXPECT_TRUE(errors.hasWarningContaining("FlipbookTextureTemplate [texture/some.flp]: frame 3 (texture/a.dds) lasts -1 seconds; it is dropped"));
	// With a single frame left, the book that does not loop stays on frame 0 however long it runs.
	kept->alter(100.0f);
	EXPECT_EQ(kept->getCurrentFrame(), 0);

	// A book with no frames at all and a book whose every frame is dropped both fall back to the
	// default book.
	for (Frames const & frames : {Frames{}, Frames{{"texture/a.dds", 0.0f}}})
	{
		errors.clear();
		std::shared_ptr<FlipbookTexture> const empty = fetchFlipbook(frames.empty() ? "texture/none.flp" : "texture/still.flp", true, frames);
		ASSERT_TRUE(empty);
		EXPECT_TRUE(errors.hasWarningContaining("no frame to show; it shows the default flipbook texture/default.flp"));
		FlipbookTextureTemplate const & shown = static_cast<FlipbookTextureTemplate const &>(*empty->getTemplate());
		ASSERT_EQ(shown.getFrames().size(), 1u);
		// The default book has one frame, defaulttexture.dds, and its width is 4, as the check
		// below shows.
		EXPECT_EQ(shown.getFrames()[0].texture->getName(), CrcString("texture/defaulttexture.dds"));
		empty->alter(1.0e9f);
		EXPECT_EQ(empty->getWidth(), 4);
	}
}

TEST_F(FlipbookTextureTest, aMissingBookIsTheDefaultAndAnUnknownVersionIsFatal)
{
	// A missing book gives the default book with a warning, not a fatal. By contrast, an unknown
	// version in a book that exists is fatal.
	std::shared_ptr<Texture> const missing = fetchTexture("texture/missing.flp");
	ASSERT_TRUE(missing);
	EXPECT_EQ(missing->getTemplate()->getFileName(), CrcString("texture/default.flp"));
	EXPECT_TRUE(errors.hasWarningContaining("fetching default file resource texture/default.flp"));

	kit.writeFile("texture/future.flp", DataFileBuilder().form("FLPB").chunk("0002").i8(1).end().end().toIff());
	EXPECT_FATAL(fetchTexture("texture/future.flp"), "unknown version tag 0002");
}
