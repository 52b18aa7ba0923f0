#include "shared/userInterface/UiButtonStyleHelpers.h"

#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "shared/core/ConfigFile.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/file/FileSystem.h"
#include "shared/math/Rectangle2d.h"

#include <algorithm>

std::shared_ptr<UiImage> UiButtonStyleHelpers::imageOrEmpty(std::shared_ptr<UiImage> const & image)
{
	return image ? image : std::make_shared<UiImage>();
}

void UiButtonStyleHelpers::readStyleForm(DataFileReadInterface & reader, Tag const tag, std::shared_ptr<UiImage> & image, std::shared_ptr<UiImage> & secondImage, std::initializer_list<CrcString *> const names)
{
	Tag const versionTag = makeTag("0000");
	reader.enterForm(tag);
	if (reader.getCurrentTag() == versionTag)
	{
		reader.enterForm(versionTag);
		image = std::make_shared<UiImage>(reader);
		secondImage = std::make_shared<UiImage>(reader);
		reader.enterChunk(makeTag("DATA"));
		for (CrcString * const name : names)
			reader.readString(*name);
		reader.exitChunk();
		reader.exitForm();
	}
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();
}

void UiButtonStyleHelpers::writeStyleForm(DataFileWriteInterface & writer, Tag const tag, UiImage const & image, UiImage const & secondImage, std::initializer_list<std::pair<CrcString const *, char const *>> const names)
{
	writer.insertForm(tag);
	writer.insertForm(makeTag("0000"));
	image.save(writer);
	secondImage.save(writer);
	writer.insertChunk(makeTag("DATA"));
	for (auto const & name : names)
		writer.writeString(*name.first, name.second);
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}

void UiButtonStyleHelpers::drawImage(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, UiImage const & image, Vector2d const & position, Vector2d const & size)
{
	if (image.isEmpty())
		return;
	std::shared_ptr<UiImage const> const resolved = image.resolve(parameterInterface, suffix);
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
