/*
 * Binds the animation property's template to its tag, reads its one int32 from a data file and
 * creates an AnimationProperty for each owner. Each property is handed a shared reference to the
 * template.
 */
#include "shared/animation/AnimationPropertyTemplate.h"

#include "shared/animation/AnimationProperty.h"
#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/property/PropertyTemplateList.h"

char const * const AnimationPropertyTemplateNamespace::ms_className = "AnimationPropertyTemplate";

namespace AnimationPropertyTemplateNamespace
{
	Tag const cms_animationPropertyDataTag = makeTag("DATA");
}

using namespace AnimationPropertyTemplateNamespace;

void AnimationPropertyTemplate::install()
{
	// Both creators are registered: the default one without a file and the one that reads a file.
	PropertyTemplateList::assignBinding(cms_tag, ms_className, create, create, false);
	ExitChain::add(remove, ms_className);
}

void AnimationPropertyTemplate::remove()
{
	PropertyTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<PropertyTemplate> AnimationPropertyTemplate::create()
{
	return std::make_shared<AnimationPropertyTemplate>();
}

std::shared_ptr<PropertyTemplate> AnimationPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<AnimationPropertyTemplate>(fileName, reader);
}

// Without a file the value stays 1.
AnimationPropertyTemplate::AnimationPropertyTemplate() :
	PropertyTemplateTemplate(CrcString()),
	m_value(1)
{
}

AnimationPropertyTemplate::AnimationPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PropertyTemplateTemplate(fileName),
	m_value(1)
{
	load(reader);
}

Tag AnimationPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> AnimationPropertyTemplate::createProperty(Object & owner) const
{
	// shared_from_this needs the template to be owned by a shared_ptr, as both create functions
	// make it; the property then keeps the template alive.
	std::shared_ptr<PropertyTemplate const> const self = std::static_pointer_cast<PropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new AnimationProperty(owner, self));
}

void AnimationPropertyTemplate::reload()
{
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getName(), false, true);
	// Loading again overwrites the value in place.
	load(*reader);
}

int32 AnimationPropertyTemplate::getValue() const
{
	return m_value;
}

void AnimationPropertyTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	// An unexpected version tag is reported before the version form is entered.
	if (reader.getCurrentTag() != cms_version)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_version);
	reader.enterChunk(cms_animationPropertyDataTag);
	m_value = reader.readInt32();
	// The chunk and the forms are exited in the reverse order of entry.
	reader.exitChunk();
	reader.exitForm();
	reader.exitForm();
}
