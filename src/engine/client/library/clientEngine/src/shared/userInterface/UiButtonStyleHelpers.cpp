/*
 * Shared pieces of the button and checkbox styles, holding no state of their own. They put an
 * Empty image in place of a null pointer, read and draw one image, and move images, text-style
 * names and sound names to and from a DataEncoder. The three validate helpers only raise warnings,
 * and they read the text-style list and the config key afresh on each call.
 */
#include "shared/userInterface/UiButtonStyleHelpers.h"

#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "shared/core/ConfigFile.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/file/FileSystem.h"
#include "shared/math/Rectangle2d.h"

#include <algorithm>

std::shared_ptr<UiImage> UiButtonStyleHelpers::imageOrEmpty(std::shared_ptr<UiImage> const & image)
{
	// Callers may pass null, so the styles always keep non-null pointers and can dereference both
	// images without checks.
	return image ? image : std::make_shared<UiImage>();
}

std::shared_ptr<UiImage> UiButtonStyleHelpers::readImage(DataFileReadInterface & reader)
{
	return std::make_shared<UiImage>(reader);
}

void UiButtonStyleHelpers::drawImage(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, UiImage const & image, Vector2d const & position, Vector2d const & size)
{
	// An Empty image is skipped before resolve, so no parameter lookup happens for it.
	if (image.isEmpty())
		return;
	std::shared_ptr<UiImage const> const resolved = image.resolve(parameterInterface, suffix);
	// resolve may answer null, and then nothing is drawn; the texture rectangle 0,0 to 1,1 maps
	// the whole image onto position and size.
	if (resolved)
		resolved->render(renderer, position, size, Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f), 0, 0, 0.0f, 1.0f);
}

void UiButtonStyleHelpers::encodeImage(DataEncoder & encoder, char const * const name, UiImage const & image, CrcString const & domain)
{
	DataEncoder sub;
	image.encodeData(sub, domain, true);
	encoder.setSubEncoder(name, sub);
}

void UiButtonStyleHelpers::decodeImage(DataEncoder const & encoder, char const * const name, UiImage & image)
{
	DataEncoder sub;
	// A missing sub-encoder leaves the image as it was.
	if (encoder.getSubEncoder(name, sub))
		image.decodeData(sub);
}

void UiButtonStyleHelpers::encodeTextStyle(DataEncoder & encoder, char const * const name, CrcString const & textStyle)
{
	encoder.setStringSelection(name, UiTextStyleTable::getStyleNames(), textStyle);
}

void UiButtonStyleHelpers::encodeSound(DataEncoder & encoder, char const * const name, CrcString const & sound)
{
	encoder.setFileName(name, "Select SoundTemplate", "sound", sound, false);
}

void UiButtonStyleHelpers::validateTextStyle(char const * const format, CrcString const & ownerName, CrcString const & elementName, CrcString const & textStyle)
{
	// An empty name means no text style, so it never draws a warning.
	if (textStyle.isEmpty())
		return;
	std::vector<CrcString> const & names = UiTextStyleTable::getStyleNames();
	WARNING(std::find(names.begin(), names.end(), textStyle) == names.end(), (format, ownerName.getString(), elementName.getString(), textStyle.getString()));
}

void UiButtonStyleHelpers::validateSound(char const * const format, CrcString const & ownerName, CrcString const & elementName, CrcString const & sound)
{
	WARNING(!sound.isEmpty() && !FileSystem::exists(sound, true), (format, ownerName.getString(), elementName.getString(), sound.getString()));
}

void UiButtonStyleHelpers::validateClickSoundRequired(char const * const section, char const * const format, CrcString const & ownerName, CrcString const & elementName, CrcString const & clickSound)
{
	WARNING(clickSound.isEmpty() && ConfigFile::getKeyBool(section, "requireClickSoundTemplate", false), (format, ownerName.getString(), elementName.getString()));
}
