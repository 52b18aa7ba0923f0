#ifndef INCLUDED_ForwardingAppearance_H
#define INCLUDED_ForwardingAppearance_H

#include "shared/appearance/Appearance.h"

#include <memory>
#include <vector>

// An appearance that shows one child appearance and answers for it: extents, hardpoints,
// collisions and shader primitives are the child's, or nothing without a child. The kinds
// that derive from it decide which child to show and when.
class ForwardingAppearance : public Appearance
{
public:
	ForwardingAppearance(Object * owner, std::shared_ptr<AppearanceTemplate const> const & appearanceTemplate);
	~ForwardingAppearance() override;

	std::shared_ptr<Extent const> getRenderExtent() const override;
	std::shared_ptr<Extent const> getCollisionExtent() const override;
	std::shared_ptr<Extent const> getOcclusionExtent() const override;
	bool findHardpoint(CrcString const & name, Transform & hardpointTransform, bool & dynamic) const override;
	void getHardpointNames(std::vector<CrcString> & names) const override;
	bool collide(Vector const & start, Vector const & end) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal, std::shared_ptr<ShaderPrimitive> & hitPrimitive) const override;
	void fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool includeAllDetailLevels) const override;
	void updateShaderPrimitives(CameraView const & view, Transform const & transform_o2w) override;

	// Empty while no appearance is shown.
	std::shared_ptr<Appearance> const & getChild() const;

protected:
	std::shared_ptr<Appearance> m_child;
};

#endif
