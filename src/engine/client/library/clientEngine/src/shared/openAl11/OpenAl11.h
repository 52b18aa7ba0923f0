#ifndef INCLUDED_OpenAl11_H
#define INCLUDED_OpenAl11_H

#include "shared/audio/AudioImplementation.h"
#include "shared/core/Types.h"

#include <deque>
#include <memory>
#include <vector>

// The back end that plays through OpenAL 1.1 (OpenAL Soft): one OpenAL buffer per loaded
// sample, one source per playing instance, drawn from a pool of 32 sources made at start
// that grows on demand ("openal: %d sources"). Samples load whole: a RIFF/WAVE file goes to
// OpenAL as it is, anything else is decoded whole from Ogg Vorbis; names ending in "mp3" are
// music, streamed by Mp3SampleData. Distances follow OpenAL's linear clamped model. The
// master volume is the listener gain (and the facade composes it into every instance gain
// too); at 0 the context is suspended. There is no audio session on Linux: the interruption
// listener exists and nothing calls it but tests. Only this folder names OpenAL; the device
// and the context are opaque here.
// The single back end alive is reached by the instances and the interruption listener; it
// owns the debug flag "debugReport" of "ClientEngine/OpenAl11" (read by nothing).
class OpenAl11 : public Audio::Implementation
{
public:
	class SampleData;
	class InstanceData;

	// The system's default device, or null when none opens; what the constructor without a
	// device opens.
	static void * openDefaultDevice();

	// On a device already opened (openDefaultDevice's, or a test's loopback device), which it
	// closes when it goes; its context gets the attributes (ALC's, ending in 0) when there are
	// any, as a loopback device needs its format. Null, the device closed, when the device
	// gives no context (OpenAL Soft refuses attributes a device cannot take): what the set-up
	// takes for no sound device.
	static std::unique_ptr<OpenAl11> create(void * device, std::vector<int> const & contextAttributes = std::vector<int>());

	// On the default device (fatal when none opens or it gives no context: the set-up checks
	// first).
	OpenAl11();
	// As create, but fatal when the device gives no context.
	explicit OpenAl11(void * device, std::vector<int> const & contextAttributes = std::vector<int>());
	~OpenAl11() override;

	void initialize() override;
	void unusedHook() override;
	void setVolume(float volume) override;
	float getDefaultVolume() const override;
	float getVolume() const override;
	void setListener(Transform const & transform, Vector const & velocity) override;
	void alter(float elapsedTime) override;
	std::shared_ptr<Audio::SampleData> createSampleData(CrcString const & fileName) override;
	void releaseSampleData(CrcString const & fileName) override;

	// The running back end, or null.
	static OpenAl11 * getInstance();
	// Changes whenever a back end starts or ends: what a back end made keeps it, and touches
	// OpenAL only while that back end runs.
	static uint32 getGeneration();
	static bool isRunning(uint32 generation);
	// 1 when an interruption begins (silence, context suspended), 0 when it ends (resumed);
	// anything else, or no back end, does nothing.
	static void interruptionListener(uint32 interruptionState);

	// The pool of sources: the front of the free queue, or a new one made on demand.
	uint32 acquireSource();
	void releaseSource(uint32 source);
	// Sources made on demand since this back end started.
	int getNumberOfSourcesMadeOnDemand() const;

private:
	// A device and the context made on it (null when it gives none).
	struct Opened
	{
		void * device;
		void * context;
	};

	static Opened makeContext(void * device, std::vector<int> const & contextAttributes);
	explicit OpenAl11(Opened opened);

	void suspend();
	void resume();

	void * const m_device;
	void * const m_context;
	std::deque<uint32> m_freeSources;
	float m_volume;
	int m_sourcesMadeOnDemand;
};

// ======================================================================

// One sample loaded whole into one OpenAL buffer (kind "default"): a RIFF/WAVE file by its
// chunks (WaveFile), anything else decoded from Ogg Vorbis to 16-bit PCM. A WAVE data chunk
// that claims more than the file holds gives OpenAL only what is there. Only what OpenAL
// takes loads: 8- or 16-bit PCM of 1 or 2 channels, Ogg Vorbis of 1 or 2 channels, no larger
// decoded than the facade's maximum sample size (an Ogg stream by the length it declares,
// before it decodes); anything else, and a buffer OpenAL refuses, stays unloaded, with length
// 0, and is told ("Failed to load %s"). A 3-D, non-looping sample does not start again within
// the engine's sample replay interval of its last start.
class OpenAl11::SampleData : public Audio::SampleData
{
public:
	explicit SampleData(CrcString const & fileName);
	~SampleData() override;

	int getMemorySize() const override;
	float getLength() const override;
	std::shared_ptr<Audio::InstanceData> createInstanceData(int playContext, SoundTemplate const & soundTemplate, bool startPaused) override;
	bool isLoaded() const override;

	// The OpenAL format given to the buffer (all ones when none fits).
	int getFormat() const;
	// The OpenAL buffer; all ones while none is held.
	uint32 getBuffer() const;

private:
	void load(uint8 const * data, int32 size);
	// Whether the buffer holds the sample.
	bool loadWave(uint8 const * data, size_t size);
	bool loadOggVorbis(uint8 const * data, size_t size);

	uint32 m_buffer;
	int m_memorySize;
	float m_length;
	float m_lastStart;
	bool m_started;
	bool m_loaded;
	int m_format;
	// The back end it came from, by its generation.
	uint32 const m_backEndGeneration;
};

// ======================================================================

// One playing sample on a pooled source. Instances come from the block pool
// "OpenAl11::InstanceData"; one that outlives its back end touches neither OpenAL nor the
// pool of the back end that is gone.
class OpenAl11::InstanceData : public Audio::InstanceData
{
public:
	// Null before a back end made the pool.
	static std::shared_ptr<Audio::InstanceData> create(int playContext, SoundTemplate const & soundTemplate, uint32 buffer, bool startPaused);

	InstanceData(int playContext, SoundTemplate const & soundTemplate, uint32 buffer, bool startPaused);
	~InstanceData() override;

	bool isPlaying() const override;
	void setPaused(bool paused) override;
	void setPositionAndVelocity(Vector const & position, Vector const & velocity) override;
	void unusedHook() override;
	void stop() override;
	void alter(float elapsedTime) override;
	void applyGain(float gain) override;

	uint32 getSource() const;

private:
	bool isBackEndAlive() const;

	uint32 m_source;
	bool m_started;
	// The back end it came from, by its generation.
	uint32 const m_backEndGeneration;
};

#endif
