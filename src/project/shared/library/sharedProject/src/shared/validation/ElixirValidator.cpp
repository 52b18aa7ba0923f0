/*
 * Finds ability-effect actions that sit in the wrong list or lack a matching undo, by looking
 * their class tags up in a fixed table of add/remove pairs. validate runs two wrong-list passes
 * and then two pairing passes, one per direction, so each list is checked against the other; every
 * pass only warns and changes nothing. Actions that are empty pointers or answer false to
 * hasMultiplier are skipped everywhere. Values pair only on exact float equality, so 1.5 and
 * 1.50001 do not match.
 */
#include "shared/validation/ElixirValidator.h"

#include "shared/motion/objectAction/AddSpeedMultiplierObjectAction.h"
#include "shared/motion/objectAction/AddTurnRateMultiplierObjectAction.h"
#include "shared/motion/objectAction/RemoveSpeedMultiplierObjectAction.h"
#include "shared/motion/objectAction/RemoveTurnRateMultiplierObjectAction.h"
#include "shared/objectAction/AddArmorMultiplierObjectAction.h"
#include "shared/objectAction/AddDamageMultiplierObjectAction.h"
#include "shared/objectAction/AddExperienceMultiplierObjectAction.h"
#include "shared/objectAction/AddLootRerollChanceObjectAction.h"
#include "shared/objectAction/AddPreferredLootChanceObjectAction.h"
#include "shared/objectAction/RemoveArmorMultiplierObjectAction.h"
#include "shared/objectAction/RemoveDamageMultiplierObjectAction.h"
#include "shared/objectAction/RemoveExperienceMultiplierObjectAction.h"
#include "shared/objectAction/RemoveLootRerollChanceObjectAction.h"
#include "shared/objectAction/RemovePreferredLootChanceObjectAction.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"

#include <utility>
#include <vector>

namespace ElixirValidatorNamespace
{
	struct ElixirPair
	{
		Tag add;
		Tag remove;
		// Whether an action of the pair in the wrong list is reported as such.
		bool checkedForWrongList;
	};

	// The preferred loot chance and turn rate pairs are still paired by value, but they are never
	// reported for sitting in the wrong list.
	std::vector<ElixirPair> makeElixirPairs()
	{
		return {
			{AddArmorMultiplierObjectAction::getClassTag(), RemoveArmorMultiplierObjectAction::getClassTag(), true},
			{AddDamageMultiplierObjectAction::getClassTag(), RemoveDamageMultiplierObjectAction::getClassTag(), true},
			{AddExperienceMultiplierObjectAction::getClassTag(), RemoveExperienceMultiplierObjectAction::getClassTag(), true},
			{AddLootRerollChanceObjectAction::getClassTag(), RemoveLootRerollChanceObjectAction::getClassTag(), true},
			{AddPreferredLootChanceObjectAction::getClassTag(), RemovePreferredLootChanceObjectAction::getClassTag(), false},
			{AddSpeedMultiplierObjectAction::getClassTag(), RemoveSpeedMultiplierObjectAction::getClassTag(), true},
			{AddTurnRateMultiplierObjectAction::getClassTag(), RemoveTurnRateMultiplierObjectAction::getClassTag(), false},
		};
	}

	std::vector<ElixirPair> const & getElixirPairs()
	{
		// Built on the first call and kept afterwards; its order is the order getOpposite and
		// isCheckedKind search in.
		static std::vector<ElixirPair> const s_elixirPairs = makeElixirPairs();
		return s_elixirPairs;
	}

	// The other kind of the tag's pair; TAG_NONE for a kind of no pair.
	Tag getOpposite(Tag const tag)
	{
		for (ElixirPair const & pair : getElixirPairs())
		{
			if (pair.add == tag)
				return pair.remove;
			if (pair.remove == tag)
				return pair.add;
		}
		return TAG_NONE;
	}

	// True only when the tag is the add side (adding) or the remove side (not adding) of a pair
	// whose flag is set; a tag outside the table gives false.
	bool isCheckedKind(Tag const tag, bool const adding)
	{
		for (ElixirPair const & pair : getElixirPairs())
			if (pair.checkedForWrongList && (adding ? pair.add : pair.remove) == tag)
				return true;
		return false;
	}

	bool takesPart(std::shared_ptr<ObjectAction const> const & action)
	{
		return action && action->hasMultiplier();
	}

	void warnWrongList(CrcString const & name, ObjectAction::List const & actions, bool const adding)
	{
		// For the added list it looks for remove kinds, hence !adding; for example, a RemoveArmor
		// action among the added warns, but a RemoveTurnRate action does not.
		for (std::shared_ptr<ObjectAction const> const & action : actions)
			if (takesPart(action) && isCheckedKind(action->getTag(), !adding))
			{
				if (adding)
					WARNING(true, ("%s: '%s' is being added, but it's a remove modifier", name.getString(), action->describe().c_str()));
				else
					WARNING(true, ("%s: '%s' is being removed, but it's a add modifier", name.getString(), action->describe().c_str()));
			}
	}

	// Each action of listB strikes off the first pair of listA of the opposite kind and the
	// same value; an action that finds none is reported.
	void warnUnpaired(CrcString const & name, ObjectAction::List const & listA, char const * const wordA, ObjectAction::List const & listB, char const * const wordB)
	{
		std::vector<std::pair<Tag, float>> collected;
		for (std::shared_ptr<ObjectAction const> const & action : listA)
			if (takesPart(action))
				collected.emplace_back(action->getTag(), action->getMultiplier());

		for (std::shared_ptr<ObjectAction const> const & action : listB)
		{
			if (!takesPart(action))
				continue;
			// An action of a kind outside the table gets TAG_NONE here and so matches only a
			// collected entry carrying that tag.
			Tag const opposite = getOpposite(action->getTag());
			float const value = action->getMultiplier();
			bool found = false;
			for (auto pair = collected.begin(); pair != collected.end(); ++pair)
				if (pair->first == opposite && pair->second == value)
				{
					// Breaking right after the erase keeps the invalidated iterator from being
					// advanced.
					collected.erase(pair);
					found = true;
					break;
				}
			WARNING(!found, ("%s: '%s' is being %s, but the opposite wasn't %s", name.getString(), action->describe().c_str(), wordB, wordA));
		}
	}
}

using namespace ElixirValidatorNamespace;

void ElixirValidator::validate(CrcString const & name, ObjectAction::List const & added, ObjectAction::List const & removed)
{
	warnWrongList(name, added, true);
	warnWrongList(name, removed, false);
	// Example: added {AddArmor 1.5, AddArmor 1.5}, removed {RemoveArmor 1.5}: this pass matches
	// the removal against the first addition and warns nothing.
	warnUnpaired(name, added, "added", removed, "removed");
	// Here collected holds the single RemoveArmor 1.5; the first AddArmor strikes it off, and the
	// second finds nothing and warns that it is being added but the opposite wasn't removed.
	warnUnpaired(name, removed, "removed", added, "added");
}
