/*
 * Builds the template of the intended-for-player property. Its file holds only an empty version
 * chunk, and each property it creates keeps a shared pointer back to this template. install
 * registers the class by name with PropertyTemplateKind, and reload reads the file again through
 * the same static load.
 */
#include "shared/player/IntendedForPlayerPropertyTemplate.h"

#include "shared/core/PropertyTemplateKind.h"
#include "shared/player/IntendedForPlayerProperty.h"

char const * const IntendedForPlayerPropertyTemplateNamespace::ms_className = "IntendedForPlayerPropertyTemplate";

void IntendedForPlayerPropertyTemplate::install()
{
	PropertyTemplateKind::installBinding<IntendedForPlayerPropertyTemplate>(IntendedForPlayerPropertyTemplateNamespace::ms_className);
}

std::shared_ptr<PropertyTemplate> IntendedForPlayerPropertyTemplate::create()
{
	// The default template has an empty name; it carries no data, so nothing else needs to be set.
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
	// shared_from_this needs the template to be owned by a shared_ptr already, and both create
	// functions make one; each property keeps the template alive through this pointer.
	std::shared_ptr<PropertyTemplate const> const self = std::static_pointer_cast<PropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new IntendedForPlayerProperty(owner, self));
}

void IntendedForPlayerPropertyTemplate::reload()
{
	// load is static, so its address can be passed along with the template's file name.
	PropertyTemplateKind::reload(getName(), &load);
}

void IntendedForPlayerPropertyTemplate::load(DataFileReadInterface & reader)
{
	// The empty lambda is the chunk's body reader: the version chunk has no fields to read.
	PropertyTemplateKind::readVersionChunk(reader, cms_tag, cms_version, [] {});
}
