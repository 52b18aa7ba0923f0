#ifndef INCLUDED_CompositeExtent_H
#define INCLUDED_CompositeExtent_H

#include "shared/extent/Extent.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/Transform.h"

#include <memory>
#include <vector>

class DataFileReadInterface;

// Child extents, each placed in the composite's space by its transform; form "CMPE".
class CompositeExtent : public Extent
{
public:
	struct Child
	{
		std::shared_ptr<Extent> extent;
		// Maps the child's space into the composite's.
		Transform transform;
	};

	typedef std::vector<Child> ChildList;

	// Binds "CMPE" on the extent factory; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<Extent> create(DataFileReadInterface & reader);

	// Reads versions "0001" and "0002"; the children come from the extent factory.
	explicit CompositeExtent(DataFileReadInterface & reader);
	// The box holds every child's box, 0.01 larger on every side. A null child extent
	// throws Exception.
	explicit CompositeExtent(ChildList const & children);

	ChildList const & getChildren() const { return m_children; }

	AxisAlignedBox getBoundingBox() const override;
	// The plain form answers at the first child hit; the point forms report the nearest.
	bool intersect(Vector const & start, Vector const & end) const override;
	bool intersect(Vector const & start, Vector const & end, Vector & point) const override;
	bool intersect(Vector const & start, Vector const & end, Vector & point, Vector & normal) const override;
	void debugDraw(Transform const & transform, PackedArgb colour, bool option) const override;
	// Always version "0002", without the sphere.
	void write(DataFileWriteInterface & writer) const override;
	void finishCreation() override;
	CompositeExtent const * asCompositeExtent() const override;

private:
	static void remove();

	bool passesBounds(Vector const & start, Vector const & end) const;
	bool findNearest(Vector const & start, Vector const & end, Vector & point, Vector * normal) const;

	ChildList m_children;
	AxisAlignedBox m_box;
};

#endif
