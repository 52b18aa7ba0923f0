#ifndef INCLUDED_FolderClip_H
#define INCLUDED_FolderClip_H

#include "shared/cutscene/Clip.h"

// "FLDC": groups its children, the one kind that draws them; they take its arguments as they
// are. No data of its own.
class FolderClip : public Clip
{
public:
	static Tag const cms_tag;

	// Binds "FLDC"; the ExitChain unbinds it under "FolderClip".
	static void install();

	FolderClip();
	~FolderClip() override;

	Tag getTag() const override;
	// Kind data: an empty FORM "0000".
	void write(DataFileWriteInterface & writer) const override;
	void read(DataFileReadInterface & reader) override;
	void render(Cutscene const & context, UiRenderer & renderer, float time, float scaleX, float scaleY, float alpha, float offsetX, float offsetY) override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;
	void validate(CrcString const & cutsceneName) const override;
};

#endif
