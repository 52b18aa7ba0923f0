#ifndef INCLUDED_Viewport_H
#define INCLUDED_Viewport_H

#include "shared/core/Types.h"

// A screen rectangle in pixels: origin at the top-left corner, y growing downwards.
class Viewport
{
public:
	constexpr Viewport() : m_x(0), m_y(0), m_width(0), m_height(0) {}
	constexpr Viewport(int32 const x, int32 const y, int32 const width, int32 const height) : m_x(x), m_y(y), m_width(width), m_height(height) {}

	int32 getX() const { return m_x; }
	int32 getY() const { return m_y; }
	int32 getWidth() const { return m_width; }
	int32 getHeight() const { return m_height; }
	int32 getRight() const { return m_x + m_width; }
	int32 getBottom() const { return m_y + m_height; }

	// A copy of a viewport its caller has just built, most often on the stack in pieces: read
	// whole, it would wait until those pieces reach the cache. Read field by field, each comes
	// straight from its store.
	static Viewport copyFresh(Viewport const & viewport)
	{
		int32 x = viewport.m_x;
		int32 y = viewport.m_y;
		int32 width = viewport.m_width;
		int32 height = viewport.m_height;
		// Keeps the compiler from joining the four reads back into one.
		asm("" : "+r"(x), "+r"(y), "+r"(width), "+r"(height));
		return Viewport(x, y, width, height);
	}

	bool operator==(Viewport const & rhs) const { return m_x == rhs.m_x && m_y == rhs.m_y && m_width == rhs.m_width && m_height == rhs.m_height; }
	bool operator!=(Viewport const & rhs) const { return !(*this == rhs); }

private:
	int32 m_x;
	int32 m_y;
	int32 m_width;
	int32 m_height;
};

#endif
