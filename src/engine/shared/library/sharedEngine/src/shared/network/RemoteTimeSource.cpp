/*
 * Tracks one connection's clock synchronisation. Each update first calls update, sends a request
 * when isRequestDue and then marks it with onRequestSent. The server's answer goes to onResponse.
 * getOffset blends from the old estimate to each new measurement. getLatency reports the last
 * round trip, or the wait of a pending request if that is longer.
 */
#include "shared/network/RemoteTimeSource.h"

#include "shared/core/Os.h"

namespace RemoteTimeSourceNamespace
{
	int32 difference(uint32 const later, uint32 const earlier)
	{
		// Wrap-safe: later 5 and earlier 0xFFFFFFFB give 10.
		return static_cast<int32>(later - earlier);
	}
}

uint32 RemoteTimeSource::getLocalTime()
{
	int64 const ticksPerMillisecond = Os::getHighResolutionFrequency() / 1000;
	uint64 const ticks = Os::getHighResolutionTime();
	// Below 1000 ticks per second the divisor is 0, so raw ticks are used instead.
	uint32 const now = static_cast<uint32>(ticksPerMillisecond > 0 ? ticks / static_cast<uint64>(ticksPerMillisecond) : ticks);
	// 0 would read as "never" to the callers.
	return now != 0 ? now : 1;
}

RemoteTimeSource::RemoteTimeSource() :
	m_synchronized(false),
	m_requestPending(false),
	m_lastSyncTime(0),
	m_requestSentTime(0),
	m_previousOffset(0),
	m_targetOffset(0),
	m_roundTripTime(0),
	m_lastUpdateTime(getLocalTime()),
	m_stalled(false)
{
}

void RemoteTimeSource::update(uint32 const now)
{
	// A gap of more than 500 ms between updates marks a stall, and the next response is then not
	// measured.
	if (RemoteTimeSourceNamespace::difference(now, m_lastUpdateTime) > cms_stallMilliseconds)
		m_stalled = true;
	m_lastUpdateTime = now;
}

void RemoteTimeSource::reset()
{
	// Offsets and round trip are kept, but the next response sets the offset directly instead of
	// blending.
	m_synchronized = false;
	m_requestPending = false;
}

bool RemoteTimeSource::isRequestDue(uint32 const now) const
{
	if (m_requestPending)
		return false;
	// Only one request is in flight at a time, and a synchronised source asks again after 10
	// seconds.
	return !m_synchronized || RemoteTimeSourceNamespace::difference(now, m_lastSyncTime) > cms_resyncMilliseconds;
}

void RemoteTimeSource::onRequestSent(uint32 const now)
{
	m_requestSentTime = now;
	m_requestPending = true;
}

void RemoteTimeSource::onResponse(uint32 const requestTime, uint32 const responderTime, uint32 const now)
{
	if (m_stalled)
	{
		// The round trip would include the main loop's pause.
		m_stalled = false;
	}
	else
	{
		int32 const roundTrip = RemoteTimeSourceNamespace::difference(now, requestTime);
		m_roundTripTime = roundTrip;
		// Assumes the server answered halfway through the round trip. Request at 1000, now 1100,
		// server 5060: round trip 100, measured 5060 - 1050 = 4010.
		int32 const measured = RemoteTimeSourceNamespace::difference(responderTime, requestTime + static_cast<uint32>(roundTrip / 2));
		int32 start;
		// Starting from the current blended estimate keeps a resync made mid-blend from jumping.
		if (m_synchronized)
			start = getOffset(now);
		else
		{
			m_synchronized = true;
			start = measured;
		}
		m_previousOffset = start;
		m_targetOffset = measured;
		m_lastSyncTime = now;
	}
	m_requestPending = false;
}

int32 RemoteTimeSource::getOffset(uint32 const now) const
{
	int32 const elapsed = RemoteTimeSourceNamespace::difference(now, m_lastSyncTime);
	if (elapsed >= cms_blendMilliseconds)
		return m_targetOffset;
	// A new measurement blends in over five seconds instead of making the estimate jump. The
	// offsets come from the server, so the sum is kept between the two ends in 64 bits.
	int64 const span = static_cast<int64>(m_targetOffset) - m_previousOffset;
	// 0.0002 is 1/5000. Previous 4000, target 4100, elapsed 2500: step 50, offset 4050.
	float const step = static_cast<float>(elapsed) * 0.0002f * static_cast<float>(span);
	int64 const low = span < 0 ? span : 0;
	int64 const high = span < 0 ? 0 : span;
	// The clamp keeps the result between the two offsets, even for a negative elapsed time.
	int64 const clamped = step < static_cast<float>(low) ? low : (step > static_cast<float>(high) ? high : static_cast<int64>(step));
	return static_cast<int32>(m_previousOffset + clamped);
}

int32 RemoteTimeSource::getLatency() const
{
	return getLatency(getLocalTime());
}

int32 RemoteTimeSource::getLatency(uint32 const now) const
{
	// A request still waiting longer than the last round trip raises the latency, so a silent peer
	// shows latency that keeps growing.
	int32 const waiting = m_requestPending ? RemoteTimeSourceNamespace::difference(now, m_requestSentTime) : 0;
	return waiting > m_roundTripTime ? waiting : m_roundTripTime;
}

bool RemoteTimeSource::isSynchronized() const
{
	return m_synchronized;
}

bool RemoteTimeSource::isRequestPending() const
{
	return m_requestPending;
}

int32 RemoteTimeSource::getRoundTripTime() const
{
	return m_roundTripTime;
}
