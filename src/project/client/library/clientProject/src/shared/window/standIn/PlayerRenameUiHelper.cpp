/*
 * Answers the rename labels for a host. The typed name starts as the session's player name, and
 * the platform text entry replaces it with a normalized copy. The rename event asks the session to
 * rename the selected character. The host's flag blocks a second text entry until onNameEntered or
 * deactivate clears it. The constructor subscribes to the session context's rename responses, and
 * the destructor unsubscribes from the same context and cancels the pending entry.
 */
#include "shared/window/standIn/PlayerRenameUiHelper.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"

#include "shared/player/PlayerProperty.h"

#include "shared/event/EventContext.h"

namespace PlayerRenameUiHelperNamespace
{
	CrcString const cs_canRename("playerRename|canRename");
	CrcString const cs_newName("playerRename|newName");
	CrcString const cs_inputName("playerRename|InputName");
	CrcString const cs_rename("playerRename|Rename");

	// The longest name the text entry takes.
	int32 const cs_maximumNameLength = 13;
}

using namespace PlayerRenameUiHelperNamespace;

// With no session the name starts empty and no response subscription is made, so the host's end
// callback is never reached.
PlayerRenameUiHelper::PlayerRenameUiHelper(std::shared_ptr<DynamicData> const & session, bool * const renameInputOpen, Begin const & begin, End const & end, CanAct const & canAct) :
	UiParameterInterfaceHelper(),
	m_session(session),
	m_renameInputOpen(renameInputOpen),
	m_begin(begin),
	m_end(end),
	m_canAct(canAct),
	m_newName(session ? session->getPlayerName() : std::string())
{
	if (m_session)
		RenameCharacterResponseEvent::get().subscribe(*m_session->getSessionContext(), this, &PlayerRenameUiHelper::onRenameResponse);
}

PlayerRenameUiHelper::~PlayerRenameUiHelper()
{
	// Builds the same object-and-method callback that processUiEvent passed when requesting input,
	// so the cancel names that entry.
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &PlayerRenameUiHelper::onNameEntered));
	if (m_session)
		RenameCharacterResponseEvent::get().unsubscribe(*m_session->getSessionContext(), this, &PlayerRenameUiHelper::onRenameResponse);
}

bool PlayerRenameUiHelper::getBoolean(CrcString const & label, bool & out)
{
	if (label != cs_canRename)
		return false;
	// A missing can-act callback yields false rather than a call through an empty std::function,
	// which would throw.
	out = m_canAct && m_canAct();
	return true;
}

bool PlayerRenameUiHelper::getString(CrcString const & label, std::string const * & out)
{
	if (label != cs_newName)
		return false;
	// Hands out a pointer to the member, so the caller sees later edits and must not keep it past
	// this helper's life.
	out = &m_newName;
	return true;
}

bool PlayerRenameUiHelper::processUiEvent(CrcString const & label, float)
{
	if (label == cs_inputName)
	{
		// The flag is set before the request, so a second click during entry opens nothing; with
		// no flag given, no entry ever opens.
		if (m_renameInputOpen && !*m_renameInputOpen)
		{
			*m_renameInputOpen = true;
			// Asks for at most 13 characters, prefilled with the current name.
			ClientBridge::requestTextInput(0, m_newName, ClientGameConfig::getEnterCharacterNameText(), cs_maximumNameLength, true, ClientBridge::TextCallback(this, &PlayerRenameUiHelper::onNameEntered));
		}
		// Returns true even when no entry opens, so the event still counts as handled.
		return true;
	}
	if (label == cs_rename)
	{
		// Begin runs only when renameSelectedCharacter returns true. A missing session, a refused
		// can-act or a rejected name still consume the event.
		if (m_session && m_canAct && m_canAct() && m_session->renameSelectedCharacter(m_newName) && m_begin)
			m_begin();
		return true;
	}
	return false;
}

void PlayerRenameUiHelper::deactivate()
{
	// Clearing the flag after cancelling lets the next InputName event open a fresh entry.
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &PlayerRenameUiHelper::onNameEntered));
	if (m_renameInputOpen)
		*m_renameInputOpen = false;
}

std::string const & PlayerRenameUiHelper::getNewName() const
{
	return m_newName;
}

void PlayerRenameUiHelper::onNameEntered(std::string const & text)
{
	// The flag is cleared first so another entry can open, whatever the text holds.
	if (m_renameInputOpen)
		*m_renameInputOpen = false;
	// Normalizes a copy and leaves the platform's text untouched; the result replaces the name
	// with no further check here.
	std::string name = text;
	PlayerProperty::normalizeName(name);
	m_newName = name;
}

void PlayerRenameUiHelper::onRenameResponse(CrcString const & noticeName, std::vector<ParameterPair> const & parameters)
{
	// Passes the notice name and parameters on unchanged; with no end callback the response is
	// dropped.
	if (m_end)
		m_end(noticeName, parameters);
}
