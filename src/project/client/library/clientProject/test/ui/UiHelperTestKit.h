#ifndef INCLUDED_UiHelperTestKit_H
#define INCLUDED_UiHelperTestKit_H

// The real hosts of the helpers over a test session on a loopback zone server: a world view
// with its heads-up display and a status screen, with list paging on (pages of eight), the
// kit's equipment slots and a player who carries twenty items in two categories.
#include "../window/WorldViewSessionFixture.h"

#include "clientTestSupport/GameSettingsFile.h"
#include "starterDataKit/SharedGameKitFiles.h"
#include "testSupport/InventoryBaselines.h"
#include "testSupport/ItemTemplateFile.h"
#include "testSupport/PlayerBaselines.h"

#include "shared/core/GameSettings.h"
#include "shared/ui/InventoryUiHelper.h"
#include "shared/utility/AssetLoader.h"
#include "shared/window/HudWindow.h"
#include "shared/window/StatusWindow.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/inventory/EquipmentSlotTable.h"
#include "shared/inventory/InventoryProperty.h"
#include "shared/inventory/Item.h"
#include "shared/player/statistic/StatisticData.h"
#include "shared/player/statistic/StatisticEvents.h"

#include "shared/core/Os.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/window/Window.h"
#include "shared/window/WindowEvent.h"

#include <string>
#include <vector>

namespace UiHelperTestKitNamespace
{
	using namespace WorldViewSessionFixtureNamespace;

	char const * const cs_packedTemplate = "object/packed_avatar.obt";
	uint32 const cs_otherId = 12;
	int32 const cs_pageSize = 8;
	// The strength "Sword 03" asks for: the player has none, the other player five.
	float const cs_swordRequiredStrength = 3.0f;
	int32 const cs_swordCount = 14;
	int32 const cs_helmCount = 6;

	// One item template of the kit: its file, name, slot (none: empty), strength asked for and
	// value.
	struct KitItem
	{
		std::string file;
		std::string name;
		std::string slot;
		float strength = 0.0f;
		int32 value = 0;
		bool tradable = true;
		bool stashable = true;
	};

	// Fourteen swords ("Sword 00" to "Sword 13") for the main hand and six helms ("Helm 0" to
	// "Helm 5") for the head, carried; a blade worn in the main hand; two trinkets without a
	// slot that the player may recover. Carried items sort by name, so each category lists
	// its items in their numbers' order.
	inline std::vector<KitItem> const & kitItems()
	{
		static std::vector<KitItem> const items = [] {
			std::vector<KitItem> list;
			for (int32 i = 0; i < cs_swordCount; ++i)
			{
				std::string const number = (i < 10 ? "0" : "") + std::to_string(i);
				list.push_back({"item/sword_" + number + ".itm", "Sword " + number, "mainhand", i == 3 ? cs_swordRequiredStrength : 0.0f, 10 + i});
			}
			for (int32 i = 0; i < cs_helmCount; ++i)
				list.push_back({"item/helm_" + std::to_string(i) + ".itm", "Helm " + std::to_string(i), "head", 0.0f, 30 + i});
			list.push_back({"item/worn_blade.itm", "Worn blade", "mainhand", 0.0f, 77});
			list.push_back({"item/trinket_0.itm", "Trinket 0", "", 0.0f, 5});
			list.push_back({"item/trinket_1.itm", "Trinket 1", "", 0.0f, 6});
			return list;
		}();
		return items;
	}

	inline std::string itemId(uint32 const number)
	{
		return InventoryBaselines::makeId(number);
	}

	// Item i of kitItems has the id itemId(i + 1).
	inline InventoryBaselines packedInventory()
	{
		InventoryBaselines inventory;
		std::vector<KitItem> const & items = kitItems();
		for (size_t i = 0; i < items.size(); ++i)
		{
			InventoryBaselines::Entry const entry{itemId(static_cast<uint32>(i + 1)), items[i].file};
			if (items[i].name == "Worn blade")
				inventory.equipped.push_back(entry);
			else if (items[i].slot.empty())
				inventory.recoverable.push_back(entry);
			else
				inventory.carried.push_back(entry);
		}
		inventory.loadoutNames.resize(static_cast<size_t>(std::max(0, SharedGameConfig::getNumberOfLoadouts())));
		return inventory;
	}

	// The base statistics the requirement tests read (the players have no statistic
	// property): none for the player, strength 5 for the other player.
	struct BaseStatistics
	{
		StatisticData statistics;
		StatisticData const * answer() { return &statistics; }
	};

	// The list scroll requests that reach the windows.
	class ScrollRecorder : public Window
	{
	public:
		explicit ScrollRecorder(std::vector<WindowEvent> & seen) : Window("ScrollRecorder", 0), m_seen(seen) {}
		int handleEvent(WindowEvent & event) override
		{
			if (event.kind == WindowEvent::K_userInterfaceNotification)
				m_seen.push_back(event);
			return Window::handleEvent(event);
		}

	private:
		std::vector<WindowEvent> & m_seen;
	};

	class UiHelperHostFixture : public WorldViewSessionFixture
	{
	protected:
		void SetUp() override
		{
			// Before the engine starts, so that baselines can name the items by CRC.
			for (KitItem const & item : kitItems())
			{
				ItemTemplateFile file;
				file.name = item.name;
				file.description = item.name + " of the kit";
				if (item.strength > 0.0f)
					file.requirements = {{"strength", item.strength}};
				file.liquidationValue = item.value;
				file.tradable = item.tradable;
				file.stashable = item.stashable;
				if (!item.slot.empty())
					file.slots = {item.slot};
				m_data.writeFile(item.file, file.tree().toIff());
			}
			m_data.writeFile(EquipmentSlotTable::cms_fileName, SharedGameKitFiles::makeEquipmentSlotTable());
			m_data.writeFile(SharedGameKitFiles::cms_inventoryTemplateName, SharedGameKitFiles::makeInventoryTemplate());
			writePlayerTemplate(cs_packedTemplate, {"MOTN", "IFPL", SharedGameKitFiles::cms_inventoryTemplateName});
			WorldViewSessionFixture::SetUp();
			std::string const bytes = GameSettingsFile::make(0, true, {"menu", "inventory"}, 0, {}, {3, 4, 5, cs_pageSize});
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			m_settings = std::make_shared<GameSettings>(*reader, m_loader);
		}

		void TearDown() override
		{
			if (m_player)
				GetBaseStatisticDataQuery::get().unsubscribe(*m_player, &m_statistics, &BaseStatistics::answer);
			if (m_other)
				GetBaseStatisticDataQuery::get().unsubscribe(*m_other, &m_otherStatistics, &BaseStatistics::answer);
			m_other.reset();
			WorldViewSessionFixture::TearDown();
		}

		void beforeModel() override
		{
			EquipmentSlotTable::install();
			EquipmentSlotTable::load();
			HudWindow::install();
		}

		// The player, with the kit's items and the level and potions of its baselines.
		void makePackedPlayer(PlayerBaselines player = PlayerBaselines())
		{
			m_player = fireCreate(cs_playerId, cs_packedTemplate, player.bytes() + std::string(8, '\0') + packedInventory().bytes());
			ASSERT_TRUE(m_player);
			GetAutoAttackQuery::get().subscribe(*m_player, &m_answers, &PlayerAnswers::answerAutoAttack);
			HasAnimationStateModifierQuery::get().subscribe(*m_player, &m_answers, &PlayerAnswers::answerModifier);
			GetBaseStatisticDataQuery::get().subscribe(*m_player, &m_statistics, &BaseStatistics::answer);
			ASSERT_EQ(InventoryProperty::Handle(*m_player).getNumberOfInventoryItems(), cs_swordCount + cs_helmCount);
		}

		// Another player, stronger, carrying nothing.
		std::shared_ptr<Object> makeOther()
		{
			PlayerBaselines other;
			other.name = "Bram";
			m_other = fireCreate(cs_otherId, "object/avatar.obt", SessionTestKitNamespace::playerBaselinesFor(m_playerTemplateTags.at("object/avatar.obt"), other));
			if (m_other)
				GetBaseStatisticDataQuery::get().subscribe(*m_other, &m_otherStatistics, &BaseStatistics::answer);
			return m_other;
		}

		HudWindow & openHud()
		{
			m_window = new ClientGameServerWindow(m_settings, m_model);
			return m_window->getHudWindow();
		}

		StatusWindow & openStatus(std::shared_ptr<Object> const & object)
		{
			StatusWindow * const window = new StatusWindow(m_settings, m_model, object, std::string(), "inventory", std::string(), CrcString());
			drain();
			return *window;
		}

		static InventoryUiHelper & inventoryOf(UiParameterInterface & host)
		{
			for (std::shared_ptr<UiParameterInterfaceHelper> const & helper : host.getHelpers())
				if (InventoryUiHelper * const inventory = dynamic_cast<InventoryUiHelper *>(helper.get()))
					return *inventory;
			throw std::logic_error("no inventory helper");
		}

		// One update of the display alone.
		static void update(HudWindow & hud, float const seconds)
		{
			WindowEvent event;
			event.kind = WindowEvent::K_update;
			event.elapsedSeconds = seconds;
			hud.handleEvent(event);
		}

		static void send(UiParameterInterface & host, std::string const & label)
		{
			host.processUiEvent(CrcString(label), 1.0f);
		}

		static std::string text(UiParameterInterface & host, std::string const & label)
		{
			return host.getString(CrcString(label));
		}

		static bool flag(UiParameterInterface & host, std::string const & label)
		{
			return host.getBoolean(CrcString(label));
		}

		static int32 number(UiParameterInterface & host, std::string const & label)
		{
			return host.getInteger(CrcString(label));
		}

		// The frames the zone received up to now, by wire name.
		std::vector<WireFrame> receivedNamed(char const * const wireName)
		{
			std::vector<WireFrame> named;
			for (WireFrame const & frame : received())
				if (frame.type == wireTypeId(wireName))
					named.push_back(frame);
			return named;
		}

		AssetLoader m_loader;
		std::shared_ptr<GameSettings> m_settings;
		BaseStatistics m_statistics;
		BaseStatistics m_otherStatistics{StatisticData(5.0f, 0.0f, 0.0f)};
		std::shared_ptr<Object> m_other;
	};
}

#endif
