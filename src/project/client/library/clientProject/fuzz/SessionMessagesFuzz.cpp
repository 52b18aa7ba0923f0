// A stream of zone messages (creates with any baselines, destroys, zone setups, zone status,
// added and removed zone flags, zone completion, the friend lists, friend status, ignore lists,
// removals, dungeon-access verdicts and daily rewards) split into frames as the connection
// splits them, handled by the daily reward's handlers and the stand-ins for the other zone
// handlers, and fired at one live session model, which is then destroyed. Whatever arrives,
// the id map holds exactly the objects in the world under their ids, the zone flags stay
// sorted, every friend's class is one of the table's or none, every verdict's notice is built,
// and the model leaves nothing subscribed behind.
#include "../test/game/SessionTestKit.h"

#include "shared/SetupLoginProtocol.h"
#include "shared/event/EventContext.h"
#include "shared/game/ManagerCollaborators.h"
#include "shared/network/DailyRewardMessageHandlers.h"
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
			SessionTestKitNamespace::registerSocialStandInHandlers();
			DailyRewardDataMessageHandler::install();
			CharacterCreationTable::setEntries({{CrcString("warrior")}, {CrcString("mage")}});
			SocialManager::install();
		}

		TestDataKit kit;
	};

	SessionTestKitNamespace::TestDynamicData * ms_model = nullptr;

	// The messages the target feeds; the zone table may hold more.
	bool handlesType(uint32 const type)
	{
		static uint32 const s_types[] = {
			CreateObjectMessage::getStaticType(), DestroyObjectMessage::getStaticType(),
			FriendListBeginMessage::getStaticType(), FriendListSegmentMessage::getStaticType(), FriendListEndMessage::getStaticType(),
			FriendListAddMessage::getStaticType(), FriendStatusMessage::getStaticType(), IgnoreListMessage::getStaticType(),
			AddToIgnoreListResponseMessage::getStaticType(), RemoveFriendMessage::getStaticType(),
			DungeonAccessDataResponseMessage::getStaticType(), DailyRewardDataMessage::getStaticType(), DailyRewardGrantedMessage::getStaticType(),
			ZoneSetupMessage::getStaticType(), ZoneStatusMessage::getStaticType(), AddZoneFlagMessage::getStaticType(), RemoveZoneFlagMessage::getStaticType()};
		return std::find(std::begin(s_types), std::end(s_types), type) != std::end(s_types);
	}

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
		if (!handler || !handlesType(type))
			return;
		MessageReader reader("fuzz", payload, length);
		handler->handle(connection, reader);

		std::vector<uint32> const & flags = ms_model->getZoneFlags();
		FuzzFrameFeeder::check(std::is_sorted(flags.begin(), flags.end()));

		// Every verdict's notice is built, whatever its replacements hold.
		if (type == DungeonAccessDataResponseMessage::getStaticType())
		{
			MessageReader again("fuzz", payload, length);
			DungeonAccessDataResponseMessage const response(again);
			for (auto const & verdict : response.getAccessData())
				GetDungeonAccessNotificationTextQuery::query(*ms_model->getSessionContext(), verdict.first, std::string());
		}

		SocialManager const & social = *ms_model->getSocialManager();
		for (SocialManager::FriendList const * const list : {&social.getFriends(), &social.getFriendRequests()})
			for (SocialManager::FriendData const & record : *list)
				FuzzFrameFeeder::check(record.classId == 0 || record.classId == Crc::calculate("warrior") || record.classId == Crc::calculate("mage"));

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
