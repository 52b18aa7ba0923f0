#ifndef INCLUDED_TutorialUiHelper_H
#define INCLUDED_TutorialUiHelper_H

#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <memory>

class DynamicData;
class GameSettings;
class UiPage;

// Stand-in for the helper that points the tutorial's hints at controls of a window's pages
// (domain "tutorial"): it keeps what it was made with (the first page may be empty) and
// answers nothing, so every label goes on to the window. The shared user-interface helpers
// replace it.
class TutorialUiHelper : public UiParameterInterfaceHelper
{
public:
	TutorialUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<UiPage> const & firstPage, std::shared_ptr<UiPage> const & secondPage);

	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	std::shared_ptr<UiPage> const & getFirstPage() const;
	std::shared_ptr<UiPage> const & getSecondPage() const;

private:
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<UiPage> const m_firstPage;
	std::shared_ptr<UiPage> const m_secondPage;
};

#endif
