/*
 * Stands in for the audio facade's back end and records what the engine asks of it. Sample data
 * objects and the instances they make share one Books object with the back end, so all of them
 * note calls, per-template counts, the started list and the live instances in one place. Each
 * instance registers itself in Books on construction and removes itself on destruction. The back
 * end reads Books to answer the test's queries. Install and restore happen in the constructor and
 * destructor, with the sample list reloaded at both points.
 */
#include "clientTestSupport/RecordingAudio.h"

#include "shared/audio/SampleList.h"
#include "shared/audio/SoundTemplate.h"

#include <algorithm>

namespace RecordingAudioNamespace
{
	// Declared ahead because Books keeps pointers to these instances before the class is defined.
	class RecordingInstanceData;
}

using namespace RecordingAudioNamespace;

// What the back end's sample data and instances share with it; they hold it, so that those
// that outlive the back end (a template kept by a static) still have somewhere to note.
class RecordingAudio::Books
{
public:
	// The call is stored before the observer runs, so the observer already finds it in calls.
	void note(std::string const & call)
	{
		calls.push_back(call);
		if (observer)
			observer(call);
	}

	std::vector<std::string> calls;
	std::function<void(std::string const &)> observer;
	// Keyed by template name; counts() uses operator[], so a template gets a zeroed entry the
	// first time one of its counts changes.
	std::map<std::string, SoundCounts> soundCounts;
	std::vector<CrcString> played;
	// In the order made.
	std::vector<RecordingInstanceData *> instances;
};

namespace RecordingAudioNamespace
{
	class RecordingInstanceData : public Audio::InstanceData
	{
	public:
		// A start is counted and the template joins played even when created paused; such an
		// instance only plays, and is only counted as heard, once setPaused(false) arrives.
		RecordingInstanceData(int const playContext, SoundTemplate const & soundTemplate, CrcString const & sampleName, bool const startPaused, std::shared_ptr<RecordingAudio::Books> const & books) :
			Audio::InstanceData(playContext, soundTemplate, FrameAlter::skipped),
			m_books(books),
			m_state(),
			m_heard(false),
			m_gainsApplied(0)
		{
			m_state.templateName = soundTemplate.getName();
			m_state.sampleName = sampleName;
			m_state.playContext = playContext;
			m_books->instances.push_back(this);
			m_books->played.push_back(m_state.templateName);
			++counts().started;
			if (!startPaused)
				startPlaying();
		}

		// Leaving the list first means getInstances and endSounds never reach an instance that has
		// been destroyed.
		~RecordingInstanceData() override
		{
			std::vector<RecordingInstanceData *> & instances = m_books->instances;
			instances.erase(std::remove(instances.begin(), instances.end(), this), instances.end());
			m_books->note("release " + m_state.templateName.getStdString());
		}

		RecordingAudio::Instance getState() const
		{
			// The gain is read from the base class at each call, so it reflects the sound's gain
			// at that moment.
			RecordingAudio::Instance state = m_state;
			state.gain = getGain();
			return state;
		}

		bool isPlaying() const override
		{
			return m_state.playing;
		}

		void setPaused(bool const paused) override
		{
			// Unpausing an instance that is already playing changes nothing, and a pause is
			// counted only when it interrupts playback.
			if (!paused)
				startPlaying();
			else if (m_state.playing)
			{
				m_state.playing = false;
				++m_state.pauses;
			}
		}

		void setPositionAndVelocity(Vector const & position, Vector const & velocity) override
		{
			m_state.positioned = true;
			m_state.position = position;
			m_state.velocity = velocity;
		}

		void stop() override
		{
			// A stop is counted only while the instance is playing, so stopping twice counts once;
			// the stopped flag is set either way.
			if (m_state.playing)
				++counts().stopped;
			m_state.playing = false;
			m_state.stopped = true;
		}

		void applyGain(float const gain) override
		{
			m_state.finalGain = gain;
			// The first gain is the initial level, not a change. For example, gains 0.5 then 0.7
			// while playing make one change. The counter still advances while the instance is not
			// playing, so a later gain given during playback counts as well.
			if (m_gainsApplied++ > 0 && m_state.playing)
				++counts().volumeChanges;
		}

		void end()
		{
			m_state.playing = false;
		}

	private:
		RecordingAudio::SoundCounts & counts()
		{
			return m_books->soundCounts[m_state.templateName.getStdString()];
		}

		void startPlaying()
		{
			m_state.playing = true;
			// m_heard limits the position check to the first time the instance plays, so
			// positioning it later does not undo a count of startedWithoutPosition.
			if (m_heard)
				return;
			m_heard = true;
			if (!m_state.positioned)
				++counts().startedWithoutPosition;
		}

		std::shared_ptr<RecordingAudio::Books> const m_books;
		RecordingAudio::Instance m_state;
		bool m_heard;
		int m_gainsApplied;
	};

	class RecordingSampleData : public Audio::SampleData
	{
	public:
		RecordingSampleData(CrcString const & fileName, std::shared_ptr<RecordingAudio::Books> const & books) :
			Audio::SampleData(fileName, "default"),
			m_books(books)
		{
		}

		// Every sample reports one second, whatever file it names.
		float getLength() const override
		{
			return 1.0f;
		}

		std::shared_ptr<Audio::InstanceData> createInstanceData(int const playContext, SoundTemplate const & soundTemplate, bool const startPaused) override
		{
			return std::make_shared<RecordingInstanceData>(playContext, soundTemplate, getFileName(), startPaused, m_books);
		}

		bool isLoaded() const override
		{
			return true;
		}

	private:
		std::shared_ptr<RecordingAudio::Books> const m_books;
	};
}

// m_previous takes the back end that setImplementation replaced; it is declared after m_books, so
// m_books is already made when this runs.
RecordingAudio::RecordingAudio() :
	Audio::Implementation(),
	m_books(std::make_shared<Books>()),
	m_previous(Audio::setImplementation(this)),
	m_alterTimes(),
	m_volume(1.0f),
	m_listenerUpdates(0),
	m_listenerTransform(),
	m_listenerVelocity(),
	m_sampleDataMade(),
	m_sampleDataReleased()
{
	// Reloading makes samples that are already listed take their data from this back end.
	SampleList::reloadAll();
}

RecordingAudio::~RecordingAudio()
{
	// Instances freed during or after teardown still note into Books, but no longer call a test
	// observer that may be gone.
	m_books->observer = nullptr;
	// The one-shots started on this back end go with it (without an installed facade nothing
	// else releases them, and their templates would outlive the engine).
	if (Audio::getImplementation() == this)
	{
		Audio::clearSounds();
		Audio::setImplementation(m_previous);
	}
	SampleList::reloadAll();
}

void RecordingAudio::setVolume(float const volume)
{
	m_volume = volume;
}

float RecordingAudio::getDefaultVolume() const
{
	return 0.5f;
}

float RecordingAudio::getVolume() const
{
	return m_volume;
}

void RecordingAudio::setListener(Transform const & transform, Vector const & velocity)
{
	++m_listenerUpdates;
	m_listenerTransform = transform;
	m_listenerVelocity = velocity;
}

void RecordingAudio::alter(float const elapsedTime)
{
	m_alterTimes.push_back(elapsedTime);
	m_books->note("alter");
}

std::shared_ptr<Audio::SampleData> RecordingAudio::createSampleData(CrcString const & fileName)
{
	m_sampleDataMade.push_back(fileName);
	return std::make_shared<RecordingSampleData>(fileName, m_books);
}

void RecordingAudio::releaseSampleData(CrcString const & fileName)
{
	m_sampleDataReleased.push_back(fileName);
}

std::vector<std::string> const & RecordingAudio::getCalls() const
{
	return m_books->calls;
}

std::vector<float> const & RecordingAudio::getAlterTimes() const
{
	return m_alterTimes;
}

// Counts, the played list and the live instances are kept.
void RecordingAudio::clearCalls()
{
	m_books->calls.clear();
	m_alterTimes.clear();
}

void RecordingAudio::setObserver(std::function<void(std::string const &)> const & observer)
{
	m_books->observer = observer;
}

RecordingAudio::SoundCounts RecordingAudio::getSoundCounts(std::string const & templateName) const
{
	std::map<std::string, SoundCounts> const & soundCounts = m_books->soundCounts;
	// An unknown name gives all zeros. With an empty name the counts are summed: door started 1
	// and hover started 2 give started 3.
	if (!templateName.empty())
	{
		auto const counts = soundCounts.find(templateName);
		return counts != soundCounts.end() ? counts->second : SoundCounts();
	}
	SoundCounts total;
	for (auto const & entry : soundCounts)
	{
		total.started += entry.second.started;
		total.startedWithoutPosition += entry.second.startedWithoutPosition;
		total.stopped += entry.second.stopped;
		total.volumeChanges += entry.second.volumeChanges;
	}
	return total;
}

std::vector<CrcString> const & RecordingAudio::getPlayed() const
{
	return m_books->played;
}

void RecordingAudio::clearPlayed()
{
	m_books->played.clear();
}

std::vector<RecordingAudio::Instance> RecordingAudio::getInstances() const
{
	std::vector<Instance> instances;
	for (RecordingInstanceData const * const instance : m_books->instances)
		instances.push_back(instance->getState());
	return instances;
}

std::vector<Audio::InstanceData *> RecordingAudio::getInstanceData() const
{
	// The pointers are only valid while those instances live.
	return std::vector<Audio::InstanceData *>(m_books->instances.begin(), m_books->instances.end());
}

std::vector<RecordingAudio::Instance> RecordingAudio::getPlayingInstances() const
{
	std::vector<Instance> instances = getInstances();
	instances.erase(std::remove_if(instances.begin(), instances.end(), [](Instance const & instance) { return !instance.playing; }), instances.end());
	return instances;
}

RecordingAudio::Instance RecordingAudio::getPlaying(CrcString const & templateName) const
{
	std::vector<Instance> const instances = getPlayingInstances();
	// Searching from the back returns the most recently made playing instance; with none, a
	// default Instance whose playing is false.
	for (auto instance = instances.rbegin(); instance != instances.rend(); ++instance)
		if (instance->templateName == templateName)
			return *instance;
	return Instance();
}

void RecordingAudio::endSounds()
{
	// Ending is not a stop: neither the stopped count nor the stopped flag changes.
	for (RecordingInstanceData * const instance : m_books->instances)
		instance->end();
}

int RecordingAudio::getListenerUpdates() const
{
	return m_listenerUpdates;
}

Transform const & RecordingAudio::getListenerTransform() const
{
	return m_listenerTransform;
}

Vector const & RecordingAudio::getListenerVelocity() const
{
	return m_listenerVelocity;
}

std::vector<CrcString> const & RecordingAudio::getSampleDataMade() const
{
	return m_sampleDataMade;
}

std::vector<CrcString> const & RecordingAudio::getSampleDataReleased() const
{
	return m_sampleDataReleased;
}
