#ifndef INCLUDED_GoalPropertyTemplate_H
#define INCLUDED_GoalPropertyTemplate_H

#include "shared/property/PropertyTemplate.h"

class DataFileReadInterface;

namespace GoalPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// The template that gives a player object its goal state; it carries no data:
//
//   FORM "GOLP" > CHUNK "0000" (empty)
//
// It makes no property here: the client binds its own subclass to the tag.
class GoalPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("GOLP"), &GoalPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	// Binds "GOLP" in the property template list; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit GoalPropertyTemplate(CrcString const & fileName);
	GoalPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	Tag getBasePropertyTag() const override;
	// Empty.
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Warns unless the object template also has the player property's template ("PLAY").
	void validateForObjectTemplate(ObjectTemplate const & objectTemplate) const override;
	// Reads the file again by name; a missing file is fatal.
	void reload() override;

private:
	static void load(DataFileReadInterface & reader);
};

#endif
