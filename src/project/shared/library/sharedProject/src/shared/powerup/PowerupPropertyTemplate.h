#ifndef INCLUDED_PowerupPropertyTemplate_H
#define INCLUDED_PowerupPropertyTemplate_H

#include "shared/core/CrcString.h"
#include "shared/property/PropertyTemplate.h"

#include <vector>

class DataFileReadInterface;

namespace PowerupPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// What power-up objects carry in their object templates. The zone server uses its values; the
// client reads it so that object templates load and count as server-relevant, and makes no
// property from it.
//
//   FORM "POWP" > CHUNK "0000": float, float, then strings until the chunk ends (the names)
class PowerupPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("POWP"), &PowerupPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	// Binds "POWP" in the property template list and marks it a server tag; the exit chain
	// unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit PowerupPropertyTemplate(CrcString const & fileName);
	PowerupPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	float getFirstFloat() const;
	float getSecondFloat() const;
	std::vector<CrcString> const & getNames() const;

	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Reads the file again by name; the names become the file's. A missing file is fatal.
	void reload() override;

private:
	void load(DataFileReadInterface & reader);

	float m_firstFloat;
	float m_secondFloat;
	std::vector<CrcString> m_names;
};

#endif
