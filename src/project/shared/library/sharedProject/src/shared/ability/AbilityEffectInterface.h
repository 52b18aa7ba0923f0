#ifndef INCLUDED_AbilityEffectInterface_H
#define INCLUDED_AbilityEffectInterface_H

#include "shared/event/Event.h"

#include <memory>
#include <vector>

class AbilityEffect;
class AbilityEffectTemplate;
class CrcString;
class Object;
struct PersistedAbilityEffect;

// "GetAbilityEffectQuery": the object's active effect of a template name; empty when it has
// none, or nobody answers.
struct GetAbilityEffectQuery
{
	static QueryType<std::shared_ptr<AbilityEffect>, CrcString const &> const & get();
};

// "GetAbilityEffectsQuery": appends every active effect of the object to the list; false, and
// the list untouched, when nobody answers.
struct GetAbilityEffectsQuery
{
	static QueryType<bool, std::vector<std::shared_ptr<AbilityEffect>> &> const & get();
	// The answer, or the default when the object has no context or nobody answers.
	static bool ask(Object & object, std::vector<std::shared_ptr<AbilityEffect>> & effects, bool defaultAnswer);
};

// What differs between the zone server and the client in ability effects, behind one installed
// implementation: adding and removing effects from game logic, restoring persisted effects, the
// caster of an effect, and what an effect shows and how its timers run. Every forwarder does
// nothing, or answers false or empty, while none is installed. The facade also asks an object,
// through its ability effect property, which effects it carries.
class AbilityEffectInterface
{
public:
	// The operations with a body here are the server's, which the client keeps; the client
	// supplies the others.
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void addAbilityEffect(Object & /*target*/, std::shared_ptr<AbilityEffectTemplate const> const & /*effectTemplate*/, std::shared_ptr<Object> const & /*caster*/) {}
		virtual void activatePersistedAbilityEffects(Object & /*owner*/, std::vector<PersistedAbilityEffect> const & /*effects*/) {}
		// Whether an effect of that template name was removed.
		virtual bool removeAbilityEffect(Object & /*target*/, CrcString const & /*effectName*/) { return false; }
		virtual void reserved1() {}
		// After the effect is on the object and its add actions have run.
		virtual void onAbilityEffectAdded(Object & owner, AbilityEffect & effect) = 0;
		// After the effect's remove actions have run.
		virtual void onAbilityEffectRemoved(Object & owner, AbilityEffect & effect) = 0;
		// Asked every frame before the effect's timers advance; only when true do they.
		virtual bool shouldAlterAbilityEffect(Object & owner, AbilityEffect const & effect) = 0;
		// Called every frame for each effect whose timers run; what it answers is not used.
		virtual float alterAbilityEffect(Object & owner, AbilityEffect & effect, float elapsedSeconds) = 0;
		// The caster handed to an effect's remove actions.
		virtual std::shared_ptr<Object> getAbilityEffectCaster(Object & /*owner*/, AbilityEffect const & /*effect*/) { return {}; }
		// The caster of the add or remove actions running now.
		virtual std::shared_ptr<Object> getCurrentCaster() { return {}; }
		virtual void reserved2() {}
		virtual void pushCaster(std::shared_ptr<Object> const & /*caster*/) {}
		virtual void popCaster() {}
	};

	// Pushes the caster for the scope's life, so that an effect added by the actions inside
	// takes the same caster from getCurrentCaster.
	class ScopedCaster
	{
	public:
		explicit ScopedCaster(std::shared_ptr<Object> const & caster);
		~ScopedCaster();
		ScopedCaster(ScopedCaster const &) = delete;
		ScopedCaster & operator=(ScopedCaster const &) = delete;
	};

	// Replaces (and releases) the earlier implementation; empty takes it out.
	static void install(std::shared_ptr<Implementation> const & implementation);
	static Implementation * getImplementation();

	// Nothing while the target's effects are being removed by removeAllAbilityEffects.
	static void addAbilityEffect(Object & target, std::shared_ptr<AbilityEffectTemplate const> const & effectTemplate, std::shared_ptr<Object> const & caster);
	static void activatePersistedAbilityEffects(Object & owner, std::vector<PersistedAbilityEffect> const & effects);
	static bool removeAbilityEffect(Object & target, CrcString const & effectName);
	static void onAbilityEffectAdded(Object & owner, AbilityEffect & effect);
	static void onAbilityEffectRemoved(Object & owner, AbilityEffect & effect);
	// False without an implementation: no effect timer runs.
	static bool shouldAlterAbilityEffect(Object & owner, AbilityEffect const & effect);
	static float alterAbilityEffect(Object & owner, AbilityEffect & effect, float elapsedSeconds);
	static std::shared_ptr<Object> getAbilityEffectCaster(Object & owner, AbilityEffect const & effect);
	static std::shared_ptr<Object> getCurrentCaster();

	// The object's answer to "GetAbilityEffectQuery" for the name; the default without one.
	static std::shared_ptr<AbilityEffect> getAbilityEffect(Object & object, CrcString const & effectName, std::shared_ptr<AbilityEffect> const & defaultEffect);
	static bool hasAbilityEffect(Object & object, CrcString const & effectName);
	static bool hasAbilityEffect(Object & object, AbilityEffectTemplate const & effectTemplate);
	// Whether an effect the object answers "GetAbilityEffectsQuery" with has a template of
	// that category; false when nobody answers.
	static bool hasAbilityEffectCategory(Object & object, CrcString const & category);
	// Removes, by template name, every effect the object answers "GetAbilityEffectsQuery"
	// with; effects added to that object meanwhile are refused, also by nested calls.
	static void removeAllAbilityEffects(Object & target);
};

#endif
