#ifndef INCLUDED_DebugText3d_H
#define INCLUDED_DebugText3d_H

#include "shared/graphics/DebugDrawable.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Vector.h"

#include <string>

class MessageReader;

// A text at a point in 3-D; tag "TEXT". A pinned text stays on screen when its point does not.
class DebugText3d : public DebugDrawable
{
public:
	// Binds the tag on the debug-drawable factory; the exit chain removes the binding.
	static void install();
	// The fields after the tag: int32 colour, position, text, centred, outlined, pinned.
	static std::shared_ptr<DebugDrawable> create(MessageReader & reader);

	DebugText3d(PackedArgb colour, Vector const & position, std::string const & text, bool centred, bool outlined, bool pinned);

	PackedArgb getColour() const { return m_colour; }
	Vector const & getPosition() const { return m_position; }
	std::string const & getText() const { return m_text; }
	bool isCentred() const { return m_centred; }
	bool isOutlined() const { return m_outlined; }
	bool isPinned() const { return m_pinned; }

	Tag getTag() const override;
	void draw() const override;
	void write(MessageWriter & writer) const override;

private:
	static void remove();

	PackedArgb m_colour;
	Vector m_position;
	std::string m_text;
	bool m_centred;
	bool m_outlined;
	bool m_pinned;
};

#endif
