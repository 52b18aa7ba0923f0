/*
 * Answers the chat popup's page labels. Quick-chat slots are read, sent or rewritten by an index
 * taken from the label's suffix, and typed text comes through a ClientBridge text field whose
 * callback is sendChat or onQuickChatEdited. m_textInputPending is shared with the ChatUiHelper
 * and allows one field at a time; each callback and deactivate clear it. Every outgoing line
 * passes through sendChatLine.
 */
#include "shared/window/ChatPopupWindow.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"
#include "shared/window/GameWindow.h"
#include "shared/ui/ChatUiHelper.h"

#include "shared/message/ChatMessages.h"

#include "shared/core/StringUtilities.h"
#include "shared/file/FileSystem.h"

#include <string_view>

namespace ChatPopupWindowNamespace
{
	// The prefixes differ by case: "chatPopup|quickChat_2" asks for the text of slot 2, while
	// "chatPopup|QuickChat_2" sends it.
	std::string_view const cs_quickChatTextPrefix = "chatPopup|quickChat_";
	std::string_view const cs_quickChatPrefix = "chatPopup|QuickChat_";
	std::string_view const cs_customizeQuickChatPrefix = "chatPopup|CustomizeQuickChat_";
	std::string_view const cs_snapshotCommand = "/snapshot ";

	struct ChatPopupLabels
	{
		CrcString const canUseThrottledAction{"chatPopup|canUseThrottledAction"};
		CrcString const exit{"chatPopup|Exit"};
		CrcString const customChat{"chatPopup|CustomChat"};
	};

	ChatPopupLabels const & getChatPopupLabels()
	{
		static ChatPopupLabels const labels;
		return labels;
	}
}

using namespace ChatPopupWindowNamespace;

char const * const ChatPopupWindow::cms_pageName = "ui/hud/chat_popup.uip";

ChatPopupWindow::ChatPopupWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, bool * const shown) :
	PagePopUpWindow("ChatPopupWindow", cms_pageName),
	m_staticData(staticData),
	m_session(session),
	m_shown(shown),
	m_textInputPending(false),
	m_editedQuickChat(0),
	m_quickChatText()
{
	// The helper gets a pointer to m_textInputPending, so both see the same field state.
	addHelper(std::make_shared<ChatUiHelper>(m_session, &m_textInputPending));
}

ChatPopupWindow::~ChatPopupWindow()
{
	// The call is qualified so this class's deactivate runs, withdrawing text-field callbacks that
	// point at this window before it is destroyed.
	ChatPopupWindow::deactivate();
}

bool ChatPopupWindow::getBoolean(CrcString const & label)
{
	if (label == getChatPopupLabels().canUseThrottledAction)
		return m_session->isCountdownElapsed();
	return UiParameterInterface::getBoolean(label);
}

std::string const & ChatPopupWindow::getString(CrcString const & label)
{
	int32 index = 0;
	if (getQuickChatIndex(label, cs_quickChatTextPrefix, index))
	{
		// The text is copied into a member because the caller keeps the returned reference after
		// this returns.
		m_quickChatText = GameWindow::getQuickChatText(index);
		return m_quickChatText;
	}
	return UiParameterInterface::getString(label);
}

void ChatPopupWindow::processUiEvent(CrcString const & label, float const value)
{
	ChatPopupLabels const & labels = getChatPopupLabels();
	int32 index = 0;
	if (label == labels.exit)
		*m_shown = false;
	else if (label == labels.customChat)
	{
		// A second tap while a field is open does nothing.
		if (!m_textInputPending)
			requestText(std::string(), &ChatPopupWindow::sendChat);
	}
	else if (getQuickChatIndex(label, cs_quickChatPrefix, index))
	{
		// Within the countdown the tap does nothing and the panel stays open; otherwise the
		// countdown restarts, the text goes out and the panel closes.
		if (m_session->isCountdownElapsed())
		{
			m_session->startCountdown();
			sendChat(GameWindow::getQuickChatText(index));
			*m_shown = false;
		}
	}
	else if (getQuickChatIndex(label, cs_customizeQuickChatPrefix, index))
	{
		if (!m_textInputPending)
		{
			// The slot is remembered for onQuickChatEdited, which only receives the text.
			m_editedQuickChat = index;
			requestText(GameWindow::getQuickChatText(index), &ChatPopupWindow::onQuickChatEdited);
		}
	}
	else
		UiParameterInterface::processUiEvent(label, value);
}

void ChatPopupWindow::deactivate()
{
	UiParameterInterface::deactivate();
	// Both callbacks are withdrawn, since either kind of field may be open.
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &ChatPopupWindow::sendChat));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &ChatPopupWindow::onQuickChatEdited));
	m_textInputPending = false;
}

void ChatPopupWindow::sendChat(std::string const & text)
{
	// The flag is cleared first, so the panel accepts another request whatever sendChatLine does.
	m_textInputPending = false;
	sendChatLine(*m_session, text);
}

void ChatPopupWindow::sendChatLine(DynamicData & session, std::string const & text)
{
	if (text.empty() || !session.getPlayer())
		return;
	if (GameWindow::isAdmin() && std::string_view(text).starts_with(cs_snapshotCommand))
	{
		// The name is typed: it must stay inside the data directories, or nothing changes.
		std::string const name = text.substr(cs_snapshotCommand.size());
		// For example, "/snapshot town" sets the snapshot "town", while "/snapshot " alone sets an
		// empty name without validation.
		if (name.empty() || FileSystem::validateExternalName(name.c_str(), "the snapshot command"))
			session.setSnapshot(CrcString(name));
		return;
	}
	// Without a zone connection the line is dropped.
	if (session.getZoneConnection())
		session.getZoneConnection()->send(ChatFromClientMessage(text));
}

void ChatPopupWindow::onQuickChatEdited(std::string const & text)
{
	m_textInputPending = false;
	GameWindow::setQuickChatText(m_editedQuickChat, text);
}

bool ChatPopupWindow::getQuickChatIndex(CrcString const & label, std::string_view const prefix, int32 & index)
{
	std::string suffix;
	if (!getLabelSuffix(label, prefix, suffix))
		return false;
	// For "chatPopup|QuickChat_3" the suffix "3" gives index 3.
	index = StringUtilities::toInt(suffix.c_str());
	return true;
}

bool ChatPopupWindow::isTextInputPending() const
{
	return m_textInputPending;
}

void ChatPopupWindow::requestText(std::string const & text, void (ChatPopupWindow::*callback)(std::string const &))
{
	// The flag is set before the request, so further taps are refused while the field is open. The
	// field starts with the given text and is limited to the game's maximum chat length.
	m_textInputPending = true;
	ClientBridge::requestTextInput(ClientBridge::TIF_autocorrection, text, ClientGameConfig::getPromptText("enterChatText"), GameWindow::getMaximumChatLength(), false, ClientBridge::TextCallback(this, callback));
}
