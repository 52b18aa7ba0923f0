#ifndef INCLUDED_AccountDetailsUiHelper_H
#define INCLUDED_AccountDetailsUiHelper_H

#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <memory>

class DynamicData;
class GameSettings;
class StatusWindow;

// Stand-in for the account details' helper on the status screen: it keeps what it was made with
// and answers nothing, so every label goes on. The status-screen helpers replace it.
class AccountDetailsUiHelper : public UiParameterInterfaceHelper
{
public:
	AccountDetailsUiHelper(StatusWindow & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, bool * textEntryOpen);

	StatusWindow & getWindow() const;
	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	bool * getTextEntryOpen() const;

private:
	StatusWindow & m_window;
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	bool * const m_textEntryOpen;
};

#endif
