#ifndef INCLUDED_ClientSkillPropertyTemplate_H
#define INCLUDED_ClientSkillPropertyTemplate_H

#include "shared/player/skill/SkillPropertyTemplate.h"

// The skill property template as the client binds it under "SKIL": the game library's data
// (none), making a ClientSkillProperty.
class ClientSkillPropertyTemplate : public SkillPropertyTemplate
{
public:
	// Binds "SKIL" again, under "SkillPropertyTemplate", to this kind; after the game library's set-up.
	static void install();

	using SkillPropertyTemplate::SkillPropertyTemplate;
	~ClientSkillPropertyTemplate() override;

	std::shared_ptr<Property> createProperty(Object & owner) const override;
};

#endif
