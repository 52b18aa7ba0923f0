#ifndef INCLUDED_ItemHandlersTestKit_H
#define INCLUDED_ItemHandlersTestKit_H

// The player handlers' fixture with what the item, stash and store handlers reach: item
// templates and a vendor among the kit's files, the templates' list and equip effects as
// the test's fakes give them (each equip and unequip logged on the wearer), an inventory
// property on the player (9) and the other character (10) but not on the creature (11), a
// shared game configuration of three recoverable items and two loadouts, and the texts of
// the items, offers and stash entries the events carry.

#include "SocialHandlersTestText.h"

#include "shared/game/InventoryProperty.h"
#include "shared/game/SessionAccountCollaborators.h"
#include "shared/message/TradeMessages.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace PlayerHandlersTestKitNamespace
{
	inline std::string text(Item const & item)
	{
		return (item.getItemTemplate() ? item.getItemTemplate()->getName() : std::string("none")) + "/" + text(item.getId());
	}

	inline std::string text(std::shared_ptr<Item> const & item) { return item ? text(*item) : "none"; }
	inline std::string text(std::shared_ptr<ItemTemplate const> const & itemTemplate) { return itemTemplate ? itemTemplate->getName() : "none"; }

	inline std::string text(std::vector<std::shared_ptr<Item>> const & items)
	{
		std::string result = "[";
		for (size_t i = 0; i < items.size(); ++i)
			result += (i ? "," : "") + text(items[i]);
		return result + "]";
	}

	inline std::string text(std::vector<std::pair<UniqueId, std::shared_ptr<Item>>> const & items)
	{
		std::string result = "[";
		for (size_t i = 0; i < items.size(); ++i)
			result += (i ? "," : "") + text(items[i].first) + "=" + text(items[i].second);
		return result + "]";
	}

	inline std::string text(TradeOffer const & offer)
	{
		std::string result = "{";
		for (UniqueId const & id : offer.getItemIds())
			result += text(id) + " ";
		return result + std::to_string(offer.getGold()) + "g}";
	}
}

#include "PlayerHandlersTestKit.h"

#include "clientTestSupport/SharedGameConfigKit.h"

namespace ItemHandlersTestKitNamespace
{
	using namespace PlayerHandlersTestKitNamespace;

	// Name and equipment slots of each item template file of the kit.
	inline std::map<std::string, std::pair<std::string, std::vector<CrcString>>> const & getItemTemplates()
	{
		static std::map<std::string, std::pair<std::string, std::vector<CrcString>>> const templates = {
			{"item/sword.itm", {"Sword", {CrcString("hand")}}},
			{"item/axe.itm", {"Axe", {CrcString("hand")}}},
			{"item/shield.itm", {"Shield", {CrcString("offhand")}}},
			{"item/greatsword.itm", {"Greatsword", {CrcString("hand"), CrcString("offhand")}}},
			{"item/helm.itm", {"Helm", {CrcString("head")}}},
			{"item/potion.itm", {"Potion", {}}},
		};
		return templates;
	}

	inline ZoneFrame itemFrame(char const * const wireName, uint32_t const objectId, unsigned char const id, std::string const & rest)
	{
		return ZoneFrame{wireName, WireBuilder().u32(objectId).raw(ZoneFrames::makeId(id)).raw(rest).bytes()};
	}

	inline ZoneFrame itemCreate(uint32_t const objectId, unsigned char const id, char const * const itemTemplate, uint32_t const source = 0, std::string const & giver = std::string())
	{
		return itemFrame("ItemCreate", objectId, id, WireBuilder().u32(wireTypeId(itemTemplate)).u32(source).str(giver).bytes());
	}

	inline ZoneFrame itemDestroy(uint32_t const objectId, unsigned char const id, bool const recoverable)
	{
		return itemFrame("ItemDestroy", objectId, id, WireBuilder().u8(recoverable ? 1 : 0).bytes());
	}

	inline ZoneFrame itemEquip(uint32_t const objectId, unsigned char const id, char const * const itemTemplate)
	{
		return itemFrame("ItemEquip", objectId, id, WireBuilder().u32(wireTypeId(itemTemplate)).bytes());
	}

	inline ZoneFrame itemUnequip(uint32_t const objectId, unsigned char const id, bool const requirementsNoLongerMet)
	{
		return itemFrame("ItemUnequip", objectId, id, WireBuilder().u8(requirementsNoLongerMet ? 1 : 0).bytes());
	}

	class ItemHandlersFixture : public PlayerHandlersFixture, public ItemTemplateList::Implementation, public ItemTemplate::Implementation
	{
	protected:
		static int const cms_removedItemHistorySize = 14;
		static int const cms_numberOfLoadouts = 19;

		void SetUp() override
		{
			// Before the engine catalogues the kit's files.
			for (auto const & entry : getItemTemplates())
				m_data.writeFile(entry.first, "item");
			m_data.writeFile("vendor/smith.vnd", "vendor");
			PlayerHandlersFixture::SetUp();
			SharedGameConfigKit().set(cms_removedItemHistorySize, 3).set(cms_numberOfLoadouts, 2).load(m_data);
			ItemTemplateList::install(this);
			ItemTemplate::install(this);
			makeObjects();
			for (uint32 const id : {9u, 10u})
				object(id).addProperty(std::shared_ptr<Property>(new InventoryProperty(object(id))));
			listenItems(*m_session, "session");
			for (std::shared_ptr<Object> const & each : m_objects)
				listenItems(*each, std::to_string(each->getNetworkId()));
		}

		void TearDown() override
		{
			m_listeners.clear();
			m_objects.clear();
			ItemTemplateList::install(nullptr);
			ItemTemplate::install(nullptr);
			PlayerHandlersFixture::TearDown();
		}

		std::shared_ptr<ItemTemplate const> fetch(CrcString const & fileName) override
		{
			std::shared_ptr<ItemTemplate const> & cached = m_templates[fileName.getStdString()];
			auto const entry = getItemTemplates().find(fileName.getStdString());
			if (!cached && entry != getItemTemplates().end())
				cached = std::make_shared<ItemTemplate const>(fileName, entry->second.first, std::vector<CrcString>(), entry->second.second);
			++fetches;
			return cached;
		}

		void formatRequirements(ItemTemplate const &, std::string &, Object const &, std::string const &, std::string const &) override {}

		void equip(ItemTemplate const & itemTemplate, Object & wearer, bool const flag) override
		{
			m_log.push_back(std::to_string(wearer.getNetworkId()) + (flag ? ":equip effects " : ":unequip effects ") + itemTemplate.getName());
		}

		void listenItems(EventContextOwner & owner, std::string const & label)
		{
			std::vector<std::unique_ptr<Listener>> & to = m_listeners;
			to.push_back(listen(ReceivedItemEvent::get(), "ReceivedItemEvent", owner, label, m_log));
			to.push_back(listen(ItemDestroyedEvent::get(), "ItemDestroyedEvent", owner, label, m_log));
			to.push_back(listen(EquipmentChangedEvent::get(), "EquipmentChangedEvent", owner, label, m_log));
			to.push_back(listen(ItemGiveResponseEvent::get(), "ItemGiveResponseEvent", owner, label, m_log));
			to.push_back(listen(ItemPurchaseResponseEvent::get(), "ItemPurchaseResponseEvent", owner, label, m_log));
			to.push_back(listen(ItemPurchaseConfirmationWindowMessageEvent::get(), "ItemPurchaseConfirmationWindowMessageEvent", owner, label, m_log));
		}

		Object & object(uint32 const id) { return *m_model->getObjectById(id); }

		// "inventory [..] equipped [..] recoverable [..]" of the object.
		std::string items(uint32 const id)
		{
			InventoryProperty::Handle const inventory(object(id));
			return "inventory " + text(inventory.getInventoryItems()) + " equipped " + text(inventory.getEquippedItems()) + " recoverable " + text(inventory.getRecoverableItems());
		}

		std::map<std::string, std::shared_ptr<ItemTemplate const>> m_templates;
		int fetches = 0;
	};
}

#endif
