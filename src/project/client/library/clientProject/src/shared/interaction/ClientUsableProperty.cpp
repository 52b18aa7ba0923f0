/*
 * Gives a usable object an overhead name page, drawn through OverheadPageMarker each time target
 * interfaces are drawn, but only when its template has a display name. The page pointer also
 * records that a draw subscription exists, so the constructor and the destructor must test the
 * same pointer. getString feeds the page its one label.
 */
#include "shared/interaction/ClientUsableProperty.h"

#include "shared/interaction/OverheadPageMarker.h"

#include "shared/game/SessionEvents.h"

#include "shared/usable/UsablePropertyTemplate.h"

#include "shared/object/Object.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

char const * const ClientUsableProperty::cms_overheadPageName = "ui/hud/overhead_usable.uip";

ClientUsableProperty::ClientUsableProperty(Object & owner, std::shared_ptr<UsablePropertyTemplate const> const & propertyTemplate) :
	UsableProperty(owner, propertyTemplate),
	UiParameterInterface(),
	m_template(propertyTemplate),
	m_overheadPage()
{
	// An object without a name has no marker.
	if (m_template->getDisplayName().empty())
		return;
	// When the page list cannot fetch the page, the pointer stays empty and no draw is subscribed.
	m_overheadPage = UiPageList::fetch(CrcString(cms_overheadPageName));
	// The destructor unsubscribes by the page: a reload may change the name meanwhile.
	if (m_overheadPage)
		DrawTargetUiEvent::get().subscribe(owner, this, &ClientUsableProperty::onDrawTargetUi);
}

ClientUsableProperty::~ClientUsableProperty()
{
	if (m_overheadPage)
		DrawTargetUiEvent::get().unsubscribe(getOwner(), this, &ClientUsableProperty::onDrawTargetUi);
}

std::string const & ClientUsableProperty::getString(CrcString const & label)
{
	static CrcString const s_playerName("play|playerName");
	// Only this label is answered here; any other label falls through to the base interface.
	if (label == s_playerName)
		return m_template->getDisplayName();
	return UiParameterInterface::getString(label);
}

std::shared_ptr<UiPage> const & ClientUsableProperty::getOverheadPage() const
{
	return m_overheadPage;
}

// The id, level and team name do not change where or what is drawn.
void ClientUsableProperty::onDrawTargetUi(UiRenderer & renderer, Camera const & camera, uint32 /*targetId*/, int32 /*level*/, CrcString const & /*teamName*/)
{
	if (m_overheadPage)
		OverheadPageMarker::draw(getOwner(), m_template->getOverheadHeight(), *m_overheadPage, renderer, camera, *this);
}
