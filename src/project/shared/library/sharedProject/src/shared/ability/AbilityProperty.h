#ifndef INCLUDED_AbilityProperty_H
#define INCLUDED_AbilityProperty_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/property/Property.h"
#include "shared/time/Timer.h"

#include <map>
#include <memory>
#include <vector>

class Ability;
class AbilityPropertyTemplate;
class Object;
class Transform;
class Vector;

// The abilities of one object, each with a count of the grants that hold it, the object's
// recharge timers (a timer runs under its key while it has time left; abilities naming one
// timer share it), the one ability being charged, the ability target and the auto-attack
// switch. Everything reaches it as events on the owner; it sends nothing to the server.
//
// Baselines: the target (uint32), auto attack (bool), a uint16 count and the abilities' name
// CRCs (uint32 each, in name order); counts are not sent.
class AbilityProperty : public Property
{
public:
	// The CRC-32C of "AbilityProperty", under which Object::getProperty finds it.
	static uint32 getPropertyClassId();

	AbilityProperty(Object & owner, std::shared_ptr<AbilityPropertyTemplate const> const & propertyTemplate);
	~AbilityProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	// Then resets all.
	void addedToWorld() override;
	float alter(float elapsedSeconds) override;
	void packBaselines(MessageWriter & writer) override;
	// Adds the listed abilities to those present. A block shorter than its fields changes
	// nothing (the reader warns).
	void unpackBaselines(MessageReader & reader) override;

	// Above 0 seconds (re)starts the key's timer; otherwise removes it.
	void setTimer(uint32 key, float seconds);
	// Null while the key's timer does not run.
	Timer const * getTimer(uint32 key) const;
	// Counts every change of which timers run (one starting, running out, removed or cleared);
	// never 0, so that 0 can mean "not asked yet".
	uint64 getTimerSetChanges() const { return m_timerSetChanges; }
	// Clears the timers, resets every ability and cancels the charge.
	void resetAll();
	// An ability of this property that starts charging or activating: it is altered every frame
	// until it is neither.
	void noteBusy(CrcString const & abilityName);

	std::shared_ptr<Ability> getAbility(CrcString const & abilityName) const;
	int32 getAbilityCount(CrcString const & abilityName) const;
	std::shared_ptr<Ability> const & getChargingAbility() const { return m_chargingAbility; }
	uint32 getAbilityTarget() const { return m_abilityTarget; }
	bool getAutoAttack() const { return m_autoAttack; }

protected:
	// Called after the change each names; nothing here.
	virtual void onAutoAttackChanged(bool value);
	virtual void onObjectDied(Object & object);
	virtual void onAbilityAdded(CrcString const & abilityName);
	virtual void onAbilityRemoved(CrcString const & abilityName);

private:
	struct Entry
	{
		std::shared_ptr<Ability> ability;
		int32 count = 0;
	};

	void addAbility(CrcString const & abilityName);
	void removeAbility(CrcString const & abilityName);
	Ability * findAbility(CrcString const & abilityName) const;
	void onBusyAbilitiesChanged();
	// Ends one walk over the busy abilities; the last lets go of those removed meanwhile.
	void endAltering();

	void onActivateAbility(CrcString const & abilityName);
	void onCancelChargeAbility(CrcString const & abilityName);
	void onChargeAbility(CrcString const & abilityName);
	void onObjectDiedEvent(Object & object);
	void onOverrideAbilityActivationTargetPosition(CrcString const & abilityName, Vector const & position);
	void onResetAbilities(std::vector<uint32> const & abilityNameCrcs);
	void onSetAbilityChargeLevel(CrcString const & abilityName, int chargeLevel);
	void onSetAbilityTarget(uint32 targetId);
	void onSetAbilityTimer(uint32 key, float seconds);
	void onSetAutoAttack(bool value);
	void onSetupAbilityActivation(CrcString const & abilityName, Transform const & casterTransform, std::shared_ptr<Object> const & target);

	std::shared_ptr<Ability> answerAbility(CrcString const & abilityName);
	uint32 answerAbilityTarget();
	bool answerAutoAttack();
	std::shared_ptr<Ability> answerChargingAbility();
	std::vector<std::shared_ptr<Ability>> answerActivatingAbilities();
	Vector answerActivationTargetPosition(CrcString const & abilityName);

	// What every frame reads comes first, beside the base, so that a frame touches few cache lines.
	// By key: a few, walked every frame.
	std::vector<std::pair<uint32, Timer>> m_timers;
	uint64 m_timerSetChanges;
	std::vector<std::shared_ptr<Ability>> m_busyAbilities;
	// The busy ability when it is the only one (the usual case), read without the list's memory.
	Ability * m_soleBusyAbility;
	std::vector<Ability *> m_alterAbilities;
	// Walks of the busy abilities running (an ability's alter can alter the property again).
	int m_altering;
	std::vector<std::shared_ptr<Ability>> m_removedWhileAltering;
	std::map<CrcString, Entry> m_abilities;
	uint32 m_abilityTarget;
	bool m_autoAttack;
	std::shared_ptr<Ability> m_chargingAbility;
};

#endif
