#ifndef INCLUDED_RegionalLocationUiHelper_H
#define INCLUDED_RegionalLocationUiHelper_H

#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <memory>

class DynamicData;
class GameSettings;
class StatusWindow;

// Stand-in for the regional location's helper on the status screen: it keeps what it was made
// with and answers nothing, so every label goes on. The status-screen helpers replace it.
class RegionalLocationUiHelper : public UiParameterInterfaceHelper
{
public:
	RegionalLocationUiHelper(StatusWindow & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);

	StatusWindow & getWindow() const;
	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;

private:
	StatusWindow & m_window;
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
};

#endif
