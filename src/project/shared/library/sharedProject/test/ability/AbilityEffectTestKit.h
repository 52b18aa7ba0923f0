#ifndef INCLUDED_AbilityEffectTestKit_H
#define INCLUDED_AbilityEffectTestKit_H

#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectInterface.h"
#include "shared/ability/AbilityEffectTemplate.h"

#include "shared/core/CrcString.h"
#include "shared/object/Object.h"

#include "testSupport/AbilityEffectFile.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// What the tests of ability effects share: an object's side of its effects (the answers of an
// ability effect property), an effect interface implementation that notes every call, and
// effect templates made from bytes.
namespace AbilityEffectTestKit
{
	// A template of that name read from the file's bytes, without the file system.
	inline std::shared_ptr<AbilityEffectTemplate const> makeTemplate(char const * const name, AbilityEffectFile const & file = AbilityEffectFile())
	{
		return std::make_shared<AbilityEffectTemplate const>(CrcString(name), *file.open(name));
	}

	// A template of that name and category.
	inline std::shared_ptr<AbilityEffectTemplate const> makeTemplate(char const * const name, char const * const category)
	{
		AbilityEffectFile file;
		file.category = category;
		return makeTemplate(name, file);
	}

	// Answers "GetAbilityEffectQuery" and "GetAbilityEffectsQuery" on one object with the
	// effects it is given.
	class HeldEffects
	{
	public:
		explicit HeldEffects(Object & object) :
			m_object(object)
		{
			GetAbilityEffectQuery::get().subscribe(m_object, this, &HeldEffects::find);
			GetAbilityEffectsQuery::get().subscribe(m_object, this, &HeldEffects::list);
		}

		~HeldEffects()
		{
			GetAbilityEffectQuery::get().unsubscribe(m_object, this, &HeldEffects::find);
			GetAbilityEffectsQuery::get().unsubscribe(m_object, this, &HeldEffects::list);
		}

		HeldEffects(HeldEffects const &) = delete;
		HeldEffects & operator=(HeldEffects const &) = delete;

		// An effect of a template of that name and category.
		void hold(char const * const name, char const * const category = "")
		{
			effects.push_back(makeTemplate(name, category)->createAbilityEffect(0));
		}

		// Lets go of the first effect of that template name.
		void release(CrcString const & name)
		{
			for (auto effect = effects.begin(); effect != effects.end(); ++effect)
				if ((*effect)->getTemplate()->getName() == name)
				{
					effects.erase(effect);
					return;
				}
		}

		std::vector<std::shared_ptr<AbilityEffect>> effects;

	private:
		std::shared_ptr<AbilityEffect> find(CrcString const & name)
		{
			for (std::shared_ptr<AbilityEffect> const & effect : effects)
				if (effect->getTemplate()->getName() == name)
					return effect;
			return nullptr;
		}

		bool list(std::vector<std::shared_ptr<AbilityEffect>> & out)
		{
			out.insert(out.end(), effects.begin(), effects.end());
			return true;
		}

		Object & m_object;
	};

	// Notes each call as "add <template>", "remove <template>", "added <template>", "removed
	// <template>", "should alter", "alter", "push", "pop"; a removal runs onRemove first, so a
	// test can act in the middle of one. Answers as the server's defaults would, apart from
	// removals, which succeed.
	class RecordingEffects : public AbilityEffectInterface::Implementation
	{
	public:
		void addAbilityEffect(Object &, std::shared_ptr<AbilityEffectTemplate const> const & effectTemplate, std::shared_ptr<Object> const &) override
		{
			calls.push_back("add " + effectTemplate->getName().getStdString());
		}

		bool removeAbilityEffect(Object & target, CrcString const & effectName) override
		{
			calls.push_back("remove " + effectName.getStdString());
			if (onRemove)
				onRemove(target, effectName);
			return true;
		}

		void onAbilityEffectAdded(Object &, AbilityEffect & effect) override { calls.push_back("added " + effect.getTemplate()->getName().getStdString()); }
		void onAbilityEffectRemoved(Object &, AbilityEffect & effect) override { calls.push_back("removed " + effect.getTemplate()->getName().getStdString()); }
		bool shouldAlterAbilityEffect(Object &, AbilityEffect const &) override { calls.push_back("should alter"); return true; }
		float alterAbilityEffect(Object &, AbilityEffect &, float) override { calls.push_back("alter"); return 0.0f; }
		void pushCaster(std::shared_ptr<Object> const &) override { calls.push_back("push"); }
		void popCaster() override { calls.push_back("pop"); }

		std::vector<std::string> calls;
		std::function<void(Object & target, CrcString const & effectName)> onRemove;
	};
}

#endif
