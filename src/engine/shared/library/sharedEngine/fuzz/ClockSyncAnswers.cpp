// Splits the input into frames (FuzzFrameFeeder) and plays them to one connection's clock
// synchronisation: each frame's type id moves the local clock and picks what happens (a
// request goes out, the main loop updates, or the payload is read as the server's answer),
// and the checks hold the time source to its promises after every answer: the round trip is
// the time since the echoed request, the offset starts from where it was and blends into the
// measured one over five seconds without leaving the span between them.
#include "shared/message/MessageReader.h"
#include "shared/network/RemoteTimeSource.h"
#include "shared/network/TimeSyncRequestMessage.h"
#include "shared/network/TimeSyncResponseMessage.h"

#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/InjectedClock.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace ClockSyncAnswersNamespace
{
	void check(bool const condition)
	{
		FuzzFrameFeeder::check(condition);
	}

	std::unique_ptr<MessageBase> readResponse(MessageReader & reader)
	{
		return std::make_unique<TimeSyncResponseMessage>(reader);
	}

	std::unique_ptr<MessageBase> readRequest(MessageReader & reader)
	{
		return std::make_unique<TimeSyncRequestMessage>(reader);
	}

	std::unique_ptr<RemoteTimeSource> ms_source;
	uint32 ms_now = 0;
	// What the main loop's updates told the source, kept here to know when it is stalled.
	uint32 ms_lastUpdate = 0;
	bool ms_stalled = false;

	void update()
	{
		ms_source->update(ms_now);
		ms_stalled = ms_stalled || static_cast<int32>(ms_now - ms_lastUpdate) > RemoteTimeSource::cms_stallMilliseconds;
		ms_lastUpdate = ms_now;
	}

	void answer(TimeSyncResponseMessage const & message)
	{
		RemoteTimeSource & source = *ms_source;
		bool const wasSynchronized = source.isSynchronized();
		int32 const offsetBefore = source.getOffset(ms_now);
		int32 const roundTripBefore = source.getRoundTripTime();
		uint32 const requestTime = message.getRequestTime();
		uint32 const responderTime = message.getResponderTime();
		source.onResponse(requestTime, responderTime, ms_now);
		check(!source.isRequestPending());
		if (ms_stalled)
		{
			// The round trip would hold the main loop's pause: the answer only ends the wait.
			ms_stalled = false;
			check(source.isSynchronized() == wasSynchronized);
			check(source.getRoundTripTime() == roundTripBefore);
			check(source.getOffset(ms_now) == offsetBefore);
			return;
		}

		check(source.isSynchronized());
		int32 const roundTrip = static_cast<int32>(ms_now - requestTime);
		check(source.getRoundTripTime() == roundTrip);
		int32 const measured = static_cast<int32>(responderTime - (requestTime + static_cast<uint32>(roundTrip / 2)));
		int32 const start = source.getOffset(ms_now);
		check(start == (wasSynchronized ? offsetBefore : measured));
		check(source.getOffset(ms_now + RemoteTimeSource::cms_blendMilliseconds) == measured);
		int32 const low = std::min(start, measured);
		int32 const high = std::max(start, measured);
		for (uint32 elapsed = 0; elapsed <= static_cast<uint32>(RemoteTimeSource::cms_blendMilliseconds); elapsed += 625)
		{
			int32 const offset = source.getOffset(ms_now + elapsed);
			check(offset >= low && offset <= high);
		}
	}

	void handleFrame(uint32_t const type, unsigned char const * const payload, uint32_t const length)
	{
		ms_now += type >> 2;
		switch (type & 3)
		{
		case 0:
			if (ms_source->isRequestDue(ms_now))
				ms_source->onRequestSent(ms_now);
			break;
		case 1:
			update();
			FuzzFrameFeeder::checkMessage(TimeSyncRequestMessage::getStaticType(), &readRequest, payload, length, true);
			break;
		default:
		{
			FuzzFrameFeeder::checkMessage(TimeSyncResponseMessage::getStaticType(), &readResponse, payload, length, true);
			MessageReader reader("fuzz", payload, length);
			answer(TimeSyncResponseMessage(reader));
			break;
		}
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * data, size_t size)
{
	static bool const installed = (FuzzFrameFeeder::installQuietErrorHandler(), true);
	static_cast<void>(installed);
	// The source reads the local clock once when made: the injected one says 1000 ms.
	InjectedClock const clock;
	ClockSyncAnswersNamespace::ms_source = std::make_unique<RemoteTimeSource>();
	ClockSyncAnswersNamespace::ms_now = RemoteTimeSource::getLocalTime();
	ClockSyncAnswersNamespace::ms_lastUpdate = ClockSyncAnswersNamespace::ms_now;
	ClockSyncAnswersNamespace::ms_stalled = false;
	FuzzFrameFeeder::feed(data, size, &ClockSyncAnswersNamespace::handleFrame);
	ClockSyncAnswersNamespace::ms_source.reset();
	return 0;
}
