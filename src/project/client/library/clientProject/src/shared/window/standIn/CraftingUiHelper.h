#ifndef INCLUDED_CraftingUiHelper_H
#define INCLUDED_CraftingUiHelper_H

#include "shared/core/Types.h"
#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <memory>
#include <string>

class DynamicData;
class GameSettings;
class StatusWindow;

// Stand-in for the crafting helper on the status screen: it keeps what it was made with and
// answers nothing, so every label goes on. The status-screen helpers replace it.
class CraftingUiHelper : public UiParameterInterfaceHelper
{
public:
	CraftingUiHelper(StatusWindow & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 * requestState, std::string const & pageArgument);

	StatusWindow & getWindow() const;
	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	int32 * getRequestState() const;
	std::string const & getPageArgument() const;

private:
	StatusWindow & m_window;
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	int32 * const m_requestState;
	std::string const m_pageArgument;
};

#endif
