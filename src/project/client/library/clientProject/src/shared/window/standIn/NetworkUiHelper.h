#ifndef INCLUDED_NetworkUiHelper_H
#define INCLUDED_NetworkUiHelper_H

#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <memory>

class DynamicData;

// Stand-in for the helper that answers the labels of the domain "network": it keeps what it
// was made with and answers nothing, so every label goes on. The shared user-interface helpers
// replace it.
class NetworkUiHelper : public UiParameterInterfaceHelper
{
public:
	explicit NetworkUiHelper(std::shared_ptr<DynamicData> const & session);

	std::shared_ptr<DynamicData> const & getSession() const;

private:
	std::shared_ptr<DynamicData> const m_session;
};

#endif
