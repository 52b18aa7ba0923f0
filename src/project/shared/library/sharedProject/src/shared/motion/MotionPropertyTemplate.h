#ifndef INCLUDED_MotionPropertyTemplate_H
#define INCLUDED_MotionPropertyTemplate_H

#include "shared/property/PropertyTemplate.h"

class DataFileReadInterface;

namespace MotionPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// How a walking object moves: its speed, turn rate and collision radius, read by its motion
// property on every use (a reload changes what live properties do on their next alter).
//
//   FORM "CMOT" > CHUNK "0001": float speed (units per second), float turn rate (degrees per
//   second, held in radians), float collision radius
//
// Templates live in files of their own; a missing one gives "property/motion/default.mpc",
// which must exist when the tag is bound. Its base tag "MOTN" is shared with the scripted
// motion: an object template holds one of the two. The client binds its own subclass under
// the same tag later.
class MotionPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("CMOT"), &MotionPropertyTemplateNamespace::ms_className, makeTag("0001")>
{
public:
	static Tag const cms_baseTag = makeTag("MOTN");
	static char const * const cms_defaultFileName;

	// Binds "CMOT" in the property template list with its default file; the exit chain
	// unbinds it.
	static void install();
	// Speed 10, a whole turn a second, radius 0.4; no file.
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit MotionPropertyTemplate(CrcString const & fileName);
	MotionPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	Tag getBasePropertyTag() const override;
	// A MotionProperty; none, with a warning, for an owner that has one already (a second
	// motion template on one object template), since its queries have one answerer each.
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Reads the file again by name over the current values; a missing file is fatal.
	void reload() override;

	float getSpeed() const;
	// Radians per second.
	float getTurnRate() const;
	float getCollisionRadius() const;

protected:
	// True, with the warning, for an owner that has a motion property already.
	bool refusesSecondProperty(Object const & owner) const;

private:
	void load(DataFileReadInterface & reader);

	float m_speed;
	float m_turnRate;
	float m_collisionRadius;
};

#endif
