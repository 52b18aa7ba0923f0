#ifndef INCLUDED_CutsceneClip_H
#define INCLUDED_CutsceneClip_H

#include "shared/cutscene/Clip.h"

#include "shared/core/CrcString.h"

// "CUTC": another cutscene played inside this one while the clip is active, its time counted
// from the clip's start and its alpha multiplied by the clip's fade. Only the nested
// cutscene's clips play: its canvas, colours and flags take no part.
//
// A cutscene that names itself, directly or through others, is let go of when it is read:
// the clip warns with the chain and holds no cutscene. Cutscenes that come to name each other
// later (a reload, an edit) are drawn no deeper than cms_maximumNesting.
class CutsceneClip : public Clip
{
public:
	static Tag const cms_tag;
	static int const cms_maximumNesting = 8;

	// Binds "CUTC"; the ExitChain unbinds it under "CutsceneClip".
	static void install();

	CutsceneClip();
	~CutsceneClip() override;

	Tag getTag() const override;
	// Kind data: CHUNK "0000" with the cutscene's file name (empty for none).
	void write(DataFileWriteInterface & writer) const override;
	void read(DataFileReadInterface & reader) override;
	void render(Cutscene const & context, UiRenderer & renderer, float time, float scaleX, float scaleY, float alpha, float offsetX, float offsetY) override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;
	void validate(CrcString const & cutsceneName) const override;

	std::shared_ptr<Cutscene const> const & getCutscene() const;

private:
	// Fetches the named cutscene unless that would close a cycle; the name is kept either way.
	void setCutscene(CrcString const & fileName);

	CrcString m_cutsceneName;
	std::shared_ptr<Cutscene const> m_cutscene;
};

#endif
