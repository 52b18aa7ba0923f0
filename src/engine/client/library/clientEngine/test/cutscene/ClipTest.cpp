/*
 * Checks how cutscene clips behave once loaded and drawn. It covers fade alpha over a clip's span,
 * image and text placement, which clips draw their children, and sound start, stop and gain. It
 * also covers nested cutscenes and their audio mode, the clip factory's errors and depth limit,
 * and edits made through a DataEncoder. Each test builds a file with the CutsceneFiles helpers,
 * loads it with loadClips or load, and calls draw with a time and an optional scale, alpha and
 * offset. It then reads back the queued images and texts or the RecordingAudio counts. The fixture
 * writes the sound template at cms_beep before each test, so reveals and sound clips can name it.
 */
#include "CutsceneTestKit.h"

#include "shared/audio/Audio.h"
#include "shared/audio/SampleList.h"
#include "shared/audio/Sound.h"
#include "shared/cutscene/ClipFactory.h"
#include "shared/cutscene/CutsceneClip.h"
#include "shared/cutscene/FolderClip.h"
#include "shared/cutscene/SoundClip.h"
#include "shared/cutscene/TextClip.h"
#include "shared/graphics/Font.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "shared/core/Exception.h"
#include "shared/data/DataEncoder.h"

#include "clientTestSupport/RecordingAudio.h"

#include <cmath>

using namespace CutsceneTestKit;

namespace ClipTestNamespace
{
	// Path of the 2-D sound template that SetUp writes; text reveals and sound clips here play it,
	// and RecordingAudio reports plays under this name.
	char const * const cms_beep = "sound/beep.snd";

	// Adds to the cutscene fixture a written beep sound, helpers that flatten queued images and
	// texts into strings, and a RecordingAudio that counts sound starts, stops and playing
	// instances.
	class ClipTest : public CutsceneFixture
	{
	protected:
		void SetUp() override
		{
			CutsceneFixture::SetUp();
			DataFileBuilder sound;
			// A version 0002 sound template whose first TYPE byte is 0, the same layout
			// CutsceneTest's soundTemplate(false) writes for a 2-D template, followed by one SAMP
			// entry naming the default sample.
			sound.form("SNDT").form("0002").chunk("TYPE").i8(0).i8(0).i8(0).f32(1.0f).f32(10.0f).end();
			sound.chunk("SAMP").str(SampleList::cms_defaultFileName).f32(1.0f).end().end().end();
			kit.writeFile(cms_beep, sound.toIff());
		}

		// "x,y wxh@opacity " for each queued image, the opacity to two decimals.
		std::string describeImages() const
		{
			std::string text;
			for (ImageItem const & item : queuedImages())
			{
				// Positions are truncated to int and sizes rounded, so a position of 25.0 and a
				// width of 14.9999 print as 25 and 15.
				text += std::to_string(static_cast<int>(item.position.x)) + "," + std::to_string(static_cast<int>(item.position.y)) + " ";
				// std::to_string prints six decimals, so the first four characters keep two: 0.5
				// gives "0.500000" and then "0.50", and 1 gives "1.00".
				text += std::to_string(std::lround(item.size.x)) + "x" + std::to_string(std::lround(item.size.y)) + "@" + std::to_string(item.opacity).substr(0, 4) + " ";
			}
			return text;
		}

		// The text runs queued, joined.
		std::string queuedText() const
		{
			std::string text;
			for (TextItem const & item : queuedTexts())
				text += item.text;
			return text;
		}

		// Collects every sound played across all draws of a test; getPlayed lists the templates
		// played in order.
		RecordingAudio audio;
	};
}

using namespace ClipTestNamespace;

TEST_F(ClipTest, theFadeRampsInAndOutOverTheActiveSpanAndTheFadeInWinsWhereTheyOverlap)
{
	// Three clips over the same span, 2 to 2.6 seconds: one fading 0.5 in and 0.5 out so the ramps
	// overlap, one without fades, and one fading out over its last 0.2 only.
	std::shared_ptr<Cutscene const> const cutscene = loadClips("cutscene/fades.cut", [](DataFileBuilder & tree) {
		CutsceneFiles::folderClip(tree, CutsceneFiles::Times("both").from(2.0f).lasting(0.6f).fading(0.5f, 0.5f));
		CutsceneFiles::folderClip(tree, CutsceneFiles::Times("none").from(2.0f).lasting(0.6f));
		CutsceneFiles::folderClip(tree, CutsceneFiles::Times("out").from(2.0f).lasting(0.6f).fading(0.0f, 0.2f));
	});
	Clip const & both = *cutscene->getClips()[0];
	Clip const & none = *cutscene->getClips()[1];
	Clip const & out = *cutscene->getClips()[2];
	struct Case
	{
		float time;
		float both;
		float none;
		float out;
	};
	// Outside the span every alpha is 1. At 2.4 the fade-in gives 0.4 / 0.5 = 0.8 where the
	// fade-out would give 0.2 / 0.5 = 0.4, and the fade-in wins. At 2.5 the fade-in is done, so
	// the 0.1 / 0.5 = 0.2 left of the fade-out applies. For "out" at 2.55 it is 0.05 / 0.2 = 0.25.
	Case const cases[] = {
		{1.9f, 1.0f, 1.0f, 1.0f},
		// At the start: 0 with a fade-in, 1 without.
		{2.0f, 0.0f, 1.0f, 1.0f},
		{2.4f, 0.8f, 1.0f, 1.0f},
		{2.5f, 0.2f, 1.0f, 0.5f},
		{2.55f, 0.1f, 1.0f, 0.25f},
		// At the end of a fade-out: 0.
		{2.6f, 0.0f, 1.0f, 0.0f},
		{2.7f, 1.0f, 1.0f, 1.0f},
	};
	for (Case const & c : cases)
	{
		EXPECT_NEAR(both.getFadeAlpha(c.time), c.both, 1.0e-5f) << c.time;
		EXPECT_NEAR(none.getFadeAlpha(c.time), c.none, 1.0e-5f) << c.time;
		EXPECT_NEAR(out.getFadeAlpha(c.time), c.out, 1.0e-5f) << c.time;
	}
}

TEST_F(ClipTest, anImageMovesItsRectangleAndItsTextureRectangleAndFadesOverItsSpanOnly)
{
	std::shared_ptr<Cutscene const> const cutscene = loadClips("cutscene/images.cut", [](DataFileBuilder & tree) {
		CutsceneFiles::Image moving(cms_texture);
		moving.moving(Rectangle2d(0.0f, 0.0f, 10.0f, 20.0f), Rectangle2d(100.0f, 40.0f, 130.0f, 60.0f));
		moving.endUvs = Rectangle2d(0.5f, 0.5f, 1.0f, 1.0f);
		CutsceneFiles::imageClip(tree, CutsceneFiles::Times("moving").from(1.0f).lasting(2.0f).fading(1.0f, 0.0f), moving);
		// No duration: never drawn.
		CutsceneFiles::imageClip(tree, CutsceneFiles::Times("still").from(1.0f).lasting(0.0f), CutsceneFiles::Image(cms_texture));
		// An end extent whose right edge lies left of its left one.
		CutsceneFiles::imageClip(tree, CutsceneFiles::Times("flipped").from(5.0f), CutsceneFiles::Image(cms_texture).moving(Rectangle2d(50.0f, 0.0f, 10.0f, 5.0f), Rectangle2d(50.0f, 0.0f, 10.0f, 5.0f)));
	});

	struct Case
	{
		float time;
		char const * drawn;
	};
	// The rectangle moves corner by corner from (0,0,10,20) to (100,40,130,60) between 1 and 3
	// seconds. At 1.5, a quarter through, the corners are (25,10) and (40,30), so 15x20, and the
	// one-second fade-in gives 0.50. The end at 3.0 still draws. The flipped image queues a width
	// of 40, the distance between its edges 50 and 10.
	Case const cases[] = {
		{0.5f, ""},
		{1.0f, "0,0 10x20@0.00 "},
		// A quarter of the way and half faded in; at the end; then half way, at the scale and
		// offset.
		{1.5f, "25,10 15x20@0.50 "},
		{3.0f, "100,40 30x20@1.00 "},
		{3.5f, ""},
		{5.5f, "50,0 40x5@1.00 "},
	};
	for (Case const & c : cases)
	{
		draw(*cutscene, c.time);
		EXPECT_EQ(describeImages(), c.drawn) << c.time;
	}
	// After the time come scale 2, alpha 0.5 and offset (7, -3). At 2.0 the rectangle is halfway,
	// (50,20) to (70,40); scaled by 2 and moved, it sits at 107,37 and is 40x40. The fade-in has
	// ended, so only the alpha 0.5 remains.
	draw(*cutscene, 2.0f, 2.0f, 0.5f, 7.0f, -3.0f);
	EXPECT_EQ(describeImages(), "107,37 40x40@0.50 ");
	ASSERT_EQ(queuedImages().size(), 1u);
	// The texture rectangle moves by the same halfway factor, from the start one to the end
	// (0.5,0.5,1,1), giving (0.25,0.25,1,1).
	EXPECT_EQ(queuedImages()[0].subRectangle, Rectangle2d(0.25f, 0.25f, 1.0f, 1.0f));
}

TEST_F(ClipTest, onlyFoldersDrawTheirChildrenButEveryChildCountsTowardsTheEnd)
{
	// One parent of each kind, each two seconds long from 0 and each holding the same image child,
	// which starts at 1 and lasts 9, so it ends at 10.
	std::shared_ptr<Cutscene const> const cutscene = loadClips("cutscene/children.cut", [](DataFileBuilder & tree) {
		CutsceneFiles::Image child(cms_texture);
		child.moving(Rectangle2d(1.0f, 1.0f, 2.0f, 2.0f), Rectangle2d(1.0f, 1.0f, 2.0f, 2.0f));
		for (char const * const kind : {"FLDC", "IMGC", "TXTC", "SNDC", "CUTC"})
		{
			CutsceneFiles::openClip(tree, kind, CutsceneFiles::Times(kind).lasting(2.0f));
			// A child from 1 second after its parent's start to 10.
			CutsceneFiles::imageClip(tree, CutsceneFiles::Times("child").from(1.0f).lasting(9.0f), child);
			CutsceneFiles::closeCommon(tree);
			if (std::string(kind) == "FLDC")
				CutsceneFiles::folderData(tree);
			else if (std::string(kind) == "IMGC")
				CutsceneFiles::imageData(tree, CutsceneFiles::Image(cms_texture).moving(Rectangle2d(200.0f, 0.0f, 210.0f, 10.0f), Rectangle2d(200.0f, 0.0f, 210.0f, 10.0f)));
			else if (std::string(kind) == "TXTC")
				CutsceneFiles::textData(tree, CutsceneFiles::Text("t"));
			else if (std::string(kind) == "SNDC")
				CutsceneFiles::soundData(tree, "");
			else
				CutsceneFiles::cutsceneData(tree, "");
		}
	});
	// The child's end at 10 outlasts every parent's 2 seconds, and each parent's end time and the
	// cutscene's duration follow it, whatever the parent's kind.
	EXPECT_EQ(cutscene->getDuration(), 10.0f);
	for (std::shared_ptr<Clip> const & clip : cutscene->getClips())
		EXPECT_EQ(clip->getEndTime(), 10.0f) << clip->getName();
	// The folder's child and the image itself; no other child.
	draw(*cutscene, 1.5f);
	// Only two images queue at 1.5: the folder's child, 1x1 at (1,1), then the image clip's own
	// 10x10 rectangle at 200,0; children of the image, text, sound and nested clips draw nothing.
	EXPECT_EQ(describeImages(), "1,1 1x1@1.00 200,0 10x10@1.00 ");
}

TEST_F(ClipTest, aTextStandsAtItsScaledAnchorRevealsByteByByteAndSoundsEachNewCharacterButASpace)
{
	std::shared_ptr<Cutscene const> const cutscene = loadClips("cutscene/texts.cut", [](DataFileBuilder & tree) {
		// Starts at 1 and lasts 5; the text gains one character per 0.1 seconds, and a reveal that
		// sounds plays the beep.
		CutsceneFiles::textClip(tree, CutsceneFiles::Times("reveal").from(1.0f).lasting(5.0f), CutsceneFiles::Text("ab d").at(10, 20).revealing(0.1f, cms_beep));
	});
	struct Case
	{
		float localTime;
		char const * shown;
		int sounds;
	};
	// Nothing at first; one and two characters, each with its sound; the third, a space, in
	// silence; then the whole text: the fourth character never sounds.
	Case const cases[] = {{0.05f, "", 0}, {0.15f, "a", 1}, {0.25f, "ab", 2}, {0.35f, "ab ", 2}, {0.45f, "ab d", 2}, {0.55f, "ab d", 2}};
	// Times are local to the clip, shifted by its start of 1, and drawn at scale 1.5, alpha 1 and
	// offset (3, 4). At a local 0.15 one reveal step has passed, so "a" shows.
	for (Case const & c : cases)
	{
		draw(*cutscene, 1.0f + c.localTime, 1.5f, 1.0f, 3.0f, 4.0f);
		EXPECT_EQ(queuedText(), c.shown) << c.localTime;
		// The count is cumulative, since RecordingAudio keeps every play across draws: at 0.25
		// there are 2 plays in all, not 2 new ones.
		EXPECT_EQ(audio.getPlayed().size(), static_cast<size_t>(c.sounds)) << c.localTime;
	}
	for (CrcString const & played : audio.getPlayed())
		EXPECT_EQ(played, CrcString(cms_beep));
	// The anchor (10, 20) scaled by 1.5 and moved by (3, 4).
	std::vector<TextItem> const texts = queuedTexts();
	ASSERT_FALSE(texts.empty());
	// 10 * 1.5 + 3 = 18 and 20 * 1.5 + 4 = 34.
	EXPECT_EQ(texts.front().x, 18);
	EXPECT_EQ(texts.front().y, 34);
	// Outside the span nothing.
	draw(*cutscene, 6.5f);
	EXPECT_TRUE(queuedTexts().empty());
}

// Only 0 to 2 mean an alignment: a file's 3 or more would otherwise reach the renderer.
TEST_F(ClipTest, aTextAlignmentAboveTwoIsDrawnAsLeftAndTopButKept)
{
	std::shared_ptr<Cutscene const> const cutscene = loadClips("cutscene/aligned.cut", [](DataFileBuilder & tree) {
		// Default alignment, the out-of-range pair (7, 200) and right-and-bottom (2, 2), each
		// anchored at x 100 on its own row.
		CutsceneFiles::textClip(tree, CutsceneFiles::Times("left"), CutsceneFiles::Text("word").at(100, 100));
		CutsceneFiles::textClip(tree, CutsceneFiles::Times("odd"), CutsceneFiles::Text("word").at(100, 200).aligned(7, 200));
		CutsceneFiles::textClip(tree, CutsceneFiles::Times("right"), CutsceneFiles::Text("word").at(100, 300).aligned(2, 2));
	});
	draw(*cutscene, 0.5f);
	std::vector<TextItem> const texts = queuedTexts();
	ASSERT_EQ(texts.size(), 3u);
	std::shared_ptr<Font> const font = UiTextStyleTable::getFont(CrcString(UiTextStyleTable::cms_defaultStyleName));
	EXPECT_EQ(texts[0].x, 100);
	EXPECT_EQ(texts[0].y, 100);
	EXPECT_EQ(texts[1].x, 100);
	EXPECT_EQ(texts[1].y, 200);
	// With alignment 2 the anchor marks the far edges: the text stands its width left of it and
	// one line height above it, measured with the default text style's font.
	EXPECT_EQ(texts[2].x, 100 - font->getTextWidth("word"));
	EXPECT_EQ(texts[2].y, 300 - font->getLineHeight());
	TextClip const & odd = static_cast<TextClip const &>(*cutscene->getClips()[1]);
	EXPECT_EQ(odd.getXAlignment(), 7);
	EXPECT_EQ(odd.getYAlignment(), 200);
}

// A file's anchor far off the canvas, once scaled, lies beyond what a pixel can hold: it stops
// at a bound instead of an undefined conversion.
TEST_F(ClipTest, anAnchorScaledBeyondThePixelRangeStopsAtABound)
{
	std::shared_ptr<Cutscene const> const cutscene = loadClips("cutscene/far.cut", [](DataFileBuilder & tree) {
		// 2e9 fits an int32, but scaled by 2 it is 4e9, beyond one; the queued x and y come back
		// bounded at 1e9 and -1e9.
		CutsceneFiles::textClip(tree, CutsceneFiles::Times("far"), CutsceneFiles::Text("far").at(2000000000, -2000000000));
	});
	draw(*cutscene, 0.5f, 2.0f);
	std::vector<TextItem> const texts = queuedTexts();
	ASSERT_EQ(texts.size(), 1u);
	EXPECT_EQ(texts[0].x, 1000000000);
	EXPECT_EQ(texts[0].y, -1000000000);
}

TEST_F(ClipTest, aSoundPlaysWhileItsClipIsActiveAtItsFadeAndStartsAgainWhenItIsEnteredAgain)
{
	std::shared_ptr<Cutscene const> const cutscene = loadClips("cutscene/sound.cut", [](DataFileBuilder & tree) {
		// Plays from 1 to 3 with a one-second fade-in; each draw below passes alpha 0.1, which the
		// gain does not take.
		CutsceneFiles::soundClip(tree, CutsceneFiles::Times("music").from(1.0f).lasting(2.0f).fading(1.0f, 0.0f), cms_beep);
	});
	SoundClip const & clip = static_cast<SoundClip const &>(*cutscene->getClips()[0]);
	struct Case
	{
		float time;
		bool playing;
		int started;
		int stopped;
		float volume;
	};
	// The alpha of nesting leaves the volume alone.
	Case const cases[] = {
		{0.5f, false, 0, 0, 0.0f},
		{1.5f, true, 1, 0, 0.5f},
		{2.5f, true, 1, 0, 1.0f},
		// The time went back: started again.
		{2.0f, true, 2, 1, 1.0f},
		{3.5f, false, 2, 2, 0.0f},
		// Played again from the start.
		{0.0f, false, 2, 2, 0.0f},
		{1.25f, true, 3, 2, 0.25f},
	};
	for (Case const & c : cases)
	{
		// Gain follows the clip's fade only: 1.5 is half through the fade-in, so 0.5, and 1.25
		// gives 0.25. Stepping back from 2.5 to 2.0 counts one stop and one new start. Drawing at
		// 3.5, past the end, stops it.
		draw(*cutscene, c.time, 1.0f, 0.1f);
		EXPECT_EQ(clip.getSound()->isPlaying(), c.playing) << c.time;
		RecordingAudio::SoundCounts const counts = audio.getSoundCounts(cms_beep);
		EXPECT_EQ(counts.started, c.started) << c.time;
		EXPECT_EQ(counts.stopped, c.stopped) << c.time;
		if (c.playing)
		{
			ASSERT_EQ(audio.getPlayingInstances().size(), 1u);
			EXPECT_FLOAT_EQ(audio.getPlayingInstances().front().gain, c.volume) << c.time;
			// playContext stays 0 because this cutscene is not audio only.
			EXPECT_EQ(audio.getPlayingInstances().front().playContext, 0);
		}
	}
}

TEST_F(ClipTest, aNestedSoundTakesTheAudioOnlyModeOfTheOutermostCutscene)
{
	// Two rounds: first only the outer cutscene is audio only, then only the inner one.
	CutsceneFiles::Canvas audioOnly;
	audioOnly.audioOnly = true;
	for (bool const innerAudioOnly : {false, true})
	{
		std::string const inner = innerAudioOnly ? "cutscene/innerAudio.cut" : "cutscene/inner.cut";
		// The returned cutscene is dropped; the outer clip reaches the inner file by its name.
		loadClips(inner, [](DataFileBuilder & tree) {
			CutsceneFiles::soundClip(tree, CutsceneFiles::Times("music"), cms_beep);
		}, innerAudioOnly ? audioOnly : CutsceneFiles::Canvas());
		std::string const outer = innerAudioOnly ? "cutscene/outerPlain.cut" : "cutscene/outerAudio.cut";
		{
			std::shared_ptr<Cutscene const> const cutscene = loadClips(outer, [&inner](DataFileBuilder & tree) {
				CutsceneFiles::cutsceneClip(tree, CutsceneFiles::Times("nested"), inner);
			}, innerAudioOnly ? CutsceneFiles::Canvas() : audioOnly);
			draw(*cutscene, 0.5f);
			ASSERT_EQ(audio.getPlayingInstances().size(), 1u) << outer;
			// playContext is 1 only when the outer cutscene is audio only; an audio-only inner
			// file under a plain outer one still plays at 0.
			EXPECT_EQ(audio.getPlayingInstances().front().playContext, innerAudioOnly ? 0 : 1) << outer;
		}
		// The cutscenes went, and their sound with them.
		EXPECT_TRUE(audio.getPlayingInstances().empty()) << outer;
	}
}

TEST_F(ClipTest, aNestedCutscenePlaysOnItsOwnClockInsideTheClipsSpanAtTheClipsFade)
{
	// A two-second clock cutscene whose image x position gives its local time, read back by
	// readClock.
	kit.writeFile("cutscene/clock.cut", CutsceneFiles::clock(2.0f, cms_texture));
	std::shared_ptr<Cutscene const> const cutscene = loadClips("cutscene/outer.cut", [](DataFileBuilder & tree) {
		CutsceneFiles::cutsceneClip(tree, CutsceneFiles::Times("nested").from(1.0f).lasting(2.0f).fading(1.0f, 0.0f), "cutscene/clock.cut");
	});
	draw(*cutscene, 0.5f);
	EXPECT_TRUE(queuedImages().empty());
	// At 1.5 the clip is 0.5 into its span, so the nested cutscene is at its own time 0.5. Opacity
	// is the clip's fade-in 0.5 / 1 times the passed alpha 0.5, which is 0.25.
	draw(*cutscene, 1.5f, 1.0f, 0.5f);
	ASSERT_EQ(queuedImages().size(), 1u);
	EXPECT_FLOAT_EQ(CutsceneFiles::readClock(queuedImages()[0].position.x), 0.5f);
	EXPECT_FLOAT_EQ(queuedImages()[0].opacity, 0.25f);
	// The clip's end, not the nested cutscene's, bounds the play.
	EXPECT_EQ(cutscene->getDuration(), 3.0f);
	// 3.25 lies past the clip's end at 1 + 2 = 3.
	draw(*cutscene, 3.25f);
	EXPECT_TRUE(queuedImages().empty());
}

TEST_F(ClipTest, theFactoryReportsMisuseAndUnboundTagsAndTheFormsReportUnknownVersions)
{
	// Binding needs a create function, binding the already bound FLDC again is fatal, and so is
	// unbinding an unbound tag; createDefault on an unbound tag only returns an empty pointer.
	EXPECT_FATAL(ClipFactory::bind(makeTag("NEWC"), nullptr, nullptr), "createFunction is null");
	EXPECT_FATAL(ClipFactory::bind(FolderClip::cms_tag, nullptr, [](DataFileReadInterface &) { return std::shared_ptr<Clip>(); }), "ClipFileFactory: Tag FLDC is already bound");
	EXPECT_FATAL(ClipFactory::unbind(makeTag("NEWC")), "ClipFileFactory: Tag NEWC is not bound");
	EXPECT_FALSE(ClipFactory::createDefault(makeTag("NEWC")));
	// A default folder clip is named "FolderClip" and lasts 1 second.
	std::shared_ptr<Clip> const folder = ClipFactory::createDefault(FolderClip::cms_tag);
	ASSERT_TRUE(folder);
	EXPECT_EQ(folder->getName(), "FolderClip");
	EXPECT_EQ(folder->getDuration(), 1.0f);
	EXPECT_EQ(ClipFactory::createDefault(TextClip::cms_tag)->getName(), "TextClip");

	// A clip form tagged NEWC, which nothing binds, makes loading fatal, with the file name and
	// tag in the message.
	DataFileBuilder unknown;
	CutsceneFiles::openCutscene(unknown);
	CutsceneFiles::closeCommon(CutsceneFiles::openClip(unknown, "NEWC", CutsceneFiles::Times()));
	unknown.end();
	CutsceneFiles::closeCutscene(unknown);
	EXPECT_FATAL(load("cutscene/unknown.cut", unknown), "ClipFileFactory: found file cutscene/unknown.cut with unknown tag binding NEWC");

	DataFileBuilder common;
	CutsceneFiles::openCutscene(common);
	// An FLDC whose common CLIP form has version 0001 followed by an empty 0000 data form; the
	// common part's version is refused first.
	common.form("FLDC").form("CLIP").form("0001").end().end().form("0000").end().end();
	CutsceneFiles::closeCutscene(common);
	EXPECT_FATAL(load("cutscene/common.cut", common), "unknown version tag 0001");

	DataFileBuilder text;
	CutsceneFiles::openCutscene(text);
	CutsceneFiles::closeCommon(CutsceneFiles::openClip(text, "TXTC", CutsceneFiles::Times()));
	// Here the common part is valid and the text's own data form carries version 0003, which is
	// refused.
	text.form("0003").chunk("DATA").end().end().end();
	CutsceneFiles::closeCutscene(text);
	EXPECT_FATAL(load("cutscene/text.cut", text), "unknown version tag 0003");
}

TEST(ClipFactoryWithoutInstall, everyUseIsFatal)
{
	ScopedThrowingErrorHandler errors;
	// Without the fixture nothing installs the factory, so every call fails on the install check,
	// even bind with a null create function.
	EXPECT_FATAL(ClipFactory::createDefault(FolderClip::cms_tag), "ClipFactory: not installed");
	EXPECT_FATAL(ClipFactory::unbind(FolderClip::cms_tag), "ClipFactory: not installed");
	EXPECT_FATAL(ClipFactory::bind(FolderClip::cms_tag, nullptr, nullptr), "ClipFactory: not installed");
}

TEST_F(ClipTest, clipsNestedDeeperThanTheFactoryReadsAreAFormatErrorNotARunOutStack)
{
	// One nesting exactly at the limit, which loads, and one a level past it.
	for (int const depth : {ClipFactory::cms_maximumNesting, ClipFactory::cms_maximumNesting + 1})
	{
		DataFileBuilder tree;
		CutsceneFiles::openCutscene(tree);
		for (int level = 0; level < depth; ++level)
			CutsceneFiles::openClip(tree, "FLDC", CutsceneFiles::Times("level" + std::to_string(level)).from(1.0f));
		for (int level = 0; level < depth; ++level)
			CutsceneFiles::folderData(CutsceneFiles::closeCommon(tree));
		CutsceneFiles::closeCutscene(tree);
		std::string const name = "cutscene/deep" + std::to_string(depth) + ".cut";
		if (depth == ClipFactory::cms_maximumNesting)
		{
			// Each level starts a second after its parent.
			EXPECT_EQ(load(name, tree)->getDuration(), static_cast<float>(depth + 1));
			continue;
		}
		try
		{
			// Past the limit a FormatErrorException names the file, and the expected message
			// spells the limit as 32 levels.
			load(name, tree);
			ADD_FAILURE() << "no format error";
		}
		catch (FormatErrorException const & exception)
		{
			EXPECT_NE(std::string(exception.what()).find("ClipFactory: [" + name + "] clips nested deeper than 32 levels"), std::string::npos) << exception.what();
		}
	}
}

TEST_F(ClipTest, editingAClipChangesItsOwnFieldsAndRefetchesWhatItNames)
{
	kit.writeFile("cutscene/clock.cut", CutsceneFiles::clock(2.0f, cms_texture));
	// A text, a sound and a nested clip that names no cutscene, each edited in turn below.
	std::shared_ptr<Cutscene const> const cutscene = loadClips("cutscene/edited.cut", [](DataFileBuilder & tree) {
		CutsceneFiles::textClip(tree, CutsceneFiles::Times("caption"), CutsceneFiles::Text("old").at(1, 2));
		CutsceneFiles::soundClip(tree, CutsceneFiles::Times("music"), cms_beep);
		CutsceneFiles::cutsceneClip(tree, CutsceneFiles::Times("nested"), "");
	});
	Clip & text = *cutscene->getClips()[0];
	DataEncoder encoder;
	// encodeData fills the encoder with the clip's current entries, so only the entries set
	// afterwards differ when decodeData reads it back.
	text.encodeData(encoder);
	encoder.setString("Text", std::string("new"));
	encoder.setInteger("Anchor X", 40);
	encoder.setStringSelection("X Alignment", UiRenderer::getHorizontalAlignmentNames(), CrcString("Right"));
	text.decodeData(encoder);
	// translate moves the edited anchor: 40 + 5 = 45 and 2 - 2 = 0.
	text.translate(5, -2);
	TextClip const & edited = static_cast<TextClip const &>(text);
	EXPECT_EQ(edited.getText(), "new");
	EXPECT_EQ(edited.getAnchorX(), 45);
	EXPECT_EQ(edited.getAnchorY(), 0);
	EXPECT_EQ(edited.getXAlignment(), 2);

	Clip & sound = *cutscene->getClips()[1];
	DataEncoder silence;
	sound.encodeData(silence);
	// An empty file name clears both the template and the sound made from it.
	silence.setFileName("SoundTemplate", "Select SoundTemplate", "sound", CrcString(), false);
	sound.decodeData(silence);
	EXPECT_FALSE(static_cast<SoundClip const &>(sound).getSoundTemplate());
	EXPECT_FALSE(static_cast<SoundClip const &>(sound).getSound());

	Clip & nested = *cutscene->getClips()[2];
	DataEncoder clock;
	nested.encodeData(clock);
	// Naming a file fetches it through CutsceneList, so the clip holds the same object a fetch
	// returns.
	clock.setFileName("Cutscene", "Select Cutscene", "cutscene", CrcString("cutscene/clock.cut"), false);
	nested.decodeData(clock);
	EXPECT_EQ(static_cast<CutsceneClip const &>(nested).getCutscene(), CutsceneList::fetch(CrcString("cutscene/clock.cut")));
}
