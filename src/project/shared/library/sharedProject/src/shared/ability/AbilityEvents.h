#ifndef INCLUDED_AbilityEvents_H
#define INCLUDED_AbilityEvents_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/event/Event.h"

#include <memory>
#include <vector>

class AbilityEffect;
class Object;
class Transform;
class Vector;
struct PersistedAbilityEffect;

// The events of abilities and ability effects, fired on the object concerned (the cast
// highlight on the session model); the object's ability and ability-effect properties answer.

// The charge level the caster's next activation of the ability uses.
struct SetAbilityChargeLevelEvent
{
	static EventType<CrcString const &, int> const & get();
	static void fire(EventContextOwner & object, CrcString const & abilityName, int chargeLevel);
};

// Where an activation starts from (the caster's object-to-world transform) and its target object, which may be empty.
struct SetupAbilityActivationEvent
{
	static EventType<CrcString const &, Transform const &, std::shared_ptr<Object> const &> const & get();
	static void fire(EventContextOwner & object, CrcString const & abilityName, Transform const & casterTransform, std::shared_ptr<Object> const & target);
};

// The server's target position for the activation being set up.
struct OverrideAbilityActivationTargetPositionEvent
{
	static EventType<CrcString const &, Vector const &> const & get();
	static void fire(EventContextOwner & object, CrcString const & abilityName, Vector const & targetPosition);
};

// Starts the activation set up before.
struct ActivateAbilityEvent
{
	static EventType<CrcString const &> const & get();
	static void fire(EventContextOwner & object, CrcString const & abilityName);
};

struct ChargeAbilityEvent
{
	static EventType<CrcString const &> const & get();
	static void fire(EventContextOwner & object, CrcString const & abilityName);
};

struct CancelChargeAbilityEvent
{
	static EventType<CrcString const &> const & get();
	static void fire(EventContextOwner & object, CrcString const & abilityName);
};

// Grants or takes the ability of that template name.
struct AddAbilityEvent
{
	static EventType<CrcString const &> const & get();
	static void fire(EventContextOwner & object, CrcString const & abilityName);
};

struct RemoveAbilityEvent
{
	static EventType<CrcString const &> const & get();
	static void fire(EventContextOwner & object, CrcString const & abilityName);
};

// Cancels every ability whose name has one of the CRCs.
struct ResetAbilitiesEvent
{
	static EventType<std::vector<uint32> const &> const & get();
	static void fire(EventContextOwner & object, std::vector<uint32> const & abilityNameCrcs);
};

// The target's network id; 0 for none.
struct SetAbilityTargetEvent
{
	static EventType<uint32> const & get();
	static void fire(EventContextOwner & object, uint32 targetId);
};

// Above 0 seconds the timer (re)starts with them; otherwise it goes.
struct SetAbilityTimerEvent
{
	static EventType<uint32, float> const & get();
	static void fire(EventContextOwner & object, uint32 timerId, float seconds);
};

struct SetAutoAttackEvent
{
	static EventType<bool> const & get();
	static void fire(EventContextOwner & object, bool on);
};

// Adds the effect of that template name; the property may write whether it did into the flag.
struct AddAbilityEffectEvent
{
	static EventType<CrcString const &, std::shared_ptr<Object> const &, bool &> const & get();
	static void fire(EventContextOwner & object, CrcString const & effectName, std::shared_ptr<Object> const & source, bool & added);
};

// Adds each stored effect whose file is found, with the seconds it has left.
struct AddPersistedAbilityEffectsEvent
{
	static EventType<std::vector<PersistedAbilityEffect> const &> const & get();
	static void fire(EventContextOwner & object, std::vector<PersistedAbilityEffect> const & effects);
};

// Removes the effect of that template name; the property may write whether it did, the seconds the effect had left and its persistence type.
struct RemoveAbilityEffectEvent
{
	static EventType<CrcString const &, bool &, float &, int32 &> const & get();
	static void fire(EventContextOwner & object, CrcString const & effectName, bool & removed, float & secondsLeft, int32 & persistType);
};

// After an effect joined the object's list.
struct AbilityEffectAddedEvent
{
	static EventType<std::shared_ptr<AbilityEffect> const &> const & get();
	static void fire(EventContextOwner & object, std::shared_ptr<AbilityEffect> const & effect);
};

// The object died: its death effect was added.
struct ObjectDiedEvent
{
	static EventType<Object &> const & get();
	static void fire(EventContextOwner & object, Object & died);
};

// The zone server's side of persisted effects; nothing in the client fires them.
// Hands the persisted timers with time left to the effect interface.
struct ActivatePersistedAbilityEffectsEvent
{
	static EventType<> const & get();
	static void fire(EventContextOwner & object);
};

// Starts a persisted timer of that template name's CRC, unless one runs.
struct StorePersistedAbilityEffectEvent
{
	static EventType<uint32, float> const & get();
	static void fire(EventContextOwner & object, uint32 effectNameCrc, float seconds);
};

// Gives the persistent effects of that name, and their persisted timer, new seconds; the
// property sets the flag when it changed any.
struct SetPersistedAbilityEffectTimerDurationEvent
{
	static EventType<CrcString const &, bool &, float> const & get();
	static void fire(EventContextOwner & object, CrcString const & effectName, bool & changed, float seconds);
};

// A stored effect ran out; its name is empty when no file has it.
struct PersistentAbilityEffectExpiredEvent
{
	static EventType<CrcString const &> const & get();
	static void fire(EventContextOwner & object, CrcString const & effectName);
};

// Fired on the session model: the cast highlight of every ability button of that name's CRC.
struct SetAbilityCastHighlightEvent
{
	static EventType<uint32, bool> const & get();
	static void fire(EventContextOwner & object, uint32 abilityNameCrc, bool highlighted);
};

// Where the object revives: the world position of the caster of a set-revive-position ability
// action. Nothing in the client hears it.
struct SetRevivePositionEvent
{
	static EventType<Vector const &> const & get();
	static void fire(EventContextOwner & object, Vector const & position);
};

#endif
