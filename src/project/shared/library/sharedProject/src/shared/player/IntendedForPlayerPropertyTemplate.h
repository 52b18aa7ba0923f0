#ifndef INCLUDED_IntendedForPlayerPropertyTemplate_H
#define INCLUDED_IntendedForPlayerPropertyTemplate_H

#include "shared/property/PropertyTemplate.h"

class DataFileReadInterface;

namespace IntendedForPlayerPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// The template of the intended-for-player property, which carries no data:
//
//   FORM "IFPP" > CHUNK "0000" (empty)
class IntendedForPlayerPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("IFPP"), &IntendedForPlayerPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	// Binds "IFPP" in the property template list; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit IntendedForPlayerPropertyTemplate(CrcString const & fileName);
	IntendedForPlayerPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Reads the file again by name; a missing file is fatal.
	void reload() override;

private:
	static void load(DataFileReadInterface & reader);
};

#endif
