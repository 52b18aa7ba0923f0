#ifndef INCLUDED_QualityAppearance_H
#define INCLUDED_QualityAppearance_H

#include "shared/appearance/Appearance.h"

#include <memory>

class QualityAppearanceTemplate;

// Shows the appearance of its template's high or low name, as the "highQuality" preference
// stands, and forwards nearly everything to it. The preference is checked at every alter, so
// the look changes while the game runs; an edited or reloaded template takes effect at once.
// It never presents itself as skeletal, whatever its child is. A child whose template is
// itself a quality template is refused with a warning: it could nest without end.
class QualityAppearance : public Appearance
{
public:
	QualityAppearance(Object * owner, std::shared_ptr<QualityAppearanceTemplate const> const & qualityTemplate);
	~QualityAppearance() override;

	void addToWorld() override;
	void removeFromWorld() override;
	// Always 0.
	float alter(float elapsedSeconds) override;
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

	// Empty while the chosen name is empty.
	std::shared_ptr<Appearance> const & getChild() const;

private:
	void rebuild();
	bool isOwnerInWorld() const;

	std::shared_ptr<QualityAppearanceTemplate const> const m_template;
	std::shared_ptr<Appearance> m_child;
	bool m_highQuality;
};

#endif
