#ifndef INCLUDED_SkillPropertyTemplate_H
#define INCLUDED_SkillPropertyTemplate_H

#include "shared/property/PropertyTemplate.h"

class DataFileReadInterface;

namespace SkillPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// The template of the skill property, which carries no data:
//
//   FORM "SKIL" > CHUNK "0000" (empty)
//
// The client binds its own subclass under the same tag and class name once it has one.
class SkillPropertyTemplate : public PropertyTemplateTemplate<makeTag("SKIL"), &SkillPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	// Binds "SKIL" in the property template list; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit SkillPropertyTemplate(CrcString const & fileName);
	SkillPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Reads the file again by name; a missing file is fatal.
	void reload() override;

protected:
	static void load(DataFileReadInterface & reader);
};

#endif
