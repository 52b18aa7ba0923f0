#ifndef INCLUDED_ChatPopupWindow_H
#define INCLUDED_ChatPopupWindow_H

#include "shared/window/PagePopUpWindow.h"

#include <memory>
#include <string>
#include <string_view>

class DynamicData;
class GameSettings;

// The small chat panel of play ("ui/hud/chat_popup.uip", domain "chatPopup|"): the player's
// quick chats as one-tap messages (throttled by the session's countdown, shared with emotes),
// their rewriting, and a typed message through the platform's text field. An administrator's
// "/snapshot " and a file name loads that snapshot into the session model instead of chatting.
// The host owns the bool that shows the panel; the panel clears it to close. It never enters
// the window manager's stack.
class ChatPopupWindow : public PagePopUpWindow
{
public:
	static char const * const cms_pageName;

	ChatPopupWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, bool * shown);
	~ChatPopupWindow() override;

	bool getBoolean(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;
	// Also withdraws a text field this panel asked for.
	void deactivate() override;

	// The typed message's callback, also used for a quick chat.
	void sendChat(std::string const & text);
	void onQuickChatEdited(std::string const & text);

	bool isTextInputPending() const;

	// A typed line of the player: an administrator's "/snapshot " line loads the snapshot,
	// anything else is sent as chat on the zone connection. Nothing without a player or text.
	static void sendChatLine(DynamicData & session, std::string const & text);

private:
	// The index after the prefix when the label begins with it.
	static bool getQuickChatIndex(CrcString const & label, std::string_view prefix, int32 & index);
	void requestText(std::string const & text, void (ChatPopupWindow::*callback)(std::string const &));

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	bool * const m_shown;
	bool m_textInputPending;
	int32 m_editedQuickChat;
	// The answer of the last quick-chat label.
	std::string m_quickChatText;
};

#endif
