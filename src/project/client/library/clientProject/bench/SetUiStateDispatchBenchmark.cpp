// The zone server driving the user interface: 10,000 "SetUiState" frames over 100 state
// names, each state alternating between two values, written into the zone connection's socket
// at once and dispatched by its updates into the state registry, which has one listener.
// Beside it the reference: the same payloads decoded from memory and set directly. Each
// reports the allocations made per message once every state exists.
#include "BenchmarkEngine.h"

#include "shared/network/ZoneConnection.h"

#include "shared/userInterface/UiStateRegistry.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/event/EventContext.h"
#include "shared/message/MessageReader.h"
#include "shared/message/ZoneMessages.h"

#include "testSupport/AllocationCounter.h"
#include "testSupport/EmptyUiStateSet.h"
#include "testSupport/LoopbackPeer.h"
#include "testSupport/WireBytes.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace SetUiStateDispatchBenchmarkNamespace
{
	int const cms_messages = 10000;
	int const cms_states = 100;

	// The payloads, written by hand: the state's name, then its value (1 or 2 in turn). The
	// names are of the states that are never saved ("-" first): the window system, which the
	// preferences benchmark installs for the rest of the program, saves the preferences file at
	// every change of any other state, and this measures the dispatch whatever ran before.
	std::vector<std::string> makePayloads()
	{
		std::vector<std::string> payloads;
		for (int i = 0; i < cms_messages; ++i)
		{
			char name[16];
			snprintf(name, sizeof(name), "-state_%02d", i % cms_states);
			payloads.push_back(WireBuilder().str(name).u32(1u + static_cast<uint32_t>((i / cms_states) % 2)).bytes());
		}
		return payloads;
	}

	class Listener
	{
	public:
		void onChange(CrcString const &, int32) { ++changes; }
		long changes = 0;
	};

	// Registers the listener for its lifetime and leaves the registry empty behind it.
	class Registry
	{
	public:
		Registry() { UiStateRegistry::addListener(m_registration); }

		~Registry()
		{
			UiStateRegistry::removeListener(m_registration);
			UiStateRegistry::load(*openEmptyUiStateSet());
		}

		Listener listener;

	private:
		UiStateRegistry::Listener const m_registration = UiStateRegistry::Listener::make<Listener, &Listener::onChange>(&listener);
	};

	// A zone connection on one end of a socket pair, the test's server on the other.
	class Connection
	{
	public:
		Connection()
		{
			BenchmarkEngine::get();
			connection = std::make_shared<ZoneConnection>(std::make_shared<LocalEventContext>());
			int otherEnd = -1;
			server = LoopbackPeer::makePair(otherEnd);
			connection->attachConnectedSocket(otherEnd);
		}

		// Sends the stream and updates the connection until the listener has heard every
		// message; answers the allocations made inside the updates.
		size_t deliver(std::string const & stream, Listener const & listener, long const expected)
		{
			server->queueBytes(stream);
			size_t allocations = 0;
			while (listener.changes < expected && connection->isConnected())
			{
				server->sendQueued();
				size_t const before = AllocationCounter::getTotalAllocations();
				connection->update(0.0f);
				allocations += AllocationCounter::getTotalAllocations() - before;
			}
			return allocations;
		}

		std::shared_ptr<ZoneConnection> connection;
		std::unique_ptr<LoopbackPeer> server;
	};
}

using namespace SetUiStateDispatchBenchmarkNamespace;

static void BM_SetUiStateThroughTheZoneConnection(benchmark::State & state)
{
	std::vector<std::string> const payloads = makePayloads();
	std::string stream;
	for (std::string const & payload : payloads)
		stream += encodeWireFrame(wireTypeId("SetUiState"), payload);

	Registry registry;
	Connection connection;
	// Once through, so that every state exists.
	connection.deliver(stream, registry.listener, cms_messages);
	long expected = registry.listener.changes;
	size_t allocations = 0;
	for (auto _ : state)
	{
		expected += cms_messages;
		allocations += connection.deliver(stream, registry.listener, expected);
	}
	if (registry.listener.changes != expected)
		state.SkipWithError("not every message reached the listener");
	state.SetItemsProcessed(state.iterations() * cms_messages);
	state.counters["allocationsPerMessage"] = static_cast<double>(allocations) / static_cast<double>(state.iterations() * cms_messages);
}
BENCHMARK(BM_SetUiStateThroughTheZoneConnection)->Unit(benchmark::kMicrosecond);

// Reference: the same payloads decoded from memory, each value set directly.
static void BM_SetUiStateDecodedAndSetDirectly(benchmark::State & state)
{
	std::vector<std::string> const payloads = makePayloads();
	Registry registry;
	auto const setAll = [&] {
		for (std::string const & payload : payloads)
		{
			MessageReader reader("SetUiState", payload.data(), payload.size());
			SetUiStateMessage const message(reader);
			UiStateRegistry::setStateIndex(message.getStateName(), message.getStateIndex());
		}
	};
	setAll();
	long const before = registry.listener.changes;
	AllocationCounter const counter;
	for (auto _ : state)
		setAll();
	if (registry.listener.changes - before != state.iterations() * cms_messages)
		state.SkipWithError("not every message reached the listener");
	state.SetItemsProcessed(state.iterations() * cms_messages);
	state.counters["allocationsPerMessage"] = static_cast<double>(counter.getAllocations()) / static_cast<double>(state.iterations() * cms_messages);
}
BENCHMARK(BM_SetUiStateDecodedAndSetDirectly)->Unit(benchmark::kMicrosecond);
