#ifndef INCLUDED_ImageUiControl_H
#define INCLUDED_ImageUiControl_H

#include "shared/userInterface/UiControl.h"

#include <memory>

// Draws one UiImage stretched over its rectangle, rotated by a fixed angle (radians here,
// degrees in files and editing records). Form "IMGC": version "0003" (the image) or "0004"
// (the rotation, then the image).
class ImageUiControl : public UiControl
{
public:
	static Tag const cms_tag;

	static void install();

	ImageUiControl();

	void load(DataFileReadInterface & reader);

	std::shared_ptr<UiImage> const & getImage() const;
	void setImage(std::shared_ptr<UiImage> const & image);
	float getRotation() const;
	void setRotation(float radians);

	Tag getTag() const override;
	bool hitTest(int32 x, int32 y, UiParameterInterface & parameterInterface, std::string const & suffix) const override;
	void sizeToImage() override;
	bool processInput(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix) override;
	void render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin) override;
	void decodeData(DataEncoder const & encoder) override;
	void encodeData(DataEncoder & encoder, CrcString const & domain) const override;
	void save(DataFileWriteInterface & writer) const override;
	void validate(CrcString const & pageName, CrcString const & domain) const override;
	void getImages(Images & images) const override;
	void scale(float factorX, float factorY) override;

private:
	float m_rotation;
	std::shared_ptr<UiImage> m_image;
};

#endif
