#ifndef INCLUDED_CustomizableMeshAppearance_H
#define INCLUDED_CustomizableMeshAppearance_H

#include "shared/appearance/Appearance.h"

#include <memory>
#include <vector>

class CustomizableMeshAppearanceTemplate;

// The appearance of a customizable mesh template: one drawable per template primitive, made
// again whenever the template fires "FileResourceChangedEvent". Unlike a mesh appearance it
// ignores "SetColorMultiplierEvent": its tint is the template's. Segments are tested in the
// owner's space, first against the render extent (none: no hit), then primitive by primitive.
class CustomizableMeshAppearance : public Appearance
{
public:
	CustomizableMeshAppearance(Object * owner, std::shared_ptr<CustomizableMeshAppearanceTemplate const> const & customizableTemplate);
	~CustomizableMeshAppearance() override;

	bool collide(Vector const & start, Vector const & end) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal, std::shared_ptr<ShaderPrimitive> & hitPrimitive) const override;
	void fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool includeAllDetailLevels) const override;
	void updateShaderPrimitives(CameraView const & view, Transform const & transform_o2w) override;

	std::vector<std::shared_ptr<ShaderPrimitive>> const & getPrimitives() const;

private:
	void buildShaderPrimitives();

	std::shared_ptr<CustomizableMeshAppearanceTemplate const> const m_template;
	std::vector<std::shared_ptr<ShaderPrimitive>> m_primitives;
};

#endif
