#ifndef INCLUDED_AbilityEffectProperty_H
#define INCLUDED_AbilityEffectProperty_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/property/Property.h"
#include "shared/time/Timer.h"

#include <map>
#include <memory>
#include <vector>

class AbilityEffect;
class AbilityEffectPropertyTemplate;
class Object;
struct PersistedAbilityEffect;

// The ability effects active on one object, in the order they were added, kept in step with
// the events that reach the object: added and removed by name (with the template's stacking
// rule), restored from persisted times and from baselines, cancelled by damage, and counted
// down for display every frame. The client never ends an effect because its time ran out: it
// stays until a removal reaches it. Adding the death effect makes the object die
// ("ObjectDiedEvent", no target, auto attack off).
//
// Baselines: a uint16 count, then per effect whose template is not server only the CRC of
// its template name (uint32) and its remaining seconds (float).
//
// The persisted timers belong to the zone server's side; nothing in the client fires their
// events, so in the client the map stays empty.
class AbilityEffectProperty : public Property
{
public:
	// The debug switch "debugReport" of "SharedProject/AbilityEffectProperty", which nothing
	// reads; the exit chain unregisters it.
	static void install();
	// The CRC-32C of "AbilityEffectProperty", under which Object::getProperty finds it.
	static uint32 getPropertyClassId();

	AbilityEffectProperty(Object & owner, std::shared_ptr<AbilityEffectPropertyTemplate const> const & propertyTemplate);
	// Releases the effects without their remove step (their client effects go with them).
	~AbilityEffectProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	// Always: the effects count down every frame.
	bool needsAlter() const override;
	// Adds the property template's effects, with their add actions.
	void addedToWorld() override;
	float alter(float elapsedSeconds) override;
	void packBaselines(MessageWriter & writer) override;
	// Adds the listed effects to those present, without their add actions.
	void unpackBaselines(MessageReader & reader) override;

	// Applies the stacking rule; a duration above 0 replaces the template's.
	bool addAbilityEffect(CrcString const & effectName, std::shared_ptr<Object> const & caster, bool fromBaselines, float duration);
	// Removes the oldest effect of that name with its remove step; removed stays false, and
	// the outputs untouched, without one.
	void removeAbilityEffect(CrcString const & effectName, bool & removed, float & remainingSeconds, int32 & persistType);
	void removeAbilityEffectsOfCategory(CrcString const & category);
	std::vector<std::shared_ptr<AbilityEffect>> const & getAbilityEffects() const;
	size_t getNumberOfPersistedTimers() const;

private:
	void onActivatePersistedAbilityEffects();
	void onAddAbilityEffect(CrcString const & effectName, std::shared_ptr<Object> const & caster, bool & added);
	void onAddPersistedAbilityEffects(std::vector<PersistedAbilityEffect> const & effects);
	void onApplyDamage(float amount, uint32 sourceId);
	std::shared_ptr<AbilityEffect> getAbilityEffect(CrcString const & effectName);
	bool getAbilityEffects(std::vector<std::shared_ptr<AbilityEffect>> & effects);
	void onRemoveAbilityEffect(CrcString const & effectName, bool & removed, float & remainingSeconds, int32 & persistType);
	void onSetPersistedAbilityEffectTimerDuration(CrcString const & effectName, bool & changed, float seconds);
	void onStorePersistedAbilityEffect(uint32 effectNameCrc, float seconds);
	void removeAbilityEffect(CrcString const & effectName);
	bool isInList(AbilityEffect const * effect) const;

	std::shared_ptr<AbilityEffectPropertyTemplate const> m_template;
	std::vector<std::shared_ptr<AbilityEffect>> m_effects;
	std::map<uint32, Timer> m_persistedTimers;
	// The copy of the list that alter walks, kept so that a frame allocates nothing. It holds
	// addresses only: once the list has changed during the walk, an effect is touched only
	// after it was found in the live list again.
	std::vector<AbilityEffect *> m_alterEffects;
	// Counts the additions to and removals from the list.
	uint32 m_listChanges;
	// Effects removed while alter walks, held until the walk ends, so that no effect added
	// meanwhile takes an address the copy holds.
	std::vector<std::shared_ptr<AbilityEffect>> m_removedWhileAltering;
	int m_alterDepth;
};

#endif
