#ifndef INCLUDED_AbilityPropertyTemplate_H
#define INCLUDED_AbilityPropertyTemplate_H

#include "shared/core/CrcString.h"
#include "shared/property/PropertyTemplate.h"

#include <memory>
#include <vector>

class AbilityTemplate;
class DataFileReadInterface;

namespace AbilityPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// Gives an object its ability property (tag "ABTP") and the abilities every object of the
// template starts with (a name listed twice is held twice):
//
//   FORM "ABTP" > CHUNK "0001" {ability template file names, to the end of the chunk}
class AbilityPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("ABTP"), &AbilityPropertyTemplateNamespace::ms_className, makeTag("0001")>
{
public:
	// Binds "ABTP"; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit AbilityPropertyTemplate(CrcString const & fileName);
	AbilityPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~AbilityPropertyTemplate() override;

	// Reads the file again by name; a missing file is fatal.
	void reload() override;
	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;

	std::vector<std::shared_ptr<AbilityTemplate const>> const & getAbilityTemplates() const;
	// Appends the listed templates' file names, in list order.
	void getAbilityNames(std::vector<CrcString> & names) const;

private:
	void load(DataFileReadInterface & reader);

	std::vector<std::shared_ptr<AbilityTemplate const>> m_abilityTemplates;
};

#endif
