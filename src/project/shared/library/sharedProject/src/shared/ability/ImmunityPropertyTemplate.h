#ifndef INCLUDED_ImmunityPropertyTemplate_H
#define INCLUDED_ImmunityPropertyTemplate_H

#include "shared/core/CrcString.h"
#include "shared/property/PropertyTemplate.h"

#include <vector>

class DataFileReadInterface;

namespace ImmunityPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// The names of an object's immunities:
//
//   FORM "IMMP" > CHUNK "0000" (one string per name until the chunk ends)
//
// The list is searched by bisection as stored, so a file lists the names in ascending
// CrcString order (CRC, then text); the reader does not sort them.
class ImmunityPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("IMMP"), &ImmunityPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	// Binds "IMMP" in the property template list; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit ImmunityPropertyTemplate(CrcString const & fileName);
	ImmunityPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Reads the file again by name, from an empty list; a missing file is fatal.
	void reload() override;

	std::vector<CrcString> const & getImmunities() const;
	bool hasImmunity(CrcString const & immunity) const;

private:
	void load(DataFileReadInterface & reader);

	std::vector<CrcString> m_immunities;
};

#endif
