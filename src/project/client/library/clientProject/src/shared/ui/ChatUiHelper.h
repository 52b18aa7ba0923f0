#ifndef INCLUDED_ChatUiHelper_H
#define INCLUDED_ChatUiHelper_H

#include "shared/ui/UiHelper.h"

#include <memory>
#include <string>

class DynamicData;

// The chat panes' labels (domain "chat"): the session model's visible chat text and its
// scrollback, answered by pointer, and the three ways the player sends a line. Every line goes
// to the zone server unchanged in one "ChatFromClient"; the server reads slash commands.
//   "chat|Command:" + line              sends the line (an empty one too)
//   "chat|CommandWithKeyboard:" + cmd   asks for a text, then sends cmd, a blank and the text,
//                                       cut to 510 bytes at a whole UTF-8 character
//   "chat|CustomChat"                   opens the free chat field, or closes this helper's
//                                       own open field (clearing the host's flag)
// The host's text-entry flag is shared by every text field of the host: while it is set no
// field opens, and a field of another helper is never closed from here. Free chat goes
// through the chat pop-up's line rule (an administrator's "/snapshot " loads a snapshot).
class ChatUiHelper : public UiHelper
{
public:
	// The longest line a keyboard command sends, in bytes.
	static int32 const cms_maximumCommandLineLength = 510;

	// The flag is the host's and outlives the helper.
	ChatUiHelper(std::shared_ptr<DynamicData> const & session, bool * textInputPending);
	~ChatUiHelper() override;

	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
	// Withdraws this helper's text fields; a withdrawn field never calls back.
	void deactivate() override;

	// The text callbacks, as the platform calls them.
	void onCommandTextEntered(std::string const & text);
	void onChatTextEntered(std::string const & text);

	bool isTextFieldOpen() const;

private:
	ChatUiHelper(ChatUiHelper const &) = delete;
	ChatUiHelper & operator=(ChatUiHelper const &) = delete;

	void openTextField(std::string const & prompt, void (ChatUiHelper::*callback)(std::string const &));
	void cancelTextFields();

	std::shared_ptr<DynamicData> const m_session;
	bool * const m_textInputPending;
	// The command of the last keyboard command whose field this helper opened.
	std::string m_pendingCommand;
	// Whether the open text field (if any) is this helper's.
	bool m_textFieldOpen;
};

#endif
