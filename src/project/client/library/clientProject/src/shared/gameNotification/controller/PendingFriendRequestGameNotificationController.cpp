/*
 * Counts the player's pending friend requests and shows the count in one notice. install registers
 * the "PFRN" kind with GameNotificationControllerTable and queues remove on the ExitChain, and
 * every controller built in between shares one serializer. activate subscribes three friend events
 * on the player, seeds the count from GetNumberOfPendingFriendsQuery and refreshes. Each event
 * then changes or replaces the count and calls refresh, which passes the count and the held notice
 * to GameNotificationControllerSupport::showCount. deactivate unsubscribes the same three
 * handlers, so each activate must be paired with one deactivate.
 */
#include "shared/gameNotification/controller/PendingFriendRequestGameNotificationController.h"

#include "shared/gameNotification/GameNotification.h"
#include "shared/gameNotification/GameNotificationControllerTable.h"

#include "shared/core/CallChain.h"
#include "shared/object/Object.h"

namespace PendingFriendRequestGameNotificationControllerNamespace
{
	Tag const cs_pendingFriendTag = makeTag("PFRN");
	char const * const cs_pendingFriendName = "PendingFriendRequestGameNotificationController";

	// Set by install and cleared by remove, so a controller must be built between the two or it
	// gets an empty pointer.
	std::shared_ptr<ControllerSerializer> s_pendingFriendSerializer;
}

using namespace PendingFriendRequestGameNotificationControllerNamespace;

PendingFriendRequestGameNotificationControllerNamespace::ControllerSerializer::ControllerSerializer() :
	ShowStatusWindowControllerSerializer(cs_pendingFriendTag, cs_pendingFriendName, makeTag("0000"))
{
}

// ======================================================================

void PendingFriendRequestGameNotificationController::install()
{
	ExitChain::add(remove, cs_pendingFriendName);
	s_pendingFriendSerializer = std::make_shared<PendingFriendRequestGameNotificationControllerNamespace::ControllerSerializer>();
	GameNotificationControllerTable::registerController(cs_pendingFriendTag, CrcString(cs_pendingFriendName), &GameNotificationControllerTable::createPlayerNotificationController<PendingFriendRequestGameNotificationController>, s_pendingFriendSerializer);
}

void PendingFriendRequestGameNotificationController::remove()
{
	GameNotificationControllerTable::unregisterController(cs_pendingFriendTag);
	s_pendingFriendSerializer.reset();
}

PendingFriendRequestGameNotificationController::PendingFriendRequestGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager) :
	GameNotificationController(notificationTemplate, player, manager),
	m_serializer(s_pendingFriendSerializer),
	m_count(0),
	m_notification()
{
}

PendingFriendRequestGameNotificationController::~PendingFriendRequestGameNotificationController() = default;

Tag PendingFriendRequestGameNotificationController::getTag() const
{
	return cs_pendingFriendTag;
}

CrcString PendingFriendRequestGameNotificationController::getName() const
{
	return CrcString(cs_pendingFriendName);
}

void PendingFriendRequestGameNotificationController::activate()
{
	FriendRecievedInitialDataEvent::get().subscribe(*getPlayer(), this, &PendingFriendRequestGameNotificationController::onInitialData);
	FriendRequestsAddedEvent::get().subscribe(*getPlayer(), this, &PendingFriendRequestGameNotificationController::onRequestsAdded);
	FriendRequestsRemovedEvent::get().subscribe(*getPlayer(), this, &PendingFriendRequestGameNotificationController::onRequestsRemoved);
	// Seeding here, and refreshing right after, shows the current count at once instead of waiting
	// for the first event.
	m_count = GetNumberOfPendingFriendsQuery::query(*getPlayer(), 0);
	refresh();
}

void PendingFriendRequestGameNotificationController::deactivate()
{
	FriendRecievedInitialDataEvent::get().unsubscribe(*getPlayer(), this, &PendingFriendRequestGameNotificationController::onInitialData);
	FriendRequestsAddedEvent::get().unsubscribe(*getPlayer(), this, &PendingFriendRequestGameNotificationController::onRequestsAdded);
	FriendRequestsRemovedEvent::get().unsubscribe(*getPlayer(), this, &PendingFriendRequestGameNotificationController::onRequestsRemoved);
	// Zeroed so that the next activate starts from the query alone, not from a count left over
	// from this run.
	m_count = 0;
	m_notification.reset();
}

// Only the size of the request list is used. For example, with a count of 3, a list of 3 changes
// nothing and skips the refresh, while a list of 5 sets the count to 5 and re-texts the notice.
void PendingFriendRequestGameNotificationController::onInitialData(SocialManager::FriendList const &, SocialManager::FriendList const & requests, std::vector<std::string> const &)
{
	if (static_cast<int64>(requests.size()) == m_count)
		return;
	m_count = static_cast<int64>(requests.size());
	refresh();
}

void PendingFriendRequestGameNotificationController::onRequestsAdded(uint32 const count)
{
	// The uint32 is added to the int64 count: 2 pending plus 3 added gives 5.
	m_count += count;
	refresh();
}

void PendingFriendRequestGameNotificationController::onRequestsRemoved(uint32 const count)
{
	// Subtracts without a floor: 1 pending less 2 removed leaves -1, and a later add of 2 brings
	// it back to 1.
	m_count -= count;
	refresh();
}

void PendingFriendRequestGameNotificationController::refresh()
{
	// activate and all three events end here, so showCount is the single place that decides
	// whether to post, re-text or drop the notice.
	GameNotificationControllerSupport::showCount(*getManager(), cs_pendingFriendTag, m_notification, m_count, getTemplate(), *m_serializer, getPlayer());
}

void PendingFriendRequestGameNotificationController::onNotificationDismissed(std::shared_ptr<GameNotification> const & notification)
{
	// A notice other than the held one, such as one that was already replaced, is ignored.
	if (notification == m_notification)
		m_notification.reset();
}

void PendingFriendRequestGameNotificationController::onNotificationExpired(std::shared_ptr<GameNotification> const & notification)
{
	// Expiry is handled exactly like a dismissal.
	onNotificationDismissed(notification);
}
