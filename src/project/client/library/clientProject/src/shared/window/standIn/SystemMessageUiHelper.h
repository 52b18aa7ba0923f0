#ifndef INCLUDED_SystemMessageUiHelper_H
#define INCLUDED_SystemMessageUiHelper_H

#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <memory>

class DynamicData;

// Stand-in for the helper that answers the system messages shown over a window (domain "systemMessage") on the pages of the
// windows that host it: it keeps the session model it was made with and answers nothing, so
// every label goes on to the window. The shared user-interface helpers replace it.
class SystemMessageUiHelper : public UiParameterInterfaceHelper
{
public:
	explicit SystemMessageUiHelper(std::shared_ptr<DynamicData> const & session);

	std::shared_ptr<DynamicData> const & getSession() const;

private:
	std::shared_ptr<DynamicData> const m_session;
};

#endif
