#ifndef INCLUDED_AudioTestKit_H
#define INCLUDED_AudioTestKit_H

#include "shared/audio/Audio.h"
#include "shared/audio/AudioImplementation.h"
#include "shared/audio/SampleList.h"
#include "shared/audio/Sound.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"

#include "shared/core/CrcString.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>
#include <ogg/ogg.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace AudioTestKit
{
	// The engine over a data kit with the sample and sound-template lists installed (not the
	// facade: a test installs it where it needs it), and the facade's process-wide state as at
	// start: no one-shots, sound mode 0, volume 1, the default fade rate, no listener.
	class AudioFixture : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			start(std::string());
		}

		void TearDown() override
		{
			Audio::clearSounds();
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
		}

		// Takes the engine down, if up, and starts it with the configuration text.
		void start(std::string const & configuration)
		{
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
			kit.installEngine(SetupSharedEngine::Data(), configuration);
			SampleList::install();
			SoundTemplateList::install();
			SoundTemplate::install();
			Audio::clearSounds();
			Audio::setSoundMode(0);
			Audio::setVolume(1.0f);
			Audio::setTrackFadeRate(0.1f);
			Audio::setListenerObjects(nullptr, nullptr, nullptr);
		}

		// A template made in code, of the kit's default sample unless samples are given.
		static std::shared_ptr<SoundTemplate> makeTemplate(char const * const name, bool const is3d, bool const looping, std::vector<std::pair<char const *, float>> const & samples = {{SampleList::cms_defaultFileName, 1.0f}})
		{
			std::shared_ptr<SoundTemplate> const made = std::make_shared<SoundTemplate>(CrcString(name), is3d, looping);
			for (auto const & [sampleName, weight] : samples)
				made->addSample(CrcString(sampleName), weight);
			return made;
		}

		ScopedThrowingErrorHandler errors;
		TestDataKit kit;
	};

	// An Ogg stream whose last page declares that many frames, its checksum made anew: the
	// length its headers give, whatever it holds.
	inline std::string claimOggLength(std::string bytes, uint64 const frames)
	{
		size_t const last = bytes.rfind("OggS");
		unsigned char * const header = reinterpret_cast<unsigned char *>(bytes.data() + last);
		for (int index = 0; index < 8; ++index)
			header[6 + index] = static_cast<unsigned char>((frames >> (8 * index)) & 0xff);
		long const headerLength = 27 + header[26];
		long bodyLength = 0;
		for (int segment = 0; segment < header[26]; ++segment)
			bodyLength += header[27 + segment];
		ogg_page page = {header, headerLength, header + headerLength, bodyLength};
		ogg_page_checksum_set(&page);
		return bytes;
	}
}

#endif
