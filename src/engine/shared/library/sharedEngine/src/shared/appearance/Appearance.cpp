/*
 * Gives every appearance kind its shared defaults and its debug drawing. install registers the
 * appearance memory system, which the allocator uses, and four debug switches; the exit chain
 * later unregisters the switches. While an appearance is in the world, it subscribes its
 * owner-scoped debug-render handler. That handler draws the extents the switches ask for, then the
 * template's information, then the kind's own hook. Queries about extents, hardpoints and names go
 * to the template, and answer empty or false when there is none.
 */
#include "shared/appearance/Appearance.h"

#include "shared/appearance/AppearanceTemplate.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/DebugFlags.h"
#include "shared/event/Event.h"
#include "shared/extent/Extent.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/math/PackedArgb.h"
#include "shared/memory/MemoryTracker.h"
#include "shared/object/Object.h"

#include <cfloat>

namespace AppearanceNamespace
{
	char const * const cms_appearanceSection = "SharedEngine/Appearance";

	// One event shared by all appearances; each subscribes on its own owner, and the transform it
	// carries is the frame every debug shape is drawn in.
	EventType<Transform const &> const ms_appearanceDebugRenderEvent("DebugRenderEvent");

	PackedArgb const cms_sphereColour(255, 0, 0, 255);
	PackedArgb const cms_renderExtentColour(255, 255, 255, 255);
	PackedArgb const cms_collisionExtentColour(255, 255, 255, 0);
	PackedArgb const cms_occlusionExtentColour(255, 255, 0, 255);

	// Lets remove do nothing when install never ran or remove already ran.
	bool ms_appearanceInstalled = false;
	int32 ms_appearanceMemorySystem = 0;
	bool ms_renderAppearanceSphere = false;
	bool ms_renderRenderExtent = false;
	bool ms_renderCollisionExtent = false;
	bool ms_renderOcclusionExtent = false;

	// Runs from the exit chain, so the debug flag registry keeps no addresses of these statics
	// past shutdown.
	void remove()
	{
		if (!ms_appearanceInstalled)
			return;
		DebugFlags::unregisterFlag(ms_renderAppearanceSphere);
		DebugFlags::unregisterFlag(ms_renderRenderExtent);
		DebugFlags::unregisterFlag(ms_renderCollisionExtent);
		DebugFlags::unregisterFlag(ms_renderOcclusionExtent);
		ms_appearanceInstalled = false;
	}
}

using namespace AppearanceNamespace;

void Appearance::install()
{
	// Until install runs, getMemorySystem answers 0, and the allocator passes that on to
	// MemoryManager.
	ms_appearanceMemorySystem = MemoryTracker::registerSystem("appearance");
	DebugFlags::registerFlag(ms_renderAppearanceSphere, cms_appearanceSection, "renderAppearanceSphere");
	DebugFlags::registerFlag(ms_renderRenderExtent, cms_appearanceSection, "renderRenderExtent");
	DebugFlags::registerFlag(ms_renderCollisionExtent, cms_appearanceSection, "renderCollisionExtent");
	DebugFlags::registerFlag(ms_renderOcclusionExtent, cms_appearanceSection, "renderOcclusionExtent");
	ms_appearanceInstalled = true;
	ExitChain::add(AppearanceNamespace::remove, "Appearance");
}

Appearance::Allocator<Appearance> Appearance::getAllocator()
{
	return Allocator<Appearance>();
}

int32 Appearance::getMemorySystem()
{
	return ms_appearanceMemorySystem;
}

// An appearance with no template answers empty extents, no hardpoints, an empty name, and is never
// filtered by a kind's switches.
Appearance::Appearance(Object * const owner) :
	Appearance(owner, std::shared_ptr<AppearanceTemplate const>())
{
}

Appearance::Appearance(Object * const owner, std::shared_ptr<AppearanceTemplate const> const & appearanceTemplate) :
	m_owner(owner),
	m_appearanceTemplate(appearanceTemplate),
	m_subscribed(false)
{
}

// The destructor is pure virtual but still defined, since each derived destructor calls it.
Appearance::~Appearance()
{
	// An appearance dropped while in the world must not leave its handler on the owner.
	if (m_subscribed && m_owner)
		ms_appearanceDebugRenderEvent.unsubscribe(*m_owner, this, &Appearance::onDebugRender);
}

SkeletalAppearance * Appearance::asSkeletalAppearance()
{
	return nullptr;
}

// m_subscribed makes a second addToWorld do nothing, so the handler is added once and one
// removeFromWorld takes it away.
void Appearance::addToWorld()
{
	if (m_owner && !m_subscribed)
	{
		ms_appearanceDebugRenderEvent.subscribe(*m_owner, this, &Appearance::onDebugRender);
		m_subscribed = true;
	}
}

void Appearance::removeFromWorld()
{
	if (m_owner && m_subscribed)
	{
		ms_appearanceDebugRenderEvent.unsubscribe(*m_owner, this, &Appearance::onDebugRender);
		m_subscribed = false;
	}
}

// The largest float tells the caller that the base has nothing to animate and needs no further
// alter.
float Appearance::alter(float)
{
	return FLT_MAX;
}

std::shared_ptr<Extent const> Appearance::getRenderExtent() const
{
	return m_appearanceTemplate ? m_appearanceTemplate->getRenderExtent() : std::shared_ptr<Extent const>();
}

std::shared_ptr<Extent const> Appearance::getCollisionExtent() const
{
	return m_appearanceTemplate ? m_appearanceTemplate->getCollisionExtent() : std::shared_ptr<Extent const>();
}

std::shared_ptr<Extent const> Appearance::getOcclusionExtent() const
{
	return m_appearanceTemplate ? m_appearanceTemplate->getOcclusionExtent() : std::shared_ptr<Extent const>();
}

// A hardpoint from the template is fixed to the appearance, so dynamic is always false here. On a
// miss, both outputs are left untouched.
bool Appearance::findHardpoint(CrcString const & name, Transform & hardpointTransform, bool & dynamic) const
{
	Transform const * const transform = m_appearanceTemplate ? m_appearanceTemplate->findHardpoint(name) : nullptr;
	if (!transform)
		return false;
	hardpointTransform = *transform;
	dynamic = false;
	return true;
}

void Appearance::getHardpointNames(std::vector<CrcString> & names) const
{
	if (m_appearanceTemplate)
		m_appearanceTemplate->getHardpointNames(names);
}

bool Appearance::isCullable() const
{
	return true;
}

void Appearance::debugDraw(Transform const &) const
{
}

// If the kind's render switch is off, nothing is appended and primitives is left as it was; a
// template-less appearance always fills.
void Appearance::addShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool const includeAllDetailLevels) const
{
	if (m_appearanceTemplate && !AppearanceTemplateList::isRenderEnabled(m_appearanceTemplate->getTag()))
		return;
	fillShaderPrimitives(primitives, includeAllDetailLevels);
}

std::shared_ptr<AppearanceTemplate const> const & Appearance::getAppearanceTemplate() const
{
	return m_appearanceTemplate;
}

CrcString const & Appearance::getAppearanceTemplateName() const
{
	// Returns the static empty name, because a reference to a temporary would dangle.
	return m_appearanceTemplate ? m_appearanceTemplate->getName() : CrcString::empty;
}

// Everything here, the kind's debugDraw hook included, is skipped when the kind's debug-render
// switch is off. The drawing order is the sphere and render extent, then collision, then
// occlusion, then the template, and the hook last.
void Appearance::onDebugRender(Transform const & transform)
{
	if (m_appearanceTemplate && !AppearanceTemplateList::isDebugRenderEnabled(m_appearanceTemplate->getTag()))
		return;

	if (std::shared_ptr<Extent const> const renderExtent = getRenderExtent())
	{
		if (ms_renderAppearanceSphere)
			DebugRenderer::drawSphere(transform, cms_sphereColour, true, renderExtent->getSphere());
		if (ms_renderRenderExtent)
			renderExtent->debugDraw(transform, cms_renderExtentColour, true);
	}

	// The virtual getter is only called when its switch is on, so an override's cost is paid only
	// when drawing.
	std::shared_ptr<Extent const> const collisionExtent = ms_renderCollisionExtent ? getCollisionExtent() : std::shared_ptr<Extent const>();
	if (collisionExtent)
		collisionExtent->debugDraw(transform, cms_collisionExtentColour, true);

	std::shared_ptr<Extent const> const occlusionExtent = ms_renderOcclusionExtent ? getOcclusionExtent() : std::shared_ptr<Extent const>();
	if (occlusionExtent)
		occlusionExtent->debugDraw(transform, cms_occlusionExtentColour, true);

	if (m_appearanceTemplate)
		m_appearanceTemplate->drawDebugInformation(transform);

	debugDraw(transform);
}
