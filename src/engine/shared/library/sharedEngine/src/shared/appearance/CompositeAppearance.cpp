/*
 * Makes one child appearance per entry of a composite template and passes each call on to the
 * children. It uses the template's transform at the same index to move between the composite's
 * frame and each child's frame. Children are made in entry order, so index i of m_children always
 * pairs with entry i of the template; findHardpoint, collide and updateShaderPrimitives rely on
 * that pairing. The segment queries first test the render extent, and the overloads that report a
 * hit share collideNearest.
 */
#include "shared/appearance/CompositeAppearance.h"

#include "shared/appearance/CompositeAppearanceTemplate.h"
#include "shared/extent/Extent.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/Transform.h"

#include <algorithm>
#include <cfloat>

CompositeAppearance::CompositeAppearance(Object * const owner, std::shared_ptr<CompositeAppearanceTemplate const> const & compositeTemplate) :
	Appearance(owner, compositeTemplate),
	m_compositeTemplate(compositeTemplate),
	m_children()
{
	int const count = compositeTemplate->getNumberOfAppearanceTemplates();
	// A child template that makes no appearance still pushes an empty pointer, which keeps child
	// indices lined up with the template's transforms.
	m_children.reserve(static_cast<size_t>(count));
	for (int i = 0; i < count; ++i)
		m_children.push_back(compositeTemplate->getAppearanceTemplate(i)->createAppearance(owner));
}

CompositeAppearance::~CompositeAppearance() = default;

float CompositeAppearance::alter(float const elapsedSeconds)
{
	// The composite's own result is the first bound, and each live child can only lower it: own
	// 0.5 with children 0.2 and 1.0 returns 0.2.
	float next = Appearance::alter(elapsedSeconds);
	for (std::shared_ptr<Appearance> const & child : m_children)
		if (child)
			next = std::min(next, child->alter(elapsedSeconds));
	return next;
}

bool CompositeAppearance::findHardpoint(CrcString const & name, Transform & hardpointTransform, bool & dynamic) const
{
	if (Appearance::findHardpoint(name, hardpointTransform, dynamic))
		return true;
	for (size_t i = 0; i < m_children.size(); ++i)
	{
		Transform childTransform;
		bool childDynamic = false;
		if (m_children[i] && m_children[i]->findHardpoint(name, childTransform, childDynamic))
		{
			// The child reports its hardpoint in its own frame, and multiplying by the entry's
			// transform moves it into the composite's frame; children are tried in entry order.
			hardpointTransform = m_compositeTemplate->getTransform(static_cast<int>(i)).multiply(childTransform);
			dynamic = childDynamic;
			return true;
		}
	}
	return false;
}

bool CompositeAppearance::passesRenderExtent(Vector const & start, Vector const & end) const
{
	// Without a render extent there is nothing to hit.
	std::shared_ptr<Extent const> const extent = getRenderExtent();
	// The && makes the cheaper sphere test run first, and it skips the box test when the segment
	// misses the sphere.
	return extent && extent->getSphere().intersectsLineSegment(start, end) && extent->getBoundingBox().intersectsSegment(start, end);
}

bool CompositeAppearance::collide(Vector const & start, Vector const & end) const
{
	// This overload reports no hit point, so it returns at the first child hit instead of
	// searching for the nearest.
	if (!passesRenderExtent(start, end))
		return false;
	for (size_t i = 0; i < m_children.size(); ++i)
	{
		if (!m_children[i])
			continue;
		Transform const & transform = m_compositeTemplate->getTransform(static_cast<int>(i));
		// Each child tests in its own frame, so both endpoints are moved out of the composite's
		// frame first.
		if (m_children[i]->collide(transform.rotateTranslate_p2l(start), transform.rotateTranslate_p2l(end)))
			return true;
	}
	return false;
}

bool CompositeAppearance::collide(Vector const & start, Vector const & end, Vector & hitPoint) const
{
	return collideNearest(start, end, hitPoint, nullptr, nullptr);
}

bool CompositeAppearance::collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal) const
{
	return collideNearest(start, end, hitPoint, &normal, nullptr);
}

bool CompositeAppearance::collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal, std::shared_ptr<ShaderPrimitive> & hitPrimitive) const
{
	return collideNearest(start, end, hitPoint, &normal, &hitPrimitive);
}

bool CompositeAppearance::collideNearest(Vector const & start, Vector const & end, Vector & hitPoint, Vector * const normal, std::shared_ptr<ShaderPrimitive> * const hitPrimitive) const
{
	if (!passesRenderExtent(start, end))
		return false;

	// Each child is asked against the segment shortened by the hits before it, so the end
	// left is the nearest hit.
	Vector nearest = end;
	Vector nearestNormal;
	bool hit = false;
	for (size_t i = 0; i < m_children.size(); ++i)
	{
		Appearance const * const child = m_children[i].get();
		if (!child)
			continue;
		Transform const & transform = m_compositeTemplate->getTransform(static_cast<int>(i));
		Vector const localStart = transform.rotateTranslate_p2l(start);
		// localEnd is both the end of the segment and the hit output, so a hit overwrites it. For
		// example, if the first child hits at 40% along the segment, later children are asked only
		// up to that point.
		Vector localEnd = transform.rotateTranslate_p2l(nearest);
		Vector localNormal;
		bool childHit = false;
		if (hitPrimitive)
			childHit = child->collide(localStart, localEnd, localEnd, localNormal, *hitPrimitive);
		else if (normal)
			childHit = child->collide(localStart, localEnd, localEnd, localNormal);
		else
			childHit = child->collide(localStart, localEnd, localEnd);
		if (!childHit)
			continue;
		hit = true;
		// The hit is moved back into the composite's frame so the next child's segment ends there,
		// and the normal is only rotated because it is a direction.
		nearest = transform.rotateTranslate_l2p(localEnd);
		if (normal)
			nearestNormal = transform.rotate_l2p(localNormal);
	}

	if (!hit)
		return false;
	hitPoint = nearest;
	if (normal)
	{
		// The normal is normalized once, after the nearest hit is known, and the result that
		// normalize returns is ignored.
		static_cast<void>(nearestNormal.normalize());
		*normal = nearestNormal;
	}
	return true;
}

void CompositeAppearance::fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool const includeAllDetailLevels) const
{
	for (std::shared_ptr<Appearance> const & child : m_children)
		if (child)
			child->addShaderPrimitives(primitives, includeAllDetailLevels);
}

void CompositeAppearance::updateShaderPrimitives(CameraView const & view, Transform const & transform_o2w)
{
	// A child whose entry is offset by (2,0,0) is drawn two units along the composite's x axis.
	for (size_t i = 0; i < m_children.size(); ++i)
		if (m_children[i])
			m_children[i]->updateShaderPrimitives(view, transform_o2w.multiply(m_compositeTemplate->getTransform(static_cast<int>(i))));
}

CompositeAppearance::Children const & CompositeAppearance::getChildren() const
{
	return m_children;
}
