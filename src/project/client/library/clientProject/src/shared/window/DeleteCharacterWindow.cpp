/*
 * Runs the confirm-by-name deletion of one character as a small step machine driven by update
 * events. The first update moves from opened to asking, which opens the platform's text entry once
 * and then waits. The entry's callback then retries, gives up or sends the delete request to the
 * zone server. The server's delete response, heard on the session's event context, and every
 * cancel path end in leave, which picks the next window by whether the session still lists
 * characters. While the request is out, the shared waiting page is drawn and offered input first,
 * and cancel and key 0 are ignored.
 */
#include "shared/window/DeleteCharacterWindow.h"

#include "shared/ui/WaitUiHelper.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/window/AccountWindow.h"
#include "shared/window/CreateCharacterWindow.h"
#include "shared/window/SelectCharacterWindow.h"

#include "shared/message/CharacterMessages.h"

#include "shared/core/StringUtilities.h"
#include "shared/event/EventContext.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"
#include "shared/window/WindowPages.h"

namespace DeleteCharacterWindowNamespace
{
	// Labels the delete page asks and sends: the name and level fill its text, and Cancel comes
	// from its button.
	CrcString const cs_nameLabel("deleteCharacter|name");
	CrcString const cs_levelLabel("deleteCharacter|level");
	CrcString const cs_cancel("deleteCharacter|Cancel");
}

using namespace DeleteCharacterWindowNamespace;

char const * const DeleteCharacterWindow::cms_pageName = "ui/deletecharacter.uip";

// Registers itself with the window manager and subscribes to delete responses on the session's
// context. The destructor unsubscribes with the same context and member function.
DeleteCharacterWindow::DeleteCharacterWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, UniqueId const & characterId, std::string const & characterName, int32 const characterLevel) :
	GameWindow("DeleteCharacterWindow", 0),
	UiParameterInterface(),
	m_staticData(staticData),
	m_session(session),
	m_characterId(characterId),
	m_characterName(characterName),
	m_characterLevel(characterLevel),
	m_page(UiPageList::fetch(CrcString(cms_pageName))),
	m_renderer(),
	m_step(S_opened),
	m_nameEntryOpen(false),
	m_answer()
{
	// The shared waiting page that this window draws asks the wait helper's labels.
	addHelper(std::make_shared<WaitUiHelper>(m_session));
	WindowManager::addWindow(this);
	DeleteCharacterResponseEvent::get().subscribe(*m_session->getSessionContext(), this, &DeleteCharacterWindow::onDeleteResponse);
}

DeleteCharacterWindow::~DeleteCharacterWindow()
{
	DeleteCharacterResponseEvent::get().unsubscribe(*m_session->getSessionContext(), this, &DeleteCharacterWindow::onDeleteResponse);
	// Cancels any text entry still open, so its callback cannot reach this window after it is
	// gone.
	DeleteCharacterWindow::deactivate();
}

int DeleteCharacterWindow::handleEvent(WindowEvent & event)
{
	// During a transition no page sees input. Otherwise the waiting page, present only while the
	// request is out, gets the first look and this window's page the second.
	if (!isTransitioning())
	{
		std::shared_ptr<UiPage> const waitingPage = m_step == S_requested && m_staticData ? m_staticData->getWaitingPage() : nullptr;
		if (WindowPages::offer(event, *this, {waitingPage.get(), m_page.get()}))
			return A_consumed;
	}
	// Updates drive the step machine, and a key-up of key 0 acts as cancel except while the
	// request is pending. The base class then answers the event, which deletes the window once a
	// transition has begun.
	if (event.kind == WindowEvent::K_update)
		updateFrame(event.elapsedSeconds);
	else if (event.kind == WindowEvent::K_keyUp && event.keyCode == 0 && m_step != S_requested)
		leave();
	return GameWindow::handleEvent(event);
}

void DeleteCharacterWindow::updateFrame(float const elapsedSeconds)
{
	if (isTransitioning())
		return;
	// The zone connection is pumped here once per update, with that frame's elapsed time.
	std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection();
	if (connection)
		connection->update(elapsedSeconds);
	// Once the window leaves it asks for nothing more.
	if (isTransitioning())
		return;
	// A missing or dropped connection abandons the deletion and returns to the account window.
	if (!connection || !connection->isConnected())
	{
		transition(new AccountWindow(false));
		return;
	}
	// S_opened lasts only until the first update, so the text entry is requested from the frame
	// loop and never from the constructor.
	if (m_step == S_opened)
		m_step = S_askName;
	if (m_step == S_askName)
	{
		// m_nameEntryOpen stops a second request while one is still up. The step moves to waiting
		// either way, and only onNameEntered moves it on from there.
		if (!m_nameEntryOpen)
		{
			m_nameEntryOpen = true;
			// The answer comes back through onNameEntered, which clears m_nameEntryOpen.
			ClientBridge::requestTextInput(0, std::string(), ClientGameConfig::getEnterCharacterNameText(), static_cast<int32>(m_characterName.size()), false, ClientBridge::TextCallback(this, &DeleteCharacterWindow::onNameEntered));
		}
		m_step = S_waitingForName;
	}
}

void DeleteCharacterWindow::draw(RenderInterface & renderInterface)
{
	clearFrame(renderInterface);
	WindowPages::render(m_page.get(), m_renderer, *this);
	// The waiting page is drawn over the delete page under the same condition that makes
	// handleEvent offer it input.
	if (m_step == S_requested && m_staticData)
		WindowPages::render(m_staticData->getWaitingPage().get(), m_renderer, *this);
}

std::shared_ptr<UiPage> const & DeleteCharacterWindow::getPage() const
{
	return m_page;
}

// Cancels by the same callback identity that made the request. It runs from leave and from the
// destructor, so it may run when no entry is open.
void DeleteCharacterWindow::deactivate()
{
	UiParameterInterface::deactivate();
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &DeleteCharacterWindow::onNameEntered));
	m_nameEntryOpen = false;
}

int32 DeleteCharacterWindow::getInteger(CrcString const & label)
{
	if (label == cs_levelLabel)
		return m_characterLevel;
	return UiParameterInterface::getInteger(label);
}

std::string const & DeleteCharacterWindow::getString(CrcString const & label)
{
	if (label == cs_nameLabel)
	{
		// The escaped name is kept in m_answer so the returned reference stays valid until the
		// next call.
		m_answer = UiRenderer::makeMarkupSafe(m_characterName);
		return m_answer;
	}
	return UiParameterInterface::getString(label);
}

void DeleteCharacterWindow::processUiEvent(CrcString const & label, float const value)
{
	if (label == cs_cancel)
	{
		// Once the request has gone out, cancel is ignored and the window waits for the server's
		// answer.
		if (m_step != S_requested)
			leave();
	}
	else
		UiParameterInterface::processUiEvent(label, value);
}

void DeleteCharacterWindow::leave()
{
	// Deactivates first so no text entry outlives the window. The transition check turns a second
	// leave, such as a cancel after the response, into nothing, since a second transition is
	// fatal.
	deactivate();
	if (isTransitioning())
		return;
	if (!m_session->getCharacters().empty())
		transition(new SelectCharacterWindow(m_staticData, m_session, 0, 0));
	else
		transition(new CreateCharacterWindow(CreateCharacterWindow::CreationContext(m_staticData, m_session, -1, -1)));
}

void DeleteCharacterWindow::onNameEntered(std::string const & text)
{
	// Clears the flag first so a retry can open a new entry. The step stays at waiting when the
	// window is already leaving.
	m_nameEntryOpen = false;
	if (isTransitioning())
		return;
	if (text.empty())
	{
		leave();
		return;
	}
	// Letter case is ignored, so "bob" matches "Bob" but "Bo" does not. A mismatch returns to
	// askName.
	if (StringUtilities::compareNoCase(text, m_characterName) != 0)
	{
		m_step = S_askName;
		return;
	}
	// The step is marked requested before sending, so the waiting page shows and cancel is blocked
	// even when there is no connection to send on.
	m_step = S_requested;
	if (m_session->getZoneConnection())
		m_session->getZoneConnection()->send(DeleteCharacterMessage(m_characterId));
}

// Any delete response leaves, whatever character id it carries.
void DeleteCharacterWindow::onDeleteResponse(UniqueId const &)
{
	leave();
}
