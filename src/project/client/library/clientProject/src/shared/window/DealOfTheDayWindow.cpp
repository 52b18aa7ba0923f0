/*
 * Loads the client-wide deal settings from two versioned data files and keeps them, the count of
 * live deal windows and the pluggable opener in namespace-level state that the static functions
 * read. A window reads its deal once, in the constructor, from the session's vendor name and
 * index, then, when there is a deal, builds a preview stage with the player's character wearing
 * the item. Each frame it pumps the zone connection and the store offer support. Drawing puts the
 * stage under the deal page, refreshes the time left, and adds the waiting page while the request
 * is pending. Every label the page asks about is answered from fields filled at load. Leaving goes
 * to the lobby or to the status screen's store page.
 */
#include "shared/window/DealOfTheDayWindow.h"

#include "shared/core/GameSettings.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/game/DynamicData.h"
#include "shared/game/ItemRequirementsText.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/WaitUiHelper.h"
#include "shared/ui/PlayerUiHelper.h"
#include "shared/ui/SystemMessageUiHelper.h"
#include "shared/ui/scene/UiSceneTemplate.h"
#include "shared/window/PlatinumPurchaseWindow.h"
#include "shared/window/StatusWindow.h"
#include "shared/window/StoreOfferSupport.h"
#include "shared/window/WindowPages.h"

#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerEvents.h"
#include "shared/store/Vendor.h"
#include "shared/store/VendorList.h"

#include "shared/core/DebugFlags.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Tag.h"
#include "shared/graphics/GraphicsWorldCamera.h"
#include "shared/resource/VersionedDataFile.h"
#include "shared/time/Timestamp.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/userInterface/UiStateRegistry.h"
#include "shared/world/World.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include <cstdio>
#include <string_view>

namespace DealOfTheDayWindowNamespace
{
	// Written only by the two readers below and read by every static getter; the defaults declared
	// in Settings hold until the first load.
	DealOfTheDayWindow::Settings ms_dealOfTheDaySettings;
	// Raised and lowered only by OpenCount, so isOpen is true while any window's m_openCount is
	// alive.
	int32 ms_numberOfOpenWindows = 0;
	// Null until install or setImplementation; open returns null while it is.
	DealOfTheDayWindow::Implementation * ms_dealOfTheDayImplementation = nullptr;

	char const * const cms_debugSection = "ClientProject/DealOfTheDayWindow";
	char const * const cms_storePageName = "store";
	constexpr std::string_view cs_accountFlagPrefix = "item/accountflag/";
	constexpr std::string_view cs_characterFlagPrefix = "item/characterflag/";
	// The file extension a flag item's name ends with.
	constexpr size_t cs_extensionLength = 4;

	// The labels the page and the UI state registry ask this window about; each lookup compares an
	// incoming label against these by equality.
	struct DealLabels
	{
		CrcString const awaitingPurchaseState{"-dotd:awaiting_purchase"};
		CrcString const waiting{"dealOfTheDay|waiting"};
		CrcString const affordable{"dealOfTheDay|affordable"};
		CrcString const fromLobby{"dealOfTheDay|fromLobby"};
		CrcString const showCharacter{"dealOfTheDay|showCharacter"};
		CrcString const discounted{"dealOfTheDay|discounted"};
		CrcString const expired{"dealOfTheDay|expired"};
		CrcString const itemOwned{"dealOfTheDay|itemOwned"};
		CrcString const purchasable{"dealOfTheDay|purchasable"};
		CrcString const itemIcon{"dealOfTheDay|itemIcon"};
		CrcString const itemCost{"dealOfTheDay|itemCost"};
		CrcString const itemOriginalCost{"dealOfTheDay|itemOriginalCost"};
		CrcString const platinum{"dealOfTheDay|platinum"};
		CrcString const itemName{"dealOfTheDay|itemName"};
		CrcString const itemDescription{"dealOfTheDay|itemDescription"};
		CrcString const itemRequirements{"dealOfTheDay|itemRequirements"};
		CrcString const itemModifications{"dealOfTheDay|itemModifications"};
		CrcString const remainingHours{"dealOfTheDay|remainingHours"};
		CrcString const remainingMinutes{"dealOfTheDay|remainingMinutes"};
		CrcString const remainingSeconds{"dealOfTheDay|remainingSeconds"};
		CrcString const continueOn{"dealOfTheDay|Continue"};
		CrcString const purchase{"dealOfTheDay|Purchase"};
		CrcString const purchasePlatinum{"dealOfTheDay|PurchasePlatinum"};
	};

	// Built on the first call, so these CrcStrings are not constructed during this file's static
	// initialisation.
	DealLabels const & getDealLabels()
	{
		static DealLabels const labels;
		return labels;
	}

	// An empty string with static lifetime, so getString can return a reference to it when there
	// is no item.
	std::string const cs_noText;

	// Reads the versioned form and its "STAT" chunk in a fixed order: enabled flag, scene template
	// name, hardpoint name, minimum level, lobby delay; the file must hold them in that order.
	void readDealOfTheDaySettings(DataFileReadInterface & reader, Tag const version)
	{
		reader.enterForm(version);
		reader.enterChunk(makeTag("STAT"));
		ms_dealOfTheDaySettings.enabled = reader.readBool();
		reader.readString(ms_dealOfTheDaySettings.sceneTemplateName);
		reader.readString(ms_dealOfTheDaySettings.hardpointName);
		ms_dealOfTheDaySettings.minimumLevel = reader.readInt32();
		ms_dealOfTheDaySettings.lobbyDelay = reader.readFloat();
		reader.exitChunk();
		reader.exitForm();
	}

	// The second file has no inner form: the version tag itself names the chunk, which holds only
	// the shown-automatically flag.
	void readDealOfTheDaySecondSettings(DataFileReadInterface & reader, Tag const version)
	{
		reader.enterChunk(version);
		ms_dealOfTheDaySettings.shownAutomatically = reader.readBool();
		reader.exitChunk();
	}

	// What install puts in: the window itself.
	class WindowOpener : public DealOfTheDayWindow::Implementation
	{
	public:
		Window * open(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 const mode, std::string const & returnWindow) override
		{
			return new DealOfTheDayWindow(staticData, session, mode != 0, returnWindow);
		}
	};

	WindowOpener ms_windowOpener;

	// The flag a flag item grants: the name after the prefix without its extension; false
	// when the name is not of that kind or too short to carry one.
	bool findFlagName(std::string_view const fileName, std::string_view const prefix, std::string & flagName)
	{
		// starts_with ensures the name is at least as long as the prefix, so the subtraction
		// cannot wrap. Example: the prefix plus "abc.xyz" gives "abc", the prefix plus "ab" is
		// rejected, and the prefix plus "abcd" gives an empty flag name.
		if (!fileName.starts_with(prefix) || fileName.size() - prefix.size() < cs_extensionLength)
			return false;
		flagName = fileName.substr(prefix.size(), fileName.size() - prefix.size() - cs_extensionLength);
		return true;
	}

	std::string twoDigits(int const value)
	{
		char text[16];
		// Pads to two digits with a leading zero, so 7 gives "07"; the buffer leaves room for
		// wider or negative values.
		std::snprintf(text, sizeof(text), "%02d", value);
		return text;
	}
}

using namespace DealOfTheDayWindowNamespace;

char const * const DealOfTheDayWindow::cms_fileName = "system/deal_of_the_day_window.xml";
char const * const DealOfTheDayWindow::cms_secondFileName = "system/deal_of_the_day_window2.xml";
char const * const DealOfTheDayWindow::cms_pageName = "ui/dealoftheday.uip";

void DealOfTheDayWindow::install()
{
	ProjectInitializeChain::add(load, "DealOfTheDayWindow");
	setImplementation(&ms_windowOpener);
}

void DealOfTheDayWindow::load()
{
	// Each load passes its own form tag, its single accepted version and its reader; the second
	// file changes only shownAutomatically.
	VersionedDataFile::load(cms_fileName, false, true, makeTag("DOTD"), {makeTag("0001")}, &readDealOfTheDaySettings);
	VersionedDataFile::load(cms_secondFileName, false, true, makeTag("DTD2"), {makeTag("0000")}, &readDealOfTheDaySecondSettings);
}

bool DealOfTheDayWindow::isEnabled() { return ms_dealOfTheDaySettings.enabled; }
bool DealOfTheDayWindow::isShownAutomatically() { return ms_dealOfTheDaySettings.shownAutomatically; }
int32 DealOfTheDayWindow::getMinimumLevel() { return ms_dealOfTheDaySettings.minimumLevel; }
float DealOfTheDayWindow::getLobbyDelay() { return ms_dealOfTheDaySettings.lobbyDelay; }
bool DealOfTheDayWindow::isOpen() { return ms_numberOfOpenWindows > 0; }
DealOfTheDayWindow::Settings const & DealOfTheDayWindow::getSettings() { return ms_dealOfTheDaySettings; }

DealOfTheDayWindow::Implementation::~Implementation() = default;

void DealOfTheDayWindow::setImplementation(Implementation * const implementation)
{
	ms_dealOfTheDayImplementation = implementation;
}

Window * DealOfTheDayWindow::open(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 const mode, std::string const & returnWindow)
{
	// Without an installed opener nothing opens and the caller gets null.
	return ms_dealOfTheDayImplementation ? ms_dealOfTheDayImplementation->open(staticData, session, mode, returnWindow) : nullptr;
}

DealOfTheDayWindow::OpenCount::OpenCount()
{
	++ms_numberOfOpenWindows;
}

DealOfTheDayWindow::OpenCount::~OpenCount()
{
	--ms_numberOfOpenWindows;
}

// ======================================================================

DealOfTheDayWindow::ItemPurchaseResult::ItemPurchaseResult(int32 * const pending, bool * const awaitingPurchase) :
	m_pending(pending),
	m_awaitingPurchase(awaitingPurchase)
{
}

// Marks the window's request as pending through the pointer; after forgetWindow the write is
// skipped.
void DealOfTheDayWindow::ItemPurchaseResult::onPurchaseRequested()
{
	if (m_pending)
		*m_pending = 1;
}

// Stores whether the confirmation closed confirmed; updateFrame hands this flag to
// StoreOfferSupport::keepOfferGoing each frame.
void DealOfTheDayWindow::ItemPurchaseResult::onClosed(bool const confirmed)
{
	if (m_awaitingPurchase)
		*m_awaitingPurchase = confirmed;
}

void DealOfTheDayWindow::ItemPurchaseResult::onPurchaseSent()
{
}

// Called from the window's destructor, so a confirmation still holding this shared result writes
// into nothing once the window is gone.
void DealOfTheDayWindow::ItemPurchaseResult::forgetWindow()
{
	m_pending = nullptr;
	m_awaitingPurchase = nullptr;
}

// ======================================================================

DealOfTheDayWindow::DealOfTheDayWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, bool const fromLobby, std::string const & returnWindow) :
	GameWindow("DealOfTheDayWindow", 0),
	UiParameterInterface(),
	m_staticData(staticData),
	m_session(session),
	m_fromLobby(fromLobby),
	m_returnWindow(returnWindow),
	m_renderer(),
	m_page(UiPageList::fetch(CrcString(cms_pageName))),
	m_stage(),
	m_openCount(),
	m_vendor(),
	m_item(),
	m_cost(0),
	m_originalCost(0),
	m_icon(),
	m_requirements(),
	m_showCharacter(false),
	m_character(),
	m_pending(0),
	m_awaitingPurchase(false),
	m_purchaseResult(std::make_shared<ItemPurchaseResult>(&m_pending, &m_awaitingPurchase)),
	m_swipe(),
	m_remainingHours(),
	m_remainingMinutes(),
	m_remainingSeconds(),
	m_debugExpired(false),
	m_debugShowCharacter(false),
	m_elapsed(0.0f)
{
	// Registered here and unregistered in the destructor; the two flags force the expired state
	// and the character view from the debug section.
	DebugFlags::registerFlag(m_debugExpired, cms_debugSection, "debugExpired");
	DebugFlags::registerFlag(m_debugShowCharacter, cms_debugSection, "debugShowCharacter");
	addHelper(std::make_shared<PlayerUiHelper>(m_session));
	addHelper(std::make_shared<SystemMessageUiHelper>(m_session));
	// The shared waiting page that this window draws asks the wait helper's labels.
	addHelper(std::make_shared<WaitUiHelper>(m_session));
	// Resets the awaiting-purchase UI state to its first index before the page is first drawn.
	UiStateRegistry::setStateIndex(getDealLabels().awaitingPurchaseState, 0);
	// The deal is read only here, so one that arrives later is not picked up and updateFrame
	// leaves instead; the timer strings are filled now so the first draw has them.
	loadDeal();
	updateTimeLeft();
	WindowManager::addWindow(this);
}

DealOfTheDayWindow::~DealOfTheDayWindow()
{
	UiParameterInterface::deactivate();
	// Stops the shared result from writing into m_pending and m_awaitingPurchase, which end with
	// this window.
	m_purchaseResult->forgetWindow();
	DebugFlags::unregisterFlag(m_debugExpired);
	DebugFlags::unregisterFlag(m_debugShowCharacter);
	// The character goes before the stage it was added to.
	m_character.reset();
	m_stage.reset();
}

void DealOfTheDayWindow::loadDeal()
{
	CrcString const & vendorName = m_session->getDealOfTheDayName();
	// No deal name means no vendor, item or stage; getStage then returns null and draw skips the
	// stage.
	if (vendorName.isEmpty())
		return;
	m_vendor = VendorList::fetch(vendorName);
	// Any index outside the records, below 0 too, reads the empty record.
	VendorItem const & record = m_vendor->getItem(m_session->getDealOfTheDayValue());
	// An empty template name leaves m_item null, which the labels read as no item and which
	// updateFrame treats as nothing to offer once the request is no longer pending.
	if (!record.itemTemplateFileName.isEmpty())
		m_item = ItemTemplateList::fetch(record.itemTemplateFileName);
	m_cost = record.platinumCost;
	m_originalCost = record.originalPlatinumCost;

	std::shared_ptr<Object> const & player = m_session->getPlayer();
	if (player)
	{
		// Records today's day of month against the character, only when the player yields a valid
		// id.
		UniqueId const characterId = GetCharacterIdQuery::query(*player, UniqueId());
		if (characterId.isValid())
			GameWindow::setDealOfTheDaySeenDay(characterId, Timestamp::now().getDayOfMonth());
		if (m_item)
		{
			// The requirements text and icon need both an item and a player; without either they
			// stay empty.
			m_requirements = ItemRequirementsText::get(m_item, player);
			if (std::shared_ptr<Icon const> const icon = IconList::fetch(m_item->getIcon()))
				m_icon = icon->getImage();
		}
	}

	Settings const & settings = getSettings();
	// The stage is built from the settings' scene template even with no player or item; the
	// character is added at the configured hardpoint only when there is a player.
	m_stage = std::make_unique<PreviewStage>(settings.sceneTemplateName);
	if (player)
	{
		m_character = m_stage->addCharacter(*player, settings.hardpointName, m_item, m_showCharacter);
	}
	m_stage->getWorld().alter(-1, 1.0f);
}

int DealOfTheDayWindow::handleEvent(WindowEvent & event)
{
	if (!isTransitioning())
	{
		// While the request is pending and static data exist, the waiting page is offered the
		// event before the deal page; during a transition neither page sees input.
		std::shared_ptr<UiPage> const waitingPage = m_session->isDealOfTheDayPending() && m_staticData ? m_staticData->getWaitingPage() : nullptr;
		if (WindowPages::offer(event, *this, {waitingPage.get(), m_page.get()}))
			return A_consumed;
	}
	switch (event.kind)
	{
	case WindowEvent::K_update:
		updateFrame(event.elapsedSeconds);
		break;
	case WindowEvent::K_resetInput:
	case WindowEvent::K_touchEnded:
		m_swipe.end();
		break;
	case WindowEvent::K_keyUp:
		if (event.keyCode == 0)
			continueOn();
		break;
	case WindowEvent::K_touchBegan:
		m_swipe.begin(event.touchId, event.x);
		break;
	case WindowEvent::K_touchMoved:
		// A swipe turns the character only when there is one and the stage has a scene template,
		// whose yaw scale converts the horizontal movement into a yaw.
		if (m_character && m_stage->getSceneTemplate() && m_swipe.move(event.touchId, event.x, m_stage->getSceneTemplate()->getYawScale()))
			PreviewStage::turn(*m_character, m_swipe.getYaw());
		break;
	default:
		break;
	}
	return GameWindow::handleEvent(event);
}

void DealOfTheDayWindow::updateFrame(float const elapsedSeconds)
{
	// A transition under way, or a window command the base handles, ends the frame here.
	if (isTransitioning() || handleWindowCommand(m_staticData, m_session))
		return;
	m_elapsed += elapsedSeconds;
	// Nothing pending and no item means nothing to show, so the window leaves. Example: opened
	// while pending, the answer arrives, but m_item stays null because the deal was read at
	// construction, so it leaves on this frame.
	if (!m_session->isDealOfTheDayPending() && !m_item)
		continueOn();
	std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection();
	// isTransitioning is checked again because continueOn above may have started a transition.
	if (!isTransitioning() && connection)
		connection->update(elapsedSeconds);
	if (!isTransitioning())
		StoreOfferSupport::keepOfferGoing(*this, *m_session, m_stage.get(), m_awaitingPurchase, getDealLabels().awaitingPurchaseState, elapsedSeconds);
}

void DealOfTheDayWindow::draw(RenderInterface & renderInterface)
{
	clearFrame(renderInterface);
	if (m_stage)
		m_stage->render(renderInterface);
	updateTimeLeft();
	WindowPages::render(m_page.get(), m_renderer, *this);
	if (m_session->isDealOfTheDayPending() && m_staticData)
		WindowPages::render(m_staticData->getWaitingPage().get(), m_renderer, *this);
}

void DealOfTheDayWindow::updateTimeLeft()
{
	// The server's stamp plus the whole seconds since opening gives the current time. Example: at
	// local 14:05:30 the strings read "09", "54" and "29", the time left to 23:59:59.
	Timestamp const now(m_session->getDealOfTheDayTime().getSecondsSinceEpoch() + static_cast<uint64>(m_elapsed));
	m_remainingHours = twoDigits(23 - now.getLocalHour());
	m_remainingMinutes = twoDigits(59 - now.getLocalMinute());
	m_remainingSeconds = twoDigits(59 - now.getLocalSecond());
}

bool DealOfTheDayWindow::isExpired() const
{
	Timestamp const & stamped = m_session->getDealOfTheDayTime();
	Timestamp const now(stamped.getSecondsSinceEpoch() + static_cast<uint64>(m_elapsed));
	// Expired once the advanced time falls on a different day of month than the stamp, or whenever
	// the debug flag forces it.
	return m_debugExpired || now.getDayOfMonth() != stamped.getDayOfMonth();
}

// No item counts as purchasable. A flag item is purchasable only while the account or the
// character lacks the flag named in its file name, looked up by CRC; any other item is purchasable
// here.
bool DealOfTheDayWindow::isPurchasable() const
{
	if (!m_item)
		return true;
	std::string const & fileName = m_item->getResourceName().getStdString();
	std::string flagName;
	if (findFlagName(fileName, cs_accountFlagPrefix, flagName))
		return !m_session->hasAccountFlag(CrcString(flagName).getCrc());
	if (findFlagName(fileName, cs_characterFlagPrefix, flagName))
		return !m_session->hasCharacterFlag(CrcString(flagName).getCrc());
	return true;
}

bool DealOfTheDayWindow::getBoolean(CrcString const & label)
{
	DealLabels const & l = getDealLabels();
	if (label == l.waiting)
		return m_session->isDealOfTheDayPending();
	if (label == l.affordable)
		return m_session->getPlatinumAvailable() >= m_cost;
	if (label == l.fromLobby)
		return m_fromLobby;
	if (label == l.showCharacter)
		return m_debugShowCharacter || m_showCharacter;
	if (label == l.discounted)
		return m_originalCost != m_cost;
	if (label == l.expired)
		return isExpired();
	if (label == l.itemOwned)
		return m_session->ownsItemTemplate(m_item);
	if (label == l.purchasable)
		return isPurchasable();
	return UiParameterInterface::getBoolean(label);
}

std::shared_ptr<UiImage const> DealOfTheDayWindow::getImage(CrcString const & label)
{
	if (label == getDealLabels().itemIcon)
		return m_icon;
	return UiParameterInterface::getImage(label);
}

int32 DealOfTheDayWindow::getInteger(CrcString const & label)
{
	DealLabels const & l = getDealLabels();
	if (label == l.itemCost)
		return m_cost;
	if (label == l.itemOriginalCost)
		return m_originalCost;
	if (label == l.platinum)
		return m_session->getPlatinumAvailable();
	return UiParameterInterface::getInteger(label);
}

std::string const & DealOfTheDayWindow::getString(CrcString const & label)
{
	// Each answer is a reference kept valid by this window's members, the item template or
	// cs_noText.
	DealLabels const & l = getDealLabels();
	if (label == l.itemName)
		return m_item ? m_item->getName() : cs_noText;
	if (label == l.itemDescription)
		return m_item ? m_item->getDescription() : cs_noText;
	if (label == l.itemRequirements)
		return m_requirements;
	if (label == l.itemModifications)
		return m_item ? m_item->getExpandedDescription() : cs_noText;
	if (label == l.remainingHours)
		return m_remainingHours;
	if (label == l.remainingMinutes)
		return m_remainingMinutes;
	if (label == l.remainingSeconds)
		return m_remainingSeconds;
	return UiParameterInterface::getString(label);
}

void DealOfTheDayWindow::processUiEvent(CrcString const & label, float const value)
{
	DealLabels const & l = getDealLabels();
	if (label == l.continueOn)
		continueOn();
	else if (label == l.purchase)
		purchase();
	else if (label == l.purchasePlatinum)
		PlatinumPurchaseWindow::open(m_staticData, m_session);
	else
		UiParameterInterface::processUiEvent(label, value);
}

void DealOfTheDayWindow::purchase()
{
	// Without an item there is nothing to confirm; otherwise the confirmation gets the shared
	// result, so its outcome flows back into m_pending and m_awaitingPurchase.
	if (!m_item)
		return;
	StoreOfferSupport::confirmPlatinumPurchase(m_session, m_item, m_session->getDealOfTheDayName(), m_cost, m_purchaseResult);
}

void DealOfTheDayWindow::continueOn()
{
	// Stops a second transition when the key, the button and the frame update each ask to
	// continue.
	if (isTransitioning())
		return;
	// The mode given at open decides the way out: the lobby, or the status screen opened at its
	// store page.
	if (m_fromLobby)
		openLobbyWindow(m_staticData, m_session, m_returnWindow);
	else
		transition(new StatusWindow(m_staticData, m_session, m_session->getPlayer(), m_returnWindow, cms_storePageName, std::string(), CrcString()));
}

std::shared_ptr<UiPage> const & DealOfTheDayWindow::getPage() const
{
	return m_page;
}

std::shared_ptr<ItemTemplate const> const & DealOfTheDayWindow::getItem() const
{
	return m_item;
}

std::shared_ptr<Object> const & DealOfTheDayWindow::getCharacter() const
{
	return m_character;
}

float DealOfTheDayWindow::getCharacterYaw() const
{
	return m_swipe.getYaw();
}

PreviewStage const * DealOfTheDayWindow::getStage() const
{
	return m_stage.get();
}
