#ifndef INCLUDED_CommunityUiHelper_H
#define INCLUDED_CommunityUiHelper_H

#include "shared/core/CrcString.h"
#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <functional>
#include <memory>

// Stand-in for the community page's helper on the status screen: it keeps what it was made with
// and answers nothing, so every label goes on. The status-screen helpers replace it.
class CommunityUiHelper : public UiParameterInterfaceHelper
{
public:
	// Hands a label to the host's commands.
	typedef std::function<void(CrcString const &)> LabelCallback;

	explicit CommunityUiHelper(LabelCallback const & labelCallback);

	LabelCallback const & getLabelCallback() const;

private:
	LabelCallback const m_labelCallback;
};

#endif
