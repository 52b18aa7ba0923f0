// The status screen's character sheet: the statistic texts, alone or compared with the
// selected item (with what it replaces, what stays and the set it completes), the respec
// preview and its submission, and the attribute builds, on a session whose player carries an
// inventory and a derivation and whose statistics a test answers.
#include "../game/SessionFixture.h"
#include "../game/DungeonTablesTestKit.h"
#include "clientTestSupport/GameSettingsFile.h"
#include "WindowTestKit.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/InventoryUiHelper.h"
#include "shared/ui/table/CaptionedIconTableList.h"
#include "shared/utility/AssetLoader.h"
#include "shared/window/StatusWindow.h"
#include "shared/ui/AuctionUiHelper.h"
#include "shared/ui/TradeUiHelper.h"
#include "shared/ui/VendorUiHelper.h"
#include "starterDataKit/SharedGameKitFiles.h"

#include "shared/ability/Ability.h"
#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityPropertyTemplate.h"
#include "shared/ability/GetAbilityQuery.h"
#include "shared/ability/GetUnarmedAbilityQuery.h"
#include "shared/ability/abilityAction/AbilityActionFactory.h"
#include "shared/ability/abilityAction/HealthDamageAbilityAction.h"
#include "shared/ability/AbilityEffectInterface.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/inventory/EquipmentSlotTable.h"
#include "shared/inventory/InventoryProperty.h"
#include "shared/inventory/Item.h"
#include "shared/inventory/ItemSetList.h"
#include "shared/inventory/ItemSetTable.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/message/AuctionMessages.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/statistic/StatisticData.h"
#include "shared/player/statistic/StatisticDerivationPropertyTemplate.h"
#include "shared/player/statistic/StatisticEvents.h"
#include "shared/player/statistic/StatisticMessages.h"

#include "shared/core/Crc.h"
#include "shared/bark/BarkPropertyTemplate.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/userInterface/UiImage.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "../interaction/ConversationTestKit.h"
#include "clientTestSupport/GraphicsInstalls.h"
#include "starterDataKit/ImageKitFiles.h"
#include "testSupport/AbilityEffectFile.h"
#include "testSupport/AbilityTemplateFile.h"
#include "testSupport/InventoryBaselines.h"
#include "testSupport/ItemTemplateFile.h"

#include <array>
#include <map>
#include <string>
#include <vector>

using namespace WindowTestKit;

namespace StatusWindowStatisticsTestNamespace
{
	// The town dungeon the session enters; its table row sets its HUD page to the empty notify
	// page.
	char const * const cs_sheetTown = "dungeon/town.dng";
	// The player's network id, passed to ZoneSetupEvent and to fireCreate, and expected back in
	// the respec message.
	uint32 const cs_sheetPlayerId = 5;
	char const * const cs_sheetTemplate = "object/sheet.obt";
	// Written in SetUp with three STAT entries and named in the sheet template, so the player is
	// created with a derivation property.
	char const * const cs_sheetDerivation = "property/derivation/sheet.sdv";

	// Answers the player's statistic queries and events as its statistic and ability effect
	// properties do.
	class SheetAnswers
	{
	public:
		// Subscribes every handler on the one object. Queries are answered from the public fields,
		// so a test changes a field and the next query or updateStatistics sees it.
		explicit SheetAnswers(Object & object) :
			m_object(object)
		{
			GetBaseStatisticDataQuery::get().subscribe(m_object, this, &SheetAnswers::answerBase);
			GetTotalStatisticDataQuery::get().subscribe(m_object, this, &SheetAnswers::answerTotal);
			GetNumberOfAttributePointsQuery::get().subscribe(m_object, this, &SheetAnswers::answerUnspent);
			GetSpentAttributePointsEvent::get().subscribe(m_object, this, &SheetAnswers::answerSpent);
			GetAttributeBuildEvent::get().subscribe(m_object, this, &SheetAnswers::answerBuild);
			GetAbilityEffectsQuery::get().subscribe(m_object, this, &SheetAnswers::answerEffects);
			GetLevelQuery::get().subscribe(m_object, this, &SheetAnswers::answerLevel);
			GetUnarmedAbilityQuery::get().subscribe(m_object, this, &SheetAnswers::answerUnarmed);
		}

		// Unsubscribes the same eight handlers with the same object and this pointer, so the
		// object must outlive the answers.
		~SheetAnswers()
		{
			GetBaseStatisticDataQuery::get().unsubscribe(m_object, this, &SheetAnswers::answerBase);
			GetTotalStatisticDataQuery::get().unsubscribe(m_object, this, &SheetAnswers::answerTotal);
			GetNumberOfAttributePointsQuery::get().unsubscribe(m_object, this, &SheetAnswers::answerUnspent);
			GetSpentAttributePointsEvent::get().unsubscribe(m_object, this, &SheetAnswers::answerSpent);
			GetAttributeBuildEvent::get().unsubscribe(m_object, this, &SheetAnswers::answerBuild);
			GetAbilityEffectsQuery::get().unsubscribe(m_object, this, &SheetAnswers::answerEffects);
			GetLevelQuery::get().unsubscribe(m_object, this, &SheetAnswers::answerLevel);
			GetUnarmedAbilityQuery::get().unsubscribe(m_object, this, &SheetAnswers::answerUnarmed);
		}

		// Copying is deleted because the subscriptions are registered under this instance's
		// address. A copy's destructor would unsubscribe handlers it never subscribed.
		SheetAnswers(SheetAnswers const &) = delete;
		SheetAnswers & operator=(SheetAnswers const &) = delete;

		// Returned by address, so a change made later, such as a test's setStatistic on total, is
		// seen by the next query.
		StatisticData base;
		StatisticData total;
		int32 unspent = 0;
		// Spent points in the order strength, dexterity, intelligence, as answerSpent hands them
		// out.
		std::array<int32, 3> spent = {};
		// Builds by index, each as strength, dexterity, intelligence.
		std::map<int32, std::array<int32, 3>> builds;
		std::vector<std::shared_ptr<AbilityEffect>> effects;
		int32 level = 0;
		// The name of the ability the object holds for fighting bare-handed.
		CrcString unarmed;

	private:
		StatisticData const * answerBase() { return &base; }
		StatisticData const * answerTotal() { return &total; }
		int32 answerUnspent() { return unspent; }
		int32 answerLevel() { return level; }
		// Looks the named ability up on the object itself. With unarmed left default, the unarmed
		// test expects no damage at all.
		std::shared_ptr<Ability> answerUnarmed() { return GetAbilityQuery::ask(m_object, unarmed, nullptr); }

		void answerSpent(int32 & strength, int32 & dexterity, int32 & intelligence)
		{
			strength = spent[0];
			dexterity = spent[1];
			intelligence = spent[2];
		}

		void answerBuild(int32 const index, int32 & strength, int32 & dexterity, int32 & intelligence)
		{
			auto const found = builds.find(index);
			// An index with no build returns without writing, leaving the caller's three values as
			// they were.
			if (found == builds.end())
				return;
			strength = found->second[0];
			dexterity = found->second[1];
			intelligence = found->second[2];
		}

		bool answerEffects(std::vector<std::shared_ptr<AbilityEffect>> & out)
		{
			// Appends rather than replaces, so effects the caller already gathered stay; it always
			// reports success.
			out.insert(out.end(), effects.begin(), effects.end());
			return true;
		}

		Object & m_object;
	};

	// Sets only the listed indices; every other statistic keeps what a default StatisticData
	// holds.
	StatisticData statistics(std::vector<std::pair<int, float>> const & values)
	{
		StatisticData data;
		for (auto const & [index, value] : values)
			data.setStatistic(index, value);
		return data;
	}

	// The player: base strength 5, dexterity 3, intelligence 2 and health 50, with 2 strength and
	// 1 dexterity spent; each strength is worth 10 health, each dexterity 1 dodge, each
	// intelligence 5 mana. It wears the sword (main hand, +2 strength, 2 x strength to
	// 3 x strength every 2 s), the ring (no slots, +1 armor) and the helm (head, +3 armor), which
	// with the boots makes the guard set (+10 armor for both). The axe (main hand, +4
	// strength, the same damage with no cooldown), the boots (feet, +2 armor) and the charm
	// (neck, +0.3 dodge) wait in the pack.
	// The data integers from the third: an auction search page of one.
	std::vector<int32_t> const cs_auctionSearchPageSizes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};

	// Writes the data files, starts the session and creates the player from the sheet template. It
	// then puts the sword, ring and helm on through inventory baselines and attaches the answers.
	// Each test opens a StatusWindow on that player.
	class StatusWindowStatisticsFixture : public SessionFixture
	{
	protected:
		// Only GameWindow is installed for the connection.
		void installConnectionServices() override
		{
			GameWindow::install();
		}

		void SetUp() override
		{
			// Written before the session starts, like the item files below.
			DataFileBuilder derivation;
			derivation.form("STDV").form("0000");
			derivation.form("STAT").chunk("0002").str("health").f32(10.0f).end().end();
			derivation.form("STAT").chunk("0002").str("dodgeChance").f32(1.0f).end().end();
			derivation.form("STAT").chunk("0002").str("mana").f32(5.0f).end().end();
			derivation.end().end();
			m_data.writeFile(cs_sheetDerivation, derivation.toIff());
			m_data.writeFile(SharedGameKitFiles::cms_inventoryTemplateName, SharedGameKitFiles::makeInventoryTemplate());
			DataFileBuilder sheet;
			// The sheet template's properties: a MOTN value of 0, the inventory and derivation
			// templates by name, and an ABTP entry with the fist ability that answerUnarmed can
			// find through GetAbilityQuery.
			sheet.form("OBJT").form("0003").form("PROP");
			sheet.form("MOTN").chunk("DATA").i32(0, "value").end().end();
			for (char const * const name : {SharedGameKitFiles::cms_inventoryTemplateName, cs_sheetDerivation})
				sheet.form("NAME").chunk("DATA").str(name).end().end();
			sheet.form("ABTP").chunk("0001").str("ability/fist.abt", "ability").end().end();
			sheet.end().end().end();
			m_data.writeFile(cs_sheetTemplate, sheet.toIff());
			// Before the engine starts, so that baselines can name the items by CRC.
			writeItems();
			SessionFixture::SetUp();
			// These are installed before the player is created below: derivations, ability actions
			// with health damage, ability properties, the client game config and captioned icon
			// tables.
			StatisticDerivationPropertyTemplate::install();
			// The weapons' damage.
			AbilityActionFactory::install();
			HealthDamageAbilityAction::install();
			AbilityPropertyTemplate::install();
			ClientGameConfig::install();
			CaptionedIconTableList::install();
			// Guarded so that it is installed only when no earlier setup installed it.
			if (!UiControlFactory::isInstalled())
				UiControlFactory::install();
			// One empty 480 by 320 page is written under every HUD pop-up name and as
			// ui/notify.uip.
			DataFileBuilder empty;
			UiPageTestKit::openPage(empty, 480, 320, "");
			UiPageTestKit::closePage(empty);
			for (char const * const name : WindowTestKit::hudPopUpPageNames())
				m_data.writeFile(name, empty.toXml());
			m_data.writeFile("ui/notify.uip", empty.toXml());
			DungeonTableFiles::Row town = DungeonTableFiles::row(cs_sheetTown, 0);
			town.hudPage = "ui/notify.uip";
			loadDungeonTables(m_data, {town});

			// The worn items' categories.
			m_data.writeFile(EquipmentSlotTable::cms_fileName, SharedGameKitFiles::makeEquipmentSlotTable());
			EquipmentSlotTable::install();
			EquipmentSlotTable::load();
			ItemSetList::install();
			ItemSetTable::install();
			ProjectInitializeChain::runEntry(ProjectInitializeChain::getNumberOfEntries() - 1);

			// The settings name the six pages the tests open: menu and respec for the respec
			// tests, and inventory, storefront, secure_trade and auction_buy for the comparisons.
			// The last list carries the auction search page sizes.
			std::string const bytes = GameSettingsFile::makeWithPages(0, false, {{"menu"}, {"inventory"}, {"respec"}, {"storefront"}, {"secure_trade"}, {"auction_buy"}}, 0, {}, cs_auctionSearchPageSizes);
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			m_settings = std::make_shared<GameSettings>(*reader, m_loader);

			makeModel();
			connect();
			// The zone setup names the town and the player id before creation. The created object
			// must become the model's player and carry an inventory property for wear to unpack
			// into.
			ZoneSetupEvent::fire(*m_session, CrcString(cs_sheetTown), cs_sheetPlayerId, UniqueId(), false, 0, {}, CrcString(), false);
			m_player = fireCreate(cs_sheetPlayerId, cs_sheetTemplate);
			ASSERT_TRUE(m_player);
			ASSERT_EQ(m_model->getPlayer(), m_player);
			ASSERT_TRUE(m_player->getProperty(InventoryProperty::getClassPropertyId()));
			// Sword, ring and helm are worn and the axe, boots and charm go to the pack; the three
			// equipped items are checked next.
			wear({"item/sword.itm", "item/ring.itm", "item/helm.itm"});
			ASSERT_EQ(InventoryProperty::Handle(*m_player).getEquippedItems().size(), 3u);
			// Attached only once the player exists. The comparisons take strength from base 5 plus
			// spent 2, not from total, as the 7 in the tests' sums shows.
			m_answers = std::make_unique<SheetAnswers>(*m_player);
			m_answers->base = statistics({{StatisticData::cms_strength, 5.0f}, {StatisticData::cms_dexterity, 3.0f}, {StatisticData::cms_intelligence, 2.0f}, {StatisticData::cms_maximumHealth, 50.0f}});
			m_answers->spent = {2, 1, 0};
			// As the statistic property sums it: strength 5 + 2 + 2, health 50 + 10 x 9.
			m_answers->total = statistics({{StatisticData::cms_strength, 9.0f}, {StatisticData::cms_dexterity, 4.0f}, {StatisticData::cms_intelligence, 2.0f}, {StatisticData::cms_maximumHealth, 140.0f}, {StatisticData::cms_dodgeChance, 4.0f}, {StatisticData::cms_maximumMana, 10.0f}, {StatisticData::cms_armor, 4.0f}});
			// Drains the frames sent during setup so that each test's received() starts empty.
			drain();
		}

		void TearDown() override
		{
			// Windows first, then the answers, whose destructor still unsubscribes through the
			// player, then the player.
			WindowManager::removeAllWindows();
			m_answers.reset();
			m_player.reset();
			SessionFixture::TearDown();
		}

		// The equipment as the zone server's baselines carry it (the ring has no slot to be
		// equipped in otherwise), in place of what was worn; the other items in the pack.
		void wear(std::vector<char const *> const & names)
		{
			InventoryBaselines inventory;
			uint32 id = 0;
			for (char const * const name : {"item/sword.itm", "item/axe.itm", "item/ring.itm", "item/helm.itm", "item/boots.itm", "item/charm.itm"})
			{
				// Ids come from the place in this fixed list, so every call gives the sword 1
				// through the charm 6. A name in names goes to equipped, the rest to carried.
				bool const worn = std::find_if(names.begin(), names.end(), [name](char const * const wornName) { return std::string(wornName) == name; }) != names.end();
				(worn ? inventory.equipped : inventory.carried).push_back({InventoryBaselines::makeId(++id), name});
			}
			// One loadout name per configured loadout, clamped at zero when the count is negative.
			inventory.loadoutNames.resize(static_cast<size_t>(std::max(0, SharedGameConfig::getNumberOfLoadouts())));
			std::string const block = inventory.bytes();
			MessageReader equipment("test", block.data(), block.size());
			// Replaces the player's inventory with these baselines.
			std::static_pointer_cast<InventoryProperty>(m_player->getProperty(InventoryProperty::getClassPropertyId()))->unpackBaselines(equipment);
		}

		// Selects an item through the inventory's commands: its category (its first slot), then
		// its row, or the worn item of the category.
		static void select(StatusWindow & window, char const * const name)
		{
			std::vector<CrcString> const & slots = item(name)->getEquipmentSlots();
			// The ring has no slot, so its category command ends in an empty suffix.
			window.processUiEvent(CrcString("inventory|EquipCategory_" + (slots.empty() ? std::string() : slots.front().getStdString())), 1.0f);
			// A worn item is selected through the category's equipped entry, a pack item through
			// its row. Every row with the item's name is selected, so the last such row wins.
			if (window.getString(CrcString("inventory|categoryEquippedItemName")) == item(name)->getName())
				window.processUiEvent(CrcString("inventory|categoryEquippedItemSelected"), 1.0f);
			for (int32 row = 0; row < window.getInteger(CrcString("inventory|categoryItemCount")); ++row)
				if (window.getString(CrcString("inventory|categoryItemName_" + std::to_string(row))) == item(name)->getName())
					window.processUiEvent(CrcString("inventory|SelectCategoryItem_" + std::to_string(row)), 1.0f);
			// Fails with the item's name when neither path selected it.
			EXPECT_EQ(window.getInventoryUiHelper().getSelectedItemTemplate(), item(name)) << name;
		}

		// Damage 2 x strength (plus the level, when asked) to 3 x strength.
		void writeAbility(char const * const name, float const cooldown, bool const plusLevel = false)
		{
			AbilityTemplateFile ability;
			// The "global" timer is the interval the dps divides by. The sword's 2 s turn its
			// average of 22.5 into 11.25 a second.
			ability.timers = {{"global", cooldown}};
			ability.abilityActions = [plusLevel](DataFileBuilder & tree) {
				// One DAMA action with two SFML formulas: 2 x strength, which the tests read as
				// the minimum, then 3 x strength as the maximum.
				tree.form("DAMA").form("0005").chunk("DATA").i8(0).i8(0).f32(1.0f).end();
				for (float const multiplier : {2.0f, 3.0f})
				{
					bool const level = plusLevel && multiplier == 2.0f;
					tree.form("SFML").form("0000");
					// With plusLevel, only the 2 x formula is wrapped in ADDX with a LEVL chunk.
					// At strength 9 and level 4, the fist's minimum is 18 + 4 = 22 while its
					// maximum stays 27.
					if (level)
						tree.form("ADDX");
					tree.form("MULX").chunk("STAT").str("strength").end().chunk("CNST").f32(multiplier).end().end();
					if (level)
						tree.chunk("LEVL").end().end();
					tree.end().end();
				}
				tree.end().end();
			};
			m_data.writeFile(name, ability.tree().toIff());
		}

		void writeItem(char const * const name, std::vector<std::string> const & slots, ItemTemplateFile::Statistics const & modifications, std::string const & ability = std::string())
		{
			ItemTemplateFile file;
			file.name = name;
			file.slots = slots;
			file.modifications = modifications;
			file.ability = ability;
			m_data.writeFile(name, file.tree().toIff());
		}

		void writeItems()
		{
			// Sword every 2 s, axe with no cooldown, fist every half second with the level added.
			writeAbility("ability/sword.abt", 2.0f);
			writeAbility("ability/axe.abt", 0.0f);
			writeAbility("ability/fist.abt", 0.5f, true);
			writeItem("item/sword.itm", {"mainhand"}, {{"strength", 2.0f}}, "ability/sword.abt");
			writeItem("item/axe.itm", {"mainhand"}, {{"strength", 4.0f}}, "ability/axe.abt");
			// The ring has no slots; wear still equips it because the baselines list it as
			// equipped.
			writeItem("item/ring.itm", {}, {{"armor", 1.0f}});
			writeItem("item/helm.itm", {"head"}, {{"armor", 3.0f}});
			writeItem("item/boots.itm", {"feet"}, {{"armor", 2.0f}});
			writeItem("item/charm.itm", {"neck"}, {{"dodgeChance", 0.3f}});

			// The set's effect is in the "itemset" category, the one whose held effects the
			// comparison leaves out in favour of the completed set's own.
			AbilityEffectFile guard;
			guard.category = "itemset";
			guard.statistics = {{"armor", 10.0f}};
			m_data.writeFile("abilityeffect/itemset/guard.aet", guard.tree().toIff());
			DataFileBuilder set;
			// The Guard set's members are the helm and the boots. With the helm worn, selecting
			// the boots completes it.
			set.form("ISET").form("0001").chunk("DATA").str("Guard").end().chunk("ITEM").str("item/helm.itm").str("item/boots.itm").end();
			set.chunk("EFFE").str("abilityeffect/itemset/guard.aet").i32(2).end().end().end();
			m_data.writeFile("itemset/guard.ist", set.toIff());
			DataFileBuilder table;
			// The set table lists only the guard set and is written as XML.
			table.form("ISTB").chunk("0000").str("itemset/guard.ist").end().end();
			m_data.writeFile(ItemSetTable::cms_fileName, table.toXml());
		}

		// Without the frames its opening sends.
		StatusWindow & open(std::string const & tab)
		{
			// No vendor file and no talking character as arguments; a vendor page takes its file
			// in the tab after a colon, as in storefront:vendor/arms.vnd.
			StatusWindow * const window = new StatusWindow(m_settings, m_model, m_player, std::string(), tab, std::string(), CrcString());
			drain();
			return *window;
		}

		static std::shared_ptr<ItemTemplate const> item(char const * const name)
		{
			return ItemTemplateList::fetch(CrcString(name));
		}

		static std::string text(StatusWindow & window, char const * const key)
		{
			// Statistic texts are read under "status|" followed by the key.
			return window.getString(CrcString((std::string("status|") + key).c_str()));
		}

		static std::string gain(char const * const value, char const * const difference)
		{
			// A gain's expected text: the value, then in parentheses the increase colour, a plus
			// sign, the difference and the closing {#}.
			return std::string(value) + " (" + ClientGameConfig::getStatIncreaseColor() + "+" + difference + "{#})";
		}

		static std::string loss(char const * const value, char const * const difference)
		{
			// A loss takes its minus sign from the difference argument, as in loss("140", "-60").
			return std::string(value) + " (" + ClientGameConfig::getStatDecreaseColor() + difference + "{#})";
		}

		static std::shared_ptr<AbilityEffect> effect(char const * const name, char const * const category, std::pair<std::string, float> const & statistic)
		{
			AbilityEffectFile file;
			file.category = category;
			file.statistics = {statistic};
			// Creates one live effect of the given category and single statistic from an in-memory
			// file, for answerEffects to hand out.
			return std::make_shared<AbilityEffectTemplate const>(CrcString(name), *file.open(name))->createAbilityEffect(0);
		}

		AssetLoader m_loader;
		std::shared_ptr<GameSettings> m_settings;
		std::shared_ptr<Object> m_player;
		std::unique_ptr<SheetAnswers> m_answers;
	};
}

using namespace StatusWindowStatisticsTestNamespace;

TEST_F(StatusWindowStatisticsFixture, withNoItemSelectedEveryTextIsThePlainTotal)
{
	// Nothing selected: statistics the total lacks, such as crit and hit, print 0, and the sword's
	// 11.25 a second prints rounded to 11.
	StatusWindow & window = open("inventory");
	struct Case
	{
		char const * key;
		char const * text;
	};
	// The sword at strength 9: 18 to 27 every 2 s, 11.25 a second.
	Case const cases[] = {
		{"armor", "4"}, {"crit", "0"}, {"dex", "4"}, {"dodge", "4"}, {"health", "140"}, {"health_regen", "0"}, {"hit", "0"},
		{"int", "2"}, {"mana", "10"}, {"mana_regen", "0"}, {"str", "9"}, {"minimumDamage", "18"}, {"maximumDamage", "27"}, {"dps", "11"},
	};
	for (Case const & c : cases)
		EXPECT_EQ(text(window, c.key), c.text) << c.key;
}

TEST_F(StatusWindowStatisticsFixture, selectingAnItemForAnOccupiedSlotShowsTheSwapAndKeepsWhatHasNoSlots)
{
	StatusWindow & window = open("inventory");
	select(window, "item/axe.itm");
	window.updateStatistics();
	// The axe replaces the sword: strength 7 + 4, health 50 + 110; the ring (no slots) and the
	// helm stay, so the armor is unchanged. Its cooldown of 0 counts as 1: 22 to 33, 27.5 a second.
	EXPECT_EQ(text(window, "str"), gain("11", "2"));
	EXPECT_EQ(text(window, "health"), gain("160", "20"));
	EXPECT_EQ(text(window, "armor"), "4");
	EXPECT_EQ(text(window, "dodge"), "4");
	EXPECT_EQ(text(window, "minimumDamage"), gain("22", "4"));
	EXPECT_EQ(text(window, "maximumDamage"), gain("33", "6"));
	// Differences are taken before rounding. The axe's 27.5 prints 28, but 27.5 - 11.25 = 16.25
	// prints +16.
	EXPECT_EQ(text(window, "dps"), gain("28", "16"));

	// Nothing selected again: the plain totals.
	window.getInventoryUiHelper().clearSelection();
	window.updateStatistics();
	EXPECT_EQ(text(window, "str"), "9");
	EXPECT_EQ(text(window, "dps"), "11");
}

TEST_F(StatusWindowStatisticsFixture, aLossShowsItsOwnSignAndASmallDifferenceStillShowsRounded)
{
	StatusWindow & window = open("inventory");
	// A difference of 0.3 prints "+0".
	select(window, "item/charm.itm");
	window.updateStatistics();
	// Dodge 4 + 0.3 prints 4 with a +0 difference. A difference of exactly 0 prints the plain
	// value, as strength shows.
	EXPECT_EQ(text(window, "dodge"), gain("4", "0"));
	EXPECT_EQ(text(window, "str"), "9");

	// The sword compared with a total that holds more than the sheet adds up to.
	m_answers->total.setStatistic(StatisticData::cms_maximumHealth, 200.0f);
	select(window, "item/sword.itm");
	window.updateStatistics();
	// The sword is already worn, so the sheet stays 50 + 10 x 9 = 140 and the only difference is
	// against the answered 200.
	EXPECT_EQ(text(window, "health"), loss("140", "-60"));
}

TEST_F(StatusWindowStatisticsFixture, selectingThePieceThatCompletesASetAddsItsEffectAndOtherEffectsButNotTheHeldSetEffects)
{
	// A held set effect is counted through the set, a buff on its own.
	m_answers->effects = {effect("abilityeffect/itemset/old.aet", "itemset", {"armor", 100.0f}), effect("abilityeffect/buff.aet", "buff", {"manaRegeneration", 3.0f})};
	StatusWindow & window = open("inventory");
	select(window, "item/boots.itm");
	window.updateStatistics();
	// Ring 1, helm 3, boots 2 and the guard set's 10.
	EXPECT_EQ(text(window, "armor"), gain("16", "12"));
	// The buff's 3 mana regeneration is counted and the total has none, so all of it shows as
	// gain.
	EXPECT_EQ(text(window, "mana_regen"), gain("3", "3"));
	EXPECT_EQ(text(window, "str"), "9");
	EXPECT_EQ(text(window, "dps"), "11");

	// The charm completes nothing.
	select(window, "item/charm.itm");
	window.updateStatistics();
	// With no set completed, the armor is ring 1 plus helm 3, equal to the total, so it prints
	// plain.
	EXPECT_EQ(text(window, "armor"), "4");
}

TEST_F(StatusWindowStatisticsFixture, onAVendorPageTheVendorsSelectionIsComparedAndShowsTheAvatarOnlyWhileThereIsOne)
{
	// The axe in a category: the vendor opens on its categories, nothing selected.
	m_data.writeFile("vendor/arms.vnd", "category\titemTemplateFileName\tgoldCost\narms\titem/axe.itm\t10\n");
	StatusWindow & window = open("storefront:vendor/arms.vnd");
	select(window, "item/charm.itm");
	window.updateStatistics();
	EXPECT_EQ(text(window, "dodge"), "4") << "the inventory's selection is not the vendor's";
	EXPECT_FALSE(window.getBoolean(CrcString("status|avatarIsVisible")));
	// Choosing category 0 leaves the vendor's selection on the axe, its only item.
	window.processUiEvent(CrcString("status|VendorSelectCategory_0"), 1.0f);
	EXPECT_EQ(window.getVendorUiHelper().getSelectedItemTemplate(false), item("item/axe.itm"));
	window.updateStatistics();
	EXPECT_EQ(text(window, "str"), gain("11", "2"));
	// The avatar shows only once the vendor holds a selection.
	EXPECT_TRUE(window.getBoolean(CrcString("status|avatarIsVisible")));
}

// A shop opened by a talking character shows the portrait and names of its "BRKP": the image
// atlas and icon id, each name by its row and nothing past them; a shop opened by no character
// shows neither.
TEST_F(StatusWindowStatisticsFixture, aShopOpenedByATalkingCharacterShowsThePortraitAndNamesOfItsBark)
{
	for (StarterDataKit::File const & file : ImageKitFiles::getFiles())
		m_data.writeFile(file.fileName, file.contents());
	GraphicsInstalls::installTextures(nullptr);
	ImageAtlasList::install();
	BarkPropertyTemplate::install();
	DataFileBuilder bark;
	// The DATA chunk holds the atlas name, the image id, two empty strings and 2.0. NAME holds two
	// names and BARK one line.
	bark.form("BRKP").form("0002").chunk("DATA").str(ImageKitFiles::cms_defaultAtlasName).str(ImageKitFiles::cms_defaultAtlasImageId).str("").str("").f32(2.0f).end();
	bark.chunk("NAME").str("Mira").str("Mira the Trader").end().chunk("BARK").str("Wares!").end().end().end();
	m_data.writeFile("property/bark/merchant.prp", bark.toIff());
	m_data.writeFile("object/merchant.obt", ConversationTestKit::makeCharacterTemplate({"property/bark/merchant.prp"}));
	m_data.writeFile("vendor/arms.vnd", "category\titemTemplateFileName\tgoldCost\narms\titem/axe.itm\t10\n");

	// The vendor file is passed as its own argument and the merchant template as the talking
	// character. The window is drained by hand because open takes neither.
	StatusWindow & talked = *new StatusWindow(m_settings, m_model, m_player, std::string(), "storefront", "vendor/arms.vnd", CrcString("object/merchant.obt"));
	drain();
	std::shared_ptr<UiImage const> const portrait = talked.getImage(CrcString("status|vendorPortrait"));
	ASSERT_TRUE(portrait);
	EXPECT_EQ(portrait->getAtlasNameAndImageId(), std::make_pair(std::string(ImageKitFiles::cms_defaultAtlasName), std::string(ImageKitFiles::cms_defaultAtlasImageId)));
	EXPECT_EQ(talked.getString(CrcString("status|vendorName_0")), "Mira");
	EXPECT_EQ(talked.getString(CrcString("status|vendorName_1")), "Mira the Trader");
	// A third name row past the two NAME strings is empty.
	EXPECT_EQ(talked.getString(CrcString("status|vendorName_2")), "");
	EXPECT_EQ(talked.getInteger(CrcString("status|vendorNumberOfCategories")), 1);

	StatusWindow & plain = open("storefront:vendor/arms.vnd");
	// Opened without a character: no portrait image at all, and empty names.
	EXPECT_FALSE(plain.getImage(CrcString("status|vendorPortrait")));
	EXPECT_EQ(plain.getString(CrcString("status|vendorName_0")), "");
}

// The trade page compares the trade's selection, else the inventory's; the auction page only
// the auction's.
TEST_F(StatusWindowStatisticsFixture, theTradeAndAuctionPagesCompareTheirOwnSelections)
{
	StatusWindow & trade = open("secure_trade");
	select(trade, "item/axe.itm");
	trade.updateStatistics();
	EXPECT_EQ(text(trade, "str"), gain("11", "2")) << "without a trade selection, the inventory's";
	// The charm offered and selected in the own offer; selecting it clears the inventory's.
	TradeBeginEvent::get().fire(*m_session, static_cast<uint32>(m_player->getNetworkId()));
	ASSERT_TRUE(m_model->getTrade().active);
	select(trade, "item/charm.itm");
	// TradeAdd offers the item selected in the inventory, the charm.
	trade.processUiEvent(CrcString("status|TradeAdd"), 1.0f);
	select(trade, "item/axe.itm");
	// Row 0 of the own offer is the charm. The axe was selected in the inventory just before, so
	// the clearing of that selection can be seen.
	trade.processUiEvent(CrcString("status|TradeYoursSelectItem_0"), 1.0f);
	EXPECT_EQ(trade.getInventoryUiHelper().getSelectedItemTemplate(), nullptr);
	trade.updateStatistics();
	// The charm changes no strength, so 9 prints plain, which also shows the axe is no longer
	// compared.
	EXPECT_EQ(text(trade, "str"), "9") << "the trade's selection is compared";

	StatusWindow & auction = open("auction_buy");
	select(auction, "item/axe.itm");
	auction.updateStatistics();
	EXPECT_EQ(text(auction, "str"), "9") << "the inventory's selection is not the auction's";
	// The axe found by a search and selected.
	uint8 const auctionId[UniqueId::cms_size] = {1};
	// One search result, naming the axe by the CRC of its file name.
	AuctionSearchResponseEvent::get().fire(*m_session, AuctionSearchResponseMessage(1, 1, {{UniqueId::fromBytes(auctionId), Crc::calculate("item/axe.itm"), 5, "Bram", 60}}));
	auction.processUiEvent(CrcString("status|auctionSearchItemSelected_0"), 1.0f);
	auction.updateStatistics();
	EXPECT_EQ(text(auction, "str"), gain("11", "2"));
}

TEST_F(StatusWindowStatisticsFixture, theRespecPreviewStartsAtTheSpentPointsAndTheTextsFollowIt)
{
	m_answers->unspent = 3;
	// A preview state left at 2 is reset to 0 when the respec page opens.
	UiStateRegistry::setStateIndex(CrcString("-respec_preview"), 2);
	StatusWindow & window = open("menu");
	window.switchPage("respec");
	window.updateStatistics();
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("-respec_preview")), 0);
	EXPECT_EQ(window.getInteger(CrcString("status|respecPreviewAvailableAttributePoints")), 3);
	// The preview starts at base plus spent: strength 5 + 2, dexterity 3 + 1 and intelligence 2 +
	// 0, with the 3 unspent points available.
	EXPECT_EQ(window.getInteger(CrcString("status|respecPreviewStrength")), 7);
	EXPECT_EQ(window.getInteger(CrcString("status|respecPreviewDexterity")), 4);
	EXPECT_EQ(window.getInteger(CrcString("status|respecPreviewIntelligence")), 2);
	EXPECT_FALSE(window.getBoolean(CrcString("status|respecPreviewAttributesHaveChanged")));
	// Base plus the preview and what it derives, without the items.
	EXPECT_EQ(text(window, "str"), "7");
	// Health is 50 + 10 x 7 = 120.
	EXPECT_EQ(text(window, "health"), "120");

	// A step's strength, dexterity and intelligence are the points placed on each, added below to
	// the bases 5, 3 and 2.
	struct Step
	{
		char const * command;
		int32 available;
		int32 strength;
		int32 dexterity;
		int32 intelligence;
	};
	Step const steps[] = {
		// Cut to the 3 available.
		{"status|RespecPreviewAdd_strength_5", 0, 5, 1, 0},
		// Cut to the 1 placed.
		{"status|RespecPreviewRemove_dexterity_5", 1, 5, 0, 0},
		{"status|RespecPreviewAdd_intelligence_1", 0, 5, 0, 1},
		// No attribute named: nothing changes.
		{"status|RespecPreviewRemove_charisma_1", 0, 5, 0, 1},
		{"status|RespecPreviewRemove_strength_2", 2, 3, 0, 1},
		// A page's amount that no 32-bit negation holds is still cut to what is available.
		{"status|RespecPreviewRemove_strength_-2147483648", 0, 5, 0, 1},
	};
	for (Step const & step : steps)
	{
		window.processUiEvent(CrcString(step.command), 1.0f);
		window.updateStatistics();
		EXPECT_EQ(window.getInteger(CrcString("status|respecPreviewAvailableAttributePoints")), step.available) << step.command;
		EXPECT_EQ(window.getInteger(CrcString("status|respecPreviewStrength")), 5 + step.strength) << step.command;
		EXPECT_EQ(window.getInteger(CrcString("status|respecPreviewDexterity")), 3 + step.dexterity) << step.command;
		EXPECT_EQ(window.getInteger(CrcString("status|respecPreviewIntelligence")), 2 + step.intelligence) << step.command;
		EXPECT_EQ(text(window, "str"), std::to_string(5 + step.strength)) << step.command;
		// Health follows 50 + 10 x strength and mana follows 5 x intelligence, as the derivation
		// gives them.
		EXPECT_EQ(text(window, "health"), std::to_string(50 + 10 * (5 + step.strength))) << step.command;
		EXPECT_EQ(text(window, "mana"), std::to_string(5 * (2 + step.intelligence))) << step.command;
	}
	EXPECT_TRUE(window.getBoolean(CrcString("status|respecPreviewAttributesHaveChanged")));
	// No step sends anything; the preview stays local until it is submitted.
	EXPECT_TRUE(received().empty());
}

TEST_F(StatusWindowStatisticsFixture, aPlainSubmitThatTakesBackSpentPointsSendsNothingAndTheRespecFormSendsTheFlag)
{
	struct Case
	{
		char const * adjust;
		char const * submit;
		bool sent;
		bool respec;
		int32 strength;
		int32 dexterity;
	};
	// Every case starts from spent 2, 1, 0 with 2 unspent. A sent message carries the placed
	// totals, not the changes: adding 2 dexterity sends 2 and 3. Only the "_respec" suffix sets
	// the flag.
	Case const cases[] = {
		{"status|RespecPreviewRemove_strength_1", "status|RespecPreviewSubmit", false, false, 0, 0},
		{"status|RespecPreviewAdd_dexterity_2", "status|RespecPreviewSubmit", true, false, 2, 3},
		{"status|RespecPreviewRemove_strength_1", "status|RespecPreviewSubmit_respec", true, true, 1, 1},
		{"status|RespecPreviewAdd_dexterity_1", "status|RespecPreviewSubmit_other", true, false, 2, 2},
	};
	m_answers->unspent = 2;
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.submit + std::string(" after ") + c.adjust);
		// A fresh window per case, removed at the end of the loop, so each case starts again from
		// the spent points.
		StatusWindow & window = open("menu");
		window.switchPage("respec");
		window.processUiEvent(CrcString(c.adjust), 1.0f);
		window.processUiEvent(CrcString(c.submit), 1.0f);
		std::vector<WireFrame> const sent = received();
		ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
		// A sent submission returns to the menu page; one that sends nothing stays on respec.
		EXPECT_EQ(window.getPageName(), c.sent ? "menu" : "respec");
		if (c.sent)
		{
			EXPECT_EQ(sent[0].type, wireTypeId("RespecAttributePoints"));
			RespecAttributePointsMessage const message = decode<RespecAttributePointsMessage>(sent[0]);
			EXPECT_EQ(message.getNetworkId(), cs_sheetPlayerId);
			EXPECT_EQ(message.getRespecSkills(), c.respec);
			EXPECT_EQ(message.getStrength(), c.strength);
			EXPECT_EQ(message.getDexterity(), c.dexterity);
			EXPECT_EQ(message.getIntelligence(), 0);
		}
		WindowManager::removeAllWindows();
	}
}

TEST_F(StatusWindowStatisticsFixture, loadingABuildMovesTheDifferenceIntoTheAvailablePointsAndSavingSendsThePreview)
{
	m_answers->unspent = 3;
	m_answers->builds[1] = {1, 4, 2};
	StatusWindow & window = open("respec");
	// 2 + 1 + 0 placed, 3 available: the build's 7 leave 3 + 3 - 7.
	window.processUiEvent(CrcString("status|AttributeBuildLoad_1"), 1.0f);
	EXPECT_EQ(window.getInteger(CrcString("status|respecPreviewAvailableAttributePoints")), -1);
	EXPECT_EQ(window.getInteger(CrcString("status|respecPreviewStrength")), 6);
	EXPECT_EQ(window.getInteger(CrcString("status|respecPreviewDexterity")), 7);
	EXPECT_EQ(window.getInteger(CrcString("status|respecPreviewIntelligence")), 4);
	// Saving to index 2 sends the preview's placed points, the loaded build's 1, 4 and 2.
	window.processUiEvent(CrcString("status|AttributeBuildSave_2"), 1.0f);
	std::vector<WireFrame> const sent = received();
	ASSERT_EQ(sent.size(), 1u);
	SaveAttributeBuildMessage const save = decode<SaveAttributeBuildMessage>(sent[0]);
	EXPECT_EQ(save.getBuildIndex(), 2);
	EXPECT_EQ(save.getStrength(), 1);
	EXPECT_EQ(save.getDexterity(), 4);
	EXPECT_EQ(save.getIntelligence(), 2);

	// A build nobody holds empties the preview and frees every point.
	window.processUiEvent(CrcString("status|AttributeBuildLoad_7"), 1.0f);
	// The 3 spent plus 3 unspent make 6 available, and strength falls to its base 5.
	EXPECT_EQ(window.getInteger(CrcString("status|respecPreviewAvailableAttributePoints")), 6);
	EXPECT_EQ(window.getInteger(CrcString("status|respecPreviewStrength")), 5);
}

TEST_F(StatusWindowStatisticsFixture, aFreeRespecNeedsNoPurchaseWhateverThePlatinum)
{
	// The cost is positive, so only the free count decides.
	ASSERT_GT(SharedGameConfig::getRespecAttributePointsPlatinumCost(), 0);
	StatusWindow & window = open("respec");
	for (int16 const free : {0, 1})
	{
		// The value passed as free is the only thing that changes: with 0 a purchase is needed,
		// with 1 none.
		AccountDataEvent::get().fire(*m_session, 0u, 0u, false, free, int16(0), 0u, int16(0), int16(0), Timestamp(), {}, {});
		EXPECT_EQ(window.getBoolean(CrcString("status|respecPreviewMustPurchase")), free == 0) << free;
	}
}

TEST_F(StatusWindowStatisticsFixture, withoutAWeaponTheUnarmedAbilityFightsAtTheDisplayedObjectsLevel)
{
	// Only the ring and helm are worn, so the main hand is empty.
	wear({"item/ring.itm", "item/helm.itm"});
	m_answers->level = 4;
	StatusWindow & window = open("inventory");
	EXPECT_EQ(text(window, "dps"), "0") << "no unarmed ability: no damage";
	m_answers->unarmed = CrcString("ability/fist.abt");
	window.updateStatistics();
	// Strength 9 at level 4: 22 to 27 every half second.
	EXPECT_EQ(text(window, "minimumDamage"), "22");
	EXPECT_EQ(text(window, "maximumDamage"), "27");
	// (22 + 27) / 2 / 0.5 = 49.
	EXPECT_EQ(text(window, "dps"), "49");

	// The sword for the empty main hand: strength 7 + 2, 18 to 27 every 2 s.
	select(window, "item/sword.itm");
	window.updateStatistics();
	// The sword's minimum of 18 is 4 below the fist's 22. Its maximum equals the fist's 27, so
	// that text is plain, and its dps 11.25 - 49 = -37.75 prints -38.
	EXPECT_EQ(text(window, "minimumDamage"), loss("18", "-4"));
	EXPECT_EQ(text(window, "maximumDamage"), "27");
	EXPECT_EQ(text(window, "dps"), loss("11", "-38"));
}
