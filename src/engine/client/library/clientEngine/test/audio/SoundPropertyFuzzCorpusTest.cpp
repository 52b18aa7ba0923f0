#include "testSupport/DataFileBuilder.h"
#include "testSupport/FuzzSeeds.h"

#include "starterDataKit/AudioKitFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace SoundPropertyFuzzCorpusTestNamespace
{
	// An object template whose property list the function fills.
	DataFileBuilder objectTemplate(std::function<void(DataFileBuilder &)> const & properties)
	{
		DataFileBuilder file;
		file.form("OBJT").form("0003").form("PROP");
		properties(file);
		return file.end().end().end();
	}

	void soundProperty(DataFileBuilder & file, std::string const & soundTemplate, char const * const version = "0000")
	{
		file.form("SNDP").form(version).chunk("SNDT").str(soundTemplate).end().end().end();
	}
}

using namespace SoundPropertyFuzzCorpusTestNamespace;

// Writes the seed corpus of the sound property's fuzz target into
// QM_WRITE_SOUND_PROPERTY_CORPUS: an object template embedding the kit's hum in each encoding,
// one with an empty name, a missing sound, a 2-D sound, two sound properties, a future
// version, a chunk without its string and a form without its chunk.
TEST(SoundPropertyFuzzCorpus, write)
{
	char const * const directory = getenv("QM_WRITE_SOUND_PROPERTY_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_SOUND_PROPERTY_CORPUS not set";

	DataFileBuilder const hum = objectTemplate([](DataFileBuilder & file) { soundProperty(file, AudioKitFiles::cms_propHumSoundName); });
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"hum.iff", hum.toIff()},
		{"hum.iff2", hum.toIff2()},
		{"hum.xml", hum.toXml()},
		{"empty_name.iff", objectTemplate([](DataFileBuilder & file) { soundProperty(file, ""); }).toIff()},
		{"missing_sound.iff", objectTemplate([](DataFileBuilder & file) { soundProperty(file, "sound/missing.snd"); }).toIff()},
		{"flat_sound.iff", objectTemplate([](DataFileBuilder & file) { soundProperty(file, AudioKitFiles::cms_clickSoundName); }).toIff()},
		{"two_sounds.iff", objectTemplate([](DataFileBuilder & file) {
			soundProperty(file, AudioKitFiles::cms_propHumSoundName);
			soundProperty(file, AudioKitFiles::cms_clickSoundName);
		}).toIff()},
		{"future_version.iff", objectTemplate([](DataFileBuilder & file) { soundProperty(file, AudioKitFiles::cms_propHumSoundName, "0001"); }).toIff()},
		{"chunk_without_string.iff", objectTemplate([](DataFileBuilder & file) { file.form("SNDP").form("0000").chunk("SNDT").end().end().end(); }).toIff()},
		{"form_without_chunk.iff", objectTemplate([](DataFileBuilder & file) { file.form("SNDP").form("0000").end().end(); }).toIff()},
	};
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
