#ifndef INCLUDED_MinimapDisplayPropertyTemplate_H
#define INCLUDED_MinimapDisplayPropertyTemplate_H

#include "shared/math/PackedArgb.h"
#include "shared/property/PropertyTemplate.h"

class DataFileReadInterface;

namespace MinimapDisplayPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// How the minimap shows an object of the template: the user-interface colour it is drawn in,
// or hidden. Data on the object template alone: objects get no property from it.
//
//   FORM "MDPT" > FORM "0000" > CHUNK "DATA": string colour name
//                 FORM "0001" > CHUNK "DATA": string colour name, bool hidden
class MinimapDisplayPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("MDPT"), &MinimapDisplayPropertyTemplateNamespace::ms_className, makeTag("0001")>
{
public:
	// Binds "MDPT" in the property template list; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> createDefault();
	static std::shared_ptr<PropertyTemplate> createFromFile(CrcString const & fileName, DataFileReadInterface & reader);

	explicit MinimapDisplayPropertyTemplate(CrcString const & fileName);
	MinimapDisplayPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~MinimapDisplayPropertyTemplate() override;

	// Warns of a colour name the colour table lacks.
	void validate() const override;
	// Reads the file again by name.
	void reload() override;
	Tag getBasePropertyTag() const override;
	// Always empty.
	std::shared_ptr<Property> createProperty(Object & owner) const override;

	// The colour table's colour of the name (its empty entry for a name it lacks).
	PackedArgb getColor() const;
	CrcString const & getColorName() const;
	bool isHidden() const;

private:
	static void remove();
	void load(DataFileReadInterface & reader);

	CrcString m_colorName;
	bool m_hidden;
};

#endif
