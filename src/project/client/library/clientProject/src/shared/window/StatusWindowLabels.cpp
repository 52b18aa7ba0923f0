/*
 * Answers the status screen's UI labels and carries out its commands for StatusWindow. Each getter
 * compares the label with string constants in a fixed order, and the first match answers. Exact
 * labels are CrcString constants compared whole. Prefix labels are plain C strings matched by
 * statusLabelAfterPrefix, and the text after the prefix becomes the argument: page names, an
 * index, or a chat command. getBoolean, getInteger and getString ask the statistics helpers in
 * StatusWindowStatistics.cpp partway down their chains. All four getters and processUiEvent fall
 * back to UiParameterInterface for labels they do not know. Commands send messages on the
 * session's zone connection, switch or open windows, or ask the platform for text input whose
 * callback sends the result.
 */
#include "shared/window/StatusWindow.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/AccountModifyUiHelper.h"
#include "shared/ui/AccountRegisterUiHelper.h"
#include "shared/ui/InventoryUiHelper.h"
#include "shared/ui/scene/UiScene.h"
#include "shared/window/DealOfTheDayWindow.h"
#include "shared/window/DebugMenuWindow.h"
#include "shared/window/LeaderboardWindow.h"
#include "shared/utility/PlatinumVendorTable.h"
#include "shared/window/PlatinumVendorWindow.h"
#include "shared/ui/InventoryUiHelper.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/dungeon/DungeonTable.h"
#include "shared/inventory/Item.h"
#include "shared/message/ChatMessages.h"
#include "shared/message/DungeonMessages.h"
#include "shared/message/ItemMessages.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/statistic/StatisticData.h"
#include "shared/player/statistic/StatisticEvents.h"
#include "shared/player/statistic/StatisticMessages.h"

#include "shared/core/StringUtilities.h"
#include "shared/object/Object.h"

#include <cstring>
#include <string>
#include <vector>

namespace StatusWindowLabelsNamespace
{
	// The text after the prefix, or null when the label does not start with it.
	char const * statusLabelAfterPrefix(CrcString const & label, char const * const prefix)
	{
		// Only strlen(prefix) bytes are compared. For example, "status|isPage_stats" against
		// "status|isPage_" returns a pointer to "stats" inside the label's own text. A label equal
		// to the prefix returns an empty string, not null.
		size_t const length = std::strlen(prefix);
		return std::strncmp(label.getString(), prefix, length) == 0 ? label.getString() + length : nullptr;
	}

	// The CrcString constants are whole labels. The char const * constants among them are
	// prefixes, and the text that follows a prefix carries that label's argument.
	CrcString const cs_statusFromLobbyHost("status|fromLobbyHost");
	CrcString const cs_statusFromLobby("status|fromLobby");
	CrcString const cs_statusDealOfTheDayAvailable("status|dealOfTheDayAvailable");
	CrcString const cs_statusNexusEnabled("status|nexusEnabled");
	CrcString const cs_statusRespecAvailable("status|respecAvailable");
	// The text after this prefix holds one or more page names joined by "||", tested by
	// isStatusPageOneOf against m_pageName.
	char const * const cs_statusIsPage = "status|isPage_";
	CrcString const cs_statusIsHost("status|isHost");
	CrcString const cs_statusIsSinglePlayDungeon("status|isSinglePlayDungeon");
	CrcString const cs_statusAccountVerificationSupported("status|accountVerificationSupported");
	CrcString const cs_statusHasUnspentAttributePoints("status|hasUnspentAttributePoints");
	CrcString const cs_statusIncreaseStrength("status|increaseStrength");
	CrcString const cs_statusIncreaseDexterity("status|increaseDexterity");
	CrcString const cs_statusIncreaseIntelligence("status|increaseIntelligence");
	CrcString const cs_statusTargetIsLocalPlayer("status|targetIsLocalPlayer");
	CrcString const cs_statusSupportDebugOptions("status|supportDebugOptions");
	CrcString const cs_statusPluggedIn("status|pluggedIn");
	CrcString const cs_statusRespecPreviewMustPurchase("status|respecPreviewMustPurchase");
	CrcString const cs_statusRespecPreviewHasEnoughPlatinum("status|respecPreviewHasEnoughPlatinum");
	CrcString const cs_statusAvatarIsVisible("status|avatarIsVisible");
	CrcString const cs_statusKeyboardTitleActive("status|keyboardTitleActive");

	// These labels are answered by getFloat. The three experience labels share one
	// GetExperienceRatioQuery answer.
	CrcString const cs_statusExperienceRatio("status|experienceRatio");
	CrcString const cs_statusCurrentLevelExperience("status|currentLevelExperience");
	CrcString const cs_statusTotalLevelExperience("status|totalLevelExperience");
	CrcString const cs_statusBatteryLevel("status|batteryLevel");

	// These labels are answered through getBaseAttribute: the base statistic plus the points spent
	// on it.
	CrcString const cs_statusBaseDex("status|baseDex");
	CrcString const cs_statusBaseInt("status|baseInt");
	CrcString const cs_statusBaseStr("status|baseStr");

	// These are the integer labels answered by getInteger. Most read a query on the displayed or
	// local object and give 0 without one.
	CrcString const cs_statusAttributePoints("status|attributePoints");
	CrcString const cs_statusCash("status|cash");
	CrcString const cs_statusDeaths("status|deaths");
	CrcString const cs_statusHealthPotions("status|healthPotions");
	CrcString const cs_statusKills("status|kills");
	CrcString const cs_statusLevel("status|level");
	CrcString const cs_statusManaPotions("status|manaPotions");
	CrcString const cs_statusPlatinumTotalReceived("status|platinumTotalReceived");
	CrcString const cs_statusPlatinumTotalSpent("status|platinumTotalSpent");
	CrcString const cs_statusPlatinum("status|platinum");
	CrcString const cs_statusCtfDeaths("status|ctfDeaths");
	CrcString const cs_statusCtfGoals("status|ctfGoals");
	CrcString const cs_statusCtfKills("status|ctfKills");
	CrcString const cs_statusDmDeaths("status|dmDeaths");
	CrcString const cs_statusDmKills("status|dmKills");
	CrcString const cs_statusRespecCountAvailable("status|respecCountAvailable");
	CrcString const cs_statusRespecPreviewAvailableAttributePoints("status|respecPreviewAvailableAttributePoints");
	CrcString const cs_statusRespecPreviewRespecPlatinumCost("status|respecPreviewRespecPlatinumCost");
	CrcString const cs_statusAchievementPoints("status|achievementPoints");

	// These are the string labels answered by getString, which must return a reference that
	// outlives the call.
	CrcString const cs_statusAccountName("status|accountName");
	CrcString const cs_statusCharacterName("status|characterName");
	CrcString const cs_statusName("status|name");
	// The text after this prefix is an attribute build index, read with StringUtilities::toInt.
	char const * const cs_statusAttributeBuildName = "status|attributeBuildName_";
	CrcString const cs_statusKeyboardTitle("status|keyboardTitle");
	char const * const cs_statusLoadoutName = "status|loadoutName_";
	CrcString const cs_statusAccountCreationTime("status|accountCreationTime");

	// These labels are commands handled by processUiEvent rather than values.
	CrcString const cs_statusBack("status|Back");
	CrcString const cs_statusClose("status|Close");
	// The text after this prefix is sent unchanged as chat text, so "status|Command:/who" sends
	// "/who".
	char const * const cs_statusCommand = "status|Command:";
	char const * const cs_statusCommandWithKeyboard = "status|CommandWithKeyboard:";
	// The displayed object's name is appended after the command text, separated by a space.
	char const * const cs_statusTargetCommand = "status|TargetCommand:";
	char const * const cs_statusTargetCommandWithKeyboard = "status|TargetCommandWithKeyboard:";
	CrcString const cs_statusTell("status|Tell");
	CrcString const cs_statusGive("status|Give");
	char const * const cs_statusSwitchPage = "status|SwitchPage_";
	char const * const cs_statusSwitchToStatusPage = "status|SwitchToStatusPage_";
	char const * const cs_statusShowStatusPage = "status|ShowStatusPage_";
	CrcString const cs_statusMenuQuit("status|MenuQuit");
	CrcString const cs_statusMenuDebug("status|MenuDebug");
	CrcString const cs_statusMenuLeaderboard("status|MenuLeaderboard");
	char const * const cs_statusLoadLoadout = "status|LoadLoadout_";
	char const * const cs_statusNameLoadout = "status|NameLoadout_";
	char const * const cs_statusSaveLoadout = "status|SaveLoadout_";
	CrcString const cs_statusRegisterAccount("status|RegisterAccount");
	CrcString const cs_statusModifyAccount("status|ModifyAccount");
	char const * const cs_statusAttributeBuildEditName = "status|AttributeBuildEditName_";
	char const * const cs_statusAttributeBuildSave = "status|AttributeBuildSave_";
	char const * const cs_statusEmail = "status|Email_";
	char const * const cs_statusShowPlatinumVendor = "status|ShowPlatinumVendor_";
	CrcString const cs_statusDealOfTheDay("status|DealOfTheDay");

	// This is the maximum length passed to ClientBridge::requestTextInput for both loadout names
	// and attribute build names.
	int32 const cs_statusNameMaximumLength = 15;

	// "tab:argument:...": the tab, and the pieces after it joined again.
	bool splitStatusPageText(std::string const & text, std::string & tab, std::string & argument)
	{
		std::vector<std::string> pieces;
		// For example, "inventory:a:b" splits into "inventory", "a" and "b". The tab is
		// "inventory" and the argument is "a:b", because the rest is joined again with ":".
		StringUtilities::split(text, ":", pieces);
		// The function fails only when the split yields no pieces. A single piece gives that tab
		// and an empty argument.
		if (pieces.empty())
			return false;
		tab = pieces.front();
		pieces.erase(pieces.begin());
		argument = StringUtilities::join(pieces, ":");
		return true;
	}

	// True when the page's name is one of the "||"-separated names.
	bool isStatusPageOneOf(std::string const & names, std::string const & pageName)
	{
		std::vector<std::string> pieces;
		// For example, "inventory||stats" matches the page names "inventory" and "stats".
		StringUtilities::split(names, "||", pieces);
		for (std::string const & piece : pieces)
			if (piece == pageName)
				return true;
		// This final whole-text comparison also covers a split that returns no pieces.
		return names == pageName;
	}
}

using namespace StatusWindowLabelsNamespace;

// Order matters here. getStatisticsBoolean is asked only after every label above it fails, and the
// respec preview labels below are reached only when it declines.
bool StatusWindow::getBoolean(CrcString const & label)
{
	// m_returnWindow holds the name of the window to return to. It is empty when the screen was
	// not opened from a lobby.
	if (label == cs_statusFromLobbyHost)
		return m_returnWindow == "lobby_host";
	if (label == cs_statusFromLobby)
		return !m_returnWindow.empty();
	if (label == cs_statusDealOfTheDayAvailable)
		return m_session->hasDealOfTheDay();
	if (label == cs_statusNexusEnabled)
		return ClientGameConfig::getNexusEnabled();
	if (label == cs_statusRespecAvailable)
		return m_session->getRespecCountAvailable() > 0;
	// The names after the prefix are tested against the current page, for example
	// "status|isPage_inventory||stats".
	if (char const * const names = statusLabelAfterPrefix(label, cs_statusIsPage))
		return isStatusPageOneOf(names, m_pageName);
	if (label == cs_statusIsHost)
		return m_session->isHost();
	// The dungeon may be null, so the dungeon is checked before it is dereferenced.
	if (label == cs_statusIsSinglePlayDungeon)
		return m_session->getDungeon() && m_session->getDungeon()->isPurchaseRequired();
	if (label == cs_statusAccountVerificationSupported)
		return SharedGameConfig::isAccountVerificationSupported();
	// The three increase labels answer the same test, so their buttons show only while
	// m_unspentAttributePoints, refreshed by updateStatistics, is above 0.
	if (label == cs_statusHasUnspentAttributePoints || label == cs_statusIncreaseStrength || label == cs_statusIncreaseDexterity || label == cs_statusIncreaseIntelligence)
		return m_unspentAttributePoints > 0;
	// With no displayed object this is false, even if the player pointer is also null.
	if (label == cs_statusTargetIsLocalPlayer)
		return m_object && m_object == m_session->getPlayer();
	// Both the admin flag and the debug-options setting must be on.
	if (label == cs_statusSupportDebugOptions)
		return GameWindow::isAdmin() && GameWindow::getSupportDebugOptions();
	if (label == cs_statusPluggedIn)
		return ClientBridge::isOnExternalPower();
	// The statistics helper writes the answer only when it returns true.
	bool statisticsAnswer = false;
	if (getStatisticsBoolean(label, statisticsAnswer))
		return statisticsAnswer;
	// True only when platinum is short of the respec cost and no free respec is left. For example,
	// with cost 50, platinum 30 and a count of 0 this is true; with a count of 1 it is false.
	if (label == cs_statusRespecPreviewMustPurchase)
		return m_session->getPlatinumAvailable() < SharedGameConfig::getRespecAttributePointsPlatinumCost() && m_session->getRespecCountAvailable() < 1;
	if (label == cs_statusRespecPreviewHasEnoughPlatinum)
		return SharedGameConfig::getRespecAttributePointsPlatinumCost() <= m_session->getPlatinumAvailable();
	// With no scene this is false.
	if (label == cs_statusAvatarIsVisible)
		return m_scene && m_scene->isFocusVisible();
	if (label == cs_statusKeyboardTitleActive)
		return !m_keyboardTitle.empty();
	return UiParameterInterface::getBoolean(label);
}

float StatusWindow::getFloat(CrcString const & label)
{
	if (label == cs_statusExperienceRatio || label == cs_statusCurrentLevelExperience || label == cs_statusTotalLevelExperience)
	{
		// Without a displayed object both parts are 0. The first part is the fraction of the level
		// done and the second is the level's total experience.
		GetExperienceRatioQuery::Ratio const ratio = m_object ? GetExperienceRatioQuery::ask(*m_object, GetExperienceRatioQuery::Ratio(0.0f, 0.0f)) : GetExperienceRatioQuery::Ratio(0.0f, 0.0f);
		if (label == cs_statusExperienceRatio)
			return ratio.first;
		// The current experience is rebuilt from the two parts. For example, a ratio of 0.25 and a
		// total of 400 give 100.
		return label == cs_statusCurrentLevelExperience ? ratio.first * ratio.second : ratio.second;
	}
	if (label == cs_statusBatteryLevel)
		return ClientBridge::getBatteryLevel();
	return UiParameterInterface::getFloat(label);
}

int32 StatusWindow::getInteger(CrcString const & label)
{
	// The local player supplies cash and potions. m_object is the displayed object, which supplies
	// kills, deaths, level and similar values. Either may be null.
	Object * const player = m_session->getPlayer().get();
	if (label == cs_statusBaseDex || label == cs_statusBaseInt || label == cs_statusBaseStr)
		return getBaseAttribute(label == cs_statusBaseStr ? StatisticData::cms_strength : label == cs_statusBaseDex ? StatisticData::cms_dexterity : StatisticData::cms_intelligence);
	if (label == cs_statusAttributePoints)
		return m_unspentAttributePoints;
	if (label == cs_statusCash)
		return player ? GetCashQuery::ask(*player, 0) : 0;
	if (label == cs_statusDeaths)
		return m_object ? GetDeathsQuery::ask(*m_object, 0) : 0;
	if (label == cs_statusHealthPotions)
		return player ? GetHealthPotionsQuery::ask(*player, 0) : 0;
	if (label == cs_statusKills)
		return m_object ? GetKillsQuery::ask(*m_object, 0) : 0;
	// The level defaults to 1, not 0, when there is no displayed object.
	if (label == cs_statusLevel)
		return m_object ? GetLevelQuery::query(*m_object, 1) : 1;
	if (label == cs_statusManaPotions)
		return player ? GetManaPotionsQuery::ask(*player, 0) : 0;
	if (label == cs_statusPlatinumTotalReceived)
		return static_cast<int32>(m_session->getPlatinumTotalReceived());
	if (label == cs_statusPlatinumTotalSpent)
		return static_cast<int32>(m_session->getPlatinumTotalSpent());
	if (label == cs_statusPlatinum)
		return static_cast<int32>(m_session->getPlatinumTotalReceived() - m_session->getPlatinumTotalSpent());
	if (label == cs_statusCtfDeaths)
		return m_object ? GetCtfDeathsQuery::ask(*m_object, 0) : 0;
	if (label == cs_statusCtfGoals)
		return m_object ? GetCtfGoalsQuery::ask(*m_object, 0) : 0;
	if (label == cs_statusCtfKills)
		return m_object ? GetCtfKillsQuery::ask(*m_object, 0) : 0;
	if (label == cs_statusDmDeaths)
		return m_object ? GetDmDeathsQuery::ask(*m_object, 0) : 0;
	if (label == cs_statusDmKills)
		return m_object ? GetDmKillsQuery::ask(*m_object, 0) : 0;
	if (label == cs_statusRespecCountAvailable)
		return m_session->getRespecCountAvailable();
	if (label == cs_statusRespecPreviewAvailableAttributePoints)
		return m_respecAvailablePoints;
	int32 statisticsAnswer = 0;
	// The respec preview's per-attribute values are answered inside getStatisticsInteger.
	if (getStatisticsInteger(label, statisticsAnswer))
		return statisticsAnswer;
	if (label == cs_statusRespecPreviewRespecPlatinumCost)
		return SharedGameConfig::getRespecAttributePointsPlatinumCost();
	if (label == cs_statusAchievementPoints)
		return m_object ? GetAchievementPointsQuery::ask(*m_object, 0) : 0;
	return UiParameterInterface::getInteger(label);
}

std::string const & StatusWindow::getString(CrcString const & label)
{
	// Every branch returns storage that outlives the call: a member, a static, or a reference from
	// another object.
	if (label == cs_statusAccountName)
		return GameWindow::getAccountName();
	if (label == cs_statusCharacterName || label == cs_statusName)
		return getObjectName();
	// findStatisticText returns the text member that updateStatistics last wrote for a statistic
	// label.
	if (std::string const * const text = findStatisticText(label))
		return *text;
	if (char const * const number = statusLabelAfterPrefix(label, cs_statusAttributeBuildName))
	{
		// m_labelText is reused for each build-name query, so a returned reference stays valid
		// only until the next such query. Clearing it first makes a missing player give an empty
		// name.
		m_labelText.clear();
		if (std::shared_ptr<Object> const & player = m_session->getPlayer())
			m_labelText = GetAttributeBuildNameQuery::ask(*player, StringUtilities::toInt(number));
		return m_labelText;
	}
	if (label == cs_statusKeyboardTitle)
		return m_keyboardTitle;
	if (char const * const loadout = statusLabelAfterPrefix(label, cs_statusLoadoutName))
	{
		// This static empty string lets a missing inventory still return a reference.
		static std::string const s_none;
		return m_playerInventory ? m_playerInventory->getLoadoutName(StringUtilities::toInt(loadout)) : s_none;
	}
	if (label == cs_statusAccountCreationTime)
		return m_session->getAccountTimestampText();
	return UiParameterInterface::getString(label);
}

int32 StatusWindow::getBaseAttribute(int const statistic) const
{
	if (!m_object)
		return 0;
	// The array is indexed by the three attribute constants, so statistic must be one of them.
	int32 spent[3] = {0, 0, 0};
	GetSpentAttributePointsEvent::fire(*m_object, spent[StatisticData::cms_strength], spent[StatisticData::cms_dexterity], spent[StatisticData::cms_intelligence]);
	// The result is the base statistic plus the points spent on it. For example, a base strength
	// of 10 with 4 points spent gives 14; the base value is truncated by the cast.
	return static_cast<int32>(GetBaseStatisticDataQuery::ask(*m_object, StatisticData::ms_zero).getStatistic(statistic)) + spent[statistic];
}

std::string const & StatusWindow::getObjectName() const
{
	// The static empty string is both the query's default and the answer when there is no
	// displayed object.
	static std::string const s_none;
	return m_object ? GetNameQuery::query(*m_object, s_none) : s_none;
}

// ----------------------------------------------------------------------

void StatusWindow::processUiEvent(CrcString const & label, float const value)
{
	// These are read once per event. The zone connection may be null, so each send below checks it
	// first.
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	ZoneConnection * const zone = m_session->getZoneConnection().get();
	if (label == cs_statusBack)
	{
		// goBack returning false means there is no earlier page, so the window closes instead.
		if (!goBack())
			close();
	}
	else if (label == cs_statusClose)
		close();
	else if (char const * const text = statusLabelAfterPrefix(label, cs_statusCommand))
	{
		// Without a zone connection the chat command is dropped silently.
		if (zone)
			zone->send(ChatFromClientMessage(text));
	}
	else if (char const * const prefix = statusLabelAfterPrefix(label, cs_statusCommandWithKeyboard))
		requestCommandText(prefix, std::string());
	else if (char const * const command = statusLabelAfterPrefix(label, cs_statusTargetCommand))
	{
		std::string const & name = getObjectName();
		// For example, "status|TargetCommand:/invite" with the displayed name "Name" sends
		// "/invite Name". Nothing is sent without a name.
		if (!name.empty() && zone)
			zone->send(ChatFromClientMessage(std::string(command) + " " + name));
	}
	else if (char const * const targetPrefix = statusLabelAfterPrefix(label, cs_statusTargetCommandWithKeyboard))
		requestCommandText(targetPrefix, getObjectName());
	else if (label == cs_statusTell)
	{
		// The text entry opens prefilled with "/tell" and the displayed object's name, and only
		// when a name exists.
		if (!getObjectName().empty())
			requestCommandText("/tell", getObjectName());
	}
	else if (label == cs_statusGive)
		give();
	else if (char const * const page = statusLabelAfterPrefix(label, cs_statusSwitchPage))
	{
		// The inventory selection is cleared after the switch, so a selection is not carried onto
		// the new page.
		switchPage(page);
		m_inventoryUiHelper->clearSelection();
	}
	else if (char const * const statusPage = statusLabelAfterPrefix(label, cs_statusSwitchToStatusPage))
		openStatusPage(statusPage);
	else if (char const * const shownPage = statusLabelAfterPrefix(label, cs_statusShowStatusPage))
		showStatusPage(shownPage);
	else if (label == cs_statusIncreaseStrength || label == cs_statusIncreaseDexterity || label == cs_statusIncreaseIntelligence)
	{
		// The message carries 0, 1 or 2 for strength, dexterity or intelligence. It is sent only
		// while a point is unspent and a displayed object and zone exist.
		if (m_unspentAttributePoints >= 1 && m_object && zone)
			zone->send(SpendAttributePointMessage(static_cast<uint32>(m_object->getNetworkId()), label == cs_statusIncreaseStrength ? 0 : label == cs_statusIncreaseDexterity ? 1 : 2));
	}
	else if (label == cs_statusMenuQuit)
	{
		// Quitting does nothing while a transition is in progress. Otherwise the dungeon is left
		// first, when a zone instance is active, and then the default window opens.
		if (isTransitioning())
			return;
		if (m_session->getZoneInstanceId().isValid() && zone)
			zone->send(LeaveDungeonMessage());
		openDefaultWindow(m_staticData, m_session);
	}
	else if (label == cs_statusMenuDebug)
	{
		// The debug and leaderboard windows carry m_returnWindow, and the leaderboard also carries
		// the current page, so that they can lead back.
		if (!isTransitioning())
			transition(new DebugMenuWindow(m_staticData, m_session, m_returnWindow));
	}
	else if (label == cs_statusMenuLeaderboard)
	{
		if (!isTransitioning())
			transition(new LeaderboardWindow(m_staticData, m_session, m_pageName, m_returnWindow));
	}
	else if (char const * const load = statusLabelAfterPrefix(label, cs_statusLoadLoadout))
	{
		// The selection is cleared only when the load message is actually sent.
		if (player && zone)
		{
			zone->send(LoadoutLoadMessage(StringUtilities::toInt(load)));
			m_inventoryUiHelper->clearSelection();
		}
	}
	else if (char const * const loadout = statusLabelAfterPrefix(label, cs_statusNameLoadout))
	{
		// m_textEntryOpen allows only one text entry at a time. onLoadoutName clears it when the
		// entry returns.
		if (!player || m_textEntryOpen)
			return;
		m_textEntryOpen = true;
		// The index is stored because the callback receives only the entered text.
		m_loadoutIndex = StringUtilities::toInt(loadout);
		std::string const name = m_playerInventory ? m_playerInventory->getLoadoutName(m_loadoutIndex) : std::string();
		// The entry opens prefilled with the current loadout name, or empty without an inventory.
		ClientBridge::requestTextInput(0, name, ClientGameConfig::getPromptText("enterLoadoutNameText"), cs_statusNameMaximumLength, false, ClientBridge::TextCallback(this, &StatusWindow::onLoadoutName));
	}
	else if (char const * const save = statusLabelAfterPrefix(label, cs_statusSaveLoadout))
	{
		if (player && zone)
			zone->send(LoadoutSaveMessage(StringUtilities::toInt(save)));
	}
	else if (label == cs_statusRegisterAccount)
	{
		// Registering is offered only to trial accounts, and modifying only to non-trial ones.
		if (GameWindow::isTrialAccount())
			switchPage(AccountRegisterUiHelper::cms_pageName.getString());
	}
	else if (label == cs_statusModifyAccount)
	{
		if (!GameWindow::isTrialAccount())
			switchPage(AccountModifyUiHelper::cms_pageName.getString());
	}
	else if (processStatisticsCommand(label))
	{
		// The respec preview's commands and the loading of builds.
	}
	else if (char const * const edit = statusLabelAfterPrefix(label, cs_statusAttributeBuildEditName))
	{
		// This uses the same single-entry guard as loadout naming; onAttributeBuildName clears it.
		if (!player || m_textEntryOpen)
			return;
		m_textEntryOpen = true;
		m_attributeBuildIndex = StringUtilities::toInt(edit);
		ClientBridge::requestTextInput(0, GetAttributeBuildNameQuery::ask(*player, m_attributeBuildIndex), ClientGameConfig::getPromptText("enterAttributeBuildNameText"), cs_statusNameMaximumLength, false, ClientBridge::TextCallback(this, &StatusWindow::onAttributeBuildName));
	}
	else if (char const * const build = statusLabelAfterPrefix(label, cs_statusAttributeBuildSave))
	{
		// A build is saved from the preview's current attribute values, not from the points
		// actually spent.
		if (player && zone)
			zone->send(SaveAttributeBuildMessage(StringUtilities::toInt(build), m_respecStrength, m_respecDexterity, m_respecIntelligence));
	}
	else if (char const * const key = statusLabelAfterPrefix(label, cs_statusEmail))
		sendEmail(CrcString(key));
	else if (label == cs_statusAvatarIsVisible)
	{
		// This toggles whether the scene's focus is shown.
		if (m_scene)
			m_scene->setFocusVisible(!m_scene->isFocusVisible());
	}
	else if (char const * const vendor = statusLabelAfterPrefix(label, cs_statusShowPlatinumVendor))
		// An overlay over the screen: it adds itself to the window manager.
		new PlatinumVendorWindow(m_staticData, m_session, PlatinumVendorTable::find(CrcString(vendor)));
	else if (label == cs_statusDealOfTheDay)
	{
		// A new deal window is refused while transitioning, when the feature is disabled, when
		// there is no deal, or when one is already open.
		if (isTransitioning() || !DealOfTheDayWindow::isEnabled() || !m_session->hasDealOfTheDay() || DealOfTheDayWindow::isOpen())
			return;
		// open may return null, in which case no transition starts.
		if (Window * const deal = DealOfTheDayWindow::open(m_staticData, m_session, 0, m_returnWindow))
			transition(deal);
	}
	else
		UiParameterInterface::processUiEvent(label, value);
}

void StatusWindow::give()
{
	// Giving is refused with no displayed object, when the displayed object is the local player,
	// or while another request is pending.
	if (!m_object || m_object == m_session->getPlayer() || m_requestState != RS_none)
		return;
	std::shared_ptr<Item const> const item = m_inventoryUiHelper->getSelectedItem();
	if (!item || !m_session->getZoneConnection())
		return;
	// m_requestState is set to RS_give before sending, so a second give is refused until something
	// resets the state.
	m_requestState = RS_give;
	m_session->getZoneConnection()->send(ItemGiveRequestMessage(static_cast<uint32>(m_object->getNetworkId()), item->getId()));
	// The selection is cleared so the given item is not offered again.
	m_inventoryUiHelper->clearSelection();
}

void StatusWindow::openStatusPage(std::string const & text)
{
	GameWindow::openStatusPage(m_staticData, m_session, text, m_returnWindow);
}

void StatusWindow::showStatusPage(std::string const & text)
{
	// For example, "inventory:x" fires ShowStatusWindowEvent on the local player with the tab
	// "inventory" and the argument "x".
	std::string tab;
	std::string argument;
	if (std::shared_ptr<Object> const & player = m_session->getPlayer())
		if (splitStatusPageText(text, tab, argument))
			ShowStatusWindowEvent::fire(*player, tab, argument, CrcString(), 0);
}

void StatusWindow::onAttributeBuildName(std::string const & text)
{
	// The flag is cleared before sending, so another entry can open even when no connection exists
	// to carry the name.
	m_textEntryOpen = false;
	if (m_session->getZoneConnection())
		m_session->getZoneConnection()->send(SetAttributeBuildNameMessage(m_attributeBuildIndex, text));
}

void StatusWindow::onLoadoutName(std::string const & text)
{
	// The loadout index stored when the entry opened picks the loadout that is renamed.
	m_textEntryOpen = false;
	if (m_session->getZoneConnection())
		m_session->getZoneConnection()->send(LoadoutNameMessage(m_loadoutIndex, text));
}

void StatusWindow::sendEmail(CrcString const & key)
{
	// The prepared email for the key is sent with the displayed object's name, which may be empty.
	sendPreparedEmail(*m_session, key, getObjectName());
}
