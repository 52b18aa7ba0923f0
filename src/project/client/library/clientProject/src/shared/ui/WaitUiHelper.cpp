#include "shared/ui/WaitUiHelper.h"

#include "shared/game/DynamicData.h"

#include "shared/core/CrcString.h"
#include "shared/userInterface/UiImage.h"

namespace WaitUiHelperNamespace
{
	CrcString const cs_tipDisplay("wait|tipDisplay");
	CrcString const cs_tipDisplayIcon("wait|tipDisplayIcon");
	CrcString const cs_tipIcon("wait|tipIcon");
	CrcString const cs_tipCaption("wait|tipCaption");
}

using namespace WaitUiHelperNamespace;

WaitUiHelper::WaitUiHelper(std::shared_ptr<DynamicData> const & session) :
	UiHelper(),
	m_session(session),
	m_caption()
{
}

WaitUiHelper::~WaitUiHelper() = default;

bool WaitUiHelper::getBoolean(CrcString const & label, bool & out)
{
	// The session offers its tip only while the configuration's switch is on.
	if (label == cs_tipDisplay)
		out = m_session->hasTip();
	else if (label == cs_tipDisplayIcon)
		out = m_session->hasTip() && m_session->getTipImage() != nullptr;
	else
		return false;
	return true;
}

bool WaitUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	if (label != cs_tipIcon)
		return false;
	out = m_session->getTipImage();
	return true;
}

bool WaitUiHelper::getString(CrcString const & label, std::string const * & out)
{
	if (label != cs_tipCaption)
		return false;
	m_caption = m_session->getTipText();
	out = &m_caption;
	return true;
}
