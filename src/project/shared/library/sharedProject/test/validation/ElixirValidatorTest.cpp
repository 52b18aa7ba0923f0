// The elixir validator over an ability effect's added and removed actions: the adding and
// removing multiplier and chance kinds pair up by kind and exact value, the ones that find no
// partner and those in the wrong list are reported, and every other action stays out.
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
#include "shared/objectAction/AdjustCashObjectAction.h"
#include "shared/objectAction/RemoveArmorMultiplierObjectAction.h"
#include "shared/objectAction/RemoveDamageMultiplierObjectAction.h"
#include "shared/objectAction/RemoveExperienceMultiplierObjectAction.h"
#include "shared/objectAction/RemoveLootRerollChanceObjectAction.h"
#include "shared/objectAction/RemovePreferredLootChanceObjectAction.h"
#include "shared/objectAction/SetSpeedMultiplierObjectAction.h"

#include "shared/core/CrcString.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ElixirValidatorTestNamespace
{
	// Each table row gives the actions an effect adds and removes, together with the exact
	// warnings expected in order. A template helper builds each action by kind with one value, and
	// two helpers build the warning texts with the fixed file name. Each row runs under its own
	// scoped error handler, and its warning list is compared whole, so order and count matter. The
	// rows show that pairing goes by the opposite kind and the exact float value, that each
	// partner answers once, and that a wrong-list warning comes before the pairing warning for the
	// same action.
	template <class Kind>
	std::shared_ptr<ObjectAction const> action(float const value)
	{
		std::shared_ptr<Kind> const made = std::make_shared<Kind>();
		made->setValue(value);
		return made;
	}

	// The warning for an addition that no removal matches; the description is the action's class
	// name and value as the validator prints it.
	std::string added(char const * const description)
	{
		return std::string("WARNING elixir/haste.aet: '") + description + "' is being added, but the opposite wasn't removed";
	}

	// The mirror of added, for a removal that no addition matches.
	std::string removed(char const * const description)
	{
		return std::string("WARNING elixir/haste.aet: '") + description + "' is being removed, but the opposite wasn't added";
	}

	// One row: a label shown on failure, the two lists handed to the validator, and the warnings
	// in the order expected.
	struct Case
	{
		char const * what;
		ObjectAction::List added;
		ObjectAction::List removed;
		std::vector<std::string> warnings;
	};
}

using namespace ElixirValidatorTestNamespace;

TEST(ElixirValidator, everyAddedModifierIsRemovedWithTheSameValueAndTheOtherWayRound)
{
	// An action without a multiplier, used together with null entries to show that both are
	// skipped.
	std::shared_ptr<ObjectAction const> const cash = std::make_shared<AdjustCashObjectAction>();
	// Unmatched removals are reported before unmatched additions, as the rows with one of each
	// show. Multipliers print with six decimals (1.25 as 1.250000), while the two chance kinds
	// print 0.25.
	std::vector<Case> const cases = {
		{"speed added and removed", {action<AddSpeedMultiplierObjectAction>(1.5f)}, {action<RemoveSpeedMultiplierObjectAction>(1.5f)}, {}},
		{"another value removed", {action<AddSpeedMultiplierObjectAction>(1.5f)}, {action<RemoveSpeedMultiplierObjectAction>(1.25f)},
			{removed("RemoveSpeedMultiplierObjectAction 1.250000"), added("AddSpeedMultiplierObjectAction 1.500000")}},
		{"values must be equal exactly", {action<AddArmorMultiplierObjectAction>(0.1f)}, {action<RemoveArmorMultiplierObjectAction>(0.1000001f)},
			{removed("RemoveArmorMultiplierObjectAction 0.100000"), added("AddArmorMultiplierObjectAction 0.100000")}},
		{"the opposite kind, not another", {action<AddSpeedMultiplierObjectAction>(1.5f)}, {action<RemoveTurnRateMultiplierObjectAction>(1.5f)},
			{removed("RemoveTurnRateMultiplierObjectAction 1.500000"), added("AddSpeedMultiplierObjectAction 1.500000")}},
		{"each partner answers once", {action<AddDamageMultiplierObjectAction>(2.0f), action<AddDamageMultiplierObjectAction>(2.0f)}, {action<RemoveDamageMultiplierObjectAction>(2.0f)},
			{added("AddDamageMultiplierObjectAction 2.000000")}},
		{"a removal twice", {action<AddExperienceMultiplierObjectAction>(3.0f)}, {action<RemoveExperienceMultiplierObjectAction>(3.0f), action<RemoveExperienceMultiplierObjectAction>(3.0f)},
			{removed("RemoveExperienceMultiplierObjectAction 3.000000")}},
		{"every pair in any order",
			{action<AddArmorMultiplierObjectAction>(1.1f), action<AddDamageMultiplierObjectAction>(1.2f), action<AddExperienceMultiplierObjectAction>(1.3f),
				action<AddLootRerollChanceObjectAction>(0.4f), action<AddPreferredLootChanceObjectAction>(0.5f), action<AddSpeedMultiplierObjectAction>(1.6f),
				action<AddTurnRateMultiplierObjectAction>(1.7f)},
			{action<RemoveTurnRateMultiplierObjectAction>(1.7f), action<RemoveSpeedMultiplierObjectAction>(1.6f), action<RemovePreferredLootChanceObjectAction>(0.5f),
				action<RemoveLootRerollChanceObjectAction>(0.4f), action<RemoveExperienceMultiplierObjectAction>(1.3f), action<RemoveDamageMultiplierObjectAction>(1.2f),
				action<RemoveArmorMultiplierObjectAction>(1.1f)},
			{}},
		// In the wrong list: armor, damage, experience, loot reroll and speed are reported as
		// such, then again in the pairing; turn rate and preferred loot only in the pairing.
		{"remove armor added", {action<RemoveArmorMultiplierObjectAction>(1.0f)}, {},
			{"WARNING elixir/haste.aet: 'RemoveArmorMultiplierObjectAction 1.000000' is being added, but it's a remove modifier",
				added("RemoveArmorMultiplierObjectAction 1.000000")}},
		{"remove turn rate added", {action<RemoveTurnRateMultiplierObjectAction>(1.0f)}, {}, {added("RemoveTurnRateMultiplierObjectAction 1.000000")}},
		{"add loot reroll removed", {}, {action<AddLootRerollChanceObjectAction>(0.25f)},
			{"WARNING elixir/haste.aet: 'AddLootRerollChanceObjectAction 0.25' is being removed, but it's a add modifier",
				removed("AddLootRerollChanceObjectAction 0.25")}},
		{"add preferred loot removed", {}, {action<AddPreferredLootChanceObjectAction>(0.25f)}, {removed("AddPreferredLootChanceObjectAction 0.25")}},
		{"swapped lists", {action<RemoveSpeedMultiplierObjectAction>(2.0f)}, {action<AddSpeedMultiplierObjectAction>(2.0f)},
			{"WARNING elixir/haste.aet: 'RemoveSpeedMultiplierObjectAction 2.000000' is being added, but it's a remove modifier",
				"WARNING elixir/haste.aet: 'AddSpeedMultiplierObjectAction 2.000000' is being removed, but it's a add modifier"}},
		// Actions without a multiplier take no part, the deprecated "Set" kinds among them.
		{"others stay out", {cash, nullptr, action<SetSpeedMultiplierObjectAction>(1.5f)}, {action<SetSpeedMultiplierObjectAction>(1.5f), cash, nullptr}, {}},
		{"nothing at all", {}, {}, {}},
	};
	// Whole lists are compared, so 0.1f against 0.1000001f gives two warnings even though both
	// values print as 0.100000.
	for (Case const & c : cases)
	{
		// A new handler for each row keeps the rows' warnings apart; it ends with the iteration.
		ScopedThrowingErrorHandler errors;
		ElixirValidator::validate(CrcString("elixir/haste.aet"), c.added, c.removed);
		EXPECT_EQ(errors.warningTexts(), c.warnings) << c.what;
	}
}
