#ifndef INCLUDED_SphereExtent_H
#define INCLUDED_SphereExtent_H

#include "shared/extent/Extent.h"

#include <memory>

class DataFileReadInterface;

// A sphere and nothing more; form "SPHE". Its box is the cube around the sphere.
class SphereExtent : public Extent
{
public:
	// Binds "SPHE" on the extent factory; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<Extent> create(DataFileReadInterface & reader);

	explicit SphereExtent(Sphere const & sphere);
	explicit SphereExtent(DataFileReadInterface & reader);

	AxisAlignedBox getBoundingBox() const override;
	void debugDraw(Transform const & transform, PackedArgb colour, bool option) const override;
	void write(DataFileWriteInterface & writer) const override;

private:
	static void remove();
};

#endif
