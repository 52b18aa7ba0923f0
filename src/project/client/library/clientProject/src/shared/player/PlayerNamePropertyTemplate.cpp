/*
 * Reads and holds the look of the overhead player name. The file constructor first sets the
 * defaults and then calls load, which reads the "PNPT" form over them. reload reopens the file by
 * name and runs the same load over the current values. load resets nothing before reading, so an
 * older version keeps the earlier height offset and guild icons: the defaults on a first read, or
 * the previous values on a reload. createProperty gives each new PlayerNameProperty a shared
 * pointer to this template, which keeps the template alive as long as any of its properties.
 */
#include "shared/player/PlayerNamePropertyTemplate.h"

#include "shared/player/PlayerNameProperty.h"

#include "shared/core/PropertyTemplateKind.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiTextStyleTable.h"

char const * const PlayerNamePropertyTemplateNamespace::ms_className = "PlayerNamePropertyTemplate";

namespace
{
	// Position i stands for version number i + 2, so "0002" is 2 and "0005" is 5; load compares
	// against these numbers to decide which fields the file holds.
	Tag const cs_versions[] = {makeTag("0002"), makeTag("0003"), makeTag("0004"), makeTag("0005")};
	Tag const cs_dataTag = makeTag("DATA");
	int32 const cs_defaultIndicatorSize = 4;
}

void PlayerNamePropertyTemplate::install()
{
	PropertyTemplateKind::installBinding<PlayerNamePropertyTemplate>(PlayerNamePropertyTemplateNamespace::ms_className);
}

std::shared_ptr<PropertyTemplate> PlayerNamePropertyTemplate::create()
{
	return std::make_shared<PlayerNamePropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> PlayerNamePropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<PlayerNamePropertyTemplate>(fileName, reader);
}

PlayerNamePropertyTemplate::PlayerNamePropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_textStyle(UiTextStyleTable::cms_defaultStyleName),
	m_indicatorImage(std::make_shared<UiImage>()),
	m_indicatorSize(cs_defaultIndicatorSize),
	m_heightOffset(0.0f),
	m_sameGuildIcon(std::make_shared<UiImage>()),
	m_otherGuildIcon(std::make_shared<UiImage>())
{
}

PlayerNamePropertyTemplate::PlayerNamePropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PlayerNamePropertyTemplate(fileName)
{
	load(reader);
}

PlayerNamePropertyTemplate::~PlayerNamePropertyTemplate() = default;

Tag PlayerNamePropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> PlayerNamePropertyTemplate::createProperty(Object & owner) const
{
	// shared_from_this needs the template to be owned by a shared_ptr, which both create functions
	// ensure by using make_shared.
	std::shared_ptr<PlayerNamePropertyTemplate const> const self = std::static_pointer_cast<PlayerNamePropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new PlayerNameProperty(owner, self));
}

void PlayerNamePropertyTemplate::reload()
{
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getName(), false, true);
	// When the file cannot be opened, every value stays as it was.
	if (reader)
		load(*reader);
}

CrcString const & PlayerNamePropertyTemplate::getTextStyle() const
{
	return m_textStyle;
}

std::shared_ptr<UiImage> const & PlayerNamePropertyTemplate::getIndicatorImage() const
{
	return m_indicatorImage;
}

int32 PlayerNamePropertyTemplate::getIndicatorSize() const
{
	return m_indicatorSize;
}

float PlayerNamePropertyTemplate::getHeightOffset() const
{
	return m_heightOffset;
}

std::shared_ptr<UiImage> const & PlayerNamePropertyTemplate::getSameGuildIcon() const
{
	return m_sameGuildIcon;
}

std::shared_ptr<UiImage> const & PlayerNamePropertyTemplate::getOtherGuildIcon() const
{
	return m_otherGuildIcon;
}

void PlayerNamePropertyTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	int number = 0;
	// Example: a current tag of "0004" matches at i = 2, so number becomes 4. A tag that matches
	// nothing leaves number at 0.
	for (int i = 0; i < 4; ++i)
		if (version == cs_versions[i])
			number = i + 2;
	if (number == 0)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);

	reader.enterChunk(cs_dataTag);
	reader.readString(m_textStyle);
	// Versions "0002" to "0004" hold an extra string here. It must still be read and thrown away,
	// or the fields after it would be read from the wrong place.
	if (number < 5)
	{
		std::string obsolete;
		reader.readString(obsolete);
	}
	m_indicatorSize = reader.readInt32();
	// The height offset exists from "0003" on; before that, the previous value stays.
	if (number >= 3)
		m_heightOffset = reader.readFloat();
	reader.exitChunk();

	// The image forms follow the DATA chunk inside the version form, in a fixed order: the
	// indicator first, then from "0004" the same-guild icon and then the other-guild icon.
	m_indicatorImage = std::make_shared<UiImage>(reader);
	if (number >= 4)
	{
		m_sameGuildIcon = std::make_shared<UiImage>(reader);
		m_otherGuildIcon = std::make_shared<UiImage>(reader);
	}
	// The two exits match, in reverse order, the entry into the version form and the entry into
	// "PNPT".
	reader.exitForm();
	reader.exitForm();
}
