/*
 * Offers the player's premium character upgrade for platinum and then sends the player onward. The
 * constructor looks up the premium vendor for the player's template, takes that vendor's first row
 * as the item and its price, and places two copies of the player on the preview stage. Events go
 * first to the page; updates then drive the zone connection and the store offer, and a swipe turns
 * both copies by the same yaw. The page reads the price, the balance and the affordability through
 * the label getters, and its buttons come back through processUiEvent. A purchase goes through the
 * store's confirmation, whose result object writes into m_awaitingPurchase until the destructor
 * cuts that link.
 */
#include "shared/window/PurchasePremiumCharacterWindow.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/PlayerUiHelper.h"
#include "shared/ui/scene/UiSceneTemplate.h"
#include "shared/window/PlatinumPurchaseWindow.h"
#include "shared/window/SkipTutorialWindow.h"
#include "shared/window/StoreOfferSupport.h"
#include "shared/window/StoryWindow.h"
#include "shared/window/WindowPages.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/object/Object.h"
#include "shared/player/CharacterCreationTable.h"
#include "shared/player/PlayerEvents.h"
#include "shared/store/Vendor.h"
#include "shared/store/VendorList.h"

#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/userInterface/UiStateRegistry.h"
#include "shared/world/World.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

namespace PurchasePremiumCharacterWindowNamespace
{
	// The page's label names and the awaiting-purchase state name; lookups compare them by
	// CrcString equality.
	struct PremiumLabels
	{
		CrcString const awaitingPurchaseState{"-awaiting_purchase"};
		CrcString const affordable{"premiumCharacter|affordable"};
		CrcString const fromLobby{"premiumCharacter|fromLobby"};
		CrcString const cost{"premiumCharacter|cost"};
		CrcString const platinum{"premiumCharacter|platinum"};
		CrcString const continueOn{"premiumCharacter|Continue"};
		CrcString const purchase{"premiumCharacter|Purchase"};
		CrcString const purchasePlatinum{"premiumCharacter|PurchasePlatinum"};
		CrcString const completedTutorialFlag{"completed_tutorial"};
	};

	PremiumLabels const & getPremiumLabels()
	{
		// Built on the first call and then shared by every later call.
		static PremiumLabels const labels;
		return labels;
	}

	// The creation entry's vendor for where the player goes next; none without a player or a name.
	std::shared_ptr<Vendor const> fetchPremiumVendor(DynamicData const & session, bool const fromLobby)
	{
		std::shared_ptr<Object> const & player = session.getPlayer();
		if (!player)
			return nullptr;
		// The creation entry is found by the player's object template name.
		CharacterCreationTable::Entry const & entry = CharacterCreationTable::findEntry(player->getObjectTemplateName());
		// The constructor passes true whenever a return window is named, so a window opened from
		// the lobby reads the lobby vendor's name.
		CrcString const & name = fromLobby ? entry.lobbyPremiumCharacterVendor : entry.premiumCharacterVendor;
		// An empty vendor name gives no vendor, and the window then offers nothing at a cost of 0.
		return name.isEmpty() ? nullptr : VendorList::fetch(name);
	}

	CrcString const & getSceneName(GameSettings const * const staticData)
	{
		// A static empty name, because the result is returned by reference and must outlive the
		// call.
		static CrcString const s_none;
		return staticData ? staticData->getSceneName(GameSettings::USN_lobbyScene) : s_none;
	}

	CrcString const & getHardpointName(GameSettings const * const staticData, GameSettings::UiFurtherName const which)
	{
		// The same static fallback as getSceneName, for missing static data.
		static CrcString const s_none;
		return staticData ? staticData->getUiFurtherName(which) : s_none;
	}
}

using namespace PurchasePremiumCharacterWindowNamespace;

char const * const PurchasePremiumCharacterWindow::cms_pageName = "ui/purchasepremiumcharacter.uip";

// Keeps a plain pointer to the window's awaiting-purchase flag.
PurchasePremiumCharacterWindow::ItemPurchaseResult::ItemPurchaseResult(bool * const awaitingPurchase) :
	m_awaitingPurchase(awaitingPurchase)
{
}

// Nothing to do at this step of the confirmation.
void PurchasePremiumCharacterWindow::ItemPurchaseResult::onPurchaseRequested()
{
}

// The confirmation's answer becomes the window's flag; after forgetWindow this writes nothing.
void PurchasePremiumCharacterWindow::ItemPurchaseResult::onClosed(bool const confirmed)
{
	if (m_awaitingPurchase)
		*m_awaitingPurchase = confirmed;
}

// Nothing to do at this step of the confirmation.
void PurchasePremiumCharacterWindow::ItemPurchaseResult::onPurchaseSent()
{
}

void PurchasePremiumCharacterWindow::ItemPurchaseResult::forgetWindow()
{
	// Called from the window's destructor.
	m_awaitingPurchase = nullptr;
}

// ======================================================================

PurchasePremiumCharacterWindow::PurchasePremiumCharacterWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & returnWindow) :
	GameWindow("PurchasePremiumCharacterWindow", 0),
	UiParameterInterface(),
	m_staticData(staticData),
	m_session(session),
	m_returnWindow(returnWindow),
	m_vendor(fetchPremiumVendor(*session, !returnWindow.empty())),
	m_renderer(),
	m_page(UiPageList::fetch(CrcString(cms_pageName))),
	m_stage(getSceneName(staticData.get())),
	m_premiumItem(),
	m_previewCharacters(),
	m_cost(0),
	m_awaitingPurchase(false),
	m_purchaseResult(std::make_shared<ItemPurchaseResult>(&m_awaitingPurchase)),
	m_swipe()
{
	// A vendor without rows offers nothing, for nothing.
	if (m_vendor && m_vendor->getNumberOfItems() > 0)
	{
		// Only the first row counts. Its cost is kept even when it names no item template;
		// m_premiumItem then stays null and purchase() does nothing.
		VendorItem const & row = m_vendor->getItem(0);
		if (!row.itemTemplateFileName.isEmpty())
			m_premiumItem = ItemTemplateList::fetch(row.itemTemplateFileName);
		m_cost = row.platinumCost;
	}
	addHelper(std::make_shared<PlayerUiHelper>(m_session));
	// The page starts out in awaiting-purchase state index 0.
	UiStateRegistry::setStateIndex(getPremiumLabels().awaitingPurchaseState, 0);

	// Without a player object there is nobody to show.
	if (std::shared_ptr<Object> const & player = m_session->getPlayer())
	{
		bool itemShown = false;
		// Slot 0 is the player without an extra item, and slot 1 wears m_premiumItem, which is
		// null when there is none. itemShown is an output that is not read afterwards.
		m_previewCharacters[0] = m_stage.addCharacter(*player, getHardpointName(m_staticData.get(), GameSettings::UFN_unnamed2), nullptr, itemShown);
		m_previewCharacters[1] = m_stage.addCharacter(*player, getHardpointName(m_staticData.get(), GameSettings::UFN_unnamed3), m_premiumItem, itemShown);
	}
	m_stage.getWorld().alter(-1, 1.0f);
	WindowManager::addWindow(this);
}

PurchasePremiumCharacterWindow::~PurchasePremiumCharacterWindow()
{
	// The UI parameter interface is deactivated before the result object is detached.
	UiParameterInterface::deactivate();
	// m_purchaseResult is a shared pointer handed to the confirmation, so it can outlive this
	// window; clearing its pointer keeps a later onClosed from writing into the destroyed window.
	m_purchaseResult->forgetWindow();
}

int PurchasePremiumCharacterWindow::handleEvent(WindowEvent & event)
{
	// While a transition runs, the page gets no events; otherwise an event it consumes goes no
	// further.
	if (!isTransitioning() && WindowPages::offer(event, *this, {m_page.get()}))
		return A_consumed;
	switch (event.kind)
	{
	case WindowEvent::K_update:
		updateFrame(event.elapsedSeconds);
		break;
	case WindowEvent::K_resetInput:
		// Losing input ends any swipe in progress.
		m_swipe.end();
		break;
	case WindowEvent::K_keyUp:
		// A key-up with code 0 acts like the Continue button.
		if (event.keyCode == 0)
			continueOn();
		break;
	case WindowEvent::K_touchBegan:
		// Every touch starts a swipe and is consumed.
		m_swipe.begin(event.touchId, event.x);
		return A_consumed;
	case WindowEvent::K_touchEnded:
		// Only the touch that owns the swipe ends it; any other touch falls through to GameWindow.
		if (event.touchId == m_swipe.getTouchId())
		{
			m_swipe.end();
			return A_consumed;
		}
		break;
	case WindowEvent::K_touchMoved:
		// Turning needs the scene template's yaw scale. Both slots get the same yaw, so the two
		// copies turn together, and empty slots are skipped.
		if (m_stage.getSceneTemplate() && m_swipe.move(event.touchId, event.x, m_stage.getSceneTemplate()->getYawScale()))
			for (std::shared_ptr<Object> const & character : m_previewCharacters)
				if (character)
					PreviewStage::turn(*character, m_swipe.getYaw());
		break;
	default:
		break;
	}
	// Events not consumed above reach GameWindow, including those that were handled here.
	return GameWindow::handleEvent(event);
}

void PurchasePremiumCharacterWindow::updateFrame(float const elapsedSeconds)
{
	// The frame stops here when a transition is running or handleWindowCommand returns true.
	if (isTransitioning() || handleWindowCommand(m_staticData, m_session))
		return;
	std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection();
	if (connection)
		connection->update(elapsedSeconds);
	// Checked again, because the connection's update runs in between.
	if (!isTransitioning())
		StoreOfferSupport::keepOfferGoing(*this, *m_session, &m_stage, m_awaitingPurchase, getPremiumLabels().awaitingPurchaseState, elapsedSeconds);
}

void PurchasePremiumCharacterWindow::draw(RenderInterface & renderInterface)
{
	// Drawing order: the frame is cleared, then the stage is drawn, then the page goes on top.
	clearFrame(renderInterface);
	m_stage.render(renderInterface);
	WindowPages::render(m_page.get(), m_renderer, *this);
}

bool PurchasePremiumCharacterWindow::getBoolean(CrcString const & label)
{
	PremiumLabels const & l = getPremiumLabels();
	// For example, 150 platinum against a cost of 200 is false. A cost of 0 is always affordable.
	if (label == l.affordable)
		return m_session->getPlatinumAvailable() >= m_cost;
	// An empty return window name means the player is on the way into a game.
	if (label == l.fromLobby)
		return !m_returnWindow.empty();
	return UiParameterInterface::getBoolean(label);
}

int32 PurchasePremiumCharacterWindow::getInteger(CrcString const & label)
{
	PremiumLabels const & l = getPremiumLabels();
	// The first row's platinum cost, or 0 without a vendor row.
	if (label == l.cost)
		return m_cost;
	if (label == l.platinum)
		return m_session->getPlatinumAvailable();
	return UiParameterInterface::getInteger(label);
}

void PurchasePremiumCharacterWindow::processUiEvent(CrcString const & label, float const value)
{
	PremiumLabels const & l = getPremiumLabels();
	// Labels not matched here go to the base interface.
	if (label == l.continueOn)
		continueOn();
	else if (label == l.purchase)
		purchase();
	else if (label == l.purchasePlatinum)
		PlatinumPurchaseWindow::open(m_staticData, m_session);
	else
		UiParameterInterface::processUiEvent(label, value);
}

void PurchasePremiumCharacterWindow::purchase()
{
	// Nothing is on offer from a vendor without rows.
	if (!m_premiumItem)
		return;
	// m_vendor cannot be null here, because m_premiumItem is only set from one of the vendor's
	// rows.
	StoreOfferSupport::confirmPlatinumPurchase(m_session, m_premiumItem, m_vendor->getName(), m_cost, m_purchaseResult);
}

void PurchasePremiumCharacterWindow::continueOn()
{
	// Ignored while a transition is already running.
	if (isTransitioning())
		return;
	// Coming from the lobby, the player goes back to the window that opened this one.
	if (!m_returnWindow.empty())
	{
		openLobbyWindow(m_staticData, m_session, m_returnWindow);
		return;
	}
	// Without a dungeon template there is no game to enter, so the default lobby window opens.
	if (!m_session->getDungeonTemplate())
	{
		openLobbyWindow(m_staticData, m_session, ClientGameConfig::getDefaultWindowName());
		return;
	}
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	// The skip-tutorial offer needs every one of these: a player, a newbie dungeon, the account's
	// completed_tutorial flag, the offer enabled in the configuration, level 1, and an experience
	// ratio whose first value is exactly 0. Failing any one of them leads to the story window.
	if (player && SharedGameConfig::isNewbieDungeon(m_session->getDungeonTemplateFileName().getCrc()) && m_session->hasAccountFlag(getPremiumLabels().completedTutorialFlag.getCrc())
		&& ClientGameConfig::getSkipTutorialOfferEnabled() && GetLevelQuery::query(*player, 0) == 1
		&& GetExperienceRatioQuery::ask(*player, GetExperienceRatioQuery::Ratio(0.0f, 0.0f)).first == 0.0f)
		transition(new SkipTutorialWindow(m_staticData, m_session));
	else
		transition(new StoryWindow(m_staticData, m_session));
}

std::shared_ptr<UiPage> const & PurchasePremiumCharacterWindow::getPage() const
{
	return m_page;
}

std::string const & PurchasePremiumCharacterWindow::getReturnWindow() const
{
	return m_returnWindow;
}

std::shared_ptr<Vendor const> const & PurchasePremiumCharacterWindow::getVendor() const
{
	return m_vendor;
}

std::shared_ptr<ItemTemplate const> const & PurchasePremiumCharacterWindow::getPremiumItem() const
{
	return m_premiumItem;
}

std::shared_ptr<Object> const & PurchasePremiumCharacterWindow::getPreviewCharacter(int const index) const
{
	// The index must be 0 or 1; the array is not bounds-checked.
	return m_previewCharacters[static_cast<size_t>(index)];
}

float PurchasePremiumCharacterWindow::getPreviewYaw() const
{
	// Both preview copies share this yaw.
	return m_swipe.getYaw();
}

PreviewStage const & PurchasePremiumCharacterWindow::getStage() const
{
	return m_stage;
}
