#ifndef INCLUDED_GoalUiHelper_H
#define INCLUDED_GoalUiHelper_H

#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <memory>

class DynamicData;

// Stand-in for the helper that answers the labels of the domain "goal": it keeps what it
// was made with and answers nothing, so every label goes on. The shared user-interface helpers
// replace it.
class GoalUiHelper : public UiParameterInterfaceHelper
{
public:
	explicit GoalUiHelper(std::shared_ptr<DynamicData> const & session);

	std::shared_ptr<DynamicData> const & getSession() const;

private:
	std::shared_ptr<DynamicData> const m_session;
};

#endif
