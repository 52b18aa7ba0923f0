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
	QuestManager::Implementation * ms_questManager = nullptr;
	GameNotificationManager::Implementation * ms_gameNotificationManager = nullptr;
	std::shared_ptr<LocalEventContext> ms_gameNotificationContext;
	ClientDeathEffectPropertyTemplate::Implementation * ms_deathEffect = nullptr;
	DeferredDeathProperty::Implementation * ms_deferredDeath = nullptr;
	ClientInventoryProperty::Implementation * ms_inventory = nullptr;
	ZoneServices::Implementation * ms_zoneServices = nullptr;
	SessionGraphics::Factory ms_graphicsFactory = nullptr;

	// Draws nothing: the camera is a plain object and the notification the base one.
	class StandInGraphics : public SessionGraphics
	{
	public:
		StandInGraphics() : m_camera(std::make_shared<Object>()) {}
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

QuestManager::Implementation::~Implementation() = default;

void QuestManager::install(Implementation * const implementation) { ms_questManager = implementation; }

QuestManager::QuestManager(std::shared_ptr<LocalEventContext> const & sessionContext) :
	m_sessionContext(sessionContext)
{
}

void QuestManager::initialize()
{
	if (ms_questManager)
		ms_questManager->initialize();
}

void QuestManager::alter(float const elapsedSeconds)
{
	if (ms_questManager)
		ms_questManager->alter(elapsedSeconds);
}

void QuestManager::onObjectCreated(std::shared_ptr<Object> const & object)
{
	if (ms_questManager)
		ms_questManager->onObjectCreated(object);
}

void QuestManager::onObjectDestroyed(std::shared_ptr<Object> const & object)
{
	if (ms_questManager)
		ms_questManager->onObjectDestroyed(object);
}

void QuestManager::createGuideArrow()
{
	if (ms_questManager)
		ms_questManager->createGuideArrow();
}

std::shared_ptr<LocalEventContext> GameNotificationManager::getLocalEventContext() { return ms_gameNotificationContext; }
void GameNotificationManager::setLocalEventContext(std::shared_ptr<LocalEventContext> const & context) { ms_gameNotificationContext = context; }

void GameNotificationManager::update(float)
{
}

GameNotificationManager::Implementation::~Implementation() = default;

void GameNotificationManager::install(Implementation * const implementation) { ms_gameNotificationManager = implementation; }

void GameNotificationManager::setControllerEnabled(CrcString const & controllerName, bool const enabled)
{
	if (ms_gameNotificationManager)
		ms_gameNotificationManager->setControllerEnabled(controllerName, enabled);
}

QueryType<bool> const & GameNotificationManager::getIsTrialAccountQuery()
{
	static QueryType<bool> const s_query("IsTrialAccountQuery");
	return s_query;
}

// ======================================================================

Tag const ClientDeathEffectPropertyTemplate::cms_tag = makeTag("DFXP");

ClientDeathEffectPropertyTemplate::Implementation::~Implementation() = default;

void ClientDeathEffectPropertyTemplate::install(Implementation * const implementation) { ms_deathEffect = implementation; }

void ClientDeathEffectPropertyTemplate::applyDeathEffect(PropertyTemplate const & propertyTemplate, std::shared_ptr<Object> const & object)
{
	if (ms_deathEffect)
		ms_deathEffect->applyDeathEffect(propertyTemplate, object);
}

DeferredDeathProperty::Implementation::~Implementation() = default;

void DeferredDeathProperty::install(Implementation * const implementation) { ms_deferredDeath = implementation; }

void DeferredDeathProperty::attach(std::shared_ptr<Object> const & object, bool const flag, float const delaySeconds)
{
	if (ms_deferredDeath)
		ms_deferredDeath->attach(object, flag, delaySeconds);
}

ClientInventoryProperty::Implementation::~Implementation() = default;

void ClientInventoryProperty::install(Implementation * const implementation) { ms_inventory = implementation; }

void ClientInventoryProperty::setupForDisplay(std::shared_ptr<Object> const & avatar, std::vector<CrcString> const & itemTemplateNames)
{
	if (ms_inventory)
		ms_inventory->setupForDisplay(avatar, itemTemplateNames);
}

void ClientInventoryProperty::setupForDisplay(std::shared_ptr<Object> const & avatar, uint32 const baseWearableCrc, ItemTemplates const & items)
{
	if (ms_inventory)
		ms_inventory->setupTemplatesForDisplay(avatar, baseWearableCrc, items);
}

void ClientInventoryProperty::mergePreviewItem(std::shared_ptr<ItemTemplate const> const & previewItem, ItemTemplates & shownItems)
{
	if (ms_inventory)
		ms_inventory->mergePreviewItem(previewItem, shownItems);
	else
		shownItems.insert(previewItem);
}

void ClientInventoryProperty::applyItemSets(std::shared_ptr<Object> const & avatar, std::set<uint32> const & itemNameCrcs)
{
	if (ms_inventory)
		ms_inventory->applyItemSets(avatar, itemNameCrcs);
}

// ======================================================================

ZoneServices::Implementation::~Implementation() = default;

void ZoneServices::install(Implementation * const implementation) { ms_zoneServices = implementation; }

ZoneServices::Implementation & ZoneServices::get()
{
	static Implementation s_none;
	return ms_zoneServices ? *ms_zoneServices : s_none;
}



// ======================================================================

void SessionGraphics::setFactory(Factory const factory) { ms_graphicsFactory = factory; }

std::unique_ptr<SessionGraphics> SessionGraphics::create(char const * const name)
{
	if (ms_graphicsFactory)
		return ms_graphicsFactory(name);
	return std::make_unique<StandInGraphics>();
}

SessionGraphics::~SessionGraphics() = default;

void SessionGraphics::render(RenderInterface &)
{
}
