#ifndef INCLUDED_PlayerPropertyTemplate_H
#define INCLUDED_PlayerPropertyTemplate_H

#include "shared/core/Types.h"
#include "shared/data/Tag.h"

#include <map>
#include <memory>
#include <string>

class Object;
class PropertyTemplate;
class Skill;

// The player property's template, found among an object template's property templates by its
// tag "PLAY": the texts shown for kill counts and the advancement row of each level. The
// template that reads them from its file installs its implementation here; until then no
// template has kill texts and no level grants a skill.
class PlayerPropertyTemplate
{
public:
	static Tag const cms_tag = makeTag("PLAY");

	// An advancement row: the skill granted at its level, if any.
	struct AdvancementData
	{
		std::shared_ptr<Skill const> skill;
	};

	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual std::map<int32, std::string> const & getKillMessages(PropertyTemplate const & propertyTemplate) const = 0;
		virtual AdvancementData getAdvancementData(PropertyTemplate const & propertyTemplate, int level) const = 0;
	};

	// Not owned: whoever installs it takes it out again (null) before it dies.
	static void install(Implementation const * implementation);

	// The first property template of the object's template with the tag; null when the object
	// has no template or its template has none.
	static std::shared_ptr<PropertyTemplate const> find(Object const & object);
	// By kill count.
	static std::map<int32, std::string> const & getKillMessages(PropertyTemplate const & propertyTemplate);
	static AdvancementData getAdvancementData(PropertyTemplate const & propertyTemplate, int level);
};

#endif
