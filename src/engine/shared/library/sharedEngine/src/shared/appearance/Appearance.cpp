#include "shared/appearance/Appearance.h"

#include "shared/appearance/AppearanceTemplate.h"
#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/DebugFlags.h"
#include "shared/event/Event.h"
#include "shared/extent/Extent.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/math/PackedArgb.h"
#include "shared/object/Object.h"

#include <cfloat>

namespace AppearanceNamespace
{
	char const * const cms_appearanceSection = "SharedEngine/Appearance";

	EventType<Transform const &> const ms_appearanceDebugRenderEvent("DebugRenderEvent");

	bool ms_appearanceInstalled = false;
	bool ms_renderAppearanceSphere = false;
	bool ms_renderRenderExtent = false;
	bool ms_renderCollisionExtent = false;
	bool ms_renderOcclusionExtent = false;
}

using namespace AppearanceNamespace;

void Appearance::install()
{
	DebugFlags::registerFlag(ms_renderAppearanceSphere, cms_appearanceSection, "renderAppearanceSphere");
	DebugFlags::registerFlag(ms_renderRenderExtent, cms_appearanceSection, "renderRenderExtent");
	DebugFlags::registerFlag(ms_renderCollisionExtent, cms_appearanceSection, "renderCollisionExtent");
	DebugFlags::registerFlag(ms_renderOcclusionExtent, cms_appearanceSection, "renderOcclusionExtent");
	ms_appearanceInstalled = true;
	ExitChain::add(Appearance::remove, "Appearance");
}

void Appearance::remove()
{
	if (!ms_appearanceInstalled)
		return;
	DebugFlags::unregisterFlag(ms_renderAppearanceSphere);
	DebugFlags::unregisterFlag(ms_renderRenderExtent);
	DebugFlags::unregisterFlag(ms_renderCollisionExtent);
	DebugFlags::unregisterFlag(ms_renderOcclusionExtent);
	ms_appearanceInstalled = false;
}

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

Appearance::~Appearance()
{
	// An appearance dropped while in the world must not leave its handler on the owner.
	if (m_subscribed && m_owner)
		ms_appearanceDebugRenderEvent.unsubscribe(*m_owner, this, &Appearance::onDebugRender);
}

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

float Appearance::alter(float)
{
	return FLT_MAX;
}

std::shared_ptr<Extent const> Appearance::getExtent() const
{
	return m_appearanceTemplate ? m_appearanceTemplate->getExtent() : std::shared_ptr<Extent const>();
}

bool Appearance::findHardpoint(CrcString const & name, Transform & hardpointTransform, bool & dynamic) const
{
	Transform const * const transform = m_appearanceTemplate ? m_appearanceTemplate->findHardpoint(name) : nullptr;
	if (!transform)
		return false;
	hardpointTransform = *transform;
	dynamic = false;
	return true;
}

bool Appearance::isCullable() const
{
	return true;
}

void Appearance::fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> &, bool) const
{
}

void Appearance::updateShaderPrimitives(CameraView const &, Transform const &)
{
}

void Appearance::addShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool const includeAllDetailLevels) const
{
	fillShaderPrimitives(primitives, includeAllDetailLevels);
}

Object * Appearance::getOwner() const
{
	return m_owner;
}

std::shared_ptr<AppearanceTemplate const> const & Appearance::getAppearanceTemplate() const
{
	return m_appearanceTemplate;
}

CrcString const & Appearance::getAppearanceTemplateName() const
{
	return m_appearanceTemplate ? m_appearanceTemplate->getName() : CrcString::empty;
}

void Appearance::onDebugRender(Transform const & transform)
{
	std::shared_ptr<Extent const> const extent = getExtent();
	if (!extent)
		return;
	if (ms_renderAppearanceSphere)
		DebugRenderer::drawSphere(transform, PackedArgb(255, 0, 0, 255), true, extent->getSphere());
	if (ms_renderRenderExtent)
		extent->debugDraw(transform, PackedArgb(255, 255, 255, 255), true);
}
