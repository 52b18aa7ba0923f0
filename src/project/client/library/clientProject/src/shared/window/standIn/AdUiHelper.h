#ifndef INCLUDED_AdUiHelper_H
#define INCLUDED_AdUiHelper_H

#include "shared/core/CrcString.h"
#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <functional>
#include <memory>

class DynamicData;

// Stand-in for the helper that answers the labels of the domain "ad": it keeps what it
// was made with and answers nothing, so every label goes on. The shared user-interface helpers
// replace it.
class AdUiHelper : public UiParameterInterfaceHelper
{
public:
	// Hands a label to the host's commands.
	typedef std::function<void(CrcString const &)> LabelCallback;

	AdUiHelper(std::shared_ptr<DynamicData> const & session, LabelCallback const & labelCallback);

	std::shared_ptr<DynamicData> const & getSession() const;
	LabelCallback const & getLabelCallback() const;

private:
	std::shared_ptr<DynamicData> const m_session;
	LabelCallback const m_labelCallback;
};

#endif
