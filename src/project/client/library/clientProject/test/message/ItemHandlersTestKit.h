#ifndef INCLUDED_ItemHandlersTestKit_H
#define INCLUDED_ItemHandlersTestKit_H

// The player handlers' fixture with what the item, stash and store handlers reach: item
// templates and a vendor among the kit's files, each template's equip and unequip logged on
// the wearer by the statistics they grant (each item its own armor), an inventory
// property on the player (9) and the other character (10) but not on the creature (11), a
// shared game configuration of three recoverable items and two loadouts, and the texts of
// the items, offers and stash entries the events carry.

#include "SocialHandlersTestText.h"

#include "shared/inventory/InventoryProperty.h"
#include "shared/inventory/InventoryPropertyTemplate.h"
#include "shared/message/TradeMessages.h"

#include "shared/inventory/Item.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/player/statistic/StatisticEvents.h"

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
#include "testSupport/ItemTemplateFile.h"

namespace ItemHandlersTestKitNamespace
{
	using namespace PlayerHandlersTestKitNamespace;

	// Name and equipment slots of each item template file of the kit; each grants the armor
	// of its place in the list (1 to 6), by which its equip events are told apart.
	inline std::vector<std::pair<std::string, std::pair<std::string, std::vector<std::string>>>> const & getItemTemplates()
	{
		static std::vector<std::pair<std::string, std::pair<std::string, std::vector<std::string>>>> const templates = {
			{"item/sword.itm", {"Sword", {"hand"}}},
			{"item/axe.itm", {"Axe", {"hand"}}},
			{"item/shield.itm", {"Shield", {"offhand"}}},
			{"item/greatsword.itm", {"Greatsword", {"hand", "offhand"}}},
			{"item/helm.itm", {"Helm", {"head"}}},
			{"item/potion.itm", {"Potion", {}}},
		};
		return templates;
	}

	// Logs the item statistics granted to and taken from the wearer as
	// "wearer:equip effects Name" and "wearer:unequip effects Name".
	class EquipLine : public Listener
	{
	public:
		EquipLine(Object & wearer, std::vector<std::string> & log) :
			m_wearer(wearer),
			m_log(log)
		{
			AddItemStatisticDataEvent::get().subscribe(m_wearer, this, &EquipLine::onEquip);
			RemoveItemStatisticDataEvent::get().subscribe(m_wearer, this, &EquipLine::onUnequip);
		}

		~EquipLine() override
		{
			AddItemStatisticDataEvent::get().unsubscribe(m_wearer, this, &EquipLine::onEquip);
			RemoveItemStatisticDataEvent::get().unsubscribe(m_wearer, this, &EquipLine::onUnequip);
		}

	private:
		void onEquip(StatisticData const & statistics) { add(":equip effects ", statistics); }
		void onUnequip(StatisticData const & statistics) { add(":unequip effects ", statistics); }

		void add(char const * const what, StatisticData const & statistics)
		{
			size_t const index = static_cast<size_t>(statistics.getStatistic(StatisticData::cms_armor)) - 1;
			std::string const name = index < getItemTemplates().size() ? getItemTemplates()[index].second.first : "unknown";
			m_log.push_back(std::to_string(m_wearer.getNetworkId()) + what + name);
		}

		Object & m_wearer;
		std::vector<std::string> & m_log;
	};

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

	class ItemHandlersFixture : public PlayerHandlersFixture
	{
	protected:
		static int const cms_removedItemHistorySize = 14;
		static int const cms_numberOfLoadouts = 19;

		void SetUp() override
		{
			// Before the engine catalogues the kit's files.
			float armor = 0.0f;
			for (auto const & entry : getItemTemplates())
			{
				ItemTemplateFile file;
				file.name = entry.second.first;
				file.slots = entry.second.second;
				file.modifications = {{"armor", armor += 1.0f}};
				m_data.writeFile(entry.first, file.tree().toIff());
			}
			m_data.writeFile("vendor/smith.vnd", "vendor");
			PlayerHandlersFixture::SetUp();
			SharedGameConfigKit().set(cms_removedItemHistorySize, 3).set(cms_numberOfLoadouts, 2).load(m_data);
			makeObjects();
			for (uint32 const id : {9u, 10u})
				object(id).addProperty(std::shared_ptr<Property>(new InventoryProperty(object(id), std::make_shared<InventoryPropertyTemplate const>(CrcString()))));
			listenItems(*m_session, "session");
			for (std::shared_ptr<Object> const & each : m_objects)
			{
				listenItems(*each, std::to_string(each->getNetworkId()));
				m_listeners.push_back(std::make_unique<EquipLine>(*each, m_log));
			}
		}

		void TearDown() override
		{
			m_listeners.clear();
			m_objects.clear();
			PlayerHandlersFixture::TearDown();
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

	};
}

#endif
