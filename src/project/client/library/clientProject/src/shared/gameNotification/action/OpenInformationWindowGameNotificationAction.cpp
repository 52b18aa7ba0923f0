/*
 * Builds the button action that opens an information page, plus the settings helpers that read,
 * write, edit and check that page for a controller kind. The helpers pass this family's form tag
 * "OIWA" and group "OpenInformationWindow" to the shared page-settings code. create copies the
 * page into a new action bound to the given player.
 */
#include "shared/gameNotification/action/OpenInformationWindowGameNotificationAction.h"

#include "shared/gameNotification/action/GameNotificationPageSettings.h"
#include "shared/window/GameNotificationInformationWindow.h"

#include "shared/object/Object.h"

namespace OpenInformationWindowGameNotificationActionNamespace
{
	Tag const cs_openInformationFormTag = makeTag("OIWA");
	char const * const cs_openInformationGroupName = "OpenInformationWindow";
}

using namespace OpenInformationWindowGameNotificationActionNamespace;

OpenInformationWindowGameNotificationAction::OpenInformationWindowGameNotificationAction(std::shared_ptr<Object> const & context, CrcString const & uiPage) :
	GameNotificationAction(),
	m_context(context),
	m_uiPage(uiPage)
{
}

void OpenInformationWindowGameNotificationAction::execute()
{
	// Unlike the other actions, execute does not test m_context; the pointer to the new window is
	// not kept here.
	new GameNotificationInformationWindow(m_context, m_uiPage.getStdString());
}

// ======================================================================

void OpenInformationWindowGameNotificationActionSerializer::clear(Settings & settings)
{
	// Resets to a default Settings, which leaves the page name empty.
	settings = Settings();
}

void OpenInformationWindowGameNotificationActionSerializer::read(Settings & settings, DataFileReadInterface & reader)
{
	GameNotificationPageSettings::read(settings.uiPage, cs_openInformationFormTag, reader);
}

void OpenInformationWindowGameNotificationActionSerializer::write(Settings const & settings, DataFileWriteInterface & writer)
{
	GameNotificationPageSettings::write(settings.uiPage, cs_openInformationFormTag, writer);
}

void OpenInformationWindowGameNotificationActionSerializer::decodeData(Settings & settings, DataEncoder const & encoder)
{
	GameNotificationPageSettings::decodeData(settings.uiPage, cs_openInformationGroupName, encoder);
}

void OpenInformationWindowGameNotificationActionSerializer::encodeData(Settings const & settings, DataEncoder & encoder)
{
	GameNotificationPageSettings::encodeData(settings.uiPage, cs_openInformationGroupName, encoder);
}

void OpenInformationWindowGameNotificationActionSerializer::validate(Settings const & settings, CrcString const & ownerName)
{
	GameNotificationPageSettings::validate(settings.uiPage, ownerName);
}

std::shared_ptr<GameNotificationAction> OpenInformationWindowGameNotificationActionSerializer::create(Settings const & settings, std::shared_ptr<Object> const & context)
{
	// Each call yields a fresh action; the page comes from the settings and the player from the
	// caller.
	return std::make_shared<OpenInformationWindowGameNotificationAction>(context, settings.uiPage);
}
