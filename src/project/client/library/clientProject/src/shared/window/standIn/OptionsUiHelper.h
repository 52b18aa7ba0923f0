#ifndef INCLUDED_OptionsUiHelper_H
#define INCLUDED_OptionsUiHelper_H

#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <memory>

class DynamicData;
class GameSettings;

// Stand-in for the options' helper on the status screen: it keeps what it was made with and
// answers nothing, so every label goes on. The status-screen helpers replace it.
class OptionsUiHelper : public UiParameterInterfaceHelper
{
public:
	OptionsUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);

	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;

private:
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
};

#endif
