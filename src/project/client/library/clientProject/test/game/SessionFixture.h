#ifndef INCLUDED_SessionFixture_H
#define INCLUDED_SessionFixture_H

#include "SessionTestKit.h"
#include "../network/ConnectionTestSupport.h"

#include "shared/SetupLoginProtocol.h"
#include "shared/collision/CollisionQuadrant.h"
#include "shared/core/NotifyTable.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/dungeon/DungeonTemplateList.h"
#include "shared/game/SocialManager.h"
#include "shared/core/CallChain.h"
#include "shared/icon/IconList.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/math/Quaternion.h"
#include "shared/message/DungeonMessages.h"
#include "shared/math/Transform.h"
#include "shared/world/World.h"

#include "testSupport/BaselinesBuilder.h"
#include "testSupport/DungeonTemplateFiles.h"

#include <functional>
#include <map>

// The engine with the object systems, the login tables (service flags "service_1" to
// "service_5") and the servers' key over a data kit with the test's object templates (a quest
// giver, "object/giver.obt", among them, of the client's own kind), a
// session context, the fakes of the model's collaborators, the user interface's page and icon
// lists and a loopback zone server.
class SessionFixture : public ::testing::Test
{
protected:
	SessionFixture();
	~SessionFixture() override;

	void SetUp() override;

	void TearDown() override;

	// Configuration text a fixture adds to the engine's.
	virtual std::string getExtraConfiguration() const
	{
		return std::string();
	}

	// The connections' side of the windows: the test's own services, unless a fixture installs
	// the window system, which brings its own.
	virtual void installConnectionServices();

	void writeTemplate(char const * const fileName, std::vector<char const *> const & tags);

	// With the real player property before the others.
	void writePlayerTemplate(char const * const fileName, std::vector<char const *> const & tags);

	// What a create of the template carries unless the test says: for a player template, the
	// player's block with PlayerBaselines' values and 0 for every other property; for any
	// other, twelve zero bytes.
	std::string defaultBaselines(char const * const templateName) const
	{
		auto const found = m_playerTemplateTags.find(templateName);
		return found != m_playerTemplateTags.end() ? SessionTestKitNamespace::playerBaselinesFor(found->second) : std::string(12, '\0');
	}

	// The notification table with these entries {name, text} beside a default entry, read
	// as the loading window reads it.
	void setNotices(std::vector<std::pair<char const *, char const *>> const & notices);
	// The notice table's file alone, for a table read again later.
	void writeNoticeTable(std::vector<std::pair<char const *, char const *>> const & notices);

	SessionTestKitNamespace::TestDynamicData & makeModel()
	{
		m_model = std::make_shared<SessionTestKitNamespace::TestDynamicData>(m_session);
		return *m_model;
	}

	// Connects the model's zone connection to the loopback server and takes the clock request.
	void connect()
	{
		ConnectionTestSupportNamespace::connectToLoopback(*m_model->getZoneConnection(), m_server, m_peer);
	}

	// The server sends a frame; the client updates until the condition holds.
	void serverSends(char const * const wireName, std::string const & payload, std::function<bool()> const & done);

public:
	static std::string createPayload(uint32 const id, char const * const templateName, Vector const & position, std::string const & baselines);

protected:

	// A create through the loopback server, waiting until the id is in the map.
	void serverCreates(uint32 const id, char const * const templateName, Vector const & position = Vector())
	{
		serverCreates(id, templateName, position, defaultBaselines(templateName));
	}

	void serverCreates(uint32 const id, char const * const templateName, Vector const & position, std::string const & baselines)
	{
		serverSends("CreateObject", createPayload(id, templateName, position, baselines), [&] { return m_model->getObjectById(id) != nullptr; });
	}

	// A create fired on the session context directly, as the zone handler does.
	std::shared_ptr<Object> fireCreate(uint32 const id, char const * const templateName)
	{
		return fireCreate(id, templateName, defaultBaselines(templateName));
	}

	std::shared_ptr<Object> fireCreate(uint32 const id, char const * const templateName, std::string const & baselines)
	{
		MessageReader reader("test", baselines.data(), baselines.size());
		CreateObjectEvent::fire(*m_session, id, CrcString(templateName), Transform(), reader);
		return m_model->getObjectById(id);
	}

	// A later block of a player character's baselines, as a second create of it would carry.
	static void unpackPlayerBaselines(Object & player, PlayerBaselines const & baselines)
	{
		std::string const block = baselines.bytes();
		MessageReader reader("test", block.data(), block.size());
		PlayerProperty::find(player)->unpackBaselines(reader);
	}

	static void setPlayerLevel(Object & player, int32 const level)
	{
		PlayerBaselines baselines;
		baselines.level = static_cast<uint32_t>(level);
		unpackPlayerBaselines(player, baselines);
	}

	// Every frame the server received up to a marker sent now.
	std::vector<WireFrame> received()
	{
		uint32 const marker = wireTypeId("GlobalMetricsRequest");
		m_model->getZoneConnection()->send(GlobalMetricsRequestMessage());
		std::vector<WireFrame> frames;
		WireFrame frame;
		while (m_peer->receiveFrame(frame) && frame.type != marker)
			frames.push_back(frame);
		EXPECT_EQ(frame.type, marker);
		return frames;
	}

	void drain()
	{
		static_cast<void>(received());
	}

	template <typename Message>
	static Message decode(WireFrame const & frame)
	{
		MessageReader reader("test", frame.payload.data(), frame.payload.size());
		return Message(reader);
	}

	void fireDestroy(uint32 const id, bool const allowDelay)
	{
		DestroyObjectEvent::fire(*m_session, DestroyObjectMessage(id, allowDelay ? 1 : 0));
	}

	ScopedThrowingErrorHandler m_errors;
	TestDataKit m_data;
	ConnectionTestSupportNamespace::TestServices * m_services = nullptr;
	RecordingBridgeImplementation m_platform;
	std::shared_ptr<LocalEventContext> const m_session = std::make_shared<LocalEventContext>();
	std::shared_ptr<SessionTestKitNamespace::TestDynamicData> m_model;
	// The other properties of each template written by writePlayerTemplate.
	std::map<std::string, std::vector<char const *>, std::less<>> m_playerTemplateTags;
	LoopbackServer m_server;
	std::unique_ptr<LoopbackPeer> m_peer;
};

#endif
