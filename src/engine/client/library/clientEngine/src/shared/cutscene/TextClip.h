#ifndef INCLUDED_TextClip_H
#define INCLUDED_TextClip_H

#include "shared/cutscene/Clip.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

class SoundTemplate;

// "TXTC": a text in a user-interface text style at an anchor of the canvas while the clip is
// active, aligned to the anchor, at the clip's fade. With a reveal time the text shows one
// more byte each reveal time, and each newly shown character other than a space plays the
// reveal sound once (in the audio-only sound mode when the cutscene being played is audio
// only). Alignments above 2 are kept and drawn as 0.
class TextClip : public Clip
{
public:
	static Tag const cms_tag;

	// Binds "TXTC"; the ExitChain unbinds it under "TextClip".
	static void install();

	// At (0, 0), top left, in the text-style table's default style, no reveal, no text.
	TextClip();
	~TextClip() override;

	Tag getTag() const override;
	// Kind data, version "0002": FORM "0002" holding CHUNK "DATA" with int32 anchor x and y,
	// uint8 x and y alignments, the style's name, the reveal time, the reveal sound's file
	// name and the text. "0001" lacks the reveal sound, "0000" also the reveal time.
	void write(DataFileWriteInterface & writer) const override;
	void read(DataFileReadInterface & reader) override;
	void render(Cutscene const & context, UiRenderer & renderer, float time, float scaleX, float scaleY, float alpha, float offsetX, float offsetY) override;
	void translate(int dx, int dy) override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;
	void validate(CrcString const & cutsceneName) const override;

	int32 getAnchorX() const;
	int32 getAnchorY() const;
	int getXAlignment() const;
	int getYAlignment() const;
	CrcString const & getTextStyle() const;
	float getRevealTime() const;
	std::shared_ptr<SoundTemplate const> const & getRevealSoundTemplate() const;
	std::string const & getText() const;

private:
	void setRevealSoundTemplate(CrcString const & fileName);

	int32 m_anchorX;
	int32 m_anchorY;
	uint8 m_xAlignment;
	uint8 m_yAlignment;
	CrcString m_textStyle;
	float m_revealTime;
	std::shared_ptr<SoundTemplate const> m_revealSoundTemplate;
	std::string m_text;
	// The characters shown at the last update, so that each new one sounds once.
	int m_revealedCount;
};

#endif
