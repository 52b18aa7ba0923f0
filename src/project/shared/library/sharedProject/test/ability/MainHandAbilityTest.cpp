#include "shared/core/MainHandAbility.h"
#include "AbilityTemplateTestKit.h"

#include "shared/ability/Ability.h"
#include "shared/ability/AbilityTemplate.h"

#include "shared/ability/GetAbilityQuery.h"
#include "shared/ability/GetUnarmedAbilityQuery.h"
#include "shared/core/EquippedItemAbility.h"
#include "shared/object/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// This file is compiled together with others of its folder: its names stay apart.
namespace MainHandAbilityTestScope
{

namespace MainHandAbilityTestNamespace
{
	// An ability whose template reaches that far.
	std::shared_ptr<Ability> makeAbility(AbilityTemplateTestKit::AbilityHolder & holder, char const * const name, float const range)
	{
		return holder.make(AbilityTemplateTestKit::makeTemplateOfRange(name, range));
	}

	// The inventory: one object's equipped items by slot, with their ability template names.
	class Inventory : public EquippedItemAbility::Implementation
	{
	public:
		Inventory() { EquippedItemAbility::install(this); }
		~Inventory() override { EquippedItemAbility::install(nullptr); }

		bool findEquippedItemAbility(Object & object, CrcString const & slotName, CrcString & abilityTemplateName) override
		{
			slots.push_back(slotName.getStdString());
			if (&object != owner || slotName.getStdString() != equippedSlot)
				return false;
			abilityTemplateName = CrcString(itemAbility.c_str());
			return true;
		}

		Object * owner = nullptr;
		std::string equippedSlot;
		std::string itemAbility;
		std::vector<std::string> slots;
	};

	class Abilities
	{
	public:
		std::shared_ptr<Ability> byName(CrcString const & name)
		{
			asked.push_back(name.getStdString());
			return named;
		}

		std::shared_ptr<Ability> unarmedAbility()
		{
			asked.push_back("unarmed");
			return unarmed;
		}

		std::shared_ptr<Ability> named;
		std::shared_ptr<Ability> unarmed;
		std::vector<std::string> asked;
	};
}

using namespace MainHandAbilityTestNamespace;

TEST(MainHandAbility, theMainHandItemsAbilityElseTheUnarmedOneElseNone)
{
	EXPECT_EQ(getMainHandSlotName().getStdString(), "mainhand");
	AbilityTemplateTestKit::AbilityHolder holder;
	std::shared_ptr<Ability> const sword = makeAbility(holder, "ability/sword.abt", 3.5f);
	std::shared_ptr<Ability> const fists = makeAbility(holder, "ability/fists.abt", 1.5f);
	Object object;

	// Nothing installed and nothing answering: no ability.
	EXPECT_FALSE(getMainHandAbility(object));

	Inventory inventory;
	Abilities abilities;
	abilities.named = sword;
	abilities.unarmed = fists;
	GetAbilityQuery::get().subscribe(object, &abilities, &Abilities::byName);
	GetUnarmedAbilityQuery::get().subscribe(object, &abilities, &Abilities::unarmedAbility);

	// No item in the main hand: the unarmed ability.
	EXPECT_EQ(getMainHandAbility(object), fists);
	EXPECT_EQ(abilities.asked, std::vector<std::string>{"unarmed"});

	// A sword in the main hand: its ability template's name is asked for.
	inventory.owner = &object;
	inventory.equippedSlot = "mainhand";
	inventory.itemAbility = "ability/sword.abt";
	abilities.asked.clear();
	EXPECT_EQ(getMainHandAbility(object), sword);
	EXPECT_EQ(abilities.asked, std::vector<std::string>{"ability/sword.abt"});
	// Its reach is the range of the ability's current template.
	EXPECT_EQ(getMainHandAbility(object)->getCurrentAbilityTemplate()->getRange(), 3.5f);
	EXPECT_EQ(inventory.slots.back(), "mainhand");

	// An item elsewhere is not the main hand's.
	inventory.equippedSlot = "offhand";
	abilities.asked.clear();
	EXPECT_EQ(getMainHandAbility(object), fists);
	EXPECT_EQ(abilities.asked, std::vector<std::string>{"unarmed"});
	EXPECT_EQ(getMainHandAbility(object)->getCurrentAbilityTemplate()->getRange(), 1.5f);

	GetAbilityQuery::get().unsubscribe(object, &abilities, &Abilities::byName);
	GetUnarmedAbilityQuery::get().unsubscribe(object, &abilities, &Abilities::unarmedAbility);
	// With the item but nobody to answer: no ability, not the unarmed one.
	inventory.equippedSlot = "mainhand";
	EXPECT_FALSE(getMainHandAbility(object));
}
}
