#ifndef INCLUDED_DebugCircle3d_H
#define INCLUDED_DebugCircle3d_H

#include "shared/graphics/DebugDrawable.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Vector.h"

class MessageReader;

// A circle in 3-D around a centre, in the plane with the given normal; tag "CRCL".
class DebugCircle3d : public DebugDrawable
{
public:
	// Binds the tag on the debug-drawable factory; the exit chain removes the binding.
	static void install();
	// The fields after the tag: int32 colour, centre, normal, radius, depthTested.
	static std::shared_ptr<DebugDrawable> create(MessageReader & reader);

	DebugCircle3d(PackedArgb colour, Vector const & centre, Vector const & normal, float radius, bool depthTested);

	PackedArgb getColour() const { return m_colour; }
	Vector const & getCentre() const { return m_centre; }
	Vector const & getNormal() const { return m_normal; }
	float getRadius() const { return m_radius; }
	bool isDepthTested() const { return m_depthTested; }

	Tag getTag() const override;
	void draw() const override;
	void write(MessageWriter & writer) const override;

private:
	static void remove();

	PackedArgb m_colour;
	Vector m_centre;
	Vector m_normal;
	float m_radius;
	bool m_depthTested;
};

#endif
