/*
 * Describes how overhead texts are placed, styled and timed, and creates an OverheadTextProperty
 * that shares the template it was made from. install registers the "OVER" tag with the property
 * template list, along with two factories (empty, or read from a file) and a default file. The
 * exit chain later removes the registration. Each template starts from fixed defaults, and loading
 * a file overwrites them. reload rereads the template's own file over the current values.
 */
#include "shared/clientEffect/property/OverheadTextPropertyTemplate.h"

#include "shared/clientEffect/property/OverheadTextProperty.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/property/PropertyTemplateList.h"

char const * const OverheadTextPropertyTemplateNamespace::ms_className = "OverheadTextPropertyTemplate";

namespace OverheadTextPropertyTemplateNamespace
{
	// The older layout, still accepted: it lacks the height offset.
	Tag const cms_overheadTextPropertyTemplateVersion0001 = makeTag("0001");
}

using namespace OverheadTextPropertyTemplateNamespace;

char const * const OverheadTextPropertyTemplate::cms_defaultFileName = "property/overheadtext/default.otp";

void OverheadTextPropertyTemplate::install()
{
	// A client engine over a shared engine without its object systems has no properties.
	if (!PropertyTemplateList::isInstalled())
		return;
	// The final false goes straight to the property template list; its meaning is decided there.
	PropertyTemplateList::assignExternalPropertyTemplateBinding(cms_tag, OverheadTextPropertyTemplateNamespace::ms_className, create, create, CrcString(cms_defaultFileName), false);
	ExitChain::add(remove, OverheadTextPropertyTemplateNamespace::ms_className);
}

void OverheadTextPropertyTemplate::remove()
{
	PropertyTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<PropertyTemplate> OverheadTextPropertyTemplate::create()
{
	return std::make_shared<OverheadTextPropertyTemplate>();
}

std::shared_ptr<PropertyTemplate> OverheadTextPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<OverheadTextPropertyTemplate>(fileName, reader);
}

// Delegates so the unnamed template gets the same defaults as a named one.
OverheadTextPropertyTemplate::OverheadTextPropertyTemplate() :
	OverheadTextPropertyTemplate(CrcString())
{
}

// These defaults survive wherever a file leaves a field unread, as the older version does with the
// height offset.
OverheadTextPropertyTemplate::OverheadTextPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_heightOffset(2.0f),
	m_textStyleName(UiTextStyleTable::cms_defaultStyleName),
	m_pixelOffset(0),
	m_lineSpacing(0),
	m_textLifetime(1.0f),
	m_fadeTime(1.0f),
	m_riseSpeed(10.0f)
{
}

OverheadTextPropertyTemplate::OverheadTextPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	OverheadTextPropertyTemplate(fileName)
{
	// Loaded after the delegated constructor has set the defaults, so every field starts from a
	// known value.
	load(reader);
}

Tag OverheadTextPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> OverheadTextPropertyTemplate::createProperty(Object & owner) const
{
	// shared_from_this needs the template to already be owned by a shared pointer. The create
	// factories use make_shared, so it is. The property then holds the template alive.
	std::shared_ptr<OverheadTextPropertyTemplate const> const self = std::static_pointer_cast<OverheadTextPropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new OverheadTextProperty(owner, self));
}

void OverheadTextPropertyTemplate::reload()
{
	// Rereads the template's own file; fields the file does not set keep their current values.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getName(), false, true);
	load(*reader);
}

float OverheadTextPropertyTemplate::getHeightOffset() const
{
	return m_heightOffset;
}

CrcString const & OverheadTextPropertyTemplate::getTextStyleName() const
{
	return m_textStyleName;
}

int32 OverheadTextPropertyTemplate::getPixelOffset() const
{
	return m_pixelOffset;
}

int32 OverheadTextPropertyTemplate::getLineSpacing() const
{
	return m_lineSpacing;
}

float OverheadTextPropertyTemplate::getTextLifetime() const
{
	return m_textLifetime;
}

float OverheadTextPropertyTemplate::getFadeTime() const
{
	return m_fadeTime;
}

float OverheadTextPropertyTemplate::getRiseSpeed() const
{
	return m_riseSpeed;
}

void OverheadTextPropertyTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	// Any version other than these two is reported, and reading goes on with the tag found.
	if (version != cms_version && version != cms_overheadTextPropertyTemplateVersion0001)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(version);
	// Only the current version carries the height offset. Under "0001" it keeps its current value:
	// 2 on a first load, or whatever an earlier load set.
	if (version == cms_version)
		m_heightOffset = reader.readFloat();
	// These reads must follow the file's field order exactly; both versions share the order from
	// here on.
	reader.readString(m_textStyleName);
	m_pixelOffset = reader.readInt32();
	m_lineSpacing = reader.readInt32();
	m_textLifetime = reader.readFloat();
	m_fadeTime = reader.readFloat();
	m_riseSpeed = reader.readFloat();
	reader.exitChunk();
	reader.exitForm();
}
