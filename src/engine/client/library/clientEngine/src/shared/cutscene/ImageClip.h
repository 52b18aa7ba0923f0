#ifndef INCLUDED_ImageClip_H
#define INCLUDED_ImageClip_H

#include "shared/cutscene/Clip.h"

#include "shared/math/Rectangle2d.h"

class UiImage;

// "IMGC": a user-interface image drawn while the clip is active, its rectangle on the canvas
// and the part of the image shown each moving in a straight line from a start to an end
// rectangle over the clip's duration. A clip without duration is never drawn.
class ImageClip : public Clip
{
public:
	static Tag const cms_tag;

	// Binds "IMGC"; the ExitChain unbinds it under "ImageClip".
	static void install();

	// A new default image, extents (0, 0)-(100, 100) and the whole image shown.
	ImageClip();
	~ImageClip() override;

	Tag getTag() const override;
	// Kind data: FORM "0000" holding CHUNK "DATA" with the start extent, start uvs, end
	// extent and end uvs (four floats each), then the image's form.
	void write(DataFileWriteInterface & writer) const override;
	void read(DataFileReadInterface & reader) override;
	void render(Cutscene const & context, UiRenderer & renderer, float time, float scaleX, float scaleY, float alpha, float offsetX, float offsetY) override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;
	void validate(CrcString const & cutsceneName) const override;

	std::shared_ptr<UiImage> const & getImage() const;
	Rectangle2d const & getStartExtent() const;
	Rectangle2d const & getStartUvs() const;
	Rectangle2d const & getEndExtent() const;
	Rectangle2d const & getEndUvs() const;

private:
	std::shared_ptr<UiImage> m_image;
	Rectangle2d m_startExtent;
	Rectangle2d m_startUvs;
	Rectangle2d m_endExtent;
	Rectangle2d m_endUvs;
};

#endif
