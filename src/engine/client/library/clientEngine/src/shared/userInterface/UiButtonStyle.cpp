/*
 * Describes one look of a button: a normal and a pressed image, a text style for each state, and
 * the names of a hover and a click sound. It is read and written as form "BSTY" version "0000",
 * the two images followed by chunk "DATA" with the four names, and mirrored for editing through
 * DataEncoder with the helpers of UiButtonStyleHelpers. render picks the pressed image only when
 * one is set and draws the label centred in the box with the text style of the state. Sounds are
 * kept here by name only; fetching them is left to the button.
 */
#include "shared/userInterface/UiButtonStyle.h"

#include "shared/userInterface/UiButtonStyleHelpers.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/UiText.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

namespace UiButtonStyleNamespace
{
	Tag const cms_buttonStyleFormTag = makeTag("BSTY");
	Tag const cms_buttonStyleVersionTag = makeTag("0000");
	Tag const cms_buttonStyleDataTag = makeTag("DATA");

	char const * const cms_textStyleField = "TextStyle";
	char const * const cms_hoverTextStyleField = "Hover TextStyle";
	char const * const cms_hoverSoundField = "Hover SoundTemplate";
	char const * const cms_clickSoundField = "Click SoundTemplate";
	char const * const cms_buttonPropertiesName = "ButtonStyle Properties";
}

using namespace UiButtonStyleNamespace;

UiButtonStyle::UiButtonStyle() :
	UiButtonStyle(nullptr, nullptr, CrcString(), CrcString(), CrcString(), CrcString())
{
}

UiButtonStyle::UiButtonStyle(DataFileReadInterface & reader) :
	UiButtonStyle()
{
	reader.enterForm(cms_buttonStyleFormTag);
	if (reader.getCurrentTag() == cms_buttonStyleVersionTag)
	{
		reader.enterForm(cms_buttonStyleVersionTag);
		// The images come before chunk "DATA", and the names are read in the order write writes
		// them: text style, hover text style, hover sound, click sound.
		m_image = UiButtonStyleHelpers::readImage(reader);
		m_hoverImage = UiButtonStyleHelpers::readImage(reader);
		reader.enterChunk(cms_buttonStyleDataTag);
		reader.readString(m_textStyle);
		reader.readString(m_hoverTextStyle);
		reader.readString(m_hoverSound);
		reader.readString(m_clickSound);
		reader.exitChunk();
		reader.exitForm();
	}
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();
}

UiButtonStyle::UiButtonStyle(std::shared_ptr<UiImage> const & image, std::shared_ptr<UiImage> const & hoverImage, CrcString const & textStyle, CrcString const & hoverTextStyle, CrcString const & hoverSound, CrcString const & clickSound) :
	m_image(UiButtonStyleHelpers::imageOrEmpty(image)),
	m_hoverImage(UiButtonStyleHelpers::imageOrEmpty(hoverImage)),
	m_textStyle(textStyle),
	m_hoverTextStyle(hoverTextStyle),
	m_hoverSound(hoverSound),
	m_clickSound(clickSound)
{
}

UiButtonStyle::~UiButtonStyle() = default;

void UiButtonStyle::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_buttonStyleFormTag);
	writer.insertForm(cms_buttonStyleVersionTag);
	// Same order as the reader constructor; the field names only label the values.
	m_image->save(writer);
	m_hoverImage->save(writer);
	writer.insertChunk(cms_buttonStyleDataTag);
	writer.writeString(m_textStyle, cms_textStyleField);
	writer.writeString(m_hoverTextStyle, cms_hoverTextStyleField);
	writer.writeString(m_hoverSound, cms_hoverSoundField);
	writer.writeString(m_clickSound, cms_clickSoundField);
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}

void UiButtonStyle::encode(DataEncoder & encoder, CrcString const & domain) const
{
	// The images are encoded as "Image" and "Hover Image" at the top level, the four names inside
	// sub-encoder "ButtonStyle Properties".
	UiButtonStyleHelpers::encodeImage(encoder, "Image", *m_image, domain);
	UiButtonStyleHelpers::encodeImage(encoder, "Hover Image", *m_hoverImage, domain);
	DataEncoder properties;
	UiButtonStyleHelpers::encodeTextStyle(properties, cms_textStyleField, m_textStyle);
	UiButtonStyleHelpers::encodeTextStyle(properties, cms_hoverTextStyleField, m_hoverTextStyle);
	UiButtonStyleHelpers::encodeSound(properties, cms_hoverSoundField, m_hoverSound);
	UiButtonStyleHelpers::encodeSound(properties, cms_clickSoundField, m_clickSound);
	encoder.setSubEncoder(cms_buttonPropertiesName, properties);
}

void UiButtonStyle::decode(DataEncoder const & encoder)
{
	UiButtonStyleHelpers::decodeImage(encoder, "Image", *m_image);
	UiButtonStyleHelpers::decodeImage(encoder, "Hover Image", *m_hoverImage);
	DataEncoder properties;
	// Without that sub-encoder the four names stay as they were; the images are decoded either
	// way.
	if (encoder.getSubEncoder(cms_buttonPropertiesName, properties))
	{
		static_cast<void>(properties.getString(cms_textStyleField, m_textStyle));
		static_cast<void>(properties.getString(cms_hoverTextStyleField, m_hoverTextStyle));
		static_cast<void>(properties.getString(cms_hoverSoundField, m_hoverSound));
		static_cast<void>(properties.getString(cms_clickSoundField, m_clickSound));
	}
}

void UiButtonStyle::validate(CrcString const & domain, CrcString const & ownerName, CrcString const & elementName, bool const allowEmpty) const
{
	m_image->validate(domain, ownerName, elementName, allowEmpty);
	m_hoverImage->validate(domain, ownerName, elementName, allowEmpty);
	// One format serves both text styles, so the warning does not tell which of the two is
	// unknown.
	char const * const unknownTextStyle = "UiButtonStyle::validate(%s): '%s' uses unknown text style '%s'";
	UiButtonStyleHelpers::validateTextStyle(unknownTextStyle, ownerName, elementName, m_textStyle);
	UiButtonStyleHelpers::validateTextStyle(unknownTextStyle, ownerName, elementName, m_hoverTextStyle);
	UiButtonStyleHelpers::validateSound("UiButtonStyle::validate(%s): '%s' missing sound '%s' for hover", ownerName, elementName, m_hoverSound);
	UiButtonStyleHelpers::validateSound("UiButtonStyle::validate(%s): '%s' missing sound '%s' for click", ownerName, elementName, m_clickSound);
	// Apart from the file check above, the click sound also goes through
	// validateClickSoundRequired with its own key and message.
	UiButtonStyleHelpers::validateClickSoundRequired("ClientEngine/UiButtonStyle", "UiButtonStyle::validate(%s): '%s' missing click sound", ownerName, elementName, m_clickSound);
}

void UiButtonStyle::render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & position, Vector2d const & size, bool const pressed, UiText & text) const
{
	// While pressed, an empty hover image falls back to the normal image; the text style below
	// switches with pressed regardless of the hover image.
	UiImage const & image = pressed && !m_hoverImage->isEmpty() ? *m_hoverImage : *m_image;
	UiButtonStyleHelpers::drawImage(renderer, parameterInterface, suffix, image, position, size);
	// Without a label only the image is drawn.
	if (text.isEmpty())
		return;
	std::string const & label = text.getText(parameterInterface, suffix);
	// The centre is truncated toward zero: position (10, 20) and size (101, 40) give x =
	// int32(60.5) = 60 and y = 40.
	int32 const x = static_cast<int32>(position.x + size.x * 0.5f);
	int32 const y = static_cast<int32>(position.y + size.y * 0.5f);
	UiTextStyleTable::drawText(pressed ? m_hoverTextStyle : m_textStyle, renderer, x, y, label, UiRenderer::HA_center, UiRenderer::VA_center, 1.0f);
}

void UiButtonStyle::getImages(std::vector<std::shared_ptr<UiImage const>> & images) const
{
	// Both images are always appended, even an empty hover image.
	images.push_back(m_image);
	images.push_back(m_hoverImage);
}

void UiButtonStyle::getSourceSize(int & width, int & height) const
{
	// Only the normal image gives the source size.
	m_image->getSourceSize(width, height);
}

std::shared_ptr<UiImage> const & UiButtonStyle::getImage() const
{
	return m_image;
}

std::shared_ptr<UiImage> const & UiButtonStyle::getHoverImage() const
{
	return m_hoverImage;
}

CrcString const & UiButtonStyle::getTextStyleName() const
{
	return m_textStyle;
}

CrcString const & UiButtonStyle::getHoverTextStyleName() const
{
	return m_hoverTextStyle;
}

CrcString const & UiButtonStyle::getHoverSoundName() const
{
	return m_hoverSound;
}

CrcString const & UiButtonStyle::getClickSoundName() const
{
	return m_clickSound;
}
