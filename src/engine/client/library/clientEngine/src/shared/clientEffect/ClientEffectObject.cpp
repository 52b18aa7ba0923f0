/*
 * Runs a client effect as a world object. The factories fetch its template, enforce
 * once-per-session or once-per-zone-entry play, register it with the client data interface and
 * place it free, attached to an object, or at a hardpoint. Each alter follows the attach target,
 * advances a time window over the template's timeline, starts sub-effects whose entries the window
 * reaches and applies their modifiers, then retires sub-effects that went untouched or finished.
 * Kill either stops the sub-effects or ends everything at once. Particle targets and emitter
 * replacements the effect receives are handed on to each child object added later.
 */
#include "shared/clientEffect/ClientEffectObject.h"

#include "shared/clientEffect/ClientEffectObjectTemplate.h"
#include "shared/clientEffect/KillClientEffectEvent.h"
#include "shared/clientEffect/ParticleTargetLocationEvent.h"
#include "shared/clientEffect/ParticleTargetObjectEvent.h"
#include "shared/clientEffect/ReplaceParticleEmitterObjectTemplateEvent.h"
#include "shared/clientEffect/SetActionContextEvent.h"
#include "shared/clientEffect/SubEffect.h"
#include "shared/clientEffect/SubEffectModifier.h"
#include "shared/clientEffect/SubEffectTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/object/AlterTime.h"
#include "shared/object/GetLinearVelocityQuery.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/random/Random.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace ClientEffectObjectNamespace
{
	// Section under which the three debug flags below are registered.
	char const * const cms_clientEffectObjectSection = "ClientEngine/ClientEffectObject";

	// Ability data names emitters to replace, effect after effect: far more than any effect
	// has emitters, and a bound on what one effect keeps.
	size_t const cms_maximumEmitterTemplateReplacements = 64;

	// Subscribed on every effect; the handler ignores additions whose parent is another object.
	EventType<Object &, Object &> const ms_clientEffectChildObjectAddedEvent("ChildObjectAddedEvent");

	// Skips every effect's alter outright.
	bool ms_disableAllEffects = false;
	// Makes isLocal answer false for all effects, so local-player-only modifiers never apply.
	bool ms_disableLocalEffects = false;
	bool ms_clientEffectDebugReport = false;

	// The CRCs of the names of the templates played under each switch.
	std::set<uint32> ms_playedOncePerSession;
	// Cleared separately, on zone entry, while the per-session record survives.
	std::set<uint32> ms_playedOncePerZoneEntry;

	void reportClientEffects()
	{
	}

	// Bit for bit, so that a transform kept is exactly the one that would have been set.
	bool isSameTransform(Transform const & left, Transform const & right)
	{
		// The byte compare relies on a transform being exactly twelve floats with no padding. As a
		// result 0 and −0 count as different, while identical NaN bit patterns count as equal.
		static_assert(sizeof(Transform) == 12 * sizeof(float), "a transform is its twelve floats");
		return std::memcmp(&left, &right, sizeof(Transform)) == 0;
	}
}

using namespace ClientEffectObjectNamespace;

// ======================================================================

void ClientEffectObject::install()
{
	DebugFlags::registerFlag(ms_disableAllEffects, cms_clientEffectObjectSection, "disableAllEffects");
	DebugFlags::registerFlag(ms_disableLocalEffects, cms_clientEffectObjectSection, "disableLocalEffects");
	DebugFlags::registerFlag(ms_clientEffectDebugReport, cms_clientEffectObjectSection, "debugReport", reportClientEffects);
	// Registered on the exit chain so the debug flags are unregistered at shutdown.
	ExitChain::add(remove, "ClientEffectObject");
}

void ClientEffectObject::remove()
{
	DebugFlags::unregisterFlag(ms_disableAllEffects);
	DebugFlags::unregisterFlag(ms_disableLocalEffects);
	DebugFlags::unregisterFlag(ms_clientEffectDebugReport);
}

void ClientEffectObject::clearPlayedOncePerSession()
{
	ms_playedOncePerSession.clear();
}

void ClientEffectObject::clearPlayedOncePerZoneEntry()
{
	ms_playedOncePerZoneEntry.clear();
}

// A template with both switches is governed by the per-session record alone.
bool ClientEffectObject::canPlay(ClientEffectObjectTemplate const & effectTemplate)
{
	// The per-session record is checked first, so a template with both switches plays once per
	// session even after the zone record is cleared.
	std::set<uint32> * const played = effectTemplate.isOncePerSession() ? &ms_playedOncePerSession : effectTemplate.isOncePerZoneEntry() ? &ms_playedOncePerZoneEntry : nullptr;
	// Asking also marks the template played. A second call for the same name CRC answers false
	// because the insert finds the CRC already there.
	return !played || played->insert(effectTemplate.getName().getCrc()).second;
}

// ======================================================================

std::shared_ptr<Object> ClientEffectObject::create(ClientDataProperty::ClientDataInterface & clientData, std::shared_ptr<ClientEffectObjectTemplate const> const & effectTemplate, std::shared_ptr<Object> const & particleTarget, Transform const & transform)
{
	// Null for no template, a template already played under its switch, or one whose object is not
	// a client effect.
	std::shared_ptr<ClientEffectObject> const effect = make(clientData, effectTemplate);
	if (!effect)
		return std::shared_ptr<Object>();
	effect->setTransform_o2p(transform);
	return finish(effect, clientData, particleTarget);
}

std::shared_ptr<Object> ClientEffectObject::createAttached(ClientDataProperty::ClientDataInterface & clientData, std::shared_ptr<ClientEffectObjectTemplate const> const & effectTemplate, std::shared_ptr<Object> const & target, std::shared_ptr<Object> const & particleTarget, Transform const & offset)
{
	std::shared_ptr<ClientEffectObject> const effect = make(clientData, effectTemplate);
	if (!effect)
		return std::shared_ptr<Object>();
	// Placed in the world before attaching, so the first alter already starts at the target.
	// Without a target the offset serves as the world placement.
	effect->setTransform_o2p(target ? target->getTransform_o2w().multiply(offset) : offset);
	effect->attachTo(target, offset);
	return finish(effect, clientData, particleTarget);
}

std::shared_ptr<Object> ClientEffectObject::createAtHardpoint(ClientDataProperty::ClientDataInterface & clientData, std::shared_ptr<ClientEffectObjectTemplate const> const & effectTemplate, std::shared_ptr<Object> const & target, std::shared_ptr<Object> const & particleTarget, CrcString const & hardpointName)
{
	// With no target, the effect plays at the world origin and is not attached.
	if (!target)
		return create(clientData, effectTemplate, particleTarget, Transform::identity);
	std::shared_ptr<ClientEffectObject> const effect = make(clientData, effectTemplate);
	if (!effect)
		return std::shared_ptr<Object>();
	std::shared_ptr<Object> owner;
	Transform hardpoint;
	bool dynamic = false;
	// The hardpoint may belong to another object than the target, so the effect attaches to the
	// owner that was found, not to the target.
	if (!hardpointName.isEmpty() && target->findHardpoint(hardpointName, owner, hardpoint, dynamic) && owner)
	{
		effect->setTransform_o2p(owner->getTransform_o2w().multiply(hardpoint));
		effect->attachTo(owner, hardpoint);
	}
	else
	{
		// An empty or unknown hardpoint name falls back to the target's own placement with no
		// offset.
		effect->setTransform_o2p(target->getTransform_o2w());
		effect->attachTo(target, Transform::identity);
	}
	return finish(effect, clientData, particleTarget);
}

std::shared_ptr<Object> ClientEffectObject::create(std::shared_ptr<ClientDataProperty::ClientDataInterface> const & clientData, CrcString const & effectTemplate, Transform const & transform, std::shared_ptr<Object> const & particleTarget)
{
	// A missing interface gives no effect and fetches no template.
	if (!clientData)
		return std::shared_ptr<Object>();
	std::shared_ptr<ClientEffectObjectTemplate const> const fetched = fetchByName(effectTemplate);
	return fetched ? create(*clientData, fetched, particleTarget, transform) : std::shared_ptr<Object>();
}

std::shared_ptr<Object> ClientEffectObject::createAttached(std::shared_ptr<ClientDataProperty::ClientDataInterface> const & clientData, CrcString const & effectTemplate, std::shared_ptr<Object> const & target, std::shared_ptr<Object> const & particleTarget, Transform const & offset)
{
	if (!clientData)
		return std::shared_ptr<Object>();
	std::shared_ptr<ClientEffectObjectTemplate const> const fetched = fetchByName(effectTemplate);
	return fetched ? createAttached(*clientData, fetched, target, particleTarget, offset) : std::shared_ptr<Object>();
}

std::shared_ptr<ClientEffectObjectTemplate const> ClientEffectObject::fetchByName(CrcString const & name)
{
	// An empty name is not fetched at all. A name whose template is not a client effect fails the
	// cast. Both cases give null and the warning.
	std::shared_ptr<ClientEffectObjectTemplate const> const fetched = name.isEmpty() ? nullptr : std::dynamic_pointer_cast<ClientEffectObjectTemplate const>(ObjectTemplateList::fetch(name));
	WARNING(!fetched, ("ClientEffectObject: [%s] is not a client effect; no effect is made", name.getString()));
	return fetched;
}

std::shared_ptr<ClientEffectObject> ClientEffectObject::make(ClientDataProperty::ClientDataInterface & clientData, std::shared_ptr<ClientEffectObjectTemplate const> const & effectTemplate)
{
	if (!effectTemplate || !canPlay(*effectTemplate))
		return std::shared_ptr<ClientEffectObject>();
	std::shared_ptr<ClientEffectObject> const effect = std::dynamic_pointer_cast<ClientEffectObject>(effectTemplate->createObject());
	if (!effect)
		return effect;
	// The interface gets the object before the effect keeps its weak reference to the interface.
	clientData.addObject(effect);
	effect->m_clientDataInterface = clientData.weak_from_this();
	return effect;
}

std::shared_ptr<Object> ClientEffectObject::finish(std::shared_ptr<ClientEffectObject> const & effect, ClientDataProperty::ClientDataInterface & clientData, std::shared_ptr<Object> const & particleTarget)
{
	// The particle target is set before the property and the interface event, so handlers fired by
	// that event already see it.
	effect->setParticleTargetObject(particleTarget);
	ClientDataProperty::addIfMissing(*effect);
	std::shared_ptr<ClientDataProperty::ClientDataInterface> const shared = clientData.weak_from_this().lock();
	// The interface is handed on only while some shared pointer still owns it.
	if (shared)
		ClientDataProperty::getSetClientDataInterfaceEvent().fire(*effect, shared);
	return effect;
}

// ======================================================================

ClientEffectObject::ClientEffectObject(std::shared_ptr<ClientEffectObjectTemplate const> const & effectTemplate) :
	Object(effectTemplate),
	m_clientEffectObjectTemplate(effectTemplate),
	m_subEffects(),
	m_attachTarget(),
	m_attachTargetObject(nullptr),
	m_attachTransform(),
	m_velocity(0.0f, 0.0f, 0.0f),
	m_updateStamp(static_cast<int32>(Random::random(0, INT_MAX))),
	m_velocityAnswerer(),
	m_previousTime(0.0f),
	m_currentTime(0.0f),
	m_killed(false),
	m_killedImmediately(false),
	m_hasTargetLocation(false),
	m_emitterTemplateReplacementsFull(false),
	m_finishedTemplates(),
	m_clientDataInterface(),
	m_endNoticeList(),
	m_particleTargetObject(),
	m_particleTargetLocation(0.0f, 0.0f, 0.0f),
	m_emitterTemplateReplacements(),
	m_actionSource(),
	m_actionTarget()
{
	// Each handler is subscribed on this object's own event context and unsubscribed with the same
	// arguments in the destructor.
	ms_clientEffectChildObjectAddedEvent.subscribe(*this, this, &ClientEffectObject::onChildObjectAdded);
	KillClientEffectEvent::get().subscribe(*this, this, &ClientEffectObject::kill);
	ParticleTargetLocationEvent::get().subscribe(*this, this, &ClientEffectObject::onParticleTargetLocation);
	ParticleTargetObjectEvent::get().subscribe(*this, this, &ClientEffectObject::onParticleTargetObject);
	ReplaceParticleEmitterObjectTemplateEvent::get().subscribe(*this, this, &ClientEffectObject::onReplaceParticleEmitterObjectTemplate);
	SetActionContextEvent::get().subscribe(*this, this, &ClientEffectObject::onSetActionContext);
}

ClientEffectObject::~ClientEffectObject()
{
	ms_clientEffectChildObjectAddedEvent.unsubscribe(*this, this, &ClientEffectObject::onChildObjectAdded);
	KillClientEffectEvent::get().unsubscribe(*this, this, &ClientEffectObject::kill);
	ParticleTargetLocationEvent::get().unsubscribe(*this, this, &ClientEffectObject::onParticleTargetLocation);
	ParticleTargetObjectEvent::get().unsubscribe(*this, this, &ClientEffectObject::onParticleTargetObject);
	ReplaceParticleEmitterObjectTemplateEvent::get().unsubscribe(*this, this, &ClientEffectObject::onReplaceParticleEmitterObjectTemplate);
	SetActionContextEvent::get().unsubscribe(*this, this, &ClientEffectObject::onSetActionContext);
}

void ClientEffectObject::removeFromWorld()
{
	// Sub-effects are stopped and removed, and end notices sent, before the object leaves the
	// world, while they can still reach it.
	retireSubEffects(true);
	sendEndNotices();
	Object::removeFromWorld();
}

float ClientEffectObject::alter(float elapsedSeconds)
{
	// A NaN time would never pass the end, and a negative one would run the timeline back.
	if (!std::isfinite(elapsedSeconds) || elapsedSeconds < 0.0f)
		elapsedSeconds = 0.0f;

	// Every case here answers −1 without touching the timeline, the same answer a killed effect
	// gives once its sub-effects are gone.
	if (ms_disableAllEffects || m_killedImmediately || !m_clientEffectObjectTemplate || m_clientEffectObjectTemplate->getSubEffectTemplates().empty())
		return -1.0f;

	followAttachTarget();
	// Wraps round instead of overflowing.
	m_updateStamp = static_cast<int32>(static_cast<uint32>(m_updateStamp) + 1u);

	// Example: with an end of 2, a looping effect at time 2.5 restarts its window at 0.5. A killed
	// looping effect does not wrap, so its time passes the end and it winds down.
	bool const looping = m_clientEffectObjectTemplate->isLooping();
	float const end = m_clientEffectObjectTemplate->getTimeRange().end;
	float const time = m_currentTime;
	float start = time;
	// A template with no length starts every window at 0.
	if (end <= 0.0f)
		start = 0.0f;
	else if (looping && !m_killed)
		start = fmodf(time, end);

	// A template with no length passes its end on every frame, so a non-looping one is killed on
	// its first alter.
	if (end <= 0.0f || time > end)
	{
		// Kill-immediately templates drop every sub-effect at the end of each pass, looping or
		// not.
		if (m_clientEffectObjectTemplate->getKillImmediately())
		{
			retireSubEffects(true);
			sendEndNotices();
		}
		if (!looping || m_killed)
			kill();
	}

	// This frame's window runs from start to start plus elapsed, and the timeline and the drift
	// both read it.
	m_previousTime = start;
	m_currentTime = start + elapsedSeconds;
	updateTimeline();
	// Run after the timeline so the sub-effects touched this frame already carry the new stamp.
	retireSubEffects(false);

	if (m_killed && m_subEffects.empty())
		return -1.0f;
	return AlterTime::minimum(0.0f, Object::alter(elapsedSeconds));
}

std::shared_ptr<Object> ClientEffectObject::getOwnerObject()
{
	// The owner is the attach target; it is null when the effect is unattached or the target has
	// gone.
	return m_attachTarget.lock();
}

std::shared_ptr<Object const> ClientEffectObject::getOwnerObject() const
{
	return m_attachTarget.lock();
}

// ======================================================================

void ClientEffectObject::kill()
{
	m_killed = true;
	// Kill-immediately effects only set flags here; their sub-effects are left for the next alter,
	// which answers −1.
	if (m_clientEffectObjectTemplate && m_clientEffectObjectTemplate->getKillImmediately())
	{
		m_killedImmediately = true;
		return;
	}
	// By index, each held while it stops: a stop may reach this effect again.
	for (size_t i = 0; i < m_subEffects.size(); ++i)
	{
		std::shared_ptr<SubEffect> const subEffect = m_subEffects[i].subEffect;
		subEffect->stop();
	}
}

bool ClientEffectObject::isKilled() const
{
	return m_killed;
}

void ClientEffectObject::attachTo(std::shared_ptr<Object> const & target, Transform const & offset)
{
	// Attaching again first stops and removes every running sub-effect and sends end notices, so a
	// re-attached effect starts its sub-effects afresh.
	retireSubEffects(true);
	sendEndNotices();
	m_attachTarget = target;
	// The raw pointer is kept beside the weak one and set from the same target.
	m_attachTargetObject = target.get();
	m_attachTransform = offset;
}

std::shared_ptr<Object> ClientEffectObject::getAttachTarget() const
{
	return m_attachTarget.lock();
}

void ClientEffectObject::setParticleTargetObject(std::shared_ptr<Object> const & particleTarget)
{
	m_particleTargetObject = particleTarget;
}

bool ClientEffectObject::isLocal() const
{
	// The debug switch wins over the actual player check.
	if (ms_disableLocalEffects)
		return false;
	std::shared_ptr<Object const> const root = getRootObject();
	std::shared_ptr<ClientDataProperty::ClientDataInterface> const clientData = m_clientDataInterface.lock();
	// Local means the effect's root object is the player according to the client data interface. A
	// missing root or a released interface gives false.
	return root && clientData && clientData->isLocalPlayer(std::const_pointer_cast<Object>(root));
}

std::shared_ptr<ClientEffectObjectTemplate const> const & ClientEffectObject::getClientEffectObjectTemplate() const
{
	return m_clientEffectObjectTemplate;
}

std::shared_ptr<ClientDataProperty::ClientDataInterface> ClientEffectObject::getClientDataInterface() const
{
	return m_clientDataInterface.lock();
}

std::shared_ptr<Object> ClientEffectObject::getActionSource()
{
	// Without an action context set, the effect itself stands in as the source, and likewise as
	// the target below.
	return m_actionSource ? m_actionSource : shared_from_this();
}

std::shared_ptr<Object> ClientEffectObject::getActionTarget()
{
	return m_actionTarget ? m_actionTarget : shared_from_this();
}

std::shared_ptr<Object> ClientEffectObject::getParticleTargetObject() const
{
	return m_particleTargetObject.lock();
}

Vector const & ClientEffectObject::getVelocity() const
{
	return m_velocity;
}

float ClientEffectObject::getPreviousTime() const
{
	return m_previousTime;
}

float ClientEffectObject::getCurrentTime() const
{
	return m_currentTime;
}

// ======================================================================

// A target that is gone leaves the effect where it was, drifting on with the target's last
// velocity over each window's length.
void ClientEffectObject::followAttachTarget()
{
	// Not locked: no other code runs before the target's last use here but the answerer of
	// the velocity, asked last; moving the effect comes after.
	if (Object * const target = peekAttachTarget())
	{
		Transform transform;
		// Target to world, then the attach offset, giving the effect's world placement.
		target->getTransform_o2w().multiply(m_attachTransform, transform);
		// A target that is a root answers for itself, without a pointer to its root made; the
		// answerer is looked for again only when the subscriptions asked of may have changed.
		if (!target->isChildObject())
			m_velocity = GetLinearVelocityQuery::get().ask(target->getEventContext(), m_velocityAnswerer, Vector(0.0f, 0.0f, 0.0f));
		else
			m_velocity = GetLinearVelocityQuery::get().ask(target->getRootParent()->getEventContext(), m_velocityAnswerer, Vector(0.0f, 0.0f, 0.0f));
		// A target standing still leaves the effect where it is: nothing to tell anyone.
		if (!isSameTransform(transform, getTransform_o2p()))
			setTransform_o2p(transform);
	}
	else if (m_velocity != Vector(0.0f, 0.0f, 0.0f))
		move_p(m_velocity * fabsf(m_currentTime - m_previousTime));
}

void ClientEffectObject::updateTimeline()
{
	// Held for the walk, in case a modifier changes a track meanwhile.
	std::shared_ptr<ClientEffectObjectTemplate::Timeline const> const timeline = m_clientEffectObjectTemplate->getTimeline();

	// Asked once, and only when a modifier wants to know.
	int local = -1;
	for (ClientEffectObjectTemplate::TimelineEntry const & entry : *timeline)
	{
		// The windows are in the order of their starts (a NaN last): none after one that
		// starts past this frame is active.
		if (!(entry.window.start <= m_currentTime))
			break;
		if (!SubEffectModifierTrack::isActive(entry.window, m_previousTime, m_currentTime))
			continue;
		SubEffectModifier & modifier = *entry.modifier;
		if (modifier.isLocalPlayer())
		{
			// Asked lazily, because isLocal locks the interface and walks to the root.
			if (local < 0)
				local = isLocal() ? 1 : 0;
			if (local == 0)
				continue;
		}
		// A template retired earlier is skipped; this file never clears that record, so a looping
		// effect does not restart it on a later pass.
		if (m_finishedTemplates && m_finishedTemplates->count(entry.subEffectTemplate) != 0)
			continue;

		// Held while the modifier applies, in case it reaches this effect again.
		std::shared_ptr<SubEffect> subEffect = findSubEffect(*entry.subEffectTemplate);
		if (!subEffect)
		{
			// A killed effect starts no new sub-effects but keeps applying modifiers to those
			// still running.
			if (m_killed)
				continue;
			subEffect = entry.subEffectTemplate->createSubEffect(*this);
			if (!subEffect)
				continue;
			// Created sub-effects are kept in the order they first became active.
			m_subEffects.push_back(RunningSubEffect{entry.subEffectTemplate, subEffect});
		}
		// The stamp marks the sub-effect as touched this frame; retireSubEffects stops those that
		// were not.
		subEffect->setUpdateStamp(m_updateStamp);
		// The notice is queued on the first frame this modifier reaches the sub-effect and goes
		// out from sendEndNotices.
		if (modifier.needsEndNotice() && !subEffect->hasModifier(&modifier))
			m_endNoticeList.emplace(subEffect, entry.modifier);
		modifier.apply(*this, *subEffect, entry.window.start, entry.window.end, m_currentTime);
	}
}

std::shared_ptr<SubEffect> const & ClientEffectObject::findSubEffect(SubEffectTemplate const & subEffectTemplate) const
{
	// A static empty pointer lets the not-found case return a reference like the found one.
	static std::shared_ptr<SubEffect> const s_none;
	for (RunningSubEffect const & running : m_subEffects)
		if (running.subEffectTemplate.get() == &subEffectTemplate)
			return running.subEffect;
	return s_none;
}

void ClientEffectObject::retireSubEffects(bool const forced)
{
	for (size_t i = 0; i < m_subEffects.size();)
	{
		// Running on unstopped, the common case, costs no copy of the pointer.
		SubEffect const & running = *m_subEffects[i].subEffect;
		// Touched this frame and not finished: the sub-effect keeps running.
		if (!forced && running.getUpdateStamp() == m_updateStamp && !running.isFinished())
		{
			++i;
			continue;
		}
		// Held, with its track, while it stops and leaves: either may reach this effect again.
		RunningSubEffect const entry = m_subEffects[i];
		// Stopped when forced or untouched this frame. A touched sub-effect that finished on its
		// own is removed without a stop.
		if (forced || entry.subEffect->getUpdateStamp() != m_updateStamp)
			entry.subEffect->stop();
		// An unforced sub-effect that is stopped but still winding down stays until it reports
		// finished.
		if (!forced && !entry.subEffect->isFinished())
		{
			++i;
			continue;
		}
		entry.subEffect->onRemove(*this);
		// The record of retired templates is made only when the first sub-effect leaves.
		if (!m_finishedTemplates)
			m_finishedTemplates = std::make_unique<std::set<std::shared_ptr<SubEffectTemplate>>>();
		m_finishedTemplates->insert(entry.subEffectTemplate);
		// Found again by pointer, because stop or onRemove may have changed the list. The index
		// stays after the erase, so the next entry is checked.
		SubEffects::iterator const found = std::find_if(m_subEffects.begin(), m_subEffects.end(), [&entry](RunningSubEffect const & each) { return each.subEffect == entry.subEffect; });
		if (found != m_subEffects.end())
			m_subEffects.erase(found);
	}
}

void ClientEffectObject::sendEndNotices()
{
	EndNotices notices;
	// Swapped out first, so notices queued while these are sent wait for the next call and cannot
	// disturb this walk.
	notices.swap(m_endNoticeList);
	for (EndNotices::value_type const & entry : notices)
		if (std::shared_ptr<SubEffectModifier> const modifier = entry.second.lock())
			modifier->onEnd(*this, entry.first);
}

// ======================================================================

// Emitters made later under the effect (by its object and appearance sub-effects) get the
// targets and replacements it was sent.
void ClientEffectObject::onChildObjectAdded(Object & parent, Object & /*child*/)
{
	// Every effect receives this event; only children of this effect are handled.
	if (&parent != this)
		return;
	// An object target wins; a location goes out only when no object target is held.
	if (std::shared_ptr<Object> const target = m_particleTargetObject.lock())
		ParticleTargetObjectEvent::fire(*this, target);
	else if (m_hasTargetLocation)
		ParticleTargetLocationEvent::fire(*this, m_particleTargetLocation);
	// Copied so that a handler which sends replacements back to this effect cannot disturb the
	// walk.
	EmitterTemplateReplacements const replacements = m_emitterTemplateReplacements;
	for (EmitterTemplateReplacements::value_type const & entry : replacements)
		ReplaceParticleEmitterObjectTemplateEvent::fire(*this, entry.first, entry.second);
}

void ClientEffectObject::onParticleTargetLocation(Vector const & location)
{
	// Location and object targets exclude each other, and the latest one received wins.
	m_hasTargetLocation = true;
	m_particleTargetObject.reset();
	m_particleTargetLocation = location;
}

void ClientEffectObject::onParticleTargetObject(std::shared_ptr<Object> const & target)
{
	m_hasTargetLocation = false;
	m_particleTargetObject = target;
}

void ClientEffectObject::onReplaceParticleEmitterObjectTemplate(CrcString const & emitterName, CrcString const & objectTemplateName)
{
	EmitterTemplateReplacements::iterator const found = m_emitterTemplateReplacements.find(emitterName);
	if (found != m_emitterTemplateReplacements.end())
	{
		// Replacing an existing name is allowed even when the store is full.
		found->second = objectTemplateName;
		return;
	}
	// At 64 entries new names are dropped. The warning fires only for the first drop, and the flag
	// stays set afterwards.
	if (m_emitterTemplateReplacements.size() >= cms_maximumEmitterTemplateReplacements)
	{
		WARNING(!m_emitterTemplateReplacementsFull, ("ClientEffectObject [%s]: %d emitter replacements already; the replacement of [%s] and any further ones are dropped",
			getObjectTemplateName().getString(), static_cast<int>(cms_maximumEmitterTemplateReplacements), StringUtilities::makePrintable(emitterName.getStdString()).c_str()));
		m_emitterTemplateReplacementsFull = true;
		return;
	}
	m_emitterTemplateReplacements.emplace(emitterName, objectTemplateName);
}

void ClientEffectObject::onSetActionContext(std::shared_ptr<Object> const & source, std::shared_ptr<Object> const & target)
{
	// Either may be null, in which case the getters fall back to the effect itself.
	m_actionSource = source;
	m_actionTarget = target;
}
