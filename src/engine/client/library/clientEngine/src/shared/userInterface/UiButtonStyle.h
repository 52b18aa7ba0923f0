#ifndef INCLUDED_UiButtonStyle_H
#define INCLUDED_UiButtonStyle_H

#include "shared/core/CrcString.h"
#include "shared/math/Vector2d.h"

#include <memory>
#include <string>
#include <vector>

class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;
class UiImage;
class UiParameterInterface;
class UiRenderer;
class UiText;

// The look of a push button: its picture at rest and while pressed, the text style of its
// label in both states, and the sounds its users play when it is pressed and clicked. Stored
// as form "BSTY" holding form "0000": two forms "IMAG" and chunk "DATA" with the four names.
class UiButtonStyle
{
public:
	// Two Empty images, no names.
	UiButtonStyle();
	// From a reader at its form "BSTY".
	explicit UiButtonStyle(DataFileReadInterface & reader);
	// An empty image pointer becomes a new Empty image.
	UiButtonStyle(std::shared_ptr<UiImage> const & image, std::shared_ptr<UiImage> const & hoverImage, CrcString const & textStyle, CrcString const & hoverTextStyle, CrcString const & hoverSound, CrcString const & clickSound);
	~UiButtonStyle();

	void write(DataFileWriteInterface & writer) const;
	// Sub-encoders "Image", "Hover Image" and "ButtonStyle Properties".
	void encode(DataEncoder & encoder, CrcString const & domain) const;
	void decode(DataEncoder const & encoder);
	// Warnings only.
	void validate(CrcString const & domain, CrcString const & ownerName, CrcString const & elementName, bool allowEmpty) const;

	// The image (the hover image while pressed, when there is one) over the rectangle and the
	// label centred on it, in the text style of the state.
	void render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & position, Vector2d const & size, bool pressed, UiText & text) const;

	// Appends the image and the hover image.
	void getImages(std::vector<std::shared_ptr<UiImage const>> & images) const;
	void getSourceSize(int & width, int & height) const;

	std::shared_ptr<UiImage> const & getImage() const;
	std::shared_ptr<UiImage> const & getHoverImage() const;
	CrcString const & getTextStyleName() const;
	CrcString const & getHoverTextStyleName() const;
	CrcString const & getHoverSoundName() const;
	CrcString const & getClickSoundName() const;

private:
	std::shared_ptr<UiImage> m_image;
	std::shared_ptr<UiImage> m_hoverImage;
	CrcString m_textStyle;
	CrcString m_hoverTextStyle;
	CrcString m_hoverSound;
	CrcString m_clickSound;
};

#endif
