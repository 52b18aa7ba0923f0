#ifndef INCLUDED_AndroidAudio3_H
#define INCLUDED_AndroidAudio3_H

#include "shared/audio/AudioImplementation.h"
#include "shared/math/Vector.h"
#include "shared/time/Timer.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

// The back end for "audio" "android3": the platform-independent half of a back end for a
// platform with two shared media players (music and ambience) and sound pools that hold
// short decoded samples under a memory budget. What it keeps:
//   names beginning "sample/music/" and "sample/ambient/" go to the music and ambient media
//   players, every other name to a pool;
//   pooled samples are grouped into batches of at most 950,000 bytes, 4,000,000 bytes in all,
//   sized by "system/sample_table.tab" (name, bytes; an unlisted sample takes a batch of its
//   own counted at 950,000); a sample beyond the budget gets no data;
//   a pooled sound counts as playing for its length plus 0.2 s (its timer runs once a frame,
//   from the facade, while it is not paused) and pans over two channels by distance and
//   by the listener's two ear directions;
//   a media-player sound is paused by a gain of 0 and resumed by any other.
// What it leaves out: the platform's players and pools. Linux has neither, so the player and
// pool handles stay empty, no sound id or stream id is ever assigned, no pooled sample
// becomes ready (every start is skipped) and nothing is heard.
// Information messages, but for "Using AndroidAudio3", only with "debugReport" of
// "ClientEngine/AndroidAudio3"; "sampleLengthPadding" (seconds, 0) lengthens music and
// ambience.
class AndroidAudio3 : public Audio::Implementation
{
public:
	// The platform's players, never made here.
	class MediaPlayer;
	class SoundPool;

	class Batch;
	class SoundPoolSampleData;
	class SoundPoolInstanceData;
	class MediaPlayerSampleData;
	class MediaPlayerInstanceData;

	static char const * const cms_musicPrefix;
	static char const * const cms_ambientPrefix;
	static char const * const cms_sampleTableName;
	// Bytes: one batch, and all batches together.
	static constexpr int cms_batchBytes = 950000;
	static constexpr int cms_totalBytes = 4000000;

	// Says "Using AndroidAudio3" and registers "debugReport"; batches are numbered from 1.
	AndroidAudio3();
	~AndroidAudio3() override;

	// Reads the sample-size table.
	void initialize() override;
	void setVolume(float volume) override;
	float getDefaultVolume() const override;
	float getVolume() const override;
	void setListener(Transform const & transform, Vector const & velocity) override;
	// Nothing per instance: the facade already runs each pooled instance's alter once a frame.
	void alter(float elapsedTime) override;
	std::shared_ptr<Audio::SampleData> createSampleData(CrcString const & fileName) override;
	void releaseSampleData(CrcString const & fileName) override;

	std::vector<std::shared_ptr<Batch>> const & getBatches() const;
	static int getTotalBatchedBytes();
	// -1 for a name the table does not list.
	static int getListedSize(CrcString const & fileName);
	static Vector const & getListenerPosition();
	static Vector const & getEarA();
	static Vector const & getEarB();
	static int getNumberOfPooledInstances();

	// The two channel gains of a sound at the position with those ranges, as the listener
	// stands now.
	static std::pair<float, float> pan(Vector const & position, float minimumRange, float maximumRange);

private:
	std::shared_ptr<Audio::SampleData> createPooledSampleData(CrcString const & fileName);
	std::shared_ptr<Batch> const & appendBatch();

	std::shared_ptr<MediaPlayer> m_ambientPlayer;
	std::shared_ptr<MediaPlayer> m_musicPlayer;
	std::vector<std::shared_ptr<Batch>> m_batches;
};

// ======================================================================

// Pooled samples sharing one pool, their sizes counted against the budget.
class AndroidAudio3::Batch
{
public:
	typedef std::pair<uint32, int> Entry;

	explicit Batch(int id);
	// Its total leaves the back end's.
	~Batch();
	Batch(Batch const &) = delete;
	Batch & operator=(Batch const &) = delete;

	std::shared_ptr<Audio::SampleData> add(CrcString const & fileName, int size);
	// The first entry of the name; false when it holds none.
	bool remove(uint32 nameId);

	int getId() const;
	// Ascending by name id, then size.
	std::vector<Entry> const & getEntries() const;
	int getTotal() const;

private:
	int const m_id;
	std::shared_ptr<SoundPool> m_pool;
	std::vector<Entry> m_entries;
	int m_total;
};

// ======================================================================

// Kind "default": the file's size and Ogg Vorbis length; never ready here.
class AndroidAudio3::SoundPoolSampleData : public Audio::SampleData
{
public:
	SoundPoolSampleData(CrcString const & fileName, std::shared_ptr<SoundPool> const & pool, int poolId);
	~SoundPoolSampleData() override;

	int getMemorySize() const override;
	float getLength() const override;
	// Only a ready sample starts (a looping or 2-D sound at once, a 3-D one after the restart
	// delay); every other start is skipped.
	std::shared_ptr<Audio::InstanceData> createInstanceData(int playContext, SoundTemplate const & soundTemplate, bool startPaused) override;
	// A sound id was assigned: never here.
	bool isLoaded() const override;

	int getPoolId() const;

private:
	std::shared_ptr<SoundPool> const m_pool;
	int const m_poolId;
	int m_memorySize;
	float m_length;
	int m_soundId;
	bool m_ready;
	float m_lastStart;
};

// ======================================================================

class AndroidAudio3::SoundPoolInstanceData : public Audio::InstanceData
{
public:
	SoundPoolInstanceData(int playContext, SoundTemplate const & soundTemplate, std::shared_ptr<SoundPool> const & pool, int soundId, bool startPaused, float length);
	~SoundPoolInstanceData() override;

	// A stream id and an unexpired timer: never here.
	bool isPlaying() const override;
	void setPaused(bool paused) override;
	void setPositionAndVelocity(Vector const & position, Vector const & velocity) override;
	void stop() override;
	// While not paused: the timer, and a 3-D sound's channel gains.
	void alter(float elapsedTime) override;
	void applyGain(float gain) override;

	Timer const & getTimer() const;
	bool isActive() const;
	bool wasPlayed() const;
	float getAppliedGain() const;
	float getChannelGainA() const;
	float getChannelGainB() const;

private:
	void reportPlayed() const;

	std::shared_ptr<SoundPool> const m_pool;
	int const m_soundId;
	Timer m_timer;
	int m_streamId;
	bool m_played;
	bool m_active;
	Vector m_position;
	float m_gain;
	float m_channelGainA;
	float m_channelGainB;
};

// ======================================================================

// Kind "music" or "ambient": the file's size and Ogg Vorbis length (plus the padding).
class AndroidAudio3::MediaPlayerSampleData : public Audio::SampleData
{
public:
	MediaPlayerSampleData(CrcString const & fileName, char const * kind, std::shared_ptr<MediaPlayer> const & player);
	~MediaPlayerSampleData() override;

	int getMemorySize() const override;
	float getLength() const override;
	// Always an instance, playing; start paused is ignored.
	std::shared_ptr<Audio::InstanceData> createInstanceData(int playContext, SoundTemplate const & soundTemplate, bool startPaused) override;
	// A valid Ogg Vorbis file.
	bool isLoaded() const override;

private:
	std::shared_ptr<MediaPlayer> const m_player;
	int m_memorySize;
	float m_length;
	bool m_loaded;
};

// ======================================================================

class AndroidAudio3::MediaPlayerInstanceData : public Audio::InstanceData
{
public:
	MediaPlayerInstanceData(int playContext, SoundTemplate const & soundTemplate, std::shared_ptr<MediaPlayer> const & player);
	~MediaPlayerInstanceData() override;

	bool isPlaying() const override;
	void setPaused(bool paused) override;
	// Nothing: the media players are not positioned.
	void setPositionAndVelocity(Vector const & position, Vector const & velocity) override;
	void stop() override;
	// 0 pauses, any other gain resumes.
	void applyGain(float gain) override;

private:
	std::shared_ptr<MediaPlayer> const m_player;
	bool m_playing;
};

#endif
