/*
 * Drives the character-selection page: it answers the page's labels and turns its events into
 * selection, creation, deletion, purchase and navigation. Fixed labels are compared whole, while
 * numbered labels are split by afterPrefix and mapped to a character index by indexOf.
 * findCharacter then bounds-checks that index against the session's list. The rows are the
 * characters, then any empty slots, then one purchase row when every slot is used. m_requestState
 * becomes 1 while a selection or rename waits on the server, which shows the waiting page and
 * blocks renaming through canAct; onPlayerChanged or onRenameEnd sets it back to 0. Every change
 * of window goes through transition, guarded by isTransitioning.
 */
#include "shared/window/SelectCharacterWindow.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/WaitUiHelper.h"
#include "shared/ui/PlayerUiHelper.h"
#include "shared/ui/scene/UiScene.h"
#include "shared/window/AccountWindow.h"
#include "shared/window/CreateCharacterWindow.h"
#include "shared/window/DeleteCharacterWindow.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/lobby/LobbyMainWindow.h"
#include "shared/window/PlatinumPurchaseWindow.h"
#include "shared/window/PlatinumVendorWindow.h"
#include "shared/ui/PlayerRenameUiHelper.h"
#include "shared/ui/PlayerUiHelper.h"
#include "shared/window/StatusWindow.h"
#include "shared/ui/SystemMessageUiHelper.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/message/CharacterMessages.h"
#include "shared/utility/PlatinumVendorTable.h"
#include "shared/player/CharacterCreationTable.h"
#include "shared/player/CharacterListEntry.h"

#include "shared/clientEffect/property/ClientEffectEventProperty.h"
#include "shared/core/StringUtilities.h"
#include "shared/event/EventContext.h"
#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/object/Object.h"
#include "shared/property/Property.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"
#include "shared/window/WindowPages.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace SelectCharacterWindowNamespace
{
	// These whole labels are matched by equality; the plain-text prefixes below are matched by
	// their start, because the number after them varies.
	CrcString const cs_accountVerificationSupported("selectCharacter|accountVerificationSupported");
	CrcString const cs_accountIsTrial("selectCharacter|accountIsTrial");
	CrcString const cs_accountUnverified("selectCharacter|accountUnverified");
	CrcString const cs_canPageDown("selectCharacter|canPageDown");
	CrcString const cs_canPageUp("selectCharacter|canPageUp");
	CrcString const cs_characterCount("selectCharacter|characterCount");
	CrcString const cs_characterIndex("selectCharacter|characterIndex");
	CrcString const cs_platinum("selectCharacter|platinum");
	CrcString const cs_selectedCharacterName("selectCharacter|selectedCharacterName");
	CrcString const cs_purchasePlatinum("selectCharacter|PurchasePlatinum");
	CrcString const cs_pageDown("selectCharacter|PageDown");
	CrcString const cs_pageUp("selectCharacter|PageUp");
	CrcString const cs_back("selectCharacter|Back");
	CrcString const cs_delete("selectCharacter|Delete");
	CrcString const cs_registerAccount("selectCharacter|RegisterAccount");
	CrcString const cs_characterVendor("character");

	char const * const cs_available = "selectCharacter|available_";
	char const * const cs_create = "selectCharacter|create_";
	char const * const cs_occupied = "selectCharacter|occupied_";
	char const * const cs_purchase = "selectCharacter|purchase_";
	char const * const cs_selected = "selectCharacter|selected_";
	char const * const cs_level = "selectCharacter|level_";
	char const * const cs_name = "selectCharacter|name_";
	char const * const cs_class = "selectCharacter|class_";
	char const * const cs_portrait = "selectCharacter|portrait_";
	char const * const cs_selectCharacter = "selectCharacter|SelectCharacter_";
	char const * const cs_switchToStatusPage = "selectCharacter|SwitchToStatusPage_";
	char const * const cs_showPlatinumVendor = "selectCharacter|ShowPlatinumVendor_";

	// The text after the prefix, or null when the label does not start with it.
	char const * afterPrefix(CrcString const & label, char const * const prefix)
	{
		// Example: "selectCharacter|name_3" with the prefix "selectCharacter|name_" returns "3". A
		// label that does not match returns null, so the chain of checks in the callers moves on
		// to the next prefix.
		size_t const length = std::strlen(prefix);
		return std::strncmp(label.getString(), prefix, length) == 0 ? label.getString() + length : nullptr;
	}
}

using namespace SelectCharacterWindowNamespace;

char const * const SelectCharacterWindow::cms_pageName = "ui/selectcharacter.uip";

SelectCharacterWindow::SelectCharacterWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 const pageIndex, int32 const selectedIndex) :
	GameWindow("SelectCharacterWindow", 0),
	UiParameterInterface(),
	m_staticData(staticData),
	m_session(session),
	m_page(UiPageList::fetch(CrcString(cms_pageName))),
	m_renderer(),
	m_portraits(),
	m_pageIndex(pageIndex),
	m_selectedIndex(selectedIndex),
	m_scene(std::make_unique<UiScene>(staticData, session, std::weak_ptr<Object>(), staticData ? staticData->getSceneName(GameSettings::USN_characterSelectionScene) : CrcString::empty, UiScene::L_sceneUnderCopy)),
	m_renameInputOpen(false),
	m_requestState(0),
	m_characterChosen(false),
	m_answer()
{
	addHelper(std::make_shared<PlayerUiHelper>(m_session));
	// The rename helper shares m_renameInputOpen, which deactivate clears. Its begin and end
	// callbacks set and clear m_requestState, and it may act only while canAct finds no request
	// pending.
	addHelper(std::make_shared<PlayerRenameUiHelper>(m_session, &m_renameInputOpen, [this] { onRenameBegin(); }, [this](CrcString const & noticeName, std::vector<ParameterPair> const & parameters) { onRenameEnd(noticeName, parameters); }, [this] { return canAct(); }));
	addHelper(std::make_shared<SystemMessageUiHelper>(m_session));
	// The shared waiting page that this window draws asks the wait helper's labels.
	addHelper(std::make_shared<WaitUiHelper>(m_session));

	UniqueId const & current = m_session->getSelectedCharacterId();
	// The session's current character overrides the page and selection passed in. Example: with 4
	// per page and the character at index 6, the selection is 6 and the page 1. When the id is not
	// in the list, the passed values stay.
	if (current.isValid())
	{
		std::vector<CharacterListEntry> const & characters = m_session->getCharacters();
		for (size_t index = 0; index < characters.size(); ++index)
			if (characters[index].getCharacterId() == current)
			{
				m_selectedIndex = static_cast<int32>(index);
				int32 const perPage = getCharactersPerPage();
				m_pageIndex = perPage > 0 ? m_selectedIndex / perPage : 0;
				break;
			}
	}
	showPlayer();
	// This subscription is paired with the unsubscribe in the destructor, so no player change
	// reaches a destroyed window.
	PlayerChangedEvent::get().subscribe(*m_session->getSessionContext(), this, &SelectCharacterWindow::onPlayerChanged);
	WindowManager::addWindow(this);
}

SelectCharacterWindow::~SelectCharacterWindow()
{
	PlayerChangedEvent::get().unsubscribe(*m_session->getSessionContext(), this, &SelectCharacterWindow::onPlayerChanged);
	SelectCharacterWindow::deactivate();
}

// ----------------------------------------------------------------------

int32 SelectCharacterWindow::getCharactersPerPage() const
{
	int32 const perPage = m_staticData ? m_staticData->getCharactersPerPage() : 0;
	// A negative or missing setting gives 0, which every paging test below treats as no paging.
	return std::max(perPage, 0);
}

int64 SelectCharacterWindow::getCharacterCount() const
{
	return static_cast<int64>(m_session->getCharacters().size());
}

int64 SelectCharacterWindow::getSlotCount() const
{
	return static_cast<int64>(m_session->getCharacterSlotCount());
}

int64 SelectCharacterWindow::getRowCount() const
{
	// Example: 3 slots and 3 characters give 4 rows, the last for buying a slot; 5 slots and 2
	// characters give 5 rows; 4 characters in 3 slots give 4 rows.
	int64 const count = getCharacterCount();
	int64 const slots = getSlotCount();
	// Every slot used: one more row to buy a further slot.
	return std::max(count, count == slots ? slots + 1 : slots);
}

int64 SelectCharacterWindow::indexOf(char const * const number) const
{
	// With page-relative indices, the number 2 on page 1 with 4 per page gives index 6. Any result
	// below 0 becomes -1, which findCharacter and every slot test reject.
	int64 index = StringUtilities::toInt(number);
	if (m_staticData && m_staticData->isPageRelativeIndex())
		index += static_cast<int64>(m_pageIndex) * getCharactersPerPage();
	return index >= 0 ? index : -1;
}

CharacterListEntry const * SelectCharacterWindow::findCharacter(int64 const index) const
{
	std::vector<CharacterListEntry> const & characters = m_session->getCharacters();
	return index >= 0 && index < static_cast<int64>(characters.size()) ? &characters[static_cast<size_t>(index)] : nullptr;
}

std::string const & SelectCharacterWindow::answer(std::string const & text)
{
	// The string getters return a reference, so the text is kept in this member to outlive the
	// call; each answer replaces the one before.
	m_answer = text;
	return m_answer;
}

// ----------------------------------------------------------------------

int SelectCharacterWindow::handleEvent(WindowEvent & event)
{
	if (!isTransitioning())
	{
		// The waiting page is offered events ahead of the main page only while a request is
		// pending; while transitioning, neither page receives events.
		std::shared_ptr<UiPage> const waitingPage = m_requestState == 1 && m_staticData ? m_staticData->getWaitingPage() : nullptr;
		if (WindowPages::offer(event, *this, {waitingPage.get(), m_page.get()}))
			return A_consumed;
	}

	switch (event.kind)
	{
	case WindowEvent::K_update:
		updateFrame(event.elapsedSeconds);
		break;
	case WindowEvent::K_keyUp:
		if (event.keyCode == 0)
		{
			deactivate();
			// Leaving goes to the lobby only when at least one character exists; with none, the
			// window is deactivated but stays.
			if (!isTransitioning() && getCharacterCount() > 0)
				transition(new LobbyMainWindow(m_staticData, m_session));
		}
		break;
	case WindowEvent::K_touchBegan:
	case WindowEvent::K_touchEnded:
	case WindowEvent::K_touchMoved:
	case WindowEvent::K_resetInput:
		// Touches and input resets reach the scene whatever the pages did with them, since the
		// pages may consume only some events.
		m_scene->handleEvent(event);
		break;
	default:
		break;
	}
	return GameWindow::handleEvent(event);
}

void SelectCharacterWindow::updateFrame(float const elapsedSeconds)
{
	if (isTransitioning())
		return;
	std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection();
	if (connection)
		connection->update(elapsedSeconds);
	if (isTransitioning())
		return;
	if (!connection || !connection->isConnected())
	{
		// A missing or dropped connection sends the player back to the account window.
		transition(new AccountWindow(false));
		return;
	}
	m_scene->update(elapsedSeconds);
	m_session->alterWorld(elapsedSeconds);
}

void SelectCharacterWindow::draw(RenderInterface & renderInterface)
{
	// The character stands over the page's panels, the waiting page over everything.
	clearFrame(renderInterface);
	m_scene->renderScene(renderInterface);
	WindowPages::render(m_page.get(), m_renderer, *this);
	m_scene->renderFocus(renderInterface);
	if (m_requestState == 1 && m_staticData)
		WindowPages::render(m_staticData->getWaitingPage().get(), m_renderer, *this);
}

std::shared_ptr<UiPage> const & SelectCharacterWindow::getPage() const
{
	return m_page;
}

void SelectCharacterWindow::showPlayer()
{
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	// Without a player the scene shows no one.
	m_scene->setFocusVisible(player != nullptr);
	m_scene->setFocusObject(player);
	// The copy shown here does not answer client-effect events either.
	if (std::shared_ptr<Object> const & copy = m_scene->getFocusCopy())
		if (std::shared_ptr<Property> const effects = copy->getProperty(ClientEffectEventProperty::getClassPropertyId()))
			copy->removeProperty(effects);
}

// ----------------------------------------------------------------------

void SelectCharacterWindow::deactivate()
{
	UiParameterInterface::deactivate();
	m_renameInputOpen = false;
}

bool SelectCharacterWindow::getBoolean(CrcString const & label)
{
	if (label == cs_accountVerificationSupported)
		return SharedGameConfig::isAccountVerificationSupported();
	if (label == cs_accountIsTrial)
		return isTrialAccount();
	if (label == cs_accountUnverified)
		return !m_session->lacksAccountFlag();
	if (label == cs_canPageDown)
		return getCharactersPerPage() > 0 && (static_cast<int64>(m_pageIndex) + 1) * getCharactersPerPage() < getRowCount();
	if (label == cs_canPageUp)
		return m_pageIndex > 0;

	int64 const count = getCharacterCount();
	int64 const slots = getSlotCount();
	if (char const * const number = afterPrefix(label, cs_available))
	{
		int64 const index = indexOf(number);
		// Example: 3 slots holding 3 characters make indices 0 to 3 available, 3 being the
		// purchase row; 5 slots holding 2 characters make 0 to 4 available.
		return index >= 0 && (index < std::max(count, slots) || (index == slots && slots == count));
	}
	if (char const * const number = afterPrefix(label, cs_create))
	{
		int64 const index = indexOf(number);
		// An empty slot lies at or after the last character and before the slot count.
		return index >= 0 && count <= index && index < slots;
	}
	if (char const * const number = afterPrefix(label, cs_occupied))
		return findCharacter(indexOf(number)) != nullptr;
	if (char const * const number = afterPrefix(label, cs_purchase))
	{
		int64 const index = indexOf(number);
		// The purchase row exists only when every slot is used, and only at the index just past
		// them.
		return index >= 0 && index == slots && count == slots;
	}
	if (char const * const number = afterPrefix(label, cs_selected))
	{
		CharacterListEntry const * const character = findCharacter(indexOf(number));
		return character && character->getCharacterId() == m_session->getSelectedCharacterId();
	}
	return UiParameterInterface::getBoolean(label);
}

std::shared_ptr<UiImage const> SelectCharacterWindow::getImage(CrcString const & label)
{
	char const * const number = afterPrefix(label, cs_portrait);
	if (!number)
		return UiParameterInterface::getImage(label);
	CharacterListEntry const * const character = findCharacter(indexOf(number));
	if (!character)
		return nullptr;
	CrcString const & objectTemplate = character->getObjectTemplateName();
	// Portraits are cached by object template, null results included, so a template with no icon
	// is looked up only once.
	auto const cached = m_portraits.find(objectTemplate);
	if (cached != m_portraits.end())
		return cached->second;
	CharacterCreationTable::Entry const & entry = CharacterCreationTable::findEntry(objectTemplate);
	std::shared_ptr<UiImage const> image;
	// An entry with an empty template or icon, or an icon that cannot be fetched, gives a null
	// image.
	if (!entry.objectTemplate.isEmpty() && !entry.icon.isEmpty())
		if (std::shared_ptr<Icon const> const icon = IconList::fetch(entry.icon))
			image = icon->getImage();
	m_portraits[objectTemplate] = image;
	return image;
}

int32 SelectCharacterWindow::getInteger(CrcString const & label)
{
	if (label == cs_characterCount)
		return static_cast<int32>(std::min<int64>(std::max(getSlotCount(), getCharacterCount() + 1), std::numeric_limits<int32>::max()));
	if (label == cs_characterIndex)
		return m_selectedIndex;
	if (label == cs_platinum)
		return m_session->getPlatinumAvailable();
	if (char const * const number = afterPrefix(label, cs_level))
	{
		CharacterListEntry const * const character = findCharacter(indexOf(number));
		return character ? static_cast<int32>(character->getLevel()) : 0;
	}
	return UiParameterInterface::getInteger(label);
}

std::string const & SelectCharacterWindow::getString(CrcString const & label)
{
	if (label == cs_selectedCharacterName)
	{
		if (CharacterListEntry const * const character = findCharacter(m_selectedIndex))
			return answer(UiRenderer::makeMarkupSafe(character->getName()));
		return UiParameterInterface::getString(label);
	}
	if (char const * const number = afterPrefix(label, cs_name))
	{
		CharacterListEntry const * const character = findCharacter(indexOf(number));
		return answer(character ? UiRenderer::makeMarkupSafe(character->getName()) : std::string());
	}
	if (char const * const number = afterPrefix(label, cs_class))
	{
		CharacterListEntry const * const character = findCharacter(indexOf(number));
		if (!character)
			return answer(std::string());
		CharacterCreationTable::Entry const & entry = CharacterCreationTable::findEntry(character->getObjectTemplateName());
		// The class name comes only from a found entry; an entry with an empty template gives an
		// empty string.
		return answer(entry.objectTemplate.isEmpty() ? std::string() : entry.className.getStdString());
	}
	return UiParameterInterface::getString(label);
}

void SelectCharacterWindow::processUiEvent(CrcString const & label, float const value)
{
	if (label == cs_purchasePlatinum)
		PlatinumPurchaseWindow::open(m_staticData, m_session);
	else if (label == cs_pageDown)
	{
		if (getCharactersPerPage() > 0 && (static_cast<int64>(m_pageIndex) + 1) * getCharactersPerPage() < getRowCount())
			++m_pageIndex;
	}
	else if (label == cs_pageUp)
		m_pageIndex = std::max(m_pageIndex - 1, 0);
	else if (label == cs_back)
		goBack();
	else if (label == cs_delete)
		deleteCurrent();
	else if (label == cs_registerAccount)
	{
		if (!isTransitioning() && isTrialAccount())
			transition(new StatusWindow(m_staticData, m_session, m_session->getPlayer(), ClientGameConfig::getDefaultWindowName(), "accountregister", std::string(), CrcString()));
	}
	else if (char const * const number = afterPrefix(label, cs_selectCharacter))
		chooseSlot(indexOf(number));
	else if (char const * const text = afterPrefix(label, cs_switchToStatusPage))
		openStatusPage(text);
	else if (char const * const key = afterPrefix(label, cs_showPlatinumVendor))
		new PlatinumVendorWindow(m_staticData, m_session, PlatinumVendorTable::find(CrcString(key)));
	else
		UiParameterInterface::processUiEvent(label, value);
}

void SelectCharacterWindow::chooseSlot(int64 const index)
{
	// An index below 0 names no slot and chooses nothing.
	if (index < 0)
		return;
	// The selection is capped at the int32 maximum, so an index beyond it still fails
	// findCharacter through the full 64-bit index.
	m_selectedIndex = static_cast<int32>(std::min<int64>(index, std::numeric_limits<int32>::max()));
	int64 const count = getCharacterCount();
	int64 const slots = getSlotCount();
	if (CharacterListEntry const * const character = findCharacter(index))
	{
		// The character already in play is played at once.
		if (character->getCharacterId() == m_session->getSelectedCharacterId())
		{
			goBack();
			return;
		}
		// The request stays pending, with the waiting page showing, until onPlayerChanged sees the
		// new player.
		m_requestState = 1;
		m_characterChosen = true;
		if (m_session->getZoneConnection())
			m_session->getZoneConnection()->send(SelectCharacterMessage(character->getCharacterId()));
	}
	else if (count <= index && index < slots)
	{
		if (!isTransitioning())
			transition(new CreateCharacterWindow(CreateCharacterWindow::CreationContext(m_staticData, m_session, m_pageIndex, m_selectedIndex)));
	}
	else if (index == slots && m_session->getPlayer())
		new PlatinumVendorWindow(m_staticData, m_session, PlatinumVendorTable::find(cs_characterVendor));
}

void SelectCharacterWindow::goBack()
{
	if (isTransitioning())
		return;
	deactivate();
	if (getCharacterCount() > 0)
		transition(new LobbyMainWindow(m_staticData, m_session));
}

void SelectCharacterWindow::deleteCurrent()
{
	if (isTransitioning())
		return;
	// Deletion targets the session's current character, matched by id; when none matches, nothing
	// happens.
	for (CharacterListEntry const & character : m_session->getCharacters())
		if (character.getCharacterId() == m_session->getSelectedCharacterId())
		{
			transition(new DeleteCharacterWindow(m_staticData, m_session, character.getCharacterId(), character.getName(), static_cast<int32>(character.getLevel())));
			return;
		}
}

void SelectCharacterWindow::openStatusPage(std::string const & text)
{
	GameWindow::openStatusPage(m_staticData, m_session, text, ClientGameConfig::getDefaultWindowName());
}

// ----------------------------------------------------------------------

void SelectCharacterWindow::onPlayerChanged(std::shared_ptr<Object> const & player)
{
	deactivate();
	// Any change of player ends a pending request, whether or not this window asked for it.
	m_requestState = 0;
	showPlayer();
	// The chosen character's player: it is played from the lobby.
	if (m_characterChosen && player && !isTransitioning())
	{
		m_characterChosen = false;
		transition(new LobbyMainWindow(m_staticData, m_session));
	}
}

void SelectCharacterWindow::onRenameBegin()
{
	m_requestState = 1;
}

void SelectCharacterWindow::onRenameEnd(CrcString const & noticeName, std::vector<ParameterPair> const & parameters)
{
	m_requestState = 0;
	// An empty notice name means no notice to show. Otherwise a new selection window is built with
	// the same page and selection and passed to NotifyWindow as its follow-up.
	if (noticeName.isEmpty() || isTransitioning())
		return;
	Window const * const followUp = new SelectCharacterWindow(m_staticData, m_session, m_pageIndex, m_selectedIndex);
	transition(new NotifyWindow(noticeName, followUp, NotifyWindow::substitutionsOf(parameters)));
}

bool SelectCharacterWindow::canAct() const
{
	return m_requestState == 0;
}
