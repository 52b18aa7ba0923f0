/*
 * Draws a mesh appearance template through one shader primitive per template primitive, all
 * created in template order when the appearance is built. Collision queries pass the render extent
 * and these primitives to PrimitiveCollision. Update and fill hand the same list to the renderer.
 * While the appearance has an owner, it listens for that owner's colour multiplier event and sets
 * the new colour on every primitive.
 */
#include "shared/appearance/MeshAppearance.h"

#include "shared/appearance/MeshAppearanceTemplate.h"
#include "shared/appearance/PrimitiveCollision.h"
#include "shared/graphics/ShaderPrimitive.h"

#include "shared/appearance/SetColorMultiplierEvent.h"
#include "shared/extent/Extent.h"
#include "shared/math/FloatArgb.h"
#include "shared/object/Object.h"

MeshAppearance::MeshAppearance(Object * const owner, std::shared_ptr<MeshAppearanceTemplate const> const & meshTemplate) :
	Appearance(owner, meshTemplate),
	m_meshTemplate(meshTemplate),
	m_primitives()
{
	// Each template primitive yields a fresh shader primitive, so appearances made from one
	// template do not share drawables.
	int const count = meshTemplate->getNumberOfPrimitives();
	m_primitives.reserve(static_cast<size_t>(count));
	for (int i = 0; i < count; ++i)
		m_primitives.push_back(meshTemplate->getPrimitive(i)->createShaderPrimitive());
	// Subscribes only when there is an owner. The destructor unsubscribes through getOwner(), so
	// both must name the same object.
	if (owner)
		SetColorMultiplierEvent::get().subscribe(*owner, this, &MeshAppearance::onSetColorMultiplier);
}

MeshAppearance::~MeshAppearance()
{
	if (Object * const owner = getOwner())
		SetColorMultiplierEvent::get().unsubscribe(*owner, this, &MeshAppearance::onSetColorMultiplier);
}

bool MeshAppearance::collide(Vector const & start, Vector const & end) const
{
	// The yes-or-no query goes through collideAny. The other overloads use collideNearest and pass
	// null for the outputs the caller did not ask for.
	return PrimitiveCollision::collideAny(getRenderExtent(), m_primitives, start, end);
}

bool MeshAppearance::collide(Vector const & start, Vector const & end, Vector & hitPoint) const
{
	return PrimitiveCollision::collideNearest(getRenderExtent(), m_primitives, start, end, hitPoint, nullptr, nullptr);
}

bool MeshAppearance::collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal) const
{
	return PrimitiveCollision::collideNearest(getRenderExtent(), m_primitives, start, end, hitPoint, &normal, nullptr);
}

bool MeshAppearance::collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal, std::shared_ptr<ShaderPrimitive> & hitPrimitive) const
{
	return PrimitiveCollision::collideNearest(getRenderExtent(), m_primitives, start, end, hitPoint, &normal, &hitPrimitive);
}

void MeshAppearance::fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool) const
{
	primitives.insert(primitives.end(), m_primitives.begin(), m_primitives.end());
}

void MeshAppearance::updateShaderPrimitives(CameraView const & view, Transform const & transform_o2w)
{
	// The extent is fetched once and given to every primitive.
	std::shared_ptr<Extent const> const extent = getRenderExtent();
	for (std::shared_ptr<ShaderPrimitive> const & primitive : m_primitives)
		primitive->update(view, transform_o2w, extent);
}

std::shared_ptr<MeshAppearanceTemplate const> const & MeshAppearance::getMeshAppearanceTemplate() const
{
	return m_meshTemplate;
}

std::vector<std::shared_ptr<ShaderPrimitive>> const & MeshAppearance::getPrimitives() const
{
	return m_primitives;
}

void MeshAppearance::onSetColorMultiplier(FloatArgb const & color)
{
	for (std::shared_ptr<ShaderPrimitive> const & primitive : m_primitives)
		primitive->setColor(color);
}
