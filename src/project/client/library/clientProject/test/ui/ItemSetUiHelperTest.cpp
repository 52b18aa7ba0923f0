// The item-set bonuses of the status screen over the helpers' test session: the warden set
// (the worn blade, a helm and a shield: a visible bonus for two, a hidden one for three) and
// the ancient set (mail and a sword: a bonus for one), worn through the player's inventory.
#include "CharacterPagesTestKit.h"

#include "shared/ui/ItemSetUiHelper.h"

#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/inventory/ItemSet.h"
#include "shared/inventory/ItemSetList.h"
#include "shared/inventory/ItemSetTable.h"
#include "shared/player/statistic/StatisticData.h"

namespace ItemSetUiHelperTestNamespace
{
	using namespace CharacterPagesTestKitNamespace;

	// Builds item-set and set-table data files in memory and writes them, with the set pieces, the
	// bonus effects and their icon, into the fixture's data store before the base SetUp and the
	// set installs run; only after that is the effects player made. Tests then equip and unequip
	// pieces through the player's inventory handle and call frame() so the status page works its
	// item-set list out again. entries() joins each listed set's name, icon label and statistics
	// text, and statsOf() reads the expected statistics text from the effect template itself.
	std::string itemSetFileBytes(char const * const name, std::vector<char const *> const & items, std::vector<std::pair<char const *, int32_t>> const & effects)
	{
		DataFileBuilder tree;
		// The tree nests form ISET, form 0001 and a DATA chunk holding the set's name; the ITEM
		// chunk is left open so the loop can append one string per member file.
		tree.form("ISET").form("0001").chunk("DATA").str(name).end().chunk("ITEM");
		for (char const * const item : items)
			tree.str(item);
		// Each EFFE entry is an effect file followed by the 32-bit count of worn members it needs,
		// e.g. warden_2.aet with 2.
		tree.end().chunk("EFFE");
		for (auto const & [effect, count] : effects)
			tree.str(effect).i32(count);
		// The three end() calls close EFFE, the 0001 form and the ISET form, in that order, before
		// the tree is serialized.
		tree.end().end().end();
		return tree.toIff();
	}

	class ItemSetUiHelperTest : public CharacterPagesFixture
	{
	protected:
		void SetUp() override
		{
			struct SetPiece
			{
				char const * file;
				char const * slot;
			};
			// Each piece is given a different slot (head, offhand, chest), so the first test can
			// wear the blade, helm and shield together and have all three counted.
			for (SetPiece const piece : {SetPiece{"item/warden_helm.itm", "head"}, SetPiece{"item/warden_shield.itm", "offhand"}, SetPiece{"item/ancient_mail.itm", "chest"}})
			{
				ItemTemplateFile item;
				item.name = piece.file;
				item.slots = {piece.slot};
				m_data.writeFile(piece.file, item.tree().toIff());
			}
			struct SetBonus
			{
				char const * file;
				bool visible;
				float strength;
			};
			// The strengths differ (2, 5 and 1), so the three effects' statistics texts can be
			// told apart; warden_3 is written as not visible.
			for (SetBonus const bonus : {SetBonus{"abilityeffect/warden_2.aet", true, 2.0f}, SetBonus{"abilityeffect/warden_3.aet", false, 5.0f}, SetBonus{"abilityeffect/ancient_1.aet", true, 1.0f}})
			{
				AbilityEffectFile effect;
				effect.category = "itemset";
				effect.visible = bonus.visible;
				effect.icon = "icon/bonus.icn";
				effect.statistics = {{"strength", bonus.strength}};
				m_data.writeFile(bonus.file, effect.tree().toIff());
			}
			// All three bonuses share this icon, so a visible bonus is reported by entries() with
			// the label "bonus".
			m_data.writeFile("icon/bonus.icn", iconFile("bonus"));
			m_data.writeFile("itemset/warden.ist", itemSetFileBytes("Warden", {"item/worn_blade.itm", "item/warden_helm.itm", "item/warden_shield.itm"}, {{"abilityeffect/warden_2.aet", 2}, {"abilityeffect/warden_3.aet", 3}}));
			m_data.writeFile("itemset/ancient.ist", itemSetFileBytes("Ancient", {"item/ancient_mail.itm", "item/sword_00.itm"}, {{"abilityeffect/ancient_1.aet", 1}}));
			DataFileBuilder table;
			// The table lists warden before ancient, yet the second test expects Ancient to be
			// listed first.
			table.form("ISTB").chunk("0000").str("itemset/warden.ist").str("itemset/ancient.ist").end().end();
			m_data.writeFile(ItemSetTable::cms_fileName, table.toIff());
			// The base SetUp runs only once every file above is written, and the set list and
			// table are installed after it.
			CharacterPagesFixture::SetUp();
			ItemSetList::install();
			ItemSetTable::install();
			ProjectInitializeChain::runEntry(ProjectInitializeChain::getNumberOfEntries() - 1);
			makeEffectsPlayer();
		}

		void wear(char const * const file)
		{
			InventoryProperty::Handle inventory(*m_player);
			// Each call adds a new item with a fresh unique id and equips the returned item, so
			// wearing the same file twice adds a second copy.
			inventory.equip(inventory.addItem(CrcString(file), UniqueId::create()));
		}

		static std::string statsOf(char const * const effect)
		{
			return AbilityEffectTemplateList::fetch(CrcString(effect))->getStatisticModifications().getText();
		}

		// The entries as "name|icon|statistics", in order.
		static std::vector<std::string> entries(StatusWindow & status)
		{
			std::vector<std::string> rows;
			// The reported count bounds the loop, and every index below it is expected to report
			// that it exists.
			int32 const count = number(status, "status|itemsetCount");
			for (int32 i = 0; i < count; ++i)
			{
				std::string const index = std::to_string(i);
				EXPECT_TRUE(flag(status, "status|itemsetExists_" + index));
				// A hidden bonus has no image, so its row reads with an empty middle field, e.g.
				// "Warden||" followed by the statistics.
				rows.push_back(text(status, "status|itemsetName_" + index) + "|" + labelOf(image(status, "status|itemsetIcon_" + index)) + "|" + text(status, "status|itemsetStats_" + index));
			}
			return rows;
		}
	};
}

using namespace ItemSetUiHelperTestNamespace;

TEST_F(ItemSetUiHelperTest, theBonusFollowsTheNumberOfSetMembersWorn)
{
	StatusWindow & status = openStatusPage(m_player, "menu");
	// Nothing of a set worn: the worn blade alone earns nothing.
	InventoryProperty::Handle inventory(*m_player);
	// The first equipped item is taken off, so that nothing of either set is counted before the
	// frame.
	inventory.unequip(inventory.getEquippedItems().front());
	frame(status);
	EXPECT_EQ(number(status, "status|itemsetCount"), 0);
	// Index 0 of an empty list answers false and gives no image.
	EXPECT_FALSE(flag(status, "status|itemsetExists_0"));
	EXPECT_FALSE(image(status, "status|itemsetIcon_0"));

	// Guards the equalities below, which would otherwise pass on two empty statistics texts.
	ASSERT_FALSE(statsOf("abilityeffect/warden_2.aet").empty());
	wear("item/worn_blade.itm");
	wear("item/warden_helm.itm");
	frame(status);
	EXPECT_EQ(entries(status), std::vector<std::string>{"Warden|bonus|" + statsOf("abilityeffect/warden_2.aet")});
	// The bonus for three is hidden: listed without an icon.
	wear("item/warden_shield.itm");
	frame(status);
	// With three warden pieces worn, only warden_3's row is listed: the bonus for two is not kept
	// beside it.
	EXPECT_EQ(entries(status), std::vector<std::string>{"Warden||" + statsOf("abilityeffect/warden_3.aet")});
	EXPECT_FALSE(flag(status, "status|itemsetExists_1"));
	// A negative index also answers false, and a name past the end reads as an empty string.
	EXPECT_FALSE(flag(status, "status|itemsetExists_-1"));
	EXPECT_EQ(text(status, "status|itemsetName_1"), "");
}

TEST_F(ItemSetUiHelperTest, bonusesAreListedByTheirEffectsFileNamesAndWorkedOutOnceAFrame)
{
	StatusWindow & status = openStatusPage(m_player, "menu");
	// The item the player starts with is not taken off in this test, so adding the helm is enough
	// for the warden count of 1 below.
	wear("item/warden_helm.itm");
	frame(status);
	EXPECT_EQ(number(status, "status|itemsetCount"), 1);
	// Changed within the frame: the frame's first read stands.
	wear("item/ancient_mail.itm");
	EXPECT_EQ(number(status, "status|itemsetCount"), 1);
	EXPECT_EQ(text(status, "status|itemsetName_0"), "Warden");
	// After the next frame both sets are listed: the mail meets ancient's count of 1.
	frame(status);
	std::vector<std::string> const expected{"Ancient|bonus|" + statsOf("abilityeffect/ancient_1.aet"), "Warden|bonus|" + statsOf("abilityeffect/warden_2.aet")};
	EXPECT_EQ(entries(status), expected);

	// Without a player the list is empty once the world has moved on.
	fireDestroy(cs_playerId, false);
	ASSERT_FALSE(m_model->getPlayer());
	// Within the same frame the count still reads 2, even though the player is gone.
	EXPECT_EQ(number(status, "status|itemsetCount"), 2);
	// The frame number is advanced and the world altered with zero elapsed time before the list is
	// read again as empty.
	Os::incrementFrameNumber();
	m_model->alterWorld(0.0f);
	EXPECT_EQ(number(status, "status|itemsetCount"), 0);
}
