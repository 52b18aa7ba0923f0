#ifndef INCLUDED_ClientEffectObject_H
#define INCLUDED_ClientEffectObject_H

#include "shared/clientEffect/ClientEffectObjectTemplate.h"
#include "shared/clientEffect/property/ClientDataProperty.h"
#include "shared/core/CrcString.h"
#include "shared/event/Event.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/object/Object.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

class SubEffect;
class SubEffectModifier;
class SubEffectTemplate;

// A playing client effect: an object made from a ClientEffectObjectTemplate that runs its
// timeline. Each update advances the effect's time, makes the running SubEffect of a track
// when one of its modifiers first becomes active, applies every active modifier to it, and
// stops and drops the sub-effects that no active modifier visits any more; a track whose
// sub-effect was dropped never starts again in this effect. A looping timeline wraps round;
// at the end of any other, or when "KillClientEffectEvent" comes, the effect is killed: no
// sub-effect starts any more and it asks to be removed (-1) once the last one is gone, or at
// its next update when the template kills immediately.
//
// The creators (abilities, handlers, windows, scenes, appearances) make effects through the
// creation functions below with the data source of the world they play in, and add them to
// the world; whoever updates the world drops an effect whose alter answers -1. An effect may
// follow an object (at an offset or a hardpoint); when that object is destroyed it drifts on
// with the object's last velocity. It keeps the particle target and emitter replacements sent
// to it and sends them again whenever a child object is added under it, so that emitters made
// later aim the same way. Effects whose template plays once per session or per zone entry are
// refused (an empty pointer) after their first play until the loading window or the story
// window clears the record.
//
// The data source is held weakly: a scene or window that closes while its effects play takes
// it along, and what needs it then does nothing.
//
// Debug flags, section "ClientEngine/ClientEffectObject": "disableAllEffects" (every effect
// asks to be removed), "disableLocalEffects" (no local-player modifier acts), "debugReport".
class ClientEffectObject : public Object
{
public:
	// Registers the debug flags; the exit chain's "ClientEffectObject" unregisters them.
	static void install();
	// The loading window of a new sign-in calls it.
	static void clearPlayedOncePerSession();
	// The story window shown on entering a zone calls it.
	static void clearPlayedOncePerZoneEntry();

	// Each is empty when the play-once rules refuse the effect; none adds it to the world.
	// At a world transform, following nothing.
	static std::shared_ptr<Object> create(ClientDataProperty::ClientDataInterface & clientData, std::shared_ptr<ClientEffectObjectTemplate const> const & effectTemplate, std::shared_ptr<Object> const & particleTarget, Transform const & transform);
	// Following the target at the offset.
	static std::shared_ptr<Object> createAttached(ClientDataProperty::ClientDataInterface & clientData, std::shared_ptr<ClientEffectObjectTemplate const> const & effectTemplate, std::shared_ptr<Object> const & target, std::shared_ptr<Object> const & particleTarget, Transform const & offset);
	// Following the object that holds the target's hardpoint, at the hardpoint; the target at
	// its origin when the name is empty or no such hardpoint is found.
	static std::shared_ptr<Object> createAtHardpoint(ClientDataProperty::ClientDataInterface & clientData, std::shared_ptr<ClientEffectObjectTemplate const> const & effectTemplate, std::shared_ptr<Object> const & target, std::shared_ptr<Object> const & particleTarget, CrcString const & hardpointName);
	// The same by the template's file name, the last object the particle target. Nothing is
	// made without a data source, and nothing, with a warning naming the file, when the file
	// is not a client effect.
	static std::shared_ptr<Object> create(std::shared_ptr<ClientDataProperty::ClientDataInterface> const & clientData, CrcString const & effectTemplate, Transform const & transform, std::shared_ptr<Object> const & particleTarget);
	static std::shared_ptr<Object> createAttached(std::shared_ptr<ClientDataProperty::ClientDataInterface> const & clientData, CrcString const & effectTemplate, std::shared_ptr<Object> const & target, std::shared_ptr<Object> const & particleTarget, Transform const & offset);

	explicit ClientEffectObject(std::shared_ptr<ClientEffectObjectTemplate const> const & effectTemplate);
	~ClientEffectObject() override;

	// Stops and drops every sub-effect first.
	void removeFromWorld() override;
	// Answers 0 (every frame) while it plays, -1 when it is to be removed. An elapsed time
	// that is not a finite number of at least 0 counts as 0.
	float alter(float elapsedSeconds) override;
	// The attach target, so that an attached effect's root object is its target's.
	std::shared_ptr<Object> getOwnerObject() override;
	std::shared_ptr<Object const> getOwnerObject() const override;

	// The effect's reaction to "KillClientEffectEvent".
	void kill();
	bool isKilled() const;
	// Stops and drops the running sub-effects, then follows the target at the offset.
	void attachTo(std::shared_ptr<Object> const & target, Transform const & offset);
	std::shared_ptr<Object> getAttachTarget() const;
	// The attach target while it lives, without the lock (an atomic exchange) that every
	// effect would pay every frame: null once it is gone. Good only until other code runs (an
	// event's handler may destroy it or attach the effect elsewhere): ask again after that.
	Object * peekAttachTarget() const
	{
		return m_attachTarget.expired() ? nullptr : m_attachTargetObject;
	}
	void setParticleTargetObject(std::shared_ptr<Object> const & particleTarget);
	// Whether the effect plays on the local player, for modifiers marked so.
	bool isLocal() const;

	std::shared_ptr<ClientEffectObjectTemplate const> const & getClientEffectObjectTemplate() const;
	// Empty once the data source is gone.
	std::shared_ptr<ClientDataProperty::ClientDataInterface> getClientDataInterface() const;
	// The objects of "SetActionContextEvent", this effect without one.
	std::shared_ptr<Object> getActionSource();
	std::shared_ptr<Object> getActionTarget();
	std::shared_ptr<Object> getParticleTargetObject() const;
	Vector const & getVelocity() const;
	// The effect-time window of the last update.
	float getPreviousTime() const;
	float getCurrentTime() const;

private:
	// A track's running sub-effect.
	struct RunningSubEffect
	{
		std::shared_ptr<SubEffectTemplate> subEffectTemplate;
		std::shared_ptr<SubEffect> subEffect;
	};

	// In the order they started: an effect runs a few, found by walking.
	typedef std::vector<RunningSubEffect> SubEffects;
	typedef std::multimap<std::shared_ptr<SubEffect>, std::weak_ptr<SubEffectModifier>> EndNotices;
	typedef std::map<CrcString, CrcString> EmitterTemplateReplacements;

	static void remove();
	static bool canPlay(ClientEffectObjectTemplate const & effectTemplate);
	// The template's object, given the data source; empty when the play-once rules refuse it.
	static std::shared_ptr<ClientEffectObject> make(ClientDataProperty::ClientDataInterface & clientData, std::shared_ptr<ClientEffectObjectTemplate const> const & effectTemplate);
	// The particle target, the client data property and "SetClientDataInterfaceEvent".
	static std::shared_ptr<Object> finish(std::shared_ptr<ClientEffectObject> const & effect, ClientDataProperty::ClientDataInterface & clientData, std::shared_ptr<Object> const & particleTarget);
	static std::shared_ptr<ClientEffectObjectTemplate const> fetchByName(CrcString const & name);

	void followAttachTarget();
	void updateTimeline();
	// Empty when the track runs none.
	std::shared_ptr<SubEffect> const & findSubEffect(SubEffectTemplate const & subEffectTemplate) const;
	// Forced: every sub-effect is stopped and dropped. Otherwise those no active modifier
	// visited this update are stopped, and those that report themselves finished dropped.
	void retireSubEffects(bool forced);
	void sendEndNotices();

	void onChildObjectAdded(Object & parent, Object & child);
	void onParticleTargetLocation(Vector const & location);
	void onParticleTargetObject(std::shared_ptr<Object> const & target);
	void onReplaceParticleEmitterObjectTemplate(CrcString const & emitterName, CrcString const & objectTemplateName);
	void onSetActionContext(std::shared_ptr<Object> const & source, std::shared_ptr<Object> const & target);

	// What every update reads comes first, together.
	std::shared_ptr<ClientEffectObjectTemplate const> const m_clientEffectObjectTemplate;
	SubEffects m_subEffects;
	std::weak_ptr<Object> m_attachTarget;
	// What m_attachTarget points at, read only while it has not expired.
	Object * m_attachTargetObject;
	Transform m_attachTransform;
	Vector m_velocity;
	int32 m_updateStamp;
	RememberedAnswerer m_velocityAnswerer;
	float m_previousTime;
	float m_currentTime;
	bool m_killed;
	bool m_killedImmediately;
	bool m_hasTargetLocation;
	bool m_emitterTemplateReplacementsFull;
	// Made when the first track finishes: every update reads whether there is one.
	std::unique_ptr<std::set<std::shared_ptr<SubEffectTemplate>>> m_finishedTemplates;
	std::weak_ptr<ClientDataProperty::ClientDataInterface> m_clientDataInterface;
	EndNotices m_endNoticeList;
	std::weak_ptr<Object> m_particleTargetObject;
	Vector m_particleTargetLocation;
	EmitterTemplateReplacements m_emitterTemplateReplacements;
	std::shared_ptr<Object> m_actionSource;
	std::shared_ptr<Object> m_actionTarget;
};

#endif
