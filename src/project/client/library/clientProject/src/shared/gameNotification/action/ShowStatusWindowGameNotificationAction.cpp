/*
 * Builds the button action that asks for a status-screen page, plus the settings that describe
 * that page for a controller kind. The settings live in their own FORM "SSWA", chunk "0000", and
 * in the editing group "ShowStatusWindow". The three field names are shared by write and the
 * editing helpers. create merges the settings with the context override and value of each notice
 * into a fresh action.
 */
#include "shared/gameNotification/action/ShowStatusWindowGameNotificationAction.h"

#include "shared/game/SessionEvents.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/object/Object.h"

namespace ShowStatusWindowGameNotificationActionNamespace
{
	Tag const cs_statusFormTag = makeTag("SSWA");
	Tag const cs_statusVersion = makeTag("0000");
	char const * const cs_statusGroupName = "ShowStatusWindow";
	// These field names label the values in write and key them in the editing group.
	char const * const cs_statusWindowNameName = "windowName";
	char const * const cs_statusContextName = "context";
	char const * const cs_statusObjectTemplateName = "objectTemplate";
}

using namespace ShowStatusWindowGameNotificationActionNamespace;

ShowStatusWindowGameNotificationAction::ShowStatusWindowGameNotificationAction(std::shared_ptr<Object> const & context, std::string const & windowName, std::string const & statusContext, CrcString const & objectTemplate, int32 const value) :
	GameNotificationAction(),
	m_context(context),
	m_windowName(windowName),
	m_statusContext(statusContext),
	m_objectTemplate(objectTemplate),
	m_value(value)
{
}

void ShowStatusWindowGameNotificationAction::execute()
{
	// A null player makes execute do nothing.
	if (m_context)
		ShowStatusWindowEvent::fire(*m_context, m_windowName, m_statusContext, m_objectTemplate, m_value);
}

// ======================================================================

void ShowStatusWindowGameNotificationActionSerializer::clear(Settings & settings)
{
	settings = Settings();
}

void ShowStatusWindowGameNotificationActionSerializer::read(Settings & settings, DataFileReadInterface & reader)
{
	// read takes the strings in the order write puts them: window name, context, object template.
	// Changing one order without the other misreads every field.
	reader.enterForm(cs_statusFormTag);
	if (reader.getCurrentTag() != cs_statusVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(cs_statusVersion);
	reader.readString(settings.windowName);
	reader.readString(settings.context);
	reader.readString(settings.objectTemplate);
	reader.exitChunk();
	reader.exitForm();
}

void ShowStatusWindowGameNotificationActionSerializer::write(Settings const & settings, DataFileWriteInterface & writer)
{
	writer.insertForm(cs_statusFormTag);
	writer.insertChunk(cs_statusVersion);
	writer.writeString(settings.windowName, cs_statusWindowNameName);
	writer.writeString(settings.context, cs_statusContextName);
	writer.writeString(settings.objectTemplate, cs_statusObjectTemplateName);
	writer.exitChunk();
	writer.exitForm();
}

void ShowStatusWindowGameNotificationActionSerializer::decodeData(Settings & settings, DataEncoder const & encoder)
{
	DataEncoder group;
	// Without the group, every setting keeps the value it already held.
	if (!encoder.getSubEncoder(cs_statusGroupName, group))
		return;
	group.getString(cs_statusWindowNameName, settings.windowName);
	group.getString(cs_statusContextName, settings.context);
	// The object template is read as a file name, matching the setFileName call in encodeData.
	group.getFileName(cs_statusObjectTemplateName, settings.objectTemplate);
}

void ShowStatusWindowGameNotificationActionSerializer::encodeData(Settings const & settings, DataEncoder & encoder)
{
	DataEncoder group;
	group.setString(cs_statusWindowNameName, settings.windowName);
	group.setString(cs_statusContextName, settings.context);
	group.setFileName(cs_statusObjectTemplateName, "Select ObjectTemplate", "object", settings.objectTemplate, false);
	encoder.setSubEncoder(cs_statusGroupName, group);
}

void ShowStatusWindowGameNotificationActionSerializer::validate(Settings const & settings, CrcString const & ownerName)
{
	// Only an empty window name draws a warning; the context and object template may be empty.
	WARNING(settings.windowName.empty(), ("GameNotificationController [%s] has no associated window name.", ownerName.getString()));
}

std::shared_ptr<GameNotificationAction> ShowStatusWindowGameNotificationActionSerializer::create(Settings const & settings, std::shared_ptr<Object> const & context, std::string const & contextOverride, int32 const value)
{
	// Example: with a settings context of "quests", an empty override gives "quests" and the
	// override "3:7" gives "3:7". The window name and object template always come from the
	// settings.
	return std::make_shared<ShowStatusWindowGameNotificationAction>(context, settings.windowName, contextOverride.empty() ? settings.context : contextOverride, settings.objectTemplate, value);
}
