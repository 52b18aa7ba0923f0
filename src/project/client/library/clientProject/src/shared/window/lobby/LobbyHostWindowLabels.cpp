// The host window's own labels and commands, those of the domain "host".
#include "shared/window/lobby/LobbyHostWindow.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/game/DungeonAccess.h"
#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/utility/PlatinumVendorTable.h"
#include "shared/window/PlatinumVendorWindow.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/message/DungeonMessages.h"

#include "shared/icon/Icon.h"
#include "shared/userInterface/UiImage.h"

#include <string_view>

namespace LobbyHostWindowLabelsNamespace
{
	// Label names compared by CrcString equality; the position of each entry in accessKinds plus
	// one is the value getSelectedAccess() must return for that label to read true.
	struct HostLabels
	{
		CrcString accountVerificationSupported{"host|accountVerificationSupported"};
		CrcString accountIsTrial{"host|accountIsTrial"};
		CrcString accountUnverified{"host|accountUnverified"};
		CrcString canPageDown{"host|canPageDown"};
		CrcString canPageUp{"host|canPageUp"};
		CrcString canPurchase{"host|canPurchase"};
		CrcString requireMinimumLevel{"host|requireMinimumLevel"};
		CrcString accessKinds[5] = {CrcString("host|isCreateAccessCategory"), CrcString("host|isCreateTurnstileAccessCategory"), CrcString("host|isPurchaseTurnstileAccessCategory"),
			CrcString("host|isPurchaseIgnoreLevelRestrictionAccessCategory"), CrcString("host|isPurchasePermanentAccessCategory")};
		CrcString categoryIcon{"host|categoryIcon"};
		CrcString selectedDungeonIcon{"host|selectedDungeonIcon"};
		CrcString categoryRecommendedLevelMinimum{"host|categoryRecommendedLevelMinimum"};
		CrcString categoryRecommendedLevelMaximum{"host|categoryRecommendedLevelMaximum"};
		CrcString categoryName{"host|categoryName"};
		CrcString password{"host|password"};
		CrcString selectedDungeonName{"host|selectedDungeonName"};

		CrcString back{"host|Back"};
		CrcString categoryNext{"host|CategoryNext"};
		CrcString categoryPrevious{"host|CategoryPrevious"};
		CrcString enterTowne{"host|EnterTowne"};
		CrcString create{"host|Create"};
		CrcString purchaseSingleAccessPlay{"host|PurchaseSingleAccessPlay"};
		CrcString purchaseIgnoreLevel{"host|PurchaseIgnoreLevelRestrictionAccessPlay"};
		CrcString createSingleAccessPlay{"host|CreateSingleAccessPlay"};
		CrcString enterGamePassword{"host|EnterGamePassword"};
		CrcString pageDown{"host|PageDown"};
		CrcString pageUp{"host|PageUp"};
	};

	HostLabels const & getHostLabels()
	{
		// Built on the first call and reused afterwards, so the CrcStrings are not rebuilt on
		// every lookup.
		static HostLabels const labels;
		return labels;
	}

	// Prefixes of indexed labels: readIndex takes the number after the prefix, such as 3 from
	// "host|dungeonIcon_3", and hasPrefix matches the prefix alone.
	std::string_view const cs_hostDungeonIcon = "host|dungeonIcon_";
	std::string_view const cs_hostDungeonState = "host|dungeonState_";
	std::string_view const cs_hostSelectedDungeonDescription = "host|selectedDungeonDescription_";
	std::string_view const cs_hostPurchase = "host|Purchase_";
	std::string_view const cs_hostSwitchToStatusPage = "host|SwitchToStatusPage_";
	std::string_view const cs_hostSelectDungeon = "host|SelectDungeon_";

	std::shared_ptr<UiImage const> imageOf(std::shared_ptr<Icon const> const & icon)
	{
		// A missing icon gives a null image rather than a failed dereference.
		return icon ? icon->getImage() : nullptr;
	}
}

using namespace LobbyHostWindowLabelsNamespace;

// Keeps the text in a member so the returned reference stays valid after the call; each later call
// overwrites it, so a caller must copy the text before asking again.
std::string const & LobbyHostWindow::answer(std::string const & text)
{
	m_answer = text;
	return m_answer;
}

bool LobbyHostWindow::getBoolean(CrcString const & label)
{
	HostLabels const & l = getHostLabels();
	if (label == l.accountVerificationSupported)
		return SharedGameConfig::isAccountVerificationSupported();
	if (label == l.accountIsTrial)
		return isTrialAccount();
	if (label == l.accountUnverified)
		return !m_session->lacksAccountFlag();
	if (label == l.canPageDown)
		return canPageDown();
	if (label == l.canPageUp)
		return m_listPage > 0;
	if (label == l.canPurchase)
	{
		DungeonCategoryTable::Category const * const category = getCategory();
		// Purchase is offered only to non-service accounts with a current campaign that
		// DungeonAccess reports as locked.
		return !m_serviceAccount && category && DungeonAccess::isCategoryLocked(*m_session, *category);
	}
	if (label == l.requireMinimumLevel)
		return m_requireMinimumLevel;
	// For example, "host|isPurchaseTurnstileAccessCategory" is at index 2, so it is true only when
	// a dungeon is selected and its access is 3.
	for (int kind = 0; kind < 5; ++kind)
		if (label == l.accessKinds[kind])
			return getSelectedListed() && getSelectedAccess() == kind + 1;
	// Labels not handled here fall through to the base interface.
	return UiParameterInterface::getBoolean(label);
}

std::shared_ptr<UiImage const> LobbyHostWindow::getImage(CrcString const & label)
{
	HostLabels const & l = getHostLabels();
	if (label == l.categoryIcon)
		return imageOf(m_categoryIcon);
	if (label == l.selectedDungeonIcon)
	{
		ListedDungeon const * const listed = getSelectedListed();
		return listed ? imageOf(listed->icon) : nullptr;
	}
	int32 position = 0;
	if (UiHelperLabels::readIndex(label, cs_hostDungeonIcon, position))
	{
		ListedDungeon const * const listed = getListed(position);
		return listed ? imageOf(listed->icon) : nullptr;
	}
	// Positions are on the shown page, as m_selected is: only the selected position gets the
	// selected icon, and every other position gets no image.
	if (UiHelperLabels::readIndex(label, cs_hostDungeonState, position))
		return position == m_selected ? imageOf(m_selectedIcon) : nullptr;
	return UiParameterInterface::getImage(label);
}

int32 LobbyHostWindow::getInteger(CrcString const & label)
{
	HostLabels const & l = getHostLabels();
	// Without a current campaign both level labels go to the base interface.
	DungeonCategoryTable::Category const * const category = getCategory();
	if (category && label == l.categoryRecommendedLevelMinimum)
		return category->recommendedLevelMinimum;
	if (category && label == l.categoryRecommendedLevelMaximum)
		return category->recommendedLevelMaximum;
	return UiParameterInterface::getInteger(label);
}

std::string const & LobbyHostWindow::getString(CrcString const & label)
{
	// Shown while no password is set; it is static so the returned reference outlives the call.
	static std::string const s_passwordPlaceholder("<Password>");
	HostLabels const & l = getHostLabels();
	if (label == l.categoryName)
	{
		DungeonCategoryTable::Category const * const category = getCategory();
		return answer(category ? category->displayName.getStdString() : std::string());
	}
	if (label == l.password)
		return m_password.empty() ? s_passwordPlaceholder : m_password;
	// Looked up once before the label tests because both the name and the description labels use
	// it.
	ListedDungeon const * const selected = getSelectedListed();
	if (label == l.selectedDungeonName)
		return answer(selected ? selected->dungeon->getDisplayName() : std::string());
	int32 line = 0;
	if (UiHelperLabels::readIndex(label, cs_hostSelectedDungeonDescription, line))
	{
		if (!selected)
			return answer(std::string());
		std::vector<CrcString> const & lines = selected->dungeon->getLobbyDescription();
		// isInList bounds the line against the description's size, so a line past the end reads as
		// an empty string.
		return answer(UiHelperLabels::isInList(line, lines.size()) ? lines[static_cast<size_t>(line)].getStdString() : std::string());
	}
	return UiParameterInterface::getString(label);
}

// ----------------------------------------------------------------------

void LobbyHostWindow::processUiEvent(CrcString const & label, float const value)
{
	HostLabels const & l = getHostLabels();
	// Once the window is leaving, its own commands go nowhere.
	if (isTransitioning() && UiHelperLabels::hasPrefix(label, "host|"))
		return;
	int32 position = 0;
	if (label == l.back)
		goBack();
	else if (label == l.categoryNext || label == l.categoryPrevious)
	{
		// Without campaigns there is nothing to cycle through, and the modulo below would divide
		// by zero.
		if (m_categories.empty())
			return;
		int32 const count = static_cast<int32>(m_categories.size());
		// Adding count - 1 steps back without going negative: with 3 campaigns, Previous from 0
		// gives (0 + 2) % 3 = 2, and Next from 2 gives 3 % 3 = 0.
		m_categoryIndex = (m_categoryIndex + (label == l.categoryNext ? 1 : count - 1)) % count;
		// The new campaign has its own list, so the selection and page restart at the first entry
		// before the list is rebuilt.
		m_selected = 0;
		m_listPage = 0;
		buildDungeonList();
	}
	else if (label == l.enterTowne)
	{
		// The enter-town message carries an empty name and goes out only when a zone connection
		// exists.
		if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
			connection->send(EnterTowneMessage(CrcString()));
		m_zoneState = ZS_requestSent;
	}
	else if (label == l.create)
		create(false);
	else if (label == l.purchaseSingleAccessPlay)
		openDungeonPurchase(PlatinumVendorTable::getTurnstileDungeonKey());
	else if (label == l.purchaseIgnoreLevel)
		openDungeonPurchase(PlatinumVendorTable::getIgnoreLevelDungeonAccessKey());
	else if (label == l.createSingleAccessPlay)
		create(true);
	else if (UiHelperLabels::hasPrefix(label, cs_hostPurchase))
	{
		DungeonCategoryTable::Category const * const category = getCategory();
		// The vendor window opens only with a player and a current campaign.
		if (m_session->getPlayer() && category)
			new PlatinumVendorWindow(m_staticData, m_session, *category);
	}
	else if (UiHelperLabels::hasPrefix(label, cs_hostSwitchToStatusPage))
		openStatusPage(m_staticData, m_session, std::string(UiHelperLabels::getTail(label, cs_hostSwitchToStatusPage)), getReturnWindowName());
	else if (label == l.enterGamePassword)
	{
		// Ignores the command while a text entry is already open, so only one request is
		// outstanding.
		if (m_textInputActive)
			return;
		m_textInputActive = true;
		// The current password is the initial text, capped at the configured maximum length; the
		// result arrives through onPasswordEntered.
		ClientBridge::requestTextInput(0, m_password, ClientGameConfig::getEnterPasswordText(), ClientGameConfig::getMaximumPasswordLength(), false, ClientBridge::TextCallback(this, &LobbyHostWindow::onPasswordEntered));
	}
	else if (UiHelperLabels::readIndex(label, cs_hostSelectDungeon, position))
	{
		// Selection moves only to a position that has an entry on the shown page.
		if (getListed(position))
			m_selected = position;
	}
	else if (label == l.pageDown)
	{
		if (!canPageDown())
			return;
		++m_listPage;
		// The next page may be shorter: with 6 per page and 8 dungeons, position 4 on page 1 has
		// no entry, so the selection falls back to 0.
		if (!getListed(m_selected))
			m_selected = 0;
	}
	else if (label == l.pageUp)
	{
		// Stops at the first page; the selected position is kept.
		if (m_listPage > 0)
			--m_listPage;
	}
	else if (label == l.requireMinimumLevel)
		m_requireMinimumLevel = !m_requireMinimumLevel;
	else
		UiParameterInterface::processUiEvent(label, value);
}
