// ".cef" files: written by hand and read, saved and read again, refused where their versions,
// kinds or counts are wrong, the default effect that stands in for a missing one, and old files
// whose sound property becomes a sound track.
#include "ClientEffectTestKit.h"

#include "shared/audio/Audio.h"
#include "shared/audio/SampleList.h"
#include "shared/audio/SoundPropertyTemplate.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/clientEffect/subEffectTemplate/SubEffectTemplateKinds.h"
#include "shared/nullAudio/NullAudio.h"
#include "shared/clientEffect/ClientEffectLooping.h"
#include "shared/clientEffect/SubEffectModifier.h"
#include "shared/clientEffect/SubEffectModifierTrack.h"
#include "shared/clientEffect/SubEffectTemplate.h"

#include "shared/core/Exception.h"
#include "shared/property/PropertyTemplateList.h"

#include "starterDataKit/ClientEffectKitFiles.h"
#include "starterDataKit/StarterDataKit.h"
#include "testSupport/DataFileBuilderWriter.h"

#include <cstdio>
#include <map>

using namespace ClientEffectTestKit;

namespace ClientEffectObjectTemplateTestNamespace
{
	// %g drops trailing zeros, so a window of 0.5 to 2.0 prints as "[0.5 2]", matching the
	// expected lines; 64 bytes are ample for two %g numbers.
	std::string window(SubEffectModifierTrack::Window const & value)
	{
		char text[64];
		snprintf(text, sizeof(text), "[%g %g]", static_cast<double>(value.start), static_cast<double>(value.end));
		return text;
	}

	// Every field of the template, its tracks in order and each track's modifiers in order.
	std::vector<std::string> describe(ClientEffectObjectTemplate const & effect)
	{
		// The switches come first, then reference and decal, then the range, so index 2 is always
		// the range line, which the range test reads.
		std::vector<std::string> lines;
		lines.push_back(std::string("looping ") + (effect.isLooping() ? "1" : "0") + " kill " + (effect.getKillImmediately() ? "1" : "0") + " session " + (effect.isOncePerSession() ? "1" : "0")
			+ " zone " + (effect.isOncePerZoneEntry() ? "1" : "0"));
		lines.push_back("reference " + effect.getReferenceObjectTemplate().getStdString() + " decal " + effect.getDecalGroup().getStdString());
		lines.push_back("range " + window(effect.getTimeRange()));
		for (std::shared_ptr<SubEffectTemplate> const & track : effect.getSubEffectTemplates())
		{
			lines.push_back("track " + track->getName().getStdString() + " " + track->getTypeName().getStdString());
			// Modifiers come from the track's map keyed by window, so they print in window order,
			// whatever order the file listed them in.
			for (SubEffectModifierTrack::Modifiers::value_type const & entry : track->getModifierTrack().getModifiers())
				lines.push_back("  " + entry.second->getName().getStdString() + " " + window(entry.first) + (entry.second->isSingleShot() ? " single" : "") + (entry.second->isLocalPlayer() ? " local" : ""));
		}
		return lines;
	}

	// The description expected for makeTwoTracks: "flash" is single-shot, "buzz" is local-player,
	// and the range end of 5 comes from "late".
	std::vector<std::string> const cms_twoTracks = {
		"looping 1 kill 0 session 1 zone 0",
		"reference object/effect_reference.obt decal decal_blood",
		"range [0 5]",
		"track glow RecordingSubEffectTemplate",
		"  fade [0.5 2]",
		"  flash [1 1] single",
		"  late [4 5]",
		"track hum RecordingSubEffectTemplate",
		"  buzz [0 3] local",
	};

	// Silent, with each sample as long as the test says.
	class TimedAudio : public NullAudio
	{
	public:
		// Sample data whose length is fixed at construction instead of read from a file.
		class TimedSampleData : public NullAudio::SampleData
		{
		public:
			TimedSampleData(CrcString const & fileName, float const length) :
				NullAudio::SampleData(fileName),
				m_length(length)
			{
			}

			float getLength() const override
			{
				return m_length;
			}

		private:
			float const m_length;
		};

		// Samples are looked up by file name, and a sample the test never timed lasts 1 second.
		std::shared_ptr<Audio::SampleData> createSampleData(CrcString const & fileName) override
		{
			std::map<std::string, float>::const_iterator const found = lengths.find(fileName.getStdString());
			return std::make_shared<TimedSampleData>(fileName, found == lengths.end() ? 1.0f : found->second);
		}

		// Filled by writeSound with each sample's length.
		std::map<std::string, float> lengths;
	};

	// Old effects: sound templates, sound property templates naming them, and effects whose
	// object part names those properties after an empty "DFLT" one.
	class ClientEffectOldSoundTest : public ClientEffectTest
	{
	protected:
		void SetUp() override
		{
			ClientEffectTest::SetUp();
			// The previous implementation is kept so TearDown can put it back. The sound lists are
			// installed after the timed audio is in place.
			m_previous = Audio::setImplementation(&m_audio);
			SampleList::install();
			SoundTemplateList::install();
			SoundTemplate::install();
			SoundPropertyTemplate::install();
		}

		void TearDown() override
		{
			ClientEffectTest::TearDown();
			Audio::setImplementation(m_previous);
		}

		// The samples are written, and last as long as given.
		void writeSound(std::string const & name, std::vector<std::pair<std::string, float>> const & samples)
		{
			DataFileBuilder sound;
			// An SNDT form at version 0002 with its TYPE chunk, then one SAMP chunk per sample;
			// with no samples the sound has no SAMP chunk at all.
			sound.form("SNDT").form("0002").chunk("TYPE").i8(0).i8(0).i8(0).f32(0.5f).f32(10.0f).end();
			for (auto const & [sample, length] : samples)
			{
				// Each sample file gets placeholder contents, and its length is recorded for
				// TimedAudio to report.
				kit.writeFile(sample, "sample");
				m_audio.lengths[sample] = length;
				sound.chunk("SAMP").str(sample).f32(1.0f).end();
			}
			kit.writeFile(name, sound.end().end().toIff());
		}

		// A sound property file per name, named in that order by the effect's object part.
		Effect oldEffect(std::vector<std::string> const & soundNames)
		{
			Effect effect;
			effect.propertyTemplate = true;
			effect.tracks = {{"glow", {{"fade", 0.5f, 2.0f}}}};
			for (size_t i = 0; i < soundNames.size(); ++i)
			{
				// The counter gives every property file its own name across calls within one test,
				// so later cases don't overwrite earlier files.
				std::string const propertyName = "property/sound/old" + std::to_string(m_properties++) + ".sndp";
				// An empty sound name still writes an SNDT chunk, holding an empty string, so that
				// property names no sound.
				kit.writeFile(propertyName, DataFileBuilder().form("SNDP").form("0000").chunk("SNDT").str(soundNames[i]).end().end().end().toIff());
				// Each property is added as a NAME form, in the order given, to the effect's
				// object part.
				effect.propertyTemplates.form("NAME").chunk("DATA").str(propertyName).end().end();
			}
			return effect;
		}

		TimedAudio m_audio;

	private:
		Audio::Implementation * m_previous = nullptr;
		int m_properties = 0;
	};
}

using namespace ClientEffectObjectTemplateTestNamespace;

// One builder in three encodings must give the same description, be up to date and produce no
// warning.
TEST_F(ClientEffectTest, aHandWrittenEffectReadsItsSwitchesTracksAndWindowsInEveryEncoding)
{
	DataFileBuilder const file = ClientEffectFiles::makeFile(makeTwoTracks());
	kit.writeFile("clienteffect/two.cef", file.toIff());
	kit.writeFile("clienteffect/two_iff2.cef", file.toIff2());
	kit.writeFile("clienteffect/two_xml.cef", file.toXml());
	for (char const * const name : {"clienteffect/two.cef", "clienteffect/two_iff2.cef", "clienteffect/two_xml.cef"})
	{
		std::shared_ptr<ClientEffectObjectTemplate const> const effect = fetch(name);
		ASSERT_NE(effect, nullptr);
		EXPECT_EQ(describe(*effect), cms_twoTracks) << name;
		EXPECT_FALSE(effect->isOutOfDate());
		EXPECT_EQ(effect->getTypeName().getStdString(), "ClientEffectObjectTemplate");
	}
	EXPECT_TRUE(errors.warnings().empty());
}

TEST_F(ClientEffectTest, anEffectSavesItsOwnLayoutAndReadsBackTheSame)
{
	std::shared_ptr<ClientEffectObjectTemplate const> const effect = load("clienteffect/two.cef", makeTwoTracks());
	ASSERT_NE(effect, nullptr);

	// As written: canonical class names, each track's modifiers in window order, as kept.
	Effect saved = makeTwoTracks();
	saved.tracks[0].modifiers = {{"fade", 0.5f, 2.0f}, {"flash", 1.0f, 1.0f, true}, {"late", 4.0f, 5.0f}};
	saved.tracks[1].className = RecordingClientEffectKinds::cms_templateName;
	saved.tracks[1].modifiers[0].className = RecordingClientEffectKinds::cms_modifierName;
	DataFileBuilderWriter writer;
	effect->save(writer);
	// Both trees are compared as XML, so any difference in order, tag or value shows in the
	// failure.
	EXPECT_EQ(writer.getTree().toXml(), ClientEffectFiles::makeFile(saved).toXml());

	// A second round trip through a real data file made by the engine's writer must describe the
	// same as the hand-written file.
	kit.writeFile("clienteffect/again.cef", StarterDataKit::makeDataFile([&effect](DataFileWriteInterface & engineWriter) { effect->save(engineWriter); }));
	std::shared_ptr<ClientEffectObjectTemplate const> const again = fetch("clienteffect/again.cef");
	ASSERT_NE(again, nullptr);
	EXPECT_EQ(describe(*again), cms_twoTracks);
}

TEST_F(ClientEffectTest, theTimeRangeSpansEveryWindowAndZero)
{
	struct Case
	{
		char const * what;
		std::vector<Track> tracks;
		char const * range;
	};
	// The range always starts at 0 and ends at the latest window end. Windows 3–5 and 2.5–4 give
	// [0 5], and a window from -1 to 2 gives [0 2].
	std::vector<Case> const cases = {
		{"no track", {}, "range [0 0]"},
		{"a track without modifiers", {{"empty", {}}}, "range [0 0]"},
		{"every window after 2", {{"a", {{"m", 3.0f, 5.0f}}}, {"b", {{"n", 2.5f, 4.0f}}}}, "range [0 5]"},
		{"a window from before 0", {{"a", {{"m", -1.0f, 2.0f}}}}, "range [0 2]"},
	};
	for (size_t i = 0; i < cases.size(); ++i)
	{
		Effect effect;
		effect.tracks = cases[i].tracks;
		// Each case has its own file name, so every load reads the effect of that case.
		std::shared_ptr<ClientEffectObjectTemplate const> const loaded = load("clienteffect/range" + std::to_string(i) + ".cef", effect);
		ASSERT_NE(loaded, nullptr);
		EXPECT_EQ(describe(*loaded)[2], cases[i].range) << cases[i].what;
	}
}

TEST_F(ClientEffectTest, aWrongVersionOrAnUnboundKindIsFatal)
{
	struct Case
	{
		char const * what;
		Effect effect;
		char const * fatal;
	};
	Effect oldVersion;
	oldVersion.version = "0003";
	Effect unboundTemplate;
	unboundTemplate.tracks = {{"t", {}, "HideEquipmentSlotSubEffectTemplate"}};
	Effect unboundModifier;
	unboundModifier.tracks = {{"t", {{"m", 0.0f, 1.0f, false, false, "HideEquipmentSlotSubEffectModifier"}}}};
	std::vector<Case> const cases = {
		{"version 0003", oldVersion, "unknown version tag 0003"},
		{"a template kind nobody bound", unboundTemplate, "SubEffectTemplate: unknown tag binding "},
		{"a modifier kind nobody bound", unboundModifier, "SubEffectModifier: unknown tag binding "},
	};
	for (size_t i = 0; i < cases.size(); ++i)
	{
		SCOPED_TRACE(cases[i].what);
		// Each case writes its own file, so no case reads another's effect.
		std::string const name = "clienteffect/wrong" + std::to_string(i) + ".cef";
		write(name, cases[i].effect);
		EXPECT_FATAL(ObjectTemplateList::fetch(CrcString(name)), cases[i].fatal);
	}
}

// The count is a word of the file: one that does not match the entries is the reader's error,
// and no template is made.
TEST_F(ClientEffectTest, aModifierCountThatDoesNotMatchItsEntriesIsAFormatErrorNamingTheFile)
{
	struct Case
	{
		long long count;
		char const * message;
	};
	// A count above the entries reports the number found, and a count below them reports the
	// overflow. 0xFFFFFFFF is printed as 4294967295, so the count is reported as an unsigned
	// 32-bit word, not as -1.
	std::vector<Case> const cases = {
		{3, "holds 2 modifiers, not the 3 of its count"},
		{1, "holds more modifiers than its count of 1"},
		{0, "holds more modifiers than its count of 0"},
		{0xFFFFFFFFll, "holds 2 modifiers, not the 4294967295 of its count"},
	};
	for (size_t i = 0; i < cases.size(); ++i)
	{
		Effect effect;
		effect.tracks = {{"t", {{"a", 0.0f, 1.0f}, {"b", 1.0f, 2.0f}}}};
		effect.tracks[0].count = cases[i].count;
		std::string const name = "clienteffect/count" + std::to_string(i) + ".cef";
		write(name, effect);
		try
		{
			ObjectTemplateList::fetch(CrcString(name));
			ADD_FAILURE() << "no format error for " << name;
		}
		catch (FormatErrorException const & exception)
		{
			std::string const message = exception.what();
			EXPECT_NE(message.find(cases[i].message), std::string::npos) << message;
			// The message has to name the file as well as the mismatch.
			EXPECT_NE(message.find(name), std::string::npos) << message;
		}
	}
}

TEST_F(ClientEffectTest, propertyTemplatesOfTheObjectPartAreDroppedAndTheFileIsOutOfDate)
{
	Effect effect;
	effect.propertyTemplate = true;
	effect.tracks = {{"t", {{"m", 0.0f, 1.0f}}}};
	std::shared_ptr<ClientEffectObjectTemplate const> const loaded = load("clienteffect/old.cef", effect);
	ASSERT_NE(loaded, nullptr);
	// The object part's property templates are not kept and the file counts as out of date, yet
	// its track is still read.
	EXPECT_EQ(loaded->getNumberOfBasePropertyTemplates(), 0);
	EXPECT_TRUE(loaded->isOutOfDate());
	EXPECT_EQ(loaded->getSubEffectTemplates().size(), 1u);
}

TEST_F(ClientEffectOldSoundTest, theFirstSoundPropertyNamingASoundBecomesASoundTrackOverItsLongestSample)
{
	// The stem of a long sound name becomes the track name, just as "bar" comes from
	// "sound/foo/bar.snd".
	std::string const longName(240, 'w');
	// The longest sample, 2.5, sets the sound track's window [0 2.5] and lifts the range end from
	// glow's 2 to 2.5.
	writeSound("sound/foo/bar.snd", {{"sample/foo/short.ogg", 0.5f}, {"sample/foo/long.ogg", 2.5f}, {"sample/foo/mid.ogg", 1.5f}});
	writeSound("sound/other.snd", {{"sample/other.ogg", 7.0f}});
	writeSound("sound/silent.snd", {});
	writeSound("sound/" + longName + ".snd", {{"sample/long_name.ogg", 3.0f}});
	struct Case
	{
		char const * what;
		std::vector<std::string> soundNames;
		std::vector<std::string> added;
		char const * soundName;
	};
	std::vector<Case> const cases = {
		{"a sound in a folder, then another sound property", {"sound/foo/bar.snd", "sound/other.snd"}, {"range [0 2.5]", "track bar SoundSubEffectTemplate", "  bar_modifier [0 2.5]"}, "sound/foo/bar.snd"},
		{"a sound property without a sound, then one with a sound", {"", "sound/other.snd"}, {"range [0 2]"}, nullptr},
		{"a sound without samples", {"sound/silent.snd"}, {"range [0 2]", "track silent SoundSubEffectTemplate", "  silent_modifier [0 0]"}, "sound/silent.snd"},
		{"a name cut at 255 characters", {"sound/" + longName + ".snd"},
			{"range [0 3]", "track " + longName + " SoundSubEffectTemplate", "  " + (longName + "_modifier").substr(0, 255) + " [0 3]"}, nullptr},
	};
	for (size_t i = 0; i < cases.size(); ++i)
	{
		std::shared_ptr<ClientEffectObjectTemplate const> const loaded = load("clienteffect/old" + std::to_string(i) + ".cef", oldEffect(cases[i].soundNames));
		ASSERT_NE(loaded, nullptr);
		// The expected lines are the default switches and reference, the case's range line and the
		// file's own glow track, then any added track lines.
		std::vector<std::string> expected = {"looping 0 kill 0 session 0 zone 0", "reference object/defaultobject.obt decal decal_test"};
		expected.push_back(cases[i].added[0]);
		expected.push_back("track glow RecordingSubEffectTemplate");
		expected.push_back("  fade [0.5 2]");
		expected.insert(expected.end(), cases[i].added.begin() + 1, cases[i].added.end());
		EXPECT_EQ(describe(*loaded), expected) << cases[i].what;
		EXPECT_EQ(loaded->getNumberOfBasePropertyTemplates(), 0) << cases[i].what;
		EXPECT_TRUE(loaded->isOutOfDate()) << cases[i].what;
		// The last case checks only the description, so its soundName is null and the type checks
		// are skipped.
		if (cases[i].soundName)
		{
			ASSERT_EQ(loaded->getSubEffectTemplates().size(), 2u);
			// The converted sound track comes after the file's own track, at index 1.
			SoundSubEffectTemplate const & sound = dynamic_cast<SoundSubEffectTemplate const &>(*loaded->getSubEffectTemplates()[1]);
			EXPECT_EQ(sound.getSoundTemplateFileName().getStdString(), cases[i].soundName);
			ASSERT_NE(sound.getSoundTemplate(), nullptr);
			EXPECT_EQ(sound.getSoundTemplate()->getName().getStdString(), cases[i].soundName);
			EXPECT_EQ(sound.getModifierTrack().getModifiers().begin()->second->getTypeName().getStdString(), "SoundSubEffectModifier");
		}
	}
	// Only the object part's own word on the two sound properties of the first two files.
	EXPECT_EQ(errors.countWarningsContaining("found duplicate base property tag [SNDP]"), 2u);
	// Exactly two warnings in all, from the two cases whose object part lists two properties, so
	// the conversion adds none of its own.
	EXPECT_EQ(errors.warningTexts().size(), 2u) << ::testing::PrintToString(errors.warningTexts());
}

TEST_F(ClientEffectOldSoundTest, aSaveAfterTheConversionWritesTheSoundTrackAndNoPropertyAndReadsBackTheSame)
{
	writeSound("sound/foo/bar.snd", {{"sample/foo/short.ogg", 0.5f}, {"sample/foo/long.ogg", 2.5f}});
	std::shared_ptr<ClientEffectObjectTemplate const> const effect = load("clienteffect/old.cef", oldEffect({"sound/foo/bar.snd"}));
	ASSERT_NE(effect, nullptr);

	// As written by hand: the file's own track, then the sound track with the sound kind's
	// colours and its own form, and an empty property form.
	Effect expected;
	expected.tracks = {{"glow", {{"fade", 0.5f, 2.0f}}}};
	DataFileBuilder sound;
	// The sound track's payload is a CLNT form whose 0000 chunk holds the sound template file name
	// and an empty hardpoint.
	sound.form("CLNT").chunk("0000").str("sound/foo/bar.snd", "soundTemplateFileName").str("", "hardpoint").end().end();
	expected.tracks.push_back({"bar", {{"bar_modifier", 0.0f, 2.5f, false, false, "SoundSubEffectModifier"}}, "SoundSubEffectTemplate", -1, "SETS", "0001", sound, 0xff0000ffu, 0xffffff00u});
	DataFileBuilderWriter writer;
	effect->save(writer);
	EXPECT_EQ(writer.getTree().toXml(), ClientEffectFiles::makeFile(expected).toXml());

	kit.writeFile("clienteffect/again.cef", StarterDataKit::makeDataFile([&effect](DataFileWriteInterface & engineWriter) { effect->save(engineWriter); }));
	std::shared_ptr<ClientEffectObjectTemplate const> const again = fetch("clienteffect/again.cef");
	ASSERT_NE(again, nullptr);
	// The saved conversion reads back as the converted effect and, now holding no property, is no
	// longer out of date.
	EXPECT_EQ(describe(*again), describe(*effect));
	EXPECT_FALSE(again->isOutOfDate());
	EXPECT_EQ(again->getSubEffectTemplates().size(), 2u);
}

TEST_F(ClientEffectTest, validationWarnsAboutModifiersTheKindMayNotCarryAndAboutPropertyTemplates)
{
	Effect effect;
	effect.tracks = {{"t", {{"m", 0.0f, 1.0f}}}};
	write("clienteffect/check.cef", effect);
	// A mutable fetch is needed because validate and addBasePropertyTemplate change the template.
	// The warnings are cleared so only those from validate are counted.
	std::shared_ptr<ObjectTemplate> const loaded = ObjectTemplateList::fetchMutable(CrcString("clienteffect/check.cef"));
	ASSERT_NE(loaded, nullptr);
	errors.clear();
	loaded->validate();
	EXPECT_EQ(errors.warnings().size(), 1u);
	EXPECT_TRUE(errors.hasWarningContaining("clienteffect/check.cef: SubEffect of type [RecordingSubEffectTemplate] cannot have a modifier of type [RecordingSubEffectModifier]"));

	// Any base property template at all draws the warning, whether or not its file exists.
	loaded->addBasePropertyTemplate(PropertyTemplateList::fetch(CrcString("property/missing.prp")), false);
	errors.clear();
	loaded->validate();
	EXPECT_TRUE(errors.hasWarningContaining("Client effects shouldn't have any property templates"));

	ClientEffectObjectTemplate fresh(CrcString("clienteffect/fresh.cef"));
	errors.clear();
	// A null template is warned about and not added, so the list stays empty.
	fresh.addSubEffectTemplate(nullptr);
	EXPECT_TRUE(errors.hasWarningContaining("Attempting to add a null SubEffectTemplate."));
	EXPECT_TRUE(fresh.getSubEffectTemplates().empty());
}

TEST_F(ClientEffectTest, aMissingEffectIsTheKitsDefaultWhichIsWhatANewTemplateSaves)
{
	// Fetching a file that was never written yields the kit's default effect under the default's
	// own name, with no tracks.
	std::shared_ptr<ObjectTemplate const> const missing = ObjectTemplateList::fetch(CrcString("clienteffect/gone.cef"));
	std::shared_ptr<ClientEffectObjectTemplate const> const effect = std::dynamic_pointer_cast<ClientEffectObjectTemplate const>(missing);
	ASSERT_NE(effect, nullptr);
	EXPECT_EQ(effect->getFileName().getStdString(), ClientEffectKitFiles::cms_defaultClientEffectName);
	EXPECT_TRUE(effect->getSubEffectTemplates().empty());
	EXPECT_EQ(describe(*effect), (std::vector<std::string>{"looping 0 kill 0 session 0 zone 0", "reference object/defaultobject.obt decal decal_test", "range [0 0]"}));

	ClientEffectObjectTemplate const fresh(CrcString("clienteffect/new.cef"));
	// A new template saves exactly the bytes of the kit's default file, so the default is what a
	// new template writes.
	EXPECT_EQ(StarterDataKit::makeDataFile([&fresh](DataFileWriteInterface & writer) { fresh.save(writer); }), ClientEffectKitFiles::makeDefaultClientEffect());
}

TEST_F(ClientEffectTest, aReloadReadsTheTracksAgainAndKeepsOneOfEachChild)
{
	// The smallest object template file: OBJT version 0003 with an empty PROP form.
	kit.writeFile("object/spark.obt", DataFileBuilder().form("OBJT").form("0003").form("PROP").end().end().end().toIff());
	Effect effect;
	effect.children = {"object/spark.obt"};
	effect.tracks = {{"first", {{"m", 0.0f, 1.0f}}}};
	// The comma operator writes the file before it is fetched.
	std::shared_ptr<ObjectTemplate> const loaded = (write("clienteffect/reloaded.cef", effect), ObjectTemplateList::fetchMutable(CrcString("clienteffect/reloaded.cef")));
	ClientEffectObjectTemplate const & reloaded = dynamic_cast<ClientEffectObjectTemplate const &>(*loaded);
	EXPECT_EQ(reloaded.getNumberOfChildObjects(), 1);

	// The child stays the same while the tracks change. The reload must replace the tracks, giving
	// two tracks led by "second" and a range end of 3, and keep a single child.
	effect.tracks = {{"second", {{"m", 0.0f, 3.0f}}}, {"third", {}}};
	write("clienteffect/reloaded.cef", effect);
	loaded->reload();
	ASSERT_EQ(reloaded.getSubEffectTemplates().size(), 2u);
	EXPECT_EQ(reloaded.getSubEffectTemplates()[0]->getName().getStdString(), "second");
	EXPECT_EQ(reloaded.getTimeRange().end, 3.0f);
	EXPECT_EQ(reloaded.getNumberOfChildObjects(), 1);
}

TEST_F(ClientEffectTest, theLoopingAnswerComesFromTheTemplateAndIsUnknownForAMissingFileOrAnotherKind)
{
	Effect looping;
	looping.looping = true;
	write("clienteffect/loop.cef", looping);
	write("clienteffect/once.cef", Effect());
	// An object template of another kind answers unknown, just as a missing file does.
	kit.writeFile("object/thing.obt", DataFileBuilder().form("OBJT").form("0003").form("PROP").end().end().end().toIff());
	EXPECT_EQ(ClientEffectLooping::isLooping(CrcString("clienteffect/loop.cef")), ClientEffectLooping::A_looping);
	EXPECT_EQ(ClientEffectLooping::isLooping(CrcString("clienteffect/once.cef")), ClientEffectLooping::A_notLooping);
	EXPECT_EQ(ClientEffectLooping::isLooping(CrcString("clienteffect/gone.cef")), ClientEffectLooping::A_unknown);
	EXPECT_EQ(ClientEffectLooping::isLooping(CrcString("object/thing.obt")), ClientEffectLooping::A_unknown);
}
