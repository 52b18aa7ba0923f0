/*
 * Builds twelve client effect files in memory, wraps each as a one-file fuzz input and writes them
 * as named seeds into a directory taken from the environment. Each effect is set up as a plain
 * Effect value, and its tracks and modifiers are written as Modifier values.
 * ClientEffectFiles::makeFile turns the effect into a DataFileBuilder tree, which is then written
 * out as IFF, IFF2 or XML. FuzzFileSet::join packs each encoded file into the fuzzer's input
 * format. FuzzSeeds::write stores the seeds and reports, through failedPath, where a write went
 * wrong.
 */
#include "ClientEffectTestKit.h"

#include "testSupport/FuzzFileSet.h"
#include "testSupport/FuzzSeeds.h"

#include <cstdlib>
#include <functional>
#include <utility>

using namespace ClientEffectTestKit;

// Writes the seed corpus of the client effect's fuzz target into QM_WRITE_CLIENT_EFFECT_CORPUS:
// the tests' effects as the one file "clienteffect/fuzz.cef": the two tracks in the three
// encodings, a looping effect whose range ends at 0, one of an empty "SUBF" with a property
// template and a child in its object part, one played once per session that kills
// immediately, a count that does not match, a version the reader does not know, a kind
// nobody bound, one track of every kind with its modifiers (IFF and XML) and a camera track
// with every camera modifier kind, older versions among them.
TEST(ClientEffectFuzzCorpus, write)
{
	// Unless the variable names a directory, the test writes nothing, so ordinary runs skip it and
	// leave the file system alone.
	char const * const directory = getenv("QM_WRITE_CLIENT_EFFECT_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_CLIENT_EFFECT_CORPUS not set";

	// The two-track builder is made once and written three ways, so the first three seeds differ
	// only in their encoding.
	DataFileBuilder const twoTracks = ClientEffectFiles::makeFile(makeTwoTracks());
	Effect zeroRange;
	zeroRange.looping = true;
	// A single single-shot modifier whose window is [0 0], so the looping effect's time range is
	// [0 0] as well.
	zeroRange.tracks = {{"t", {{"m", 0.0f, 0.0f, true}}}};
	Effect objectPart;
	objectPart.propertyTemplate = true;
	objectPart.children = {"object/defaultobject.obt"};
	Effect onceAndCut;
	onceAndCut.oncePerSession = true;
	onceAndCut.killImmediately = true;
	// The fifth flag marks "n" as a local-player modifier, and its window [0.5 0.75] lies inside
	// the one of "m".
	onceAndCut.tracks = {{"a", {{"m", 0.0f, 1.0f}, {"n", 0.5f, 0.75f, false, true}}}, {"b", {{"o", 2.0f, 3.0f}}}};
	Effect miscounted;
	// The track holds two entries but declares a count of 3, so the reader refuses it with "holds
	// 2 modifiers, not the 3 of its count".
	miscounted.tracks = {{"t", {{"a", 0.0f, 1.0f}, {"b", 1.0f, 2.0f}}, RecordingClientEffectKinds::cms_templateName, 3}};
	Effect oldVersion = makeTwoTracks();
	// Version tag 0003 is one the reader treats as a fatal unknown version.
	oldVersion.version = "0003";
	Effect unbound;
	// No template kind is bound to this class name, so fetching the file is fatal with "unknown
	// tag binding".
	unbound.tracks = {{"t", {}, "HideEquipmentSlotSubEffectTemplate"}};

	// Runs the lambda on a fresh builder and returns the result, so each kind's own payload can be
	// written inline as one expression.
	auto data = [](std::function<void(DataFileBuilder &)> const & blocks) {
		DataFileBuilder file;
		blocks(file);
		return file;
	};
	// The fields are name, start, end, single-shot, local-player and class name, then an optional
	// tag, version and payload; activate keeps the default payload.
	Modifier activate{"on", 0.0f, 2.0f, false, false, "ActivateSubEffectModifier"};
	// A DATA chunk followed by two ENTR chunks, so the reader has to walk a list of more than one
	// entry.
	Modifier animationEvent{"wave", 0.5f, 0.5f, true, false, "AnimationEventSubEffectModifier", "SMAE", "0002",
		data([](DataFileBuilder & f) { f.chunk("DATA").i8(1).end().chunk("ENTR").f32(1.0f).str("wave").str("").i8(0).end().chunk("ENTR").f32(3.0f).str("bow").str("stand").i8(1).end(); })};
	Modifier colour{"tint", 0.0f, 2.0f, false, false, "ColorMultiplierSubEffectModifier", "SFMC", "0000",
		data([](DataFileBuilder & f) { f.chunk("DATA").u32(0xffffffffu).f32(1.0f).f32(1.0f).u32(0xff000000u).f32(1.0f).f32(1.0f).end(); })};
	Modifier gameEvent{"cheer", 1.0f, 1.0f, true, false, "GameEventSubEffectModifier", "GESE", "0000",
		data([](DataFileBuilder & f) { f.chunk("DATA").str("cheer").str("crowd").end(); })};
	Modifier highlight{"outline", 0.0f, 2.0f, false, true, "HighlightSubEffectModifier", "SFMH", "0000",
		data([](DataFileBuilder & f) { f.form("SCLR").chunk("0000").u32(0xffff0000u).u32(0xff00ff00u).end().end(); })};
	Modifier light{"glow", 0.0f, 4.0f, false, false, "LightSubEffectModifier", "SEML", "0001",
		data([](DataFileBuilder & f) { f.form("SCLR").chunk("0000").i32(-16711936).i32(-1).i8(1).f32(2.0f).f32(0.5f).f32(3.0f).end().end(); })};
	// Each track below carries one bound template kind with its modifiers. "old asm" is the ASMT
	// kind at version 0000 with a shorter CLNT chunk, and "tint" has an empty builder as its
	// payload.
	Effect everyKind;
	everyKind.tracks = {
		{"asm", {activate, {"asm", 0.0f, 1.0f, false, false, "AnimationStateModifierSubEffectModifier"}}, "AnimationStateModifierSubEffectTemplate", -1, "ASMT", "0001",
			data([](DataFileBuilder & f) { f.chunk("CLNT").u32(0x1234u).i8(0).i8(1).end(); })},
		{"old asm", {}, "AnimationStateModifierSubEffectTemplate", -1, "ASMT", "0000", data([](DataFileBuilder & f) { f.chunk("CLNT").u32(7u).end(); })},
		{"spark", {{"place", 0.0f, 1.0f, false, false, "AppearanceSubEffectModifier"}}, "SubEffectTemplateAppearance", -1, "SETA", "0000",
			data([](DataFileBuilder & f) { f.form("CLNT").chunk("0000").i8(0).str("").str("hand_r").end().end(); })},
		{"events", {animationEvent}, "AnimationEventSubEffectTemplate"},
		{"camera", {activate}, "CameraSubEffectTemplate"},
		{"game", {gameEvent}, "GameEventSubEffectTemplate"},
		{"tint", {colour}, "ColorMultiplierSubEffectTemplate", -1, "SETC", "0000", DataFileBuilder()},
		{"outline", {highlight}, "HighlightSubEffectTemplate", -1, "SETL", "0000",
			data([](DataFileBuilder & f) { f.form("STNM").chunk("0000").str("").i8(1).f32(0.01f).f32(3.0f).end().end(); })},
		{"light", {light}, "LightSubEffectTemplate", -1, "SFTL", "0000", data([](DataFileBuilder & f) { f.form("HARD").chunk("0000").str("head").f32(0.0f).end().end(); })},
		{"object", {{"place", 0.0f, 1.0f, false, false, "ObjectSubEffectModifier"}}, "ObjectSubEffectTemplate", -1, "OSET", "0000",
			data([](DataFileBuilder & f) { f.chunk("DATA").str("").str("chest").end(); })},
		{"sound", {{"move", 0.0f, 1.0f, false, false, "SoundSubEffectModifier"}}, "SoundSubEffectTemplate", -1, "SETS", "0001",
			data([](DataFileBuilder & f) { f.form("CLNT").chunk("0000").str("").str("mouth").end().end(); })},
	};

	// A single camera track whose modifiers cover each camera modifier kind. "old hud" is the SEDH
	// kind at 0000, next to the 0002 one with its extra CFLG form.
	Effect cameraKinds;
	cameraKinds.tracks = {{"camera",
		{{"cut", 0.0f, 0.0f, true, false, "CameraCutsceneSubEffectModifier", "CCSE", "0000", data([](DataFileBuilder & f) { f.chunk("DATA").str("cutscene/intro.cut").end(); })},
			{"hud", 0.0f, 1.0f, true, false, "CameraDisableHudSubEffectModifier", "SEDH", "0002",
				data([](DataFileBuilder & f) { f.chunk("DATA").f32(2.0f).i8(0).end().form("CFLG").chunk("0000").i8(1).i8(0).i8(1).i8(0).end().end(); })},
			{"old hud", 0.5f, 0.5f, true, false, "CameraDisableHudSubEffectModifier", "SEDH", "0000", data([](DataFileBuilder & f) { f.chunk("DATA").f32(1.0f).end(); })},
			{"flash", 0.0f, 2.0f, false, false, "SubEffectModifierCameraFlash", "SMCF", "0002",
				data([](DataFileBuilder & f) { f.chunk("DATA").u32(0xffffff00u).u32(0xffff0000u).f32(1.01f).f32(0.5f).str("shader/e_2d_flash.sht").end(); })},
			{"zoom", 0.0f, 1.0f, true, false, "CameraFovSubEffectModifier", "SECF", "0001", data([](DataFileBuilder & f) { f.chunk("DATA").f32(45.0f).f32(0.5f).f32(1.0f).f32(0.5f).end(); })},
			{"shake", 0.0f, 1.5f, false, false, "SubEffectModifierCameraShake", "SEMC", "0000",
				data([](DataFileBuilder & f) { f.form("CYAW").chunk("0000").f32(0.025f).f32(0.05f).f32(15.0f).f32(100.0f).end().end(); })},
			{"move", 0.0f, 1.0f, true, false, "CameraTransformSubEffectModifier", "SMCT", "0001",
				data([](DataFileBuilder & f) {
					f.chunk("DATA").str("head").i32(3).f32(0.0f).f32(1.0f).f32(2.0f).f32(90.0f).f32(0.0f).f32(0.0f).i32(2).f32(0.0f).f32(0.0f).f32(0.0f).f32(0.0f).f32(1.0f).f32(0.0f).i8(1).end();
				})}},
		"CameraSubEffectTemplate"}};

	// Each seed holds exactly one file, joined in the multi-file layout that the fuzz target
	// reads.
	auto one = [](std::string const & file) { return FuzzFileSet::join({file}); };
	// Each pair is a seed name and its contents; the every-kind effect is written both as IFF and
	// as XML.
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
		{"every_kind", one(ClientEffectFiles::makeFile(everyKind).toIff())},
		{"every_kind_xml", one(ClientEffectFiles::makeFile(everyKind).toXml())},
		{"camera_kinds", one(ClientEffectFiles::makeFile(cameraKinds).toIff())},
	};
	// Filled by FuzzSeeds::write when a write fails and printed with the failed expectation.
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
