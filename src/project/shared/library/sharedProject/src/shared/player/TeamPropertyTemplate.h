#ifndef INCLUDED_TeamPropertyTemplate_H
#define INCLUDED_TeamPropertyTemplate_H

#include "shared/property/PropertyTemplate.h"

class DataFileReadInterface;

namespace TeamPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// The template of the team property, which carries no data:
//
//   FORM "TEAM" > CHUNK "0000" (empty)
//
// The client's set-up binds its own subclass under the same tag and class name later.
class TeamPropertyTemplate : public PropertyTemplateTemplate<makeTag("TEAM"), &TeamPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	// Binds "TEAM" in the property template list; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit TeamPropertyTemplate(CrcString const & fileName);
	TeamPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Reads the file again by name; a missing file is fatal.
	void reload() override;

protected:
	static void load(DataFileReadInterface & reader);
};

#endif
