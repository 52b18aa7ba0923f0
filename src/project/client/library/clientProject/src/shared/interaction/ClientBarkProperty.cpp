/*
 * Marks a barking character on the client. The constructor fetches the overhead page and
 * subscribes to the target-interface draw event on the owner, and the destructor unsubscribes the
 * same handler. Each draw places the page over the owner, and the page reads its name label back
 * through getString.
 */
#include "shared/interaction/ClientBarkProperty.h"

#include "shared/interaction/OverheadPageMarker.h"

#include "shared/game/SessionEvents.h"

#include "shared/bark/BarkPropertyTemplate.h"

#include "shared/object/Object.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

char const * const ClientBarkProperty::cms_overheadPageName = "ui/hud/overhead_bark.uip";

ClientBarkProperty::ClientBarkProperty(Object & owner, std::shared_ptr<BarkPropertyTemplate const> const & propertyTemplate) :
	BarkProperty(owner, propertyTemplate),
	UiParameterInterface(),
	m_template(propertyTemplate),
	m_overheadPage(UiPageList::fetch(CrcString(cms_overheadPageName)))
{
	// Every bark property subscribes, named or not.
	DrawTargetUiEvent::get().subscribe(owner, this, &ClientBarkProperty::onDrawTargetUi);
}

ClientBarkProperty::~ClientBarkProperty()
{
	DrawTargetUiEvent::get().unsubscribe(getOwner(), this, &ClientBarkProperty::onDrawTargetUi);
}

std::string const & ClientBarkProperty::getString(CrcString const & label)
{
	// The label is built once and shared by all instances.
	static CrcString const s_playerName("play|playerName");
	if (label == s_playerName)
	{
		static std::string const s_empty;
		std::vector<CrcString> const & names = m_template->getNames();
		// Both results are references that outlive the call: the static empty text, or the
		// template's name, which m_template keeps alive.
		return names.empty() ? s_empty : names.front().getStdString();
	}
	return UiParameterInterface::getString(label);
}

std::shared_ptr<UiPage> const & ClientBarkProperty::getOverheadPage() const
{
	return m_overheadPage;
}

// The target id, level and team name are ignored; every draw request is handled the same way.
void ClientBarkProperty::onDrawTargetUi(UiRenderer & renderer, Camera const & camera, uint32 /*targetId*/, int32 /*level*/, CrcString const & /*teamName*/)
{
	if (m_overheadPage)
		OverheadPageMarker::draw(getOwner(), m_template->getOverheadHeight(), *m_overheadPage, renderer, camera, *this);
}
