#ifndef INCLUDED_DebugLine3d_H
#define INCLUDED_DebugLine3d_H

#include "shared/graphics/DebugDrawable.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Vector.h"

class MessageReader;

// A line in 3-D for one frame; tag "LINE".
class DebugLine3d : public DebugDrawable
{
public:
	// Binds the tag on the debug-drawable factory; the exit chain removes the binding.
	static void install();
	// The fields after the tag: int32 colour, start, end, depthTested.
	static std::shared_ptr<DebugDrawable> create(MessageReader & reader);

	DebugLine3d(PackedArgb colour, Vector const & start, Vector const & end, bool depthTested);

	PackedArgb getColour() const { return m_colour; }
	Vector const & getStart() const { return m_start; }
	Vector const & getEnd() const { return m_end; }
	bool isDepthTested() const { return m_depthTested; }

	Tag getTag() const override;
	void draw() const override;
	void write(MessageWriter & writer) const override;

private:
	static void remove();

	PackedArgb m_colour;
	Vector m_start;
	Vector m_end;
	bool m_depthTested;
};

#endif
