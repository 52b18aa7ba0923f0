#ifndef INCLUDED_TellGameNotificationController_H
#define INCLUDED_TellGameNotificationController_H

#include "shared/core/ClientBridge.h"
#include "shared/gameNotification/GameNotificationController.h"
#include "shared/gameNotification/GameNotificationControllerSerializer.h"
#include "shared/gameNotification/action/GameNotificationAction.h"

#include "shared/core/CrcString.h"

#include <map>
#include <memory>
#include <string>

class LocalEventContext;
class PackedArgb;

// "TELN": a notice per player who sent the local player a tell ("TellEvent" on the
// notification event context): "%FROM%", "%FROM_COLOR%" (the sender's colour markup) and
// "%MESSAGE%", re-texted by the sender's next tell. Its button opens a text entry prefilled
// with "/tell <sender> " whose text goes to the zone server as a chat line; an entry that
// comes back empty or as only its own prefilled text sends nothing, whichever other replies
// were opened meanwhile.
namespace TellGameNotificationControllerNamespace
{
	// FORM "TELN" > CHUNK "0000", empty: the kind keeps no settings, and no version is checked.
	class ControllerSerializer : public GameNotificationControllerSerializer
	{
	public:
		void read(DataFileReadInterface & reader) override;
		void write(DataFileWriteInterface & writer) const override;
		void decodeData(DataEncoder const & encoder) override;
		void encodeData(DataEncoder & encoder) const override;
		void validate() const override;
	};

	// Opens the reply's text entry for the player and the sender.
	class OpenReplyWindowAction : public GameNotificationAction
	{
	public:
		// The prefilled text's most characters.
		static int32 const cms_maximumPrefilledLength = 126;

		OpenReplyWindowAction(std::shared_ptr<Object> const & player, std::string const & senderName);
		~OpenReplyWindowAction() override;

		void execute() override;

	private:
		std::shared_ptr<Object> const m_player;
		std::string const m_senderName;
	};

	// The one receiver of the replies' texts, made by the kind's install and kept until the
	// program ends. Each open reply answers to a target of its own that knows the text its
	// entry was prefilled with, so that an untouched reply sends nothing even when another
	// reply was opened after it.
	class TellInputReceiver
	{
	public:
		static TellInputReceiver * get();

		// The callback for an entry prefilled with that text: it sends what comes back as a
		// "ChatFromClient" line through the notification event context.
		ClientBridge::TextCallback openReply(std::string const & prefilledText);

	private:
		class Reply
		{
		public:
			explicit Reply(std::string const & prefilledText);
			void onText(std::string const & text);

		private:
			std::string const m_prefilledText;
		};

		// One per prefilled text, never removed: a platform may still hold any of them, and
		// their number is that of the senders replied to.
		std::map<std::string, std::unique_ptr<Reply>> m_replies;
	};
}

class TellGameNotificationController : public GameNotificationController
{
public:
	// Makes the reply's receiver, then registers the kind, and its removal on the ExitChain
	// under its name.
	static void install();

	TellGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager);
	~TellGameNotificationController() override;

	Tag getTag() const override;
	CrcString getName() const override;
	void activate() override;
	void deactivate() override;
	void onNotificationDismissed(std::shared_ptr<GameNotification> const & notification) override;
	void onNotificationExpired(std::shared_ptr<GameNotification> const & notification) override;

private:
	static void remove();

	void onTell(std::string const & senderName, PackedArgb senderColor, std::string const & message);

	// The context subscribed to, left again in deactivate.
	std::shared_ptr<LocalEventContext> m_context;
	// By sender name.
	std::map<CrcString, std::shared_ptr<GameNotification>> m_notifications;
};

#endif
