// The inventory's action and prerequisite kinds: forms written by hand, what each prerequisite
// asks and decides, and the action's warnings.
#include "../objectAction/GameObjectActionTestKit.h"

#include "shared/inventory/InventoryProperty.h"
#include "shared/inventory/InventoryPropertyTemplate.h"
#include "shared/inventory/Item.h"
#include "shared/inventory/objectAction/AlterInventoryObjectAction.h"
#include "shared/inventory/objectPrerequisite/HasItemTemplateObjectPrerequisite.h"
#include "shared/objectPrerequisite/ComparisonObjectPrerequisite.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/player/PlayerEvents.h"
#include "shared/data/DataEncoder.h"

#include <gtest/gtest.h>

using GameObjectActionTestKit::written;
using GameObjectPrerequisiteTestKit::Encoding;
using GameObjectPrerequisiteTestKit::written;
using GameObjectPrerequisiteTestKit::comparisonForm;
using GameObjectPrerequisiteTestKit::emptyForm;
using GameObjectActionTestKit::alterInventoryForm;
using GameObjectPrerequisiteTestKit::itemTemplatesForm;

namespace InventoryActionAndPrerequisitesTestNamespace
{
	// Uses the object-action fixture, which gives the test object, the kit, the error list and
	// loadConfiguration.
	typedef GameObjectActionTestKit::GameObjectActionTest InventoryActionAndPrerequisitesTest;

	// An inventory whose items the test puts straight into its lists.
	class FilledInventory : public InventoryProperty
	{
	public:
		// The inventory is built on a template made from an empty name. The test fills it through
		// fill.
		explicit FilledInventory(Object & owner) :
			InventoryProperty(owner, std::make_shared<InventoryPropertyTemplate const>(CrcString()))
		{
		}

		// Items are added on top of any from earlier calls. The first carried items stay in the
		// inventory and the rest are moved to equipment, each with an empty template.
		void fill(int const carried, int const equipped)
		{
			for (int i = 0; i < carried + equipped; ++i)
			{
				std::shared_ptr<Item> const item = std::make_shared<Item>(UniqueId(), std::shared_ptr<ItemTemplate const>());
				addToInventory(item);
				if (i >= carried)
					moveToEquipment(item);
			}
		}
	};
}

using namespace InventoryActionAndPrerequisitesTestNamespace;

TEST_F(InventoryActionAndPrerequisitesTest, theSlotKindsCompareTheAnsweredSlotsWithTheMaximumTheCarriedItemsOrTheRightHandValue)
{
	// Reads the maximum-slots, full-inventory and slot-count comparison kinds, the last one
	// comparing equal against 0.
	std::shared_ptr<ObjectPrerequisite const> const maximum = GameObjectPrerequisiteTestKit::read(emptyForm("MXIS"));
	std::shared_ptr<ObjectPrerequisite const> const full = GameObjectPrerequisiteTestKit::read(emptyForm("INVF"));
	std::shared_ptr<ObjectPrerequisite const> const slots = GameObjectPrerequisiteTestKit::read(comparisonForm("ISOP", 0, "equal"));
	ASSERT_TRUE(maximum && full && slots);
	EXPECT_EQ(maximum->describe(), "HasMaximumInventorySlots");
	EXPECT_EQ(full->describe(), "InventoryFull");
	EXPECT_EQ(written(*maximum).toXml(), emptyForm("MXIS").toXml());
	EXPECT_EQ(written(*slots).toXml(), comparisonForm("ISOP", 0, "equal").toXml());

	// Nobody answers: 50 slots against the maximum and the carried items, 0 against the value.
	struct Unanswered
	{
		float maximumSlots;
		bool maximumHolds;
	};
	// Answered slots of 50 satisfy a configured maximum of 50 but fail at 51.
	for (Unanswered const & row : {Unanswered{50.0f, true}, Unanswered{51.0f, false}})
	{
		loadConfiguration("maximumInventorySlots", row.maximumSlots);
		EXPECT_EQ(maximum->isSatisfied(*m_object), row.maximumHolds) << row.maximumSlots;
	}
	EXPECT_FALSE(full->isSatisfied(*m_object)) << "no inventory counts 0 items";
	EXPECT_TRUE(slots->isSatisfied(*m_object));

	// The object's property list takes ownership of the raw pointer through the shared_ptr.
	auto * const inventory = new FilledInventory(*m_object);
	m_object->addProperty(std::shared_ptr<Property>(inventory));
	struct Slots
	{
		int32 value;
		int32 answer() { return value; }
	} answers{0};
	// From here on, every slot question about the object is answered with answers.value. It is
	// unsubscribed before answers leaves scope.
	GetInventorySlotsQuery::get().subscribe(*m_object, &answers, &Slots::answer);
	struct Row
	{
		int32 slots;
		int carried;
		int equipped;
		bool full;
		bool slotsEqualThree;
	};
	// The rows build on one another because fill only adds, and equipped items don't count.
	// Carried items go 2, 3, 3, 3, so with 3 slots the first row is not full and the second is.
	// With 4 slots it is not full, and back at 3 it is full again.
	Row const rows[] = {
		{3, 2, 5, false, true},
		{3, 1, 0, true, true},
		{4, 0, 0, false, false},
		{3, 0, 0, true, true},
	};
	std::shared_ptr<ObjectPrerequisite const> const three = GameObjectPrerequisiteTestKit::read(comparisonForm("ISOP", 3, "equal"));
	for (Row const & row : rows)
	{
		answers.value = row.slots;
		inventory->fill(row.carried, row.equipped);
		EXPECT_EQ(full->isSatisfied(*m_object), row.full) << row.slots << " " << InventoryProperty::Handle(*m_object).getNumberOfInventoryItems();
		EXPECT_EQ(three->isSatisfied(*m_object), row.slotsEqualThree) << row.slots;
	}
	EXPECT_EQ(three->describe(), "InventorySlotsObjectPrerequisite == 3");
	GetInventorySlotsQuery::get().unsubscribe(*m_object, &answers, &Slots::answer);

	m_errors->warnings.clear();
	GameObjectPrerequisiteTestKit::read(comparisonForm("ISOP", -1, "less"))->validate(CrcString(GameObjectPrerequisiteTestKit::cs_owner), nullptr);
	// A slot count below 0 can never hold, so validation warns about it.
	EXPECT_EQ(warnings(), std::vector<std::string>{"object/owner.obt: -1 inventory slot count can't be less than 0"});
}

TEST_F(InventoryActionAndPrerequisitesTest, holdingItemTemplatesIsNeverSatisfiedAndAnOldFormIsWrittenInTheNewOne)
{
	// Only key.itm exists, so gone.itm gives the single missing-template warning below.
	m_kit.writeFile("item/key.itm", "key");
	std::shared_ptr<ObjectPrerequisite const> const old = GameObjectPrerequisiteTestKit::read(itemTemplatesForm("0000", {"item/key.itm"}));
	ASSERT_TRUE(old);
	// A "0000" form is written back as "0001" with the same templates.
	EXPECT_EQ(written(*old).toXml(), itemTemplatesForm("0001", {"item/key.itm"}).toXml());
	EXPECT_EQ(old->describe(), "HasItemTemplate");
	// Whatever the player holds: only the zone server knows.
	auto * const inventory = new FilledInventory(*m_object);
	m_object->addProperty(std::shared_ptr<Property>(inventory));
	inventory->fill(3, 1);
	EXPECT_FALSE(old->isSatisfied(*m_object));

	// The two-template form is read from XML, so the reader works for that encoding as well.
	std::shared_ptr<ObjectPrerequisite const> const two = GameObjectPrerequisiteTestKit::read(itemTemplatesForm("0001", {"item/key.itm", "item/gone.itm"}), Encoding::Xml);
	ASSERT_TRUE(two);
	EXPECT_EQ(dynamic_cast<HasItemTemplateObjectPrerequisite const &>(*two).getItemTemplates().size(), 2u);
	m_errors->warnings.clear();
	two->validate(CrcString(GameObjectPrerequisiteTestKit::cs_owner), nullptr);
	EXPECT_EQ(warnings(), std::vector<std::string>{"object/owner.obt: item/gone.itm does not exist for HasItemTemplateObjectPrerequisite"});

	DataEncoder encoder;
	two->encodeData(encoder, nullptr);
	std::shared_ptr<ObjectPrerequisite> const decoded = ObjectPrerequisiteFactory::createByTag(makeTag("HITO"));
	decoded->decodeData(encoder, nullptr);
	// Encoding then decoding into a freshly made kind gives back the same written form.
	EXPECT_EQ(written(*decoded).toXml(), written(*two).toXml());
	EXPECT_FATAL(GameObjectPrerequisiteTestKit::read(itemTemplatesForm("0002", {})), "unknown version tag 0002");
}

TEST_F(InventoryActionAndPrerequisitesTest, alteringTheInventoryReadsBothListsAndWarnsOfWhatIsMissing)
{
	m_kit.writeFile("item/key.itm", "key");
	struct Case
	{
		bool mustExist;
		std::vector<std::string> remove;
		std::vector<std::string> add;
		std::vector<std::string> warnings;
	};
	// An action with no items to add always warns about it. It also warns about having no items to
	// remove when removed items must exist. Unknown templates are reported removals first, then
	// additions, each in list order.
	Case const cases[] = {
		{true, {}, {}, {"object/owner.obt has object action AlterInventoryObjectAction, but specifies no items to add",
			"object/owner.obt has object action AlterInventoryObjectAction, requires removed items to exist, but specifies no items to remove"}},
		{false, {}, {}, {"object/owner.obt has object action AlterInventoryObjectAction, but specifies no items to add"}},
		{false, {"item/lost.itm", "item/key.itm"}, {"item/gone.itm", "item/key.itm", "item/away.itm"}, {
			"object/owner.obt uses unknown item template 'item/lost.itm' for AlterInventoryObjectAction (in m_itemsToRemove)",
			"object/owner.obt uses unknown item template 'item/gone.itm' for AlterInventoryObjectAction (in m_itemsToAdd)",
			"object/owner.obt uses unknown item template 'item/away.itm' for AlterInventoryObjectAction (in m_itemsToAdd)"}},
		{true, {"item/key.itm"}, {"item/key.itm"}, {}},
	};
	for (Case const & row : cases)
		for (Encoding const encoding : {Encoding::Iff, Encoding::Xml})
		{
			DataFileBuilder const tree = alterInventoryForm(row.mustExist, row.remove, row.add);
			std::shared_ptr<ObjectAction const> const action = GameObjectActionTestKit::read(tree, encoding);
			ASSERT_TRUE(action);
			EXPECT_EQ(action->describe(), "AlterInventoryObjectAction");
			EXPECT_EQ(written(*action).toXml(), tree.toXml());
			m_errors->warnings.clear();
			action->validate(CrcString(GameObjectPrerequisiteTestKit::cs_owner), nullptr);
			EXPECT_EQ(warnings(), row.warnings);
			// Each read action is also performed on the test object, in both encodings of every
			// case.
			action->perform(*m_object);
		}

	std::shared_ptr<ObjectAction> const made = ObjectActionFactory::createByTag(makeTag("AIOA"));
	ASSERT_TRUE(made);
	// A kind made from its tag alone writes the form with removed items required to exist and both
	// lists empty.
	EXPECT_EQ(written(*made).toXml(), alterInventoryForm(true, {}, {}).toXml());
	DataEncoder encoder;
	GameObjectActionTestKit::read(alterInventoryForm(false, {"item/a.itm"}, {"item/b.itm", "item/c.itm"}))->encodeData(encoder, nullptr);
	made->decodeData(encoder, nullptr);
	EXPECT_EQ(written(*made).toXml(), alterInventoryForm(false, {"item/a.itm"}, {"item/b.itm", "item/c.itm"}).toXml());
	EXPECT_FATAL(GameObjectActionTestKit::read(alterInventoryForm(true, {}, {}, "0001")), "unknown version tag 0001");
}
