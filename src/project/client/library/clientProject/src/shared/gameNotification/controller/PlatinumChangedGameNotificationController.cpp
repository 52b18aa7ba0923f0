/*
 * Sums the rises in the account's platinum balance and shows the sum in one notice. activate takes
 * a base balance from GetPlatinumAvailableQuery and, if the manager has a local event context,
 * subscribes onAccountData on it. Each account-data event compares the new balance with the base,
 * adds any rise to the running sum, posts or re-texts the notice, and then moves the base.
 * Dismissal or expiry of the held notice restarts both the sum and the base. The serializer
 * carries no settings, only its version form.
 */
#include "shared/gameNotification/controller/PlatinumChangedGameNotificationController.h"

#include "shared/gameNotification/GameNotification.h"
#include "shared/gameNotification/GameNotificationControllerTable.h"
#include "shared/gameNotification/GameNotificationManagementInterface.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/event/EventContext.h"
#include "shared/object/Object.h"

#include <algorithm>
#include <limits>
#include <string>

namespace PlatinumChangedGameNotificationControllerNamespace
{
	Tag const cs_platinumChangedTag = makeTag("PCHN");
	Tag const cs_platinumChangedVersion = makeTag("0000");
	char const * const cs_platinumChangedName = "PlatinumChangedGameNotificationController";
	// The cap on the shown sum is the largest int32 value, 2147483647.
	int64 const cs_largestShownAmount = std::numeric_limits<int32>::max();

	std::shared_ptr<ControllerSerializer> s_platinumChangedSerializer;
}

using namespace PlatinumChangedGameNotificationControllerNamespace;

void PlatinumChangedGameNotificationControllerNamespace::ControllerSerializer::read(DataFileReadInterface & reader)
{
	reader.enterForm(cs_platinumChangedTag);
	// Any version other than "0000" is reported, and the "0000" form is then entered anyway.
	if (reader.getCurrentTag() != cs_platinumChangedVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	// The version form is empty. It is entered and left only so the reader moves past it.
	reader.enterForm(cs_platinumChangedVersion);
	reader.exitForm();
	reader.exitForm();
}

void PlatinumChangedGameNotificationControllerNamespace::ControllerSerializer::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cs_platinumChangedTag);
	writer.insertForm(cs_platinumChangedVersion);
	writer.exitForm();
	writer.exitForm();
}

// There are no settings to decode, encode or check, so these three methods do nothing.
void PlatinumChangedGameNotificationControllerNamespace::ControllerSerializer::decodeData(DataEncoder const &)
{
}

void PlatinumChangedGameNotificationControllerNamespace::ControllerSerializer::encodeData(DataEncoder &) const
{
}

void PlatinumChangedGameNotificationControllerNamespace::ControllerSerializer::validate() const
{
}

// ======================================================================

void PlatinumChangedGameNotificationController::install()
{
	ExitChain::add(remove, cs_platinumChangedName);
	s_platinumChangedSerializer = std::make_shared<PlatinumChangedGameNotificationControllerNamespace::ControllerSerializer>();
	GameNotificationControllerTable::registerController(cs_platinumChangedTag, CrcString(cs_platinumChangedName), &GameNotificationControllerTable::createPlayerNotificationController<PlatinumChangedGameNotificationController>, s_platinumChangedSerializer);
}

void PlatinumChangedGameNotificationController::remove()
{
	GameNotificationControllerTable::unregisterController(cs_platinumChangedTag);
	s_platinumChangedSerializer.reset();
}

PlatinumChangedGameNotificationController::PlatinumChangedGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager) :
	GameNotificationController(notificationTemplate, player, manager),
	m_context(),
	m_lastPlatinum(0),
	m_gained(0),
	m_notification()
{
}

PlatinumChangedGameNotificationController::~PlatinumChangedGameNotificationController() = default;

Tag PlatinumChangedGameNotificationController::getTag() const
{
	return cs_platinumChangedTag;
}

CrcString PlatinumChangedGameNotificationController::getName() const
{
	return CrcString(cs_platinumChangedName);
}

int64 PlatinumChangedGameNotificationController::askPlatinumAvailable() const
{
	return GetPlatinumAvailableQuery::ask(*getPlayer(), 0);
}

void PlatinumChangedGameNotificationController::activate()
{
	// The base is reset at each activation, so any rise that happened while the controller was
	// inactive is never counted.
	m_lastPlatinum = askPlatinumAvailable();
	m_gained = 0;
	// The context is stored so that deactivate unsubscribes from the same one. If there is no
	// context, nothing is subscribed and no notice is ever posted.
	m_context = getManager()->getLocalEventContext();
	if (m_context)
		AccountDataEvent::get().subscribe(*m_context, this, &PlatinumChangedGameNotificationController::onAccountData);
}

void PlatinumChangedGameNotificationController::deactivate()
{
	// This matches activate: the handler is unsubscribed only where a subscription was made.
	if (m_context)
		AccountDataEvent::get().unsubscribe(*m_context, this, &PlatinumChangedGameNotificationController::onAccountData);
	m_context.reset();
	// Only the notice handle is dropped here. The sum and the base are reset by the next activate.
	m_notification.reset();
}

// Only received and spent are used; the other event fields are ignored.
void PlatinumChangedGameNotificationController::onAccountData(uint32 const received, uint32 const spent, bool, int16, int16, uint32, int16, int16, Timestamp const &, std::vector<AccountReferralEntry> const &, std::vector<uint32> const &)
{
	// Taken as the query answers it: a balance past its range must not read as a rise.
	int64 const available = GetPlatinumAvailableQuery::balance(received, spent);
	// For example, from base 100, a balance of 150 makes the sum 50 and posts "50". A balance of
	// 120 then changes nothing but the base. A balance of 200 after that makes the sum 130 and
	// re-texts the notice to "130".
	if (available > m_lastPlatinum)
	{
		// Held at the largest amount shown, so that no run of rises overflows it.
		m_gained = std::min(m_gained + (available - m_lastPlatinum), cs_largestShownAmount);
		GameNotification::Placeholders const placeholders{{CrcString("%AMOUNT%"), CrcString(std::to_string(m_gained))}};
		// While a notice is held, only its placeholder is replaced, so a single notice carries the
		// running sum.
		if (m_notification)
			m_notification->setPlaceholders(placeholders);
		else
		{
			// The notice is posted with no action and a default Timestamp.
			m_notification = std::make_shared<GameNotification>(getTemplate(), nullptr, placeholders, Timestamp());
			getManager()->post(cs_platinumChangedTag, m_notification);
		}
	}
	// The base moves on every event, whether the balance rose or fell, so after a drop to 120 the
	// next rise is counted from 120.
	m_lastPlatinum = available;
}

void PlatinumChangedGameNotificationController::onNotificationDismissed(std::shared_ptr<GameNotification> const & notification)
{
	// A notice other than the held one changes nothing.
	if (notification != m_notification)
		return;
	// The base is asked for again and the sum restarts at 0, so the next notice shows only rises
	// that happen after this dismissal.
	m_lastPlatinum = askPlatinumAvailable();
	m_gained = 0;
	m_notification.reset();
}

void PlatinumChangedGameNotificationController::onNotificationExpired(std::shared_ptr<GameNotification> const & notification)
{
	onNotificationDismissed(notification);
}
