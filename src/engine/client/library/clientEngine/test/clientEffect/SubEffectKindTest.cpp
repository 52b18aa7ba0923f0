// The sub-effect template and modifier kinds: their forms read from hand-written bytes and
// written back newest, their defaults, validations and the values their modifiers compute.
#include "ClientEffectTestKit.h"

#include "shared/clientEffect/SubEffect.h"
#include "shared/clientEffect/SubEffectModifierFactory.h"
#include "shared/clientEffect/SubEffectModifierTrack.h"
#include "shared/clientEffect/SubEffectTemplateFactory.h"
#include "shared/clientEffect/subEffectTemplate/SubEffectModifierKinds.h"
#include "shared/clientEffect/subEffectTemplate/SubEffectTemplateKinds.h"

#include "shared/audio/SampleList.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/skeletalAnimation/SkeletalAppearanceEvents.h"

#include "testSupport/DataFileBuilderWriter.h"

#include <cstdio>
#include <optional>

using namespace ClientEffectTestKit;

namespace SubEffectKindTestNamespace
{
	Track const cms_track = {"glow", {{"fade", 0.5f, 2.0f}}};

	// FORM kind > FORM version > "STMP", then the kind's own blocks.
	DataFileBuilder wrapTemplate(char const * const kind, char const * const version, Track const & track = cms_track)
	{
		// The kind and version forms are left open, so the caller appends the kind's blocks and
		// must close every open block itself. In the first animation-state case, the three
		// trailing end() calls close the CLNT chunk, the version form and the kind form, in that
		// order.
		DataFileBuilder file;
		file.form(kind).form(version);
		ClientEffectFiles::addTemplate(file, track);
		return file;
	}

	// Only the common template form, with no kind or version wrapper. This is the whole file for
	// the animation-event, camera and game-event kinds, which add no fields of their own.
	DataFileBuilder stmpOnly()
	{
		DataFileBuilder file;
		ClientEffectFiles::addTemplate(file, cms_track);
		return file;
	}

	// FORM kind > FORM version > "SFXM", then the kind's own blocks.
	DataFileBuilder wrapModifier(char const * const kind, char const * const version, ClientEffectFiles::Modifier const & base)
	{
		// Like wrapTemplate, the kind and version forms stay open for the caller's blocks. In the
		// unknown-version cases, two end() calls close the version and then the kind.
		DataFileBuilder file;
		file.form(kind).form(version);
		ClientEffectFiles::addModifier(file, base);
		return file;
	}

	// The bytes go into the caller's string rather than a local one. So the memory handed to the
	// reader by pointer lasts as long as the caller keeps that string.
	std::shared_ptr<DataFileReadInterface> open(DataFileBuilder const & file, std::string & bytes)
	{
		bytes = file.toIff();
		// The byte count is narrowed to int32 for the reader's size parameter.
		return DataFileReadInterface::openFromMemory("test/kind.dat", bytes.data(), static_cast<int32>(bytes.size()));
	}

	// Reads into the object just made and hands back the same pointer, so a factory create call
	// and the read fit in one expression. It serves both templates and modifiers. In the cases
	// shown, a bad form or version surfaces as a thrown FatalReport.
	template <typename T>
	std::shared_ptr<T> readKind(std::shared_ptr<T> const & made, DataFileBuilder const & file)
	{
		// Declared here so the bytes stay alive until after read has finished.
		std::string bytes;
		std::shared_ptr<DataFileReadInterface> const reader = open(file, bytes);
		made->read(*reader);
		return made;
	}

	// Both values are doubles, and a pattern may use one or both of them; b defaults to 0 when the
	// pattern takes only one. For example, format(" %g %g", 0.5, 2) gives " 0.5 2". The 128-byte
	// buffer truncates longer text.
	std::string format(char const * const pattern, double const a, double const b = 0.0)
	{
		char text[128];
		snprintf(text, sizeof(text), pattern, a, b);
		return text;
	}

	// The kind and its own fields.
	std::string describeKindModifier(SubEffectTemplate const & made)
	{
		// Starts with the type name and the track name. An empty name leaves two spaces, as in the
		// default expectations. Each kind check below is a separate if, not an else-if, so any
		// kind it matches appends its own fields.
		std::string text = made.getTypeName().getStdString() + " " + made.getName().getStdString();
		if (auto const kind = dynamic_cast<AnimationStateModifierSubEffectTemplate const *>(&made))
			text += format(" id %g", kind->getAnimationStateModifier()) + (kind->getAdd() ? " add" : "") + (kind->getRemove() ? " remove" : "");
		// " clientOnly " carries a trailing space before the file name. An empty file name
		// therefore yields "clientOnly  @hand_r" with two spaces.
		if (auto const kind = dynamic_cast<AppearanceSubEffectTemplate const *>(&made))
			text += std::string(kind->isClientOnly() ? " clientOnly " : " ") + kind->getTemplateFileName().getStdString() + " @" + kind->getHardpoint().getStdString();
		if (auto const kind = dynamic_cast<HighlightSubEffectTemplate const *>(&made))
			text += " " + kind->getShaderTemplateName().getStdString() + (kind->getRenderBackfaces() ? " backfaces" : "") + format(" %g %g", kind->getExtrusionDistance(), kind->getFadeTime());
		if (auto const kind = dynamic_cast<LightSubEffectTemplate const *>(&made))
			text += " @" + kind->getHardpoint().getStdString() + format(" range %g", kind->getRange());
		if (auto const kind = dynamic_cast<ObjectSubEffectTemplate const *>(&made))
			text += " " + kind->getTemplateFileName().getStdString() + " @" + kind->getHardpoint().getStdString();
		if (auto const kind = dynamic_cast<SoundSubEffectTemplate const *>(&made))
			text += " " + kind->getSoundTemplateFileName().getStdString() + " @" + kind->getHardpoint().getStdString();
		// The count is cast to double because format only takes doubles.
		text += format(" (%g modifiers)", static_cast<double>(made.getModifierTrack().getModifiers().size()));
		return text;
	}

	// Takes the common TrackObject base, so templates and modifiers both write through it. The
	// written tree is compared as XML against a builder's toXml, field labels included.
	std::string writtenKindObject(TrackObject const & made)
	{
		DataFileBuilderWriter writer;
		made.write(writer);
		return writer.getTree().toXml();
	}

	// Eight lowercase hex digits of the packed ARGB value; opaque red prints as ffff0000. A
	// 16-byte buffer holds the eight digits and the terminator.
	std::string hex(PackedArgb const color)
	{
		char text[16];
		snprintf(text, sizeof(text), "%08x", color.getArgb());
		return text;
	}

	// The modifier overload: the common flags come last, after any kind fields. The text reads
	// "singleShot", then "localPlayer", each only when set.
	std::string describeKindModifier(SubEffectModifier const & made)
	{
		std::string text = made.getTypeName().getStdString() + " " + made.getName().getStdString();
		if (auto const kind = dynamic_cast<AnimationEventSubEffectModifier const *>(&made))
		{
			text += format(" total %g", kind->getTotalWeight()) + (kind->getEndAnimationOnKill() ? " endOnKill" : "");
			// Each entry prints as "[weight start/stop]", with " restart" before the bracket when
			// it is flagged. The second entry read below prints as "[2 bow/stand restart]".
			for (AnimationEventSubEffectModifier::Entry const & entry : kind->getEntries())
				text += format(" [%g ", entry.eventWeight) + entry.eventToStart.getStdString() + "/" + entry.eventToStop.getStdString() + (entry.restartEvent ? " restart]" : "]");
		}
		if (auto const kind = dynamic_cast<ColorMultiplierSubEffectModifier const *>(&made))
		{
			FloatArgb const & s = kind->getStartMultiplier();
			FloatArgb const & e = kind->getEndMultiplier();
			// format takes two values at a time, so the four channels go in pairs in A, R, G, B
			// order.
			text += format(" start %g %g", s.getA(), s.getR()) + format(" %g %g", s.getG(), s.getB()) + format(" end %g %g", e.getA(), e.getR()) + format(" %g %g", e.getG(), e.getB());
		}
		if (auto const kind = dynamic_cast<GameEventSubEffectModifier const *>(&made))
			text += " " + kind->getEventName().getStdString() + " in " + kind->getContext().getStdString();
		if (auto const kind = dynamic_cast<HighlightSubEffectModifier const *>(&made))
			text += " " + hex(kind->getStartColor()) + " " + hex(kind->getEndColor());
		// Intensity is sampled at 0 and at 1. The light case read below, with start 0.5 and end 3,
		// prints "intensity 0.5 3".
		if (auto const kind = dynamic_cast<LightSubEffectModifier const *>(&made))
			text += " " + hex(kind->getStartColor()) + " " + hex(kind->getEndColor()) + (kind->getColorCycle() ? " cycle" : "") + format(" %g intensity %g", kind->getCycleFrequency(), kind->getIntensity(0.0f)) + format(" %g", kind->getIntensity(1.0f));
		text += made.isSingleShot() ? " singleShot" : "";
		text += made.isLocalPlayer() ? " localPlayer" : "";
		return text;
	}

	// Adds nothing to the shared client-effect fixture.
	class SubEffectKindTest : public ClientEffectTest
	{
	};

	// A data source that counts game events into a counter owned by the test. The pointer starts
	// null, so it must be set before any event arrives.
	class CountingData : public LocalPlayerData
	{
	public:
		void handleGameEvent(CrcString const &, CrcString const &) override
		{
			++*gameEvents;
		}

		int * gameEvents = nullptr;
	};

	// Records each animation event as its name in single quotes, followed by " restart" when
	// flagged. An empty name records as "''".
	struct AnimationEventListener
	{
		void onAnimationEvent(CrcString const & name, bool const restart)
		{
			heard.push_back("'" + name.getStdString() + "'" + (restart ? " restart" : ""));
		}

		std::vector<std::string> heard;
	};
}

using namespace SubEffectKindTestNamespace;

// Each case reads hand-written bytes, checks the fields they produce, then checks what the object
// writes back.
TEST_F(SubEffectKindTest, templateKindsReadEveryVersionAndWriteTheNewest)
{
	struct Case
	{
		char const * what;
		char const * className;
		DataFileBuilder bytes;
		std::string fields;
		// The newest form, when it is not what was read.
		std::optional<DataFileBuilder> newest;
	};
	// Version 0000 of the animation-state kind has no add or remove bytes, yet it reads as both
	// true. It writes back as 0001, with two i8(1) bytes after the id of 77.
	std::vector<Case> const cases = {
		{"animation-state modifier 0000: add and remove true", "AnimationStateModifierSubEffectTemplate",
			wrapTemplate("ASMT", "0000").chunk("CLNT").u32(77).end().end().end(),
			"AnimationStateModifierSubEffectTemplate glow id 77 add remove (1 modifiers)",
			wrapTemplate("ASMT", "0001").chunk("CLNT").u32(77).i8(1).i8(1).end().end().end()},
		{"animation-state modifier 0001", "AnimationStateModifierSubEffectTemplate",
			wrapTemplate("ASMT", "0001").chunk("CLNT").u32(5).i8(0).i8(1).end().end().end(),
			"AnimationStateModifierSubEffectTemplate glow id 5 remove (1 modifiers)", std::nullopt},
		{"appearance by its alias", "SubEffectTemplateAppearance",
			wrapTemplate("SETA", "0000").form("CLNT").chunk("0000").i8(1, "clientOnly").str("", "templateFileName").str("hand_r", "hardpoint").end().end().end().end(),
			"AppearanceSubEffectTemplate glow clientOnly  @hand_r (1 modifiers)", std::nullopt},
		{"colour multiplier", "ColorMultiplierSubEffectTemplate",
			wrapTemplate("SETC", "0000").end().end(),
			"ColorMultiplierSubEffectTemplate glow (1 modifiers)", std::nullopt},
		{"highlight", "HighlightSubEffectTemplate",
			wrapTemplate("SETL", "0000").form("STNM").chunk("0000").str("shader/glow.sht", "shaderTemplateName").i8(0, "renderBackfaces").f32(0.5f, "extrusionDistance").f32(2.0f, "fadeTime").end().end().end().end(),
			"HighlightSubEffectTemplate glow shader/glow.sht 0.5 2 (1 modifiers)", std::nullopt},
		{"light", "SubEffectTemplateLight",
			wrapTemplate("SFTL", "0000").form("HARD").chunk("0000").str("head", "hardpoint").f32(0.0f, "range").end().end().end().end(),
			"LightSubEffectTemplate glow @head range 0 (1 modifiers)", std::nullopt},
		{"object", "ObjectSubEffectTemplate",
			wrapTemplate("OSET", "0000").chunk("DATA").str("", "templateFileName").str("chest", "hardpoint").end().end().end(),
			"ObjectSubEffectTemplate glow  @chest (1 modifiers)", std::nullopt},
		{"sound", "SoundSubEffectTemplate",
			wrapTemplate("SETS", "0001").form("CLNT").chunk("0000").str("", "soundTemplateFileName").str("mouth", "hardpoint").end().end().end().end(),
			"SoundSubEffectTemplate glow  @mouth (1 modifiers)", std::nullopt},
		{"animation event: the common form alone", "SubEffectTemplateAnimationEvent", stmpOnly(), "AnimationEventSubEffectTemplate glow (1 modifiers)", std::nullopt},
		{"camera: the common form alone", "SubEffectTemplateCamera", stmpOnly(), "CameraSubEffectTemplate glow (1 modifiers)", std::nullopt},
		{"game event: the common form alone", "GameEventSubEffectTemplate", stmpOnly(), "GameEventSubEffectTemplate glow (1 modifiers)", std::nullopt},
	};
	// SCOPED_TRACE labels any failure with the case's text. The try turns a thrown report into a
	// failure, so the remaining cases still run.
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.what);
		try
		{
			// Class names may be aliases. "SubEffectTemplateAppearance" makes a kind whose type
			// name is AppearanceSubEffectTemplate.
			std::shared_ptr<SubEffectTemplate> const made = readKind(SubEffectTemplateFactory::create(CrcString(c.className)), c.bytes);
			EXPECT_EQ(describeKindModifier(*made), c.fields);
			// Without a newest form, the written form must equal the bytes that were read.
			EXPECT_EQ(writtenKindObject(*made), c.newest.value_or(c.bytes).toXml());
		}
		catch (FatalReport const & report)
		{
			ADD_FAILURE() << report.text;
		}
	}
	// Holds across all cases together: none of the reads may warn.
	EXPECT_TRUE(errors.warnings().empty());
}

// Versions the kinds do not read throw a FatalReport. Compare the shown reads: SETS 0001 against
// 0000 here, SFTL and OSET 0000 against 0001, SEML 0001 against 0000, SMAE 0002 against 0001, and
// ASMT 0000 and 0001 against 0002.
TEST_F(SubEffectKindTest, aKindsOtherVersionsAreTheUnknownVersionReport)
{
	struct Case
	{
		char const * className;
		DataFileBuilder bytes;
	};
	std::vector<Case> const cases = {
		{"AnimationStateModifierSubEffectTemplate", wrapTemplate("ASMT", "0002").chunk("CLNT").u32(1).end().end().end()},
		{"SoundSubEffectTemplate", wrapTemplate("SETS", "0000").end().end()},
		{"LightSubEffectTemplate", wrapTemplate("SFTL", "0001").end().end()},
		{"ObjectSubEffectTemplate", wrapTemplate("OSET", "0001").end().end()},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.className);
		EXPECT_THROW(readKind(SubEffectTemplateFactory::create(CrcString(c.className)), c.bytes), FatalReport);
	}
	EXPECT_THROW(readKind(SubEffectModifierFactory::create(CrcString("LightSubEffectModifier")), wrapModifier("SEML", "0000", {"m"}).end().end()), FatalReport);
	EXPECT_THROW(readKind(SubEffectModifierFactory::create(CrcString("AnimationEventSubEffectModifier")), wrapModifier("SMAE", "0001", {"m"}).end().end()), FatalReport);
}

TEST_F(SubEffectKindTest, templateKindsHoldTheirDefaultsAndAliasesMakeOneKind)
{
	// Made through an alias and never read, so every field holds its default.
	std::shared_ptr<SubEffectTemplate> const highlight = SubEffectTemplateFactory::create(CrcString("SubEffectTemplateHighlight"));
	// The empty name leaves two spaces. The defaults shown are the stock shader, backfaces on,
	// 0.01 extrusion, a fade of 3 and no modifiers.
	EXPECT_EQ(describeKindModifier(*highlight), "HighlightSubEffectTemplate  shader/highlight/default.sht backfaces 0.01 3 (0 modifiers)");
	EXPECT_EQ(describeKindModifier(*SubEffectTemplateFactory::create(CrcString("LightSubEffectTemplate"))), "LightSubEffectTemplate  @ range 100 (0 modifiers)");
	EXPECT_EQ(describeKindModifier(*SubEffectTemplateFactory::create(CrcString("AnimationStateModifierSubEffectTemplate"))), "AnimationStateModifierSubEffectTemplate  id 0 add remove (0 modifiers)");
	// The alias resolves to the canonical type name.
	EXPECT_EQ(SubEffectTemplateFactory::create(CrcString("SubEffectTemplateSound"))->getTypeName(), CrcString("SoundSubEffectTemplate"));
	EXPECT_EQ(SubEffectTemplateFactory::create(CrcString("SubEffectTemplateColorMultiplier"))->getTrackColor().getArgb(), 0xffff0000u);
	EXPECT_EQ(SubEffectTemplateFactory::create(CrcString("LightSubEffectTemplate"))->getTrackTextColor().getArgb(), 0xffffffffu);
	// Names no kind binds stay unbound: the hide-equipment-slot kind is the game's.
	EXPECT_FALSE(SubEffectTemplateFactory::isBound(CrcString("HideEquipmentSlotSubEffectTemplate")));
	// This alias is unbound, even though "GameEventSubEffectTemplate" creates a kind in the first
	// test.
	EXPECT_FALSE(SubEffectTemplateFactory::isBound(CrcString("SubEffectTemplateGameEvent")));
}

TEST_F(SubEffectKindTest, anObjectTrackWarnsOnceForAnObjectTemplateOfAnotherForm)
{
	// The track's only modifier is an activate over 0 to 1. It names an existing object template
	// and an empty hardpoint.
	std::shared_ptr<SubEffectTemplate> const made = readKind(SubEffectTemplateFactory::create(CrcString("ObjectSubEffectTemplate")),
		wrapTemplate("OSET", "0000", {"burst", {{"on", 0.0f, 1.0f, false, false, "ActivateSubEffectModifier"}}}).chunk("DATA").str("object/defaultobject.obt").str("").end().end().end());
	// Warnings are prefixed with the effect file name passed here.
	made->validate(CrcString("clienteffect/burst.cef"));
	EXPECT_EQ(errors.countWarningsContaining("clienteffect/burst.cef|ObjectSubEffectTemplate: object template object/defaultobject.obt must have form form/client_effect_object_template.otf"), 1u);
	// Exactly one warning in all, so the check above did not match a second or an unrelated one.
	EXPECT_EQ(errors.warningTexts().size(), 1u) << ::testing::PrintToString(errors.warningTexts());
}

TEST_F(SubEffectKindTest, aThreeDimensionalSoundWithoutASoundModifierWarnsUntilOneIsAdded)
{
	// The sound lists are installed so the sound template read below can load.
	SampleList::install();
	SoundTemplateList::install();
	SoundTemplate::install();
	DataFileBuilder sound;
	// A sound template file with the default sample, which the warning below reports as a 3d
	// sound.
	sound.form("SNDT").form("0002").chunk("TYPE").i8(1).i8(0).i8(1).f32(0.5f).f32(1.2f).end().chunk("SAMP").str(SampleList::cms_defaultFileName).f32(1.0f).end().end().end();
	// Written into the kit's files so the template can find it by name during the read.
	kit.writeFile("sound/steps.snd", sound.toIff());
	// The track holds only an activate modifier, with no sound modifier.
	Track const activated = {"steps", {{"on", 0.0f, 1.0f, false, false, "ActivateSubEffectModifier"}}};
	std::shared_ptr<SubEffectTemplate> const made = readKind(SubEffectTemplateFactory::create(CrcString("SoundSubEffectTemplate")),
		wrapTemplate("SETS", "0001", activated).form("CLNT").chunk("0000").str("sound/steps.snd").str("").end().end().end().end());
	// The sound template is resolved during the read itself.
	ASSERT_NE(dynamic_cast<SoundSubEffectTemplate &>(*made).getSoundTemplate(), nullptr);
	made->validate(CrcString("clienteffect/walk.cef"));
	EXPECT_EQ(errors.warningTexts(), (std::vector<std::string>{"WARNING clienteffect/walk.cef has track [steps] with 3d sound template [sound/steps.snd], but no SoundSubEffectModifier"}));

	// Cleared so the second validation is judged on its own warnings.
	errors.clear();
	// Adding a sound modifier, made through its alias, over 0 to 1 is enough to silence the
	// warning.
	made->getModifierTrack().add(SubEffectModifierFactory::create(CrcString("SubEffectModifierSound")), 0.0f, 1.0f);
	made->validate(CrcString("clienteffect/walk.cef"));
	EXPECT_TRUE(errors.warnings().empty());
}

TEST_F(SubEffectKindTest, modifierKindsReadTheirFormsAndWriteThemBack)
{
	// A window of 0 to 0 with only the last flag set. That flag is why every description below
	// ends in " localPlayer".
	ClientEffectFiles::Modifier const base = {"m", 0.0f, 0.0f, false, true};
	struct Case
	{
		char const * what;
		char const * className;
		DataFileBuilder bytes;
		std::string fields;
	};
	// In the animation-event case the total weight is the sum of the entries, 1.5 + 2 = 3.5. In
	// the colour case, the packed start alpha of 0 gives way to the start alpha of 0.25. The start
	// red is 0.5, where the packed red is full and the start intensity is 0.5. The light colours
	// -16711936 and -1, as 32-bit values, print as ff00ff00 and ffffffff.
	std::vector<Case> const cases = {
		{"animation event: entries in order, their total weight", "SubEffectModifierAnimationEvent",
			wrapModifier("SMAE", "0002", base).chunk("DATA").i8(1, "endAnimationOnKill").end()
				.chunk("ENTR").f32(1.5f, "eventWeight").str("wave", "eventToStart").str("", "eventToStop").i8(0, "restartEvent").end()
				.chunk("ENTR").f32(2.0f, "eventWeight").str("bow", "eventToStart").str("stand", "eventToStop").i8(1, "restartEvent").end().end().end(),
			"AnimationEventSubEffectModifier m total 3.5 endOnKill [1.5 wave/] [2 bow/stand restart] localPlayer"},
		{"animation event without entries", "AnimationEventSubEffectModifier",
			wrapModifier("SMAE", "0002", base).chunk("DATA").i8(0, "endAnimationOnKill").end().end().end(),
			"AnimationEventSubEffectModifier m total 0 localPlayer"},
		{"colour multiplier: the packed alpha gives way to the alpha", "SubEffectModifierColorMultiplier",
			wrapModifier("SFMC", "0000", base).chunk("DATA").u32(0x00ff0000u, "startColor").f32(0.5f, "startIntensity").f32(0.25f, "startAlpha").u32(0xff000000u, "endColor").f32(1.0f, "endIntensity").f32(1.0f, "endAlpha").end().end().end(),
			"ColorMultiplierSubEffectModifier m start 0.25 0.5 0 0 end 1 0 0 0 localPlayer"},
		{"game event", "GameEventSubEffectModifier",
			wrapModifier("GESE", "0000", base).chunk("DATA").str("cheer", "eventName").str("crowd", "context").end().end().end(),
			"GameEventSubEffectModifier m cheer in crowd localPlayer"},
		{"highlight", "SubEffectModifierHighlight",
			wrapModifier("SFMH", "0000", base).form("SCLR").chunk("0000").u32(0x80102030u, "startColor").u32(0xff405060u, "endColor").end().end().end().end(),
			"HighlightSubEffectModifier m 80102030 ff405060 localPlayer"},
		{"light: colours written as negative numbers", "SubEffectModifierLight",
			wrapModifier("SEML", "0001", base).form("SCLR").chunk("0000").i32(-16711936, "startColor").i32(-1, "endColor").i8(1, "colorCycle").f32(2.0f, "cycleFrequency").f32(0.5f, "startIntensity").f32(3.0f, "endIntensity").end().end().end().end(),
			"LightSubEffectModifier m ff00ff00 ffffffff cycle 2 intensity 0.5 3 localPlayer"},
		{"activate: the common form alone", "SubEffectModifierActivate", [&base] { DataFileBuilder file; ClientEffectFiles::addModifier(file, base); return file; }(),
			"ActivateSubEffectModifier m localPlayer"},
	};
	// There is no try here, so a throwing read ends the test.
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.what);
		std::shared_ptr<SubEffectModifier> const made = readKind(SubEffectModifierFactory::create(CrcString(c.className)), c.bytes);
		EXPECT_EQ(describeKindModifier(*made), c.fields);
		// Modifiers must write back exactly the bytes they read.
		EXPECT_EQ(writtenKindObject(*made), c.bytes.toXml());
	}
}

TEST_F(SubEffectKindTest, modifierKindsStartWithTheirOwnSwitches)
{
	struct Case
	{
		char const * className;
		std::string fields;
	};
	// Empty names leave doubled spaces. By default, the animation-event and game-event kinds are
	// single shot and the highlight kind is local player. The light kind's defaults are ff00ff00
	// to ffffffff, a frequency of 60 and intensity 1 at both ends.
	std::vector<Case> const cases = {
		{"ActivateSubEffectModifier", "ActivateSubEffectModifier "},
		{"AnimationEventSubEffectModifier", "AnimationEventSubEffectModifier  total 0 singleShot"},
		{"AnimationStateModifierSubEffectModifier", "AnimationStateModifierSubEffectModifier "},
		{"AppearanceSubEffectModifier", "AppearanceSubEffectModifier "},
		{"ColorMultiplierSubEffectModifier", "ColorMultiplierSubEffectModifier  start 1 1 1 1 end 1 1 1 1"},
		{"GameEventSubEffectModifier", "GameEventSubEffectModifier   in  singleShot"},
		{"HighlightSubEffectModifier", "HighlightSubEffectModifier  ffff0000 ff00ff00 localPlayer"},
		{"LightSubEffectModifier", "LightSubEffectModifier  ff00ff00 ffffffff 60 intensity 1 1"},
		{"ObjectSubEffectModifier", "ObjectSubEffectModifier "},
		{"SoundSubEffectModifier", "SoundSubEffectModifier "},
	};
	for (Case const & c : cases)
		EXPECT_EQ(describeKindModifier(*SubEffectModifierFactory::create(CrcString(c.className))), c.fields);
	EXPECT_EQ(SoundSubEffectModifier::getClassName(), CrcString("SoundSubEffectModifier"));
}

TEST_F(SubEffectKindTest, modifiersComputeTheirValuesOverTheWindow)
{
	ColorMultiplierSubEffectModifier colour;
	// Runs from opaque white to opaque black, with intensity and alpha at 1 at both ends.
	colour.setStart(PackedArgb::white, 1.0f, 1.0f);
	colour.setEnd(PackedArgb(255, 0, 0, 0), 1.0f, 1.0f);
	HighlightSubEffectModifier highlight;
	LightSubEffectModifier light;
	light.setColorCycle(true, 2.0f);
	struct Case
	{
		char const * what;
		FloatArgb value;
		FloatArgb expected;
	};
	// At 0.5 in (0, 2), a quarter of the window has passed, so each colour channel is 1 - 0.25 =
	// 0.75. At the window's end, and over a window of no length, the result is the end colour. The
	// highlight starts from its default red-to-green colours, and at 1 in (0, 2) it is halfway,
	// giving 128 red and 127 green.
	std::vector<Case> const cases = {
		{"colour white to black over (0, 2) at 0.5", colour.getMultiplier(0.0f, 2.0f, 0.5f), FloatArgb(1.0f, 0.75f, 0.75f, 0.75f)},
		{"colour in the window (1.9, 3) at its end", colour.getMultiplier(1.9f, 3.0f, 3.0f), FloatArgb(1.0f, 0.0f, 0.0f, 0.0f)},
		{"colour over a window of no length", colour.getMultiplier(1.0f, 1.0f, 1.0f), FloatArgb(1.0f, 0.0f, 0.0f, 0.0f)},
		{"highlight red to green at 0.5", highlight.getColor(0.0f, 2.0f, 1.0f), FloatArgb(PackedArgb(255, 128, 127, 0))},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.what);
		// Compared channel by channel within float tolerance.
		EXPECT_FLOAT_EQ(c.value.getA(), c.expected.getA());
		EXPECT_FLOAT_EQ(c.value.getR(), c.expected.getR());
		EXPECT_FLOAT_EQ(c.value.getG(), c.expected.getG());
		EXPECT_FLOAT_EQ(c.value.getB(), c.expected.getB());
	}
	// The light was given colour cycling at frequency 2 above.
	EXPECT_EQ(light.getFactor(0.0f, 4.0f, 3.0f), 0.5f);
	EXPECT_EQ(light.getFactor(2.0f, 4.0f, 3.0f), 1.0f);
	// Halfway between the default colours ff00ff00 and ffffffff, each channel that runs from 00 to
	// ff reaches 7f.
	EXPECT_EQ(hex(light.getColor(0.5f)), "ff7fff7f");
}

TEST_F(SubEffectKindTest, anAnimationEventIsChosenByWeight)
{
	auto const entry = [](float const weight, char const * const name) {
		AnimationEventSubEffectModifier::Entry made;
		made.eventWeight = weight;
		made.eventToStart = CrcString(name);
		return made;
	};
	AnimationEventSubEffectModifier modifier;
	// With no entries, the choice is an empty entry: an empty start event and no restart.
	EXPECT_EQ(modifier.chooseEntry(0.5f).eventToStart, CrcString());
	EXPECT_FALSE(modifier.chooseEntry(0.5f).restartEvent);
	// The weights total 4, so the first entry covers a share of 1/4. A u of exactly 0.25 still
	// chooses it, and just above that the second is chosen.
	modifier.setEntries({entry(1.0f, "first"), entry(3.0f, "second")});
	struct Case
	{
		float u;
		char const * chosen;
	};
	for (Case const & c : std::vector<Case>{{0.0f, "first"}, {0.25f, "first"}, {0.2501f, "second"}, {0.999f, "second"}})
		EXPECT_EQ(modifier.chooseEntry(c.u).eventToStart.getStdString(), c.chosen) << c.u;
	// When every weight is zero, the first entry is chosen.
	modifier.setEntries({entry(0.0f, "first"), entry(0.0f, "second")});
	EXPECT_EQ(modifier.chooseEntry(0.7f).eventToStart.getStdString(), "first");
}

TEST_F(SubEffectKindTest, anAnimationEventOrGameEventActsOncePerSubEffect)
{
	int gameEvents = 0;
	// Replaces the fixture's data source so that game events reach the counter.
	std::shared_ptr<CountingData> counting = std::make_shared<CountingData>();
	counting->gameEvents = &gameEvents;
	data = counting;
	Effect once;
	once.tracks = {{"t", {{"m", 0.0f, 1.0f}}}};
	std::shared_ptr<ClientEffectObjectTemplate const> const effectTemplate = load("clienteffect/once.cef", once);
	std::shared_ptr<ClientEffectObject> const effect = play(effectTemplate);
	ASSERT_NE(effect, nullptr);
	AnimationEventListener listener;
	// Unsubscribed below, before the listener goes out of scope.
	AnimationEventEvent::get().subscribe(*effect, &listener, &AnimationEventListener::onAnimationEvent);

	AnimationEventSubEffectModifier animationEvent;
	GameEventSubEffectModifier gameEvent;
	// Two separate sub-effects built from the same template.
	std::shared_ptr<SubEffect> subEffect = std::make_shared<SubEffect>(*effectTemplate->getSubEffectTemplates().front());
	std::shared_ptr<SubEffect> other = std::make_shared<SubEffect>(*effectTemplate->getSubEffectTemplates().front());
	// A single shot whose window touches two frames is applied in both.
	for (std::shared_ptr<SubEffect> * applied : {&subEffect, &subEffect, &other})
	{
		// subEffect is applied twice and other once. One event for each sub-effect gives 2, not 3.
		animationEvent.apply(*effect, **applied, 1.0f, 1.0f, 1.0f);
		gameEvent.apply(*effect, **applied, 1.0f, 1.0f, 1.0f);
	}
	// The modifier has no entries, so the event heard is the empty name.
	EXPECT_EQ(listener.heard, (std::vector<std::string>{"''", "''"}));
	EXPECT_EQ(gameEvents, 2);
	AnimationEventEvent::get().unsubscribe(*effect, &listener, &AnimationEventListener::onAnimationEvent);

	// Without its data source a game event does nothing.
	data.reset();
	// Dropping the test's own handle as well leaves no pointer to the data source anywhere in this
	// test.
	counting.reset();
	std::shared_ptr<SubEffect> third = std::make_shared<SubEffect>(*effectTemplate->getSubEffectTemplates().front());
	// A sub-effect not applied before, so only the missing data source can keep the count at 2.
	gameEvent.apply(*effect, *third, 1.0f, 1.0f, 1.0f);
	EXPECT_EQ(gameEvents, 2);
}
