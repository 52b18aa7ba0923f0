// A stream of zone messages (creates with any baselines, destroys, zone setups, zone status,
// added and removed zone flags, zone completion) split into frames as the connection splits
// them, handled by the stand-ins for the zone handlers and fired at one live session model,
// which is then destroyed. Whatever arrives, the id map holds exactly the objects in the
// world under their ids, the zone flags stay sorted, and the model leaves nothing subscribed
// behind.
#include "../test/game/SessionTestKit.h"

#include "shared/SetupLoginProtocol.h"
#include "shared/event/EventContext.h"
#include "shared/world/World.h"

#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/RsaTestKeyPair.h"
#include "testSupport/TestDataKit.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace SessionMessagesFuzzNamespace
{
	// The engine over a kit with the servers' key and the templates the seeds name, made once.
	struct Engine
	{
		Engine()
		{
			FuzzFrameFeeder::installQuietErrorHandler();
			RsaTestKeyPair const keys(1024);
			kit.writeFile(RsaTestKeyPair::getPublicKeyFileName(62020), keys.getPublicKeyDer());
			kit.writeFile("object/plain.obt", SessionTestKitNamespace::objectTemplateFile({}));
			kit.writeFile("object/creature.obt", SessionTestKitNamespace::objectTemplateFile({"AIPR", "VALU"}));
			kit.writeFile("object/avatar.obt", SessionTestKitNamespace::objectTemplateFile({"PLYP", "MOTN", "IFPL"}));
			kit.writeFile("object/dying.obt", SessionTestKitNamespace::objectTemplateFile({"DFXP", "AIPR"}));
			kit.writeFile("dungeon/crypt.dng", "dungeon");
			kit.installEngine();
			SetupLoginProtocol::Data login;
			login.codeVersion = 62020;
			SetupLoginProtocol::install(login);
			SessionTestKitNamespace::bindPropertyKinds();
			SessionTestKitNamespace::registerStandInHandlers();
			// A dungeon type outside the camera table's range.
			DungeonTable::setDungeons({DungeonTable::Dungeon(CrcString("dungeon/crypt.dng"), 9)});
		}

		TestDataKit kit;
	};

	SessionTestKitNamespace::TestDynamicData * ms_model = nullptr;

	void handleFrame(uint32_t const type, unsigned char const * const payload, uint32_t const length)
	{
		ZoneConnection & connection = *ms_model->getZoneConnection();
		MessageHandler * const handler = connection.findHandler(type);
		static uint32 const s_zoneCompleted = Crc::calculate("ZoneCompleted");
		if (type == s_zoneCompleted)
		{
			ZoneCompletedEvent::fire(*ms_model->getSessionContext());
			return;
		}
		static uint32 const s_handled[] = {
			CreateObjectMessage::getStaticType(), DestroyObjectMessage::getStaticType(), ZoneSetupMessage::getStaticType(),
			ZoneStatusMessage::getStaticType(), AddZoneFlagMessage::getStaticType(), RemoveZoneFlagMessage::getStaticType()};
		if (!handler || std::find(std::begin(s_handled), std::end(s_handled), type) == std::end(s_handled))
			return;
		MessageReader reader("fuzz", payload, length);
		handler->handle(connection, reader);

		std::vector<uint32> const & flags = ms_model->getZoneFlags();
		FuzzFrameFeeder::check(std::is_sorted(flags.begin(), flags.end()));

		// The map names the objects in the world under their own ids.
		for (auto const & entry : ms_model->getObjectsById())
			FuzzFrameFeeder::check(entry.second && entry.second->isInWorld() && static_cast<uint32>(entry.second->getNetworkId()) == entry.first);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * data, size_t size)
{
	using namespace SessionMessagesFuzzNamespace;
	static Engine engine;
	std::shared_ptr<LocalEventContext> const session = std::make_shared<LocalEventContext>();
	{
		auto const model = std::make_shared<SessionTestKitNamespace::TestDynamicData>(session);
		model->setPlayerId(1);
		ms_model = model.get();
		FuzzFrameFeeder::feed(data, size, handleFrame);
		ms_model = nullptr;
	}
	FuzzFrameFeeder::check(!DynamicData::isInstantiated());
	EventContext const * const context = session->getEventContext();
	FuzzFrameFeeder::check(!context || context->subscriptions.empty());
	return 0;
}
