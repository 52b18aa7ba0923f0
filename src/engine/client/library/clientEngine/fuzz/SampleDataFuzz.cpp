// Reads any bytes as a sample file through the OpenAL back end on OpenAL Soft's loopback
// device, once named ".ogg" (a WAVE file by its chunks or Ogg Vorbis by content) and once
// ".mp3" (the music player over libmpg123): what loads plays as a looping 2-D sound and a
// positioned one through a frame of the audio step, rendered. Nothing it holds may make the
// back end read outside the bytes, allocate from a size it claims, or loop without end.
#include "shared/audio/Audio.h"
#include "shared/audio/AudioImplementation.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/openAl11/OpenAl11.h"

#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/math/Vector.h"

#include "clientTestSupport/AlLoopbackDevice.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>

namespace SampleDataFuzzNamespace
{
	char const * const cms_fileNames[] = {"sample/fuzz.ogg", "sample/fuzz.mp3"};

	AlLoopbackDevice & getDevice()
	{
		static AlLoopbackDevice s_device;
		return s_device;
	}

	OpenAl11 * install()
	{
		FuzzDataKit::get();
		static OpenAl11 s_audio(getDevice().handOver(), AlLoopbackDevice::getContextAttributes());
		Audio::setImplementation(&s_audio);
		return &s_audio;
	}

	void play(Audio::SampleData & sampleData, bool const is3d)
	{
		std::shared_ptr<SoundTemplate> const soundTemplate = std::make_shared<SoundTemplate>(CrcString("sound/fuzz.snd"), is3d, !is3d, false, 1.0f, 4.0f);
		std::shared_ptr<Audio::InstanceData> const instance = sampleData.createInstanceData(0, *soundTemplate, false);
		if (!instance)
			return;
		instance->setPositionAndVelocity(Vector(1.0f, 0.0f, -2.0f), Vector::zero);
		instance->setGain(0.5f);
		instance->alter(1.0f / 60.0f);
		static_cast<void>(getDevice().render(AlLoopbackDevice::cms_framesPerMainLoopFrame));
		static_cast<void>(instance->isPlaying());
		instance->setPaused(true);
		instance->setPaused(false);
		instance->stop();
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace SampleDataFuzzNamespace;
	static OpenAl11 * const audio = install();
	if (size > 64 * 1024)
		return 0;

	for (char const * const fileName : cms_fileNames)
	{
		FuzzDataKit::writeInput(fileName, data, size);
		try
		{
			std::shared_ptr<Audio::SampleData> const sampleData = audio->createSampleData(CrcString(fileName));
			static_cast<void>(sampleData->getLength());
			static_cast<void>(sampleData->getMemorySize());
			if (sampleData->isLoaded())
			{
				play(*sampleData, false);
				play(*sampleData, true);
			}
		}
		catch (NonFatalException const &)
		{
		}
		catch (FatalReport const &)
		{
		}
	}
	return 0;
}
