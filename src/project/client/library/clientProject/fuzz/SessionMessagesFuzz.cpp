// A stream of zone messages (the zone login's outcome and the zone servers to connect to, creates
// with any baselines, destroys, zone setups, zone status, added and removed zone flags, zone
// completion, the friend lists, friend status, ignore lists, removals, dungeon-access verdicts,
// daily rewards, account data and flags, the stash, the character list, the guild roster and
// member status, the leaderboard, chat, tells, system messages, server warnings, tracked events,
// local notifications, user-interface states, trade, motion, move-tos and debug motion, and a
// conversation character's requests and quest offers shown by the conversation pop-up, the barks
// shown by the bark pop-up with their effect on the kit's sample prop, and the uses of the kit's
// sample usable prop with its effects) split into frames as the
// connection splits them, handled by the zone's handlers (the account data's by the tests' own),
// and fired at one live session model, which is then destroyed. Whatever arrives, the id
// map holds exactly the objects in the world under their ids, the zone and account flags stay
// sorted, every friend's class is one of the table's or none, every verdict's notice is built,
// a player character made from its baselines takes the events the zone handlers fire on it
// (with values from the create's bytes) and keeps its ratios and counters within their bounds,
// the guild roster stays in its order, the chat keeps its limits, a chat line carries no markup
// but the template's, a walker (the client's own motion property) altered after each frame
// never walks from a finite position to one that is not, and the model leaves nothing
// subscribed behind. The pop-ups answer their labels within their lists whatever they were shown,
// and an effect that outlives the bark pop-up calls nothing.
#include "../test/game/DungeonTablesTestKit.h"
#include "../test/interaction/ConversationTestKit.h"
#include "../test/quest/QuestTestKit.h"
#include "../test/game/SessionTopicsTestKit.h"
#include "FuzzZoneHandlers.h"

#include "shared/SetupLoginProtocol.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/collision/CollisionQuadrant.h"
#include "shared/dungeon/DungeonTemplateList.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/player/PlayerProperty.h"
#include "shared/collision/Collision.h"
#include "shared/motion/ClientMotionProperty.h"
#include "shared/motion/ClientMotionPropertyTemplate.h"
#include "shared/motion/MotionPropertyTemplate.h"
#include "shared/event/EventContext.h"
#include "shared/guild/GuildMessages.h"
#include "shared/guild/GuildRank.h"
#include "shared/icon/IconList.h"
#include "shared/ui/table/CaptionedIconTableList.h"
#include "shared/ConnectToZoneServiceMessage.h"
#include "shared/message/DailyRewardMessages.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MotionMessages.h"
#include "shared/message/ServerTrackedEventMessage.h"
#include "shared/message/StashMessages.h"
#include "shared/message/StoreMessages.h"
#include "shared/message/TradeMessages.h"
#include "shared/message/ZoneCompletedMessage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/world/World.h"
#include "shared/conversation/ConversationPropertyTemplate.h"
#include "shared/game/QuestAndInteractionEvents.h"
#include "shared/interaction/ClientConversationProperty.h"
#include "shared/interaction/ClientConversationPropertyTemplate.h"
#include "shared/interaction/ConversationShowEvent.h"
#include "shared/message/InteractionMessages.h"
#include "shared/message/QuestMessages.h"
#include "shared/quest/QuestTemplateList.h"
#include "shared/window/BarkPopupWindow.h"
#include "shared/window/ConversationPopupWindow.h"
#include "shared/interaction/ClientBarkProperty.h"
#include "shared/interaction/ClientBarkPropertyTemplate.h"
#include "shared/interaction/ClientUsableProperty.h"
#include "shared/interaction/ClientUsablePropertyTemplate.h"
#include "shared/bark/BarkPropertyTemplate.h"
#include "shared/bark/BarkTemplateList.h"
#include "shared/game/BarkAndAiLevelEvents.h"
#include "starterDataKit/SharedGameKitFiles.h"
#include "starterDataKit/StarterDataKit.h"
#include "clientTestSupport/ClientEffectFiles.h"
#include "clientTestSupport/RecordingClientEffectKinds.h"
#include "starterDataKit/SampleKitFiles.h"
#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "shared/imageAtlas/ImageAtlasList.h"

#include "testSupport/DungeonTemplateFiles.h"
#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/RsaTestKeyPair.h"
#include "testSupport/TestDataKit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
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
			kit.writeFile("object/avatar.obt", SessionTestKitNamespace::playerObjectTemplateFile({"MOTN", "IFPL"}));
			SessionTestKitNamespace::writeDyingTemplate(kit, "object/dying.obt");
			kit.writeFile("object/hero.obt", SessionTestKitNamespace::playerObjectTemplateFile({}));
			// A walker with the client's motion property: speed 4, half a turn a second, radius 0.5.
			DataFileBuilder motion;
			motion.form("CMOT").chunk("0001").f32(4.0f).f32(180.0f).f32(0.5f).end().end();
			kit.writeFile("property/motion/walker.mpc", motion.toIff());
			kit.writeFile("object/walker.obt", SessionTestKitNamespace::objectTemplateFile({"property/motion/walker.mpc"}));
			kit.writeFile("dungeon/crypt.dng", DungeonTemplateFiles::makeDungeon(DungeonTemplateFiles::DungeonFile()).toIff());
			// The kit's conversation character, on a plain object (the kit's draws with a
			// skeleton, whose kinds the engine here lacks), and a quest with rewards that the
			// offers name by its CRC.
			kit.writeFile(SampleKitFiles::cms_npcObjectTemplateName, SessionTestKitNamespace::objectTemplateFile({SampleKitFiles::cms_npcConversationName, SampleKitFiles::cms_npcBarkPropertyName}));
			writeBarkAndUseFiles();
			QuestTestKit::QuestFile quest;
			quest.rewardGold = 5;
			quest.rewardChoiceItems = {"item/default.itm", "item/missing.itm"};
			quest.rewardAlwaysItems = {"item/default.itm"};
			kit.writeFile("quest/fuzz.qst", QuestTestKit::makeQuest(quest));
			// The pop-up's page and the name over the character, blank: the kit's have
			// controls, whose factory is not installed here.
			kit.writeFile(ConversationPopupWindow::cms_pageName, ConversationTestKit::blankPage());
			kit.writeFile(ClientConversationProperty::cms_overheadPageName, ConversationTestKit::blankPage());
			kit.installEngine();
			// Zone setups fetch the dungeon's template and heads-up page, the tips table and the tip's icon.
			DungeonTemplateList::install();
			// The dungeon's collision builds its tree from the pool.
			Collision::Quadrant::install();
			UiPageList::install();
			IconList::install();
			CaptionedIconTableList::install();
			// The item and stash handlers fetch item templates.
			ItemTemplateList::install();
			SetupLoginProtocol::Data login;
			login.codeVersion = 62020;
			SetupLoginProtocol::install(login);
			SessionTestKitNamespace::bindPropertyKinds();
			MotionPropertyTemplate::install();
			ClientMotionPropertyTemplate::install();
			// A landing resolves its point through the collision's answer.
			Collision::install();
			SessionTestKitNamespace::registerZoneHandlers();
			SessionTestKitNamespace::loadCharacterCreationTable(kit, {"object/warrior.obt", "object/mage.obt"});
			SocialManager::install();
			SessionTestKitNamespace::registerTopicStandInHandlers();
			// Ranks whose persistence order and sort order differ.
			kit.writeFile(GuildRank::cms_fileName, "name\tpersistence\tsort\tpromote\tdemote\ttransfer\tinvite\tkick\tc8\tc9\tc10\tc11\n"
				"leader\t0\t0\t1\t1\t1\t1\t1\t0\t0\t0\t0\n"
				"member\t1\t2\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
				"officer\t2\t1\t1\t1\t0\t0\t1\t0\t0\t0\t0\n");
			ProjectInitializeChain::install();
			GuildRank::install();
			ProjectInitializeChain::runEntry(ProjectInitializeChain::getNumberOfEntries() - 1);
			// A dungeon type outside the camera table's range.
			loadDungeonTables(kit, {DungeonTableFiles::row("dungeon/crypt.dng", 9)});
			SessionTestKitNamespace::installPlayerProperty();
			installFuzzZoneHandlers();
			QuestTemplateList::install();
			ConversationPropertyTemplate::install();
			ClientConversationPropertyTemplate::install();
			BarkPropertyTemplate::install();
			ClientBarkPropertyTemplate::install();
			ClientUsablePropertyTemplate::install();
			BarkTemplateList::install();
			RecordingClientEffectKinds::installClientEffects();
			// The pop-up's portraits and item icons are pictures.
			GraphicsInstalls::installTextures(nullptr);
			ImageAtlasList::install();
		}

		// The kit's sample bark, the barker's property and the usable prop's (the prop and the
		// usable prop on plain objects, as the giver), the glow a recording effect under its
		// name, and the bark pages blank.
		void writeBarkAndUseFiles()
		{
			for (StarterDataKit::File const & file : SampleKitFiles::getFiles())
				for (char const * const name : {SampleKitFiles::cms_barkName, SampleKitFiles::cms_npcBarkPropertyName, SampleKitFiles::cms_usablePropertyName})
					if (std::string(file.fileName) == name)
						kit.writeFile(name, file.contents());
			kit.writeFile(SampleKitFiles::cms_usableObjectTemplateName, SessionTestKitNamespace::objectTemplateFile({SampleKitFiles::cms_usablePropertyName}));
			kit.writeFile(SampleKitFiles::cms_propObjectTemplateName, SessionTestKitNamespace::objectTemplateFile({}));
			kit.writeFile(BarkTemplateList::cms_defaultFileName, SharedGameKitFiles::makeDefaultBark());
			ClientEffectFiles::Effect glow;
			glow.tracks = {{"t", {{"m", 0.0f, 1.0f}}}};
			kit.writeFile(SampleKitFiles::cms_glowEffectName, ClientEffectFiles::makeFile(glow).toIff());
			for (char const * const page : {"ui/hud/bark_popup.uip", ClientBarkProperty::cms_overheadPageName, ClientUsableProperty::cms_overheadPageName})
				kit.writeFile(page, ConversationTestKit::blankPage());
		}

		TestDataKit kit;
	};

	SessionTestKitNamespace::TestDynamicData * ms_model = nullptr;

	// The pop-up as the heads-up display hosts it: shown by the session's conversation and
	// quest offer events.
	class PopUpHost
	{
	public:
		explicit PopUpHost(std::shared_ptr<SessionTestKitNamespace::TestDynamicData> const & model) :
			m_model(model),
			m_window(nullptr, model, &m_closeRequested),
			m_bark(std::make_unique<BarkPopupWindow>(nullptr, model, &m_barkCloseRequested))
		{
			BarkEvent::get().subscribe(*m_model, this, &PopUpHost::onBark);
			ConversationShowEvent::get().subscribe(*m_model, this, &PopUpHost::onShow);
			QuestOfferEvent::get().subscribe(*m_model, this, &PopUpHost::onOffer);
			QuestCompletionOfferEvent::get().subscribe(*m_model, this, &PopUpHost::onCompletionOffer);
		}

		~PopUpHost()
		{
			ConversationShowEvent::get().unsubscribe(*m_model, this, &PopUpHost::onShow);
			QuestOfferEvent::get().unsubscribe(*m_model, this, &PopUpHost::onOffer);
			QuestCompletionOfferEvent::get().unsubscribe(*m_model, this, &PopUpHost::onCompletionOffer);
			BarkEvent::get().unsubscribe(*m_model, this, &PopUpHost::onBark);
		}

		PopUpHost(PopUpHost const &) = delete;
		PopUpHost & operator=(PopUpHost const &) = delete;

		// Every family's label at indices around its lists, a selection of each reward, and the
		// responses' buttons, which the closed window ignores.
		void exercise(uint32 const seed)
		{
			for (char const * const family : {"conversationPopup|hasResponses_", "conversationPopup|rewardAlwaysExists_", "conversationPopup|rewardChoiceCanUse_", "conversationPopup|rewardAlwaysCanUse_"})
				for (int index = -1; index <= 3; ++index)
					static_cast<void>(m_window.getBoolean(CrcString(family + std::to_string(index))));
			for (char const * const family : {"conversationPopup|name_", "conversationPopup|response_", "conversationPopup|rewardChoiceName_", "conversationPopup|rewardAlwaysName_"})
				for (int index = -1; index <= 3; ++index)
					static_cast<void>(m_window.getString(CrcString(family + std::to_string(index))));
			m_window.processUiEvent(CrcString("conversationPopup|rewardChoiceSelected_" + std::to_string(static_cast<int32>(seed % 4) - 1)), 1.0f);
			for (char const * const label : {"conversationPopup|request", "conversationPopup|questName", "conversationPopup|rewardSelectedItemName", "conversationPopup|rewardSelectedItemRequirements"})
				static_cast<void>(m_window.getString(CrcString(label)));
			static_cast<void>(m_window.getInteger(CrcString("conversationPopup|rewardGoldAmount")));
			static_cast<void>(m_window.getImage(CrcString("conversationPopup|rewardSelectedItemIcon")));
			m_window.processUiEvent(CrcString("conversationPopup|ShowQuest"), 1.0f);
			m_window.processUiEvent(CrcString("conversationPopup|Response_" + std::to_string(static_cast<int32>(seed % 5) - 1)), 1.0f);
			m_closeRequested = false;
			exerciseBark(seed);
		}

		// The bark's names and lines around their lists, its paging, replay and exit; past the
		// last line the line is empty. Now and then the pop-up goes while its effect may play,
		// as when the heads-up display closes, and a new one takes its place.
		void exerciseBark(uint32 const seed)
		{
			for (int index = -1; index <= 3; ++index)
				static_cast<void>(m_bark->getString(CrcString("barkPopup|name_" + std::to_string(index))));
			static_cast<void>(m_bark->getImage(CrcString("barkPopup|portrait")));
			bool const hasMore = m_bark->getBoolean(CrcString("barkPopup|barkHasMore"));
			m_bark->processUiEvent(CrcString("barkPopup|BarkMore"), 1.0f);
			FuzzFrameFeeder::check(hasMore || m_bark->getString(CrcString("barkPopup|bark")).empty());
			if (seed % 3 == 0)
				m_bark->processUiEvent(CrcString("barkPopup|Replay"), 1.0f);
			if (seed % 5 == 0)
				m_bark->processUiEvent(CrcString("barkPopup|Exit"), 1.0f);
			m_barkCloseRequested = false;
			if (seed % 7 == 0)
				m_bark = std::make_unique<BarkPopupWindow>(nullptr, m_model, &m_barkCloseRequested);
		}

	private:
		void onShow(std::shared_ptr<Object> const & object, CrcString const & text, std::vector<ConversationResponse> const & responses) { m_window.show(object, text, responses); }
		void onOffer(std::shared_ptr<Object> const & provider, uint32 const questId, uint32 const iconId, CrcString const & name) { m_window.showQuestOffer(provider, questId, iconId, name); }
		void onCompletionOffer(uint32 const questId, uint32 const iconId, CrcString const & name) { m_window.showQuestCompletion(questId, iconId, name); }
		void onBark(CrcString const & barkName) { m_bark->show(barkName); }

		std::shared_ptr<SessionTestKitNamespace::TestDynamicData> const m_model;
		bool m_closeRequested = false;
		ConversationPopupWindow m_window;
		bool m_barkCloseRequested = false;
		std::unique_ptr<BarkPopupWindow> m_bark;
	};

	PopUpHost * ms_popUpHost = nullptr;

	// The messages the target feeds; the zone table may hold more.
	bool handlesType(uint32 const type)
	{
		static uint32 const s_types[] = {
			CreateObjectMessage::getStaticType(), DestroyObjectMessage::getStaticType(),
			FriendListBeginMessage::getStaticType(), FriendListSegmentMessage::getStaticType(), FriendListEndMessage::getStaticType(),
			FriendListAddMessage::getStaticType(), FriendStatusMessage::getStaticType(), IgnoreListMessage::getStaticType(),
			AddToIgnoreListResponseMessage::getStaticType(), RemoveFriendMessage::getStaticType(),
			DungeonAccessDataResponseMessage::getStaticType(), DailyRewardDataMessage::getStaticType(), DailyRewardGrantedMessage::getStaticType(),
			ZoneSetupMessage::getStaticType(), ZoneStatusMessage::getStaticType(), AddZoneFlagMessage::getStaticType(), RemoveZoneFlagMessage::getStaticType(),
			AccountDataMessage::getStaticType(), AddAccountFlagsMessage::getStaticType(), RemoveAccountFlagsMessage::getStaticType(), StashContentsMessage::getStaticType(),
			CharacterListMessage::getStaticType(), SystemMessageMessage::getStaticType(), ChatFromServerMessage::getStaticType(), TellMessage::getStaticType(),
			TradeBeginMessage::getStaticType(), TradeCancelMessage::getStaticType(), TradeConfirmMessage::getStaticType(), TradeModifyMessage::getStaticType(),
			TradeRequestMessage::getStaticType(), TradeReconfirmMessage::getStaticType(), AddItemToStashMessage::getStaticType(), RemoveItemFromStashMessage::getStaticType(),
			MotionSimpleMessage::getStaticType(), MotionComplexMessage::getStaticType(), MoveToMessage::getStaticType(), DebugMotionMessage::getStaticType(),
			LoginSuccessMessage::getStaticType(), ZoneLoginFailureMessage::getStaticType(), ConnectToZoneServiceMessage::getStaticType(), ZoneCompletedMessage::getStaticType(),
			ServerWarningMessage::getStaticType(), ServerTrackedEventMessage::getStaticType(), ScheduleLocalNotificationMessage::getStaticType(), SetUiStateMessage::getStaticType(),
			GuildRosterBeginMessage::getStaticType(), GuildRosterSegmentMessage::getStaticType(), GuildRosterEndMessage::getStaticType(),
			GuildRosterClearMessage::getStaticType(), GuildMemberStatusMessage::getStaticType(), LeaderboardResponseMessage::getStaticType(),
			GuildAddInviteMessage::getStaticType(), GuildNameMessage::getStaticType(), GuildSetRankMessage::getStaticType(),
			ConversationNpcRequestMessage::getStaticType(), ConversationEndMessage::getStaticType(), QuestOfferMessage::getStaticType(), QuestCompletionOfferMessage::getStaticType(),
			BarkMessage::getStaticType(), UseObjectBeginMessage::getStaticType(), UseObjectCompleteMessage::getStaticType()};
		return std::find(std::begin(s_types), std::end(s_types), type) != std::end(s_types);
	}

	void checkTopics(uint32 const type, unsigned char const * const payload, uint32_t const length)
	{
		SessionTestKitNamespace::TestDynamicData const & model = *ms_model;
		std::vector<uint32> const & accountFlags = model.getAccountFlags();
		FuzzFrameFeeder::check(std::is_sorted(accountFlags.begin(), accountFlags.end()));
		std::vector<uint32> const & dataFlags = model.getAccountDataFlags();
		FuzzFrameFeeder::check(std::is_sorted(dataFlags.begin(), dataFlags.end()));
		std::vector<std::string> const & invitations = model.getGuildInvitations();
		FuzzFrameFeeder::check(std::adjacent_find(invitations.begin(), invitations.end(), std::greater_equal<std::string>()) == invitations.end());
		DynamicData::GuildRoster const & roster = model.getGuildRoster();
		for (size_t i = 1; i < roster.size(); ++i)
			FuzzFrameFeeder::check(!DynamicData::isGuildMemberBefore(roster[i], roster[i - 1]));
		FuzzFrameFeeder::check(model.getReferralTexts().size() == model.getReferrals().size());
		FuzzFrameFeeder::check(model.getChatLines().size() <= 200);
		FuzzFrameFeeder::check(model.getVisibleChatText().size() <= model.getScrollbackChatText().size());
		FuzzFrameFeeder::check(model.getScrollbackChatText().empty() || model.getScrollbackChatText().front() == '\n');

		// Whatever the sender's name and message hold, only the template's markup and the
		// colour remain.
		if (type == ChatFromServerMessage::getStaticType())
		{
			MessageReader reader("fuzz", payload, length);
			ChatFromServerMessage const message(reader);
			std::string const line = DynamicData::formatChatLine("%FROM_COLOR%%FROM%{#}: %MESSAGE%", message.getFrom(), message.getFromColor(), message.getMessage());
			FuzzFrameFeeder::check(std::count(line.begin(), line.end(), '{') == 2 && std::count(line.begin(), line.end(), '}') == 2);
		}
	}

	// The events the zone handlers fire on a player character, with values taken from the
	// create's last bytes; its ratios and counters stay within their bounds.
	void exercisePlayer(unsigned char const * const payload, uint32_t const length)
	{
		if (length < 4)
			return;
		uint32 id = 0;
		memcpy(&id, payload, sizeof(id));
		std::shared_ptr<Object> const object = ms_model->getObjectById(id);
		if (!object || !PlayerProperty::find(*object))
			return;
		Object & player = *object;
		uint32 values[6] = {};
		memcpy(values, payload + (length > sizeof(values) ? length - sizeof(values) : 0), std::min<size_t>(length, sizeof(values)));
		float amount = 0.0f;
		memcpy(&amount, &values[0], sizeof(amount));
		int32 const delta = static_cast<int32>(values[1]);
		GrantExperienceEvent::fire(player, amount);
		AdjustCashEvent::fire(player, delta);
		AdjustHealthPotionsEvent::fire(player, delta);
		AdjustInventorySlotsEvent::get().fire(player, delta);
		ApplyHealthDamageEvent::fire(player, amount, values[2]);
		ApplyManaHealEvent::fire(player, amount);
		SetCurrentHealthEvent::fire(player, amount);
		SetCharacterOptionEvent::fire(player, values[3], values[4], false, true);
		AddTitlesEvent::fire(player, {values[2], values[3], values[2]});
		GrantCharacterFlagEvent::get().fire(player, values[4], false);
		RevokeCharacterFlagEvent::get().fire(player, values[5], true);
		AchievementGrantResults results;
		AddAchievementsEvent::fire(player, {values[5]}, results);
		SetAvatarPageCustomizationEvent::fire(player, values[3], values[5]);
		SetNameEvent::fire(player, std::string(reinterpret_cast<char const *>(values), sizeof(values)));
		UpdateActionPointsEvent::get().fire(player, delta, Timestamp(values[5]));
		AddDeathEvent::fire(player);
		DmAddKillEvent::fire(player);

		float const health = GetHealthRatioQuery::ask(player, -1.0f);
		FuzzFrameFeeder::check(health >= 0.0f && health <= 1.0f);
		FuzzFrameFeeder::check(GetCashQuery::ask(player, -1) >= 0 && GetCashQuery::ask(player, -1) <= SharedGameConfig::getMaximumCash());
		FuzzFrameFeeder::check(HasCharacterFlagQuery::ask(player, values[4], false) || values[4] == values[5]);
		PlayerProperty const & property = *PlayerProperty::find(player);
		for (int i = 1; i < property.getNumberOfTitles(); ++i)
			FuzzFrameFeeder::check(property.getTitleId(i - 1) < property.getTitleId(i));
	}

	// A frame of the client's own motion for every walker the model knows: a finite position
	// stays finite, whatever the server's move-tos and paths held.
	void walk()
	{
		for (auto const & entry : ms_model->getObjectsById())
		{
			Object & object = *entry.second;
			if (!dynamic_cast<ClientMotionProperty *>(object.getProperty(MotionProperty::getClassPropertyId()).get()))
				continue;
			Vector const before = object.getPosition_w();
			bool const finite = std::isfinite(before.x) && std::isfinite(before.y) && std::isfinite(before.z);
			object.alter(0.25f);
			Vector const after = object.getPosition_w();
			FuzzFrameFeeder::check(!finite || (std::isfinite(after.x) && std::isfinite(after.y) && std::isfinite(after.z)));
		}
	}

	void handleFrame(uint32_t const type, unsigned char const * const payload, uint32_t const length)
	{
		ZoneConnection & connection = *ms_model->getZoneConnection();
		MessageHandler * const handler = connection.findHandler(type);
		MessageReader reader("fuzz", payload, length);
		if (!handler || !handlesType(type))
			return;
		handler->handle(connection, reader);
		checkTopics(type, payload, length);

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
				FuzzFrameFeeder::check(record.classId == 0 || record.classId == Crc::calculate("object/warrior.obt") || record.classId == Crc::calculate("object/mage.obt"));

		if (type == CreateObjectMessage::getStaticType())
			exercisePlayer(payload, length);
		walk();
		ms_popUpHost->exercise(length);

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
		{
			PopUpHost host(model);
			ms_popUpHost = &host;
			FuzzFrameFeeder::feed(data, size, handleFrame);
			ms_popUpHost = nullptr;
		}
		ms_model = nullptr;
	}
	resetFuzzZoneHandlerState();
	FuzzFrameFeeder::check(!DynamicData::isInstantiated());
	EventContext const * const context = session->getEventContext();
	FuzzFrameFeeder::check(!context || context->subscriptions.empty());
	return 0;
}
