#ifndef INCLUDED_AbilityEffectPropertyTemplate_H
#define INCLUDED_AbilityEffectPropertyTemplate_H

#include "shared/core/CrcString.h"
#include "shared/property/PropertyTemplate.h"

#include <memory>
#include <vector>

class AbilityEffectTemplate;
class DataFileReadInterface;

namespace AbilityEffectPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// Gives an object its ability effect property (tag "AETP") and names the effects the object
// carries from the moment it enters the world:
//
//   FORM "AETP" > CHUNK "0000" {effect template file names, to the end of the chunk}
class AbilityEffectPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("AETP"), &AbilityEffectPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	// Binds "AETP"; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit AbilityEffectPropertyTemplate(CrcString const & fileName);
	AbilityEffectPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~AbilityEffectPropertyTemplate() override;

	// Reads the file again by name; a missing file is fatal.
	void reload() override;
	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;

	std::vector<std::shared_ptr<AbilityEffectTemplate const>> const & getAbilityEffectTemplates() const;

private:
	void load(DataFileReadInterface & reader);

	std::vector<std::shared_ptr<AbilityEffectTemplate const>> m_abilityEffectTemplates;
};

#endif
