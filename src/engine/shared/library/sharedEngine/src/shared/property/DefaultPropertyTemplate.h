#ifndef INCLUDED_DefaultPropertyTemplate_H
#define INCLUDED_DefaultPropertyTemplate_H

#include "shared/property/PropertyTemplate.h"

class DataFileReadInterface;

namespace DefaultPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// What stands in for a property template file that does not exist: an empty form "DFLT"
// that makes no property, so an object template naming a missing file gets nothing for it.
class DefaultPropertyTemplate : public PropertyTemplateTemplate<makeTag("DFLT"), &DefaultPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	DefaultPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
};

#endif
