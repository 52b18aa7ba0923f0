/*
 * Builds the login server's answers byte by byte and reads what the client sends over one accepted
 * loopback connection at a time. Every receive method goes through receiveFrame. It polls the peer
 * between the test's steps, appends each frame's encoded bytes to the received log and skips clock
 * requests. The typed readers then check the frame's wire type, decrypt the encrypted account
 * messages with the test key pair, and reject payloads that are short or have bytes left over. On
 * each connection, runCheck reads the version message and then the device report, answering each
 * in turn. The static builders need no connection; their payloads are handed to send.
 */
#include "clientTestSupport/TestLoginServer.h"

#include "testSupport/RsaTestKeyPair.h"

#include <algorithm>

namespace TestLoginServerNamespace
{
	// Clock requests are known by this type id. receiveFrame never returns one, though their bytes
	// still go into the received log.
	uint32_t const cms_clockRequest = wireTypeId("TimeSyncRequest");
	// Length of the raw ids that are skipped or read with no length prefix.
	size_t const cms_idSize = 16;

	// Writes a 16-bit count, then each key and value as strings. It returns the same builder, so a
	// caller can finish the payload in one chain.
	WireBuilder & pairs(WireBuilder & bytes, TestLoginServer::Pairs const & values)
	{
		bytes.u16(static_cast<uint16_t>(values.size()));
		for (auto const & pair : values)
			bytes.str(pair.first).str(pair.second);
		return bytes;
	}

	// The minimal standard generator (ran0): the state is kept XORed with a mask; a step
	// yields the unmasked value.
	struct Generator
	{
		int32_t state;

		// Computes 16807 times x modulo 2147483647 by splitting x with the quotient and remainder
		// of 127773, so no product leaves 32 bits. A negative result is brought back into range by
		// adding the modulus.
		int32_t step()
		{
			int32_t const mask = 123459876;
			int32_t x = state ^ mask;
			int32_t const high = x / 127773;
			x = 16807 * (x - high * 127773) - 2836 * high;
			if (x < 0)
				x += 2147483647;
			// The stored state is masked again, so code that reads state directly, as
			// installIdMessage does, sees the masked value rather than what step returned.
			state = x ^ mask;
			return x;
		}

		// A value from 0 to 255, computed in single precision.
		uint8_t byte()
		{
			// step yields 1 to 2147483646, so in exact arithmetic the scaled value stays below
			// 256. In float, 2147483646 rounds to 2147483648, which gives exactly 256, and the
			// clamp turns that into 255.
			float const value = 256.0f * (1.0f / 2147483648.0f) * static_cast<float>(step());
			return static_cast<uint8_t>(std::min(static_cast<int32_t>(value), 255));
		}
	};

	// A scrambled string: the seed, the length, each byte XORed with the seed's next value.
	std::string unscramble(WireParser & fields)
	{
		// The seed comes first on the wire and starts a fresh generator, so each scrambled string
		// can be read on its own.
		Generator generator{static_cast<int32_t>(fields.u32())};
		uint16_t const length = fields.u16();
		std::string const scrambled = fields.raw(length);
		std::string text;
		// Each byte uses the next generator byte, in order. A length of 0 yields an empty string
		// without advancing the generator.
		for (char const c : scrambled)
			text.push_back(static_cast<char>(static_cast<uint8_t>(c) ^ generator.byte()));
		return text;
	}
}

using namespace TestLoginServerNamespace;

TestLoginServer::TestLoginServer(RsaTestKeyPair const & keys) :
	m_keys(keys)
{
}

TestLoginServer::~TestLoginServer() = default;

uint16_t TestLoginServer::getPort() const
{
	return m_listener.getPort();
}

bool TestLoginServer::acceptClient(Step const & step, int const timeoutMilliseconds)
{
	// When no client comes, the previous peer, if any, stays in place.
	std::unique_ptr<LoopbackPeer> peer = m_listener.acceptWhile(step, timeoutMilliseconds);
	if (!peer)
		return false;
	m_peer = std::move(peer);
	return true;
}

bool TestLoginServer::receiveFrame(WireFrame & frame, Step const & step)
{
	if (!m_peer)
		return false;
	bool received = false;
	// Frames are drained with a zero timeout. The loop stops at the first frame that is not a
	// clock request and leaves any later frames in the peer for the next call.
	pumpUntil([&] {
		while (!received && m_peer->receiveFrame(frame, 0))
		{
			// Clock requests are logged too, so getReceivedBytes holds every frame in the order it
			// arrived.
			m_received += encodeWireFrame(frame.type, frame.payload);
			received = frame.type != cms_clockRequest;
		}
		return received;
	}, step);
	// The result of pumpUntil is ignored; only whether a non-clock frame arrived counts.
	return received;
}

bool TestLoginServer::runCheck(Step const & step, bool const loginAllowed, uint8_t const accountKind, uint32_t & codeVersion)
{
	WireFrame frame;
	if (!receiveFrame(frame, step) || frame.type != wireTypeId("ClientVersionMessage_0001"))
		return false;
	WireParser fields(frame.payload);
	// Skips the 16-byte id and two 32-bit fields. The fourth field is the client's code version;
	// the fifth is read only so that ok reports a truncated message.
	fields.raw(cms_idSize);
	fields.u32();
	fields.u32();
	codeVersion = fields.u32();
	fields.u32();
	// Always answers with result 1, whatever version was read.
	if (!fields.ok() || !send("ClientVersionResponseMessage_1_7_1", versionAnswer(1)))
		return false;
	if (!receiveFrame(frame, step) || frame.type != wireTypeId("DeviceInfoMessage_0006"))
		return false;
	WireParser report(frame.payload);
	// The device report is read without an ok or remaining check, so a short report still leads to
	// the login status being sent.
	m_deviceReport.installId = static_cast<int32_t>(report.u32());
	m_deviceReport.deviceId = unscramble(report);
	return send("LoginStatusMessage_1_7_1", loginStatus(loginAllowed, accountKind));
}

bool TestLoginServer::decryptNext(char const * const wireName, std::string & plain, Step const & step)
{
	WireFrame frame;
	// False when no frame came, the type differs or decryption fails. The frame is consumed in
	// every case.
	return receiveFrame(frame, step) && frame.type == wireTypeId(wireName) && m_keys.decrypt(frame.payload, plain);
}

bool TestLoginServer::receiveCredentials(Credentials & credentials, Step const & step)
{
	std::string plain;
	if (!decryptNext("UserCredentialsMessage_0002", plain, step))
		return false;
	WireParser fields(plain);
	credentials.loginId = fields.raw(cms_idSize);
	credentials.accountType = fields.u32();
	credentials.name = fields.str();
	credentials.password = fields.str();
	credentials.token = fields.str();
	credentials.launchReason = fields.u32();
	// A payload longer than its fields is rejected, just as a short one is.
	return fields.ok() && fields.remaining() == 0;
}

bool TestLoginServer::receiveAccountCreate(AccountCreate & request, Step const & step)
{
	std::string plain;
	if (!decryptNext("RequestAccountCreate_1_7_3", plain, step))
		return false;
	WireParser fields(plain);
	request.email = fields.str();
	request.firstName = fields.str();
	request.lastName = fields.str();
	request.password = fields.str();
	request.gameId = fields.raw(cms_idSize);
	request.emailOptIn = fields.u8();
	return fields.ok() && fields.remaining() == 0;
}

bool TestLoginServer::receiveAccountRecover(std::string & email, Step const & step)
{
	std::string plain;
	if (!decryptNext("EncryptedAccountRecoverRequest", plain, step))
		return false;
	WireParser fields(plain);
	email = fields.str();
	return fields.ok() && fields.remaining() == 0;
}

bool TestLoginServer::receivePatchAddressRequest(Step const & step)
{
	WireFrame frame;
	// The request must carry exactly eight zero bytes.
	return receiveFrame(frame, step) && frame.type == wireTypeId("PatchServerAddressRequest") && frame.payload == std::string(8, '\0');
}

bool TestLoginServer::receiveChooseCluster(std::string & clusterName, Step const & step)
{
	WireFrame frame;
	if (!receiveFrame(frame, step) || frame.type != wireTypeId("ChooseCluster"))
		return false;
	WireParser fields(frame.payload);
	clusterName = fields.str();
	return fields.ok() && fields.remaining() == 0;
}

bool TestLoginServer::send(char const * const wireName, std::string const & payload)
{
	// False when no client has been accepted.
	return m_peer && m_peer->sendFrame(wireTypeId(wireName), payload);
}

// The result (1 accepted, 2 and 3 an update is required) and the server's code version.
std::string TestLoginServer::versionAnswer(uint32_t const result)
{
	return WireBuilder().u32(result).u32(62020).bytes();
}

std::string TestLoginServer::loginStatus(bool const loginAllowed, uint8_t const accountKind)
{
	return WireBuilder().u8(loginAllowed ? 1 : 0).u8(accountKind).u32(0).u32(62020).bytes();
}

std::string TestLoginServer::authenticateSuccess(int32_t const codeVersion, std::string const & accountId, bool const flag)
{
	return authenticateSuccess(codeVersion, std::vector<FileEntry>(), accountId, flag);
}

std::string TestLoginServer::authenticateSuccess(int32_t const codeVersion, std::vector<FileEntry> const & files, std::string const & accountId, bool const flag)
{
	return authenticateSuccess(codeVersion, files, accountId, std::vector<Cluster>(), flag);
}

// Each file record: the name (a string), its CRC, its length. Each cluster: its name, its
// status, its property pairs.
std::string TestLoginServer::authenticateSuccess(int32_t const codeVersion, std::vector<FileEntry> const & files, std::string const & accountId, std::vector<Cluster> const & clusters, bool const flag)
{
	WireBuilder bytes;
	// The code version, a 32-bit zero, then the file count in 16 bits.
	bytes.u32(static_cast<uint32_t>(codeVersion)).u32(0).u16(static_cast<uint16_t>(files.size()));
	for (FileEntry const & file : files)
		bytes.str(file.name).u32(file.crc).u32(file.length);
	// The account id is written raw with no length, so the client reads a fixed size. A string of
	// another length shifts every field after it.
	bytes.raw(accountId).u16(static_cast<uint16_t>(clusters.size()));
	for (Cluster const & cluster : clusters)
		pairs(bytes.str(cluster.name).u32(static_cast<uint32_t>(cluster.status)), cluster.properties);
	// The flag closes the payload as a single byte, 1 or 0.
	return bytes.u8(flag ? 1 : 0).bytes();
}

// CRC-32C, reflected, initial value 0, no final inversion, bit by bit.
uint32_t TestLoginServer::dataCrc(std::string const & bytes)
{
	// Because the initial value is 0 and there is no final inversion, an empty string and any run
	// of zero bytes both give 0.
	uint32_t crc = 0;
	for (unsigned char const byte : bytes)
	{
		crc ^= byte;
		for (int bit = 0; bit < 8; ++bit)
			crc = (crc & 1u) ? (crc >> 1) ^ 0x82F63B78u : crc >> 1;
	}
	return crc;
}

std::string TestLoginServer::patchServerAddresses(std::vector<Address> const & addresses)
{
	WireBuilder bytes;
	bytes.u16(static_cast<uint16_t>(addresses.size()));
	for (Address const & address : addresses)
		bytes.u32(address.first).u16(address.second);
	return bytes.bytes();
}

std::string TestLoginServer::authenticateFailure(uint32_t const noticeCrc, Pairs const & values)
{
	WireBuilder bytes;
	// The failure and the account response share this layout: the notice CRC, then the pairs.
	bytes.u32(noticeCrc);
	return pairs(bytes, values).bytes();
}

std::string TestLoginServer::accountResponse(uint32_t const noticeCrc, Pairs const & values)
{
	WireBuilder bytes;
	bytes.u32(noticeCrc);
	return pairs(bytes, values).bytes();
}

// The seed, then the install id XORed with the state of a generator from that seed after two
// steps.
std::string TestLoginServer::installIdMessage(int32_t const installId, uint32_t const seed)
{
	Generator generator{static_cast<int32_t>(seed)};
	// Two steps advance the generator. The masked state after them, not a value that step
	// returned, is XORed into the install id.
	generator.step();
	generator.step();
	return WireBuilder().u32(seed).u32(static_cast<uint32_t>(installId ^ generator.state)).bytes();
}

TestLoginServer::DeviceReport const & TestLoginServer::getDeviceReport() const
{
	return m_deviceReport;
}

std::string const & TestLoginServer::getReceivedBytes() const
{
	return m_received;
}

LoopbackPeer & TestLoginServer::getPeer()
{
	// m_peer is dereferenced without a check, so a client must have been accepted first.
	return *m_peer;
}
