#ifndef INCLUDED_RemoteTimeSource_H
#define INCLUDED_RemoteTimeSource_H

#include "shared/core/Types.h"

// One connection's clock synchronisation with its server: the round trip of the last
// answered request and the offset from the local clock to the server's. Times are local
// milliseconds that wrap; every difference is taken as a signed 32-bit number.
class RemoteTimeSource
{
public:
	// The local millisecond clock from the monotonic tick counter; never 0.
	static uint32 getLocalTime();

	RemoteTimeSource();

	// Called first in every connection update; notices stalls of the main loop.
	void update(uint32 now);
	void reset();
	bool isRequestDue(uint32 now) const;
	void onRequestSent(uint32 now);
	void onResponse(uint32 requestTime, uint32 responderTime, uint32 now);
	// The server's clock is estimated as the local time plus this.
	int32 getOffset(uint32 now) const;
	int32 getLatency() const;
	int32 getLatency(uint32 now) const;

	bool isSynchronized() const;
	bool isRequestPending() const;
	int32 getRoundTripTime() const;

	static int32 const cms_stallMilliseconds = 500;
	static int32 const cms_resyncMilliseconds = 10000;
	static int32 const cms_blendMilliseconds = 5000;
	// A latency of more than this drops the connection.
	static int32 const cms_maximumLatencyMilliseconds = 120000;

private:
	bool m_synchronized;
	bool m_requestPending;
	uint32 m_lastSyncTime;
	uint32 m_requestSentTime;
	int32 m_previousOffset;
	int32 m_targetOffset;
	int32 m_roundTripTime;
	uint32 m_lastUpdateTime;
	bool m_stalled;
};

#endif
