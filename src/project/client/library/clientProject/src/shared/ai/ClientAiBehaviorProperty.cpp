/*
 * Client side of a behaviour-driven AI creature. Each alter advances the overhead's display timer,
 * draws the stored debug drawings while their timer still runs, and then defers to the base. At
 * construction the property subscribes to DrawTargetUiEvent and UpdateAiLevelEvent on its owner,
 * and the destructor unsubscribes them. Health or mana damage restarts the overhead display.
 * Target-UI drawing renders the overhead or target page, plus the engaged page when engaged. A
 * single namespace-wide set of debug flags is registered by install and removed by an exit step.
 */
#include "shared/ai/ClientAiBehaviorProperty.h"

#include "shared/ai/ClientAiBehaviorPropertyTemplate.h"

#include "shared/game/BarkAndAiLevelEvents.h"
#include "shared/game/SessionEvents.h"

#include "shared/core/CallChain.h"
#include "shared/graphics/DebugDrawable.h"
#include "shared/math/Vector2d.h"
#include "shared/object/Object.h"
#include "shared/userInterface/UiPage.h"

#include <string>

namespace ClientAiBehaviorPropertyNamespace
{
	char const * const cs_aiBehaviorSection = "ClientProject/ClientAiBehaviorProperty";

	// Shared by every instance of the property, so one toggle affects all behaviour creatures.
	ClientAiDebugFlags ms_aiBehaviorDebugFlags;

	void removeAiBehaviorFlags()
	{
		// Used as the exit step, so the flags stop being registered before program teardown.
		ms_aiBehaviorDebugFlags.unregisterAll();
	}
}

using namespace ClientAiBehaviorPropertyNamespace;

float const ClientAiBehaviorProperty::cms_debugSeconds = 0.5f;

void ClientAiBehaviorProperty::install()
{
	ms_aiBehaviorDebugFlags.registerAll(cs_aiBehaviorSection);
	ExitChain::add(removeAiBehaviorFlags, "ClientAiBehaviorProperty");
}

bool & ClientAiBehaviorProperty::getDebugRender()
{
	// The flag is returned by reference so callers can switch rendering for all instances at once.
	return ms_aiBehaviorDebugFlags.render;
}

ClientAiBehaviorProperty::ParameterInterface::ParameterInterface(ClientAiBehaviorProperty const & property) :
	ClientAiOverheadLabels(property, property.getOverhead(), property.m_template->getDisplayName(), ms_aiBehaviorDebugFlags.render)
{
}

// Member order matters here. m_parameterInterface is built last and reads m_template and
// m_overhead through the property, and both are declared before it.
ClientAiBehaviorProperty::ClientAiBehaviorProperty(Object & owner, std::shared_ptr<ClientAiBehaviorPropertyTemplate const> const & propertyTemplate) :
	AiBehaviorProperty(owner, propertyTemplate),
	m_template(propertyTemplate),
	m_overhead(*this),
	m_debugDrawables(),
	m_debugTimer(cms_debugSeconds),
	m_parameterInterface(std::make_shared<ParameterInterface>(*this))
{
	// Created expired: nothing is drawn before the server's first drawings.
	m_debugTimer.setElapsedTime(cms_debugSeconds);
	// Both subscriptions are keyed by owner and this. The destructor must remove them with the
	// same arguments so no event reaches a destroyed property.
	DrawTargetUiEvent::get().subscribe(owner, this, &ClientAiBehaviorProperty::onDrawTargetUi);
	UpdateAiLevelEvent::get().subscribe(owner, this, &ClientAiBehaviorProperty::onUpdateAiLevel);
}

ClientAiBehaviorProperty::~ClientAiBehaviorProperty()
{
	Object & owner = getOwner();
	DrawTargetUiEvent::get().unsubscribe(owner, this, &ClientAiBehaviorProperty::onDrawTargetUi);
	UpdateAiLevelEvent::get().unsubscribe(owner, this, &ClientAiBehaviorProperty::onUpdateAiLevel);
}

bool ClientAiBehaviorProperty::needsAlter() const
{
	// Always true, so the overhead and debug timers advance on every alter.
	return true;
}

float ClientAiBehaviorProperty::alter(float const elapsedSeconds)
{
	m_overhead.alter(elapsedSeconds);
	// A false return means the half-second window is still open. After it closes the drawings are
	// no longer drawn, but they stay stored until replaced.
	if (!m_debugTimer.updateNoReset(elapsedSeconds))
		DebugDrawable::drawAll(m_debugDrawables);
	// The base's return value is passed through as this property's result.
	return AiBehaviorProperty::alter(elapsedSeconds);
}

void ClientAiBehaviorProperty::setDebugDrawables(DebugDrawables const & drawables)
{
	// Copies the list of shared pointers, so the drawables themselves are shared with the caller.
	m_debugDrawables = drawables;
	m_debugTimer.reset();
}

ClientAiBehaviorProperty::DebugDrawables const & ClientAiBehaviorProperty::getDebugDrawables() const
{
	return m_debugDrawables;
}

ClientAiOverhead const & ClientAiBehaviorProperty::getOverhead() const
{
	return m_overhead;
}

ClientAiBehaviorProperty::ParameterInterface & ClientAiBehaviorProperty::getParameterInterface()
{
	return *m_parameterInterface;
}

void ClientAiBehaviorProperty::onHealthDamage(uint32, float)
{
	// Any damage restarts the display timer, whatever its source or amount.
	m_overhead.restartDisplayTimer();
}

void ClientAiBehaviorProperty::onManaDamage(uint32, float)
{
	m_overhead.restartDisplayTimer();
}

void ClientAiBehaviorProperty::onUpdateAiLevel(uint32 const level, float const health)
{
	// Level and health arrive through UpdateAiLevelEvent and are handed to the base's setter
	// unchanged.
	setLevelAndHealth(level, health);
}

void ClientAiBehaviorProperty::onDrawTargetUi(UiRenderer & renderer, Camera const & camera, uint32 const targetId, int32 const playerLevel, CrcString const &)
{
	ClientAiBehaviorPropertyTemplate const & behaviorTemplate = *m_template;
	// The look is rebuilt from the template on each draw, in the order name, overhead height,
	// overhead page, target page.
	ClientAiOverhead::Look const look{behaviorTemplate.getDisplayName(), behaviorTemplate.getOverheadUiHeight(), behaviorTemplate.getOverheadPage(), behaviorTemplate.getTargetPage()};
	m_overhead.draw(look, renderer, camera, targetId, playerLevel, *m_parameterInterface);
	UiPage * const engagedPage = behaviorTemplate.getEngagedPage();
	// A null engaged page skips this step even while engaged; that is the case when the page list
	// is not installed.
	if (engagedPage && isEngaged())
		engagedPage->render(renderer, *m_parameterInterface, Vector2d(0.0f, 0.0f), false, std::string());
}
