#ifndef INCLUDED_ShowStatusWindowGameNotificationAction_H
#define INCLUDED_ShowStatusWindowGameNotificationAction_H

#include "shared/gameNotification/action/GameNotificationAction.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <memory>
#include <string>

class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;
class Object;

// Asks for a page of the status screen ("ShowStatusWindowEvent": window name, context,
// object template, value) on the player it acts on, whose session model opens it; without a
// player it does nothing.
class ShowStatusWindowGameNotificationAction : public GameNotificationAction
{
public:
	ShowStatusWindowGameNotificationAction(std::shared_ptr<Object> const & context, std::string const & windowName, std::string const & statusContext, CrcString const & objectTemplate, int32 value);

	void execute() override;

	std::shared_ptr<Object> const & getContext() const { return m_context; }
	std::string const & getWindowName() const { return m_windowName; }
	std::string const & getStatusContext() const { return m_statusContext; }
	CrcString const & getObjectTemplate() const { return m_objectTemplate; }
	int32 getValue() const { return m_value; }

private:
	std::shared_ptr<Object> const m_context;
	std::string const m_windowName;
	std::string const m_statusContext;
	CrcString const m_objectTemplate;
	int32 const m_value;
};

// The settings of a controller kind whose notices open a status page: the window name, its
// context and an object template, in a block FORM "SSWA" > CHUNK "0000" (string windowName,
// string context, string objectTemplate) and the editing group "ShowStatusWindow".
namespace ShowStatusWindowGameNotificationActionSerializer
{
	struct Settings
	{
		std::string windowName;
		std::string context;
		CrcString objectTemplate;
	};

	void clear(Settings & settings);
	void read(Settings & settings, DataFileReadInterface & reader);
	void write(Settings const & settings, DataFileWriteInterface & writer);
	void decodeData(Settings & settings, DataEncoder const & encoder);
	void encodeData(Settings const & settings, DataEncoder & encoder);
	// Warns when there is no window name; the owner is the controller kind's name.
	void validate(Settings const & settings, CrcString const & ownerName);
	// A non-empty override takes the place of the settings' context.
	std::shared_ptr<GameNotificationAction> create(Settings const & settings, std::shared_ptr<Object> const & context, std::string const & contextOverride, int32 value);
}

#endif
