#ifndef INCLUDED_BoxExtent_H
#define INCLUDED_BoxExtent_H

#include "shared/extent/Extent.h"
#include "shared/math/AxisAlignedBox.h"

#include <memory>

class DataFileReadInterface;

// An axis-aligned box behind its bounding sphere; form "BOXE". The sphere is trusted: a
// segment that misses it misses the box.
class BoxExtent : public Extent
{
public:
	// Binds "BOXE" on the extent factory; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<Extent> create(DataFileReadInterface & reader);

	// The sphere around the box: its centre, half its diagonal.
	explicit BoxExtent(AxisAlignedBox const & box);
	explicit BoxExtent(DataFileReadInterface & reader);

	AxisAlignedBox const & getBox() const { return m_box; }

	AxisAlignedBox getBoundingBox() const override;
	bool intersect(Vector const & start, Vector const & end) const override;
	bool intersect(Vector const & start, Vector const & end, Vector & point) const override;
	bool intersect(Vector const & start, Vector const & end, Vector & point, Vector & normal) const override;
	void debugDraw(Transform const & transform, PackedArgb colour, bool option) const override;
	void write(DataFileWriteInterface & writer) const override;

private:
	static void remove();

	AxisAlignedBox m_box;
};

#endif
