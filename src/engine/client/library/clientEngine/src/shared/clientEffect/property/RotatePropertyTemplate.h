#ifndef INCLUDED_RotatePropertyTemplate_H
#define INCLUDED_RotatePropertyTemplate_H

#include "shared/math/Vector.h"
#include "shared/property/PropertyTemplate.h"

#include <memory>

class DataFileReadInterface;

namespace RotatePropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// Spins an object at a constant speed about an axis of its own:
//
//   FORM "ROTP" > FORM "0000" > CHUNK "DATA" (float axis x, y, z; float speed in degrees a
//   second)
//
// The axis is normalised when read. One too short to normalise (of zero length) turns
// nothing, and reading it warns.
class RotatePropertyTemplate : public PropertyTemplateTemplate<makeTag("ROTP"), &RotatePropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	// Binds "ROTP" in the property template list; the exit chain unbinds it. With
	// createProperties false the templates still load but make no property.
	static void install(bool createProperties);
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	RotatePropertyTemplate();
	RotatePropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	// "MOTN", shared with the game's other motion property templates.
	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Reads its own file again over the current values; a missing file is fatal.
	void reload() override;

	// (0, 1, 0) in a new template.
	Vector const & getAxis() const;
	// Whether the axis is of unit length, so that turning about it is a rotation.
	bool hasAxis() const;
	// Radians a second.
	float getSpeed() const;

private:
	static void remove();
	void load(DataFileReadInterface & reader);

	Vector m_axis;
	bool m_hasAxis;
	float m_speed;
};

#endif
