/*
 * Tests ZoneConnection against the fixture's fake zone peer. The login message must leave as one
 * RSA block that the peer can decrypt, and a CreateObject frame from the peer must reach whatever
 * handler is registered for it. Handler lookup must prefer the zone table over the engine's.
 * Handlers are registered straight into the static ZoneConnection table, which connections read at
 * lookup time, so a registration also affects connections already built.
 */
#include "ConnectionTestSupport.h"

#include "shared/math/Quaternion.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/message/AccountMessages.h"
#include "shared/message/CreateObjectMessage.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneConnection.h"
#include "shared/random/UniqueId.h"

#include <cmath>

using namespace ConnectionTestSupportNamespace;

namespace ZoneConnectionTestNamespace
{
	// Accepts every message; both test handlers here use it.
	MessageValidatorTrue ms_validator;

	// What the test handler recorded for one created object, with the baselines kept as raw bytes.
	struct CreatedObject
	{
		uint32 networkId = 0;
		uint32 objectTemplateCrc = 0;
		Transform transform;
		std::string baselines;
	};

	// Stands in for the zone handler of created objects: reads the fixed fields, then the
	// baselines up to the end of the payload.
	class CreateObjectTestHandler : public MessageHandler
	{
	public:
		explicit CreateObjectTestHandler(std::vector<CreatedObject> & created) :
			MessageHandler("CreateObjectTestHandler", &ms_validator),
			m_created(created)
		{
		}

		void handle(NetworkConnection & connection, MessageReader & reader) override
		{
			// Reads the fixed fields first, leaving the reader at the baselines. Whatever bytes
			// remain are then copied whole, embedded zeros included.
			CreateObjectMessage const message(reader);
			CreatedObject object;
			object.networkId = message.getNetworkId();
			object.objectTemplateCrc = message.getObjectTemplateCrc();
			object.transform = message.getTransform();
			object.baselines.resize(reader.getBytesRemaining());
			reader.read(object.baselines.data(), object.baselines.size());
			m_created.push_back(object);
		}

	private:
		std::vector<CreatedObject> & m_created;
	};

	class NamedTestHandler : public MessageHandler
	{
	public:
		// A handler that does nothing; only its name tells it apart.
		explicit NamedTestHandler(char const * const name) : MessageHandler(name, &ms_validator) {}
		void handle(NetworkConnection &, MessageReader &) override {}
	};

	std::string idBytes(UniqueId const & id)
	{
		// The id's cms_size raw bytes, as they appear on the wire.
		return std::string(reinterpret_cast<char const *>(id.getBytes()), UniqueId::cms_size);
	}

	// One rotation as the same orientation, whichever sign it came back with.
	bool sameRotation(Quaternion const & a, Quaternion const & b)
	{
		// q and -q describe the same rotation, so two unit quaternions match when the absolute
		// value of their dot product is near 1. The 1e-4 margin allows for the precision lost in
		// packing.
		float const dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
		return std::fabs(std::fabs(dot) - 1.0f) < 1.0e-4f;
	}
}

using namespace ZoneConnectionTestNamespace;

TEST_F(ConnectionFixture, theZoneLoginArrivesEncryptedAndACreatedObjectReachesItsHandler)
{
	std::vector<CreatedObject> created;
	MessageHandler::registerHandler(ZoneConnection::getHandlerMap(), CreateObjectMessage::getStaticType(), std::make_shared<CreateObjectTestHandler>(created));
	std::shared_ptr<ZoneConnection> const connection = std::make_shared<ZoneConnection>(m_owner);
	connect(*connection);
	// Creating and connecting the connection adds it to the platform's list of zone connections.
	ASSERT_EQ(m_platform.zoneConnections.size(), 1u);
	EXPECT_EQ(m_platform.zoneConnections[0], connection);

	UniqueId const accountId = UniqueId::create();
	UniqueId const loginId = UniqueId::create();
	connection->send(ZoneServiceLoginMessage(7, "iid:7", accountId, loginId));

	// The fake zone server reads the login with the servers' private key.
	WireFrame login;
	ASSERT_TRUE(m_peer->receiveFrame(login));
	EXPECT_EQ(login.type, wireTypeId("ZoneServiceLogin"));
	// A single 256-byte block, and the account id bytes must not show in clear.
	ASSERT_EQ(login.payload.size(), 256u);
	EXPECT_EQ(login.payload.find(idBytes(accountId)), std::string::npos);
	std::string plain;
	ASSERT_TRUE(getKeys().decrypt(login.payload, plain));
	EXPECT_EQ(plain, WireBuilder().u32(7).str("iid:7").raw(idBytes(accountId)).raw(idBytes(loginId)).bytes());
	WireParser fields(plain);
	EXPECT_EQ(fields.u32(), 7u);
	EXPECT_EQ(fields.str(), "iid:7");

	// Then it creates an object: a quarter turn about z, packed with w dropped (index 3) and
	// z kept as the magnitude 361 (0.7071 x 511, rounded).
	uint32 const packedRotation = 3u | (361u << 22);
	// Twenty-four bytes with a zero and 0xff inside, so the handler's copy must not stop at a
	// terminator.
	std::string const baselines("\x01\x02\x03\x04property baselines\x00\xff", 24);
	ASSERT_TRUE(m_peer->sendFrame(wireTypeId("CreateObject"),
		WireBuilder().u32(0x00C0FFEEu).u32(0xABCD1234u).f32(1.5f).f32(-2.0f).f32(300.25f).u32(packedRotation).raw(baselines).bytes()));
	EXPECT_TRUE(pumpUntil([&] { return !created.empty(); }, [&] { connection->update(0.0f); }));

	ASSERT_EQ(created.size(), 1u);
	EXPECT_EQ(created[0].networkId, 0x00C0FFEEu);
	EXPECT_EQ(created[0].objectTemplateCrc, 0xABCD1234u);
	Vector const & position = created[0].transform.getPosition();
	EXPECT_EQ(position.x, 1.5f);
	EXPECT_EQ(position.y, -2.0f);
	EXPECT_EQ(position.z, 300.25f);
	// The expected z is 361/511 ≈ 0.7065 and w is rebuilt as sqrt(1 − z²) ≈ 0.7077, with x and y
	// zero.
	float const z = 361.0f / 511.0f;
	Quaternion const expected(0.0f, 0.0f, z, std::sqrt(1.0f - z * z));
	Quaternion const rotation = created[0].transform.getRotation();
	EXPECT_TRUE(sameRotation(rotation, expected)) << rotation.x << " " << rotation.y << " " << rotation.z << " " << rotation.w;
	EXPECT_EQ(created[0].baselines, baselines);
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(ConnectionFixture, theZoneTableComesBeforeTheEnginesAndIsShared)
{
	uint32 const timeSyncRequest = wireTypeId("TimeSyncRequest");
	// The engine's own time-sync handler, taken from the base NetworkConnection table.
	MessageHandler * const engineHandler = NetworkConnection::getHandlerMap().at(timeSyncRequest).get();
	std::shared_ptr<ZoneConnection> const first = std::make_shared<ZoneConnection>(m_owner);
	ASSERT_TRUE(first->getEncrypter());
	EXPECT_EQ(first->findHandler(timeSyncRequest), engineHandler);
	EXPECT_FALSE(first->findHandler(wireTypeId("CreateObject")));

	// Registering after the connection exists still changes its lookup, so the table is consulted
	// at each find rather than copied.
	MessageHandler::registerHandler(ZoneConnection::getHandlerMap(), timeSyncRequest, std::make_shared<NamedTestHandler>("ZoneTimeSync"));
	EXPECT_STREQ(first->findHandler(timeSyncRequest)->getName(), "ZoneTimeSync");

	size_t const size = ZoneConnection::getHandlerMap().size();
	std::shared_ptr<ZoneConnection> const second = std::make_shared<ZoneConnection>(m_owner);
	EXPECT_EQ(ZoneConnection::getHandlerMap().size(), size);
	EXPECT_EQ(second->findHandler(timeSyncRequest), first->findHandler(timeSyncRequest));
}

TEST_F(ConnectionFixture, theZoneConnectionRefusesToSendTheLoginWhenEncryptionFails)
{
	// A key of another size: the login does not fit one of its blocks, and nothing goes out.
	RsaTestKeyPair const small(1024);
	// The public key file is replaced with a 1024-bit key before the connection reads it.
	m_data.writeFile(RsaTestKeyPair::getPublicKeyFileName(cs_codeVersion), small.getPublicKeyDer());
	std::shared_ptr<ZoneConnection> const connection = std::make_shared<ZoneConnection>(m_owner);
	connect(*connection);
	// A 200-byte string alone overflows one 128-byte block of this key, so the login is dropped
	// with a warning. The next message still goes out, so the first frame the peer sees is
	// CreateObject.
	connection->send(ZoneServiceLoginMessage(0, std::string(200, 'd'), UniqueId::create(), UniqueId::create()));
	connection->send(CreateObjectMessage(1, 2, Transform()));
	WireFrame frame;
	ASSERT_TRUE(m_peer->receiveFrame(frame));
	EXPECT_EQ(frame.type, wireTypeId("CreateObject"));
	EXPECT_TRUE(m_errors.hasWarningContaining("could not be encrypted and was not sent"));
}
