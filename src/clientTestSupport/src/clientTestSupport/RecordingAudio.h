#ifndef INCLUDED_RecordingAudio_H
#define INCLUDED_RecordingAudio_H

#include "shared/audio/NullAudio.h"

#include <functional>
#include <string>
#include <vector>

// The null audio back end, installed for the helper's lifetime, that also notes what the
// facade asks of it besides one-shots, in order: "alter" (with its time), "clearSounds" and
// "terminate". The observer, when set, is called at each of them, so that a test can look at
// what else holds at that moment.
//
//   RecordingAudio audio;
//   ClientEngineMainLoop::runMainLoopOnce();
//   EXPECT_EQ(audio.getCalls(), std::vector<std::string>{"alter"});
class RecordingAudio : public NullAudio
{
public:
	RecordingAudio();
	// Puts back the back end it found, unless another has been installed since.
	~RecordingAudio() override;

	void alter(float elapsedTime) override;
	void clearSounds() override;
	void terminate() override;

	std::vector<std::string> const & getCalls() const;
	std::vector<float> const & getAlterTimes() const;
	void setObserver(std::function<void(std::string const & call)> const & observer);

private:
	void note(std::string const & call);

	Audio::Implementation * m_previous;
	std::vector<std::string> m_calls;
	std::vector<float> m_alterTimes;
	std::function<void(std::string const &)> m_observer;
};

#endif
