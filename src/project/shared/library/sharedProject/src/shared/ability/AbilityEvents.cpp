/*
 * Defines, for each ability event declared in AbilityEvents.h, a get() that returns one named
 * EventType held in a function-local static, and a fire() that passes its arguments unchanged to
 * that instance. The static is built on the first get() call, so no event depends on the order in
 * which other files' statics are initialized. C++11 makes that first construction happen once even
 * when threads race to it. fire() always reaches the instance through get(), so every user of an
 * event shares one object and its name.
 */
#include "shared/ability/AbilityEvents.h"

#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/message/AbilityMessages.h"
#include "shared/object/Object.h"

// Each get() pairs with the fire() below it. The EventType arguments here and the fire parameters
// must match in type and order, as the CrcString and int of this charge-level event do.
EventType<CrcString const &, int> const & SetAbilityChargeLevelEvent::get()
{
	// The string is the event's name; it matches the struct name, so each event has a distinct
	// one.
	static EventType<CrcString const &, int> const s_event("SetAbilityChargeLevelEvent");
	return s_event;
}

void SetAbilityChargeLevelEvent::fire(EventContextOwner & object, CrcString const & abilityName, int const chargeLevel)
{
	get().fire(object, abilityName, chargeLevel);
}

// The target is a shared pointer by const reference, so an empty one reaches listeners unchanged.
EventType<CrcString const &, Transform const &, std::shared_ptr<Object> const &> const & SetupAbilityActivationEvent::get()
{
	static EventType<CrcString const &, Transform const &, std::shared_ptr<Object> const &> const s_event("SetupAbilityActivationEvent");
	return s_event;
}

void SetupAbilityActivationEvent::fire(EventContextOwner & object, CrcString const & abilityName, Transform const & casterTransform, std::shared_ptr<Object> const & target)
{
	get().fire(object, abilityName, casterTransform, target);
}

EventType<CrcString const &, Vector const &> const & OverrideAbilityActivationTargetPositionEvent::get()
{
	static EventType<CrcString const &, Vector const &> const s_event("OverrideAbilityActivationTargetPositionEvent");
	return s_event;
}

void OverrideAbilityActivationTargetPositionEvent::fire(EventContextOwner & object, CrcString const & abilityName, Vector const & targetPosition)
{
	get().fire(object, abilityName, targetPosition);
}

EventType<CrcString const &> const & ActivateAbilityEvent::get()
{
	static EventType<CrcString const &> const s_event("ActivateAbilityEvent");
	return s_event;
}

void ActivateAbilityEvent::fire(EventContextOwner & object, CrcString const & abilityName)
{
	get().fire(object, abilityName);
}

EventType<CrcString const &> const & ChargeAbilityEvent::get()
{
	static EventType<CrcString const &> const s_event("ChargeAbilityEvent");
	return s_event;
}

// Charge and cancel-charge carry the same single name argument as activate. They differ only in
// their EventType, so listeners tell them apart by event, not by arguments.
void ChargeAbilityEvent::fire(EventContextOwner & object, CrcString const & abilityName)
{
	get().fire(object, abilityName);
}

EventType<CrcString const &> const & CancelChargeAbilityEvent::get()
{
	static EventType<CrcString const &> const s_event("CancelChargeAbilityEvent");
	return s_event;
}

void CancelChargeAbilityEvent::fire(EventContextOwner & object, CrcString const & abilityName)
{
	get().fire(object, abilityName);
}

EventType<CrcString const &> const & AddAbilityEvent::get()
{
	static EventType<CrcString const &> const s_event("AddAbilityEvent");
	return s_event;
}

void AddAbilityEvent::fire(EventContextOwner & object, CrcString const & abilityName)
{
	get().fire(object, abilityName);
}

EventType<CrcString const &> const & RemoveAbilityEvent::get()
{
	static EventType<CrcString const &> const s_event("RemoveAbilityEvent");
	return s_event;
}

void RemoveAbilityEvent::fire(EventContextOwner & object, CrcString const & abilityName)
{
	get().fire(object, abilityName);
}

// Takes the CRCs of the names rather than the names; an empty vector is forwarded like any other.
EventType<std::vector<uint32> const &> const & ResetAbilitiesEvent::get()
{
	static EventType<std::vector<uint32> const &> const s_event("ResetAbilitiesEvent");
	return s_event;
}

void ResetAbilitiesEvent::fire(EventContextOwner & object, std::vector<uint32> const & abilityNameCrcs)
{
	get().fire(object, abilityNameCrcs);
}

EventType<uint32> const & SetAbilityTargetEvent::get()
{
	static EventType<uint32> const s_event("SetAbilityTargetEvent");
	return s_event;
}

// The target id goes by value; 0 is forwarded like any other id.
void SetAbilityTargetEvent::fire(EventContextOwner & object, uint32 const targetId)
{
	get().fire(object, targetId);
}

EventType<uint32, float> const & SetAbilityTimerEvent::get()
{
	static EventType<uint32, float> const s_event("SetAbilityTimerEvent");
	return s_event;
}

void SetAbilityTimerEvent::fire(EventContextOwner & object, uint32 const timerId, float const seconds)
{
	get().fire(object, timerId, seconds);
}

EventType<bool> const & SetAutoAttackEvent::get()
{
	static EventType<bool> const s_event("SetAutoAttackEvent");
	return s_event;
}

void SetAutoAttackEvent::fire(EventContextOwner & object, bool const on)
{
	get().fire(object, on);
}

// The trailing bool & lets a listener report back. A listener may leave it untouched, so callers
// must set it before firing, for example to false.
EventType<CrcString const &, std::shared_ptr<Object> const &, bool &> const & AddAbilityEffectEvent::get()
{
	static EventType<CrcString const &, std::shared_ptr<Object> const &, bool &> const s_event("AddAbilityEffectEvent");
	return s_event;
}

void AddAbilityEffectEvent::fire(EventContextOwner & object, CrcString const & effectName, std::shared_ptr<Object> const & source, bool & added)
{
	get().fire(object, effectName, source, added);
}

EventType<std::vector<PersistedAbilityEffect> const &> const & AddPersistedAbilityEffectsEvent::get()
{
	static EventType<std::vector<PersistedAbilityEffect> const &> const s_event("AddPersistedAbilityEffectsEvent");
	return s_event;
}

void AddPersistedAbilityEffectsEvent::fire(EventContextOwner & object, std::vector<PersistedAbilityEffect> const & effects)
{
	get().fire(object, effects);
}

// Three outputs follow the name in the same order as fire's parameters. As with
// AddAbilityEffectEvent, callers give removed, secondsLeft and persistType starting values, since
// a listener may write none of them.
EventType<CrcString const &, bool &, float &, int32 &> const & RemoveAbilityEffectEvent::get()
{
	static EventType<CrcString const &, bool &, float &, int32 &> const s_event("RemoveAbilityEffectEvent");
	return s_event;
}

void RemoveAbilityEffectEvent::fire(EventContextOwner & object, CrcString const & effectName, bool & removed, float & secondsLeft, int32 & persistType)
{
	get().fire(object, effectName, removed, secondsLeft, persistType);
}

EventType<CrcString const &> const & PersistentAbilityEffectExpiredEvent::get()
{
	static EventType<CrcString const &> const s_event("PersistentAbilityEffectExpiredEvent");
	return s_event;
}

void PersistentAbilityEffectExpiredEvent::fire(EventContextOwner & object, CrcString const & effectName)
{
	get().fire(object, effectName);
}

EventType<uint32, bool> const & SetAbilityCastHighlightEvent::get()
{
	static EventType<uint32, bool> const s_event("SetAbilityCastHighlightEvent");
	return s_event;
}

void SetAbilityCastHighlightEvent::fire(EventContextOwner & object, uint32 const abilityNameCrc, bool const highlighted)
{
	get().fire(object, abilityNameCrc, highlighted);
}

// The revive position goes by const reference, like the override target position.
EventType<Vector const &> const & SetRevivePositionEvent::get()
{
	static EventType<Vector const &> const s_event("SetRevivePositionEvent");
	return s_event;
}

void SetRevivePositionEvent::fire(EventContextOwner & object, Vector const & position)
{
	get().fire(object, position);
}

EventType<std::shared_ptr<AbilityEffect> const &> const & AbilityEffectAddedEvent::get()
{
	static EventType<std::shared_ptr<AbilityEffect> const &> const s_event("AbilityEffectAddedEvent");
	return s_event;
}

void AbilityEffectAddedEvent::fire(EventContextOwner & object, std::shared_ptr<AbilityEffect> const & effect)
{
	get().fire(object, effect);
}

// The dead object goes by reference, so unlike the object pointers of the other events it cannot
// be null.
EventType<Object &> const & ObjectDiedEvent::get()
{
	static EventType<Object &> const s_event("ObjectDiedEvent");
	return s_event;
}

void ObjectDiedEvent::fire(EventContextOwner & object, Object & died)
{
	get().fire(object, died);
}

// EventType<> has no template arguments, so the event carries nothing and fire passes only the
// object it is raised on.
EventType<> const & ActivatePersistedAbilityEffectsEvent::get()
{
	static EventType<> const s_event("ActivatePersistedAbilityEffectsEvent");
	return s_event;
}

void ActivatePersistedAbilityEffectsEvent::fire(EventContextOwner & object)
{
	get().fire(object);
}

// Carries the effect name as a CRC rather than a CrcString, together with the seconds by value.
EventType<uint32, float> const & StorePersistedAbilityEffectEvent::get()
{
	static EventType<uint32, float> const s_event("StorePersistedAbilityEffectEvent");
	return s_event;
}

void StorePersistedAbilityEffectEvent::fire(EventContextOwner & object, uint32 const effectNameCrc, float const seconds)
{
	get().fire(object, effectNameCrc, seconds);
}

// Unlike the other output events, the bool & comes before the by-value seconds. fire keeps that
// order, so listeners receive name, flag, seconds.
EventType<CrcString const &, bool &, float> const & SetPersistedAbilityEffectTimerDurationEvent::get()
{
	static EventType<CrcString const &, bool &, float> const s_event("SetPersistedAbilityEffectTimerDurationEvent");
	return s_event;
}

void SetPersistedAbilityEffectTimerDurationEvent::fire(EventContextOwner & object, CrcString const & effectName, bool & changed, float const seconds)
{
	get().fire(object, effectName, changed, seconds);
}
