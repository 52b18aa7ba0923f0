// The client's inventory property: which wearables an owner shows for what it wears, hides
// and has occluded, what a rebuild touches, display avatars and trying items on.
#include "WornEquipmentTestKit.h"

#include "shared/player/PlayerEvents.h"

#include "shared/core/CallChain.h"
#include "shared/event/Event.h"
#include "shared/inventory/InventoryProperty.h"
#include "shared/property/PropertyTemplateList.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <set>

using namespace WornEquipmentTestKit;

namespace ClientInventoryPropertyTestNamespace
{
	// The engine fires it on the root parent whenever a child object is added.
	EventType<Object &, Object &> const ms_wornChildAddedEvent("ChildObjectAddedEvent");

	// Counts the children added under an object.
	class ChildCounter
	{
	public:
		// The owner is held by reference and used again in the destructor to unsubscribe, so it
		// has to stay alive until the counter is destroyed. Copying is deleted so that no second
		// instance unsubscribes the same registration.
		explicit ChildCounter(Object & owner) : m_owner(owner) { ms_wornChildAddedEvent.subscribe(m_owner, this, &ChildCounter::onAdded); }
		~ChildCounter() { ms_wornChildAddedEvent.unsubscribe(m_owner, this, &ChildCounter::onAdded); }
		ChildCounter(ChildCounter const &) = delete;
		ChildCounter & operator=(ChildCounter const &) = delete;

		// Counts each ChildObjectAddedEvent fired on the owner since construction. The tests
		// compare it with the number of wearable children a rebuild should have added.
		int added = 0;

	private:
		void onAdded(Object &, Object &) { ++added; }

		Object & m_owner;
	};

	// Takes the list by value and returns it sorted, so that expected names compare equal to
	// shown(), which also sorts.
	std::vector<std::string> names(std::vector<std::string> list)
	{
		std::sort(list.begin(), list.end());
		return list;
	}

	// The expected result for the chain case. Each link occludes the next, so l1 hides l2, whose
	// own occlusion of l3 then stops counting; l3 shows and the pattern repeats. That gives the
	// eight odd links 1, 3, …, 15 even though the chain has cs_chainLength links. Sorting puts
	// "l11" before "l3".
	std::vector<std::string> chainShown()
	{
		std::vector<std::string> list;
		for (int link = 1; link <= 15; link += 2)
			list.push_back(chainName(link));
		return names(list);
	}

	// Left unsorted because it is used as the equipped list, so the links are equipped in link
	// order 1..cs_chainLength.
	std::vector<std::string> chainAll()
	{
		std::vector<std::string> list;
		for (int link = 1; link <= cs_chainLength; ++link)
			list.push_back(chainName(link));
		return list;
	}

	// Compares template sets by sorted name, so the order of the container does not matter.
	std::vector<std::string> itemNames(ClientInventoryProperty::ItemTemplates const & items)
	{
		std::vector<std::string> list;
		for (std::shared_ptr<ItemTemplate const> const & item : items)
			list.push_back(item->getName());
		return names(list);
	}

	ClientInventoryProperty::ItemTemplates itemSet(std::vector<std::string> const & list)
	{
		ClientInventoryProperty::ItemTemplates items;
		for (std::string const & name : list)
			items.insert(fetchItem(name));
		return items;
	}

	class ClientInventoryPropertyTest : public ::testing::Test
	{
	protected:
		// The files must be in the kit before the engine is installed on it; installWorld then
		// installs the templates and tables and runs the initialize chain.
		void SetUp() override
		{
			writeWorld(m_kit);
			m_kit.installEngine();
			installWorld();
		}

		// Every owner is taken out of the world before the list is released and ExitChain runs.
		// This way no owner is still in the world when the installed systems exit.
		void TearDown() override
		{
			for (std::shared_ptr<Object> const & owner : m_owners)
				if (owner->isInWorld())
					owner->removeFromWorld();
			m_owners.clear();
			ExitChain::run();
		}

		// Keeps each created owner in m_owners so that TearDown can remove it from the world. By
		// default it uses the owner whose inventory holds the bare head.
		std::shared_ptr<Object> owner(char const * const objectTemplate = cs_headOwner)
		{
			return m_owners.emplace_back(makeOwner(objectTemplate));
		}

		// Its warnings() list is checked at the end of several tests to prove that no warning was
		// raised.
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		std::vector<std::shared_ptr<Object>> m_owners;
	};
}

using namespace ClientInventoryPropertyTestNamespace;

// Each case uses a fresh owner, equips the listed items, and calls alter once to apply the pending
// rebuild. In the a/b/c case, b is hidden by a, so b's occlusion of c is ignored and c shows. The
// robe's hood occludes "head", which hides the owner's bare head. The stranger is absent from the
// wearable table's owner column, so it shows nothing.
TEST_F(ClientInventoryPropertyTest, occlusionDecidesWhichEquippedAndBaseWearablesShow)
{
	struct Case
	{
		char const * what;
		char const * owner;
		std::vector<std::string> equipped;
		std::vector<std::string> expected;
	};
	Case const cases[] = {
		{"the bare head alone", cs_headOwner, {}, {"head"}},
		{"a helmet occupying the head's slot hides the bare head", cs_headOwner, {"helmet"}, {"helmet"}},
		{"a hidden wearable's occlusions stop counting", cs_bareOwner, {"a", "b", "c"}, {"a", "c"}},
		{"mutual occluders are both left off", cs_bareOwner, {"m", "n", "plain"}, {"plain"}},
		{"a chain shows every other link up to the fifteenth", cs_bareOwner, chainAll(), chainShown()},
		{"a wearable occupying no slot always shows", cs_bareOwner, {"e", "x"}, {"e"}},
		{"a hood occluding the head hides the bare head", cs_headOwner, {"robe"}, {"hood"}},
		{"an owner no column lists shows nothing", cs_stranger, {"plain", "helmet"}, {}},
	};
	for (Case const & each : cases)
	{
		SCOPED_TRACE(each.what);
		std::shared_ptr<Object> const wearer = owner(each.owner);
		for (std::string const & item : each.equipped)
			equip(*wearer, item);
		// Equipping only marks the property for rebuild; this alter applies it, after which
		// needsRebuild must be false.
		wearer->alter(0.1f);
		EXPECT_EQ(shown(*wearer), names(each.expected));
		EXPECT_FALSE(inventoryOf(*wearer).needsRebuild());
	}
	// Checked once after all cases, so a warning from any case fails the test.
	EXPECT_TRUE(m_errors.warnings().empty());
}

// Both equipping and unequipping are deferred. The shown set and the worn map change only at the
// next alter, while needsRebuild reports the pending change.
TEST_F(ClientInventoryPropertyTest, theBareHeadReturnsAtTheNextAlterAfterTheHelmetComesOff)
{
	std::shared_ptr<Object> const wearer = owner();
	EXPECT_EQ(shown(*wearer), names({"head"}));
	std::shared_ptr<Item> const helmet = equip(*wearer, "helmet");
	EXPECT_TRUE(inventoryOf(*wearer).needsRebuild());
	EXPECT_EQ(shown(*wearer), names({"head"}));
	wearer->alter(0.1f);
	EXPECT_EQ(shown(*wearer), names({"helmet"}));
	// The helmet hangs at its own hardpoint.
	ASSERT_EQ(inventoryOf(*wearer).getWorn().size(), 1u);
	// The worn map's key carries the hardpoint the wearable hangs at; here it is "hp_helmet" from
	// the wearable table.
	EXPECT_EQ(inventoryOf(*wearer).getWorn().begin()->first.hardpointName, CrcString("hp_helmet"));

	InventoryProperty::Handle(*wearer).unequip(helmet);
	EXPECT_EQ(shown(*wearer), names({"helmet"}));
	wearer->alter(0.1f);
	EXPECT_EQ(shown(*wearer), names({"head"}));
}

// Only an option whose name CRC matches an equipment slot from the slot table ("helm") marks a
// rebuild. An unknown option name leaves the property untouched.
TEST_F(ClientInventoryPropertyTest, anOptionNamedLikeAnEquipmentSlotRebuildsAndAnotherDoesNot)
{
	std::shared_ptr<Object> const wearer = owner();
	ClientInventoryProperty & inventory = inventoryOf(*wearer);
	ASSERT_FALSE(inventory.needsRebuild());
	CharacterOptionChangedEvent::get().fire(*wearer, CrcString("no_such_slot").getCrc(), 1);
	EXPECT_FALSE(inventory.needsRebuild());
	CharacterOptionChangedEvent::get().fire(*wearer, CrcString("helm").getCrc(), 1);
	EXPECT_TRUE(inventory.needsRebuild());
}

// Hiding is reference counted per slot: two adds need two removes before the slot shows again. A
// repeated add or a non-final remove sets no rebuild, because visibility does not change.
TEST_F(ClientInventoryPropertyTest, hideRequestsAreCountedPerSlot)
{
	std::shared_ptr<Object> const wearer = owner();
	equip(*wearer, "helmet");
	wearer->alter(0.1f);
	ClientInventoryProperty & inventory = inventoryOf(*wearer);
	uint32 const helm = CrcString("helm").getCrc();

	// A slot never hidden: nothing changes.
	inventory.removeHiddenEquipmentSlot(helm);
	EXPECT_FALSE(inventory.needsRebuild());

	inventory.addHiddenEquipmentSlot(helm);
	EXPECT_TRUE(inventory.needsRebuild());
	wearer->alter(0.1f);
	inventory.addHiddenEquipmentSlot(helm);
	EXPECT_FALSE(inventory.needsRebuild());
	EXPECT_TRUE(inventory.isEquipmentSlotHidden(helm));
	EXPECT_EQ(shown(*wearer), names({"head"}));

	inventory.removeHiddenEquipmentSlot(helm);
	EXPECT_FALSE(inventory.needsRebuild());
	EXPECT_TRUE(inventory.isEquipmentSlotHidden(helm));
	wearer->alter(0.1f);
	EXPECT_EQ(shown(*wearer), names({"head"}));

	inventory.removeHiddenEquipmentSlot(helm);
	EXPECT_TRUE(inventory.needsRebuild());
	EXPECT_FALSE(inventory.isEquipmentSlotHidden(helm));
	wearer->alter(0.1f);
	EXPECT_EQ(shown(*wearer), names({"helmet"}));
}

// The counter is created after the first rebuild, so only children added by later rebuilds are
// counted.
TEST_F(ClientInventoryPropertyTest, aRebuildTouchesOnlyWhatChangedAndRunsOnceAFrame)
{
	std::shared_ptr<Object> const wearer = owner();
	equip(*wearer, "helmet");
	std::shared_ptr<Item> const a = equip(*wearer, "a");
	wearer->alter(0.1f);
	ASSERT_EQ(shown(*wearer), names({"a", "helmet"}));
	// These pointers are kept to prove that later rebuilds reuse the existing child objects
	// instead of recreating them.
	std::vector<std::shared_ptr<Object>> const before{wearer->getChildObject(0), wearer->getChildObject(1)};
	ClientInventoryProperty & inventory = inventoryOf(*wearer);
	ChildCounter counter(*wearer);

	// An alter with nothing changed does not rebuild.
	wearer->alter(0.1f);
	EXPECT_EQ(counter.added, 0);

	// Re-equipping the same items within a frame keeps the same children.
	InventoryProperty::Handle handle(*wearer);
	handle.unequip(a);
	handle.equip(a);
	wearer->alter(0.1f);
	EXPECT_EQ(counter.added, 0);
	EXPECT_EQ((std::vector<std::shared_ptr<Object>>{wearer->getChildObject(0), wearer->getChildObject(1)}), before);

	// Several changes in one frame: one rebuild, which adds only the new wearable.
	uint32 const helm = CrcString("helm").getCrc();
	inventory.addHiddenEquipmentSlot(helm);
	handle.unequip(a);
	CharacterOptionChangedEvent::get().fire(*wearer, helm, 0);
	handle.equip(a);
	equip(*wearer, "plain");
	inventory.removeHiddenEquipmentSlot(helm);
	wearer->alter(0.1f);
	EXPECT_EQ(counter.added, 1);
	EXPECT_EQ(shown(*wearer), names({"a", "helmet", "plain"}));
	for (std::shared_ptr<Object> const & child : before)
		EXPECT_EQ(child->getParent(), wearer);
}

// The worn key keeps the hardpoint name read at equip time. A reload plus an alter with nothing
// changed keeps "hp_helmet"; only after the helm option event forces a rebuild does the key take
// "hp_moved".
TEST_F(ClientInventoryPropertyTest, aReloadedWearableTableTakesEffectAtTheNextRebuildOnly)
{
	std::shared_ptr<Object> const wearer = owner();
	equip(*wearer, "helmet");
	wearer->alter(0.1f);
	ASSERT_EQ(shown(*wearer), names({"helmet"}));

	// The table reloaded under the worn keys (whose hardpoint names it held): the helmet now
	// hangs elsewhere, which nothing shows until something else changes.
	std::string table = wearableTable();
	// Rewrites only the helmet row's hardpoint column; the other rows keep their hardpoints.
	std::string const from = "helmet\thp_helmet";
	table.replace(table.find(from), from.size(), "helmet\thp_moved");
	m_kit.writeFile(WearableTable::cms_fileName, table);
	WearableTable::load();
	wearer->alter(0.1f);
	ASSERT_EQ(inventoryOf(*wearer).getWorn().size(), 1u);
	EXPECT_EQ(inventoryOf(*wearer).getWorn().begin()->first.hardpointName, CrcString("hp_helmet"));

	CharacterOptionChangedEvent::get().fire(*wearer, CrcString("helm").getCrc(), 0);
	wearer->alter(0.1f);
	ASSERT_EQ(inventoryOf(*wearer).getWorn().size(), 1u);
	EXPECT_EQ(inventoryOf(*wearer).getWorn().begin()->first.hardpointName, CrcString("hp_moved"));
	EXPECT_EQ(shown(*wearer), names({"helmet"}));
}

// A display avatar shows the items given to setupForDisplay plus its template's base wearables.
// Items equipped afterwards do not change what it shows.
TEST_F(ClientInventoryPropertyTest, aDisplayAvatarShowsTheGivenItemsWhateverItEquips)
{
	std::shared_ptr<Object> const avatar = owner();
	ClientInventoryProperty & inventory = inventoryOf(*avatar);

	// An unknown inventory template keeps the property's own.
	ClientInventoryProperty::setupForDisplay(avatar, 0x12345678u, itemSet({"a"}));
	EXPECT_TRUE(inventory.isDisplay());
	EXPECT_EQ(inventory.getDisplayTemplate(), inventory.getCurrentTemplate());
	EXPECT_FALSE(inventory.needsRebuild());
	EXPECT_EQ(shown(*avatar), names({"a", "head"}));

	equip(*avatar, "helmet");
	avatar->alter(0.1f);
	EXPECT_EQ(shown(*avatar), names({"a", "head"}));

	// A known one gives its bare parts; hiding still applies.
	inventory.addHiddenEquipmentSlot(CrcString("s_a").getCrc());
	ClientInventoryProperty::setupForDisplay(avatar, CrcString(cs_otherInventory).getCrc(), itemSet({"a", "c"}));
	EXPECT_EQ(inventory.getDisplayTemplate()->getName(), CrcString(cs_otherInventory));
	EXPECT_EQ(shown(*avatar), names({"c", "plain"}));

	// By names: each template once, equipped for display.
	std::shared_ptr<Object> const snapshot = owner(cs_bareOwner);
	ClientInventoryProperty::setupForDisplay(snapshot, std::vector<CrcString>{CrcString(itemOf("x")), CrcString(itemOf("e")), CrcString(itemOf("x"))});
	EXPECT_EQ(itemNames(inventoryOf(*snapshot).getDisplayEquipment()), names({"e", "x"}));
	EXPECT_EQ(shown(*snapshot), names({"e"}));
	EXPECT_TRUE(m_errors.warnings().empty());
}

// Each case merges the tried item into a copy of the worn set and checks the answer and the
// resulting set. The shown pack tries only its shown helmet; its level loot entry is skipped and
// the unshown sword is not tried. The helmet occupies "head", which the robe's hood occludes, so
// the robe comes off. The greatsword takes both hand slots, removing sword and shield.
TEST_F(ClientInventoryPropertyTest, tryingAnItemOnTakesOffWhatItConflictsWith)
{
	struct Case
	{
		char const * what;
		std::vector<std::string> worn;
		std::string tried;
		bool answer;
		std::vector<std::string> expected;
	};
	Case const cases[] = {
		{"a pack showing none of its entries", {"sword", "robe"}, "itempack/hidden", false, {"robe", "sword"}},
		{"a pack tries on what it shows, skipping a level loot table", {"robe", "sword"}, "itempack/shown", true, {"helmet", "sword"}},
		{"a two-handed weapon takes off both hands' items", {"sword", "shield", "helmet"}, "greatsword", true, {"greatsword", "helmet"}},
		{"a helmet takes off the robe whose hood occludes its slot", {"robe", "shield"}, "helmet", true, {"helmet", "shield"}},
		{"an item without slots", {"sword"}, "ring", false, {"sword"}},
	};
	for (Case const & each : cases)
	{
		SCOPED_TRACE(each.what);
		ClientInventoryProperty::ItemTemplates items = itemSet(each.worn);
		EXPECT_EQ(ClientInventoryProperty::mergePreviewItem(CrcString(cs_headOwner), fetchItem(each.tried), items), each.answer);
		EXPECT_EQ(itemNames(items), names(each.expected));
	}
	ClientInventoryProperty::ItemTemplates items = itemSet({"sword"});
	// A null item answers false and leaves the set as it was.
	EXPECT_FALSE(ClientInventoryProperty::mergePreviewItem(CrcString(cs_headOwner), nullptr, items));
	EXPECT_EQ(itemNames(items), names({"sword"}));
}
