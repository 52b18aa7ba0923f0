#ifndef INCLUDED_RecordingAudio_H
#define INCLUDED_RecordingAudio_H

#include "shared/audio/NullAudio.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// The null audio back end, installed for the helper's lifetime, that also notes what the
// facade asks of it besides one-shots, in order: "alter" (with its time), "clearSounds" and
// "terminate". The observer, when set, is called at each of them, so that a test can look at
// what else holds at that moment. The sound instances (Sound) are counted by template name:
// starts (and of them those without a position), stops of playing instances and volume
// changes of playing instances.
//
//   RecordingAudio audio;
//   ClientEngineMainLoop::runMainLoopOnce();
//   EXPECT_EQ(audio.getCalls(), std::vector<std::string>{"alter"});
//   EXPECT_EQ(audio.getSoundCounts("sound/door.snd").started, 1);
class RecordingAudio : public NullAudio
{
public:
	struct SoundCounts
	{
		int started = 0;
		// Of the starts, those of 2-D sounds (no position).
		int startedWithoutPosition = 0;
		int stopped = 0;
		int volumeChanges = 0;
	};

	RecordingAudio();
	// Puts back the back end it found, unless another has been installed since.
	~RecordingAudio() override;

	void alter(float elapsedTime) override;
	void clearSounds() override;
	void terminate() override;
	Audio::SoundHandle playSound(std::shared_ptr<SoundTemplate const> const & soundTemplate, Audio::SoundStart const & start) override;
	void stopSound(Audio::SoundHandle handle) override;
	void setSoundVolume(Audio::SoundHandle handle, float volume) override;

	std::vector<std::string> const & getCalls() const;
	std::vector<float> const & getAlterTimes() const;
	void setObserver(std::function<void(std::string const & call)> const & observer);
	// The counts of the template's instances; an empty name adds up every template's.
	SoundCounts getSoundCounts(std::string const & templateName = std::string()) const;

private:
	void note(std::string const & call);

	Audio::Implementation * m_previous;
	std::vector<std::string> m_calls;
	std::vector<float> m_alterTimes;
	std::function<void(std::string const &)> m_observer;
	std::map<std::string, SoundCounts> m_soundCounts;
};

#endif
