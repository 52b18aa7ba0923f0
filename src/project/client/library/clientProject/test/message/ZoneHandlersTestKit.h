#ifndef INCLUDED_ZoneHandlersTestKit_H
#define INCLUDED_ZoneHandlersTestKit_H

// A session model whose zone connection talks to the test zone server, with the zone's
// handlers as the game's set-up and the connection register them (the session fixture
// installs the set-up's), and a log of everything
// the handlers' messages lead to, in order: the events of the session context and of the
// game notifications' context with their arguments, the user-interface states set, and after
// each batch of frames the warnings reported, the model's new notices and chat lines, the
// new on-screen warnings and the local notifications when they changed.

#include "../game/SessionFixture.h"

#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/network/UserAuthConnection.h"
#include "shared/ui/table/CaptionedIconTableList.h"
#include "shared/mission/MissionTemplateList.h"

#include "shared/core/ClientEngineMainLoop.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "shared/core/WarningCollector.h"
#include "shared/message/MessageValidator.h"
#include "shared/message/ParameterPair.h"
#include "shared/network/NetworkAddress.h"
#include "shared/player/CharacterListEntry.h"

#include "clientTestSupport/TestZoneServer.h"

#include "starterDataKit/MissionKitFiles.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/InjectedClock.h"

#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace ZoneHandlersTestKitNamespace
{
	// A frame of the test's own ("RowEnd") closes each batch: its handler fires this event on
	// the connection's owner, and keeps no state, so it may outlive the test in the zone table.
	inline EventType<> const & getRowEndEvent()
	{
		static EventType<> const s_event("ZoneHandlersTestRowEndEvent");
		return s_event;
	}

	class RowEndHandler : public MessageHandler
	{
	public:
		RowEndHandler() : MessageHandler("RowEndHandler", &getValidator()) {}

		void handle(NetworkConnection & connection, MessageReader &) override
		{
			if (GameConnection * const game = GameConnection::from(connection))
				game->fire(getRowEndEvent());
		}

		static MessageValidatorTrue & getValidator()
		{
			static MessageValidatorTrue s_validator;
			return s_validator;
		}
	};

	inline std::string idText(UniqueId const & id)
	{
		char text[8];
		snprintf(text, sizeof(text), "id%02x", id.getBytes()[0]);
		return text;
	}

	template <typename Value>
	std::string listText(std::vector<Value> const & values, std::string (*format)(Value const &))
	{
		std::string text = "[";
		for (size_t i = 0; i < values.size(); ++i)
		{
			if (i)
				text += ',';
			text += format(values[i]);
		}
		return text + "]";
	}

	// Every event of the zone's session handlers heard on one context, as lines of the log.
	class EventRecorder
	{
	public:
		EventRecorder(EventContextOwner & context, std::string const & label, std::vector<std::string> & log) :
			m_context(context),
			m_label(label),
			m_log(log)
		{
			subscribe(true);
		}

		~EventRecorder()
		{
			subscribe(false);
		}

		EventRecorder(EventRecorder const &) = delete;
		EventRecorder & operator=(EventRecorder const &) = delete;

		void onLoginSuccess(bool const enterWorld) { add("LoginSuccessEvent(" + flag(enterWorld) + ")"); }

		void onCharacterList(uint32 const slots, UniqueId const & selected, std::vector<CharacterListEntry> const & characters)
		{
			add("ReceivedCharacterListEvent(" + std::to_string(slots) + "," + idText(selected) + "," + listText<CharacterListEntry>(characters, [](CharacterListEntry const & entry) {
				return idText(entry.getCharacterId()) + " " + entry.getObjectTemplateName().getStdString() + " " + entry.getName() + " " + std::to_string(entry.getLevel()) + " " + std::to_string(entry.getRenameCost());
			}) + ")");
		}

		void onConnectToZoneService(std::vector<NetworkAddress> const & addresses)
		{
			add("ConnectToZoneServiceEvent(" + listText<NetworkAddress>(addresses, [](NetworkAddress const & address) { return address.getText(); }) + ")");
		}

		void onZoneSetup(CrcString const & dungeon, uint32 const playerId, UniqueId const & instance, bool const isHost, uint32 const entry, std::vector<uint32> const & flags, CrcString const & mission, bool const completed)
		{
			add("ZoneSetupEvent(" + dungeon.getStdString() + "," + std::to_string(playerId) + "," + idText(instance) + "," + flag(isHost) + "," + std::to_string(entry) + ","
				+ listText<uint32>(flags, [](uint32 const & value) { return std::to_string(value); }) + "," + mission.getStdString() + "," + flag(completed) + ")");
		}

		void onZoneStatus(uint32 const value, std::map<CrcString, int32> const & scores, std::vector<PlayerStatus> const & players)
		{
			std::string text = "ZoneStatusEvent(" + std::to_string(value) + ",{";
			for (auto const & score : scores)
				text += score.first.getStdString() + ":" + std::to_string(score.second) + (score.first == scores.rbegin()->first ? "" : ",");
			add(text + "}," + listText<PlayerStatus>(players, [](PlayerStatus const & player) {
				return player.name + "/" + player.teamName.getStdString() + "/" + std::to_string(player.kills) + "/" + std::to_string(player.goals);
			}) + ")");
		}

		void onLoginFailure(CrcString const & notice, UserAuthConnection::Parameters const & parameters)
		{
			add("LoginFailureEvent(" + notice.getStdString() + "," + listText<ParameterPair>(parameters, [](ParameterPair const & pair) { return pair.name + "=" + pair.value; }) + ")");
		}

		void onZoneCompleted() { add("ZoneCompletedEvent()"); }

		void onCreateObject(uint32 const id, CrcString const & templateName, Transform const & transform, MessageReader & baselines)
		{
			Vector const & position = transform.getPosition();
			std::ostringstream text;
			text << "CreateObjectEvent(" << id << "," << templateName.getStdString() << ",(" << position.x << " " << position.y << " " << position.z << "),unread " << baselines.getBytesRemaining() << ")";
			add(text.str());
		}

		void onDestroyObject(DestroyObjectMessage const & message)
		{
			add("DestroyObjectEvent(" + std::to_string(message.getNetworkId()) + "," + std::to_string(message.getUseExitEffect()) + ")");
		}

		void onServerTrackingRequest(CrcString const & name) { add("ServerTrackingRequestEvent(" + name.getStdString() + ")"); }

		void onSystemMessage(std::string const & text, bool const notice, bool const chat)
		{
			add("SystemMessageEvent(" + text + "," + flag(notice) + "," + flag(chat) + ")");
		}

		void onRowEnd() { ++rowEnds; }

		size_t rowEnds = 0;

	private:
		static std::string flag(bool const value) { return value ? "true" : "false"; }
		void add(std::string const & line) { m_log.push_back(m_label + ":" + line); }

		template <typename Type, typename Handler>
		void subscribe(bool const on, Type const & type, Handler const handler)
		{
			if (on)
				type.subscribe(m_context, this, handler);
			else
				type.unsubscribe(m_context, this, handler);
		}

		void subscribe(bool const on)
		{
			subscribe(on, LoginSuccessEvent::get(), &EventRecorder::onLoginSuccess);
			subscribe(on, ReceivedCharacterListEvent::get(), &EventRecorder::onCharacterList);
			subscribe(on, ConnectToZoneServiceEvent::get(), &EventRecorder::onConnectToZoneService);
			subscribe(on, ZoneSetupEvent::get(), &EventRecorder::onZoneSetup);
			subscribe(on, ZoneStatusEvent::get(), &EventRecorder::onZoneStatus);
			subscribe(on, UserAuthConnection::Events::loginFailure(), &EventRecorder::onLoginFailure);
			subscribe(on, ZoneCompletedEvent::get(), &EventRecorder::onZoneCompleted);
			subscribe(on, CreateObjectEvent::get(), &EventRecorder::onCreateObject);
			subscribe(on, DestroyObjectEvent::get(), &EventRecorder::onDestroyObject);
			subscribe(on, ServerTrackingRequestEvent::get(), &EventRecorder::onServerTrackingRequest);
			subscribe(on, SystemMessageEvent::get(), &EventRecorder::onSystemMessage);
			subscribe(on, getRowEndEvent(), &EventRecorder::onRowEnd);
		}

		EventContextOwner & m_context;
		std::string const m_label;
		std::vector<std::string> & m_log;
	};

	// The user-interface states set, as lines of the log.
	class UiStateRecorder
	{
	public:
		explicit UiStateRecorder(std::vector<std::string> & log) : m_log(log) {}
		void onChange(CrcString const & name, int32 const index) { m_log.push_back("ui:" + name.getStdString() + "=" + std::to_string(index)); }

	private:
		std::vector<std::string> & m_log;
	};

	// Collects the on-screen warnings' lines.
	class WarningLines : public WarningCollector::Callback
	{
	public:
		void visit(WarningCollector::Queue const & warnings) override { lines.assign(warnings.begin(), warnings.end()); }
		std::vector<std::string> lines;
	};

	// The session fixture with the zone's handlers, the client engine's on-screen warnings, an
	// injected clock and the zone server; the model is made and connected by connectModel.
	class ZoneHandlersFixture : public SessionFixture
	{
	protected:
		void SetUp() override
		{
			// Before the engine catalogues the kit's files.
			m_data.writeFile("mission/first.mis", MissionKitFiles::makeMissionWithoutDungeon());
			// The tips a zone setup chooses from: none.
			DataFileBuilder tips;
			tips.form("CITB").form("0002").chunk("DATA").str("").end().end().end();
			m_data.writeFile("captionedicontable/tips.cit", tips.toIff());
			SessionFixture::SetUp();
			setNotices({{"zone_full", "The zone is full."}});
			ClientEngineMainLoop::install();
			// Mission progress names its template.
			MissionTemplateList::install();
			// A zone setup chooses its tip from the captioned icon tables.
			CaptionedIconTableList::install();
			MessageHandler::registerHandler(ZoneConnection::getHandlerMap(), wireTypeId("RowEnd"), std::make_shared<RowEndHandler>());
			MessageHandler::registerHandler(UserAuthConnection::getHandlerMap(), wireTypeId("RowEnd"), std::make_shared<RowEndHandler>());
		}

		void TearDown() override
		{
			m_recorder.reset();
			m_notificationRecorder.reset();
			m_loginConnection.reset();
			SessionFixture::TearDown();
			Property::setBaselineFencing(false);
		}

		void connectModel()
		{
			makeModel();
			m_recorder = std::make_unique<EventRecorder>(*m_session, "session", m_log);
			ZoneConnection & connection = *m_model->getZoneConnection();
			ASSERT_TRUE(connection.connect(NetworkAddress(cg_loopbackIpv4, m_zoneServer.getPort())));
			ASSERT_TRUE(m_zoneServer.acceptClient([&] { connection.update(0.0f); }));
		}

		// A login connection on the session context, as the account windows make it.
		void connectLogin()
		{
			m_loginConnection = std::make_shared<UserAuthConnection>(m_session);
			ASSERT_TRUE(m_loginConnection->connect(NetworkAddress(cg_loopbackIpv4, m_loginServer.getPort())));
			ASSERT_TRUE(m_loginServer.acceptClient([&] { m_loginConnection->update(0.0f); }));
		}

		void makeNotificationContext()
		{
			GameNotificationManager::install();
			m_notifications = GameNotificationManager::getLocalEventContext();
			m_notificationRecorder = std::make_unique<EventRecorder>(*m_notifications, "notifications", m_log);
		}

		// Sends the frames and the row's end from the server, updates the receiving connection
		// until the end has come, and answers what the log gained.
		std::vector<std::string> exchange(std::vector<ZoneFrame> const & frames, bool const viaLogin = false)
		{
			size_t const logStart = m_log.size();
			size_t const warningStart = m_errors.warnings().size();
			size_t const notices = m_model->getSystemMessages().size();
			size_t const chatLines = m_model->getChatLines().size();
			WarningLines before;
			ClientEngineMainLoop::getOnScreenWarnings()->visit(before);
			ClientBridge::LocalNotifications notificationsBefore;
			ClientBridge::getLocalNotifications(notificationsBefore);

			TestZoneServer & server = viaLogin ? m_loginServer : m_zoneServer;
			GameConnection & connection = viaLogin ? static_cast<GameConnection &>(*m_loginConnection) : *m_model->getZoneConnection();
			std::vector<ZoneFrame> batch = frames;
			batch.push_back(ZoneFrame{"RowEnd", std::string()});
			size_t const rowEnds = m_recorder->rowEnds + 1;
			EXPECT_TRUE(server.getPeer().sendBytes(TestZoneServer::encode(batch)));
			EXPECT_TRUE(pumpUntil([&] { return m_recorder->rowEnds == rowEnds; }, [&] { connection.update(0.0f); }));

			std::vector<std::string> lines(m_log.begin() + static_cast<std::ptrdiff_t>(logStart), m_log.end());
			m_log.resize(logStart);
			for (size_t i = warningStart; i < m_errors.warnings().size(); ++i)
			{
				std::string const & warning = m_errors.warnings()[i];
				size_t const text = warning.find("WARNING ");
				lines.push_back("warning:" + (text == std::string::npos ? warning : warning.substr(text + 8)));
			}
			for (size_t i = notices; i < m_model->getSystemMessages().size(); ++i)
			{
				DynamicData::SystemMessage const & notice = m_model->getSystemMessages()[i];
				lines.push_back("notice:" + notice.text + "@" + std::to_string(notice.addedTime.getSecondsSinceEpoch()));
			}
			// The chat keeps its newest line first.
			for (size_t i = m_model->getChatLines().size(); i > chatLines; --i)
				lines.push_back("chat:" + m_model->getChatLines()[i - 1 - chatLines]);
			WarningLines after;
			ClientEngineMainLoop::getOnScreenWarnings()->visit(after);
			for (size_t i = before.lines.size(); i < after.lines.size(); ++i)
				lines.push_back("on screen:" + after.lines[i]);
			ClientBridge::LocalNotifications notificationsAfter;
			ClientBridge::getLocalNotifications(notificationsAfter);
			if (notificationsAfter.size() != notificationsBefore.size() || !std::equal(notificationsAfter.begin(), notificationsAfter.end(), notificationsBefore.begin(), [](auto const & a, auto const & b) {
					return a.first == b.first && a.second.text == b.second.text && a.second.fireTime == b.second.fireTime;
				}))
			{
				std::string text = "local notifications:";
				for (auto const & entry : notificationsAfter)
				{
					text += ' ';
					text += std::to_string(entry.first);
					text += '=';
					text += entry.second.text;
					text += '@';
					text += std::to_string(entry.second.fireTime.getSecondsSinceEpoch());
				}
				lines.push_back(text);
			}
			return lines;
		}

		InjectedClock m_clock;
		TestZoneServer m_zoneServer{ConnectionTestSupportNamespace::getKeys()};
		// The login server speaks the same framing.
		TestZoneServer m_loginServer{ConnectionTestSupportNamespace::getKeys()};
		std::shared_ptr<UserAuthConnection> m_loginConnection;
		std::shared_ptr<LocalEventContext> m_notifications;
		std::vector<std::string> m_log;
		std::unique_ptr<EventRecorder> m_recorder;
		std::unique_ptr<EventRecorder> m_notificationRecorder;
		UiStateRecorder m_uiStates{m_log};
		UiStateRegistry::ListenerScope const m_uiStateListener{UiStateRegistry::Listener::make<UiStateRecorder, &UiStateRecorder::onChange>(&m_uiStates)};
	};
}

#endif
