#ifndef INCLUDED_MeshAppearance_H
#define INCLUDED_MeshAppearance_H

#include "shared/appearance/Appearance.h"

#include <memory>
#include <vector>

class FloatArgb;
class MeshAppearanceTemplate;

// The appearance of a mesh template: one drawable per template primitive, in its order, made
// once. "SetColorMultiplierEvent" on the owner tints all of them at once. Segments are tested
// in the owner's space, first against the render extent (none: no hit), then primitive by
// primitive.
class MeshAppearance : public Appearance
{
public:
	MeshAppearance(Object * owner, std::shared_ptr<MeshAppearanceTemplate const> const & meshTemplate);
	~MeshAppearance() override;

	bool collide(Vector const & start, Vector const & end) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal, std::shared_ptr<ShaderPrimitive> & hitPrimitive) const override;
	void fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool includeAllDetailLevels) const override;
	void updateShaderPrimitives(CameraView const & view, Transform const & transform_o2w) override;

	std::shared_ptr<MeshAppearanceTemplate const> const & getMeshAppearanceTemplate() const;
	std::vector<std::shared_ptr<ShaderPrimitive>> const & getPrimitives() const;

private:
	void onSetColorMultiplier(FloatArgb const & color);

	std::shared_ptr<MeshAppearanceTemplate const> const m_meshTemplate;
	std::vector<std::shared_ptr<ShaderPrimitive>> m_primitives;
};

#endif
