/*
 * Turns a customizable mesh template into drawables for one object. The constructor asks the
 * template for one shader primitive per template primitive and subscribes so that a change fired
 * for the template rebuilds them; the destructor unsubscribes with the same arguments. Rendering
 * code collects the primitives through fillShaderPrimitives and refreshes them each frame through
 * updateShaderPrimitives, while every collide overload hands the same list and render extent to
 * PrimitiveCollision.
 */
#include "shared/appearance/CustomizableMeshAppearance.h"

#include "shared/appearance/CustomizableMeshAppearanceTemplate.h"
#include "shared/appearance/PrimitiveCollision.h"
#include "shared/graphics/ShaderPrimitive.h"

#include "shared/extent/Extent.h"

CustomizableMeshAppearance::CustomizableMeshAppearance(Object * const owner, std::shared_ptr<CustomizableMeshAppearanceTemplate const> const & customizableTemplate) :
	Appearance(owner, customizableTemplate),
	m_template(customizableTemplate),
	m_primitives()
{
	buildShaderPrimitives();
	// The subscription is keyed by the template's event context, so only changes fired for this
	// template rebuild these drawables.
	FileResource::getChangedEvent().subscribe(m_template->getEventContextOwner(), this, &CustomizableMeshAppearance::buildShaderPrimitives);
}

CustomizableMeshAppearance::~CustomizableMeshAppearance()
{
	FileResource::getChangedEvent().unsubscribe(m_template->getEventContextOwner(), this, &CustomizableMeshAppearance::buildShaderPrimitives);
}

void CustomizableMeshAppearance::buildShaderPrimitives()
{
	// Old drawables are dropped and fresh ones requested from the template, which already holds
	// any recoloured vertices; a template with no primitives leaves the list empty.
	m_primitives.clear();
	int const count = m_template->getNumberOfPrimitives();
	m_primitives.reserve(static_cast<size_t>(count));
	for (int i = 0; i < count; ++i)
		m_primitives.push_back(m_template->createShaderPrimitive(i));
}

bool CustomizableMeshAppearance::collide(Vector const & start, Vector const & end) const
{
	return PrimitiveCollision::collideAny(getRenderExtent(), m_primitives, start, end);
}

bool CustomizableMeshAppearance::collide(Vector const & start, Vector const & end, Vector & hitPoint) const
{
	return PrimitiveCollision::collideNearest(getRenderExtent(), m_primitives, start, end, hitPoint, nullptr, nullptr);
}

bool CustomizableMeshAppearance::collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal) const
{
	return PrimitiveCollision::collideNearest(getRenderExtent(), m_primitives, start, end, hitPoint, &normal, nullptr);
}

bool CustomizableMeshAppearance::collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal, std::shared_ptr<ShaderPrimitive> & hitPrimitive) const
{
	return PrimitiveCollision::collideNearest(getRenderExtent(), m_primitives, start, end, hitPoint, &normal, &hitPrimitive);
}

void CustomizableMeshAppearance::fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool) const
{
	// Appends instead of replacing, so a caller can gather several appearances into one list; the
	// detail-level flag is ignored since there is only one level.
	primitives.insert(primitives.end(), m_primitives.begin(), m_primitives.end());
}

void CustomizableMeshAppearance::updateShaderPrimitives(CameraView const & view, Transform const & transform_o2w)
{
	std::shared_ptr<Extent const> const extent = getRenderExtent();
	// Without a render extent no primitive is updated at all.
	if (!extent)
		return;
	for (std::shared_ptr<ShaderPrimitive> const & primitive : m_primitives)
		primitive->update(view, transform_o2w, extent);
}

std::vector<std::shared_ptr<ShaderPrimitive>> const & CustomizableMeshAppearance::getPrimitives() const
{
	return m_primitives;
}
