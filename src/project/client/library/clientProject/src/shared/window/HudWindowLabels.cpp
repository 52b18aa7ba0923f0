/*
 * Answers the heads-up pages' labels and commands. Each getter first checks the label's domain
 * ("play|", "party|" or "emotePopup|") and hands any other straight to the base
 * UiParameterInterface. It then compares the label with the exact labels of one static table, and
 * then with families whose label continues with a number or name parsed from the text. Answers
 * come from the display's per-frame copies, the session data, the world view and the client
 * bridge. Derived text is written into m_labelText, which the next such label overwrites.
 * processUiEvent maps commands to button presses, targeting, zone messages, standings paging and
 * UI state toggles.
 */
#include "shared/window/HudWindow.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/network/ZoneConnection.h"
#include "shared/window/ClientGameServerWindow.h"
#include "shared/window/EmotePopupWindow.h"
#include "shared/window/GameWindow.h"
#include "shared/utility/PlatinumVendorTable.h"
#include "shared/window/PlatinumVendorWindow.h"

#include "shared/ability/Ability.h"
#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectInterface.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/GetAbilityQuery.h"
#include "shared/ability/GetAutoAttackQuery.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/dungeon/DungeonTable.h"
#include "shared/message/AbilityMessages.h"
#include "shared/message/DungeonMessages.h"
#include "shared/message/MessageRecords.h"
#include "shared/player/CharacterOptionTable.h"
#include "shared/player/ObjectStateEvents.h"
#include "shared/player/PlayerProperty.h"
#include "shared/player/TeamTable.h"
#include "shared/usable/UsablePropertyTemplate.h"

#include "shared/clientEffect/CameraFlags.h"
#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "shared/core/Crc.h"
#include "shared/core/StringUtilities.h"
#include "shared/object/Object.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace HudWindowLabelsNamespace
{
	// The exact labels, built once.
	struct HudLabels
	{
		CrcString const showLocalNotificationsToSchedule{"play|showLocalNotificationsToSchedule"};
		CrcString const enemyAvailable{"play|enemyAvailable"};
		CrcString const useAvailable{"play|useAvailable"};
		CrcString const converseAvailable{"play|converseAvailable"};
		CrcString const keyboardVisible{"play|keyboardVisible"};
		CrcString const towne{"play|towne"};
		CrcString const tutorial{"play|tutorial"};
		CrcString const arena{"play|arena"};
		CrcString const minimapEnabled{"play|minimapEnabled"};
		CrcString const joystickEnabled{"play|joystickEnabled"};
		CrcString const autoAttackEnabled{"play|autoAttackEnabled"};
		CrcString const showExitButton{"play|showExitButton"};
		CrcString const showContinueButton{"play|showContinueButton"};
		CrcString const showReplayButton{"play|showReplayButton"};
		CrcString const canUseThrottledAction{"play|canUseThrottledAction"};
		CrcString const showUpgrade{"play|showUpgrade"};
		CrcString const hasSubscription{"play|hasSubscription"};
		CrcString const standingCanPageUp{"play|standingCanPageUp"};
		CrcString const standingCanPageDown{"play|standingCanPageDown"};

		CrcString const playerExperienceRatio{"play|playerExperienceRatio"};
		CrcString const playerHealthRatio{"play|playerHealthRatio"};
		CrcString const playerManaRatio{"play|playerManaRatio"};
		CrcString const killContinuity{"play|killContinuity"};
		CrcString const friendsOnline{"play|friendsOnline"};
		CrcString const showPurchaseAccess{"play|showPurchaseAccess"};
		CrcString const followupJoinableIsSinglePlayDungeon{"play|followupJoinableIsSinglePlayDungeon"};
		CrcString const pluggedIn{"play|pluggedIn"};
		CrcString const noXpFromLevel{"play|noXpFromLevel"};
		CrcString const batteryLevel{"play|batteryLevel"};
		CrcString const campaignName{"play|campaignName"};
		CrcString const localNotificationsToSchedule{"play|localNotificationsToSchedule"};

		CrcString const playerCash{"play|playerCash"};
		CrcString const playerLevel{"play|playerLevel"};
		CrcString const standingCount{"play|standingCount"};
		CrcString const standingIndex{"play|standingIndex"};

		CrcString const dungeonTextColor{"play|dungeonTextColor"};
		CrcString const dungeonName{"play|dungeonName"};
		CrcString const playerName{"play|playerName"};
		CrcString const showKillObjectiveCount{"play|showKillObjectiveCount"};
		CrcString const killObjectiveCount{"play|killObjectiveCount"};
		CrcString const standingResult{"play|standingResult"};
		CrcString const useAbilityIsActivating{"play|useAbilityIsActivating"};
		CrcString const useAbilityActivationRatio{"play|useAbilityActivationRatio"};
		CrcString const useActionDescription{"play|useActionDescription"};

		CrcString const cycleTargetClosest{"play|CycleTargetClosest"};
		CrcString const cycleTargetLeft{"play|CycleTargetLeft"};
		CrcString const cycleTargetRight{"play|CycleTargetRight"};
		CrcString const clearTarget{"play|ClearTarget"};
		CrcString const use{"play|Use"};
		CrcString const contextActionPress{"play|ContextActionPress"};
		CrcString const converse{"play|Converse"};
		CrcString const openWorldMap{"play|OpenWorldMap"};
		CrcString const nextSkillRow{"play|NextSkillRow"};
		CrcString const previousSkillRow{"play|PreviousSkillRow"};
		CrcString const spendPoint{"play|SpendPoint"};
		CrcString const purchaseSingleAccessPlay{"play|PurchaseSingleAccessPlay"};
		CrcString const toggleMinimap{"play|ToggleMinimap"};
		CrcString const exit{"play|Exit"};
		CrcString const continueLabel{"play|Continue"};
		CrcString const autoEnterGameWhenValid{"play|AutoEnterGameWhenValid"};
		CrcString const replay{"play|Replay"};
		CrcString const join{"play|Join"};
		CrcString const showChatPopup{"play|ShowChatPopup"};
		CrcString const customChat{"play|CustomChat"};
		CrcString const showEmotePopup{"play|ShowEmotePopup"};
		CrcString const standingPageUp{"play|StandingPageUp"};
		CrcString const standingPageDown{"play|StandingPageDown"};
		CrcString const exitToLobbyMain{"play|ExitToLobbyMain"};

		CrcString const abilityPrimaryPressed{"play|abilityPrimaryPressed"};
		CrcString const abilityStaticPressed{"play|abilityStaticPressed"};
		CrcString const showSkillBook{"play|showSkillBook"};
		CrcString const abilityPrimaryChargeRatio{"play|abilityPrimaryChargeRatio"};
		CrcString const abilityPrimaryRechargeRatio{"play|abilityPrimaryRechargeRatio"};
		CrcString const abilityStaticChargeRatio{"play|abilityStaticChargeRatio"};
		CrcString const abilityStaticRechargeRatio{"play|abilityStaticRechargeRatio"};
		CrcString const abilityStaticIcon{"play|abilityStaticIcon"};
		CrcString const abilityPrimaryIcon{"play|abilityPrimaryIcon"};
		CrcString const abilityStaticName{"play|abilityStaticName"};
		CrcString const abilityPrimaryName{"play|abilityPrimaryName"};
		CrcString const contextActionRelease{"play|ContextActionRelease"};
		CrcString const pressAbilityStatic{"play|PressAbilityStatic"};
		CrcString const cancelChargeAbilityStatic{"play|CancelChargeAbilityStatic"};
		CrcString const releaseAbilityStatic{"play|ReleaseAbilityStatic"};
		CrcString const pressAbilityPrimary{"play|PressAbilityPrimary"};
		CrcString const cancelChargeAbilityPrimary{"play|CancelChargeAbilityPrimary"};
		CrcString const releaseAbilityPrimary{"play|ReleaseAbilityPrimary"};

		CrcString const skillsState{"-shared:skills"};
	};

	// Built on first use and shared by every display, so each label's CRC is computed once per
	// process.
	HudLabels const & hudLabels()
	{
		static HudLabels const s_labels;
		return s_labels;
	}

	// The families: the text the label begins with.
	std::string_view const cs_partyExists = "party|exists";
	std::string_view const cs_partyBusy = "party|busy";
	std::string_view const cs_partyHealthRatio = "party|healthRatio";
	std::string_view const cs_partyManaRatio = "party|manaRatio";
	std::string_view const cs_partyName = "party|name";
	std::string_view const cs_hasAccountFlag = "play|hasAccountFlag_";
	std::string_view const cs_hasCharacterFlag = "play|hasCharacterFlag_";
	std::string_view const cs_standingAvailable = "play|standingAvailable_";
	std::string_view const cs_hasZoneFlag = "play|hasZoneFlag_";
	std::string_view const cs_killContinuityPercentInRange = "play|killContinuityPercentInRange_";
	std::string_view const cs_characterOption = "play|characterOption_";
	std::string_view const cs_showStatusPage = "play|ShowStatusPage_";
	std::string_view const cs_standingColor = "play|standingColor_";
	std::string_view const cs_enemyTeamMemberName = "play|enemyTeamMemberName_";
	std::string_view const cs_enemyTeamMemberColor = "play|enemyTeamMemberColor_";
	// The emote pop-up's own labels and commands; the display answers them through it.
	std::string_view const cs_emotePopupDomain = "emotePopup|";

	// Whether the label is of a domain the display answers itself: its helpers' labels, which
	// the pages ask most, then go to them at once instead of past every label of its own.
	inline bool isOwnDomain(CrcString const & label)
	{
		// Only the label's start is tested, so "play|" also covers every family listed below it.
		return UiHelperLabels::hasPrefix(label, "play|") || UiHelperLabels::hasPrefix(label, "party|") || UiHelperLabels::hasPrefix(label, cs_emotePopupDomain);
	}
	std::string_view const cs_abilityIsActivating = "play|abilityIsActivating_";
	std::string_view const cs_abilityActivationRatio = "play|abilityActivationRatio_";
	std::string_view const cs_score = "play|score_";
	std::string_view const cs_standingKills = "play|standingKills_";
	std::string_view const cs_standingGoals = "play|standingGoals_";
	std::string_view const cs_standingName = "play|standingName_";
	std::string_view const cs_partyStatus = "play|PartyStatus";
	std::string_view const cs_selectStanding = "play|SelectStanding_";
	std::string_view const cs_removeZoneFlag = "play|RemoveZoneFlag_";
	std::string_view const cs_closePopupsOrToggleState = "play|ClosePopupsOrToggleState:";
	std::string_view const cs_showSkillRechargeRatio = "play|showSkillRechargeRatio_";
	std::string_view const cs_skillReady = "play|skillReady_";
	std::string_view const cs_skillHighlight = "play|skillHighlight_";
	std::string_view const cs_skillChargeRatio = "play|skillChargeRatio_";
	std::string_view const cs_skillRechargeRatio = "play|skillRechargeRatio_";
	std::string_view const cs_skillIcon = "play|skillIcon_";
	std::string_view const cs_skillBankCancelCharge = "play|SkillBankCancelCharge_";
	std::string_view const cs_skillBankPress = "play|SkillBankPress_";
	std::string_view const cs_skillBankRelease = "play|SkillBankRelease_";
	std::string_view const cs_skillCancelCharge = "play|SkillCancelCharge_";
	std::string_view const cs_skillPress = "play|SkillPress_";
	std::string_view const cs_skillRelease = "play|SkillRelease_";
	std::string_view const cs_abilityEffect = "play|abilityEffect_";
	std::string_view const cs_partyAbilityEffect = "party|abilityEffect_";
	// The kill objective shows only in dungeons of this type.
	int32 const cs_killObjectiveDungeonType = 2;

	// The rest of the label after the family's text, when it begins with it.
	bool getSuffix(CrcString const & label, std::string_view const family, std::string_view & suffix)
	{
		// Example: "play|skillReady_3" with the family "play|skillReady_" gives the suffix "3".
		// The label must begin with the family exactly, case included.
		std::string_view const text(label.getStdString());
		if (!text.starts_with(family))
			return false;
		suffix = text.substr(family.size());
		return true;
	}

	bool getNumber(CrcString const & label, std::string_view const family, int32 & number)
	{
		std::string_view suffix;
		if (!getSuffix(label, family, suffix))
			return false;
		// A family match returns true whatever follows, and the number is whatever
		// StringUtilities::toInt makes of the suffix as it stands.
		number = StringUtilities::toInt(std::string(suffix).c_str());
		return true;
	}

	// Of the teams in name order, the first named one other than the player's with more than
	// number members; null without one, or without the player's team.
	std::pair<CrcString const, std::vector<std::string>> const * findEnemyTeam(DynamicData const & session, int32 const number)
	{
		// Example: the player is on "blue" and the roster holds blue with 3 members, green with 1
		// and red with 2. Number 1 skips blue as the player's own team, skips green because 1 is
		// not more than 1, and returns red.
		std::shared_ptr<Object> const & player = session.getPlayer();
		CrcString const team = player ? GetTeamQuery::query(*player, CrcString()) : CrcString();
		if (team.isEmpty() || number < 0)
			return nullptr;
		std::vector<std::pair<CrcString const, std::vector<std::string>> const *> teams;
		for (auto const & entry : session.getTeamRoster())
			teams.push_back(&entry);
		// Roster entries are gathered by pointer and sorted by the text of their names, so the
		// same number picks the same team whatever order the roster keeps.
		std::sort(teams.begin(), teams.end(), [](auto const * a, auto const * b) { return a->first.getStdString() < b->first.getStdString(); });
		for (auto const * const entry : teams)
			if (!entry->first.isEmpty() && entry->first != team && static_cast<int32>(entry->second.size()) > number)
				return entry;
		return nullptr;
	}

	// The icon at the index; empty outside the list.
	std::shared_ptr<UiImage const> iconAt(HudWindow::Icons const & icons, int32 const index)
	{
		return index >= 0 && index < static_cast<int32>(icons.size()) ? icons[static_cast<size_t>(index)] : nullptr;
	}

	// The clamp of the party families to the four entries.
	size_t clampPartyIndex(int32 const number)
	{
		// Example: "party|name_7" reads entry 3 and "party|name_-2" reads entry 0. Indexing this
		// way assumes the party vectors hold four entries.
		return static_cast<size_t>(std::clamp(number, 0, HudWindow::cms_maximumPartySize - 1));
	}

	uint32 crcOf(std::string_view const text)
	{
		return Crc::calculate(std::string(text).c_str());
	}

	// Empty parts are kept, and at least one part is always returned. "a__b" gives "a", "" and
	// "b", and an empty text gives one empty part.
	std::vector<std::string_view> split(std::string_view text, char const separator)
	{
		std::vector<std::string_view> parts;
		for (;;)
		{
			size_t const at = text.find(separator);
			parts.push_back(text.substr(0, at));
			if (at == std::string_view::npos)
				return parts;
			text.remove_prefix(at + 1);
		}
	}
}

using namespace HudWindowLabelsNamespace;

// ----------------------------------------------------------------------

int32 HudWindow::getStandingsPageSize() const
{
	// Answers 0 without settings. The page then always stays 0 and label numbers are taken as rows
	// unpaged.
	return m_staticData ? m_staticData->getDataInteger(GameSettings::DI_standingsPageSize) : 0;
}

int32 HudWindow::getStandingIndex(int32 const number) const
{
	// With page-relative numbering, page 2 with a page size of 5 maps label number 3 to row 13.
	// Otherwise the number is the row itself.
	if (m_staticData && m_staticData->isPageRelativeIndex())
		return m_standingsPage * getStandingsPageSize() + number;
	return number;
}

int32 HudWindow::getLastStandingsPage() const
{
	int32 const pageSize = getStandingsPageSize();
	int32 const rows = static_cast<int32>(m_session->getZoneStatusEntries().size());
	// Example: 11 rows in pages of 5 give a last page of (11-1)/5 = 2. No rows, or no page size,
	// give 0.
	return pageSize > 0 && rows > 0 ? (rows - 1) / pageSize : 0;
}

bool HudWindow::isExitReady() const
{
	// The exit-related buttons show only once the zone is completed and the exit timer has also
	// run out.
	return m_session->isZoneCompleted() && m_exitButtonTimer.isExpired();
}

int32 HudWindow::getStandingsPage() const
{
	return m_standingsPage;
}

int32 HudWindow::getSelectedStanding() const
{
	return m_selectedStanding;
}

// ----------------------------------------------------------------------

bool HudWindow::getBoolean(CrcString const & label)
{
	// Labels of other domains go straight to the base class, past every comparison below.
	if (!isOwnDomain(label))
		return UiParameterInterface::getBoolean(label);
	HudLabels const & l = hudLabels();
	// Dungeon, player and standings are read once up front, so every family below sees the same
	// session state within one call.
	DungeonTable::Dungeon const * const dungeon = m_session->getDungeon();
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	std::vector<PlayerStatus> const & standings = m_session->getZoneStatusEntries();
	int32 number = 0;
	std::string_view suffix;
	if (label == l.showLocalNotificationsToSchedule)
		return isLocalNotificationsEnabled();
	if (label.getStdString().starts_with(cs_emotePopupDomain))
		return m_emotePopupWindow->getBoolean(label);
	if (label == l.abilityPrimaryPressed)
		return m_primaryAbility.pressed;
	if (label == l.abilityStaticPressed)
		return m_staticAbility.pressed;
	if (label == l.enemyAvailable)
		return m_owner.isAttackTargetInPrimaryRange();
	if (label == l.useAvailable)
		return m_owner.hasUsableInRange();
	if (label == l.converseAvailable)
		return m_owner.hasTalkableInRange();
	if (label == l.showSkillBook)
		return m_showSkillBook;
	if (label == l.keyboardVisible)
		return m_chatEntryOpen;
	// The town label is true only for dungeon type 0; with no dungeon it answers false.
	if (label == l.towne)
		return dungeon && dungeon->getType() == 0;
	if (label == l.tutorial)
		return dungeon && SharedGameConfig::isNewbieDungeon(dungeon->getName().getCrc());
	if (label == l.arena)
		return isInPvpDungeon();
	if (label == l.minimapEnabled)
		return GameWindow::getMinimapEnabled();
	// Needs both the preference and at least one touch that the world view counts as the virtual
	// joystick.
	if (label == l.joystickEnabled)
		return GameWindow::getPreferenceBool3() && m_owner.countTouchesOfType(ClientGameServerWindow::TT_virtualJoystick) > 0;
	if (label == l.autoAttackEnabled)
		return player && GetAutoAttackQuery::ask(*player, false);
	if (label == l.showExitButton)
		return isExitReady();
	// Continue and replay exclude each other. Once the exit is ready, continue shows when the
	// session can continue to the follow-up, and replay shows when there is a follow-up it cannot
	// continue to.
	if (label == l.showContinueButton)
		return isExitReady() && m_session->canContinueToFollowup();
	if (label == l.showReplayButton)
		return isExitReady() && m_session->hasFollowupDungeon() && !m_session->canContinueToFollowup();
	if (label == l.canUseThrottledAction)
		return m_session->isCountdownElapsed();
	// The purchase offer needs the exit ready, a current dungeon the player cannot enter, and no
	// way to continue to the follow-up.
	if (label == l.showPurchaseAccess)
		return isExitReady() && dungeon && !m_session->canEnterDungeon(dungeon->getName().getCrc()) && !m_session->canContinueToFollowup();
	if (label == l.followupJoinableIsSinglePlayDungeon)
		return isExitReady() && dungeon && DungeonTable::getDungeonByName(dungeon->getFollowupDungeon()).isPurchaseRequired();
	if (label == l.showKillObjectiveCount)
		return dungeon && dungeon->getType() == cs_killObjectiveDungeonType && m_session->getZoneStatusValue() != 0;
	if (label == l.friendsOnline)
		return m_friendsView && m_friendsView->hasOnlineFriend();
	if (label == l.pluggedIn)
		return ClientBridge::isOnExternalPower();
	// The dungeon's level is its opponents' highest.
	if (label == l.noXpFromLevel)
		return dungeon && m_playerLevel < SharedGameConfig::getMaximumLevel() && m_playerLevel - dungeon->getMaximumAiLevel() > SharedGameConfig::getNoExperienceLevelDifference();
	if (label == l.useAbilityIsActivating)
		return m_session->isUseAbilityActivating();
	// Option and flag families take the CRC of the rest of the label as text. So
	// "play|characterOption_x" tests the option whose CRC is that of "x".
	if (getSuffix(label, cs_characterOption, suffix))
		return player && CharacterOptionTable::isOptionSet(*player, crcOf(suffix));
	if (getSuffix(label, cs_abilityIsActivating, suffix))
	{
		// The rest of the label is taken as the ability's name. Without a player or that ability
		// the answer is false.
		std::shared_ptr<Ability> const ability = player ? GetAbilityQuery::ask(*player, CrcString(std::string(suffix).c_str()), nullptr) : nullptr;
		return ability && ability->isActivating();
	}
	// party|exists clamps its number, so an out-of-range number reads the nearest member.
	// party|busy instead answers false outside 0 to 3.
	if (getNumber(label, cs_partyExists, number))
		return !m_partyNames[clampPartyIndex(number)].empty();
	if (getNumber(label, cs_partyBusy, number))
		return number >= 0 && number < cms_maximumPartySize && m_partyBusy[static_cast<size_t>(number)];
	if (label == l.showUpgrade)
		return m_attributePoints > 0 || m_skillPoints > 0;
	// Admins pass every account flag check, and also the subscription check below.
	if (getSuffix(label, cs_hasAccountFlag, suffix))
		return GameWindow::isAdmin() || m_session->hasAccountFlag(crcOf(suffix));
	if (getSuffix(label, cs_hasCharacterFlag, suffix))
		return m_session->hasCharacterFlag(crcOf(suffix));
	if (label == l.hasSubscription)
		return GameWindow::isAdmin() || m_session->hasSubscription();
	// The skill families use direct button numbering, never the bank row, and any number outside
	// the buttons answers false.
	if (getNumber(label, cs_showSkillRechargeRatio, number))
	{
		HudWindowNamespace::AbilityButton const * const button = findSkillButton(number, false);
		return button && !button->name.isEmpty();
	}
	if (getNumber(label, cs_skillReady, number))
	{
		HudWindowNamespace::AbilityButton const * const button = findSkillButton(number, false);
		return button && button->ready;
	}
	if (getNumber(label, cs_skillHighlight, number))
	{
		HudWindowNamespace::AbilityButton const * const button = findSkillButton(number, false);
		return button && button->highlighted;
	}
	if (label == l.standingCanPageUp)
		return m_standingsPage > 0;
	// Paging down is offered while the page is below the last page computed from the current row
	// count.
	if (label == l.standingCanPageDown)
		return !standings.empty() && m_standingsPage < getLastStandingsPage();
	if (getNumber(label, cs_standingAvailable, number))
	{
		// The label's number goes through the page mapping first, so availability is judged on the
		// absolute row.
		int32 const index = getStandingIndex(number);
		return index >= 0 && index < static_cast<int32>(standings.size());
	}
	if (getSuffix(label, cs_hasZoneFlag, suffix))
		return m_session->hasZoneFlag(crcOf(suffix));
	if (getSuffix(label, cs_killContinuityPercentInRange, suffix))
	{
		// The whole label splits into "play|killContinuityPercentInRange", low and high.
		std::vector<std::string_view> const parts = split(label.getStdString(), '_');
		PlayerProperty const * const property = player ? PlayerProperty::find(*player) : nullptr;
		// Any other count of parts, such as a missing upper bound or an extra underscore, answers
		// false. Without the player's property the answer is also false.
		if (parts.size() != 3 || !property)
			return false;
		// Kill continuity is a ratio scaled to a percent, and both bounds are inclusive.
		// "play|killContinuityPercentInRange_25_50" with a continuity of 0.5 gives 50 and answers
		// true.
		float const percent = 100.0f * property->getKillContinuity();
		return StringUtilities::toInt(std::string(parts[1]).c_str()) <= percent && percent <= StringUtilities::toInt(std::string(parts[2]).c_str());
	}
	return UiParameterInterface::getBoolean(label);
}

float HudWindow::getFloat(CrcString const & label)
{
	if (!isOwnDomain(label))
		return UiParameterInterface::getFloat(label);
	HudLabels const & l = hudLabels();
	int32 number = 0;
	if (label == l.playerExperienceRatio)
		return m_experienceRatio;
	if (label == l.playerHealthRatio)
		return m_healthRatio;
	if (label == l.playerManaRatio)
		return m_manaRatio;
	if (label == l.abilityPrimaryChargeRatio)
		return m_primaryAbility.chargeRatio;
	if (label == l.abilityPrimaryRechargeRatio)
		return m_primaryAbility.rechargeRatio;
	if (label == l.abilityStaticChargeRatio)
		return m_staticAbility.chargeRatio;
	if (label == l.abilityStaticRechargeRatio)
		return m_staticAbility.rechargeRatio;
	// Party health and mana clamp the member number the same way as the name and exists labels.
	if (getNumber(label, cs_partyHealthRatio, number))
		return m_partyHealthRatios[clampPartyIndex(number)];
	if (getNumber(label, cs_partyManaRatio, number))
		return m_partyManaRatios[clampPartyIndex(number)];
	// Both skill ratio families share one lookup; charge records which of them matched. A number
	// naming no button answers 0.
	bool const charge = getNumber(label, cs_skillChargeRatio, number);
	if (charge || getNumber(label, cs_skillRechargeRatio, number))
	{
		HudWindowNamespace::AbilityButton const * const button = findSkillButton(number, false);
		return !button ? 0.0f : charge ? button->chargeRatio : button->rechargeRatio;
	}
	if (label == l.batteryLevel)
		return ClientBridge::getBatteryLevel();
	std::string_view suffix;
	// The ability's name follows the prefix. Without the player or that ability the ratio is 0.
	if (getSuffix(label, cs_abilityActivationRatio, suffix))
	{
		std::shared_ptr<Object> const & player = m_session->getPlayer();
		std::shared_ptr<Ability> const ability = player ? GetAbilityQuery::ask(*player, CrcString(std::string(suffix).c_str()), nullptr) : nullptr;
		return ability ? ability->getActivationRatio() : 0.0f;
	}
	if (label == l.useAbilityActivationRatio)
	{
		std::shared_ptr<Ability> const ability = m_session->getActivatingUseAbility();
		return ability ? ability->getActivationRatio() : 0.0f;
	}
	// This is the raw ratio, unlike the percent family of getBoolean, and it is 0 without the
	// player's property.
	if (label == l.killContinuity)
	{
		std::shared_ptr<Object> const & player = m_session->getPlayer();
		PlayerProperty const * const property = player ? PlayerProperty::find(*player) : nullptr;
		return property ? property->getKillContinuity() : 0.0f;
	}
	return UiParameterInterface::getFloat(label);
}

std::shared_ptr<UiImage const> HudWindow::getImage(CrcString const & label)
{
	if (!isOwnDomain(label))
		return UiParameterInterface::getImage(label);
	HudLabels const & l = hudLabels();
	int32 number = 0;
	if (label == l.abilityStaticIcon)
		return m_staticAbility.icon;
	if (label == l.abilityPrimaryIcon)
		return m_primaryAbility.icon;
	// A number naming no skill button answers no image; an empty button answers its cleared icon.
	if (getNumber(label, cs_skillIcon, number))
	{
		HudWindowNamespace::AbilityButton const * const button = findSkillButton(number, false);
		return button ? button->icon : nullptr;
	}
	// Reads the player's own effect icons in the order collectAbilityEffectIcons gathered them; a
	// number outside the list answers empty.
	if (getNumber(label, cs_abilityEffect, number))
		return iconAt(m_abilityEffectIcons, number);
	std::string_view suffix;
	if (getSuffix(label, cs_partyAbilityEffect, suffix))
	{
		// The member, then the icon; a member outside the four has none.
		std::vector<std::string_view> const parts = split(suffix, '_');
		// split always yields a first part, even when nothing follows the prefix, so the member
		// number can always be read.
		int32 const member = StringUtilities::toInt(std::string(parts[0]).c_str());
		if (member < 0 || member >= cms_maximumPartySize)
			return nullptr;
		// Example: "party|abilityEffect_2_5" reads member 2's icon 5, while
		// "party|abilityEffect_2" reads that member's icon 0.
		int32 const index = parts.size() > 1 ? StringUtilities::toInt(std::string(parts[1]).c_str()) : 0;
		return iconAt(m_partyAbilityEffectIcons[static_cast<size_t>(member)], index);
	}
	return UiParameterInterface::getImage(label);
}

int32 HudWindow::getInteger(CrcString const & label)
{
	if (!isOwnDomain(label))
		return UiParameterInterface::getInteger(label);
	HudLabels const & l = hudLabels();
	std::vector<PlayerStatus> const & standings = m_session->getZoneStatusEntries();
	int32 number = 0;
	std::string_view suffix;
	if (label == l.killObjectiveCount)
		return static_cast<int32>(m_session->getZoneStatusValue());
	if (label == l.playerCash)
		return m_playerCash;
	if (label == l.playerLevel)
		return m_playerLevel;
	// Team scores are looked up by the team name after the prefix. A team without a score answers
	// 0.
	if (getSuffix(label, cs_score, suffix))
	{
		std::map<CrcString, int32> const & scores = m_session->getTeamScores();
		auto const found = scores.find(CrcString(std::string(suffix).c_str()));
		return found != scores.end() ? found->second : 0;
	}
	if (label == l.standingCount)
		return static_cast<int32>(standings.size());
	if (label == l.standingIndex)
		return m_selectedStanding;
	// Kills and goals share one lookup; kills records which family matched. A row outside the
	// standings answers 0.
	bool const kills = getNumber(label, cs_standingKills, number);
	if (kills || getNumber(label, cs_standingGoals, number))
	{
		int32 const index = getStandingIndex(number);
		if (index < 0 || index >= static_cast<int32>(standings.size()))
			return 0;
		return kills ? standings[static_cast<size_t>(index)].kills : standings[static_cast<size_t>(index)].goals;
	}
	return UiParameterInterface::getInteger(label);
}

std::string const & HudWindow::getString(CrcString const & label)
{
	if (!isOwnDomain(label))
		return UiParameterInterface::getString(label);
	HudLabels const & l = hudLabels();
	int32 number = 0;
	// Some answers are references into the session or the display's own copies. Derived text goes
	// through m_labelText instead, because the returned reference must outlive the call.
	if (label == l.dungeonTextColor)
		return m_session->getZoneColorText();
	if (label == l.dungeonName)
	{
		DungeonTable::Dungeon const * const dungeon = m_session->getDungeon();
		m_labelText = dungeon ? dungeon->getDisplayName() : std::string();
		return m_labelText;
	}
	if (label == l.playerName)
		return m_playerName;
	if (label == l.localNotificationsToSchedule)
	{
		// Cleared first, so a disabled flag answers empty rather than the text of the previous
		// label.
		m_labelText.clear();
		if (!isLocalNotificationsEnabled())
			return m_labelText;
		ClientBridge::LocalNotifications notifications;
		ClientBridge::getLocalNotifications(notifications);
		std::vector<ClientBridge::LocalNotification const *> ordered;
		for (auto const & entry : notifications)
			ordered.push_back(&entry.second);
		// Sorted by fire time with stable_sort, so notifications due at the same time keep the
		// bridge's order. Each one becomes "[time] text" on its own line.
		std::stable_sort(ordered.begin(), ordered.end(), [](ClientBridge::LocalNotification const * a, ClientBridge::LocalNotification const * b) { return a->fireTime < b->fireTime; });
		for (ClientBridge::LocalNotification const * const notification : ordered)
			m_labelText += "[" + notification->fireTime.toString() + "] " + notification->text + "\n";
		return m_labelText;
	}
	if (label == l.campaignName)
	{
		DungeonTable::Dungeon const * const dungeon = m_session->getDungeon();
		m_labelText = dungeon ? DungeonCategoryTable::getCategory(dungeon->getCategoryName()).displayName.getStdString() : std::string();
		return m_labelText;
	}
	if (label == l.abilityStaticName || label == l.abilityPrimaryName)
	{
		m_labelText = (label == l.abilityStaticName ? m_staticAbility : m_primaryAbility).displayName.getStdString();
		return m_labelText;
	}
	// The member number is clamped, so any number reads one of the four stored names, empty for an
	// absent member.
	if (getNumber(label, cs_partyName, number))
		return m_partyNames[clampPartyIndex(number)];
	if (getNumber(label, cs_standingColor, number))
	{
		std::vector<PlayerStatus> const & standings = m_session->getZoneStatusEntries();
		int32 const index = getStandingIndex(number);
		// The colour is the colour code of the row's team, found through the team table. A row
		// outside the standings answers empty.
		m_labelText = index >= 0 && index < static_cast<int32>(standings.size()) ? TeamTable::makeColorCode(TeamTable::find(standings[static_cast<size_t>(index)].teamName).color) : std::string();
		return m_labelText;
	}
	bool const enemyName = getNumber(label, cs_enemyTeamMemberName, number);
	if (enemyName || getNumber(label, cs_enemyTeamMemberColor, number))
	{
		// findEnemyTeam returns only a team with more than number members, so indexing its names
		// by number stays inside the list.
		auto const * const team = findEnemyTeam(*m_session, number);
		m_labelText = !team ? std::string() : enemyName ? team->second[static_cast<size_t>(number)] : TeamTable::makeColorCode(TeamTable::find(team->first).color);
		return m_labelText;
	}
	if (getNumber(label, cs_standingName, number))
	{
		std::vector<PlayerStatus> const & standings = m_session->getZoneStatusEntries();
		int32 const index = getStandingIndex(number);
		// Standing names use the same page mapping as the other standing families; an out-of-range
		// row answers empty.
		m_labelText = index >= 0 && index < static_cast<int32>(standings.size()) ? standings[static_cast<size_t>(index)].name : std::string();
		return m_labelText;
	}
	if (label == l.standingResult)
		return m_session->getLeadingTeamText();
	if (label == l.useActionDescription)
	{
		// A static empty string backs the no-target answer, because a temporary could not be
		// returned by reference.
		static std::string const s_none;
		std::shared_ptr<Object> const target = m_session->getObjectById(m_session->getUseTargetId());
		UsablePropertyTemplate const * const usable = target ? DynamicData::findUsableTemplate(*target) : nullptr;
		return usable ? usable->getConditionDescription(m_session->getUseIndex()) : s_none;
	}
	return UiParameterInterface::getString(label);
}

// ----------------------------------------------------------------------

void HudWindow::processUiEvent(CrcString const & label, float const value)
{
	// Commands are tried in order and the first match wins. Unlike the getters there is no domain
	// check, so a label that matches nothing reaches the base class after every comparison.
	HudLabels const & l = hudLabels();
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection();
	int32 number = 0;
	std::string_view suffix;
	if (label == l.cycleTargetClosest)
		m_owner.cycleTarget(true, false);
	else if (label == l.cycleTargetLeft)
		m_owner.cycleTarget(false, true);
	else if (label == l.cycleTargetRight)
		m_owner.cycleTarget(false, false);
	else if (label == l.clearTarget)
		m_owner.clearTarget();
	else if (label == l.use)
		m_owner.useNearestUsable();
	else if (label == l.contextActionPress)
	{
		// Context action priority: when no attack target is in primary range, a usable in range is
		// used first, then a talkable is talked to. Otherwise, including whenever a target is in
		// range, the primary ability is pressed.
		if (!m_owner.isAttackTargetInPrimaryRange() && m_owner.hasUsableInRange())
			m_owner.useNearestUsable();
		else if (!m_owner.isAttackTargetInPrimaryRange() && m_owner.hasTalkableInRange())
			m_owner.talkToNearest();
		else
			pressButton(m_primaryAbility);
	}
	else if (label == l.contextActionRelease)
	{
		// Acts only while the primary button is held. It reuses the primary release command, so
		// the auto-attack toggle below applies here as well.
		if (m_primaryAbility.pressed)
			processUiEvent(l.releaseAbilityPrimary, value);
	}
	else if (label == l.pressAbilityStatic)
		pressButton(m_staticAbility);
	else if (label == l.cancelChargeAbilityStatic)
		HudWindowNamespace::cancelCharge(m_staticAbility, *m_session);
	else if (label == l.releaseAbilityStatic)
		releaseButton(m_staticAbility);
	else if (label == l.pressAbilityPrimary)
		pressButton(m_primaryAbility);
	else if (label == l.cancelChargeAbilityPrimary)
		HudWindowNamespace::cancelCharge(m_primaryAbility, *m_session);
	else if (label == l.releaseAbilityPrimary)
	{
		// With auto-attack on in the shared configuration and the second preference set, releasing
		// the primary button sends the inverse of the player's current auto-attack state instead
		// of casting.
		if (SharedGameConfig::isAutoAttackEnabled() && GameWindow::getPreferenceBool2())
		{
			// The tap toggles auto-attack; the button is let go, or it would block the next tap.
			m_primaryAbility.pressed = false;
			if (player && connection)
				connection->send(SetAutoAttackMessage(static_cast<uint32>(player->getNetworkId()), !GetAutoAttackQuery::ask(*player, false)));
		}
		else
			releaseButton(m_primaryAbility);
	}
	else if (getNumber(label, cs_skillBankCancelCharge, number) || getNumber(label, cs_skillCancelCharge, number))
	{
		// The label's start picks bank numbering for the SkillBank families and direct numbering
		// for the others, and a number naming no button does nothing.
		if (HudWindowNamespace::AbilityButton * const button = findSkillButton(number, label.getStdString().starts_with(cs_skillBankCancelCharge)))
			HudWindowNamespace::cancelCharge(*button, *m_session);
	}
	else if (getNumber(label, cs_skillBankPress, number) || getNumber(label, cs_skillPress, number))
	{
		if (HudWindowNamespace::AbilityButton * const button = findSkillButton(number, label.getStdString().starts_with(cs_skillBankPress)))
			pressButton(*button);
	}
	else if (getNumber(label, cs_skillBankRelease, number) || getNumber(label, cs_skillRelease, number))
	{
		if (HudWindowNamespace::AbilityButton * const button = findSkillButton(number, label.getStdString().starts_with(cs_skillBankRelease)))
			releaseButton(*button);
	}
	else if (label == l.converse)
		m_owner.talkToNearest();
	else if (label == l.openWorldMap)
		m_owner.openMapWindow();
	else if (label == l.nextSkillRow || label == l.previousSkillRow)
	{
		// Rows wrap around: with 3 rows, next from row 2 goes to row 0, and previous from row 0
		// goes to row 2.
		int32 const rows = m_staticData ? m_staticData->getDataInteger(GameSettings::DI_skillBankRowCount) : 0;
		int32 const row = UiStateRegistry::getStateIndex(l.skillsState);
		int32 next = 0;
		if (label == l.nextSkillRow)
			next = row + 1 < rows ? row + 1 : 0;
		else
			next = row < 1 ? rows - 1 : row - 1;
		// Without rows there is no row to move to.
		if (rows > 0 && next != row)
			UiStateRegistry::setStateIndex(l.skillsState, next);
	}
	else if (label.getStdString().starts_with(cs_emotePopupDomain))
		m_emotePopupWindow->processUiEvent(label, value);
	else if (label == l.purchaseSingleAccessPlay)
	{
		// The turnstile's offer for hosting the dungeon the player is in, without a password.
		if (isExitReady())
			if (DungeonTable::Dungeon const * const dungeon = m_session->getDungeon())
				new PlatinumVendorWindow(m_staticData, m_session, PlatinumVendorTable::find(PlatinumVendorTable::getTurnstileDungeonKey()), *dungeon, std::string());
	}
	else if (getSuffix(label, cs_showStatusPage, suffix))
	{
		// The first part names the status page, and the remaining parts are joined back with ':'
		// as its argument. So "play|ShowStatusPage_skills:a:b" opens "skills" with "a:b".
		std::vector<std::string_view> const parts = split(suffix, ':');
		if (player && !parts.empty())
		{
			std::string rest;
			for (size_t index = 1; index < parts.size(); ++index)
				rest += (index > 1 ? ":" : "") + std::string(parts[index]);
			ShowStatusWindowEvent::fire(*player, std::string(parts[0]), rest, CrcString(), 0);
		}
	}
	else if (label == l.spendPoint)
	{
		// Attribute points take precedence: the inventory page opens while any remain, and the
		// skills page opens otherwise.
		if (player && (m_attributePoints > 0 || m_skillPoints > 0))
			m_owner.openStatusWindow(player, m_attributePoints > 0 ? "inventory" : "skills");
	}
	else if (label == l.toggleMinimap)
		GameWindow::setMinimapEnabled(!GameWindow::getMinimapEnabled());
	else if (getNumber(label, cs_partyStatus, number))
	{
		// The party is collected at the command, in collectPartyMembers' object-id order. A number
		// outside it does nothing.
		Party party;
		collectPartyMembers(party);
		if (number >= 0 && number < static_cast<int32>(party.size()))
			m_owner.openStatusWindow(party[static_cast<size_t>(number)], "inspect_avatar");
	}
	else if (label == l.exit)
	{
		// Sends the town entry with the dungeon's category, or an empty category without a
		// dungeon. Nothing goes out before the zone is completed or without a connection.
		if (m_session->isZoneCompleted() && connection)
		{
			DungeonTable::Dungeon const * const dungeon = m_session->getDungeon();
			connection->send(EnterTowneMessage(dungeon ? dungeon->getCategoryName() : CrcString()));
		}
	}
	else if (label == l.continueLabel)
	{
		// Continue sends false and replay sends true in the same follow-up message; only continue
		// also needs a follow-up dungeon.
		if (m_session->isZoneCompleted() && m_session->hasFollowupDungeon() && connection)
			connection->send(ContinueToFollowupDungeonMessage(false));
	}
	else if (label == l.autoEnterGameWhenValid)
		m_autoEnterArmed = true;
	else if (label == l.replay)
	{
		if (m_session->isZoneCompleted() && connection)
			connection->send(ContinueToFollowupDungeonMessage(true));
	}
	else if (label == l.join)
		m_owner.openLobbyJoinWindow(0);
	else if (label == l.showChatPopup)
		m_chatPopupVisible = !m_chatPopupVisible;
	else if (label == l.customChat)
	{
		// The command toggles the entry. Closing goes through deactivate, so the helpers' closing
		// hooks run as well.
		if (m_chatEntryOpen)
			deactivate();
		else
			openChatEntry(std::string());
	}
	else if (label == l.showEmotePopup)
		m_emotePopupVisible = !m_emotePopupVisible;
	else if (label == l.standingPageUp)
	{
		// Paging stops at page 0 going up and at the last computed page going down.
		if (m_standingsPage > 0)
			--m_standingsPage;
	}
	else if (label == l.standingPageDown)
	{
		if (!m_session->getZoneStatusEntries().empty() && m_standingsPage < getLastStandingsPage())
			++m_standingsPage;
	}
	else if (getNumber(label, cs_selectStanding, number))
	{
		// The selection is stored as the absolute row index, not the label's number, and only an
		// existing row can be selected.
		int32 const index = getStandingIndex(number);
		if (index >= 0 && index < static_cast<int32>(m_session->getZoneStatusEntries().size()))
			m_selectedStanding = index;
	}
	else if (getSuffix(label, cs_removeZoneFlag, suffix))
		m_session->removeZoneFlag(crcOf(suffix));
	else if (label == l.exitToLobbyMain)
		m_owner.leaveDungeon();
	else if (getSuffix(label, cs_closePopupsOrToggleState, suffix))
	{
		// When any pop-up is shown, one command hides chat, conversation and emote at once and
		// asks the bark pop-up to close. Otherwise, outside a cutscene, each ';'-separated state
		// name in the rest of the label flips: 0 becomes 1, and any other index becomes 0.
		if (m_chatPopupVisible || m_barkPopupVisible || m_conversationPopupVisible || m_emotePopupVisible)
		{
			m_chatPopupVisible = false;
			m_conversationPopupVisible = false;
			m_emotePopupVisible = false;
			m_barkPopupCloseRequested = true;
		}
		else if (!m_session->getCutscene())
			for (std::string_view const state : split(suffix, ';'))
			{
				CrcString const name(std::string(state).c_str());
				UiStateRegistry::setStateIndex(name, UiStateRegistry::getStateIndex(name) == 0 ? 1 : 0);
			}
	}
	else
		UiParameterInterface::processUiEvent(label, value);
}

// ----------------------------------------------------------------------

void HudWindow::collectAbilityEffectIcons(Object * const object, Icons & icons)
{
	// Cleared first, so a missing object leaves an empty list rather than the previous one.
	icons.clear();
	if (!object)
		return;
	std::vector<std::shared_ptr<AbilityEffect>> effects;
	GetAbilityEffectsQuery::ask(*object, effects, false);
	for (std::shared_ptr<AbilityEffect> const & effect : effects)
	{
		std::shared_ptr<UiImage const> const icon = effect ? getAbilityEffectIcon(effect->getTemplate()) : nullptr;
		// Two effects of the same template add its icon once. The linear search keeps the order of
		// first appearance.
		if (icon && std::find(icons.begin(), icons.end(), icon) == icons.end())
			icons.push_back(icon);
	}
}

std::shared_ptr<UiImage const> HudWindow::getAbilityEffectIcon(std::shared_ptr<AbilityEffectTemplate const> const & effectTemplate)
{
	if (!effectTemplate || !effectTemplate->isVisible() || effectTemplate->getIcon().isEmpty())
		return nullptr;
	// operator[] makes an entry for every visible template that names an icon. A failed fetch
	// leaves the entry empty, so the fetch is tried again on the next call.
	std::shared_ptr<UiImage const> & cached = m_abilityEffectIconCache[effectTemplate];
	if (!cached)
		if (std::shared_ptr<Icon const> const icon = IconList::fetch(effectTemplate->getIcon()))
			cached = icon->getImage();
	return cached;
}
