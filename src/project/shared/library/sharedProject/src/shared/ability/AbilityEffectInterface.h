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
};

// What the ability-effect rules leave to the application: one installed implementation is
// asked whenever an effect is added to, removed from or altered on an object. Every facade
// call does nothing, or answers an empty result, while none is installed.
class AbilityEffectInterface
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void addAbilityEffect(Object & /*object*/, std::shared_ptr<AbilityEffectTemplate const> const & /*effectTemplate*/, std::shared_ptr<Object> const & /*source*/) {}
		virtual void activatePersistedAbilityEffects(Object & /*object*/, std::vector<PersistedAbilityEffect> const & /*effects*/) {}
		virtual int removeAbilityEffect(Object & /*object*/, CrcString const & /*effectName*/) { return 0; }
		virtual void reserved1() {}
		// After the effect is on the object and its add actions have run.
		virtual void onAbilityEffectAdded(Object & /*object*/, AbilityEffect & /*effect*/) {}
		// After the effect is off the object and its remove actions have run.
		virtual void onAbilityEffectRemoved(Object & /*object*/, AbilityEffect & /*effect*/) {}
		// Asked every frame before the effect's timers advance; only when true do they.
		virtual bool isAbilityEffectTimerRunning(Object & /*object*/, AbilityEffect const & /*effect*/) { return true; }
		// Called every frame for each effect whose timers run; what it answers is not used.
		virtual float alterAbilityEffect(Object & /*object*/, AbilityEffect & /*effect*/, float /*elapsedSeconds*/) { return 0.0f; }
		// The source handed to an effect's remove actions.
		virtual std::shared_ptr<Object> getAbilityEffectSource(Object & /*object*/, AbilityEffect const & /*effect*/) { return {}; }
		// The source the add-ability-effect object action hands on.
		virtual std::shared_ptr<Object> getObjectActionSource(Object & /*object*/) { return {}; }
		virtual void reserved2() {}
		// Around the add and remove actions of an effect.
		virtual void beginAbilityEffectActions(std::shared_ptr<Object> const & /*source*/) {}
		virtual void endAbilityEffectActions() {}
	};

	// Whether an object carries an active effect of a category: answered by the object's
	// ability-effect property once it exists; false until then.
	class CategoryAnswer
	{
	public:
		virtual ~CategoryAnswer();
		virtual bool hasAbilityEffectCategory(Object const & object, CrcString const & category) = 0;
	};

	// Replaces (and releases) the earlier implementation; empty takes it out.
	static void install(std::shared_ptr<Implementation> const & implementation);
	static Implementation * getImplementation();

	static void addAbilityEffect(Object & object, std::shared_ptr<AbilityEffectTemplate const> const & effectTemplate, std::shared_ptr<Object> const & source);
	static void activatePersistedAbilityEffects(Object & object, std::vector<PersistedAbilityEffect> const & effects);
	static int removeAbilityEffect(Object & object, CrcString const & effectName);
	static void onAbilityEffectAdded(Object & object, AbilityEffect & effect);
	static void onAbilityEffectRemoved(Object & object, AbilityEffect & effect);
	static bool isAbilityEffectTimerRunning(Object & object, AbilityEffect const & effect);
	static float alterAbilityEffect(Object & object, AbilityEffect & effect, float elapsedSeconds);
	static std::shared_ptr<Object> getAbilityEffectSource(Object & object, AbilityEffect const & effect);
	static void beginAbilityEffectActions(std::shared_ptr<Object> const & source);
	static void endAbilityEffectActions();

	// Whether the object answers "GetAbilityEffectQuery" for the template's name with an effect.
	static bool hasAbilityEffect(Object & object, AbilityEffectTemplate const & effectTemplate);
	// Removes, by template name, every effect the object answers "GetAbilityEffectsQuery"
	// with; effects added to that object meanwhile are refused.
	static void removeAllAbilityEffects(Object & object);

	// Not owned: whoever installs it takes it out again before it dies.
	static void installCategoryAnswer(CategoryAnswer * answer);
	static bool hasAbilityEffectCategory(Object const & object, CrcString const & category);
};

#endif
