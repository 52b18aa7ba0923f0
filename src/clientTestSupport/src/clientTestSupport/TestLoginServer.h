#ifndef INCLUDED_TestLoginServer_H
#define INCLUDED_TestLoginServer_H

#include "testSupport/LoopbackPeer.h"
#include "testSupport/WireBytes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class RsaTestKeyPair;

// A login server for tests, on 127.0.0.1, written from the protocol alone: its answers are
// laid out here field by field with WireBuilder and what it receives is read with WireParser,
// never with the client's messages, readers, writers or CRC. It accepts one client at a time
// (each sign-in window opens a connection of its own), skips the clock requests and reads
// the encrypted account messages with the test key pair. The client runs on the test's own
// thread: every wait takes a step (a frame of the client) to call between its polls, and is
// bounded.
class TestLoginServer
{
public:
	typedef std::function<void()> Step;
	typedef std::vector<std::pair<std::string, std::string>> Pairs;

	// The credentials, decrypted.
	struct Credentials
	{
		std::string loginId;
		uint32_t accountType = 0;
		std::string name;
		std::string password;
		std::string token;
		uint32_t launchReason = 0;
	};

	// The account-creation request, decrypted.
	struct AccountCreate
	{
		std::string email;
		std::string firstName;
		std::string lastName;
		std::string password;
		std::string gameId;
		uint8_t emailOptIn = 0;
	};

	// A data file the server expects: its name, CRC (0: any) and length.
	struct FileEntry
	{
		std::string name;
		uint32_t crc = 0;
		uint32_t length = 0;
	};
	// An IPv4 address as a number whose most significant byte is the first octet, and a port.
	typedef std::pair<uint32_t, uint16_t> Address;

	// A cluster the login offers: its name, status and properties.
	struct Cluster
	{
		std::string name;
		int32_t status = 0;
		Pairs properties;
	};

	// What the last device report said of the installation (its device id unscrambled).
	struct DeviceReport
	{
		int32_t installId = 0;
		std::string deviceId;
	};

	explicit TestLoginServer(RsaTestKeyPair const & keys);
	~TestLoginServer();
	TestLoginServer(TestLoginServer const &) = delete;
	TestLoginServer & operator=(TestLoginServer const &) = delete;

	uint16_t getPort() const;

	// Accepts the next client, which must be connecting already (or be a program starting,
	// given LoopbackServer::cms_startUpMilliseconds).
	bool acceptClient(Step const & step, int timeoutMilliseconds = 5000);
	// The next frame from the client that is not a clock request; every frame is kept.
	bool receiveFrame(WireFrame & frame, Step const & step);
	// The version and device report, answered with a version check of the given result
	// (1 accepted) and then, once the report came, with the login status.
	bool runCheck(Step const & step, bool loginAllowed, uint8_t accountKind, uint32_t & codeVersion);
	bool receiveCredentials(Credentials & credentials, Step const & step);
	bool receiveAccountCreate(AccountCreate & request, Step const & step);
	bool receiveAccountRecover(std::string & email, Step const & step);
	// The patch window's request for the patch servers (eight zero bytes).
	bool receivePatchAddressRequest(Step const & step);
	// The cluster the player chose.
	bool receiveChooseCluster(std::string & clusterName, Step const & step);

	bool send(char const * wireName, std::string const & payload);

	// Answers, each in its wire order.
	static std::string versionAnswer(uint32_t result);
	static std::string loginStatus(bool loginAllowed, uint8_t accountKind);
	// No files, no clusters; ids are 16 raw bytes.
	static std::string authenticateSuccess(int32_t codeVersion, std::string const & accountId, bool flag);
	// With the files the client must have; no clusters.
	static std::string authenticateSuccess(int32_t codeVersion, std::vector<FileEntry> const & files, std::string const & accountId, bool flag);
	// With the files and the clusters.
	static std::string authenticateSuccess(int32_t codeVersion, std::vector<FileEntry> const & files, std::string const & accountId, std::vector<Cluster> const & clusters, bool flag);
	// The CRC a file record carries for bytes without a trailer.
	static uint32_t dataCrc(std::string const & bytes);
	static std::string patchServerAddresses(std::vector<Address> const & addresses);
	static std::string authenticateFailure(uint32_t noticeCrc, Pairs const & pairs);
	static std::string accountResponse(uint32_t noticeCrc, Pairs const & pairs);
	// The install id, masked with a generator started from the seed.
	static std::string installIdMessage(int32_t installId, uint32_t seed);

	DeviceReport const & getDeviceReport() const;

	// Every byte received on every connection, in order.
	std::string const & getReceivedBytes() const;
	LoopbackPeer & getPeer();

private:
	bool decryptNext(char const * wireName, std::string & plain, Step const & step);

	RsaTestKeyPair const & m_keys;
	LoopbackServer m_listener;
	std::unique_ptr<LoopbackPeer> m_peer;
	std::string m_received;
	DeviceReport m_deviceReport;
};

#endif
