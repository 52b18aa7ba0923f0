/*
 * Drives renaming the selected character. The constructor subscribes to the session's
 * name-received and rename-response events. processUiEvent either asks the zone server for a
 * random name or opens the platform's text field, and the field's callback normalizes the typed
 * name and, in rename mode, submits it. The host's shared flag marks any open text field: this
 * helper sets it when opening its own field and clears it in the callback or on cancel, with
 * m_nameFieldOpen telling whether the pending field is its own. Results reach the host only
 * through its begin and end callbacks.
 */
#include "shared/ui/PlayerRenameUiHelper.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"

#include "shared/message/CharacterMessages.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/PlayerProperty.h"

#include "shared/event/EventContext.h"
#include "shared/object/Object.h"

namespace PlayerRenameUiHelperNamespace
{
	CrcString const cs_canRename("playerRename|canRename");
	CrcString const cs_renameCost("playerRename|renameCost");
	CrcString const cs_newName("playerRename|newName");
	CrcString const cs_generateRandomName("playerRename|GenerateRandomName");
	CrcString const cs_inputName("playerRename|InputName");
	CrcString const cs_rename("playerRename|Rename");
	CrcString const cs_submitNameEvenIfUnchanged("playerRename|SubmitNameEvenIfUnchanged");
	CrcString const cs_nameInvalidNotice("rename_fail_name_invalid");
}

using namespace PlayerRenameUiHelperNamespace;

// m_newName is filled by getCurrentName, which reads m_session; this works because m_session is
// declared, and so initialized, before m_newName.
PlayerRenameUiHelper::PlayerRenameUiHelper(std::shared_ptr<DynamicData> const & session, bool * const textInputPending, Begin const & begin, End const & end, CanAct const & canAct) :
	UiHelper(),
	m_session(session),
	m_textInputPending(textInputPending),
	m_begin(begin),
	m_end(end),
	m_canAct(canAct),
	m_newName(getCurrentName()),
	m_renaming(false),
	m_nameFieldOpen(false)
{
	// The session is dereferenced without a check here and in the destructor, so it must be
	// non-null.
	LocalEventContext & context = *m_session->getSessionContext();
	CharacterNameReceivedEvent::get().subscribe(context, this, &PlayerRenameUiHelper::onNameReceived);
	RenameCharacterResponseEvent::get().subscribe(context, this, &PlayerRenameUiHelper::onRenameResponse);
}

// Withdraws the field with the same callback, this object plus onNameEntered, that openNameField
// registered, then drops both subscriptions the constructor made.
PlayerRenameUiHelper::~PlayerRenameUiHelper()
{
	// The host's flag may be gone already: only the field is withdrawn.
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &PlayerRenameUiHelper::onNameEntered));
	LocalEventContext & context = *m_session->getSessionContext();
	CharacterNameReceivedEvent::get().unsubscribe(context, this, &PlayerRenameUiHelper::onNameReceived);
	RenameCharacterResponseEvent::get().unsubscribe(context, this, &PlayerRenameUiHelper::onRenameResponse);
}

bool PlayerRenameUiHelper::getBoolean(CrcString const & label, bool & out)
{
	if (label != cs_canRename)
		return false;
	out = canAfford();
	return true;
}

bool PlayerRenameUiHelper::getInteger(CrcString const & label, int32 & out)
{
	if (label != cs_renameCost)
		return false;
	// The cost is narrowed to int32 for the page, while canAfford compares the raw values in 64
	// bits.
	out = static_cast<int32>(m_session->getSelectedCharacterRenameCost());
	return true;
}

bool PlayerRenameUiHelper::getString(CrcString const & label, std::string const * & out)
{
	if (label != cs_newName)
		return false;
	out = &m_newName;
	return true;
}

bool PlayerRenameUiHelper::processUiEvent(CrcString const & label, float)
{
	if (label == cs_generateRandomName)
	{
		// A random name is requested only when the host can act and a zone connection exists, yet
		// the press is consumed either way. The reply arrives through onNameReceived and replaces
		// m_newName.
		if (m_canAct() && m_session->getZoneConnection())
			m_session->getZoneConnection()->send(CharacterNameRequestMessage());
	}
	else if (label == cs_inputName || label == cs_rename)
	{
		// "InputName" only fills the name, while "Rename" also submits it when the field returns.
		// The mode is set even if openNameField then declines to open.
		m_renaming = label == cs_rename;
		openNameField();
	}
	else if (label == cs_submitNameEvenIfUnchanged)
		submit(true);
	else
		return false;
	return true;
}

void PlayerRenameUiHelper::deactivate()
{
	cancelNameField();
}

void PlayerRenameUiHelper::onNameEntered(std::string const & text)
{
	// A callback that arrives after the flag was cleared is ignored, so a late entry neither
	// changes the name nor submits it.
	if (!*m_textInputPending)
		return;
	*m_textInputPending = false;
	m_nameFieldOpen = false;
	m_newName = text;
	PlayerProperty::normalizeName(m_newName);
	// allowUnchanged is false here, so retyping the current name sends nothing. For example,
	// current "Ash" and typed "ash" both normalize to "Ash" and the entry is dropped.
	if (m_renaming)
		submit(false);
}

std::string const & PlayerRenameUiHelper::getNewName() const
{
	return m_newName;
}

// ----------------------------------------------------------------------

bool PlayerRenameUiHelper::canAfford() const
{
	// In 64 bits: a balance below 0 or a cost past the signed range compares as it is.
	return static_cast<int64>(m_session->getPlatinumAvailable()) >= static_cast<int64>(m_session->getSelectedCharacterRenameCost());
}

std::string PlayerRenameUiHelper::getCurrentName() const
{
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	// Without a player the name is empty, which submit would drop anyway.
	return player ? GetNameQuery::query(*player, std::string()) : std::string();
}

void PlayerRenameUiHelper::openNameField()
{
	// For example, with a cost of 50 and a balance of 40 no field opens, and both flags stay as
	// they were.
	if (*m_textInputPending || !canAfford())
		return;
	*m_textInputPending = true;
	m_nameFieldOpen = true;
	// The field starts from the player's current name, which overwrites any generated name held in
	// m_newName.
	m_newName = getCurrentName();
	ClientBridge::requestTextInput(0, m_newName, ClientGameConfig::getEnterCharacterNameText(), cms_maximumNameLength, true, ClientBridge::TextCallback(this, &PlayerRenameUiHelper::onNameEntered));
}

void PlayerRenameUiHelper::submit(bool const allowUnchanged)
{
	if (!m_canAct() || !m_session->getPlayer())
		return;
	// The checks run in this order: can act, player exists, name non-empty, name differs from the
	// current one (unless allowed), name is valid. Only the invalid-name case reports to the host.
	if (m_newName.empty() || (!allowUnchanged && m_newName == getCurrentName()))
		return;
	if (!PlayerProperty::isValidName(m_newName))
	{
		m_end(cs_nameInvalidNotice, {});
		return;
	}
	// begin runs only when the session accepted the request. On false neither begin nor end is
	// called.
	if (m_session->renameSelectedCharacter(m_newName))
		m_begin();
}

void PlayerRenameUiHelper::cancelNameField()
{
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &PlayerRenameUiHelper::onNameEntered));
	// A withdrawn field never calls back: the flag it set is freed here.
	if (m_nameFieldOpen)
		*m_textInputPending = false;
	m_nameFieldOpen = false;
}

void PlayerRenameUiHelper::onNameReceived(std::string const & name)
{
	m_newName = name;
}

// The server's notice and its parameters are passed on unchanged.
void PlayerRenameUiHelper::onRenameResponse(CrcString const & noticeName, std::vector<ParameterPair> const & parameters)
{
	m_end(noticeName, parameters);
}
