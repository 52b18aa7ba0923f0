#ifndef INCLUDED_HardwareVertexBuffer_H
#define INCLUDED_HardwareVertexBuffer_H

#include "shared/graphics/VertexBufferFormat.h"

// What the renderer draws vertices from: a layout, a number of vertices and a way to become
// the renderer's current vertex source. The facade's setVertexBuffer reads the count and
// selects.
class HardwareVertexBuffer
{
public:
	HardwareVertexBuffer(VertexBufferFormat const & format, int numberOfVertices);
	virtual ~HardwareVertexBuffer();
	HardwareVertexBuffer(HardwareVertexBuffer const &) = delete;
	HardwareVertexBuffer & operator=(HardwareVertexBuffer const &) = delete;

	VertexBufferFormat const & getFormat() const { return m_format; }
	int getNumberOfVertices() const { return m_numberOfVertices; }
	virtual void select() const = 0;

protected:
	void setNumberOfVertices(int numberOfVertices) { m_numberOfVertices = numberOfVertices; }

private:
	int m_numberOfVertices;
	VertexBufferFormat const m_format;
};

#endif
