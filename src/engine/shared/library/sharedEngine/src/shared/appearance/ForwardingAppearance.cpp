/*
 * Passes every extent, hardpoint, collision and shader-primitive call to m_child with the same
 * arguments and in the same frame. Without a child it answers empty, false or nothing. The
 * constructor leaves m_child empty, and each call reads it afresh, so a child that a derived kind
 * sets or swaps takes effect on the next call.
 */
#include "shared/appearance/ForwardingAppearance.h"

#include "shared/appearance/AppearanceTemplate.h"

ForwardingAppearance::ForwardingAppearance(Object * const owner, std::shared_ptr<AppearanceTemplate const> const & appearanceTemplate) :
	Appearance(owner, appearanceTemplate),
	m_child()
{
}

ForwardingAppearance::~ForwardingAppearance() = default;

std::shared_ptr<Extent const> ForwardingAppearance::getRenderExtent() const
{
	return m_child ? m_child->getRenderExtent() : std::shared_ptr<Extent const>();
}

std::shared_ptr<Extent const> ForwardingAppearance::getCollisionExtent() const
{
	return m_child ? m_child->getCollisionExtent() : std::shared_ptr<Extent const>();
}

std::shared_ptr<Extent const> ForwardingAppearance::getOcclusionExtent() const
{
	return m_child ? m_child->getOcclusionExtent() : std::shared_ptr<Extent const>();
}

bool ForwardingAppearance::findHardpoint(CrcString const & name, Transform & hardpointTransform, bool & dynamic) const
{
	// No frame change is applied: the child's hardpoint is returned as the child gives it, unlike
	// a composite entry.
	return m_child && m_child->findHardpoint(name, hardpointTransform, dynamic);
}

void ForwardingAppearance::getHardpointNames(std::vector<CrcString> & names) const
{
	if (m_child)
		m_child->getHardpointNames(names);
}

bool ForwardingAppearance::collide(Vector const & start, Vector const & end) const
{
	return m_child && m_child->collide(start, end);
}

bool ForwardingAppearance::collide(Vector const & start, Vector const & end, Vector & hitPoint) const
{
	return m_child && m_child->collide(start, end, hitPoint);
}

bool ForwardingAppearance::collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal) const
{
	return m_child && m_child->collide(start, end, hitPoint, normal);
}

bool ForwardingAppearance::collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal, std::shared_ptr<ShaderPrimitive> & hitPrimitive) const
{
	return m_child && m_child->collide(start, end, hitPoint, normal, hitPrimitive);
}

void ForwardingAppearance::fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool const includeAllDetailLevels) const
{
	// The child's addShaderPrimitives is called, the same call CompositeAppearance makes on its
	// children.
	if (m_child)
		m_child->addShaderPrimitives(primitives, includeAllDetailLevels);
}

void ForwardingAppearance::updateShaderPrimitives(CameraView const & view, Transform const & transform_o2w)
{
	// The child is drawn at this appearance's own object-to-world transform, with no offset.
	if (m_child)
		m_child->updateShaderPrimitives(view, transform_o2w);
}

std::shared_ptr<Appearance> const & ForwardingAppearance::getChild() const
{
	return m_child;
}
