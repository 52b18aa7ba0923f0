#ifndef INCLUDED_OpenInformationWindowGameNotificationAction_H
#define INCLUDED_OpenInformationWindowGameNotificationAction_H

#include "shared/gameNotification/action/GameNotificationAction.h"

#include "shared/core/CrcString.h"

#include <memory>

class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;
class Object;

// Opens the information panel with its page for the player it acts on (whether there is one
// or not); the panel belongs to the window manager from then on.
class OpenInformationWindowGameNotificationAction : public GameNotificationAction
{
public:
	OpenInformationWindowGameNotificationAction(std::shared_ptr<Object> const & context, CrcString const & uiPage);

	void execute() override;

	std::shared_ptr<Object> const & getContext() const { return m_context; }
	CrcString const & getUiPage() const { return m_uiPage; }

private:
	std::shared_ptr<Object> const m_context;
	CrcString const m_uiPage;
};

// The settings of a controller kind whose notices open an information page: the page, in a
// block FORM "OIWA" > CHUNK "0000" and the editing group "OpenInformationWindow".
namespace OpenInformationWindowGameNotificationActionSerializer
{
	struct Settings
	{
		CrcString uiPage;
	};

	void clear(Settings & settings);
	void read(Settings & settings, DataFileReadInterface & reader);
	void write(Settings const & settings, DataFileWriteInterface & writer);
	void decodeData(Settings & settings, DataEncoder const & encoder);
	void encodeData(Settings const & settings, DataEncoder & encoder);
	// Warns when the page is not an information page; the owner is the controller kind's name.
	void validate(Settings const & settings, CrcString const & ownerName);
	std::shared_ptr<GameNotificationAction> create(Settings const & settings, std::shared_ptr<Object> const & context);
}

#endif
