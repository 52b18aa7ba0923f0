#ifndef INCLUDED_AccountRegisterUiHelper_H
#define INCLUDED_AccountRegisterUiHelper_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class DynamicData;
class GameSettings;
class StatusWindow;
struct ParameterPair;

// Stand-in for the helper of the page "accountregister" on the status screen: it keeps what it
// was made with and answers nothing, so every label goes on. The status-screen helpers replace
// it.
class AccountRegisterUiHelper : public UiParameterInterfaceHelper
{
public:
	// The host's notice, then a new status screen: tab, page argument, vendor object template,
	// notice name and its values.
	typedef std::function<void(std::string const &, std::string const &, CrcString const &, CrcString const &, std::vector<ParameterPair> const &)> OpenStatusAfterNotice;

	AccountRegisterUiHelper(StatusWindow & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 * requestState, bool * textEntryOpen, OpenStatusAfterNotice const & openStatusAfterNotice);

	StatusWindow & getWindow() const;
	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	int32 * getRequestState() const;
	bool * getTextEntryOpen() const;
	OpenStatusAfterNotice const & getOpenStatusAfterNotice() const;

private:
	StatusWindow & m_window;
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	int32 * const m_requestState;
	bool * const m_textEntryOpen;
	OpenStatusAfterNotice const m_openStatusAfterNotice;
};

#endif
