/*
 * Answers the chat labels from the session model's strings and turns the three chat commands into
 * ChatFromClient messages on the zone connection. Keyboard commands and free chat first open a
 * platform text field, and their text is sent from the matching callback. The host's flag says
 * whether any field is open; m_textFieldOpen says whether it is this helper's. Opening sets both,
 * while each callback and each close clears this helper's own state.
 */
#include "shared/ui/ChatUiHelper.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/window/ChatPopupWindow.h"
#include "shared/window/GameWindow.h"

#include "shared/message/ChatMessages.h"

#include "shared/core/CrcString.h"

#include <string_view>

namespace ChatUiHelperNamespace
{
	CrcString const cs_text("chat|text");
	CrcString const cs_scrollback("chat|scrollback");
	CrcString const cs_customChat("chat|CustomChat");
	// The part of the label after each prefix is the command text that is sent or prompted for.
	std::string_view const cs_commandPrefix = "chat|Command:";
	std::string_view const cs_commandWithKeyboardPrefix = "chat|CommandWithKeyboard:";

	char const * const cs_chatPromptKey = "enterChatText";
}

using namespace ChatUiHelperNamespace;

ChatUiHelper::ChatUiHelper(std::shared_ptr<DynamicData> const & session, bool * const textInputPending) :
	UiHelper(),
	m_session(session),
	m_textInputPending(textInputPending),
	m_pendingCommand(),
	m_textFieldOpen(false)
{
}

ChatUiHelper::~ChatUiHelper()
{
	// The platform must never call back into a helper that is gone; the host's flag may be
	// gone already, so it is left alone.
	cancelTextFields();
}

bool ChatUiHelper::getString(CrcString const & label, std::string const * & out)
{
	if (label == cs_text)
		out = &m_session->getVisibleChatString();
	else if (label == cs_scrollback)
		out = &m_session->getScrollbackChatString();
	else
		return false;
	return true;
}

bool ChatUiHelper::processUiEvent(CrcString const & label, float)
{
	if (UiHelperLabels::hasPrefix(label, cs_commandPrefix))
	{
		// Without a zone connection the command is dropped, but it still counts as handled.
		if (m_session->getZoneConnection())
			m_session->getZoneConnection()->send(ChatFromClientMessage(std::string(UiHelperLabels::getTail(label, cs_commandPrefix))));
		return true;
	}
	if (UiHelperLabels::hasPrefix(label, cs_commandWithKeyboardPrefix))
	{
		// While any field is pending the command is ignored, and m_pendingCommand keeps the
		// earlier command.
		if (!*m_textInputPending)
		{
			// Stored before the field opens, because onCommandTextEntered reads it when the text
			// comes back.
			m_pendingCommand = UiHelperLabels::getTail(label, cs_commandWithKeyboardPrefix);
			openTextField(ClientGameConfig::getPromptText(m_pendingCommand), &ChatUiHelper::onCommandTextEntered);
		}
		return true;
	}
	if (label == cs_customChat)
	{
		// When the flag was set by another helper's field, neither branch runs: the label is
		// handled and nothing happens.
		if (!*m_textInputPending)
			openTextField(ClientGameConfig::getPromptText(cs_chatPromptKey), &ChatUiHelper::onChatTextEntered);
		else if (m_textFieldOpen)
		{
			// Closing its own field frees the flag too, or chat would stay locked until the
			// host's next deactivate.
			cancelTextFields();
			*m_textInputPending = false;
		}
		return true;
	}
	return false;
}

void ChatUiHelper::deactivate()
{
	cancelTextFields();
}

// Both flags are cleared before the empty check, so an empty entry still frees the field without
// sending anything.
void ChatUiHelper::onCommandTextEntered(std::string const & text)
{
	*m_textInputPending = false;
	m_textFieldOpen = false;
	if (text.empty())
		return;
	// The command and the text are joined with one blank and then cut. For example, "tell" and
	// "hi" become "tell hi".
	std::string const line = ClientBridge::cutText(m_pendingCommand + " " + text, cms_maximumCommandLineLength);
	if (m_session->getZoneConnection())
		m_session->getZoneConnection()->send(ChatFromClientMessage(line));
}

void ChatUiHelper::onChatTextEntered(std::string const & text)
{
	*m_textInputPending = false;
	m_textFieldOpen = false;
	// Free chat, empty text included, goes through the chat pop-up's line handling rather than
	// straight to the connection.
	ChatPopupWindow::sendChatLine(*m_session, text);
}

bool ChatUiHelper::isTextFieldOpen() const
{
	return m_textFieldOpen;
}

void ChatUiHelper::openTextField(std::string const & prompt, void (ChatUiHelper::*callback)(std::string const &))
{
	*m_textInputPending = true;
	m_textFieldOpen = true;
	ClientBridge::requestTextInput(ClientBridge::TIF_autocorrection, std::string(), prompt, GameWindow::getMaximumChatLength(), false, ClientBridge::TextCallback(this, callback));
}

// Both callbacks are cancelled whichever one is open. The host's flag is not touched here, so
// callers that own it clear it themselves.
void ChatUiHelper::cancelTextFields()
{
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &ChatUiHelper::onChatTextEntered));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &ChatUiHelper::onCommandTextEntered));
	m_textFieldOpen = false;
}
