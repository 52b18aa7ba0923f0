#ifndef INCLUDED_SoundClip_H
#define INCLUDED_SoundClip_H

#include "shared/cutscene/Clip.h"

class Sound;
class SoundTemplate;

// "SNDC": a 2-D sound that plays from the first frame inside the clip's active span to the
// first frame outside it, at the clip's fade, in the audio-only sound mode when the cutscene
// being played is audio only. Entering the span again (the cutscene played again from its
// start) restarts it. A clip without duration plays nothing.
class SoundClip : public Clip
{
public:
	static Tag const cms_tag;

	// Binds "SNDC"; the ExitChain unbinds it under "SoundClip".
	static void install();

	SoundClip();
	// Stops the sound.
	~SoundClip() override;

	Tag getTag() const override;
	// Kind data: FORM "0000" holding CHUNK "DATA" with the sound template's file name (empty
	// for none).
	void write(DataFileWriteInterface & writer) const override;
	void read(DataFileReadInterface & reader) override;
	void render(Cutscene const & context, UiRenderer & renderer, float time, float scaleX, float scaleY, float alpha, float offsetX, float offsetY) override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;
	void validate(CrcString const & cutsceneName) const override;

	std::shared_ptr<SoundTemplate const> const & getSoundTemplate() const;
	std::shared_ptr<Sound> const & getSound() const;

private:
	// Fetches the template and makes the sound from it; an empty name clears both.
	void setSoundTemplate(CrcString const & fileName);

	std::shared_ptr<SoundTemplate const> m_soundTemplate;
	std::shared_ptr<Sound> m_sound;
	// The time of the last update inside the span; -1 while idle.
	float m_lastTime;
};

#endif
