/*
 * Answers only the label "systemMessage|text", with the session model's current system message;
 * any other label is refused so another helper can answer it.
 */
#include "shared/ui/SystemMessageUiHelper.h"

#include "shared/game/DynamicData.h"

#include "shared/core/CrcString.h"

namespace SystemMessageUiHelperNamespace
{
	CrcString const cs_systemMessageText("systemMessage|text");
}

using namespace SystemMessageUiHelperNamespace;

SystemMessageUiHelper::SystemMessageUiHelper(std::shared_ptr<DynamicData> const & session) :
	UiHelper(),
	m_session(session),
	m_text()
{
}

SystemMessageUiHelper::~SystemMessageUiHelper() = default;

bool SystemMessageUiHelper::getString(CrcString const & label, std::string const * & out)
{
	if (label != cs_systemMessageText)
		return false;
	// The copy is kept in m_text so that the returned pointer stays valid until the next request
	// replaces it.
	m_text = m_session->getCurrentSystemMessage();
	out = &m_text;
	return true;
}
