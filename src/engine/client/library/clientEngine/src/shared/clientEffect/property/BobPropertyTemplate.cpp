/*
 * Binds the "BOBP" template to the property template list and reads up to six optional sine
 * channels from its file. It makes a bob property for an object only when install turned that on.
 * A reload reads the file again into the same channel array. Properties read the template's
 * channels on every alter, so they see the new values on their next frame.
 */
#include "shared/clientEffect/property/BobPropertyTemplate.h"

#include "shared/clientEffect/property/BobProperty.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/math/Math.h"
#include "shared/property/PropertyTemplateList.h"

char const * const BobPropertyTemplateNamespace::ms_className = "BobPropertyTemplate";

namespace BobPropertyTemplateNamespace
{
	Tag const cms_bobPropertyTemplateBaseTag = makeTag("MOTN");
	// Indexed by the channel enum, so this order must match C_xOffset through C_roll. load reads
	// the chunks in this order.
	Tag const cms_bobPropertyTemplateChannelTags[BobPropertyTemplate::C_count] = {makeTag("XOFF"), makeTag("YOFF"), makeTag("ZOFF"), makeTag("YAW_"), makeTag("PITC"), makeTag("ROLL")};

	// A process-wide switch set by install. Until then it is off, so createProperty returns null
	// and the template only loads data.
	bool ms_bobPropertyTemplateCreateProperties = false;
}

using namespace BobPropertyTemplateNamespace;

void BobPropertyTemplate::install(bool const createProperties)
{
	// A client engine over a shared engine without its object systems has no properties.
	if (!PropertyTemplateList::isInstalled())
		return;
	ms_bobPropertyTemplateCreateProperties = createProperties;
	PropertyTemplateList::assignBinding(cms_tag, BobPropertyTemplateNamespace::ms_className, create, create, false);
	ExitChain::add(remove, BobPropertyTemplateNamespace::ms_className);
}

void BobPropertyTemplate::remove()
{
	PropertyTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<PropertyTemplate> BobPropertyTemplate::create()
{
	return std::make_shared<BobPropertyTemplate>();
}

std::shared_ptr<PropertyTemplate> BobPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<BobPropertyTemplate>(fileName, reader);
}

BobPropertyTemplate::BobPropertyTemplate() :
	PropertyTemplateTemplate(CrcString()),
	m_channels()
{
}

BobPropertyTemplate::BobPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PropertyTemplateTemplate(fileName),
	m_channels()
{
	load(reader);
}

Tag BobPropertyTemplate::getBasePropertyTag() const
{
	return cms_bobPropertyTemplateBaseTag;
}

std::shared_ptr<Property> BobPropertyTemplate::createProperty(Object & owner) const
{
	if (!ms_bobPropertyTemplateCreateProperties)
		return nullptr;
	std::shared_ptr<BobPropertyTemplate const> const self = std::static_pointer_cast<BobPropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new BobProperty(owner, self));
}

void BobPropertyTemplate::reload()
{
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getName(), false, true);
	load(*reader);
}

BobPropertyTemplate::Channels const & BobPropertyTemplate::getChannels() const
{
	return m_channels;
}

void BobPropertyTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	// Any other version is reported, and reading still goes on into a "0000" form.
	if (reader.getCurrentTag() != cms_version)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_version);
	for (int channel = 0; channel < C_count; ++channel)
	{
		// Skipping on false happens before the channel's values are touched, so none of its three
		// floats change.
		if (!reader.enterChunk(cms_bobPropertyTemplateChannelTags[channel], true))
			continue;
		BobChannel & values = m_channels[static_cast<size_t>(channel)];
		values.phase = reader.readFloat();
		values.frequency = reader.readFloat();
		values.amplitude = reader.readFloat();
		// Channels from C_yaw on are rotations and are stored in radians, so an amplitude of 10
		// degrees becomes about 0.1745. Phase and frequency are kept as read.
		if (channel >= C_yaw)
			values.amplitude = Math::degreesToRadians(values.amplitude);
		reader.exitChunk();
	}
	reader.exitForm();
	reader.exitForm();
}
