/*
 * Registers the team template kind and builds TeamProperty objects that point back to their
 * template. The template reads only an empty version chunk. Both create overloads build through
 * make_shared, and the reading constructor loads at once.
 */
#include "shared/player/TeamPropertyTemplate.h"

#include "shared/core/PropertyTemplateKind.h"
#include "shared/player/TeamProperty.h"

char const * const TeamPropertyTemplateNamespace::ms_className = "TeamPropertyTemplate";

void TeamPropertyTemplate::install()
{
	PropertyTemplateKind::installBinding<TeamPropertyTemplate>(TeamPropertyTemplateNamespace::ms_className);
}

std::shared_ptr<PropertyTemplate> TeamPropertyTemplate::create()
{
	// An empty file name, for a template not read from a file.
	return std::make_shared<TeamPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> TeamPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<TeamPropertyTemplate>(fileName, reader);
}

TeamPropertyTemplate::TeamPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName)
{
}

TeamPropertyTemplate::TeamPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PropertyTemplateTemplate(fileName)
{
	load(reader);
}

Tag TeamPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> TeamPropertyTemplate::createProperty(Object & owner) const
{
	// shared_from_this needs this template to be owned by a shared_ptr already, which both create
	// overloads ensure through make_shared.
	std::shared_ptr<PropertyTemplate const> const self = std::static_pointer_cast<PropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new TeamProperty(owner, self));
}

void TeamPropertyTemplate::reload()
{
	PropertyTemplateKind::reload(getName(), &load);
}

void TeamPropertyTemplate::load(DataFileReadInterface & reader)
{
	// The empty lambda reads nothing, since the version chunk has no fields.
	PropertyTemplateKind::readVersionChunk(reader, cms_tag, cms_version, [] {});
}
