/*
 * Wires the client AI property into its owner's events. Construction subscribes to
 * DrawTargetUiEvent and UpdateAiLevelEvent for the owner, and the destructor unsubscribes the same
 * pair. Level updates go to the shared property's setLevelAndHealth, damage restarts the
 * overhead's display timer, and each alter advances the overhead before the base's alter. A draw
 * builds a Look from the template and passes it, with the property's labels object, to the
 * overhead. The debug flags live in one namespace-scope object that install registers and the exit
 * chain unregisters.
 */
#include "shared/ai/ClientAiProperty.h"

#include "shared/ai/ClientAiPropertyTemplate.h"

#include "shared/game/BarkAndAiLevelEvents.h"
#include "shared/game/SessionEvents.h"

#include "shared/core/CallChain.h"
#include "shared/object/Object.h"

namespace ClientAiPropertyNamespace
{
	char const * const cs_aiPropertySection = "ClientProject/ClientAiProperty";
	std::string const cs_aiInvulnerableName = "INVULNERABLE";

	ClientAiDebugFlags ms_aiPropertyDebugFlags;

	void removeAiPropertyFlags()
	{
		ms_aiPropertyDebugFlags.unregisterAll();
	}
}

using namespace ClientAiPropertyNamespace;

void ClientAiProperty::install()
{
	ms_aiPropertyDebugFlags.registerAll(cs_aiPropertySection);
	ExitChain::add(removeAiPropertyFlags, "ClientAiProperty");
}

bool & ClientAiProperty::getDebugRender()
{
	return ms_aiPropertyDebugFlags.render;
}

// The labels hold references to the template's display name and the static render flag, not
// copies, so a flag toggled later is seen at the next query.
ClientAiProperty::ParameterInterface::ParameterInterface(ClientAiProperty const & property) :
	ClientAiOverheadLabels(property, property.getOverhead(), property.m_template->getDisplayName(), ms_aiPropertyDebugFlags.render),
	m_text()
{
}

std::string const & ClientAiProperty::ParameterInterface::getString(CrcString const & label)
{
	// m_text backs the returned reference, so the string stays valid until the next name query on
	// this object.
	if (label == getNameLabel() && isDebugRender())
	{
		AiProperty const & property = getProperty();
		m_text = property.isInvulnerable() ? cs_aiInvulnerableName : property.getOwner().getObjectTemplateName().getStdString();
		return m_text;
	}
	return ClientAiOverheadLabels::getString(label);
}

// m_template and m_overhead are declared before m_parameterInterface, and its construction reads
// both through the property, so that member order must be kept.
ClientAiProperty::ClientAiProperty(Object & owner, std::shared_ptr<ClientAiPropertyTemplate const> const & propertyTemplate) :
	AiProperty(owner, propertyTemplate),
	m_template(propertyTemplate),
	m_overhead(*this),
	m_parameterInterface(std::make_shared<ParameterInterface>(*this))
{
	DrawTargetUiEvent::get().subscribe(owner, this, &ClientAiProperty::onDrawTargetUi);
	UpdateAiLevelEvent::get().subscribe(owner, this, &ClientAiProperty::onUpdateAiLevel);
}

ClientAiProperty::~ClientAiProperty()
{
	Object & owner = getOwner();
	DrawTargetUiEvent::get().unsubscribe(owner, this, &ClientAiProperty::onDrawTargetUi);
	UpdateAiLevelEvent::get().unsubscribe(owner, this, &ClientAiProperty::onUpdateAiLevel);
}

bool ClientAiProperty::needsAlter() const
{
	return true;
}

float ClientAiProperty::alter(float const elapsedSeconds)
{
	m_overhead.alter(elapsedSeconds);
	// The overhead's timer advances first; the value returned is the base's alone.
	return AiProperty::alter(elapsedSeconds);
}

ClientAiOverhead const & ClientAiProperty::getOverhead() const
{
	return m_overhead;
}

ClientAiProperty::ParameterInterface & ClientAiProperty::getParameterInterface()
{
	return *m_parameterInterface;
}

void ClientAiProperty::onHealthDamage(uint32, float)
{
	m_overhead.restartDisplayTimer();
}

void ClientAiProperty::onManaDamage(uint32, float)
{
	m_overhead.restartDisplayTimer();
}

void ClientAiProperty::onUpdateAiLevel(uint32 const level, float const health)
{
	setLevelAndHealth(level, health);
}

void ClientAiProperty::onDrawTargetUi(UiRenderer & renderer, Camera const & camera, uint32 const targetId, int32 const playerLevel, CrcString const &)
{
	ClientAiOverhead::Look const look{m_template->getDisplayName(), m_template->getOverheadUiHeight(), m_template->getOverheadPage(), m_template->getTargetPage()};
	m_overhead.draw(look, renderer, camera, targetId, playerLevel, *m_parameterInterface);
}
