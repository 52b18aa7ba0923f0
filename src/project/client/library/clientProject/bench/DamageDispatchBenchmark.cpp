// A fight seen by the client: bursts of 1,000 "ApplyHealthDamage" frames on 100 known objects,
// written into the zone connection's socket at once and dispatched by its updates to the
// damage handler, which fires the damage event, the number over the object and the session's
// damage event (and a critical hit's effect). Beside it the reference: the same payloads
// decoded from memory, the objects looked up in the same table, and the same events fired
// directly with the same texts.
#include "BenchmarkEngine.h"

#include "shared/game/PlayerSessionEvents.h"
#include "shared/game/SessionEvents.h"
#include "shared/message/ApplyHealthDamageMessageHandler.h"
#include "shared/network/ZoneConnection.h"
#include "shared/network/ZoneHandlerTargets.h"

#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/property/AddOverheadTextEvent.h"

#include "shared/core/Crc.h"
#include "shared/event/EventContext.h"
#include "shared/message/CombatMessages.h"
#include "shared/message/MessageReader.h"
#include "shared/math/Math.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerEvents.h"

#include "testSupport/LoopbackPeer.h"
#include "testSupport/WireBytes.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace DamageDispatchBenchmarkNamespace
{
	int const cms_messages = 1000;
	uint32 const cms_objects = 100;

	// The payloads: target 1 to 100, an amount from 1 to 1000 as a half float, no source, a
	// critical hit every tenth.
	std::vector<std::string> makePayloads()
	{
		std::vector<std::string> payloads;
		for (int i = 0; i < cms_messages; ++i)
		{
			uint16_t const amount = Math::floatToHalf(static_cast<float>(1 + i));
			payloads.push_back(WireBuilder().u32(1u + static_cast<uint32_t>(i) % cms_objects).u16(amount).u32(0).u8(i % 10 == 0).bytes());
		}
		return payloads;
	}

	// The session: its objects by id, and what the objects and the session heard.
	class Session
	{
	public:
		Session() : context(std::make_shared<LocalEventContext>())
		{
			for (uint32 id = 1; id <= cms_objects; ++id)
			{
				std::shared_ptr<Object> const object = std::make_shared<Object>();
				ApplyHealthDamageEvent::get().subscribe(*object, this, &Session::onDamage);
				AddOverheadTextEvent::get().subscribe(*object, this, &Session::onText);
				objects[id] = object;
			}
			GetObjectByIdQuery::get().subscribe(*context, this, &Session::findObject);
			ObjectTookDamageEvent::get().subscribe(*context, this, &Session::onTookDamage);
		}

		~Session()
		{
			for (auto const & entry : objects)
			{
				ApplyHealthDamageEvent::get().unsubscribe(*entry.second, this, &Session::onDamage);
				AddOverheadTextEvent::get().unsubscribe(*entry.second, this, &Session::onText);
			}
			GetObjectByIdQuery::get().unsubscribe(*context, this, &Session::findObject);
			ObjectTookDamageEvent::get().unsubscribe(*context, this, &Session::onTookDamage);
		}

		std::shared_ptr<Object> findObject(uint32 const id)
		{
			std::map<uint32, std::shared_ptr<Object>>::const_iterator const object = objects.find(id);
			return object != objects.end() ? object->second : nullptr;
		}

		void onDamage(float, uint32) { ++damages; }
		void onText(uint32, std::string const & text) { textBytes += static_cast<long>(text.size()); }
		void onTookDamage(uint32) { ++tookDamage; }

		std::shared_ptr<LocalEventContext> const context;
		std::map<uint32, std::shared_ptr<Object>> objects;
		long damages = 0;
		long textBytes = 0;
		long tookDamage = 0;
	};

	// The damage handler in the zone table for the benchmark's length, which it had not before.
	class InstalledHandler
	{
	public:
		InstalledHandler() : m_installed(ApplyHealthDamageMessageHandler::install()) {}
		~InstalledHandler()
		{
			if (m_installed)
				ZoneConnection::getHandlerMap().erase(ApplyHealthDamageMessage::getStaticType());
		}

	private:
		bool const m_installed;
	};
}

using namespace DamageDispatchBenchmarkNamespace;

static void BM_DamageThroughTheZoneConnection(benchmark::State & state)
{
	BenchmarkEngine::get();
	std::string stream;
	for (std::string const & payload : makePayloads())
		stream += encodeWireFrame(wireTypeId("ApplyHealthDamage"), payload);

	InstalledHandler const handler;
	Session session;
	std::shared_ptr<ZoneConnection> const connection = std::make_shared<ZoneConnection>(session.context);
	int otherEnd = -1;
	std::unique_ptr<LoopbackPeer> const server = LoopbackPeer::makePair(otherEnd);
	connection->attachConnectedSocket(otherEnd);
	for (auto _ : state)
	{
		long const expected = session.tookDamage + cms_messages;
		server->queueBytes(stream);
		while (session.tookDamage < expected && connection->isConnected())
		{
			server->sendQueued();
			connection->update(0.0f);
		}
	}
	if (session.damages != state.iterations() * cms_messages || session.tookDamage != session.damages)
		state.SkipWithError("not every message reached its object");
	state.SetItemsProcessed(state.iterations() * cms_messages);
	state.counters["textBytes"] = static_cast<double>(session.textBytes);
}
BENCHMARK(BM_DamageThroughTheZoneConnection)->Unit(benchmark::kMicrosecond);

// Reference: the same payloads decoded from memory, the object found in the same table and
// the same events fired directly.
static void BM_DamageEventsFiredDirectly(benchmark::State & state)
{
	BenchmarkEngine::get();
	std::vector<std::string> const payloads = makePayloads();
	Session session;
	uint32 const hit = Crc::calculate("_hitHealth");
	uint32 const critical = Crc::calculate("_criticalHitHealth");
	for (auto _ : state)
		for (std::string const & payload : payloads)
		{
			MessageReader reader("ApplyHealthDamage", payload.data(), payload.size());
			ApplyHealthDamageMessage const message(reader);
			std::shared_ptr<Object> const target = session.findObject(message.getTargetId());
			ApplyHealthDamageEvent::fire(*target, message.getAmount(), message.getSourceId());
			AddOverheadTextEvent::fire(*target, message.getCritical() ? critical : hit, ZoneHandlerTargets::formatAmount(message.getAmount()));
			if (message.getCritical())
				PlayClientEffectEventEvent::fire(*target, session.findObject(message.getSourceId()), critical);
			ObjectTookDamageEvent::fire(*session.context, message.getTargetId());
		}
	if (session.damages != state.iterations() * cms_messages || session.tookDamage != session.damages)
		state.SkipWithError("not every message reached its object");
	state.SetItemsProcessed(state.iterations() * cms_messages);
	state.counters["textBytes"] = static_cast<double>(session.textBytes);
}
BENCHMARK(BM_DamageEventsFiredDirectly)->Unit(benchmark::kMicrosecond);
