/*
 * Builds the waiting pages' helper, keeping only the shared session model.
 */
#include "shared/ui/WaitUiHelper.h"

WaitUiHelper::WaitUiHelper(std::shared_ptr<DynamicData> const & session) :
	UiHelper(),
	m_session(session)
{
}

WaitUiHelper::~WaitUiHelper() = default;
