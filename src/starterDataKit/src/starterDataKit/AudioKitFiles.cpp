/*
 * Produces the kit's audio: synthesised tones and tunes, encoded as Ogg Vorbis through
 * libvorbisenc and libogg or as MP3 through libmp3lame, plus sound template files that name those
 * samples. Each sample maker builds its bytes once into a function-local static and returns
 * copies, so makeSampleTable measures the same bytes the kit writes. Encoder owns the Vorbis and
 * Ogg states for one encode call and clears whichever of them it made. A failed encode gives an
 * empty string rather than an error.
 */
#include "starterDataKit/AudioKitFiles.h"

#include "starterDataKit/StarterDataKit.h"

#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

#include <lame/lame.h>
#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace AudioKitFilesNamespace
{
	// Mono at 8 kHz, at the encoder's lowest quality: the smallest file it makes.
	long const cms_sampleRate = 8000;
	// 800 samples at 8000 a second make a tenth of a second.
	int const cms_numberOfSamples = 800;
	// No more than this many samples go into the analysis buffer in one step.
	size_t const cms_blockSamples = 4096;
	// The kit's tunes: notes (semitones from A 440, or silence) of equal length.
	int const cms_musicSampleRate = 22050;
	float const cms_noteSeconds = 0.25f;
	// Marks a silent note; it lies outside any note the tunes use, and its frequency is computed
	// but never heard.
	int const cms_rest = 100;
	// In semitones from A 440, -9 is about 261.6 Hz and 3 is about 523.3 Hz.
	int const cms_frontEndTune[] = {-9, -5, -2, 3, -2, -5, -9, cms_rest, -7, -4, 0, 3, 0, -4, -7, cms_rest};
	int const cms_tutorialTune[] = {0, 2, 3, 7, 5, 3, 2, cms_rest, -2, 0, 2, 5, 3, 2, 0, cms_rest};

	// Each note a sine that fades out, so that notes do not click against each other.
	template <size_t N>
	std::vector<float> makeTune(int const (&notes)[N], float const amplitude)
	{
		// 0.25 s at 22050 Hz truncates 5512.5 to 5512 samples per note, so a sixteen-note tune
		// holds 88192 samples.
		size_t const noteSamples = static_cast<size_t>(cms_noteSeconds * cms_musicSampleRate);
		std::vector<float> samples;
		samples.reserve(noteSamples * N);
		for (int const note : notes)
		{
			double const frequency = 440.0 * std::pow(2.0, note / 12.0);
			for (size_t index = 0; index < noteSamples; ++index)
			{
				// Falls linearly from 1 at the note's first sample towards 0 at its last, so each
				// note ends close to silence.
				double const fade = 1.0 - static_cast<double>(index) / static_cast<double>(noteSamples);
				double const value = note == cms_rest ? 0.0 : std::sin(2.0 * std::numbers::pi * frequency * static_cast<double>(index) / cms_musicSampleRate) * fade;
				samples.push_back(amplitude * static_cast<float>(value));
			}
		}
		return samples;
	}

	// A fixed stream serial number keeps the bytes the same from run to run.
	int const cms_serialNumber = 1;

	// A page is its header bytes followed by its body bytes; the stream is these pages laid end to
	// end.
	void appendPage(ogg_page const & page, std::string & bytes)
	{
		bytes.append(reinterpret_cast<char const *>(page.header), static_cast<size_t>(page.header_len));
		bytes.append(reinterpret_cast<char const *>(page.body), static_cast<size_t>(page.body_len));
	}

	// The encoder's state, cleared in the reverse order of its making.
	class Encoder
	{
	public:
		Encoder()
		{
			vorbis_info_init(&m_info);
			vorbis_comment_init(&m_comment);
		}

		~Encoder()
		{
			// Only the states that encode got as far as making are cleared; the flags stay false
			// for any state that was never made.
			if (m_streamMade)
				ogg_stream_clear(&m_stream);
			if (m_blockMade)
				vorbis_block_clear(&m_block);
			if (m_analysisMade)
				vorbis_dsp_clear(&m_dsp);
			vorbis_comment_clear(&m_comment);
			vorbis_info_clear(&m_info);
		}

		Encoder(Encoder const &) = delete;
		Encoder & operator=(Encoder const &) = delete;

		bool encode(std::vector<float> const & samples, long const sampleRate, float const quality, std::string & bytes, int const numberOfChannels = 1)
		{
			// Each state is made in turn, and its flag is set only after it succeeds; an early
			// return leaves the destructor to clear whatever exists.
			if (vorbis_encode_init_vbr(&m_info, numberOfChannels, sampleRate, quality) != 0 || vorbis_analysis_init(&m_dsp, &m_info) != 0)
				return false;
			m_analysisMade = true;
			if (vorbis_block_init(&m_dsp, &m_block) != 0)
				return false;
			m_blockMade = true;
			if (ogg_stream_init(&m_stream, cms_serialNumber) != 0)
				return false;
			m_streamMade = true;

			// The three headers, alone on their pages.
			ogg_packet identification;
			ogg_packet comments;
			ogg_packet setup;
			if (vorbis_analysis_headerout(&m_dsp, &m_comment, &identification, &comments, &setup) != 0)
				return false;
			ogg_stream_packetin(&m_stream, &identification);
			ogg_stream_packetin(&m_stream, &comments);
			ogg_stream_packetin(&m_stream, &setup);
			ogg_page page;
			// Flushing, rather than paging out, forces the headers onto their own pages before any
			// audio packet enters the stream.
			while (ogg_stream_flush(&m_stream, &page) != 0)
				appendPage(page, bytes);

			// In blocks, each analysed as soon as it is written.
			for (size_t written = 0; written <= samples.size();)
			{
				int const count = static_cast<int>(std::min<size_t>(cms_blockSamples, samples.size() - written));
				if (count > 0)
				{
					float ** const channels = vorbis_analysis_buffer(&m_dsp, count);
					for (int channel = 0; channel < numberOfChannels; ++channel)
						memcpy(channels[channel], samples.data() + written, sizeof(float) * static_cast<size_t>(count));
				}
				vorbis_analysis_wrote(&m_dsp, count);
				// Adding 1 after the zero-count pass is the step that ends the loop.
				written += count > 0 ? static_cast<size_t>(count) : 1;
				// Drains every block the analysis has ready, turning each into packets and each
				// full page into bytes.
				while (vorbis_analysis_blockout(&m_dsp, &m_block) == 1)
				{
					vorbis_analysis(&m_block, nullptr);
					vorbis_bitrate_addblock(&m_block);
					ogg_packet packet;
					while (vorbis_bitrate_flushpacket(&m_dsp, &packet) == 1)
					{
						ogg_stream_packetin(&m_stream, &packet);
						while (ogg_stream_pageout(&m_stream, &page) != 0)
							appendPage(page, bytes);
					}
				}
			}
			// Forces out the last partial page, which carries the end-of-stream packet.
			while (ogg_stream_flush(&m_stream, &page) != 0)
				appendPage(page, bytes);
			// True only if the end-of-stream packet reached the stream, which the final zero-count
			// write brings about.
			return ogg_stream_eos(&m_stream) != 0;
		}

	private:
		vorbis_info m_info;
		vorbis_comment m_comment;
		vorbis_dsp_state m_dsp;
		vorbis_block m_block;
		ogg_stream_state m_stream;
		bool m_analysisMade = false;
		bool m_blockMade = false;
		bool m_streamMade = false;
	};
}

using namespace AudioKitFilesNamespace;

// Encoded once: every test's data kit holds the file.
std::string AudioKitFiles::makeDefaultSample()
{
	static std::string const sample = [] {
		std::string bytes;
		Encoder encoder;
		// Quality -0.1 is the lowest setting; a failure caches an empty sample for every later
		// call.
		return encoder.encode(std::vector<float>(cms_numberOfSamples, 0.0f), cms_sampleRate, -0.1f, bytes) ? bytes : std::string();
	}();
	return sample;
}

std::string AudioKitFiles::makeClickSample()
{
	static std::string const sample = [] {
		// A twentieth of a second of a fading high tone.
		std::vector<float> click = makeTone(1500.0f, 0.05f, cms_musicSampleRate, 0.6f);
		for (size_t index = 0; index < click.size(); ++index)
			click[index] *= 1.0f - static_cast<float>(index) / static_cast<float>(click.size());
		return encodeOggVorbis(click, cms_musicSampleRate);
	}();
	return sample;
}

std::string AudioKitFiles::makeFrontEndMusicSample()
{
	// Only the front-end tune goes through the MP3 encoder; every other sample uses Ogg Vorbis.
	static std::string const sample = encodeMp3(makeTune(cms_frontEndTune, 0.3f), cms_musicSampleRate);
	return sample;
}

std::string AudioKitFiles::makeTutorialMusicSample()
{
	static std::string const sample = encodeOggVorbis(makeTune(cms_tutorialTune, 0.3f), cms_musicSampleRate);
	return sample;
}

// A second of a low hum (whole cycles, so that it loops without a click).
std::string AudioKitFiles::makePropHumSample()
{
	// 110 Hz for exactly one second at 22050 Hz gives 22050 samples holding 110 whole cycles.
	static std::string const sample = encodeOggVorbis(makeTone(110.0f, 1.0f, cms_musicSampleRate, 0.5f), cms_musicSampleRate);
	return sample;
}

std::string AudioKitFiles::makeSoundTemplate(char const * const sampleName, bool const looping, bool const is3d, float const minimumRange, float const maximumRange)
{
	// Captures the arguments by value. The version form holds a TYPE chunk with the playback flags
	// and ranges, then one SAMP chunk naming the sample with weight 1; streaming is always written
	// as false.
	return StarterDataKit::makeDataFile([=](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("SNDT"));
		writer.insertForm(makeTag("0002"));
		writer.insertChunk(makeTag("TYPE"));
		writer.writeBool(is3d, "3d");
		writer.writeBool(looping, "looping");
		writer.writeBool(false, "streaming");
		writer.writeFloat(minimumRange, "minimumRange");
		writer.writeFloat(maximumRange, "maximumRange");
		writer.exitChunk();
		writer.insertChunk(makeTag("SAMP"));
		writer.writeString(sampleName, "sampleName");
		writer.writeFloat(1.0f, "weight");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

std::string AudioKitFiles::makeClickSound()
{
	// Flat and not looping, with both ranges left at 0.
	return makeSoundTemplate(cms_clickSampleName, false);
}

std::string AudioKitFiles::makeFrontEndMusic()
{
	return makeSoundTemplate(cms_frontEndMusicSampleName, true);
}

std::string AudioKitFiles::makeTutorialMusic()
{
	return makeSoundTemplate(cms_tutorialMusicSampleName, true);
}

std::string AudioKitFiles::makePropHumSound()
{
	// The only template here that sets is3d and passes ranges.
	return makeSoundTemplate(cms_propHumSampleName, true, true, cms_propHumMinimumRange, cms_propHumMaximumRange);
}

// Heading row, then one row per sample file of the kit.
std::string AudioKitFiles::makeSampleTable()
{
	struct Entry
	{
		char const * name;
		std::string (*make)();
	};
	Entry const entries[] = {
		{cms_defaultSampleName, &makeDefaultSample},
		{cms_clickSampleName, &makeClickSample},
		{cms_frontEndMusicSampleName, &makeFrontEndMusicSample},
		{cms_tutorialMusicSampleName, &makeTutorialMusicSample},
		{cms_propHumSampleName, &makePropHumSample},
	};
	std::string table = "name\tsize\n";
	for (Entry const & entry : entries)
		table += std::string(entry.name) + "\t" + std::to_string(entry.make().size()) + "\n";
	return table;
}

std::vector<float> AudioKitFiles::makeTone(float const frequency, float const seconds, int const sampleRate, float const amplitude)
{
	// The count truncates seconds times rate, so 0.05 s at 22050 Hz gives 1102 samples; the sine
	// starts at phase 0.
	std::vector<float> samples(static_cast<size_t>(seconds * static_cast<float>(sampleRate)));
	for (size_t index = 0; index < samples.size(); ++index)
		samples[index] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * frequency * static_cast<double>(index) / sampleRate));
	return samples;
}

std::string AudioKitFiles::encodeOggVorbis(std::vector<float> const & samples, int const sampleRate, int const channels)
{
	std::string bytes;
	Encoder encoder;
	// Quality 0.4, well above the default sample's -0.1; unlike the sample makers, nothing is
	// cached here.
	return encoder.encode(samples, sampleRate, 0.4f, bytes, channels) ? bytes : std::string();
}

std::string AudioKitFiles::encodeMp3(std::vector<float> const & samples, int const sampleRate)
{
	lame_global_flags * const flags = lame_init();
	if (!flags)
		return std::string();
	lame_set_in_samplerate(flags, sampleRate);
	lame_set_out_samplerate(flags, sampleRate);
	lame_set_num_channels(flags, 1);
	lame_set_mode(flags, MONO);
	// A constant 96 kbit/s, with quality 5 on LAME's 0 to 9 scale.
	lame_set_brate(flags, 96);
	lame_set_quality(flags, 5);
	std::string bytes;
	if (lame_init_params(flags) == 0)
	{
		// The encoder's own bound on what one call may write.
		std::vector<unsigned char> buffer(samples.size() * 5 / 4 + 7200);
		// The same pointer is passed as both left and right; with one channel set, the encoder
		// reads only the first.
		int const written = lame_encode_buffer_ieee_float(flags, samples.data(), samples.data(), static_cast<int>(samples.size()), buffer.data(), static_cast<int>(buffer.size()));
		if (written >= 0)
		{
			bytes.assign(reinterpret_cast<char const *>(buffer.data()), static_cast<size_t>(written));
			// Reuses the buffer, whose bytes were already copied out, for the frames the encoder
			// still holds.
			int const flushed = lame_encode_flush(flags, buffer.data(), static_cast<int>(buffer.size()));
			// A failed flush discards everything, so the result is either complete or empty.
			if (flushed >= 0)
				bytes.append(reinterpret_cast<char const *>(buffer.data()), static_cast<size_t>(flushed));
			else
				bytes.clear();
		}
	}
	// Runs on every path once lame_init has succeeded, including when the parameters fail.
	lame_close(flags);
	return bytes;
}
