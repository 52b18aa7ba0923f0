/*
 * Holds the look of one checkbox and moves it between three places: the tagged form, through the
 * reader constructor and write; the DataEncoder tree, through encode and decode; and the screen,
 * through render. Both image pointers are non-null after any constructor, because the default and
 * reader constructors go through the four-argument one and its imageOrEmpty. The two names are
 * plain CrcStrings that only validate checks, against the text-style table, the file system and a
 * config key.
 */
#include "shared/userInterface/UiCheckboxStyle.h"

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

namespace UiCheckboxStyleNamespace
{
	Tag const cms_checkboxStyleFormTag = makeTag("CSTY");
	Tag const cms_checkboxStyleVersionTag = makeTag("0000");
	Tag const cms_checkboxStyleDataTag = makeTag("DATA");

	char const * const cms_checkboxTextStyleField = "TextStyle";
	char const * const cms_checkboxClickSoundField = "Click SoundTemplate";
	char const * const cms_checkboxPropertiesName = "CheckboxStyle Properties";
}

using namespace UiCheckboxStyleNamespace;

UiCheckboxStyle::UiCheckboxStyle() :
	UiCheckboxStyle(nullptr, nullptr, CrcString(), CrcString())
{
}

UiCheckboxStyle::UiCheckboxStyle(DataFileReadInterface & reader) :
	UiCheckboxStyle()
{
	// Delegating to the default constructor first means an unknown version tag leaves Empty images
	// and empty names once the version has been reported.
	reader.enterForm(cms_checkboxStyleFormTag);
	if (reader.getCurrentTag() == cms_checkboxStyleVersionTag)
	{
		reader.enterForm(cms_checkboxStyleVersionTag);
		// The read order, image, checked image, then text style and click sound in one DATA chunk,
		// must match write exactly.
		m_image = UiButtonStyleHelpers::readImage(reader);
		m_checkedImage = UiButtonStyleHelpers::readImage(reader);
		reader.enterChunk(cms_checkboxStyleDataTag);
		reader.readString(m_textStyle);
		reader.readString(m_clickSound);
		reader.exitChunk();
		reader.exitForm();
	}
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();
}

UiCheckboxStyle::UiCheckboxStyle(std::shared_ptr<UiImage> const & image, std::shared_ptr<UiImage> const & checkedImage, CrcString const & textStyle, CrcString const & clickSound) :
	m_image(UiButtonStyleHelpers::imageOrEmpty(image)),
	m_checkedImage(UiButtonStyleHelpers::imageOrEmpty(checkedImage)),
	m_textStyle(textStyle),
	m_clickSound(clickSound)
{
}

UiCheckboxStyle::~UiCheckboxStyle() = default;

void UiCheckboxStyle::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_checkboxStyleFormTag);
	writer.insertForm(cms_checkboxStyleVersionTag);
	m_image->save(writer);
	m_checkedImage->save(writer);
	writer.insertChunk(cms_checkboxStyleDataTag);
	writer.writeString(m_textStyle, cms_checkboxTextStyleField);
	writer.writeString(m_clickSound, cms_checkboxClickSoundField);
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}

void UiCheckboxStyle::encode(DataEncoder & encoder, CrcString const & domain) const
{
	UiButtonStyleHelpers::encodeImage(encoder, "Image", *m_image, domain);
	UiButtonStyleHelpers::encodeImage(encoder, "Checked Image", *m_checkedImage, domain);
	// Each image gets a sub-encoder of its own, while both names share one properties sub-encoder
	// that decode looks up under the same name.
	DataEncoder properties;
	UiButtonStyleHelpers::encodeTextStyle(properties, cms_checkboxTextStyleField, m_textStyle);
	UiButtonStyleHelpers::encodeSound(properties, cms_checkboxClickSoundField, m_clickSound);
	encoder.setSubEncoder(cms_checkboxPropertiesName, properties);
}

void UiCheckboxStyle::decode(DataEncoder const & encoder)
{
	// Decoding writes into the existing images, so anyone already holding these pointers, for
	// example from getImages, sees the change.
	UiButtonStyleHelpers::decodeImage(encoder, "Image", *m_image);
	UiButtonStyleHelpers::decodeImage(encoder, "Checked Image", *m_checkedImage);
	DataEncoder properties;
	if (encoder.getSubEncoder(cms_checkboxPropertiesName, properties))
	{
		// The results of getString are thrown away, so a missing field does not end decode.
		static_cast<void>(properties.getString(cms_checkboxTextStyleField, m_textStyle));
		static_cast<void>(properties.getString(cms_checkboxClickSoundField, m_clickSound));
	}
}

void UiCheckboxStyle::validate(CrcString const & domain, CrcString const & ownerName, CrcString const & elementName, bool const allowEmpty) const
{
	// The image goes through UiImage::validate, and the names go to the shared helpers, whose
	// formats take the owner name as the first %s.
	m_image->validate(domain, ownerName, elementName, allowEmpty);
	UiButtonStyleHelpers::validateTextStyle("UiCheckboxStyle::validate(%s): '%s' uses unknown text style '%s'", ownerName, elementName, m_textStyle);
	UiButtonStyleHelpers::validateSound("UiCheckboxStyle::validate(%s): '%s' missing sound '%s' for click", ownerName, elementName, m_clickSound);
	// The helper looks up requireClickSoundTemplate in this section, so the missing-click-sound
	// warning stays off unless that key is true.
	UiButtonStyleHelpers::validateClickSoundRequired("ClientEngine/UiCheckboxStyle", "UiCheckboxStyle::validate(%s): '%s' missing click sound", ownerName, elementName, m_clickSound);
}

void UiCheckboxStyle::render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & position, Vector2d const & size, bool const checked, UiText & text) const
{
	UiButtonStyleHelpers::drawImage(renderer, parameterInterface, suffix, checked ? *m_checkedImage : *m_image, position, size);
	if (text.isEmpty())
		return;
	std::string const & label = text.getText(parameterInterface, suffix);
	// The label is anchored at the box's right edge, halfway down, and cut to whole pixels: a box
	// at (10.5, 20) of size (16, 16) gives x 26 and y 28. The text is left-aligned and vertically
	// centred on that point.
	int32 const x = static_cast<int32>(position.x + size.x);
	int32 const y = static_cast<int32>(position.y + size.y * 0.5f);
	UiTextStyleTable::drawText(m_textStyle, renderer, x, y, label, UiRenderer::HA_left, UiRenderer::VA_center, 1.0f);
}

void UiCheckboxStyle::getImages(std::vector<std::shared_ptr<UiImage const>> & images) const
{
	images.push_back(m_image);
	images.push_back(m_checkedImage);
}

void UiCheckboxStyle::getSourceSize(int & width, int & height) const
{
	// The source size is taken from the unchecked image.
	m_image->getSourceSize(width, height);
}

std::shared_ptr<UiImage> const & UiCheckboxStyle::getImage() const
{
	return m_image;
}

std::shared_ptr<UiImage> const & UiCheckboxStyle::getCheckedImage() const
{
	return m_checkedImage;
}

CrcString const & UiCheckboxStyle::getTextStyleName() const
{
	return m_textStyle;
}

CrcString const & UiCheckboxStyle::getClickSoundName() const
{
	return m_clickSound;
}
