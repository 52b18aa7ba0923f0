// The join window's own labels and commands, those of the domain "join".
#include "shared/window/lobby/LobbyJoinWindow.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/game/DungeonAccess.h"
#include "shared/game/DynamicData.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/utility/PlatinumVendorTable.h"
#include "shared/window/lobby/LobbyHostWindow.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/dungeon/DungeonTable.h"

#include "shared/userInterface/UiImage.h"

#include <string_view>

namespace LobbyJoinWindowLabelsNamespace
{
	// The labels the join window compares against. In each array, a label's position is the value
	// it stands for. In sorts it is the sort order, in gameTypes the filter game type, and in
	// accessKinds the selected access minus one.
	struct JoinLabels
	{
		CrcString ignoreLocked{"join|ignoreLocked"};
		// For example "join|sortLevelAscending" sits at index 2. It reads true while m_sortOrder
		// is 2, and clicking it sets m_sortOrder to 2.
		CrcString sorts[6] = {CrcString("join|sortNameAscending"), CrcString("join|sortNameDescending"), CrcString("join|sortLevelAscending"), CrcString("join|sortLevelDescending"),
			CrcString("join|sortCampaignAscending"), CrcString("join|sortCampaignDescending")};
		// Index 0, "join|gameTypeAll", is also the type that the clear-filter command restores.
		CrcString gameTypes[4] = {CrcString("join|gameTypeAll"), CrcString("join|gameTypePvp"), CrcString("join|gameTypePve"), CrcString("join|gameTypeTowne")};
		CrcString gameSelected{"join|gameSelected"};
		CrcString gameCanPageDown{"join|gameCanPageDown"};
		CrcString gameCanPageUp{"join|gameCanPageUp"};
		// Kind k matches when getSelectedAccess() is k + 1. So
		// "join|isPurchaseTurnstileAccessCategory" (index 2) is true for access 3, and an access
		// of 0 matches no entry.
		CrcString accessKinds[5] = {CrcString("join|isCreateAccessCategory"), CrcString("join|isCreateTurnstileAccessCategory"), CrcString("join|isPurchaseTurnstileAccessCategory"),
			CrcString("join|isPurchaseIgnoreLevelRestrictionAccessCategory"), CrcString("join|isPurchasePermanentAccessCategory")};
		CrcString showPassword{"join|showPassword"};
		CrcString gameCount{"join|gameCount"};
		CrcString gameIndex{"join|gameIndex"};
		CrcString selectedDungeonIcon{"join|selectedDungeonIcon"};
		CrcString nameFilter{"join|nameFilter"};
		CrcString minLevelFilter{"join|minLevelFilter"};
		CrcString maxLevelFilter{"join|maxLevelFilter"};
		CrcString campaignFilter{"join|campaignFilter"};
		CrcString password{"join|password"};
		CrcString selectedCampaignName{"join|selectedCampaignName"};
		CrcString selectedDungeonName{"join|selectedDungeonName"};

		// From here on the labels are commands, handled only in processUiEvent. Some labels above
		// (ignoreLocked, the sorts and the game types) serve both as readouts and as commands.
		CrcString clearFilter{"join|ClearFilter"};
		CrcString back{"join|Back"};
		CrcString refresh{"join|Refresh"};
		CrcString enterGamePassword{"join|EnterGamePassword"};
		CrcString purchase{"join|Purchase"};
		CrcString purchaseSingleAccessPlay{"join|SelectedGamePurchaseSingleAccessPlay"};
		CrcString purchaseIgnoreLevel{"join|SelectedGamePurchaseIgnoreLevelRestrictionAccessPlay"};
		CrcString host{"join|Host"};
		CrcString join{"join|Join"};
		CrcString gamePageDown{"join|GamePageDown"};
		CrcString gamePageUp{"join|GamePageUp"};
		CrcString filterGameName{"join|FilterGameName"};
		CrcString filterMinLevel{"join|FilterMinLevel"};
		CrcString filterMaxLevel{"join|FilterMaxLevel"};
		CrcString filterCampaign{"join|FilterCampaign"};
	};

	// The function-local static is built once, on the first call. Every later lookup compares
	// against the same CrcString objects instead of building them again.
	JoinLabels const & getJoinLabels()
	{
		static JoinLabels const labels;
		return labels;
	}

	// The per-row prefixes. UiHelperLabels::readIndex matches a label against one of them and
	// yields the slot number that getSlotGame or getSlotIndex then turns into a game.
	std::string_view const cs_joinGameIsPurchasable = "join|gameIsPurchasable_";
	std::string_view const cs_joinGameAvailable = "join|gameAvailable_";
	std::string_view const cs_joinGameSelected = "join|gameSelected_";
	std::string_view const cs_joinGameHasPassword = "join|gameHasPassword_";
	std::string_view const cs_joinGameExists = "join|gameExists_";
	std::string_view const cs_joinGamePopulation = "join|gamePopulation_";
	std::string_view const cs_joinGameLevel = "join|gameLevel_";
	std::string_view const cs_joinGameCompletionRatio = "join|gameCompletionRatio_";
	std::string_view const cs_joinGameName = "join|gameName_";
	std::string_view const cs_joinGameId = "join|gameId_";
	std::string_view const cs_joinGameCampaign = "join|gameCampaign_";
	std::string_view const cs_joinGameDungeon = "join|gameDungeon_";
	std::string_view const cs_joinGameRegionalLocation = "join|gameRegionalLocation_";
	std::string_view const cs_joinSelectedDungeonDescription = "join|selectedDungeonDescription_";
	// These two are commands. The tail after the status-page prefix is passed on as text through
	// getTail, not read as a slot number.
	std::string_view const cs_joinSelectGame = "join|SelectGame_";
	std::string_view const cs_joinSwitchToStatusPage = "join|SwitchToStatusPage_";

	// The level filters' entry: three characters on the numbers-and-punctuation keyboard.
	int32 const cs_joinLevelEntryLength = 3;

	// Returns a reference to one of its two arguments. A caller must copy the result, as answer()
	// does, or pass only arguments that outlive the call.
	std::string const & orPlaceholder(std::string const & value, std::string const & placeholder)
	{
		return value.empty() ? placeholder : value;
	}

	// The instance's dungeon id, cast to uint32, is the key into DungeonTable. The result is a
	// reference held by the table.
	DungeonTable::Dungeon const & dungeonOf(JoinableDungeon const & game)
	{
		return DungeonTable::getDungeon(static_cast<uint32>(game.getInstance().getDungeonId()));
	}
}

using namespace LobbyJoinWindowLabelsNamespace;

// Lets getString return a reference to a value it has just computed. The text lives in m_answer
// until the next call to answer() overwrites it, so a caller must read or copy the result before
// asking for another string.
std::string const & LobbyJoinWindow::answer(std::string const & text)
{
	m_answer = text;
	return m_answer;
}

// Tests run in order and the first match decides. A label that none of them matches goes to the
// base class.
bool LobbyJoinWindow::getBoolean(CrcString const & label)
{
	JoinLabels const & l = getJoinLabels();
	if (label == l.ignoreLocked)
		return getFilterIgnoreLocked();
	for (int32 order = 0; order < 6; ++order)
		if (label == l.sorts[order])
			return m_sortOrder == order;
	for (int32 type = 0; type < 4; ++type)
		if (label == l.gameTypes[type])
			return getFilterGameType() == type;
	if (label == l.gameSelected)
		return getSelectedGame() != nullptr;
	int32 slot = 0;
	if (UiHelperLabels::readIndex(label, cs_joinGameIsPurchasable, slot))
	{
		JoinableDungeon const * const game = getSlotGame(slot);
		// A filled row counts as purchasable when its dungeon's category is locked for this
		// session. An empty row reads false.
		return game && DungeonAccess::isCategoryLocked(*m_session, dungeonOf(*game));
	}
	// The "available" and "exists" labels share one test: whether the row holds a game.
	if (UiHelperLabels::readIndex(label, cs_joinGameAvailable, slot) || UiHelperLabels::readIndex(label, cs_joinGameExists, slot))
		return getSlotGame(slot) != nullptr;
	if (UiHelperLabels::readIndex(label, cs_joinGameSelected, slot))
	{
		// The index >= 0 test keeps an empty row from reading as selected when m_selectedIndex
		// also holds a negative no-selection value.
		int32 const index = getSlotIndex(slot);
		return index >= 0 && index == m_selectedIndex;
	}
	if (label == l.gameCanPageDown)
		return canPageDown();
	// Paging up is possible from any page after the first, so page 0 reads false.
	if (label == l.gameCanPageUp)
		return m_pageNumber > 0;
	if (UiHelperLabels::readIndex(label, cs_joinGameHasPassword, slot))
	{
		JoinableDungeon const * const game = getSlotGame(slot);
		return game && game->getInstance().hasPassword();
	}
	for (int32 kind = 0; kind < 5; ++kind)
		if (label == l.accessKinds[kind])
			return getSelectedGame() && getSelectedAccess() == kind + 1;
	if (label == l.showPassword)
	{
		JoinableDungeon const * const game = getSelectedGame();
		int const access = getSelectedAccess();
		// The password field shows only when the selected game has a password and its access is
		// neither "purchase required" nor "level too low".
		return game && game->getInstance().hasPassword() && access != DungeonAccess::A_purchaseRequired && access != DungeonAccess::A_levelTooLow;
	}
	return UiParameterInterface::getBoolean(label);
}

float LobbyJoinWindow::getFloat(CrcString const & label)
{
	int32 slot = 0;
	if (UiHelperLabels::readIndex(label, cs_joinGameCompletionRatio, slot))
	{
		JoinableDungeon const * const game = getSlotGame(slot);
		// An empty row reads a ratio of 0.
		return game ? game->getCompletionRatio() : 0.0f;
	}
	return UiParameterInterface::getFloat(label);
}

int32 LobbyJoinWindow::getInteger(CrcString const & label)
{
	JoinLabels const & l = getJoinLabels();
	// The count is the whole list held in m_games, not just the rows on the current page.
	if (label == l.gameCount)
		return static_cast<int32>(m_games.size());
	if (label == l.gameIndex)
		return m_selectedIndex;
	int32 slot = 0;
	if (UiHelperLabels::readIndex(label, cs_joinGamePopulation, slot))
	{
		JoinableDungeon const * const game = getSlotGame(slot);
		return game ? static_cast<int32>(game->getPopulation()) : 0;
	}
	if (UiHelperLabels::readIndex(label, cs_joinGameLevel, slot))
	{
		JoinableDungeon const * const game = getSlotGame(slot);
		return game ? static_cast<int32>(game->getInstance().getLevel()) : 0;
	}
	return UiParameterInterface::getInteger(label);
}

std::shared_ptr<UiImage const> LobbyJoinWindow::getImage(CrcString const & label)
{
	if (label == getJoinLabels().selectedDungeonIcon)
		return m_selectedIcon;
	return UiParameterInterface::getImage(label);
}

std::string const & LobbyJoinWindow::getString(CrcString const & label)
{
	// The placeholders are static so that a reference to one of them stays valid after getString
	// returns, which the password branch relies on.
	static std::string const s_gameNamePlaceholder("<Game Name>");
	static std::string const s_minLevelPlaceholder("<Min Level>");
	static std::string const s_maxLevelPlaceholder("<Max Level>");
	static std::string const s_campaignPlaceholder("<Campaign>");
	static std::string const s_passwordPlaceholder("<Password>");
	JoinLabels const & l = getJoinLabels();
	if (label == l.nameFilter)
		return answer(orPlaceholder(getFilterGameName(), s_gameNamePlaceholder));
	if (label == l.minLevelFilter)
		return answer(orPlaceholder(getFilterMinimumLevel(), s_minLevelPlaceholder));
	if (label == l.maxLevelFilter)
		return answer(orPlaceholder(getFilterMaximumLevel(), s_maxLevelPlaceholder));
	if (label == l.campaignFilter)
		return answer(orPlaceholder(getFilterCampaign(), s_campaignPlaceholder));
	if (label == l.password)
		return orPlaceholder(m_password, s_passwordPlaceholder);
	int32 slot = 0;
	if (UiHelperLabels::readIndex(label, cs_joinGameName, slot))
	{
		// Another player's text: never markup.
		JoinableDungeon const * const game = getSlotGame(slot);
		return answer(game ? UiRenderer::makeMarkupSafe(game->getName()) : std::string());
	}
	if (UiHelperLabels::readIndex(label, cs_joinGameId, slot))
	{
		JoinableDungeon const * const game = getSlotGame(slot);
		if (!game)
			return answer(std::string());
		// Id texts are cached per instance id in m_gameIdTexts, each built once with
		// getString(true). The reference returned points into the map, so a later answer() call
		// does not overwrite it.
		UniqueId const & id = game->getInstance().getInstanceId();
		auto found = m_gameIdTexts.find(id);
		if (found == m_gameIdTexts.end())
			found = m_gameIdTexts.emplace(id, id.getString(true)).first;
		return found->second;
	}
	if (UiHelperLabels::readIndex(label, cs_joinGameCampaign, slot))
	{
		JoinableDungeon const * const game = getSlotGame(slot);
		return answer(game ? getCampaignName(*game) : std::string());
	}
	if (UiHelperLabels::readIndex(label, cs_joinGameDungeon, slot))
	{
		JoinableDungeon const * const game = getSlotGame(slot);
		return answer(game ? dungeonOf(*game).getDisplayName() : std::string());
	}
	if (UiHelperLabels::readIndex(label, cs_joinGameRegionalLocation, slot))
	{
		JoinableDungeon const * const game = getSlotGame(slot);
		// A region is looked up only for towne dungeons, by matching each configured region's CRC
		// against the game's region. A non-towne game, an empty row or no match gives the empty
		// string.
		if (game && dungeonOf(*game).isTowne())
			for (CrcString const & region : SharedGameConfig::getRegions())
				if (region.getCrc() == static_cast<uint32>(game->getRegion()))
					return answer(region.getStdString());
		return answer(std::string());
	}
	// The selected game is fetched once and used by the three branches that follow.
	JoinableDungeon const * const selected = getSelectedGame();
	if (label == l.selectedCampaignName)
		return answer(selected ? getCampaignName(*selected) : std::string());
	if (label == l.selectedDungeonName)
		return answer(selected ? dungeonOf(*selected).getDisplayName() : std::string());
	int32 line = 0;
	// Here the number after the prefix is a line of the selected dungeon's lobby description, not
	// a row. An index that isInList rejects, or no selected game, gives the empty string.
	if (UiHelperLabels::readIndex(label, cs_joinSelectedDungeonDescription, line))
	{
		if (!selected)
			return answer(std::string());
		std::vector<CrcString> const & lines = dungeonOf(*selected).getLobbyDescription();
		return answer(UiHelperLabels::isInList(line, lines.size()) ? lines[static_cast<size_t>(line)].getStdString() : std::string());
	}
	return UiParameterInterface::getString(label);
}

// ----------------------------------------------------------------------

void LobbyJoinWindow::processUiEvent(CrcString const & label, float const value)
{
	JoinLabels const & l = getJoinLabels();
	// Once the window is leaving, its own commands go nowhere.
	if (isTransitioning() && UiHelperLabels::hasPrefix(label, "join|"))
		return;
	for (int32 type = 0; type < 4; ++type)
		if (label == l.gameTypes[type])
		{
			// Changing a filter calls requestList. Changing the sort further down calls only
			// showList.
			setFilterGameType(type);
			requestList();
			return;
		}
	if (label == l.ignoreLocked)
	{
		setFilterIgnoreLocked(!getFilterIgnoreLocked());
		requestList();
		return;
	}
	if (label == l.clearFilter)
	{
		// Every filter returns to its cleared state: empty texts, game type 0 and locked games not
		// ignored. Then a single new list is requested.
		setFilterGameName(std::string());
		setFilterMinimumLevel(std::string());
		setFilterMaximumLevel(std::string());
		setFilterCampaign(std::string());
		setFilterGameType(0);
		setFilterIgnoreLocked(false);
		requestList();
		return;
	}
	int32 slot = 0;
	if (UiHelperLabels::readIndex(label, cs_joinSelectGame, slot))
	{
		// SelectGame only moves the selection. The gameSelected_ command below also calls
		// refreshSelectedIcon.
		m_selectedIndex = getSlotSelection(slot);
		return;
	}
	for (int32 order = 0; order < 6; ++order)
		if (label == l.sorts[order])
		{
			m_sortOrder = order;
			showList();
			return;
		}
	if (label == l.back)
		goBack();
	else if (label == l.refresh)
		requestList();
	else if (label == l.enterGamePassword)
		requestText(0, m_password, ClientGameConfig::getEnterPasswordText(), ClientGameConfig::getMaximumPasswordLength(), &LobbyJoinWindow::onPasswordEntered);
	else if (UiHelperLabels::readIndex(label, cs_joinGameSelected, slot))
	{
		m_selectedIndex = getSlotSelection(slot);
		refreshSelectedIcon();
	}
	else if (label == l.purchase)
		openCampaignPurchase();
	else if (label == l.purchaseSingleAccessPlay)
		openPurchase(PlatinumVendorTable::getTurnstileDungeonKey());
	else if (label == l.purchaseIgnoreLevel)
		openPurchase(PlatinumVendorTable::getIgnoreLevelDungeonAccessKey());
	else if (UiHelperLabels::hasPrefix(label, cs_joinSwitchToStatusPage))
		openStatusPage(m_staticData, m_session, std::string(UiHelperLabels::getTail(label, cs_joinSwitchToStatusPage)), getReturnWindowName());
	else if (label == l.host)
		transition(new LobbyHostWindow(m_staticData, m_session, CrcString(), m_origin == O_mapFromLobby ? 2 : (m_origin == O_lobby ? 0 : 1)));
	else if (label == l.join)
		joinSelectedGame();
	else if (label == l.gamePageDown)
	{
		// Paging down needs canPageDown, and paging up stops at 0. Through these commands
		// m_pageNumber never goes below 0.
		if (canPageDown())
			++m_pageNumber;
	}
	else if (label == l.gamePageUp)
	{
		if (m_pageNumber > 0)
			--m_pageNumber;
	}
	else if (label == l.filterGameName)
		requestText(0, getFilterGameName(), ClientGameConfig::getEnterFilterGameNameText(), ClientGameConfig::getMaximumFilterGameNameLength(), &LobbyJoinWindow::onGameNameEntered);
	else if (label == l.filterMinLevel)
		requestText(ClientBridge::TIF_numberKeyboard, getFilterMinimumLevel(), ClientGameConfig::getEnterMinGameLevelText(), cs_joinLevelEntryLength, &LobbyJoinWindow::onMinimumLevelEntered);
	else if (label == l.filterMaxLevel)
		requestText(ClientBridge::TIF_numberKeyboard, getFilterMaximumLevel(), ClientGameConfig::getEnterMaxGameLevelText(), cs_joinLevelEntryLength, &LobbyJoinWindow::onMaximumLevelEntered);
	else if (label == l.filterCampaign)
		requestText(0, getFilterCampaign(), ClientGameConfig::getEnterFilterCampaignNameText(), ClientGameConfig::getMaximumFilterCampaignNameLength(), &LobbyJoinWindow::onCampaignEntered);
	else
		UiParameterInterface::processUiEvent(label, value);
}
