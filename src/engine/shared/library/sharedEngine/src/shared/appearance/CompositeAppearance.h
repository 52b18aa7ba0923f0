#ifndef INCLUDED_CompositeAppearance_H
#define INCLUDED_CompositeAppearance_H

#include "shared/appearance/Appearance.h"

#include <memory>
#include <vector>

class CompositeAppearanceTemplate;

// The appearance of a composite template: one child appearance per entry, all of the same
// owner, passed time, drawing, hardpoint and segment queries, each in its entry's frame. A
// child template that makes no appearance leaves an empty place that every operation skips.
class CompositeAppearance : public Appearance
{
public:
	CompositeAppearance(Object * owner, std::shared_ptr<CompositeAppearanceTemplate const> const & compositeTemplate);
	~CompositeAppearance() override;

	// The least of the children's.
	float alter(float elapsedSeconds) override;
	// The composite's own hardpoints first, then the first child's that has the name, moved
	// into the composite's frame.
	bool findHardpoint(CrcString const & name, Transform & hardpointTransform, bool & dynamic) const override;
	// Only segments that reach the render extent ask the children; none without one.
	bool collide(Vector const & start, Vector const & end) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal, std::shared_ptr<ShaderPrimitive> & hitPrimitive) const override;
	void fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool includeAllDetailLevels) const override;
	// Each child at the transform times its entry's.
	void updateShaderPrimitives(CameraView const & view, Transform const & transform_o2w) override;

	// From the appearance memory pool, like the appearances themselves.
	typedef std::vector<std::shared_ptr<Appearance>, Appearance::Allocator<std::shared_ptr<Appearance>>> Children;

	// Empty where the child's template made no appearance.
	Children const & getChildren() const;

private:

	bool passesRenderExtent(Vector const & start, Vector const & end) const;
	// The nearest hit of every child; normal and primitive only when asked.
	bool collideNearest(Vector const & start, Vector const & end, Vector & hitPoint, Vector * normal, std::shared_ptr<ShaderPrimitive> * hitPrimitive) const;

	std::shared_ptr<CompositeAppearanceTemplate const> const m_compositeTemplate;
	Children m_children;
};

#endif
