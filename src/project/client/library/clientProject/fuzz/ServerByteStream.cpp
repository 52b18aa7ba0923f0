// A whole game connection fed a server's byte stream over a socket pair: the first byte picks
// the connection (authentication, patch or zone, with the zone handlers of the game's set-up
// installed), the rest is what the server sends, pushed in as fast as the connection takes it
// and then closed. Every handler runs on what arrives, the events reach listeners that read all
// they are given, and the connection must end up closed once the server has closed, whatever
// it sent.
#include "FuzzZoneHandlers.h"

#include "shared/game/SessionEvents.h"
#include "shared/player/CharacterListEntry.h"

#include "shared/LoginRecords.h"
#include "shared/UserAuthenticateSuccessMessage_0001.h"
#include "shared/core/CrcString.h"
#include "shared/event/Event.h"
#include "shared/message/MessageReader.h"
#include "shared/message/ParameterPair.h"
#include "shared/message/ZoneMessages.h"
#include "shared/network/PatchConnection.h"
#include "shared/network/UserAuthConnection.h"
#include "shared/network/ZoneConnection.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/LoopbackPeer.h"
#include "testSupport/RsaTestKeyPair.h"
#include "testSupport/TestDataKit.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ServerByteStreamNamespace
{
	int const cms_codeVersion = 62020;
	// Far more updates than any corpus file needs; a connection that neither takes the
	// bytes nor closes in that many is stuck.
	int const cms_maximumUpdates = 100000;

	// Reads every byte and name an event hands over, so that a handler that passes on
	// something it should not have shows under the sanitizers.
	class Listener
	{
	public:
		explicit Listener(EventContextOwner & owner)
		{
			UserAuthConnection::Events::accountRecoverResponse().subscribe(owner, this, &Listener::onNoticeAndParameters);
			UserAuthConnection::Events::accountCreateResponse().subscribe(owner, this, &Listener::onNoticeAndParameters);
			UserAuthConnection::Events::loginFailure().subscribe(owner, this, &Listener::onLoginFailure);
			UserAuthConnection::Events::patchServiceAddresses().subscribe(owner, this, &Listener::onAddresses);
			UserAuthConnection::Events::fileDataMismatch().subscribe(owner, this, &Listener::onFiles);
			UserAuthConnection::Events::setAuthAccountState().subscribe(owner, this, &Listener::onAccountState);
			PatchConnection::Events::receivedFile().subscribe(owner, this, &Listener::onFile);
			PatchConnection::Events::receivedFilePart().subscribe(owner, this, &Listener::onFilePart);
			ConnectToZoneServiceEvent::get().subscribe(owner, this, &Listener::onAddresses);
			ReceivedCharacterListEvent::get().subscribe(owner, this, &Listener::onCharacters);
			ZoneSetupEvent::get().subscribe(owner, this, &Listener::onZoneSetup);
			ZoneStatusEvent::get().subscribe(owner, this, &Listener::onZoneStatus);
			CreateObjectEvent::get().subscribe(owner, this, &Listener::onCreateObject);
			ServerTrackingRequestEvent::get().subscribe(owner, this, &Listener::onName);
			SystemMessageEvent::get().subscribe(owner, this, &Listener::onSystemMessage);
		}

		void onNoticeAndParameters(bool, CrcString const & notice, UserAuthConnection::Parameters const & parameters) { onLoginFailure(notice, parameters); }

		void onLoginFailure(CrcString const & notice, UserAuthConnection::Parameters const & parameters)
		{
			touch(notice.getStdString());
			for (ParameterPair const & pair : parameters)
				touch(pair.name + pair.value);
		}

		void onAddresses(std::vector<NetworkAddress> const & addresses)
		{
			for (NetworkAddress const & address : addresses)
				touch(address.getText());
		}

		void onFiles(std::vector<AuthFileRecord> const & files)
		{
			for (AuthFileRecord const & record : files)
				touch(record.fileName.getStdString());
		}

		void onAccountState(UserAuthenticateSuccessMessage_0001 const & message) { onFiles(message.getFiles()); }
		void onName(CrcString const & name) { touch(name.getStdString()); }
		void onSystemMessage(std::string const & text, bool, bool) { touch(text); }

		void onCharacters(uint32, UniqueId const &, std::vector<CharacterListEntry> const & characters)
		{
			for (CharacterListEntry const & entry : characters)
				touch(entry.getName() + entry.getObjectTemplateName().getStdString());
		}

		void onZoneSetup(CrcString const & dungeon, uint32, UniqueId const &, bool, uint32, std::vector<uint32> const & flags, CrcString const & mission, bool)
		{
			touch(dungeon.getStdString() + mission.getStdString());
			total += flags.size();
		}

		void onZoneStatus(uint32, std::map<CrcString, int32> const & scores, std::vector<PlayerStatus> const & players)
		{
			for (auto const & score : scores)
				touch(score.first.getStdString());
			for (PlayerStatus const & player : players)
				touch(player.name + player.teamName.getStdString());
		}

		// The baselines the session model would unpack, read to the end.
		void onCreateObject(uint32, CrcString const & name, Transform const &, MessageReader & baselines)
		{
			touch(name.getStdString());
			std::string rest(baselines.getBytesRemaining(), '\0');
			baselines.read(rest.data(), rest.size());
			touch(rest);
		}
		void onFile(CrcString const & name, int32) { touch(name.getStdString()); }

		void onFilePart(CrcString const & name, int32, uint8 const * const bytes, uint32 const count)
		{
			touch(name.getStdString());
			touch(std::string(reinterpret_cast<char const *>(bytes), count));
		}

		size_t total = 0;

	private:
		void touch(std::string const & text)
		{
			for (char const character : text)
				total += static_cast<unsigned char>(character);
		}
	};

	// The engine over a data kit that holds the servers' public key and a file for the
	// authentication file list to find, made once for the process.
	struct World
	{
		World()
		{
			FuzzFrameFeeder::installQuietErrorHandler();
			RsaTestKeyPair const keys(2048);
			kit.writeFile(RsaTestKeyPair::getPublicKeyFileName(cms_codeVersion), keys.getPublicKeyDer());
			kit.writeFile("system/one.xml", "first file");
			SetupSharedEngine::Data data;
			data.installObjectSystems = false;
			kit.installEngine(data);
			installFuzzZoneHandlers();
			listener = std::make_unique<Listener>(*owner);
		}

		TestDataKit kit;
		std::shared_ptr<LocalEventContext> const owner = std::make_shared<LocalEventContext>();
		std::unique_ptr<Listener> listener;
	};

	std::shared_ptr<GameConnection> makeConnection(uint8_t const kind, std::shared_ptr<LocalEventContext> const & owner)
	{
		switch (kind % 3)
		{
		case 0: return std::make_shared<UserAuthConnection>(owner);
		case 1: return std::make_shared<PatchConnection>(owner);
		default: return std::make_shared<ZoneConnection>(owner);
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * data, size_t size)
{
	using namespace ServerByteStreamNamespace;
	static ServerByteStreamNamespace::World world;
	if (size < 1)
		return 0;

	std::shared_ptr<GameConnection> const connection = makeConnection(data[0], world.owner);
	int otherEnd = -1;
	std::unique_ptr<LoopbackPeer> const server = LoopbackPeer::makePair(otherEnd);
	FuzzFrameFeeder::check(server != nullptr);
	connection->attachConnectedSocket(otherEnd);
	server->queueBytes(std::string(reinterpret_cast<char const *>(data + 1), size - 1));

	int updates = 0;
	bool sent = false;
	while (!sent && connection->isConnected() && updates < cms_maximumUpdates)
	{
		sent = server->sendQueued();
		connection->update(0.0f);
		++updates;
	}
	server->close();
	while (connection->isConnected() && updates < cms_maximumUpdates)
	{
		connection->update(0.0f);
		++updates;
	}
	FuzzFrameFeeder::check(!connection->isConnected());
	resetFuzzZoneHandlerState();
	return 0;
}
