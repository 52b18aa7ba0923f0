#ifndef INCLUDED_RecordingAudio_H
#define INCLUDED_RecordingAudio_H

#include "shared/audio/AudioImplementation.h"
#include "shared/core/CrcString.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// An audio back end that notes what it is asked, installed for the helper's lifetime by a
// plain swap of the facade's back end (the one it found goes back at the end, unless another
// was put in since). Every sample loads, one second long, and every instance is accepted; an
// instance notes its template, play context, own and final gains, position, pauses and stops,
// and plays from its start (or unpausing) until it is stopped, paused or ended by the test
// (endSounds: as if every sample had run out). The volume is kept as given (1 at start). The
// samples the sample list holds are loaded again at both ends, so that they take their data
// from the back end installed at the time.
//
// "alter" (with its time) and "release <template>" (an instance going) are noted in order;
// the observer, when set, is called at each, so that a test can look at what else holds at
// that moment. Instances are counted by template name: starts (and of them those heard
// without a position), stops of playing instances, and gains given to a playing instance
// after its start.
//
//   RecordingAudio audio;
//   ClientEngineMainLoop::runMainLoopOnce();
//   EXPECT_EQ(audio.getCalls(), std::vector<std::string>{"alter"});
//   EXPECT_EQ(audio.getSoundCounts("sound/door.snd").started, 1);
class RecordingAudio : public Audio::Implementation
{
public:
	// One instance as the back end sees it.
	struct Instance
	{
		CrcString templateName;
		// The file name of the sample data it plays.
		CrcString sampleName;
		int playContext = 0;
		// What the sound gave (InstanceData::getGain) and the gain the facade composed.
		float gain = 1.0f;
		float finalGain = 0.0f;
		bool positioned = false;
		Vector position;
		Vector velocity;
		int pauses = 0;
		bool playing = false;
		bool stopped = false;
	};

	struct SoundCounts
	{
		int started = 0;
		// Of the starts, those heard without a position (2-D sounds).
		int startedWithoutPosition = 0;
		int stopped = 0;
		int volumeChanges = 0;
	};

	RecordingAudio();
	~RecordingAudio() override;

	void setVolume(float volume) override;
	float getDefaultVolume() const override;
	float getVolume() const override;
	void setListener(Transform const & transform, Vector const & velocity) override;
	void alter(float elapsedTime) override;
	std::shared_ptr<Audio::SampleData> createSampleData(CrcString const & fileName) override;
	void releaseSampleData(CrcString const & fileName) override;

	std::vector<std::string> const & getCalls() const;
	std::vector<float> const & getAlterTimes() const;
	// Forgets the calls and the alter times noted so far.
	void clearCalls();
	void setObserver(std::function<void(std::string const & call)> const & observer);
	// The counts of the template's instances; an empty name adds up every template's.
	SoundCounts getSoundCounts(std::string const & templateName = std::string()) const;
	// The template names of the instances started, in order.
	std::vector<CrcString> const & getPlayed() const;
	void clearPlayed();
	// The live instances, in the order they were made; and of them those playing.
	std::vector<Instance> getInstances() const;
	std::vector<Instance> getPlayingInstances() const;
	// The live instances themselves, in the order they were made.
	std::vector<Audio::InstanceData *> getInstanceData() const;
	// The playing instance of the template (the last made), or an instance that never played.
	Instance getPlaying(CrcString const & templateName) const;
	// Every playing instance stops playing, as at the end of its sample.
	void endSounds();

	int getListenerUpdates() const;
	Transform const & getListenerTransform() const;
	Vector const & getListenerVelocity() const;
	// The sample data made, and the file names released, in order.
	std::vector<CrcString> const & getSampleDataMade() const;
	std::vector<CrcString> const & getSampleDataReleased() const;

	class Books;

private:
	std::shared_ptr<Books> const m_books;
	Audio::Implementation * const m_previous;
	std::vector<float> m_alterTimes;
	float m_volume;
	int m_listenerUpdates;
	Transform m_listenerTransform;
	Vector m_listenerVelocity;
	std::vector<CrcString> m_sampleDataMade;
	std::vector<CrcString> m_sampleDataReleased;
};

#endif
