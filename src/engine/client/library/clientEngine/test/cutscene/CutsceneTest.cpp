/*
 * Checks how a Cutscene reads versions 0000 to 0004 in IFF and XML. It covers what it keeps for a
 * file of another form or a canvas without area, and that saving writes version 0004 laid out as
 * the hand-built file. It also covers how editor entries set fields and camera flags, which
 * warnings validate gives, and that reload replaces the clips. The helpers build sound template
 * files and float colours, and writeEveryKind writes the files its clips name before adding one
 * clip of each kind.
 */
#include "CutsceneTestKit.h"

#include "shared/audio/SampleList.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/cutscene/CutsceneClip.h"
#include "shared/cutscene/FolderClip.h"
#include "shared/cutscene/ImageClip.h"
#include "shared/cutscene/SoundClip.h"
#include "shared/cutscene/TextClip.h"

#include "shared/data/DataEncoder.h"

#include "testSupport/DataFileBuilderWriter.h"

#include <functional>

using namespace CutsceneTestKit;

namespace CutsceneTestNamespace
{
	// A sound template file: 2-D or positional, not looping, one sample.
	std::string soundTemplate(bool const is3d)
	{
		DataFileBuilder tree;
		// The first TYPE byte is the positional flag: 1 makes the template 3-D, which validation
		// warns of in a cutscene.
		tree.form("SNDT").form("0002").chunk("TYPE").i8(is3d ? 1 : 0).i8(0).i8(0).f32(1.0f).f32(10.0f).end();
		tree.chunk("SAMP").str(SampleList::cms_defaultFileName).f32(1.0f).end().end().end();
		return tree.toIff();
	}

	// Four floats, alpha first.
	DataFileBuilder & floatColor(DataFileBuilder & tree, float const a, float const r, float const g, float const b)
	{
		// Written in the order the older versions read a float colour, alpha before red, green and
		// blue.
		return tree.f32(a).f32(r).f32(g).f32(b);
	}

	class CutsceneTest : public CutsceneFixture
	{
	protected:
		// One clip of each kind, a folder holding a text clip among them.
		void writeEveryKind(DataFileBuilder & tree)
		{
			// The sound template and the inner cutscene are written before the clips that name
			// them are loaded.
			kit.writeFile("sound/beep.snd", soundTemplate(false));
			kit.writeFile("cutscene/inner.cut", CutsceneFiles::lasting(1.0f));
			CutsceneFiles::cutsceneClip(tree, CutsceneFiles::Times("nested").from(0.5f), "cutscene/inner.cut");
			CutsceneFiles::openClip(tree, "FLDC", CutsceneFiles::Times("group").lasting(3.0f).fading(0.25f, 0.5f));
			// Starts 1 second after its folder and reveals a character each 0.1 seconds with the
			// beep.
			CutsceneFiles::textClip(tree, CutsceneFiles::Times("caption").from(1.0f), CutsceneFiles::Text("Hello").at(12, -3).aligned(1, 2).revealing(0.1f, "sound/beep.snd"));
			CutsceneFiles::closeCommon(tree);
			CutsceneFiles::folderData(tree);
			CutsceneFiles::imageClip(tree, CutsceneFiles::Times("picture"), CutsceneFiles::Image(cms_texture).moving(Rectangle2d(1.0f, 2.0f, 3.0f, 4.0f), Rectangle2d(5.0f, 6.0f, 7.0f, 8.0f)));
			CutsceneFiles::soundClip(tree, CutsceneFiles::Times("music").lasting(2.0f), "sound/beep.snd");
		}
	};
}

using namespace CutsceneTestNamespace;

TEST_F(CutsceneTest, everyVersionReadsItsFieldsAndTheOlderOnesKeepTheDefaultsOfWhatTheyLack)
{
	// One row per version: the bytes of its DATA chunk and the fields they should give. 0000 lacks
	// the clear-viewport byte, so the default true holds, and its 0.5 blue gives 0x7f. 0001 adds
	// that byte and 0002 an audio-only byte. 0003 packs colours as 32-bit ARGB, and 0004 adds the
	// CFLG form.
	struct Case
	{
		char const * version;
		std::function<void(DataFileBuilder &)> data;
		int32 width;
		int32 height;
		uint32 background;
		bool clearViewport;
		uint32 clear;
		bool audioOnly;
		bool hidesHud;
	};
	// Float colours: each channel times 255, truncated: 0.999 gives 254, 1.5 and -0.2 are
	// clamped to 255 and 0.
	Case const cases[] = {
		{"0000", [](DataFileBuilder & data) { floatColor(data.i32(640).i32(480), 0.999f, 1.5f, -0.2f, 0.5f); floatColor(data, 1.0f, 0.0f, 0.0f, 1.0f); }, 640, 480, 0xfeff007fu, true, 0xff0000ffu, false, false},
		{"0001", [](DataFileBuilder & data) { floatColor(data.i32(640).i32(480), 1.0f, 0.2f, 0.4f, 0.6f).i8(0); floatColor(data, 0.5f, 1.0f, 1.0f, 1.0f); }, 640, 480, 0xff336699u, false, 0x7fffffffu, false, false},
		{"0002", [](DataFileBuilder & data) { floatColor(data.i32(100).i32(50), 1.0f, 0.0f, 0.0f, 0.0f).i8(1); floatColor(data, 1.0f, 0.0f, 1.0f, 0.0f).i8(1); }, 100, 50, 0xff000000u, true, 0xff00ff00u, true, false},
		{"0003", [](DataFileBuilder & data) { data.i32(800).i32(600).u32(0x80112233u).i8(0).u32(0xff445566u).i8(1); }, 800, 600, 0x80112233u, false, 0xff445566u, true, false},
		{"0004", [](DataFileBuilder & data) { data.i32(480).i32(320).u32(0xffa1a1a1u).i8(1).u32(0xff000000u).i8(0); }, 480, 320, 0xffa1a1a1u, true, 0xff000000u, false, true},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.version);
		DataFileBuilder tree;
		tree.form("CTSC").form(c.version).chunk("DATA");
		c.data(tree);
		tree.end();
		// Only 0004 has the CFLG form; its first byte 1 is what makes this row's HUD hidden.
		if (std::string(c.version) == "0004")
			tree.form("CFLG").chunk("0000").i8(1).i8(0).i8(0).i8(0).end().end();
		// One two-second folder, so every version gives one clip and a duration of 2.
		CutsceneFiles::folderClip(tree, CutsceneFiles::Times("length").lasting(2.0f));
		tree.end().end();
		for (bool const xml : {false, true})
		{
			// Each version is read from both the IFF and the XML encoding of the same tree.
			std::shared_ptr<Cutscene const> const cutscene = load(std::string("cutscene/version") + c.version + (xml ? ".xml" : ".cut"), tree, xml);
			EXPECT_EQ(cutscene->getWidth(), c.width);
			EXPECT_EQ(cutscene->getHeight(), c.height);
			EXPECT_EQ(cutscene->getBackgroundColor().getArgb(), c.background);
			EXPECT_EQ(cutscene->getClearViewport(), c.clearViewport);
			EXPECT_EQ(cutscene->getClearColor().getArgb(), c.clear);
			EXPECT_EQ(cutscene->isAudioOnly(), c.audioOnly);
			EXPECT_EQ(cutscene->getCameraFlags().isHudVisible(), !c.hidesHud);
			ASSERT_EQ(cutscene->getClips().size(), 1u);
			EXPECT_EQ(cutscene->getDuration(), 2.0f);
		}
	}
	EXPECT_TRUE(errors.warnings().empty());

	DataFileBuilder future;
	// 0005 lies past the versions read.
	future.form("CTSC").form("0005").chunk("DATA").end().end().end();
	EXPECT_FATAL(load("cutscene/future.cut", future), "unknown version tag 0005");
	DataFileBuilder flags;
	CutsceneFiles::openCutscene(flags);
	CutsceneFiles::closeCutscene(flags);
	std::string bytes = flags.toIff();
	// The first "0000" in the written bytes becomes "0001", which loading refuses as a version
	// tag.
	bytes.replace(bytes.find("0000"), 4, "0001");
	kit.writeFile("cutscene/flags.cut", bytes);
	EXPECT_FATAL(CutsceneList::fetch(CrcString("cutscene/flags.cut")), "unknown version tag 0001");
}

TEST_F(CutsceneTest, aFileWithoutTheCutscenesFormIsAnEmptyCutsceneOfTheDefaultsWithoutError)
{
	DataFileBuilder other;
	other.form("XXXX").chunk("DATA").i32(7).end().end();
	// A form other than CTSC raises no error: every default holds, 480 by 320, no clips and a
	// duration of 1 second.
	std::shared_ptr<Cutscene const> const cutscene = load("cutscene/other.cut", other);
	EXPECT_EQ(cutscene->getWidth(), 480);
	EXPECT_EQ(cutscene->getHeight(), 320);
	EXPECT_EQ(cutscene->getBackgroundColor().getArgb(), 0xffa1a1a1u);
	EXPECT_TRUE(cutscene->getClearViewport());
	EXPECT_EQ(cutscene->getClearColor().getArgb(), 0xff000000u);
	EXPECT_FALSE(cutscene->isAudioOnly());
	EXPECT_FALSE(cutscene->getCameraFlags() != CameraFlags());
	EXPECT_TRUE(cutscene->getClips().empty());
	EXPECT_EQ(cutscene->getDuration(), 1.0f);
	EXPECT_TRUE(errors.warnings().empty());
}

// A canvas without area would make drawing divide by zero.
TEST_F(CutsceneTest, aCanvasWithoutAreaIsWarnedAboutAndKeeps480By320)
{
	struct Case
	{
		int32 width;
		int32 height;
	};
	// A zero or negative width or height each leaves the canvas without area.
	Case const cases[] = {{0, 200}, {640, -1}, {-480, -320}};
	int index = 0;
	for (Case const & c : cases)
	{
		CutsceneFiles::Canvas canvas;
		canvas.width = c.width;
		canvas.height = c.height;
		std::string const name = "cutscene/flat" + std::to_string(++index) + ".cut";
		std::shared_ptr<Cutscene const> const cutscene = loadClips(name, [](DataFileBuilder &) {}, canvas);
		EXPECT_EQ(cutscene->getWidth(), 480) << name;
		EXPECT_EQ(cutscene->getHeight(), 320) << name;
		EXPECT_TRUE(errors.hasWarningContaining("Cutscene [" + name + "]: a canvas of " + std::to_string(c.width) + " x " + std::to_string(c.height) + " has no area; 480 x 320 is kept")) << name;
	}

	// An edit too.
	std::shared_ptr<Cutscene const> const cutscene = CutsceneList::fetch(CrcString("cutscene/flat1.cut"));
	DataEncoder encoder;
	cutscene->encodeData(encoder);
	encoder.setInteger("Width", 0);
	// fetch hands back a const cutscene, so decoding into it needs the const_cast; a zero width is
	// refused here as on loading.
	const_cast<Cutscene &>(*cutscene).decodeData(encoder);
	EXPECT_EQ(cutscene->getWidth(), 480);
}

TEST_F(CutsceneTest, savingWritesVersion0004AsLaidOutByHandWithEveryKindOfClip)
{
	CutsceneFiles::Canvas canvas;
	canvas.width = 960;
	canvas.height = 640;
	canvas.backgroundColor = 0xff102030u;
	canvas.clearViewport = false;
	canvas.clearColor = 0xff405060u;
	canvas.audioOnly = true;
	// Two camera flags are set, so the CFLG chunk differs from the default one.
	canvas.flags[1] = true;
	canvas.flags[3] = true;
	DataFileBuilder tree;
	CutsceneFiles::openCutscene(tree, canvas);
	writeEveryKind(tree);
	CutsceneFiles::closeCutscene(tree);
	std::shared_ptr<Cutscene const> const cutscene = load("cutscene/every.cut", tree);

	Clip::Clips const & clips = cutscene->getClips();
	ASSERT_EQ(clips.size(), 4u);
	EXPECT_EQ(clips[0]->getTag(), CutsceneClip::cms_tag);
	EXPECT_EQ(clips[1]->getTag(), FolderClip::cms_tag);
	EXPECT_EQ(clips[2]->getTag(), ImageClip::cms_tag);
	EXPECT_EQ(clips[3]->getTag(), SoundClip::cms_tag);
	ASSERT_EQ(clips[1]->getChildren().size(), 1u);
	TextClip const & text = static_cast<TextClip const &>(*clips[1]->getChildren()[0]);
	EXPECT_EQ(text.getText(), "Hello");
	EXPECT_EQ(text.getAnchorX(), 12);
	EXPECT_EQ(text.getAnchorY(), -3);
	EXPECT_EQ(text.getYAlignment(), 2);
	EXPECT_EQ(text.getRevealSoundTemplate()->getName(), CrcString("sound/beep.snd"));
	// Times count from the parent's start: the folder's child starts a second in.
	EXPECT_EQ(text.getAbsoluteStartTime(), 1.0f);
	EXPECT_EQ(clips[1]->getFadeOutTime(), 0.5f);
	EXPECT_EQ(static_cast<CutsceneClip const &>(*clips[0]).getCutscene(), CutsceneList::fetch(CrcString("cutscene/inner.cut")));
	EXPECT_EQ(static_cast<ImageClip const &>(*clips[2]).getEndExtent(), Rectangle2d(5.0f, 6.0f, 7.0f, 8.0f));
	EXPECT_EQ(static_cast<SoundClip const &>(*clips[3]).getSoundTemplate()->getName(), CrcString("sound/beep.snd"));

	DataFileBuilderWriter writer;
	cutscene->save(writer);
	// Equal descriptions mean the saved tree matches the hand-built one chunk for chunk.
	EXPECT_EQ(writer.getTree().describe(), tree.describe());
	// Read back from the program's own encoding, it saves the same again.
	std::shared_ptr<Cutscene const> const again = load("cutscene/again.cut", writer.getTree(), true);
	DataFileBuilderWriter second;
	again->save(second);
	EXPECT_EQ(second.getTree().describe(), tree.describe());
	EXPECT_TRUE(errors.warnings().empty());
}

TEST_F(CutsceneTest, theEditorsEntriesChangeTheFieldsAndTheFlags)
{
	std::shared_ptr<Cutscene const> const cutscene = loadClips("cutscene/edit.cut", [](DataFileBuilder &) {});
	DataEncoder encoder;
	// encodeData fills the editor entries from the cutscene, here width 480 and the default
	// background.
	cutscene->encodeData(encoder);
	int width = 0;
	EXPECT_TRUE(encoder.getInteger("Width", width));
	EXPECT_EQ(width, 480);
	PackedArgb color;
	EXPECT_TRUE(encoder.getColor("Background Color", color));
	EXPECT_EQ(color.getArgb(), 0xffa1a1a1u);

	encoder.setInteger("Height", 200);
	encoder.setColor("Clear Color", PackedArgb(0xff0000ffu));
	encoder.setBoolean("Clear Viewport", false);
	encoder.setBoolean("Cutscene Audio Only", true);
	// "disable user motion" is one of the camera flags; setting it turns user motion off and
	// leaves the HUD visible.
	encoder.setBoolean("disable user motion", true);
	Cutscene & edited = const_cast<Cutscene &>(*cutscene);
	edited.decodeData(encoder);
	// Width was not changed, so decodeData reads back the 480 that encodeData wrote.
	EXPECT_EQ(cutscene->getWidth(), 480);
	EXPECT_EQ(cutscene->getHeight(), 200);
	EXPECT_EQ(cutscene->getClearColor().getArgb(), 0xff0000ffu);
	EXPECT_FALSE(cutscene->getClearViewport());
	EXPECT_TRUE(cutscene->isAudioOnly());
	EXPECT_FALSE(cutscene->getCameraFlags().isUserMotionEnabled());
	EXPECT_TRUE(cutscene->getCameraFlags().isHudVisible());
}

TEST_F(CutsceneTest, validationWarnsOfMissingSoundsAndTextsAndOfUnknownStylesAndPositionalSounds)
{
	kit.writeFile("sound/positional.snd", soundTemplate(true));
	std::shared_ptr<Cutscene const> const cutscene = loadClips("cutscene/check.cut", [](DataFileBuilder & tree) {
		CutsceneFiles::soundClip(tree, CutsceneFiles::Times("silent"), "");
		CutsceneFiles::soundClip(tree, CutsceneFiles::Times("near"), "sound/positional.snd");
		CutsceneFiles::textClip(tree, CutsceneFiles::Times("blank"), CutsceneFiles::Text(""));
		CutsceneFiles::Text styled("Hi");
		styled.textStyle = "no such style";
		CutsceneFiles::textClip(tree, CutsceneFiles::Times("styled"), styled);
		CutsceneFiles::Image image("");
		CutsceneFiles::imageClip(tree, CutsceneFiles::Times("empty"), image);
		// A folder's children are not checked.
		CutsceneFiles::openClip(tree, "FLDC", CutsceneFiles::Times("group"));
		CutsceneFiles::textClip(tree, CutsceneFiles::Times("hidden"), CutsceneFiles::Text(""));
		CutsceneFiles::closeCommon(tree);
		CutsceneFiles::folderData(tree);
	});
	// Loading may already have warned; clearing leaves only validate's warnings for the count
	// below.
	errors.clear();
	cutscene->validate();
	EXPECT_TRUE(errors.hasWarningContaining("cutscene/check.cut|silent missing sound template"));
	EXPECT_TRUE(errors.hasWarningContaining("cutscene/check.cut|near sound/positional.snd must be a 2d sound when used in a Cutscene"));
	EXPECT_TRUE(errors.hasWarningContaining("cutscene/check.cut|blank missing text"));
	EXPECT_TRUE(errors.hasWarningContaining("'cutscene/check.cut|styled' uses unknown text style 'no such style'"));
	EXPECT_TRUE(errors.hasWarningContaining("UiImage::validate(cutscene/check.cut|empty)"));
	EXPECT_FALSE(errors.hasWarningContaining("hidden"));
	// Five warnings, one per top-level clip with a problem; the blank text inside the folder adds
	// none.
	EXPECT_EQ(errors.warnings().size(), 5u);
}

TEST_F(CutsceneTest, aReloadReadsTheFileAgainFromItsStart)
{
	// A version 0004 cutscene with no clips, so its duration is the default 1 second.
	std::shared_ptr<Cutscene const> const cutscene = load("cutscene/changing.cut", DataFileBuilder().form("CTSC").form("0004").chunk("DATA").i32(480).i32(320).u32(0).i8(1).u32(0).i8(0).end().form("CFLG").chunk("0000").i8(0).i8(0).i8(0).i8(0).end().end().end().end());
	EXPECT_EQ(cutscene->getDuration(), 1.0f);
	kit.writeFile("cutscene/changing.cut", CutsceneFiles::lasting(4.0f));
	// reload reads the rewritten file, a four-second cutscene with one clip.
	const_cast<Cutscene &>(*cutscene).reload();
	EXPECT_EQ(cutscene->getDuration(), 4.0f);
	EXPECT_EQ(cutscene->getClips().size(), 1u);
	// A second reload still gives one clip: the clips are replaced, not added to.
	const_cast<Cutscene &>(*cutscene).reload();
	EXPECT_EQ(cutscene->getClips().size(), 1u);
}
