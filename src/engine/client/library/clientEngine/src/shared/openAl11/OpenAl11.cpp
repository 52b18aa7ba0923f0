/*
 * Runs the OpenAL back end. The constructor makes the context current, sets the linear clamped
 * distance model, makes a pool of sources and a block pool for instances, and records itself as
 * the single running back end under a new generation number. A sample loads a whole file into one
 * OpenAL buffer. Each instance takes a source from the free queue, binds that buffer and plays.
 * Every sample and instance keeps the generation it was made in and touches OpenAL only while that
 * generation still runs. The instance pool is deleted by whichever comes last: the back end's
 * destructor or the deleter of the last live instance.
 */
#include "shared/openAl11/OpenAl11.h"

#include "shared/audio/Audio.h"
#include "shared/audio/OggVorbis.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/WaveFile.h"
#include "shared/core/ClientEngineConfig.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/file/File.h"
#include "shared/file/FileSystem.h"
#include "shared/math/Transform.h"
#include "shared/memory/MemoryBlockManager.h"
#include "shared/openAl11/Mp3SampleData.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace OpenAl11Namespace
{
	// Sources made once at construction; acquireSource makes more, one at a time, only when the
	// free queue is empty.
	int const cms_numberOfPooledSources = 32;
	int const cms_instancesPerChunk = 64;
	char const * const cms_instancePoolName = "OpenAl11::InstanceData";

	OpenAl11 * ms_openAl11 = nullptr;
	// Tells the back ends apart, so that an instance knows whether its own is still there.
	uint32 ms_generation = 0;
	bool ms_debugReport = false;

	// A back end's instance pool; it outlives the back end while instances of it live.
	struct InstancePool
	{
		// Blocks sized for exactly one OpenAl11::InstanceData, 64 per chunk; create constructs
		// instances into them with placement new.
		MemoryBlockManager blocks{cms_instancePoolName, sizeof(OpenAl11::InstanceData), cms_instancesPerChunk, 0};
		// Counted up by create and down by each instance's deleter; with orphaned, it decides who
		// deletes the pool.
		int numberOfLiveInstances = 0;
		bool orphaned = false;
	};

	// Null before the first back end and after each one ends; a new back end makes a new pool,
	// while instances of an older one keep a pointer to their own.
	InstancePool * ms_instancePool = nullptr;

	ALCdevice * toDevice(void * const device)
	{
		return static_cast<ALCdevice *>(device);
	}

	ALCcontext * toContext(void * const context)
	{
		return static_cast<ALCcontext *>(context);
	}

	// Whether OpenAL reports an error for the call just made; it reports nothing itself (the
	// label names the call for a reader of this code).
	bool checkError(char const * /*label*/)
	{
		return alGetError() != AL_NO_ERROR;
	}

	// alGetError also clears OpenAL's error state, so a later checkError sees only the call it
	// follows.
	void discardError()
	{
		static_cast<void>(alGetError());
	}

	// Whether the back end of that generation still runs: what it made may still be touched.
	bool isGeneration(uint32 const generation)
	{
		// The null check matters for objects made while no back end runs. After a back end of
		// generation 1 ends, ms_generation is 2, and a sample made then records 2. That value
		// stays current until the next back end starts, so only the null check keeps such a sample
		// off OpenAL.
		return ms_openAl11 && generation == ms_generation;
	}

	// All bits set, which none of the format enums used here has, so it marks that no format fits;
	// getFormat returns it as an int.
	ALenum const cms_invalidFormat = static_cast<ALenum>(~0u);

	// For example, 2 channels of 16 bits give AL_FORMAT_STEREO16, while 2 channels of 24 bits, or
	// 6 channels of 16 bits, give the invalid marker.
	ALenum getPcmFormat(int const channels, int const bitsPerSample)
	{
		if (channels == 2)
			return bitsPerSample == 8 ? AL_FORMAT_STEREO8 : bitsPerSample == 16 ? AL_FORMAT_STEREO16 : cms_invalidFormat;
		if (channels == 1)
			return bitsPerSample == 8 ? AL_FORMAT_MONO8 : bitsPerSample == 16 ? AL_FORMAT_MONO16 : cms_invalidFormat;
		return cms_invalidFormat;
	}
}

using namespace OpenAl11Namespace;

void * OpenAl11::openDefaultDevice()
{
	return alcOpenDevice(nullptr);
}

// A null device returns null before makeContext, whose null check is fatal. The device is closed
// here only when no context comes; otherwise the back end owns it and closes it in its destructor.
std::unique_ptr<OpenAl11> OpenAl11::create(void * const device, std::vector<int> const & contextAttributes)
{
	if (!device)
		return nullptr;
	Opened const opened = makeContext(device, contextAttributes);
	if (!opened.context)
	{
		alcCloseDevice(toDevice(device));
		return nullptr;
	}
	return std::unique_ptr<OpenAl11>(new OpenAl11(opened));
}

OpenAl11::OpenAl11() :
	OpenAl11(openDefaultDevice())
{
}

OpenAl11::OpenAl11(void * const device, std::vector<int> const & contextAttributes) :
	OpenAl11(makeContext(device, contextAttributes))
{
}

// Both checks are fatal, so at most one back end exists at a time. An empty attribute list is
// passed as null rather than as a pointer to nothing.
OpenAl11::Opened OpenAl11::makeContext(void * const device, std::vector<int> const & contextAttributes)
{
	FATAL(!device, ("OpenAl11: no sound device"));
	FATAL(ms_openAl11, ("OpenAl11: a back end is already running"));
	ALCcontext * const context = alcCreateContext(toDevice(device), contextAttributes.empty() ? nullptr : contextAttributes.data());
	discardError();
	return Opened{device, context};
}

OpenAl11::OpenAl11(Opened const opened) :
	Audio::Implementation(),
	m_device(opened.device),
	m_context(opened.context),
	m_freeSources(),
	m_volume(1.0f),
	m_sourcesMadeOnDemand(0)
{
	FATAL(!m_context, ("OpenAl11: the sound device gives no context"));
	// Each back end makes its own pool before it is recorded as running; the MP3 player's pool is
	// installed alongside.
	ms_instancePool = new InstancePool;
	Mp3SampleData::installInstancePool();

	alcMakeContextCurrent(toContext(m_context));
	discardError();
	alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
	discardError();

	// If the batch fails, the free queue stays empty and every instance's source comes from
	// acquireSource's on-demand path.
	ALuint sources[cms_numberOfPooledSources] = {};
	alGenSources(cms_numberOfPooledSources, sources);
	if (!checkError("alGenSources"))
		m_freeSources.assign(sources, sources + cms_numberOfPooledSources);

	// Recorded and bumped only after set-up, so objects made from here on record a generation that
	// isRunning accepts.
	ms_openAl11 = this;
	++ms_generation;
	if (DebugFlags::isInstalled())
		DebugFlags::registerFlag(ms_debugReport, "ClientEngine/OpenAl11", "debugReport");
}

// The sources that live instances hold are not deleted; those instances find the back end
// gone and touch nothing.
OpenAl11::~OpenAl11()
{
	for (uint32 const source : m_freeSources)
	{
		ALuint const name = source;
		alDeleteSources(1, &name);
		discardError();
	}
	m_freeSources.clear();
	alcMakeContextCurrent(nullptr);
	alcDestroyContext(toContext(m_context));
	alcCloseDevice(toDevice(m_device));
	// Cleared and bumped after the device closes, so from here on isGeneration fails for every
	// sample and instance of this back end.
	ms_openAl11 = nullptr;
	++ms_generation;
	if (DebugFlags::isInstalled() && DebugFlags::isRegistered(ms_debugReport))
		DebugFlags::unregisterFlag(ms_debugReport);
	// While instances still live, the pool stays and the deleter that brings the count to zero
	// deletes it. The global pointer is cleared either way, so create refuses new instances.
	ms_instancePool->orphaned = true;
	if (ms_instancePool->numberOfLiveInstances == 0)
		delete ms_instancePool;
	ms_instancePool = nullptr;
}

void OpenAl11::initialize()
{
}

void OpenAl11::unusedHook()
{
}

void OpenAl11::setVolume(float const volume)
{
	// Only crossings of zero suspend or resume. Going from 0.5 to 0 suspends, from 0 to 0.3
	// resumes, and from 0.3 to 0.7 only changes the gain.
	if (volume == 0.0f && m_volume > 0.0f)
		suspend();
	else if (volume > 0.0f && m_volume == 0.0f)
		resume();
	// Assigned after the branch, so resume first applies the old value 0 to the listener; the next
	// line then sets the new gain.
	m_volume = volume;
	alListenerf(AL_GAIN, volume);
	discardError();
}

float OpenAl11::getDefaultVolume() const
{
	return 0.5f;
}

float OpenAl11::getVolume() const
{
	return m_volume;
}

void OpenAl11::setListener(Transform const & transform, Vector const & velocity)
{
	Vector const & position = transform.getPosition();
	alListener3f(AL_POSITION, position.x, position.y, position.z);
	alListener3f(AL_VELOCITY, velocity.x, velocity.y, velocity.z);
	Vector const & at = transform.getAxisK();
	Vector const & up = transform.getAxisJ();
	// OpenAL takes the "at" vector then the "up" vector; the K axis is negated, so the listener
	// faces opposite the transform's K axis.
	ALfloat const orientation[6] = {-at.x, -at.y, -at.z, up.x, up.y, up.z};
	alListenerfv(AL_ORIENTATION, orientation);
	discardError();
}

void OpenAl11::alter(float)
{
}

std::shared_ptr<Audio::SampleData> OpenAl11::createSampleData(CrcString const & fileName)
{
	char const * const name = fileName.getString();
	// Only the text after the last dot counts. A name with no dot has an empty extension and loads
	// as a default sample, with the warning. The match is exact, so "a.MP3" is not music.
	char const * const dot = strrchr(name, '.');
	char const * const extension = dot ? dot + 1 : "";
	if (strcmp(extension, "mp3") == 0)
		return std::make_shared<Mp3SampleData>(fileName);
	WARNING(strcmp(extension, "ogg") != 0, ("Sound file %s should have .mp3 or .ogg extension.", name));
	return std::make_shared<SampleData>(fileName);
}

void OpenAl11::releaseSampleData(CrcString const &)
{
}

OpenAl11 * OpenAl11::getInstance()
{
	return ms_openAl11;
}

uint32 OpenAl11::getGeneration()
{
	return ms_generation;
}

bool OpenAl11::isRunning(uint32 const generation)
{
	return isGeneration(generation);
}

void OpenAl11::interruptionListener(uint32 const interruptionState)
{
	if (!ms_openAl11)
		return;
	if (interruptionState == 1)
	{
		discardError();
		// Silenced while its context is still current: a context that is not current mixes on.
		alListenerf(AL_GAIN, 0.0f);
		discardError();
		// Unlike suspend, this releases the context before suspending it; resume makes it current
		// again.
		alcMakeContextCurrent(nullptr);
		alcSuspendContext(toContext(ms_openAl11->m_context));
	}
	else if (interruptionState == 0)
		ms_openAl11->resume();
}

uint32 OpenAl11::acquireSource()
{
	if (!m_freeSources.empty())
	{
		uint32 const source = m_freeSources.front();
		m_freeSources.pop_front();
		return source;
	}
	// Counts only sources made beyond the pool and reports each one; for example, when all 32
	// pooled sources are taken, the next acquire reports 1.
	++m_sourcesMadeOnDemand;
	REPORT_INFORMATION(("openal: %d sources", m_sourcesMadeOnDemand));
	ALuint source = 0;
	// An error is discarded, and the value in source, 0 if OpenAL wrote none, is returned.
	alGenSources(1, &source);
	discardError();
	return source;
}

void OpenAl11::releaseSource(uint32 const source)
{
	// Released sources join the back of the queue, so acquireSource hands out the longest-free one
	// first.
	m_freeSources.push_back(source);
}

int OpenAl11::getNumberOfSourcesMadeOnDemand() const
{
	return m_sourcesMadeOnDemand;
}

// OpenAL Soft's suspension only defers later changes and goes on mixing: the silence is the
// listener gain's, set first.
void OpenAl11::suspend()
{
	alListenerf(AL_GAIN, 0.0f);
	discardError();
	alcSuspendContext(toContext(m_context));
}

// The changes deferred meanwhile (the gains the facade set) take effect; the listener gain is
// the master volume again.
void OpenAl11::resume()
{
	alcMakeContextCurrent(toContext(m_context));
	alcProcessContext(toContext(m_context));
	alListenerf(AL_GAIN, m_volume);
	discardError();
}

// ======================================================================

OpenAl11::SampleData::SampleData(CrcString const & fileName) :
	Audio::SampleData(fileName, "default"),
	m_buffer(~0u),
	m_memorySize(0),
	m_length(0.0f),
	m_lastStart(0.0f),
	m_started(false),
	m_loaded(false),
	m_format(cms_invalidFormat),
	m_backEndGeneration(ms_generation)
{
	// The buffer is made before the file is read. If OpenAL refuses it, the sample stays unloaded,
	// with m_buffer all ones, and the file is never opened.
	ALuint buffer = 0;
	alGenBuffers(1, &buffer);
	if (checkError("alGenBuffers"))
		return;
	m_buffer = buffer;

	std::shared_ptr<File> const file = FileSystem::open(fileName, false, true, true);
	FileContents const contents = file->readEntireFileAndClose();
	// The file's size is the memory size until a loader replaces it with the decoded size.
	m_memorySize = contents.length;
	load(contents.data.get(), contents.length);

	// A buffer that holds nothing usable is deleted at once; the destructor deletes only when the
	// sample loaded.
	if (!m_loaded)
	{
		alDeleteBuffers(1, &buffer);
		discardError();
		m_buffer = ~0u;
	}
}

OpenAl11::SampleData::~SampleData()
{
	// Deleted only while the back end that made the buffer runs, since its context is destroyed
	// when it ends.
	if (m_loaded && isGeneration(m_backEndGeneration))
	{
		ALuint const buffer = m_buffer;
		alDeleteBuffers(1, &buffer);
		discardError();
	}
}

// What OpenAL cannot take (a WAVE that is not 8- or 16-bit PCM of 1 or 2 channels, an Ogg stream
// of more than 2 channels), a sample larger decoded than the configured maximum and a buffer
// that OpenAL refuses are all told alike, before any memory is taken for the samples.
void OpenAl11::SampleData::load(uint8 const * const data, int32 const size)
{
	// A null pointer or a size of zero or less is passed on as zero bytes.
	size_t const bytes = data && size > 0 ? static_cast<size_t>(size) : 0;
	// Anything not recognised as WAVE goes to the Ogg decoder, so other formats fail there.
	m_loaded = WaveFile::isWave(data, bytes) ? loadWave(data, bytes) : loadOggVorbis(data, bytes);
	WARNING(!m_loaded, ("Failed to load %s", getFileName().getString()));
}

bool OpenAl11::SampleData::loadWave(uint8 const * const data, size_t const size)
{
	WaveFile::Wave wave;
	if (!WaveFile::read(data, size, wave))
		return false;
	// The data chunk's size, clamped to int, stays the memory size even when the wave is then
	// refused.
	m_memorySize = static_cast<int>(std::min(wave.dataSize, static_cast<size_t>(std::numeric_limits<int>::max())));
	m_format = wave.pcm ? getPcmFormat(wave.channels, wave.bitsPerSample) : cms_invalidFormat;
	// Size is checked before alBufferData. If the maximum were 64 MB, a 100 MB data chunk would
	// fail without OpenAL copying anything.
	if (m_format == cms_invalidFormat || static_cast<int64>(wave.dataSize) > Audio::getMaximumSampleBytes())
		return false;
	// Clears earlier errors so that checkError reflects only alBufferData.
	discardError();
	// The sample rate is clamped to ALsizei's maximum so the cast cannot turn negative.
	alBufferData(m_buffer, m_format, wave.data, static_cast<ALsizei>(wave.dataSize), static_cast<ALsizei>(std::min(wave.sampleRate, static_cast<uint32>(std::numeric_limits<ALsizei>::max()))));
	if (checkError("alBufferData"))
		return false;
	// For example, 16-bit stereo at 44100 Hz gives 2 * 44100 * 2 = 176400 bytes per second, so
	// 352800 data bytes last 2.0 seconds. A zero rate or channel count gives length 0.
	double const bytesPerSecond = static_cast<double>(wave.bitsPerSample / 8) * wave.sampleRate * wave.channels;
	m_length = bytesPerSecond > 0.0 ? static_cast<float>(static_cast<double>(wave.dataSize) / bytesPerSecond) : 0.0f;
	return true;
}

bool OpenAl11::SampleData::loadOggVorbis(uint8 const * const data, size_t const size)
{
	OggVorbis::Limits limits;
	// The limits go to the decoder so it can refuse a stream of more channels or bytes before
	// decoding.
	limits.maximumChannels = 2;
	limits.maximumBytes = Audio::getMaximumSampleBytes();
	OggVorbis::Decoded decoded;
	if (!OggVorbis::decode(data, size, limits, decoded))
		return false;
	m_memorySize = static_cast<int>(decoded.samples.size() * sizeof(int16));
	// Any channel count other than 1 is taken as stereo; the decoder's limit has already kept it
	// at 2 or fewer.
	m_format = decoded.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
	discardError();
	alBufferData(m_buffer, m_format, decoded.samples.data(), static_cast<ALsizei>(m_memorySize), decoded.sampleRate);
	if (checkError("alBufferData"))
		return false;
	m_length = decoded.length;
	return true;
}

int OpenAl11::SampleData::getMemorySize() const
{
	return m_memorySize;
}

float OpenAl11::SampleData::getLength() const
{
	return m_length;
}

std::shared_ptr<Audio::InstanceData> OpenAl11::SampleData::createInstanceData(int const playContext, SoundTemplate const & soundTemplate, bool const startPaused)
{
	if (!m_loaded)
		return nullptr;
	// Starts are throttled only for 3-D, non-looping sounds. Take a replay interval of 0.1 and a
	// last start at 5.00: a 3-D one-shot at 5.05 returns null. One at 5.2, or any looping or 2-D
	// sound at any time, plays and becomes the new last start.
	float const now = Audio::getTime();
	// The first start is never taken for a restart, at whatever time it comes.
	if (!m_started || now > ClientEngineConfig::getSampleReplayInterval() + m_lastStart || soundTemplate.isLooping() || !soundTemplate.is3d())
	{
		m_started = true;
		m_lastStart = now;
		// The start time is recorded even if create then returns null because no pool exists.
		return InstanceData::create(playContext, soundTemplate, m_buffer, startPaused);
	}
	return nullptr;
}

bool OpenAl11::SampleData::isLoaded() const
{
	return m_loaded;
}

int OpenAl11::SampleData::getFormat() const
{
	return m_format;
}

uint32 OpenAl11::SampleData::getBuffer() const
{
	return m_buffer;
}

// ======================================================================

std::shared_ptr<Audio::InstanceData> OpenAl11::InstanceData::create(int const playContext, SoundTemplate const & soundTemplate, uint32 const buffer, bool const startPaused)
{
	// The pool pointer is copied so that the deleter keeps this back end's pool, not whatever
	// ms_instancePool holds when the instance dies.
	InstancePool * const pool = ms_instancePool;
	if (!pool || !ms_openAl11)
		return nullptr;
	void * const block = pool->blocks.allocate();
	InstanceData * const instance = new (block) InstanceData(playContext, soundTemplate, buffer, startPaused);
	++pool->numberOfLiveInstances;
	// The deleter destroys the instance in place and returns the block to the pool it came from;
	// the last one out deletes an orphaned pool.
	return std::shared_ptr<Audio::InstanceData>(instance, [pool, block](Audio::InstanceData * const gone) {
		gone->~InstanceData();
		pool->blocks.free(block);
		if (--pool->numberOfLiveInstances == 0 && pool->orphaned)
			delete pool;
	});
}

// Takes a source from the running back end; create has already checked that one runs.
OpenAl11::InstanceData::InstanceData(int const playContext, SoundTemplate const & soundTemplate, uint32 const buffer, bool const startPaused) :
	Audio::InstanceData(playContext, soundTemplate, FrameAlter::skipped),
	m_source(ms_openAl11->acquireSource()),
	m_started(false),
	m_backEndGeneration(ms_generation)
{
	bool const is3d = soundTemplate.is3d();
	// Binding replaces whatever buffer a reused source held; the destructor unbinds it before
	// returning the source.
	alSourcei(m_source, AL_BUFFER, static_cast<ALint>(buffer));
	checkError("alSourcei(AL_BUFFER)");
	alSourcef(m_source, AL_PITCH, 1.0f);
	checkError("alSourcef(AL_PITCH)");
	alSourcef(m_source, AL_GAIN, 1.0f);
	checkError("alSourcef(AL_GAIN)");
	// 2-D sounds are listener-relative and placed at the origin, so they sound at the listener.
	alSourcei(m_source, AL_SOURCE_RELATIVE, is3d ? AL_FALSE : AL_TRUE);
	checkError("alSourcei(AL_SOURCE_RELATIVE)");
	alSourcef(m_source, AL_REFERENCE_DISTANCE, soundTemplate.getMinimumRange());
	checkError("alSourcei(AL_REFERENCE_DISTANCE)");
	alSourcef(m_source, AL_MAX_DISTANCE, soundTemplate.getMaximumRange());
	checkError("alSourcei(AL_MAX_DISTANCE)");
	alSourcei(m_source, AL_LOOPING, soundTemplate.isLooping() ? AL_TRUE : AL_FALSE);
	checkError("alSourcei(AL_LOOPING)");
	if (!is3d)
		alSource3f(m_source, AL_POSITION, 0.0f, 0.0f, 0.0f);
	// A paused start leaves m_started false until setPaused(false) plays it.
	if (!startPaused)
	{
		alSourcePlay(m_source);
		checkError("alSourcePlay");
		m_started = true;
	}
}

OpenAl11::InstanceData::~InstanceData()
{
	if (!isBackEndAlive())
		return;
	// Stopped and unbound before going back to the free queue, so the next instance gets an idle
	// source with no buffer.
	alSourceStop(m_source);
	alSourcei(m_source, AL_BUFFER, 0);
	checkError("alSourcei(AL_BUFFER)");
	ms_openAl11->releaseSource(m_source);
}

bool OpenAl11::InstanceData::isPlaying() const
{
	if (!isBackEndAlive())
		return false;
	// Stays AL_STOPPED if the query writes nothing, so a failed query reads as not playing.
	ALint state = AL_STOPPED;
	alGetSourcei(m_source, AL_SOURCE_STATE, &state);
	checkError("alGetSourcei(AL_SOURCE_STATE)");
	return state == AL_PLAYING;
}

// OpenAL Soft refuses a source state set directly: pausing pauses and resuming plays.
void OpenAl11::InstanceData::setPaused(bool const paused)
{
	if (!isBackEndAlive())
		return;
	// Pausing a source that is not playing does nothing, so a stopped or already paused source is
	// left as it is.
	if (paused)
	{
		if (isPlaying())
		{
			alSourcePause(m_source);
			checkError("alSourcei(AL_SOURCE_STATE)");
		}
		return;
	}
	// Resuming always calls alSourcePlay, which plays a stopped source again from its start.
	alSourcePlay(m_source);
	checkError(m_started ? "alSourcei(AL_SOURCE_STATE)" : "alSourcePlay");
	m_started = true;
}

void OpenAl11::InstanceData::setPositionAndVelocity(Vector const & position, Vector const & velocity)
{
	if (!isBackEndAlive())
		return;
	alSource3f(m_source, AL_POSITION, position.x, position.y, position.z);
	checkError("alSourcefv(AL_POSITION)");
	alSource3f(m_source, AL_VELOCITY, velocity.x, velocity.y, velocity.z);
	checkError("alSourcefv(AL_VELOCITY)");
}

void OpenAl11::InstanceData::unusedHook()
{
}

void OpenAl11::InstanceData::stop()
{
	if (!isBackEndAlive())
		return;
	alSourceStop(m_source);
	checkError("alSourceStop");
}

void OpenAl11::InstanceData::alter(float)
{
}

void OpenAl11::InstanceData::applyGain(float const gain)
{
	if (!isBackEndAlive())
		return;
	alSourcef(m_source, AL_GAIN, gain);
	checkError("alSourcef(AL_GAIN)");
}

uint32 OpenAl11::InstanceData::getSource() const
{
	return m_source;
}

bool OpenAl11::InstanceData::isBackEndAlive() const
{
	return isGeneration(m_backEndGeneration);
}
