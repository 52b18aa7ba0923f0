#ifndef INCLUDED_ChatUiHelper_H
#define INCLUDED_ChatUiHelper_H

#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <memory>

class DynamicData;

// Stand-in for the helper that answers the chat's labels (domains "chat" and "chatPopup"): it
// keeps the session model and the address of its host's text-entry flag and answers nothing,
// so every label goes on to the window. The shared user-interface helpers replace it.
class ChatUiHelper : public UiParameterInterfaceHelper
{
public:
	ChatUiHelper(std::shared_ptr<DynamicData> const & session, bool * textInputPending);

	std::shared_ptr<DynamicData> const & getSession() const;
	bool * getTextInputPending() const;

private:
	std::shared_ptr<DynamicData> const m_session;
	bool * const m_textInputPending;
};

#endif
