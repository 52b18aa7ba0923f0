#ifndef INCLUDED_SkeletalAppearance_H
#define INCLUDED_SkeletalAppearance_H

#include "shared/appearance/Appearance.h"

#include <memory>

class SkeletalAppearanceTemplate;

// The appearance of an animated character, made by SkeletalAppearanceTemplate. It does not
// animate or draw yet: it is hit by nothing and gives no primitives.
class SkeletalAppearance : public Appearance
{
public:
	SkeletalAppearance(Object * owner, std::shared_ptr<SkeletalAppearanceTemplate const> const & appearanceTemplate);
	~SkeletalAppearance() override;

	SkeletalAppearance * asSkeletalAppearance() override;
	bool collide(Vector const & start, Vector const & end) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal, std::shared_ptr<ShaderPrimitive> & hitPrimitive) const override;
	void fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool includeAllDetailLevels) const override;
	void updateShaderPrimitives(CameraView const & view, Transform const & transform_o2w) override;

	std::shared_ptr<SkeletalAppearanceTemplate const> const & getSkeletalAppearanceTemplate() const;

private:
	std::shared_ptr<SkeletalAppearanceTemplate const> const m_template;
};

#endif
