#ifndef INCLUDED_MissionUiHelper_H
#define INCLUDED_MissionUiHelper_H

#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <memory>

class DynamicData;
class GameSettings;
class UiScene;

// Stand-in for the helper that answers the missions' labels (domain "mission"): it keeps what
// it was made with (the host's scene may be empty) and answers nothing, so every label goes on
// to the window. The shared user-interface helpers replace it.
class MissionUiHelper : public UiParameterInterfaceHelper
{
public:
	MissionUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<UiScene> const & scene);

	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	std::shared_ptr<UiScene> const & getScene() const;

private:
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<UiScene> const m_scene;
};

#endif
