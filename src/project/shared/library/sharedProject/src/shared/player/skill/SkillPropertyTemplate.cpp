/*
 * Binds the skill property template under its class name and builds it either empty or from a file
 * whose only chunk is its version. It creates SkillProperty instances that each keep a shared
 * pointer back to this template.
 */
#include "shared/player/skill/SkillPropertyTemplate.h"

#include "shared/core/PropertyTemplateKind.h"
#include "shared/player/skill/SkillProperty.h"

char const * const SkillPropertyTemplateNamespace::ms_className = "SkillPropertyTemplate";

void SkillPropertyTemplate::install()
{
	PropertyTemplateKind::installBinding<SkillPropertyTemplate>(SkillPropertyTemplateNamespace::ms_className);
}

std::shared_ptr<PropertyTemplate> SkillPropertyTemplate::create()
{
	return std::make_shared<SkillPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> SkillPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<SkillPropertyTemplate>(fileName, reader);
}

SkillPropertyTemplate::SkillPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName)
{
}

SkillPropertyTemplate::SkillPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PropertyTemplateTemplate(fileName)
{
	load(reader);
}

Tag SkillPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> SkillPropertyTemplate::createProperty(Object & owner) const
{
	// shared_from_this needs the template to be owned by a shared_ptr already, which both create
	// functions ensure through make_shared.
	std::shared_ptr<PropertyTemplate const> const self = std::static_pointer_cast<PropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new SkillProperty(owner, self));
}

void SkillPropertyTemplate::reload()
{
	PropertyTemplateKind::reload(getName(), &load);
}

void SkillPropertyTemplate::load(DataFileReadInterface & reader)
{
	// The empty lambda reads nothing because the version chunk carries no data.
	PropertyTemplateKind::readVersionChunk(reader, cms_tag, cms_version, [] {});
}
