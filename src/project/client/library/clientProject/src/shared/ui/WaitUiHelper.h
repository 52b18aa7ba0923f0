#ifndef INCLUDED_WaitUiHelper_H
#define INCLUDED_WaitUiHelper_H

#include "shared/ui/UiHelper.h"

#include <memory>

class DynamicData;

// The helper of the waiting pages (its labels to come with the session's texts, typed text and
// settings). Declared here with its constructor ahead of its owner, it keeps the session model
// and answers nothing yet, so every label goes on to the window.
class WaitUiHelper : public UiHelper
{
public:
	explicit WaitUiHelper(std::shared_ptr<DynamicData> const & session);
	~WaitUiHelper() override;

private:
	WaitUiHelper(WaitUiHelper const &) = delete;
	WaitUiHelper & operator=(WaitUiHelper const &) = delete;

	std::shared_ptr<DynamicData> const m_session;
};

#endif
