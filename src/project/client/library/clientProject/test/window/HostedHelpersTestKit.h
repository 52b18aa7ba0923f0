/*
 * Checks the helpers a UI parameter window hosts against a list of expected rows, one per helper
 * in order. Each row gives a helper type check, the kind of value it answers and one label from
 * its domain. expectHosted asserts the helper count and each helper's type. For each labelled row
 * it then finds the first helper that answers the label, expects that to be the row's own
 * position, and expects the window to give that helper's answer. askHelper and askWindow turn all
 * four kinds of value into text, so answers compare as strings.
 */
#ifndef INCLUDED_HostedHelpersTestKit_H
#define INCLUDED_HostedHelpersTestKit_H

#include "shared/ui/AbilityEffectDetailsUiHelper.h"
#include "shared/ui/AccountDetailsUiHelper.h"
#include "shared/ui/AccountModifyUiHelper.h"
#include "shared/ui/AccountRegisterUiHelper.h"
#include "shared/ui/AchievementsUiHelper.h"
#include "shared/ui/ActionPointUiHelper.h"
#include "shared/ui/ActiveCharacterUiHelper.h"
#include "shared/ui/AdUiHelper.h"
#include "shared/ui/AuctionUiHelper.h"
#include "shared/ui/CampaignUiHelper.h"
#include "shared/ui/ChatUiHelper.h"
#include "shared/ui/CommunityUiHelper.h"
#include "shared/ui/CraftingUiHelper.h"
#include "shared/ui/CustomizationUiHelper.h"
#include "shared/ui/DailyRewardUiHelper.h"
#include "shared/ui/FriendUiHelper.h"
#include "shared/ui/GameFlowUiHelper.h"
#include "shared/ui/GameNotificationUiHelper.h"
#include "shared/ui/GoalUiHelper.h"
#include "shared/ui/GuildUiHelper.h"
#include "shared/ui/InventoryUiHelper.h"
#include "shared/ui/ItemSetUiHelper.h"
#include "shared/ui/MissionUiHelper.h"
#include "shared/ui/NativeXUiHelper.h"
#include "shared/ui/NetworkUiHelper.h"
#include "shared/ui/NewsUiHelper.h"
#include "shared/ui/OptionsUiHelper.h"
#include "shared/ui/PlayerUiHelper.h"
#include "shared/ui/PlayerRenameUiHelper.h"
#include "shared/ui/PurchasingUiHelper.h"
#include "shared/ui/QuestUiHelper.h"
#include "shared/ui/RegionalLocationUiHelper.h"
#include "shared/ui/SkillUiHelper.h"
#include "shared/ui/StashUiHelper.h"
#include "shared/ui/SystemMessageUiHelper.h"
#include "shared/ui/TitleUiHelper.h"
#include "shared/ui/TradeUiHelper.h"
#include "shared/ui/TrialpayUiHelper.h"
#include "shared/ui/TutorialUiHelper.h"
#include "shared/ui/VendorUiHelper.h"
#include "shared/ui/WaitUiHelper.h"

#include "shared/core/CrcString.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The helpers a window hosts, in their order, each answering a label of its domain through the
// window: the window's answer is that helper's, and no helper before it takes the label.
namespace HostedHelpersTestKit
{
	// Picks which getter askHelper and askWindow call for a row's label.
	enum class Kind
	{
		boolean,
		integer,
		text,
		image
	};

	struct Hosted
	{
		// Shown in the scoped trace, so a failure names its row.
		char const * name;
		// Type check produced by isHelper for the expected helper class.
		bool (*isOfKind)(UiParameterInterfaceHelper const &);
		// Must match the getter the helper really answers. A wrong kind makes every helper
		// decline, and the row then reports first as the helper count.
		Kind kind;
		// Empty for a helper whose domain an earlier one of its kind answers already.
		char const * label;
	};

	// Uses dynamic_cast, so a helper of a class derived from Helper also matches.
	template <typename Helper>
	bool isHelper(UiParameterInterfaceHelper const & helper)
	{
		return dynamic_cast<Helper const *>(&helper) != nullptr;
	}

	// Builds a row from the helper type, its kind and its label, with the type check filled in.
	template <typename Helper>
	Hosted hosted(char const * const name, Kind const kind, char const * const label)
	{
		return Hosted{name, &isHelper<Helper>, kind, label};
	}

	// One label of each helper's domain.
	inline Hosted abilityEffectDetails() { return hosted<AbilityEffectDetailsUiHelper>("AbilityEffectDetails", Kind::integer, "status|abilityEffectDetailsCount"); }
	inline Hosted accountDetails() { return hosted<AccountDetailsUiHelper>("AccountDetails", Kind::integer, "status|accountDetailsPurchaseHistoryPageTotal"); }
	inline Hosted accountModify() { return hosted<AccountModifyUiHelper>("AccountModify", Kind::boolean, "status|accountModifyAcceptableNewEmail"); }
	inline Hosted accountRegister() { return hosted<AccountRegisterUiHelper>("AccountRegister", Kind::boolean, "accountRegister|acceptableFirstName"); }
	inline Hosted achievements() { return hosted<AchievementsUiHelper>("Achievements", Kind::integer, "status|achievementsNumberOfItems"); }
	inline Hosted actionPoint() { return hosted<ActionPointUiHelper>("ActionPoint", Kind::integer, "actionPoint|actionPoints"); }
	inline Hosted activeCharacter() { return hosted<ActiveCharacterUiHelper>("ActiveCharacter", Kind::boolean, "activeCharacter|automaticAdvancementEnabled"); }
	inline Hosted ad() { return hosted<AdUiHelper>("Ad", Kind::text, "ad|adDescription"); }
	inline Hosted auction() { return hosted<AuctionUiHelper>("Auction", Kind::integer, "status|auctionSearchResultsTotal"); }
	inline Hosted campaign() { return hosted<CampaignUiHelper>("Campaign", Kind::integer, "campaign|campaignCount"); }
	inline Hosted chat() { return hosted<ChatUiHelper>("Chat", Kind::text, "chat|text"); }
	inline Hosted community() { return hosted<CommunityUiHelper>("Community", Kind::integer, "community|numberOfItems"); }
	inline Hosted crafting() { return hosted<CraftingUiHelper>("Crafting", Kind::boolean, "crafting|canAffordSchematic"); }
	inline Hosted customization() { return hosted<CustomizationUiHelper>("Customization", Kind::integer, "status|avatarPageCustomizationPlatinumCost"); }
	inline Hosted dailyReward() { return hosted<DailyRewardUiHelper>("DailyReward", Kind::integer, "dailyReward|cash"); }
	inline Hosted friends() { return hosted<FriendUiHelper>("Friend", Kind::boolean, "friend|friendOnline_0"); }
	inline Hosted gameFlow() { return hosted<GameFlowUiHelper>("GameFlow", Kind::integer, "gameFlow|checkpointListCount"); }
	inline Hosted gameNotification() { return hosted<GameNotificationUiHelper>("GameNotification", Kind::boolean, "gameNotification|canPageUp"); }
	inline Hosted goal() { return hosted<GoalUiHelper>("Goal", Kind::integer, "goal|goalCount"); }
	inline Hosted guild() { return hosted<GuildUiHelper>("Guild", Kind::boolean, "guild|isMember"); }
	inline Hosted inventory() { return hosted<InventoryUiHelper>("Inventory", Kind::integer, "inventory|categoryItemCount"); }
	inline Hosted itemSet() { return hosted<ItemSetUiHelper>("ItemSet", Kind::integer, "status|itemsetCount"); }
	inline Hosted mission() { return hosted<MissionUiHelper>("Mission", Kind::boolean, "mission|missionSelected"); }
	inline Hosted nativeX() { return hosted<NativeXUiHelper>("NativeX", Kind::boolean, "nativeX|enabled"); }
	inline Hosted network() { return hosted<NetworkUiHelper>("Network", Kind::integer, "network|latency"); }
	inline Hosted news() { return hosted<NewsUiHelper>("News", Kind::integer, "news|numberOfItems_game"); }
	inline Hosted options() { return hosted<OptionsUiHelper>("Options", Kind::boolean, "options|music"); }
	inline Hosted player() { return hosted<PlayerUiHelper>("Player", Kind::integer, "player|cash"); }
	inline Hosted playerRename() { return hosted<PlayerRenameUiHelper>("PlayerRename", Kind::boolean, "playerRename|canRename"); }
	inline Hosted purchasing() { return hosted<PurchasingUiHelper>("Purchasing", Kind::integer, "purchasing|platinum"); }
	inline Hosted quest() { return hosted<QuestUiHelper>("Quest", Kind::boolean, "quest|questHasSelection"); }
	inline Hosted regionalLocation() { return hosted<RegionalLocationUiHelper>("RegionalLocation", Kind::boolean, "status|regionalLocationAvailable"); }
	inline Hosted skill() { return hosted<SkillUiHelper>("Skill", Kind::boolean, "status|hasUnspentSkillPoints"); }
	inline Hosted stash() { return hosted<StashUiHelper>("Stash", Kind::integer, "status|stashGold"); }
	inline Hosted systemMessage() { return hosted<SystemMessageUiHelper>("SystemMessage", Kind::text, "systemMessage|text"); }
	inline Hosted title() { return hosted<TitleUiHelper>("Title", Kind::integer, "status|titlesNumberOfItems"); }
	inline Hosted trade() { return hosted<TradeUiHelper>("Trade", Kind::boolean, "status|tradeActive"); }
	inline Hosted trialpay() { return hosted<TrialpayUiHelper>("Trialpay", Kind::boolean, "trialpay|enabled"); }
	inline Hosted tutorial() { return hosted<TutorialUiHelper>("Tutorial", Kind::boolean, "tutorial|ready"); }
	inline Hosted vendor() { return hosted<VendorUiHelper>("Vendor", Kind::integer, "status|vendorNumberOfItems"); }
	inline Hosted wait() { return hosted<WaitUiHelper>("Wait", Kind::boolean, "wait|tipDisplay"); }
	// A second helper of a kind, whose labels the first answers.
	template <typename Helper>
	Hosted again(char const * const name) { return Hosted{name, &isHelper<Helper>, Kind::boolean, ""}; }

	// What the helper answers, as text; false when it does not answer.
	inline bool askHelper(UiParameterInterfaceHelper & helper, Kind const kind, CrcString const & label, std::string & answer)
	{
		// Each case calls the helper's getter, which returns whether it answered. On false, answer
		// is left as it was and askHelper reports no answer.
		switch (kind)
		{
		case Kind::boolean:
		{
			bool value = false;
			if (!helper.getBoolean(label, value))
				return false;
			answer = value ? "true" : "false";
			return true;
		}
		case Kind::integer:
		{
			int32 value = 0;
			if (!helper.getInteger(label, value))
				return false;
			answer = std::to_string(value);
			return true;
		}
		case Kind::text:
		{
			std::string const * value = nullptr;
			if (!helper.getString(label, value))
				return false;
			// An answered string given as a null pointer becomes the empty string.
			answer = value ? *value : std::string();
			return true;
		}
		case Kind::image:
		{
			std::shared_ptr<UiImage const> value;
			if (!helper.getImage(label, value))
				return false;
			// Images compare by the address of the shared object, so a null image gives "0" and
			// the window must hand out the very same image object.
			answer = std::to_string(reinterpret_cast<uintptr_t>(value.get()));
			return true;
		}
		}
		// Reached only for a value outside the enum's four kinds.
		return false;
	}

	// The window's getters always return a value, with no answered flag, so the result is text
	// even when nothing answers.
	inline std::string askWindow(UiParameterInterface & window, Kind const kind, CrcString const & label)
	{
		switch (kind)
		{
		case Kind::boolean:
			return window.getBoolean(label) ? "true" : "false";
		case Kind::integer:
			return std::to_string(window.getInteger(label));
		case Kind::text:
			return window.getString(label);
		case Kind::image:
			return std::to_string(reinterpret_cast<uintptr_t>(window.getImage(label).get()));
		}
		// Reached only for a value outside the enum's four kinds.
		return std::string();
	}

	inline void expectHosted(UiParameterInterface & window, std::vector<Hosted> const & expected)
	{
		std::vector<std::shared_ptr<UiParameterInterfaceHelper>> const & helpers = window.getHelpers();
		// On a count mismatch the assertion returns from this function, and no row is checked.
		ASSERT_EQ(helpers.size(), expected.size());
		for (size_t i = 0; i < expected.size(); ++i)
		{
			Hosted const & row = expected[i];
			SCOPED_TRACE(row.name);
			// A type mismatch is reported, but the row's label is still checked.
			EXPECT_TRUE(row.isOfKind(*helpers[i])) << "helper " << i;
			// Rows from again() carry an empty label and only have their type checked.
			if (!row.label || !*row.label)
				continue;
			CrcString const label(row.label);
			// Equal to the helper count means no helper answered the label.
			size_t first = helpers.size();
			std::string answer;
			// Stops at the first helper that answers, leaving its text in answer. For example, if
			// the helpers at 1 and 2 both answer, first becomes 1 and the answer is helper 1's.
			for (size_t j = 0; j < helpers.size() && first == helpers.size(); ++j)
			{
				if (askHelper(*helpers[j], row.kind, label, answer))
					first = j;
			}
			// Fails if an earlier helper takes the label, or if no helper answers it, in which
			// case the helper count is printed.
			EXPECT_EQ(first, i) << row.label << " is answered by the helper at " << first;
			if (first == i)
			{
				// The window's answer is compared only when the row's own helper answered first.
				EXPECT_EQ(askWindow(window, row.kind, label), answer) << row.label;
			}
		}
	}
}

#endif
