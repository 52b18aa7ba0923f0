/*
 * Plays MP3 files through OpenAL by streaming. Mp3SampleData reads the file once to learn its
 * length and whether it decodes, and it hands out at most one new instance per frame. Each
 * Mp3InstanceData reads its own copy of the file and owns a decoder, one source and a fixed set of
 * buffers, refilling the played buffers in alter. installInstancePool must run before any instance
 * is created, because instances live in pool blocks, and an instance skips every OpenAL call once
 * its back end generation stops running.
 */
#include "shared/openAl11/Mp3SampleData.h"

#include "linux/Mp3Decoder.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/file/File.h"
#include "shared/file/FileSystem.h"
#include "shared/memory/MemoryBlockManager.h"
#include "shared/openAl11/OpenAl11.h"

#include <AL/al.h>

#include <new>

namespace Mp3SampleDataNamespace
{
	int const cms_instancesPerChunk = 64;
	// About a second queued in all.
	int const cms_framesPerBuffer = 11025;

	MemoryBlockManager * ms_mp3InstancePool = nullptr;

	std::vector<uint8> readFile(CrcString const & fileName, bool const allowFailure)
	{
		std::shared_ptr<File> const file = FileSystem::open(fileName, allowFailure, !allowFailure, true);
		if (!file)
			return std::vector<uint8>();
		FileContents const contents = file->readEntireFileAndClose();
		if (!contents.data || contents.length <= 0)
			return std::vector<uint8>();
		return std::vector<uint8>(contents.data.get(), contents.data.get() + contents.length);
	}

	void clearMp3AlError()
	{
		static_cast<void>(alGetError());
	}
}

using namespace Mp3SampleDataNamespace;

void Mp3SampleData::installInstancePool()
{
	// A second call keeps the pool already made.
	if (!ms_mp3InstancePool)
		ms_mp3InstancePool = new MemoryBlockManager("Mp3InstanceData", sizeof(Mp3InstanceData), cms_instancesPerChunk, 0);
}

Mp3SampleData::Mp3SampleData(CrcString const & fileName) :
	Audio::SampleData(fileName, "mp3"),
	m_memorySize(0),
	m_length(0.0f),
	m_lastFrame(0),
	m_started(false),
	m_loaded(false)
{
	// An empty or undecodable file leaves the sample unloaded, with length 0, so
	// createInstanceData refuses it.
	std::vector<uint8> const file = readFile(fileName, false);
	m_memorySize = static_cast<int>(file.size());
	if (std::unique_ptr<Mp3Decoder> const decoder = Mp3Decoder::open(file.data(), file.size()))
	{
		m_length = decoder->getDuration();
		m_loaded = true;
	}
}

int Mp3SampleData::getMemorySize() const
{
	return m_memorySize;
}

float Mp3SampleData::getLength() const
{
	return m_length;
}

std::shared_ptr<Audio::InstanceData> Mp3SampleData::createInstanceData(int const playContext, SoundTemplate const & soundTemplate, bool const startPaused)
{
	uint32 const frame = Os::getFrameNumber();
	// A second request in the same frame gets no instance; m_started lets the very first request
	// through even when the frame number is 0.
	if (!m_loaded || (m_started && m_lastFrame == frame))
		return nullptr;
	m_lastFrame = frame;
	m_started = true;
	return Mp3InstanceData::create(playContext, soundTemplate, getFileName(), startPaused);
}

bool Mp3SampleData::isLoaded() const
{
	return m_loaded;
}

// ======================================================================

std::shared_ptr<Audio::InstanceData> Mp3InstanceData::create(int const playContext, SoundTemplate const & soundTemplate, CrcString const & fileName, bool const startPaused)
{
	FATAL(!ms_mp3InstancePool, ("Mp3InstanceData: not installed"));
	if (!OpenAl11::getInstance())
		return nullptr;
	// Each instance reads the file again into a vector it will own; a failed read here is allowed
	// and ends in the warning below when nothing decodes.
	std::vector<uint8> file = readFile(fileName, true);
	std::unique_ptr<Mp3Decoder> decoder = Mp3Decoder::open(file.data(), file.size());
	if (!decoder)
	{
		WARNING(true, ("Could not create MP3 player"));
		return nullptr;
	}
	Names names;
	if (!makeNames(names))
	{
		WARNING(true, ("Could not create MP3 player: OpenAL gives no source or buffers"));
		return nullptr;
	}
	// The instance is built in a pool block by placement new, so the shared pointer's deleter runs
	// the destructor and then returns the block to the pool instead of calling delete.
	void * const block = ms_mp3InstancePool->allocate();
	Mp3InstanceData * const instance = new (block) Mp3InstanceData(playContext, soundTemplate, std::move(file), std::move(decoder), names, startPaused);
	return std::shared_ptr<Audio::InstanceData>(instance, [block](Audio::InstanceData * const gone) {
		gone->~InstanceData();
		ms_mp3InstancePool->free(block);
	});
}

// Both, or neither (what was made is deleted again): without them the player would queue on
// source 0, which is no source.
bool Mp3InstanceData::makeNames(Names & names)
{
	// Clears any earlier error so that the check below reflects only alGenSources.
	clearMp3AlError();
	ALuint source = 0;
	alGenSources(1, &source);
	if (alGetError() != AL_NO_ERROR)
		return false;
	ALuint buffers[cms_numberOfBuffers] = {};
	alGenBuffers(cms_numberOfBuffers, buffers);
	if (alGetError() != AL_NO_ERROR)
	{
		alDeleteSources(1, &source);
		clearMp3AlError();
		return false;
	}
	names.source = source;
	for (int index = 0; index < cms_numberOfBuffers; ++index)
		names.buffers[index] = buffers[index];
	return true;
}

// The decoder reads the copy this instance owns; moving the vector keeps its bytes in place.
Mp3InstanceData::Mp3InstanceData(int const playContext, SoundTemplate const & soundTemplate, std::vector<uint8> && file, std::unique_ptr<Mp3Decoder> && decoder, Names const & names, bool const startPaused) :
	Audio::InstanceData(playContext, soundTemplate, FrameAlter::called),
	m_file(std::move(file)),
	m_decoder(std::move(decoder)),
	m_samples(static_cast<size_t>(cms_framesPerBuffer) * static_cast<size_t>(m_decoder->getChannels())),
	m_source(names.source),
	m_buffers(),
	m_backEndGeneration(OpenAl11::getGeneration()),
	m_started(false),
	m_looping(soundTemplate.isLooping()),
	m_playing(false),
	m_endOfFile(false)
{
	for (int index = 0; index < cms_numberOfBuffers; ++index)
		m_buffers[index] = names.buffers[index];
	// A source placed relative to the listener at its origin sounds the same wherever the listener
	// is, which fits setPositionAndVelocity doing nothing.
	alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
	alSource3f(m_source, AL_POSITION, 0.0f, 0.0f, 0.0f);
	alSourcef(m_source, AL_GAIN, 1.0f);
	clearMp3AlError();
	// Buffers are filled in order until the decoder gives nothing; a clip shorter than all the
	// buffers leaves the rest unqueued and sets m_endOfFile.
	for (uint32 const buffer : m_buffers)
		if (!m_endOfFile && !queue(buffer))
			m_endOfFile = true;
	if (!startPaused)
		play();
}

Mp3InstanceData::~Mp3InstanceData()
{
	if (!isBackEndAlive())
		return;
	ALuint const source = m_source;
	alSourceStop(source);
	// Stopping the source and detaching its queue first lets alDeleteBuffers succeed, as OpenAL
	// does not delete buffers still queued on a source.
	alSourcei(source, AL_BUFFER, 0);
	alDeleteSources(1, &source);
	ALuint buffers[cms_numberOfBuffers];
	for (int index = 0; index < cms_numberOfBuffers; ++index)
		buffers[index] = m_buffers[index];
	alDeleteBuffers(cms_numberOfBuffers, buffers);
	clearMp3AlError();
}

bool Mp3InstanceData::isPlaying() const
{
	if (!m_playing || !isBackEndAlive())
		return false;
	// Until the decoder runs out, the instance counts as playing without asking OpenAL; after
	// that, it plays until the source has drained its last queued buffers.
	if (!m_endOfFile)
		return true;
	ALint state = AL_STOPPED;
	alGetSourcei(m_source, AL_SOURCE_STATE, &state);
	clearMp3AlError();
	return state == AL_PLAYING;
}

void Mp3InstanceData::setPaused(bool const paused)
{
	if (!isBackEndAlive())
		return;
	if (paused)
	{
		// Pausing a finished or never-started instance does nothing; resuming calls play only when
		// the instance is not already playing.
		if (isPlaying())
		{
			alSourcePause(m_source);
			clearMp3AlError();
			m_playing = false;
		}
		return;
	}
	if (!isPlaying())
		play();
}

void Mp3InstanceData::setPositionAndVelocity(Vector const &, Vector const &)
{
}

void Mp3InstanceData::unusedHook()
{
}

void Mp3InstanceData::stop()
{
	if (!isBackEndAlive())
		return;
	alSourceStop(m_source);
	clearMp3AlError();
	m_playing = false;
}

// The buffers played are filled again and queued; a source that ran dry meanwhile plays on.
void Mp3InstanceData::alter(float)
{
	if (!m_playing || !isBackEndAlive())
		return;
	ALint processed = 0;
	alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &processed);
	// Each processed buffer is unqueued and, until the end of the file, refilled at once; after
	// the end, played buffers are only unqueued.
	for (; processed > 0; --processed)
	{
		ALuint buffer = 0;
		alSourceUnqueueBuffers(m_source, 1, &buffer);
		if (!m_endOfFile && !queue(buffer))
			m_endOfFile = true;
	}
	ALint state = AL_STOPPED;
	alGetSourcei(m_source, AL_SOURCE_STATE, &state);
	ALint queued = 0;
	alGetSourcei(m_source, AL_BUFFERS_QUEUED, &queued);
	if (state != AL_PLAYING && queued > 0)
		alSourcePlay(m_source);
	clearMp3AlError();
}

void Mp3InstanceData::applyGain(float const gain)
{
	if (!isBackEndAlive())
		return;
	alSourcef(m_source, AL_GAIN, gain);
	clearMp3AlError();
}

bool Mp3InstanceData::isBackEndAlive() const
{
	// The generation is the one current when the instance was made, so once OpenAl11 stops
	// reporting it as running, this instance never touches its source or buffer names again.
	return OpenAl11::isRunning(m_backEndGeneration);
}

bool Mp3InstanceData::queue(uint32 const buffer)
{
	size_t count = m_decoder->decode(m_samples.data(), m_samples.size());
	// A looping sound that decodes nothing rewinds once and decodes again; a rewind that fails or
	// yields nothing ends the stream.
	if (count == 0 && m_looping && m_decoder->rewind())
		count = m_decoder->decode(m_samples.data(), m_samples.size());
	if (count == 0)
		return false;
	ALenum const format = m_decoder->getChannels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
	// count is in 16-bit samples over all channels, so a full stereo buffer of 11025 frames is
	// 22050 samples, or 44100 bytes.
	alBufferData(buffer, format, m_samples.data(), static_cast<ALsizei>(count * sizeof(int16)), m_decoder->getSampleRate());
	ALuint const name = buffer;
	alSourceQueueBuffers(m_source, 1, &name);
	clearMp3AlError();
	return true;
}

void Mp3InstanceData::play()
{
	clearMp3AlError();
	alSourcePlay(m_source);
	bool const failed = alGetError() != AL_NO_ERROR;
	WARNING(failed, ("Could not play"));
	// A failed start leaves m_playing false, so isPlaying and alter treat the instance as stopped.
	m_playing = !failed;
	m_started = true;
}
