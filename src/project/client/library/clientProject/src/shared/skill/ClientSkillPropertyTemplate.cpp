/*
 * Makes the game library's skill property template build ClientSkillProperty: install rebinds the
 * skill template's class name to this class, and createProperty passes this template and the owner
 * to the shared creation helper.
 */
#include "shared/skill/ClientSkillPropertyTemplate.h"

#include "shared/property/ClientPropertyTemplateKind.h"
#include "shared/skill/ClientSkillProperty.h"

void ClientSkillPropertyTemplate::install()
{
	ClientPropertyTemplateKind::rebind<ClientSkillPropertyTemplate>(SkillPropertyTemplateNamespace::ms_className);
}

ClientSkillPropertyTemplate::~ClientSkillPropertyTemplate() = default;

std::shared_ptr<Property> ClientSkillPropertyTemplate::createProperty(Object & owner) const
{
	return ClientPropertyTemplateKind::createProperty<ClientSkillProperty>(*this, owner);
}
