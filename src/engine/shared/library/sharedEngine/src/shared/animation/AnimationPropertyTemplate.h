#ifndef INCLUDED_AnimationPropertyTemplate_H
#define INCLUDED_AnimationPropertyTemplate_H

#include "shared/property/PropertyTemplate.h"

class DataFileReadInterface;

namespace AnimationPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// The template of the animation property:
//
//   FORM "ANIP" > FORM "0000" > CHUNK "DATA" (int32: a value, 1 without a file)
//
// The property does not consult the value.
class AnimationPropertyTemplate : public PropertyTemplateTemplate<makeTag("ANIP"), &AnimationPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	// Binds "ANIP" in the property template list; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	AnimationPropertyTemplate();
	AnimationPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Reads the file again by name; a missing file is fatal.
	void reload() override;

	int32 getValue() const;

private:
	static void remove();
	void load(DataFileReadInterface & reader);

	int32 m_value;
};

#endif
