#ifndef INCLUDED_OpenAl11TestKit_H
#define INCLUDED_OpenAl11TestKit_H

#include "../audio/AudioTestKit.h"

#include "shared/audio/Sample.h"
#include "shared/math/Vector.h"
#include "shared/openAl11/OpenAl11.h"

#include "clientTestSupport/AlLoopbackDevice.h"
#include "starterDataKit/AudioKitFiles.h"

#include <AL/al.h>

#include <cstring>

namespace OpenAl11TestKit
{
	float const cms_frameTime = 1.0f / 60.0f;
	float const cms_toneFrequency = 440.0f;
	float const cms_toneAmplitude = 0.5f;
	// An RMS below it is silence.
	float const cms_silence = 1.0e-4f;

	// A canonical 44-byte header and the data; the size in the header may be another.
	inline std::string makeWave(int const channels, int const sampleRate, int const bitsPerSample, std::string const & data, uint32 const claimedSize)
	{
		std::string bytes(44, '\0');
		auto put = [&bytes](size_t const offset, uint32 const value, int const size) {
			for (int index = 0; index < size; ++index)
				bytes[offset + static_cast<size_t>(index)] = static_cast<char>((value >> (8 * index)) & 0xff);
		};
		memcpy(bytes.data(), "RIFF", 4);
		put(4, static_cast<uint32>(36 + data.size()), 4);
		memcpy(bytes.data() + 8, "WAVEfmt ", 8);
		put(16, 16, 4);
		put(20, 1, 2);
		put(22, static_cast<uint32>(channels), 2);
		put(24, static_cast<uint32>(sampleRate), 4);
		put(28, static_cast<uint32>(sampleRate * channels * bitsPerSample / 8), 4);
		put(32, static_cast<uint32>(channels * bitsPerSample / 8), 2);
		put(34, static_cast<uint32>(bitsPerSample), 2);
		memcpy(bytes.data() + 36, "data", 4);
		put(40, claimedSize, 4);
		return bytes + data;
	}

	// One second of the test's tone, mono 16-bit at the loopback device's rate: the samples.
	inline std::string makeTonePcm()
	{
		std::vector<float> const tone = AudioKitFiles::makeTone(cms_toneFrequency, 1.0f, AlLoopbackDevice::cms_sampleRate, cms_toneAmplitude);
		std::string data(tone.size() * 2, '\0');
		for (size_t index = 0; index < tone.size(); ++index)
		{
			int16 const value = static_cast<int16>(tone[index] * 32767.0f);
			data[index * 2] = static_cast<char>(value & 0xff);
			data[index * 2 + 1] = static_cast<char>((value >> 8) & 0xff);
		}
		return data;
	}

	// The same in a canonical WAVE file.
	inline std::string makeToneWave()
	{
		std::string const data = makeTonePcm();
		return makeWave(1, AlLoopbackDevice::cms_sampleRate, 16, data, static_cast<uint32>(data.size()));
	}

	// WAVE files written chunk by chunk, as tools other than the canonical layout write them.
	namespace WaveChunks
	{
		inline std::string little(uint32 const value, int const size)
		{
			std::string bytes(static_cast<size_t>(size), '\0');
			for (int index = 0; index < size; ++index)
				bytes[static_cast<size_t>(index)] = static_cast<char>((value >> (8 * index)) & 0xff);
			return bytes;
		}

		// Its id, the size it claims (its body's unless given) and its body, padded to an even size.
		inline std::string chunk(char const * const id, std::string const & body, int64 const claimed = -1)
		{
			std::string bytes = std::string(id, 4) + little(static_cast<uint32>(claimed < 0 ? static_cast<int64>(body.size()) : claimed), 4) + body;
			if (body.size() % 2 != 0)
				bytes += '\0';
			return bytes;
		}

		inline std::string riff(std::string const & chunks)
		{
			return "RIFF" + little(static_cast<uint32>(4 + chunks.size()), 4) + "WAVE" + chunks;
		}

		// The 16 bytes every format chunk begins with.
		inline std::string format(uint32 const formatTag, int const channels, int const sampleRate, int const bitsPerSample)
		{
			int const blockAlign = channels * bitsPerSample / 8;
			return little(formatTag, 2) + little(static_cast<uint32>(channels), 2) + little(static_cast<uint32>(sampleRate), 4) + little(static_cast<uint32>(sampleRate * blockAlign), 4) + little(static_cast<uint32>(blockAlign), 2) + little(static_cast<uint32>(bitsPerSample), 2);
		}

		// WAVE_FORMAT_EXTENSIBLE whose subformat GUID begins with that format tag (1 PCM, 3 float).
		inline std::string extensibleFormat(uint32 const subformat, int const channels, int const sampleRate, int const bitsPerSample)
		{
			std::string const guidTail("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 14);
			return format(0xfffe, channels, sampleRate, bitsPerSample) + little(22, 2) + little(static_cast<uint32>(bitsPerSample), 2) + little(channels == 2 ? 3 : 4, 4) + little(subformat, 2) + guidTail;
		}
	}

	// The facade over OpenAl11 on a loopback device.
	class OpenAl11Fixture : public AudioTestKit::AudioFixture
	{
	protected:
		void SetUp() override
		{
			AudioFixture::SetUp();
			backEnd = std::make_unique<OpenAl11>(device.handOver(), AlLoopbackDevice::getContextAttributes());
			Audio::install(backEnd.get());
		}

		void TearDown() override
		{
			AudioFixture::TearDown();
			backEnd.reset();
		}

		// The main loop's audio step for each frame, each followed by the frame's rendering; the
		// RMS of what the last measured frames rendered (the first after a change settles).
		float listen(int const measuredFrames = 6, float const frameTime = cms_frameTime, int const settlingFrames = 1)
		{
			for (int frame = 0; frame < settlingFrames; ++frame)
			{
				Audio::alter(frameTime);
				static_cast<void>(device.render(AlLoopbackDevice::cms_framesPerMainLoopFrame));
			}
			std::vector<float> heard;
			for (int frame = 0; frame < measuredFrames; ++frame)
			{
				Audio::alter(frameTime);
				std::vector<float> const rendered = device.render(AlLoopbackDevice::cms_framesPerMainLoopFrame);
				heard.insert(heard.end(), rendered.begin(), rendered.end());
			}
			return AlLoopbackDevice::getRms(heard);
		}

		// The same buffer through a plain source at gain 1 (listener-relative at the origin
		// unless placed), rendered alike with the listener gain at 1.
		float listenToReference(uint32 const buffer, Vector const * const position = nullptr, float const referenceDistance = 1.0f, float const maximumDistance = 1.0f, int const settlingFrames = 1)
		{
			ALfloat listenerGain = 1.0f;
			alGetListenerf(AL_GAIN, &listenerGain);
			alListenerf(AL_GAIN, 1.0f);
			ALuint source = 0;
			alGenSources(1, &source);
			alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
			alSourcei(source, AL_LOOPING, AL_TRUE);
			if (position)
			{
				alSource3f(source, AL_POSITION, position->x, position->y, position->z);
				alSourcef(source, AL_REFERENCE_DISTANCE, referenceDistance);
				alSourcef(source, AL_MAX_DISTANCE, maximumDistance);
			}
			else
				alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
			alSourcePlay(source);
			static_cast<void>(device.render(AlLoopbackDevice::cms_framesPerMainLoopFrame * settlingFrames));
			std::vector<float> const heard = device.render(AlLoopbackDevice::cms_framesPerMainLoopFrame * 6);
			alSourceStop(source);
			alDeleteSources(1, &source);
			alListenerf(AL_GAIN, listenerGain);
			EXPECT_EQ(alGetError(), AL_NO_ERROR);
			return AlLoopbackDevice::getRms(heard);
		}

		// A sample file in the kit and a template of it.
		std::shared_ptr<SoundTemplate> makeSound(char const * const soundName, char const * const sampleName, std::string const & bytes, bool const is3d, bool const looping, float const minimumRange = 0.0f, float const maximumRange = 0.0f)
		{
			kit.writeFile(sampleName, bytes);
			std::shared_ptr<SoundTemplate> const made = std::make_shared<SoundTemplate>(CrcString(soundName), is3d, looping, false, minimumRange, maximumRange);
			made->addSample(CrcString(sampleName), 1.0f);
			return made;
		}

		static OpenAl11::SampleData const * getSampleData(SoundTemplate const & soundTemplate)
		{
			return dynamic_cast<OpenAl11::SampleData const *>(soundTemplate.getSamples().front().sample->getSampleData().get());
		}

		AlLoopbackDevice device;
		std::unique_ptr<OpenAl11> backEnd;
	};
}

#endif
