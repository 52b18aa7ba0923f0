#include "shared/skeletalAnimation/SkeletalAppearance.h"

#include "shared/skeletalAnimation/SkeletalAppearanceTemplate.h"

SkeletalAppearance::SkeletalAppearance(Object * const owner, std::shared_ptr<SkeletalAppearanceTemplate const> const & appearanceTemplate) :
	Appearance(owner, appearanceTemplate),
	m_template(appearanceTemplate)
{
}

SkeletalAppearance::~SkeletalAppearance() = default;

SkeletalAppearance * SkeletalAppearance::asSkeletalAppearance()
{
	return this;
}

bool SkeletalAppearance::collide(Vector const &, Vector const &) const
{
	return false;
}

bool SkeletalAppearance::collide(Vector const &, Vector const &, Vector &) const
{
	return false;
}

bool SkeletalAppearance::collide(Vector const &, Vector const &, Vector &, Vector &) const
{
	return false;
}

bool SkeletalAppearance::collide(Vector const &, Vector const &, Vector &, Vector &, std::shared_ptr<ShaderPrimitive> &) const
{
	return false;
}

void SkeletalAppearance::fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> &, bool) const
{
}

void SkeletalAppearance::updateShaderPrimitives(CameraView const &, Transform const &)
{
}

std::shared_ptr<SkeletalAppearanceTemplate const> const & SkeletalAppearance::getSkeletalAppearanceTemplate() const
{
	return m_template;
}
