// Reads any bytes as a sound template fetched through the sound-template list, written as
// "sound/fuzz.snd" (an empty input leaves the file out, and the list's default sound comes
// instead), over the null back end: the samples it names are fetched (any names: the default
// sample stands in for missing ones), it is validated and saved, and a sound of it plays by
// weight, by each index around its entries and positioned, through a frame of the audio step.
// Malformed input may raise the readers' exceptions or the fatal unknown-version report,
// never touch memory it should not.
#include "shared/audio/Audio.h"
#include "shared/audio/SampleList.h"
#include "shared/audio/Sound.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/nullAudio/NullAudio.h"

#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/math/Vector.h"

#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>

namespace SoundTemplateFuzzNamespace
{
	char const * const cms_fileName = "sound/fuzz.snd";

	bool install()
	{
		FuzzDataKit::get();
		SampleList::install();
		SoundTemplateList::install();
		SoundTemplate::install();
		static NullAudio s_audio;
		Audio::setImplementation(&s_audio);
		return true;
	}

	void useTemplate(SoundTemplate const & soundTemplate)
	{
		soundTemplate.validate();
		DataFileBuilderWriter writer;
		soundTemplate.save(writer);
		std::shared_ptr<Sound> const sound = soundTemplate.createSound();
		int const entries = static_cast<int>(soundTemplate.getSamples().size());
		for (int index = -1; index <= entries + 1 && index < 8; ++index)
			sound->play(0, index);
		sound->playAt(0, Vector(1.0f, 2.0f, 3.0f), Vector::zero);
		Audio::alter(1.0f / 60.0f);
		sound->stop();
		static_cast<void>(soundTemplate.getMaximumSampleLength());
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace SoundTemplateFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size > 64 * 1024)
		return 0;

	FuzzDataKit::writeInput(cms_fileName, data, size);
	try
	{
		if (std::shared_ptr<SoundTemplate const> const soundTemplate = SoundTemplateList::fetch(CrcString(cms_fileName)))
			useTemplate(*soundTemplate);
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	return 0;
}
