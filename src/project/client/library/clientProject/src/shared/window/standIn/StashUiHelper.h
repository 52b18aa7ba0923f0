#ifndef INCLUDED_StashUiHelper_H
#define INCLUDED_StashUiHelper_H

#include "shared/core/Types.h"
#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <memory>

class DynamicData;
class GameSettings;
class StatusWindow;

// Stand-in for the stash's helper on the status screen: it keeps what it was made with and
// answers nothing, so every label goes on. It selects nothing, so clearing its selection only
// counts the call, for the tests of the helpers that clear it. The status-screen helpers
// replace it.
class StashUiHelper : public UiParameterInterfaceHelper
{
public:
	StashUiHelper(StatusWindow & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, bool * textEntryOpen, int32 * requestState);

	StatusWindow & getWindow() const;
	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	bool * getTextEntryOpen() const;
	int32 * getRequestState() const;

	void clearSelection();
	int getSelectionClearCount() const;

private:
	StatusWindow & m_window;
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	bool * const m_textEntryOpen;
	int32 * const m_requestState;
	int m_selectionClearCount;
};

#endif
