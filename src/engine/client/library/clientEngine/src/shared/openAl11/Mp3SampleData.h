#ifndef INCLUDED_Mp3SampleData_H
#define INCLUDED_Mp3SampleData_H

#include "shared/audio/AudioImplementation.h"
#include "shared/core/Types.h"

#include <memory>
#include <vector>

class Mp3Decoder;

// Music: a sample file named ".mp3" (kind "mp3"), played by a player of our own over
// libmpg123 that streams into OpenAL. The sample data reads the file once for its length and
// keeps nothing of it; each instance reads the file again and owns its copy. One sample starts
// at most one instance per main-loop frame.
class Mp3SampleData : public Audio::SampleData
{
public:
	// The block pool "Mp3InstanceData", made once by the OpenAL back end; it lives until the
	// process ends.
	static void installInstancePool();

	explicit Mp3SampleData(CrcString const & fileName);

	int getMemorySize() const override;
	float getLength() const override;
	std::shared_ptr<Audio::InstanceData> createInstanceData(int playContext, SoundTemplate const & soundTemplate, bool startPaused) override;
	bool isLoaded() const override;

private:
	int m_memorySize;
	float m_length;
	uint32 m_lastFrame;
	// No instance yet: the first start is never taken for a second one in frame 0.
	bool m_started;
	bool m_loaded;
};

// ======================================================================

// One playing MP3 file on a streaming OpenAL source of its own, listener-relative at the
// origin: about a second of decoded audio queued in buffers, refilled in alter. A source that
// ran dry during a long frame is started again, not taken as ended; a looping one goes back
// to the beginning at the end. Paused, stopped or at its end it reports not playing. The
// listener gain acts on it as on every OpenAL source. One that outlives its back end touches
// nothing of OpenAL.
class Mp3InstanceData : public Audio::InstanceData
{
public:
	static int const cms_numberOfBuffers = 4;

	// Its own OpenAL source and buffers.
	struct Names
	{
		uint32 source = 0;
		uint32 buffers[cms_numberOfBuffers] = {};
	};

	// Null, with one warning ("Could not create MP3 player"), when the file no longer decodes
	// or OpenAL gives it no source or buffers.
	static std::shared_ptr<Audio::InstanceData> create(int playContext, SoundTemplate const & soundTemplate, CrcString const & fileName, bool startPaused);

	Mp3InstanceData(int playContext, SoundTemplate const & soundTemplate, std::vector<uint8> && file, std::unique_ptr<Mp3Decoder> && decoder, Names const & names, bool startPaused);
	~Mp3InstanceData() override;

	bool isPlaying() const override;
	void setPaused(bool paused) override;
	void setPositionAndVelocity(Vector const & position, Vector const & velocity) override;
	void unusedHook() override;
	void stop() override;
	void alter(float elapsedTime) override;
	void applyGain(float gain) override;

private:
	// False, with nothing made, when OpenAL gives either none.
	static bool makeNames(Names & names);
	bool isBackEndAlive() const;
	// Decodes into the buffer and queues it; false at the end of a file that does not loop.
	bool queue(uint32 buffer);
	void play();

	std::vector<uint8> const m_file;
	std::unique_ptr<Mp3Decoder> const m_decoder;
	std::vector<int16> m_samples;
	uint32 m_source;
	uint32 m_buffers[cms_numberOfBuffers];
	uint32 const m_backEndGeneration;
	bool m_started;
	bool m_looping;
	// Between play and pause or stop.
	bool m_playing;
	// Everything decoded is queued: once the source stops, the music has ended.
	bool m_endOfFile;
};

#endif
