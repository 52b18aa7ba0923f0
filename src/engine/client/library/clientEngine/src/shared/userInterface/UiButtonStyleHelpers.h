#ifndef INCLUDED_UiButtonStyleHelpers_H
#define INCLUDED_UiButtonStyleHelpers_H

#include "shared/core/CrcString.h"
#include "shared/math/Vector2d.h"

#include <memory>
#include <string>

class DataEncoder;
class DataFileReadInterface;
class UiImage;
class UiParameterInterface;
class UiRenderer;

// What the button and checkbox styles do alike.
namespace UiButtonStyleHelpers
{
	std::shared_ptr<UiImage> imageOrEmpty(std::shared_ptr<UiImage> const & image);
	std::shared_ptr<UiImage> readImage(DataFileReadInterface & reader);

	// Nothing for an Empty image or one that resolves to nothing; else the whole image over
	// the rectangle.
	void drawImage(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, UiImage const & image, Vector2d const & position, Vector2d const & size);

	void encodeImage(DataEncoder & encoder, char const * name, UiImage const & image, CrcString const & domain);
	void decodeImage(DataEncoder const & encoder, char const * name, UiImage & image);
	// A selection among the text-style names.
	void encodeTextStyle(DataEncoder & encoder, char const * name, CrcString const & textStyle);
	void encodeSound(DataEncoder & encoder, char const * name, CrcString const & sound);

	// The format takes the owner, the element and the name.
	void validateTextStyle(char const * format, CrcString const & ownerName, CrcString const & elementName, CrcString const & textStyle);
	void validateSound(char const * format, CrcString const & ownerName, CrcString const & elementName, CrcString const & sound);
	// The format takes the owner and the element.
	void validateClickSoundRequired(char const * section, char const * format, CrcString const & ownerName, CrcString const & elementName, CrcString const & clickSound);
}

#endif
