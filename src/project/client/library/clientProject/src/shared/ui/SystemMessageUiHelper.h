#ifndef INCLUDED_SystemMessageUiHelper_H
#define INCLUDED_SystemMessageUiHelper_H

#include "shared/ui/UiHelper.h"

#include <memory>
#include <string>

class DynamicData;

// The system-message line of nearly every window (domain "systemMessage"): the text of the
// oldest message in the session model's queue, empty while the queue is empty. The helper
// only reads the queue; the session model ages and removes its messages.
class SystemMessageUiHelper : public UiHelper
{
public:
	explicit SystemMessageUiHelper(std::shared_ptr<DynamicData> const & session);
	~SystemMessageUiHelper() override;

	bool getString(CrcString const & label, std::string const * & out) override;

private:
	SystemMessageUiHelper(SystemMessageUiHelper const &) = delete;
	SystemMessageUiHelper & operator=(SystemMessageUiHelper const &) = delete;

	std::shared_ptr<DynamicData> const m_session;
	// The answer of "systemMessage|text", rebuilt on each request.
	std::string m_text;
};

#endif
