/*
 * Installs one process-wide ZoneServices implementation and answers its four requests by passing
 * them on to client modules. Name-tag settings go to PlayerNameProperty, shadow blobs are built
 * around a fetched shader, ability effects come from their template list, and tutorial managers
 * are made on the given context. install must run before the registry is used, and the exit chain
 * runs remove.
 */
#include "shared/game/ClientZoneServices.h"

#include "shared/appearance/ShadowBlobsAppearance.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/player/PlayerNameProperty.h"
#include "shared/tutorial/TutorialManager.h"

#include "shared/core/CallChain.h"
#include "shared/event/EventContext.h"
#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/object/Object.h"

namespace ClientZoneServicesNamespace
{
	// The one instance: created by install, deleted by remove.
	ClientZoneServices * ms_clientZoneServices = nullptr;
}

using namespace ClientZoneServicesNamespace;

void ClientZoneServices::install()
{
	ms_clientZoneServices = new ClientZoneServices;
	ZoneServices::install(ms_clientZoneServices);
	// Teardown is left to the exit chain, so no caller has to call remove.
	ExitChain::add(remove, "ClientZoneServices");
}

void ClientZoneServices::remove()
{
	// The registry is cleared before the delete, so it never holds a pointer to a freed instance.
	ZoneServices::install(nullptr);
	delete ms_clientZoneServices;
	ms_clientZoneServices = nullptr;
}

void ClientZoneServices::configurePlayerNames(PackedArgb const color, std::shared_ptr<LocalEventContext> const & sessionContext, float const valueA, float const valueB)
{
	PlayerNameProperty::setDefaultNameColor(color);
	PlayerNameProperty::setSessionEventContext(sessionContext);
	PlayerNameProperty::setGuildIconSize(valueA, valueB);
}

std::shared_ptr<Object> ClientZoneServices::createShadowBlob(CrcString const & shaderName)
{
	std::shared_ptr<Shader> const shader = ShaderTemplateList::fetchShader(shaderName);
	// An unknown shader name gives an empty pointer and no object is made.
	if (!shader)
		return std::shared_ptr<Object>();
	std::shared_ptr<Object> const carrier = std::make_shared<Object>();
	// The appearance takes the carrier by reference and no graphics world yet, so it must not
	// outlive the carrier it is set on.
	carrier->setAppearance(std::allocate_shared<ShadowBlobsAppearance>(Appearance::getAllocator(), *carrier, std::shared_ptr<GraphicsWorld const>(), shader));
	return carrier;
}

std::shared_ptr<void const> ClientZoneServices::fetchAbilityEffect(CrcString const & name)
{
	// Returned untyped: the caller must know the pointer holds an AbilityEffectTemplate.
	return AbilityEffectTemplateList::fetch(name);
}

std::shared_ptr<void> ClientZoneServices::createTutorialManager(std::shared_ptr<LocalEventContext> const & sessionContext)
{
	// A new manager on each call, owned by the caller through the untyped pointer.
	return std::make_shared<TutorialManager>(sessionContext);
}
