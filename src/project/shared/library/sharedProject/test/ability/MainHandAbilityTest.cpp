#include "shared/core/MainHandAbility.h"
#include "AbilityEffectTestFixture.h"
#include "../inventory/ItemTableTestKit.h"

#include "shared/ability/Ability.h"
#include "shared/ability/AbilityProperty.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/AbilityTemplateList.h"
#include "shared/ability/GetAbilityQuery.h"
#include "shared/ability/GetUnarmedAbilityQuery.h"
#include "shared/inventory/EquipmentSlotTable.h"
#include "shared/inventory/InventoryProperty.h"
#include "shared/inventory/InventoryPropertyTemplate.h"
#include "shared/inventory/Item.h"
#include "shared/inventory/ItemRarityTable.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/inventory/WearableTable.h"
#include "shared/object/Object.h"
#include "shared/property/PropertyTemplateList.h"

#include "testSupport/AbilityTemplateFile.h"
#include "testSupport/ItemTemplateFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// This file is compiled together with others of its folder: its names stay apart.
namespace MainHandAbilityTestScope
{

namespace MainHandAbilityTestNamespace
{
	// An item file: its slots and the ability its template names (empty: none).
	struct WeaponFile
	{
		char const * fileName;
		std::vector<std::string> slots;
		char const * ability;
	};

	WeaponFile const cs_weapons[] = {
		{"item/sword.itm", {"mainhand"}, "ability/sword.abt"},
		{"item/shield.itm", {"offhand"}, "ability/shield.abt"},
		{"item/stick.itm", {"mainhand"}, ""},
	};

	// The object's abilities as its ability property would answer: by name, and the unarmed one.
	class Abilities
	{
	public:
		std::shared_ptr<Ability> byName(CrcString const & name)
		{
			asked.push_back(name.getStdString());
			for (std::shared_ptr<Ability> const & ability : named)
				if (ability->getCurrentAbilityTemplate()->getName() == name)
					return ability;
			return std::shared_ptr<Ability>();
		}

		std::shared_ptr<Ability> unarmedAbility()
		{
			asked.push_back("unarmed");
			return unarmed;
		}

		std::vector<std::shared_ptr<Ability>> named;
		std::shared_ptr<Ability> unarmed;
		std::vector<std::string> asked;
	};

	// An object with an inventory, and item templates that name abilities.
	class MainHandAbilityTest : public AbilityEffectTestFixture::AbilityTemplateKindsTest
	{
	protected:
		void SetUp() override
		{
			try { setUpItems(); } catch (FatalReport const & report) { FAIL() << report.text; }
		}

		void setUpItems()
		{
			AbilityEffectTestFixture::AbilityTemplateKindsTest::SetUp();
			m_kit.writeFile(EquipmentSlotTable::cms_fileName, ItemTableTestKit::makeEquipmentSlots({"mainhand", "offhand"}, {}).toIff());
			m_kit.writeFile(ItemRarityTable::cms_fileName, ItemTableTestKit::makeRarities({}).toIff());
			m_kit.writeFile(WearableTable::cms_fileName, ItemTableTestKit::cs_swordWearables);
			ItemTableTestKit::installItemTables();
			m_kit.writeFile(InventoryPropertyTemplate::cms_defaultFileName, DataFileBuilder().form("INVN").chunk("0002").end().end().toIff());
			InventoryPropertyTemplate::install();
			for (auto const & [name, range] : {std::pair{"ability/sword.abt", 3.5f}, std::pair{"ability/shield.abt", 2.0f}, std::pair{"ability/fists.abt", 1.5f}})
			{
				AbilityTemplateFile file;
				file.range = range;
				m_kit.writeFile(name, file.tree().toIff());
			}
			for (WeaponFile const & weapon : cs_weapons)
			{
				ItemTemplateFile file;
				file.slots = weapon.slots;
				file.ability = weapon.ability;
				m_kit.writeFile(weapon.fileName, file.tree().toIff());
			}
			m_owner = std::make_shared<Object>();
			m_owner->addProperty(std::dynamic_pointer_cast<InventoryPropertyTemplate const>(PropertyTemplateList::fetch(CrcString(InventoryPropertyTemplate::cms_defaultFileName)))->createProperty(*m_owner));
		}

		void TearDown() override
		{
			m_owner.reset();
			AbilityEffectTestFixture::AbilityTemplateKindsTest::TearDown();
		}

		std::shared_ptr<Ability> makeAbility(char const * const name) { return std::make_shared<Ability>(m_abilityProperty, AbilityTemplateList::fetch(CrcString(name))); }

		std::shared_ptr<Object> m_owner;
		std::shared_ptr<Object> m_abilityOwner = std::make_shared<Object>();
		AbilityProperty m_abilityProperty{*m_abilityOwner, nullptr};
	};
}

using namespace MainHandAbilityTestNamespace;

TEST_F(MainHandAbilityTest, theMainHandItemsAbilityElseTheUnarmedOneElseNone)
{
	EXPECT_EQ(getMainHandSlotName().getStdString(), "mainhand");
	Object & object = *m_owner;
	std::shared_ptr<Ability> const sword = makeAbility("ability/sword.abt");
	std::shared_ptr<Ability> const shield = makeAbility("ability/shield.abt");
	std::shared_ptr<Ability> const fists = makeAbility("ability/fists.abt");

	// Nothing answering: no ability.
	EXPECT_FALSE(getMainHandAbility(object));

	Abilities abilities;
	abilities.named = {sword, shield};
	abilities.unarmed = fists;
	GetAbilityQuery::get().subscribe(object, &abilities, &Abilities::byName);
	GetUnarmedAbilityQuery::get().subscribe(object, &abilities, &Abilities::unarmedAbility);

	// Nothing in the main hand: the unarmed ability, also while the weapon is only carried.
	InventoryProperty::Handle inventory(object);
	EXPECT_EQ(getMainHandAbility(object), fists);
	std::shared_ptr<Item> const swordItem = inventory.addItem(CrcString("item/sword.itm"), UniqueId::create());
	std::shared_ptr<Item> const shieldItem = inventory.addItem(CrcString("item/shield.itm"), UniqueId::create());
	std::shared_ptr<Item> const stickItem = inventory.addItem(CrcString("item/stick.itm"), UniqueId::create());
	EXPECT_EQ(getMainHandAbility(object), fists);
	EXPECT_EQ(abilities.asked, (std::vector<std::string>{"unarmed", "unarmed"}));

	// An item worn elsewhere is not the main hand's.
	inventory.equip(shieldItem);
	abilities.asked.clear();
	EXPECT_EQ(getMainHandAbility(object), fists);
	EXPECT_EQ(abilities.asked, std::vector<std::string>{"unarmed"});

	// The sword in the main hand: its template's ability is asked for by name, with its reach.
	inventory.equip(swordItem);
	abilities.asked.clear();
	EXPECT_EQ(getMainHandAbility(object), sword);
	EXPECT_EQ(abilities.asked, std::vector<std::string>{"ability/sword.abt"});
	EXPECT_EQ(getMainHandAbility(object)->getCurrentAbilityTemplate()->getRange(), 3.5f);

	// A main-hand item without an ability: an empty name is asked for, never the unarmed one.
	inventory.equip(stickItem);
	abilities.asked.clear();
	EXPECT_FALSE(getMainHandAbility(object));
	EXPECT_EQ(abilities.asked, std::vector<std::string>{""});

	// Taken off again: the unarmed ability.
	inventory.unequip(stickItem);
	abilities.asked.clear();
	EXPECT_EQ(getMainHandAbility(object), fists);
	EXPECT_EQ(abilities.asked, std::vector<std::string>{"unarmed"});

	// With the sword but nobody to answer: no ability, not the unarmed one.
	inventory.equip(swordItem);
	GetAbilityQuery::get().unsubscribe(object, &abilities, &Abilities::byName);
	GetUnarmedAbilityQuery::get().unsubscribe(object, &abilities, &Abilities::unarmedAbility);
	EXPECT_FALSE(getMainHandAbility(object));

	// An object without an inventory: the unarmed ability.
	Object bare;
	GetUnarmedAbilityQuery::get().subscribe(bare, &abilities, &Abilities::unarmedAbility);
	EXPECT_EQ(getMainHandAbility(bare), fists);
	GetUnarmedAbilityQuery::get().unsubscribe(bare, &abilities, &Abilities::unarmedAbility);
}
}
