#ifndef INCLUDED_TargetPropertyTemplate_H
#define INCLUDED_TargetPropertyTemplate_H

#include "shared/math/AxisAlignedBox.h"
#include "shared/property/PropertyTemplate.h"

class DataFileReadInterface;

namespace TargetPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// The box, in the object's own space, that a tap must meet to pick an object of the
// template. Data on the object template alone: objects get no property from it.
//
//   FORM "TARP" > CHUNK "0000": minimum (3 floats x, y, z), maximum (3 floats)
//
// Templates live in files of their own; a missing one gives "property/target/default.trp",
// which must exist when the tag is bound.
class TargetPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("TARP"), &TargetPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	static char const * const cms_defaultFileName;

	// Binds "TARP" in the property template list with its default file; the exit chain
	// unbinds it.
	static void install();
	// The box from (-1, -1, -1) to (1, 1, 1), without a file.
	static std::shared_ptr<PropertyTemplate> createDefault();
	static std::shared_ptr<PropertyTemplate> createFromFile(CrcString const & fileName, DataFileReadInterface & reader);

	explicit TargetPropertyTemplate(CrcString const & fileName);
	TargetPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~TargetPropertyTemplate() override;

	// Reads the file again by name.
	void reload() override;
	Tag getBasePropertyTag() const override;
	// Always empty.
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Warns "TargetPropertyTemplate box is empty" when a minimum exceeds its maximum.
	void validateForObjectTemplate(ObjectTemplate const & objectTemplate) const override;

	AxisAlignedBox const & getBox() const;

private:
	static void remove();
	void load(DataFileReadInterface & reader);

	AxisAlignedBox m_box;
};

#endif
