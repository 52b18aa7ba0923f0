/*
 * Provides fallbacks that let a session run with nothing installed. ZoneServices::get hands out a
 * function-local base Implementation whose calls do nothing or return empty.
 * SessionGraphics::create builds a NullGraphics when no factory is set. The property ids are CRCs
 * of fixed class names, each computed once on first call.
 */
#include "shared/game/SessionCollaborators.h"

#include "shared/core/Crc.h"
#include "shared/event/EventContext.h"
#include "shared/graphics/Fog.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectNotification.h"

#include <algorithm>
#include <cmath>

namespace SessionCollaboratorsNamespace
{
	ZoneServices::Implementation * ms_zoneServices = nullptr;
	SessionGraphics::Factory ms_graphicsFactory = nullptr;

	// The null back end of a session without a graphics world: draws nothing; the camera is a
	// plain object and the notifications the base ones.
	class NullGraphics : public SessionGraphics
	{
	public:
		// The camera is made up front so getCamera returns a reference to a non-null pointer from
		// the first call.
		NullGraphics() : m_camera(std::make_shared<Object>()) {}
		GraphicsWorld * getGraphicsWorld() override { return nullptr; }
		ObjectNotification & getObjectNotification() override { return m_notification; }
		ObjectNotification & getEnvironmentObjectNotification() override { return m_environmentNotification; }
		std::shared_ptr<Object> const & getCamera() override { return m_camera; }
		void setColor(PackedArgb) override {}
		void setFieldOfView(float, float) override {}
		void setNearPlane(float) override {}
		void setFarPlane(float) override {}
		void setFog(Fog const & fog) override { m_fog = fog; }
		Fog const & getFog() const override { return m_fog; }

	private:
		ObjectNotification m_notification;
		ObjectNotification m_environmentNotification;
		std::shared_ptr<Object> m_camera;
		Fog m_fog;
	};
}

using namespace SessionCollaboratorsNamespace;

// ======================================================================

uint32 SessionPropertyIds::getAiProperty() { static uint32 const id = Crc::calculate("AiProperty"); return id; }
uint32 SessionPropertyIds::getAiBehaviorProperty() { static uint32 const id = Crc::calculate("AiBehaviorProperty"); return id; }

// ======================================================================

ZoneServices::Implementation::~Implementation() = default;

void ZoneServices::install(Implementation * const implementation) { ms_zoneServices = implementation; }

ZoneServices::Implementation & ZoneServices::get()
{
	// The base class can serve as the fallback because every virtual except the destructor has an
	// inline body; returning a reference spares callers a null check.
	static Implementation s_none;
	return ms_zoneServices ? *ms_zoneServices : s_none;
}

// ======================================================================

void SessionGraphics::setFactory(Factory const factory) { ms_graphicsFactory = factory; }

std::unique_ptr<SessionGraphics> SessionGraphics::create(char const * const name)
{
	// Whatever the factory returns, including null, is passed on; the null graphics are used only
	// when no factory is set.
	if (ms_graphicsFactory)
		return ms_graphicsFactory(name);
	return std::make_unique<NullGraphics>();
}

SessionGraphics::~SessionGraphics() = default;

void SessionGraphics::render(RenderInterface &)
{
}
