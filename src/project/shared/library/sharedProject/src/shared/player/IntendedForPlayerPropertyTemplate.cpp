#include "shared/player/IntendedForPlayerPropertyTemplate.h"

#include "shared/player/IntendedForPlayerProperty.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/property/PropertyTemplateList.h"

char const * const IntendedForPlayerPropertyTemplateNamespace::ms_className = "IntendedForPlayerPropertyTemplate";

void IntendedForPlayerPropertyTemplate::install()
{
	PropertyTemplateList::assignBinding(cms_tag, IntendedForPlayerPropertyTemplateNamespace::ms_className, static_cast<PropertyTemplateList::DefaultCreateFunction>(create),
		static_cast<PropertyTemplateList::CreateFunction>(create), false);
	ExitChain::add(remove, IntendedForPlayerPropertyTemplateNamespace::ms_className);
}

void IntendedForPlayerPropertyTemplate::remove()
{
	PropertyTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<PropertyTemplate> IntendedForPlayerPropertyTemplate::create()
{
	return std::make_shared<IntendedForPlayerPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> IntendedForPlayerPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<IntendedForPlayerPropertyTemplate>(fileName, reader);
}

IntendedForPlayerPropertyTemplate::IntendedForPlayerPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName)
{
}

IntendedForPlayerPropertyTemplate::IntendedForPlayerPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PropertyTemplateTemplate(fileName)
{
	load(reader);
}

Tag IntendedForPlayerPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> IntendedForPlayerPropertyTemplate::createProperty(Object & owner) const
{
	std::shared_ptr<PropertyTemplate const> const self = std::static_pointer_cast<PropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new IntendedForPlayerProperty(owner, self));
}

void IntendedForPlayerPropertyTemplate::reload()
{
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getName(), false, true);
	if (reader)
		load(*reader);
}

void IntendedForPlayerPropertyTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	if (reader.getCurrentTag() != cms_version)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(cms_version);
	reader.exitChunk();
	reader.exitForm();
}
