/*
 * Sends each sample name either to one of two shared media players or to a pooled batch kept under
 * a byte budget, and keeps the listener state used to pan pooled sounds. createSampleData picks
 * the route by name prefix. createPooledSampleData places a pooled sample in the first batch with
 * room, using the sizes that initialize reads from the sample table. releaseSampleData takes a
 * sample back out and drops any batch it leaves empty. The sample-size map, the budget total, the
 * batch counter, the master volume, the listener position, its two ear directions and the set of
 * live pooled instances are file-level state, shared by every back end and every nested class.
 * Each sample data makes its own kind of instance data, and pooled instances advance their timer
 * and take their channel gains from pan in alter.
 */
#include "shared/androidAudio3/AndroidAudio3.h"

#include "shared/audio/OggVorbis.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/core/ClientEngineConfig.h"

#include "shared/core/ConfigFile.h"
#include "shared/core/CrcString.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataTable.h"
#include "shared/data/DataTableList.h"
#include "shared/file/File.h"
#include "shared/file/FileSystem.h"
#include "shared/math/Transform.h"

#include <algorithm>
#include <cstring>
#include <set>

// Matched by hasAndroidPrefix as plain, case-sensitive prefixes of the whole name; a name matching
// neither prefix is pooled.
char const * const AndroidAudio3::cms_musicPrefix = "sample/music/";
char const * const AndroidAudio3::cms_ambientPrefix = "sample/ambient/";
char const * const AndroidAudio3::cms_sampleTableName = "system/sample_table.tab";

namespace AndroidAudio3Namespace
{
	char const * const cms_androidAudio3Section = "ClientEngine/AndroidAudio3";
	// Seconds a pooled sound counts as playing beyond its sample's length.
	float const cms_pooledLengthMargin = 0.2f;

	// Listed byte sizes, keyed by the CRC of the name in the table's first column; only initialize
	// fills it.
	std::map<uint32, int> ms_sampleSizes;
	// The sum of every live batch's total. Batch::add and Batch::remove keep it current, and each
	// Batch destructor subtracts whatever its batch still holds.
	int ms_totalBatchedBytes = 0;
	// Pre-incremented by appendBatch, so after the constructor resets it the first batch gets id
	// 1.
	int ms_batchCounter = 0;
	float ms_masterVolume = 1.0f;
	Vector ms_listenerPosition;
	Vector ms_earA;
	Vector ms_earB;
	// Pooled instances add themselves on construction and remove themselves on destruction, so the
	// set's size is the number of live instances.
	std::set<AndroidAudio3::SoundPoolInstanceData *> ms_pooledInstances;
	bool ms_androidAudio3DebugReport = false;

	bool hasAndroidPrefix(CrcString const & fileName, char const * const prefix)
	{
		return strncmp(fileName.getString(), prefix, strlen(prefix)) == 0;
	}

	// The file's size and, when it is an Ogg Vorbis stream, the length its headers declare
	// (nothing is decoded); false when it is missing (the file system warns) or not Ogg Vorbis.
	bool measureAndroidSample(CrcString const & fileName, int & memorySize, float & length)
	{
		std::shared_ptr<File> const file = FileSystem::open(fileName, true, true, true);
		if (!file)
			return false;
		FileContents const contents = file->readEntireFileAndClose();
		memorySize = contents.length;
		OggVorbis::Header header;
		// The clamp keeps a negative length from becoming a huge size_t. memorySize is already set
		// at this point, so a file that is not Ogg Vorbis still reports its size while length is
		// left untouched.
		if (!OggVorbis::readHeader(contents.data.get(), static_cast<size_t>(std::max(contents.length, 0)), header))
		{
			WARNING(true, ("%s is not a valid vorbis file", fileName.getString()));
			return false;
		}
		length = header.length;
		return true;
	}

	// In 64 bits: a listed size near 2^31 would wrap past the budget in 32.
	bool fitsAndroidBudget(int64 const total, int const size, int const budget)
	{
		// For example, a total of 3,500,000 plus a size of 600,000 gives 4,100,000, which is over
		// 4,000,000, so this returns false.
		return total + static_cast<int64>(size) <= static_cast<int64>(budget);
	}

	char const * getAndroidTemplateName(Audio::InstanceData const & instance)
	{
		return instance.getSoundTemplate()->getName().getString();
	}

	// Shorter than 0.001: left as it is.
	Vector normalisedEar(Vector vector)
	{
		static_cast<void>(vector.normalize());
		return vector;
	}
}

using namespace AndroidAudio3Namespace;

AndroidAudio3::AndroidAudio3() :
	Audio::Implementation(),
	m_ambientPlayer(),
	m_musicPlayer(),
	m_batches()
{
	REPORT_INFORMATION(("Using AndroidAudio3"));
	// Only the id counter restarts here; the byte total is shared and falls back only as batches
	// are destroyed.
	ms_batchCounter = 0;
	if (DebugFlags::isInstalled())
		DebugFlags::registerFlag(ms_androidAudio3DebugReport, cms_androidAudio3Section, "debugReport");
}

AndroidAudio3::~AndroidAudio3()
{
	if (DebugFlags::isInstalled() && DebugFlags::isRegistered(ms_androidAudio3DebugReport))
		DebugFlags::unregisterFlag(ms_androidAudio3DebugReport);
	// Clearing the vector drops the batches, whose destructors take their totals back out of the
	// shared byte count.
	m_batches.clear();
	m_ambientPlayer.reset();
	m_musicPlayer.reset();
}

// Row 0 holds the headings; a later row of the same name replaces an earlier one.
void AndroidAudio3::initialize()
{
	// Cleared first so that a second call keeps no sizes from an earlier table. When the table is
	// missing or too narrow, every sample stays unlisted and takes a whole batch.
	ms_sampleSizes.clear();
	CrcString const tableName(cms_sampleTableName);
	if (!FileSystem::exists(tableName))
		return;
	std::shared_ptr<DataTable const> const table = DataTableList::fetch(tableName);
	if (!table)
		return;
	if (table->getNumberOfColumns() < 2)
	{
		WARNING(true, ("%s: needs a name and a size column", cms_sampleTableName));
		return;
	}
	for (int32 row = 1; row < table->getNumberOfRows(); ++row)
	{
		// Column 1 holds the size and column 0 the name; a negative size is skipped rather than
		// clamped.
		int32 const size = table->getInt(row, 1);
		// A negative size would let the batches pass their budget.
		if (size < 0)
		{
			WARNING(true, ("%s: row %d has a negative size", cms_sampleTableName, static_cast<int>(row)));
			continue;
		}
		ms_sampleSizes[CrcString(table->getString(row, 0).c_str()).getCrc()] = size;
	}
}

void AndroidAudio3::setVolume(float const volume)
{
	ms_masterVolume = volume;
}

float AndroidAudio3::getDefaultVolume() const
{
	return 0.5f;
}

float AndroidAudio3::getVolume() const
{
	return ms_masterVolume;
}

void AndroidAudio3::setListener(Transform const & transform, Vector const &)
{
	Vector const & i = transform.getAxisI();
	Vector const & k = transform.getAxisK();
	ms_listenerPosition = transform.getPosition();
	// Before normalising, ear A is 0.9i + 0.1k and ear B is -0.9i + 0.1k. The two are mirror
	// images across axis k, each tilted a tenth of the way towards it.
	ms_earA = normalisedEar(i + 0.1f * (k - i));
	ms_earB = normalisedEar(-i + 0.1f * (k + i));
}

// The facade runs each pooled instance's alter once a frame; running them here as well would
// count their time twice, and a pooled sound would stop counting as playing halfway.
void AndroidAudio3::alter(float)
{
}

std::shared_ptr<Audio::SampleData> AndroidAudio3::createSampleData(CrcString const & fileName)
{
	// Music is tested before ambience; a name that matches neither prefix goes to a pool.
	if (hasAndroidPrefix(fileName, cms_musicPrefix))
	{
		if (ms_androidAudio3DebugReport)
			REPORT_INFORMATION(("%s: using music media player", fileName.getString()));
		return std::make_shared<MediaPlayerSampleData>(fileName, "music", m_musicPlayer);
	}
	if (hasAndroidPrefix(fileName, cms_ambientPrefix))
	{
		if (ms_androidAudio3DebugReport)
			REPORT_INFORMATION(("%s: using ambient media player", fileName.getString()));
		return std::make_shared<MediaPlayerSampleData>(fileName, "ambient", m_ambientPlayer);
	}
	return createPooledSampleData(fileName);
}

std::shared_ptr<Audio::SampleData> AndroidAudio3::createPooledSampleData(CrcString const & fileName)
{
	int const listedSize = getListedSize(fileName);
	// An unlisted sample gets a fresh batch counted at the full batch size, so no later sample
	// fits beside it. If that would pass the total budget, the sample gets no data.
	if (listedSize < 0)
	{
		if (!fitsAndroidBudget(ms_totalBatchedBytes, cms_batchBytes, cms_totalBytes))
			return nullptr;
		return appendBatch()->add(fileName, cms_batchBytes);
	}
	if (!fitsAndroidBudget(ms_totalBatchedBytes, listedSize, cms_totalBytes))
		return nullptr;
	// First fit, tried in vector order, which releaseSampleData reshuffles. For example, with
	// batches at 700,000 and 500,000, a 300,000-byte sample skips the first (1,000,000 is over
	// 950,000) and joins the second.
	for (std::shared_ptr<Batch> const & batch : m_batches)
		if (fitsAndroidBudget(batch->getTotal(), listedSize, cms_batchBytes))
			return batch->add(fileName, listedSize);
	return appendBatch()->add(fileName, listedSize);
}

std::shared_ptr<AndroidAudio3::Batch> const & AndroidAudio3::appendBatch()
{
	// The returned reference points into m_batches and stays good only until the vector next
	// changes, so callers use it at once.
	m_batches.push_back(std::make_shared<Batch>(++ms_batchCounter));
	return m_batches.back();
}

// A batch left empty takes the last batch's place, and that place is looked at again.
void AndroidAudio3::releaseSampleData(CrcString const & fileName)
{
	size_t index = 0;
	while (index < m_batches.size())
	{
		// Each batch loses at most one entry of the name per call.
		m_batches[index]->remove(fileName.getCrc());
		if (m_batches[index]->getTotal() != 0)
		{
			++index;
			continue;
		}
		// The index does not advance, so the batch moved in from the back is checked too. When the
		// emptied batch is itself the last, it is assigned to itself and then popped. Dropping the
		// pointer may destroy the batch.
		m_batches[index] = m_batches.back();
		m_batches.pop_back();
	}
}

std::vector<std::shared_ptr<AndroidAudio3::Batch>> const & AndroidAudio3::getBatches() const
{
	return m_batches;
}

int AndroidAudio3::getTotalBatchedBytes()
{
	return ms_totalBatchedBytes;
}

int AndroidAudio3::getListedSize(CrcString const & fileName)
{
	auto const found = ms_sampleSizes.find(fileName.getCrc());
	return found == ms_sampleSizes.end() ? -1 : found->second;
}

Vector const & AndroidAudio3::getListenerPosition()
{
	return ms_listenerPosition;
}

Vector const & AndroidAudio3::getEarA()
{
	return ms_earA;
}

Vector const & AndroidAudio3::getEarB()
{
	return ms_earB;
}

int AndroidAudio3::getNumberOfPooledInstances()
{
	return static_cast<int>(ms_pooledInstances.size());
}

// Full up to the minimum range, fading to nothing at the maximum and silent beyond it; each
// channel leans towards the ear on its side.
std::pair<float, float> AndroidAudio3::pan(Vector const & position, float const minimumRange, float const maximumRange)
{
	float const distance = ms_listenerPosition.magnitudeBetween(position);
	// For example, with ranges 10 and 30 and a distance of 20, the factor is 1 - 10/20 = 0.5. When
	// both ranges are equal, the middle branch is never reached, so nothing divides by zero.
	float factor = 1.0f;
	if (distance > maximumRange)
		factor = 0.0f;
	else if (distance > minimumRange)
		factor = 1.0f - (distance - minimumRange) / (maximumRange - minimumRange);
	Vector direction = position - ms_listenerPosition;
	// A sound at the listener's own position has no direction, so both channels get the distance
	// factor alone.
	if (!direction.normalize())
		return {factor, factor};
	// The first gain follows ear B and the second ear A. With a factor of 0.5, a sound lying
	// straight along ear B gets a first gain of (1 × 0.5 + 0.5) × 0.5 = 0.5; straight opposite, it
	// gets 0.
	return {(direction.dot(ms_earB) * 0.5f + 0.5f) * factor, (direction.dot(ms_earA) * 0.5f + 0.5f) * factor};
}

// ======================================================================

AndroidAudio3::Batch::Batch(int const id) :
	m_id(id),
	m_pool(),
	m_entries(),
	m_total(0)
{
}

AndroidAudio3::Batch::~Batch()
{
	// Entries still held when the batch goes are taken out of the shared byte count here.
	ms_totalBatchedBytes -= m_total;
}

std::shared_ptr<Audio::SampleData> AndroidAudio3::Batch::add(CrcString const & fileName, int const size)
{
	// A name added twice gets two entries, and both the batch total and the shared total grow each
	// time.
	m_entries.emplace_back(fileName.getCrc(), size);
	std::sort(m_entries.begin(), m_entries.end());
	m_total += size;
	ms_totalBatchedBytes += size;
	// The sample data shares the batch's pool handle and carries the batch id as its pool id.
	return std::make_shared<SoundPoolSampleData>(fileName, m_pool, m_id);
}

bool AndroidAudio3::Batch::remove(uint32 const nameId)
{
	// Only the first entry with the name id is removed; other entries of the same name stay.
	auto const found = std::find_if(m_entries.begin(), m_entries.end(), [nameId](Entry const & entry) { return entry.first == nameId; });
	if (found == m_entries.end())
		return false;
	m_total -= found->second;
	ms_totalBatchedBytes -= found->second;
	m_entries.erase(found);
	return true;
}

int AndroidAudio3::Batch::getId() const
{
	return m_id;
}

std::vector<AndroidAudio3::Batch::Entry> const & AndroidAudio3::Batch::getEntries() const
{
	return m_entries;
}

int AndroidAudio3::Batch::getTotal() const
{
	return m_total;
}

// ======================================================================

AndroidAudio3::SoundPoolSampleData::SoundPoolSampleData(CrcString const & fileName, std::shared_ptr<SoundPool> const & pool, int const poolId) :
	Audio::SampleData(fileName, "default"),
	m_pool(pool),
	m_poolId(poolId),
	m_memorySize(0),
	m_length(0.0f),
	m_soundId(0),
	m_ready(false),
	m_lastStart(0.0f)
{
	// The result is ignored. A missing file leaves size and length at 0, and a file that is not
	// Ogg Vorbis keeps its size with length 0.
	static_cast<void>(measureAndroidSample(fileName, m_memorySize, m_length));
	if (ms_androidAudio3DebugReport)
		REPORT_INFORMATION(("Created SoundPoolSampleData for %s, soundId=%d, length=%g", fileName.getString(), m_soundId, static_cast<double>(m_length)));
}

AndroidAudio3::SoundPoolSampleData::~SoundPoolSampleData()
{
	if (ms_androidAudio3DebugReport)
		REPORT_INFORMATION(("Destroyed SoundPoolSampleData for %s, soundId=%d", getFileName().getString(), m_soundId));
}

int AndroidAudio3::SoundPoolSampleData::getMemorySize() const
{
	return m_memorySize;
}

float AndroidAudio3::SoundPoolSampleData::getLength() const
{
	return m_length;
}

std::shared_ptr<Audio::InstanceData> AndroidAudio3::SoundPoolSampleData::createInstanceData(int const playContext, SoundTemplate const & soundTemplate, bool const startPaused)
{
	float const now = Audio::getTime();
	// m_ready starts false and nothing shown sets it. Once ready, take a replay interval of 0.5
	// and a last start at 10.0: a 3-D one-shot asked for at 10.3 is skipped, while at 10.6 it
	// starts and the last start moves to 10.6. Looping and 2-D sounds ignore the interval.
	if (m_ready && (now > ClientEngineConfig::getSampleReplayInterval() + m_lastStart || soundTemplate.isLooping() || !soundTemplate.is3d()))
	{
		m_lastStart = now;
		return std::make_shared<SoundPoolInstanceData>(playContext, soundTemplate, m_pool, m_soundId, startPaused, m_length);
	}
	if (ms_androidAudio3DebugReport)
		REPORT_INFORMATION(("Skipped playing %s, soundId=%d", getFileName().getString(), m_soundId));
	return nullptr;
}

bool AndroidAudio3::SoundPoolSampleData::isLoaded() const
{
	// A sound id of 0 means none was assigned, and no shown code assigns one.
	return m_soundId != 0;
}

int AndroidAudio3::SoundPoolSampleData::getPoolId() const
{
	return m_poolId;
}

// ======================================================================

// Not paused unless started paused: its timer runs from the first frame.
AndroidAudio3::SoundPoolInstanceData::SoundPoolInstanceData(int const playContext, SoundTemplate const & soundTemplate, std::shared_ptr<SoundPool> const & pool, int const soundId, bool const startPaused, float const length) :
	Audio::InstanceData(playContext, soundTemplate, FrameAlter::called),
	m_pool(pool),
	m_soundId(soundId),
	m_timer(length + cms_pooledLengthMargin),
	m_streamId(0),
	m_played(false),
	m_active(!startPaused),
	m_position(),
	m_gain(1.0f),
	m_channelGainA(1.0f),
	m_channelGainB(1.0f)
{
	// A sound started unpaused is reported as played at once; one started paused is reported on
	// its first unpause in setPaused. m_played keeps it to a single report.
	if (!startPaused)
	{
		m_played = true;
		reportPlayed();
	}
	ms_pooledInstances.insert(this);
	if (ms_androidAudio3DebugReport)
		REPORT_INFORMATION(("Created SoundPoolInstanceData for %s, soundId=%d, streamId=%d, playContext=%d", getAndroidTemplateName(*this), m_soundId, m_streamId, getPlayContext()));
}

AndroidAudio3::SoundPoolInstanceData::~SoundPoolInstanceData()
{
	ms_pooledInstances.erase(this);
	if (ms_androidAudio3DebugReport)
		REPORT_INFORMATION(("Destroyed SoundPoolInstanceData for %s, soundId=%d, streamId=%d, playContext=%d", getAndroidTemplateName(*this), m_soundId, m_streamId, getPlayContext()));
}

bool AndroidAudio3::SoundPoolInstanceData::isPlaying() const
{
	// m_streamId stays 0 because no shown code assigns a stream id.
	return m_streamId != 0 && !m_timer.isExpired();
}

void AndroidAudio3::SoundPoolInstanceData::setPaused(bool const paused)
{
	m_active = !paused;
	if (!paused && !m_played)
	{
		m_played = true;
		reportPlayed();
	}
}

void AndroidAudio3::SoundPoolInstanceData::setPositionAndVelocity(Vector const & position, Vector const &)
{
	m_position = position;
}

void AndroidAudio3::SoundPoolInstanceData::stop()
{
}

void AndroidAudio3::SoundPoolInstanceData::alter(float const elapsedTime)
{
	if (!m_active)
		return;
	// The timer advances only while the sound is active, so paused time does not count against its
	// length plus margin.
	static_cast<void>(m_timer.updateNoReset(elapsedTime));
	SoundTemplate const & soundTemplate = *getSoundTemplate();
	// A 2-D sound keeps its channel gains at 1, the values set at construction.
	if (soundTemplate.is3d())
	{
		std::pair<float, float> const gains = pan(m_position, soundTemplate.getMinimumRange(), soundTemplate.getMaximumRange());
		m_channelGainA = gains.first;
		m_channelGainB = gains.second;
	}
}

void AndroidAudio3::SoundPoolInstanceData::applyGain(float const gain)
{
	// The gain is only stored, for getAppliedGain; no shown code passes it to a pool.
	m_gain = gain;
}

Timer const & AndroidAudio3::SoundPoolInstanceData::getTimer() const
{
	return m_timer;
}

bool AndroidAudio3::SoundPoolInstanceData::isActive() const
{
	return m_active;
}

bool AndroidAudio3::SoundPoolInstanceData::wasPlayed() const
{
	return m_played;
}

float AndroidAudio3::SoundPoolInstanceData::getAppliedGain() const
{
	return m_gain;
}

float AndroidAudio3::SoundPoolInstanceData::getChannelGainA() const
{
	return m_channelGainA;
}

float AndroidAudio3::SoundPoolInstanceData::getChannelGainB() const
{
	return m_channelGainB;
}

void AndroidAudio3::SoundPoolInstanceData::reportPlayed() const
{
	if (ms_androidAudio3DebugReport)
		REPORT_INFORMATION(("Played SoundPoolInstanceData for %s, soundId=%d, streamId=%d, playContext=%d", getAndroidTemplateName(*this), m_soundId, m_streamId, getPlayContext()));
}

// ======================================================================

AndroidAudio3::MediaPlayerSampleData::MediaPlayerSampleData(CrcString const & fileName, char const * const kind, std::shared_ptr<MediaPlayer> const & player) :
	Audio::SampleData(fileName, kind),
	m_player(player),
	m_memorySize(0),
	m_length(0.0f),
	m_loaded(false)
{
	if (measureAndroidSample(fileName, m_memorySize, m_length))
	{
		// The padding is added only to a measured length, and only then is the sample loaded. A
		// missing or non-Vorbis file stays unloaded with length 0.
		m_length += ConfigFile::getKeyFloat(cms_androidAudio3Section, "sampleLengthPadding", 0.0f);
		m_loaded = true;
	}
	if (ms_androidAudio3DebugReport)
		REPORT_INFORMATION(("Created MediaPlayerSampleData for %s, length=%g", fileName.getString(), static_cast<double>(m_length)));
}

AndroidAudio3::MediaPlayerSampleData::~MediaPlayerSampleData()
{
	if (ms_androidAudio3DebugReport)
		REPORT_INFORMATION(("Destroyed MediaPlayerSampleData for %s", getFileName().getString()));
}

int AndroidAudio3::MediaPlayerSampleData::getMemorySize() const
{
	return m_memorySize;
}

float AndroidAudio3::MediaPlayerSampleData::getLength() const
{
	return m_length;
}

std::shared_ptr<Audio::InstanceData> AndroidAudio3::MediaPlayerSampleData::createInstanceData(int const playContext, SoundTemplate const & soundTemplate, bool)
{
	// Every instance made here holds the same shared player handle as its sample data.
	return std::make_shared<MediaPlayerInstanceData>(playContext, soundTemplate, m_player);
}

bool AndroidAudio3::MediaPlayerSampleData::isLoaded() const
{
	return m_loaded;
}

// ======================================================================

AndroidAudio3::MediaPlayerInstanceData::MediaPlayerInstanceData(int const playContext, SoundTemplate const & soundTemplate, std::shared_ptr<MediaPlayer> const & player) :
	Audio::InstanceData(playContext, soundTemplate, FrameAlter::skipped),
	m_player(player),
	m_playing(true)
{
	if (ms_androidAudio3DebugReport)
	{
		REPORT_INFORMATION(("Constructing MediaPlayerInstanceData for %s", getAndroidTemplateName(*this)));
		REPORT_INFORMATION(("Created MediaPlayerInstanceData for %s", getAndroidTemplateName(*this)));
	}
}

AndroidAudio3::MediaPlayerInstanceData::~MediaPlayerInstanceData()
{
	m_playing = false;
	if (ms_androidAudio3DebugReport)
		REPORT_INFORMATION(("Destroyed MediaPlayerInstanceData for %s", getAndroidTemplateName(*this)));
}

bool AndroidAudio3::MediaPlayerInstanceData::isPlaying() const
{
	return m_playing;
}

void AndroidAudio3::MediaPlayerInstanceData::setPaused(bool const paused)
{
	m_playing = !paused;
}

void AndroidAudio3::MediaPlayerInstanceData::setPositionAndVelocity(Vector const &, Vector const &)
{
}

void AndroidAudio3::MediaPlayerInstanceData::stop()
{
	m_playing = false;
}

void AndroidAudio3::MediaPlayerInstanceData::applyGain(float const gain)
{
	// Only a gain of exactly 0 pauses; any other value, however small, sets the instance playing.
	setPaused(gain == 0.0f);
}
