/*
 * Turns each tell the local player receives into a notice that offers a reply. While active, the
 * controller listens for TellEvent on the manager's local event context and keeps one notice per
 * sender name. A repeat tell from the same sender updates that notice's text instead of posting
 * another. The notice's action opens a prefilled text entry whose callback belongs to the shared
 * TellInputReceiver, which keeps one Reply per prefilled text. install creates that receiver once
 * and registers the kind; remove unregisters the kind and drops the serializer but leaves the
 * receiver in place.
 */
#include "shared/gameNotification/controller/TellGameNotificationController.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/game/SessionEvents.h"
#include "shared/gameNotification/GameNotification.h"
#include "shared/gameNotification/GameNotificationControllerTable.h"
#include "shared/gameNotification/GameNotificationManagementInterface.h"
#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/gameNotification/controller/GameNotificationControllerSupport.h"
#include "shared/window/GameWindow.h"

#include "shared/message/ChatMessages.h"

#include "shared/userInterface/UiRenderer.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/event/EventContext.h"
#include "shared/math/PackedArgb.h"
#include "shared/object/Object.h"

namespace TellGameNotificationControllerNamespace
{
	Tag const cs_tellTag = makeTag("TELN");
	Tag const cs_tellVersion = makeTag("0000");
	char const * const cs_tellName = "TellGameNotificationController";
	// Key looked up through ClientGameConfig::getPromptText for the text entry's prompt.
	char const * const cs_tellPromptKey = "/tell";

	// Shared with the controller table at registration; remove resets it.
	std::shared_ptr<ControllerSerializer> s_tellSerializer;
	// Unlike the serializer, remove never resets this, so replies opened earlier still reach a
	// live receiver.
	std::shared_ptr<TellInputReceiver> s_tellInputReceiver;
}

using namespace TellGameNotificationControllerNamespace;

void TellGameNotificationControllerNamespace::ControllerSerializer::read(DataFileReadInterface & reader)
{
	// An empty form is accepted: when nothing follows the form header, no chunk is entered.
	reader.enterForm(cs_tellTag);
	// Whatever its tag says: the kind has never had another layout.
	if (!reader.isAtEndOfForm())
	{
		// The current tag is entered whatever its value, so any version chunk is skipped without
		// being read.
		reader.enterChunk(reader.getCurrentTag());
		reader.exitChunkSkipping();
	}
	reader.exitForm();
}

void TellGameNotificationControllerNamespace::ControllerSerializer::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cs_tellTag);
	// Only the version tag is written, as an empty chunk, which read skips again.
	writer.insertChunk(cs_tellVersion);
	writer.exitChunk();
	writer.exitForm();
}

// The kind carries no encoded data, so decoding, encoding and validation have nothing to do.
void TellGameNotificationControllerNamespace::ControllerSerializer::decodeData(DataEncoder const &)
{
}

void TellGameNotificationControllerNamespace::ControllerSerializer::encodeData(DataEncoder &) const
{
}

void TellGameNotificationControllerNamespace::ControllerSerializer::validate() const
{
}

// ----------------------------------------------------------------------

TellGameNotificationControllerNamespace::OpenReplyWindowAction::OpenReplyWindowAction(std::shared_ptr<Object> const & player, std::string const & senderName) :
	GameNotificationAction(),
	m_player(player),
	m_senderName(senderName)
{
}

TellGameNotificationControllerNamespace::OpenReplyWindowAction::~OpenReplyWindowAction() = default;

void TellGameNotificationControllerNamespace::OpenReplyWindowAction::execute()
{
	// The prefix ends in a space so the typed text follows the name directly, and it is cut to
	// cms_maximumPrefilledLength.
	std::string const prefilled = ClientBridge::cutText("/tell " + m_senderName + " ", cms_maximumPrefilledLength);
	// The limit counts the prefix on top of the chat length, so the player keeps the full chat
	// length for the message. For example, a chat length of 200 with "/tell Bob " (10 characters)
	// gives 210.
	int32 const maximumLength = GameWindow::getMaximumChatLength() + static_cast<int32>(prefilled.size());
	TellInputReceiver * const receiver = TellInputReceiver::get();
	// Without a receiver, for example before install, no entry is opened.
	if (!receiver)
		return;
	ClientBridge::requestTextInput(ClientBridge::TIF_autocorrection, prefilled, ClientGameConfig::getPromptText(cs_tellPromptKey), maximumLength, false, receiver->openReply(prefilled));
}

// ----------------------------------------------------------------------

TellGameNotificationControllerNamespace::TellInputReceiver * TellGameNotificationControllerNamespace::TellInputReceiver::get()
{
	return s_tellInputReceiver.get();
}

ClientBridge::TextCallback TellGameNotificationControllerNamespace::TellInputReceiver::openReply(std::string const & prefilledText)
{
	// operator[] inserts an empty slot for a new text, and the Reply is made only then. Replies to
	// the same sender share one prefilled text and so reuse one Reply.
	std::unique_ptr<Reply> & reply = m_replies[prefilledText];
	if (!reply)
		reply = std::make_unique<Reply>(prefilledText);
	// The raw pointer stays valid because the map owns the Reply and no entry is ever erased.
	return ClientBridge::TextCallback(reply.get(), &Reply::onText);
}

TellGameNotificationControllerNamespace::TellInputReceiver::Reply::Reply(std::string const & prefilledText) :
	m_prefilledText(prefilledText)
{
}

void TellGameNotificationControllerNamespace::TellInputReceiver::Reply::onText(std::string const & text)
{
	// A cancelled or untouched entry would send an empty tell.
	if (text.empty() || text == m_prefilledText)
		return;
	// With no local event context, the text is dropped silently.
	if (std::shared_ptr<LocalEventContext> const context = GameNotificationManager::getLocalEventContext())
		SendMessageToZoneServiceEvent::fire(*context, ChatFromClientMessage(text));
}

// ======================================================================

void TellGameNotificationController::install()
{
	// Kept to the end of the program: a text entry may still hold it.
	if (!s_tellInputReceiver)
		s_tellInputReceiver = std::make_shared<TellInputReceiver>();
	// The removal is queued before registering, so remove runs at exit even though registration
	// follows.
	ExitChain::add(remove, cs_tellName);
	s_tellSerializer = std::make_shared<TellGameNotificationControllerNamespace::ControllerSerializer>();
	GameNotificationControllerTable::registerController(cs_tellTag, CrcString(cs_tellName), &GameNotificationControllerTable::createPlayerNotificationController<TellGameNotificationController>, s_tellSerializer);
}

void TellGameNotificationController::remove()
{
	GameNotificationControllerTable::unregisterController(cs_tellTag);
	s_tellSerializer.reset();
}

TellGameNotificationController::TellGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager) :
	GameNotificationController(notificationTemplate, player, manager),
	m_context(),
	m_notifications()
{
}

TellGameNotificationController::~TellGameNotificationController() = default;

Tag TellGameNotificationController::getTag() const
{
	return cs_tellTag;
}

CrcString TellGameNotificationController::getName() const
{
	return CrcString(cs_tellName);
}

void TellGameNotificationController::activate()
{
	// Without a context nothing is subscribed, so onTell is never called and no notices appear.
	m_context = getManager()->getLocalEventContext();
	if (m_context)
		TellEvent::get().subscribe(*m_context, this, &TellGameNotificationController::onTell);
}

void TellGameNotificationController::deactivate()
{
	if (m_context)
		TellEvent::get().unsubscribe(*m_context, this, &TellGameNotificationController::onTell);
	// Clearing the map only drops this controller's references; the manager is not called here.
	m_context.reset();
	m_notifications.clear();
}

void TellGameNotificationController::onTell(std::string const & senderName, PackedArgb const senderColor, std::string const & message)
{
	// Another player's texts go in markup-safe; the colour is ours.
	GameNotification::Placeholders const placeholders{
		{CrcString("%FROM%"), CrcString(UiRenderer::makeMarkupSafe(senderName))},
		{CrcString("%FROM_COLOR%"), CrcString(senderColor.getColorCode())},
		{CrcString("%MESSAGE%"), CrcString(UiRenderer::makeMarkupSafe(message))}};
	// The key is the raw sender name, not the markup-safe text shown, so two senders differ
	// exactly when their names do.
	CrcString const sender(senderName);
	std::map<CrcString, std::shared_ptr<GameNotification>>::const_iterator const held = m_notifications.find(sender);
	// A second tell from "Bob" while his notice is held replaces its message and colour and posts
	// nothing new.
	if (held != m_notifications.end())
	{
		held->second->setPlaceholders(placeholders);
		return;
	}
	// Each new sender gets an action bound to that sender's name for the reply entry.
	std::shared_ptr<GameNotification> const notification = std::make_shared<GameNotification>(getTemplate(), std::make_shared<OpenReplyWindowAction>(getPlayer(), senderName), placeholders, Timestamp());
	m_notifications[sender] = notification;
	getManager()->post(cs_tellTag, notification);
}

void TellGameNotificationController::onNotificationDismissed(std::shared_ptr<GameNotification> const & notification)
{
	// Removing the entry means the sender's next tell posts a fresh notice.
	GameNotificationControllerSupport::eraseNotification(m_notifications, notification);
}

void TellGameNotificationController::onNotificationExpired(std::shared_ptr<GameNotification> const & notification)
{
	// Expiry is handled exactly like a dismissal.
	onNotificationDismissed(notification);
}
