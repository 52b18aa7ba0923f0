/*
 * Drives a UserAuthConnection against the fixture's fake peer. Each test connects, then either
 * feeds it server frames through reply or sends a message and reads the frame the peer received,
 * and finally checks the events raised. Recorder subscribes to every connection event on the
 * fixture's owner before the connection is built, and turns each event into one log line, so a
 * test can compare the whole sequence at once. The success-message tests write real files into the
 * fixture's data directory with writeDataFile and build the payload with successBytes, so the
 * handler's file check runs against disk. Info messages and warnings reported through m_errors are
 * matched by substring.
 */
#include "ConnectionTestSupport.h"

#include "shared/ClientInstallIdMessage.h"
#include "shared/LoginRecords.h"
#include "shared/UserAuthenticateSuccessMessage_0001.h"
#include "shared/UserCredentialsMessage_0002.h"
#include "shared/core/Crc.h"
#include "shared/event/Event.h"
#include "shared/file/FileSystem.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/ParameterPair.h"
#include "shared/network/UserAuthConnection.h"
#include "shared/network/UserAuthenticateSuccessMessageHandler.h"
#include "shared/random/UniqueId.h"

#include <cstdio>

using namespace ConnectionTestSupportNamespace;

namespace UserAuthConnectionTestNamespace
{
	// Sixteen raw bytes placed where the success payload carries the account id; the expected
	// SetAuthAccountStateEvent text is how the handler formats these bytes.
	std::string const cs_idBytes("\x10\x32\x54\x76\x98\xba\xdc\xfe\x01\x23\x45\x67\x89\xab\xcd\xef", 16);

	// Renders a notice followed by ";name=value" for each parameter in order. With no parameters
	// only the notice is left, and an empty notice with no parameters gives an empty string, as in
	// AccountCreateResponseEvent(1,).
	std::string describe(CrcString const & notice, UserAuthConnection::Parameters const & parameters)
	{
		std::string text = notice.getStdString();
		for (ParameterPair const & pair : parameters)
			text += ";" + pair.name + "=" + pair.value;
		return text;
	}

	// Writes down every event of the authentication connection as one line.
	class Recorder
	{
	public:
		// Subscribes all ten handlers to the owner's context. This runs in SetUp before the
		// connection exists, so no event the connection raises goes unrecorded.
		explicit Recorder(EventContextOwner & owner)
		{
			UserAuthConnection::Events::accountRecoverResponse().subscribe(owner, this, &Recorder::onAccountRecoverResponse);
			UserAuthConnection::Events::clientVersionOk().subscribe(owner, this, &Recorder::onClientVersionOk);
			UserAuthConnection::Events::clientUpdateRequired().subscribe(owner, this, &Recorder::onClientUpdateRequired);
			UserAuthConnection::Events::loginStatus().subscribe(owner, this, &Recorder::onLoginStatus);
			UserAuthConnection::Events::patchServiceAddresses().subscribe(owner, this, &Recorder::onPatchServiceAddresses);
			UserAuthConnection::Events::accountCreateResponse().subscribe(owner, this, &Recorder::onAccountCreateResponse);
			UserAuthConnection::Events::loginFailure().subscribe(owner, this, &Recorder::onLoginFailure);
			UserAuthConnection::Events::codeVersionMismatch().subscribe(owner, this, &Recorder::onCodeVersionMismatch);
			UserAuthConnection::Events::fileDataMismatch().subscribe(owner, this, &Recorder::onFileDataMismatch);
			UserAuthConnection::Events::setAuthAccountState().subscribe(owner, this, &Recorder::onSetAuthAccountState);
		}

		void onAccountRecoverResponse(bool const success, CrcString const & notice, UserAuthConnection::Parameters const & parameters)
		{
			// The success flag is written as 1 or 0, followed by the described notice.
			log.push_back(std::string("AccountRecoverResponseEvent(") + (success ? "1," : "0,") + describe(notice, parameters) + ")");
		}

		void onClientVersionOk() { log.push_back("ClientVersionOkEvent"); }
		void onClientUpdateRequired() { log.push_back("ClientUpdateRequiredEvent"); }

		void onLoginStatus(bool const available, int32 const status)
		{
			// std::to_string on the bool promotes it to int, so availability logs as 1 or 0.
			log.push_back("LoginStatusEvent(" + std::to_string(available) + "," + std::to_string(status) + ")");
		}

		void onPatchServiceAddresses(std::vector<NetworkAddress> const & received)
		{
			log.push_back("PatchServiceAddressesEvent");
			// Each event replaces the whole stored list, so a test sees exactly the addresses of
			// the latest reply.
			addresses = received;
		}

		void onAccountCreateResponse(bool const success, CrcString const & notice, UserAuthConnection::Parameters const & parameters)
		{
			log.push_back(std::string("AccountCreateResponseEvent(") + (success ? "1," : "0,") + describe(notice, parameters) + ")");
		}

		void onLoginFailure(CrcString const & notice, UserAuthConnection::Parameters const & parameters)
		{
			log.push_back("LoginFailureEvent(" + describe(notice, parameters) + ")");
		}

		void onCodeVersionMismatch(int32 const serverVersion)
		{
			log.push_back("CodeVersionMismatchEvent(" + std::to_string(serverVersion) + ")");
		}

		void onFileDataMismatch(std::vector<AuthFileRecord> const & received)
		{
			// Every record of the message is listed, not only the ones that failed, and each name
			// is followed by a comma: two records give FileDataMismatchEvent(a,b,).
			std::string text = "FileDataMismatchEvent(";
			for (AuthFileRecord const & record : received)
				text += record.fileName.getStdString() + ",";
			log.push_back(text + ")");
		}

		void onSetAuthAccountState(UserAuthenticateSuccessMessage_0001 const & message)
		{
			// Logs the account id as the message formats it, then the cluster count. successBytes
			// always sends one cluster, hence the ",1" in the expected lines.
			log.push_back("SetAuthAccountStateEvent(" + message.getAccountId().getString() + "," + std::to_string(message.getClusters().size()) + ")");
		}

		// One line per event, in the order the connection raised them.
		std::vector<std::string> log;
		std::vector<NetworkAddress> addresses;
	};

	class UserAuthConnectionTest : public ConnectionFixture
	{
	protected:
		void SetUp() override
		{
			// The base setup runs first because the recorder needs m_owner. The connection also
			// reads its public key file from the data directory while it is constructed, as the
			// fatal test below shows.
			ConnectionFixture::SetUp();
			m_recorder = std::make_unique<Recorder>(*m_owner);
			m_connection = std::make_shared<UserAuthConnection>(m_owner);
		}

		void TearDown() override
		{
			// The connection is destroyed before the base teardown, while everything the base set
			// up still exists.
			m_connection.reset();
			ConnectionFixture::TearDown();
		}

		// Forwards to the base reply with the recorder's log. The tests pass as count the number
		// of log lines they expect once the reply has been handled, for example 1, 2, 3 for three
		// single-event replies.
		void reply(char const * const wireName, std::string const & payload, size_t const count)
		{
			ConnectionFixture::reply(*m_connection, wireName, payload, m_recorder->log, count);
		}

		std::vector<std::string> const & log() const
		{
			return m_recorder->log;
		}

		// A data file and the record that matches it.
		AuthFileRecord writeDataFile(std::string const & name, std::string const & contents)
		{
			// The record carries the name, the CRC of the contents seeded with 0, and the length,
			// so it matches the file as written. Tests then alter crc or length to force a
			// mismatch.
			m_data.writeFile(name, contents);
			return AuthFileRecord{CrcString(name), Crc::calculate(contents.data(), static_cast<int>(contents.size()), 0), static_cast<uint32>(contents.size())};
		}

		// Lays out a success payload in this order: the code version, a zero word, and the record
		// count as 16 bits. Then comes each record as name, crc and length, followed by the
		// sixteen id bytes. It ends with a cluster count of 1, the cluster string "cluster" with a
		// word of 1, one k=v pair, and a final byte of 1.
		static std::string successBytes(int32 const codeVersion, std::vector<AuthFileRecord> const & files)
		{
			WireBuilder bytes;
			bytes.u32(static_cast<uint32_t>(codeVersion)).u32(0).u16(static_cast<uint16_t>(files.size()));
			for (AuthFileRecord const & record : files)
				bytes.str(record.fileName.getStdString()).u32(record.crc).u32(record.length);
			bytes.raw(cs_idBytes).u16(1).str("cluster").u32(1).raw(pairsBytes({{"k", "v"}})).u8(1);
			return bytes.bytes();
		}

		std::unique_ptr<Recorder> m_recorder;
		std::shared_ptr<UserAuthConnection> m_connection;
	};
}

using namespace UserAuthConnectionTestNamespace;

TEST_F(UserAuthConnectionTest, credentialsTravelAsWholeBlocksThatDecryptToTheFields)
{
	connect(*m_connection);
	// A name long enough that the fields need two blocks.
	std::string const name(300, 'n');
	UniqueId const loginId = UniqueId::create();
	m_connection->send(UserCredentialsMessage_0002(loginId, 0, name, "secret password", "", 1));

	WireFrame frame;
	ASSERT_TRUE(m_peer->receiveFrame(frame));
	EXPECT_EQ(frame.type, wireTypeId("UserCredentialsMessage_0002"));
	// Two 256-byte blocks, because the fields are longer than one block holds. The password must
	// not appear in clear anywhere in the payload.
	ASSERT_EQ(frame.payload.size(), 512u);
	EXPECT_EQ(frame.payload.find("secret password"), std::string::npos);

	// The plaintext the peer should recover, in the constructor's argument order: the login id's
	// sixteen bytes, a zero word, the name, the password, an empty string and a word of 1.
	std::string const fields = WireBuilder()
		.raw(std::string(reinterpret_cast<char const *>(loginId.getBytes()), 16))
		.u32(0).str(name).str("secret password").str("").u32(1).bytes();
	// Checks the test's premise: above 245 bytes the fields cannot fit one block.
	ASSERT_GT(fields.size(), 245u);
	std::string first;
	std::string second;
	// Each block is decrypted on its own. The first holds exactly 245 bytes, the most one block
	// carries here, and the second holds the rest, so the fields are split in order across the
	// blocks.
	ASSERT_TRUE(getKeys().decryptBlock(frame.payload.substr(0, 256), first));
	ASSERT_TRUE(getKeys().decryptBlock(frame.payload.substr(256, 256), second));
	EXPECT_EQ(first.size(), 245u);
	EXPECT_EQ(first + second, fields);
}

TEST_F(UserAuthConnectionTest, theVersionVerdictAndTheLoginStatusBecomeEvents)
{
	connect(*m_connection);
	// Verdict codes: 1 gives ClientVersionOkEvent and 3 gives an update. Code 2 also gives an
	// update event but is logged as an internal error. The second word does not change which event
	// is raised.
	reply("ClientVersionResponseMessage_1_7_1", WireBuilder().u32(1).u32(66).bytes(), 1);
	reply("ClientVersionResponseMessage_1_7_1", WireBuilder().u32(3).u32(66).bytes(), 2);
	reply("ClientVersionResponseMessage_1_7_1", WireBuilder().u32(2).u32(0).bytes(), 3);
	// Login status frames carry an availability byte, a status byte and two words. A status byte
	// of 0xFF comes out of the connection as status 4, as the expected log shows.
	reply("LoginStatusMessage_1_7_1", WireBuilder().u8(1).u8(2).u32(0).u32(66).bytes(), 4);
	reply("LoginStatusMessage_1_7_1", WireBuilder().u8(0).u8(0xFF).u32(0).u32(66).bytes(), 5);

	EXPECT_EQ(log(), (std::vector<std::string>{"ClientVersionOkEvent", "ClientUpdateRequiredEvent", "ClientUpdateRequiredEvent", "LoginStatusEvent(1,2)", "LoginStatusEvent(0,4)"}));
	std::vector<std::string> checks;
	// Only the text from the phrase onward is compared, dropping any prefix the info message
	// carries.
	for (std::string const & information : m_errors.informations())
	{
		if (information.find("client version check") != std::string::npos)
			checks.push_back(information.substr(information.find("client version check")));
	}
	EXPECT_EQ(checks, (std::vector<std::string>{"client version check: ok", "client version check: update required", "client version check: internal error"}));
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(UserAuthConnectionTest, aSuccessWithTheSameCodeVersionAndMatchingFilesSetsTheAccountState)
{
	// Two real files, one in a subdirectory, so the handler's check reads both from disk and finds
	// them matching.
	std::vector<AuthFileRecord> const files = {writeDataFile("system/one.xml", "first file"), writeDataFile("two.pak", std::string(1000, 'p'))};
	connect(*m_connection);
	// A nonzero launch reason is set before the reply; a successful login with matching files
	// resets it to 0.
	ClientBridge::setLaunchReason(2);
	reply("UserAuthenticateSuccess_0001", successBytes(cs_codeVersion, files), 1);
	EXPECT_EQ(log(), (std::vector<std::string>{"SetAuthAccountStateEvent(10325476-98ba-dcfe-0123-456789abcdef,1)"}));
	EXPECT_EQ(ClientBridge::getLaunchReason(), 0);
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(UserAuthConnectionTest, aFileThatDiffersInSizeOrCrcStartsPatching)
{
	AuthFileRecord const good = writeDataFile("good.xml", "good");
	AuthFileRecord wrongSize = writeDataFile("size.xml", "size");
	++wrongSize.length;
	AuthFileRecord wrongCrc = writeDataFile("crc.xml", "crc");
	wrongCrc.crc ^= 1;
	connect(*m_connection);

	// Message 1 is {good, wrongSize}: the walk starts at wrongSize, which fails at once. Message 2
	// is {wrongSize, good, wrongCrc}: the walk starts at wrongCrc and stops there, so size.xml is
	// not reported a second time.
	reply("UserAuthenticateSuccess_0001", successBytes(cs_codeVersion, {good, wrongSize}), 1);
	reply("UserAuthenticateSuccess_0001", successBytes(cs_codeVersion, {wrongSize, good, wrongCrc}), 2);
	// Each event lists all records of its message, the matching ones included.
	EXPECT_EQ(log(), (std::vector<std::string>{"FileDataMismatchEvent(good.xml,size.xml,)", "FileDataMismatchEvent(size.xml,good.xml,crc.xml,)"}));

	// The walk goes from the last record and stops at the first that fails: one report each.
	int sizeReports = 0;
	int crcReports = 0;
	for (std::string const & information : m_errors.informations())
	{
		sizeReports += information.find("filesOnDiskMatch size.xml failed the crc validation check") != std::string::npos;
		crcReports += information.find("filesOnDiskMatch crc.xml failed the crc validation check") != std::string::npos;
	}
	EXPECT_EQ(sizeReports, 1);
	EXPECT_EQ(crcReports, 1);
}

TEST_F(UserAuthConnectionTest, aMissingFileStartsPatchingAfterTheFileSystemsWarning)
{
	AuthFileRecord const good = writeDataFile("good.xml", "good");
	connect(*m_connection);
	// A record for a file that was never written. The file system's not-found warning is enough
	// for a mismatch, and the handler adds no crc report of its own, which the loop below checks
	// is absent.
	reply("UserAuthenticateSuccess_0001", successBytes(cs_codeVersion, {good, AuthFileRecord{CrcString("missing.xml"), 1, 2}}), 1);
	EXPECT_EQ(log(), (std::vector<std::string>{"FileDataMismatchEvent(good.xml,missing.xml,)"}));
	EXPECT_TRUE(m_errors.hasWarningContaining("[missing.xml] not found"));
	for (std::string const & information : m_errors.informations())
		EXPECT_EQ(information.find("filesOnDiskMatch"), std::string::npos) << information;
}

namespace UserAuthConnectionTestNamespace
{
	// Counts the file system's opens of one name.
	class OpenCounter
	{
	public:
		// Subscribes for the lifetime of the object and unsubscribes in the destructor with the
		// same object and method, so counting stops when the counter leaves scope.
		explicit OpenCounter(char const * const name) : m_name(name)
		{
			accessed().subscribe(FileSystem::getEventContext(), this, &OpenCounter::onAccessed);
		}

		~OpenCounter()
		{
			accessed().unsubscribe(FileSystem::getEventContext(), this, &OpenCounter::onAccessed);
		}

		void onAccessed(CrcString const & name)
		{
			// Adds 1 only when the accessed name equals the given name as a full string.
			opens += name.getStdString() == m_name;
		}

		int opens = 0;

	private:
		// Built on the first call from the event's name, then returned to every later caller.
		static EventType<CrcString const &> const & accessed()
		{
			static EventType<CrcString const &> const event("FileSystemAccessedEvent");
			return event;
		}

		std::string const m_name;
	};
}

TEST_F(UserAuthConnectionTest, aFileThatManyRecordsNameIsOpenedOncePerMessage)
{
	AuthFileRecord const big = writeDataFile("big.pak", std::string(256 * 1024, 'b'));
	AuthFileRecord const small = writeDataFile("small.xml", "small");
	AuthFileRecord wrongCrc = big;
	wrongCrc.crc ^= 1;
	AuthFileRecord wrongLength = big;
	++wrongLength.length;
	connect(*m_connection);
	// Created after connect, so only opens caused by the replies are counted.
	OpenCounter counter("big.pak");

	// Two thousand records of one file: it is read and its CRC computed once.
	std::vector<AuthFileRecord> files(2000, big);
	// One other file sits in the middle, so the records do not all name big.pak.
	files[1000] = small;
	reply("UserAuthenticateSuccess_0001", successBytes(cs_codeVersion, files), 1);
	EXPECT_EQ(log().back(), "SetAuthAccountStateEvent(10325476-98ba-dcfe-0123-456789abcdef,1)");
	EXPECT_EQ(counter.opens, 1);

	// Each record keeps its own verdict: a wrong CRC or length among them fails as before,
	// once, and the file is read again for the new message only.
	files[0] = wrongCrc;
	// In message 2 the walk from the last record passes matching copies of big.pak down to index
	// 0, where the wrong CRC fails. In message 3, index 1999 with the wrong length fails first.
	// Each message opens the file once more, giving 3 opens in all, and each reports once, giving
	// 2 reports.
	reply("UserAuthenticateSuccess_0001", successBytes(cs_codeVersion, files), 2);
	files[0] = big;
	files[1999] = wrongLength;
	reply("UserAuthenticateSuccess_0001", successBytes(cs_codeVersion, files), 3);
	EXPECT_EQ(log()[1].substr(0, 22), "FileDataMismatchEvent(");
	EXPECT_EQ(log()[2].substr(0, 22), "FileDataMismatchEvent(");
	EXPECT_EQ(counter.opens, 3);
	int reports = 0;
	for (std::string const & information : m_errors.informations())
		reports += information.find("filesOnDiskMatch big.pak failed the crc validation check") != std::string::npos;
	EXPECT_EQ(reports, 2);
}

TEST_F(UserAuthConnectionTest, anotherCodeVersionIsOnlyAMismatchWhateverTheFiles)
{
	connect(*m_connection);
	m_services->forcePatch = true;
	// One below the connection's own code version, with a record for a missing file. Only
	// CodeVersionMismatchEvent follows, and no file is looked at, since no not-found warning
	// appears.
	reply("UserAuthenticateSuccess_0001", successBytes(cs_codeVersion - 1, {AuthFileRecord{CrcString("missing.xml"), 1, 2}}), 1);
	EXPECT_EQ(log(), (std::vector<std::string>{"CodeVersionMismatchEvent(62019)"}));
	EXPECT_TRUE(m_errors.warnings().empty());
	// The switch was not read.
	EXPECT_TRUE(m_services->forcePatch);
}

TEST_F(UserAuthConnectionTest, theForcePatchSwitchPatchesOnce)
{
	AuthFileRecord const good = writeDataFile("good.xml", "good");
	connect(*m_connection);
	m_services->forcePatch = true;
	// With forcePatch set, matching files still yield FileDataMismatchEvent and the switch is
	// cleared, so the identical second message sets the account state.
	reply("UserAuthenticateSuccess_0001", successBytes(cs_codeVersion, {good}), 1);
	reply("UserAuthenticateSuccess_0001", successBytes(cs_codeVersion, {good}), 2);
	EXPECT_EQ(log(), (std::vector<std::string>{"FileDataMismatchEvent(good.xml,)", "SetAuthAccountStateEvent(10325476-98ba-dcfe-0123-456789abcdef,1)"}));
	EXPECT_FALSE(m_services->forcePatch);
}

TEST_F(UserAuthConnectionTest, fileNamesThatLeaveTheDataDirectoryAreNeitherOpenedNorPatched)
{
	// A file beside the data directory that the name would reach.
	TemporaryDirectory outside;
	outside.writeFile("secret.txt", "outside");
	// Builds "../<outside directory name>/secret.txt", a relative path that climbs out of the data
	// directory. "/etc/hostname" is the absolute case.
	std::string const escape = "../" + outside.getPath().substr(outside.getPath().rfind('/') + 1) + "/secret.txt";
	AuthFileRecord const good = writeDataFile("good.xml", "good");
	std::vector<AuthFileRecord> const files = {good, AuthFileRecord{CrcString(escape), 1, 7}, AuthFileRecord{CrcString("/etc/hostname"), 1, 2}};
	connect(*m_connection);

	// Each refused name is dropped with a warning and does not count as a mismatch, so good.xml
	// alone decides and the account state is set.
	reply("UserAuthenticateSuccess_0001", successBytes(cs_codeVersion, files), 1);
	EXPECT_EQ(log().back(), "SetAuthAccountStateEvent(10325476-98ba-dcfe-0123-456789abcdef,1)");
	EXPECT_TRUE(m_errors.hasWarningContaining("FileSystem: refusing the file name '" + escape + "' from UserAuthenticateSuccess_0001"));
	EXPECT_TRUE(m_errors.hasWarningContaining("FileSystem: refusing the file name '/etc/hostname' from UserAuthenticateSuccess_0001"));

	// A patch passes on only the names the client may write.
	m_services->forcePatch = true;
	// With forcePatch set, the mismatch event lists only good.xml; the refused names are left out.
	reply("UserAuthenticateSuccess_0001", successBytes(cs_codeVersion, files), 2);
	EXPECT_EQ(log().back(), "FileDataMismatchEvent(good.xml,)");
}

TEST_F(UserAuthConnectionTest, refusalsAndAccountAnswersCarryTheirNotices)
{
	// The table's default entry is notify_default and it holds two named entries. A notice id is
	// matched by the CRC of an entry's name, as badPassword below shows.
	setNotifyTable("notify_default", {"login_bad_password", "accountcreate_success"});
	connect(*m_connection);
	uint32 const badPassword = Crc::calculate("login_bad_password");
	uint32 const unknown = Crc::calculate("no_such_entry");
	std::string const pairs = pairsBytes({{"%TU", "you"}});

	reply("UserAuthenticateFailure", WireBuilder().u32(badPassword).raw(pairs).bytes(), 1);
	reply("UserAuthenticateFailure", WireBuilder().u32(unknown).raw(pairsBytes({})).bytes(), 2);
	// For account recovery, 0 means success with the notice accountrecover_success. Any other word
	// is a failure whose notice is looked up like a login failure's.
	reply("AccountRecoverResponse", WireBuilder().u32(0).raw(pairs).bytes(), 3);
	reply("AccountRecoverResponse", WireBuilder().u32(badPassword).raw(pairs).bytes(), 4);
	// Account creation follows the same pattern: 0 is success with accountcreate_success, and any
	// other word is a failure with the looked-up notice.
	reply("RequestAccountCreateResponse", WireBuilder().u32(0).raw(pairsBytes({})).bytes(), 5);
	reply("RequestAccountCreateResponse", WireBuilder().u32(badPassword).raw(pairs).bytes(), 6);
	// An id the table does not hold names the table's default entry: every refusal reaches
	// the player with a notice, where an empty name once stood.
	EXPECT_EQ(log(), (std::vector<std::string>{
		"LoginFailureEvent(login_bad_password;%TU=you)",
		"LoginFailureEvent(notify_default)",
		"AccountRecoverResponseEvent(1,accountrecover_success;%TU=you)",
		"AccountRecoverResponseEvent(0,login_bad_password;%TU=you)",
		"AccountCreateResponseEvent(1,accountcreate_success)",
		"AccountCreateResponseEvent(0,login_bad_password;%TU=you)",
	}));

	// Without the entry in the notification table, account creation succeeds with no notice
	// (the default entry is not its notice); recovery passes its notice without looking.
	setNotifyTable("notify_default", {"login_bad_password"});
	// With accountcreate_success now missing from the table, creation succeeds with an empty
	// notice, while recovery still names accountrecover_success.
	reply("RequestAccountCreateResponse", WireBuilder().u32(0).raw(pairsBytes({})).bytes(), 7);
	reply("AccountRecoverResponse", WireBuilder().u32(0).raw(pairsBytes({})).bytes(), 8);
	EXPECT_EQ(log()[6], "AccountCreateResponseEvent(1,)");
	EXPECT_EQ(log()[7], "AccountRecoverResponseEvent(1,accountrecover_success)");
}

TEST_F(UserAuthConnectionTest, theInstallIdGoesToTheWindowSystem)
{
	connect(*m_connection);
	BufferedMessageWriter bytes;
	// Packed with the engine's own writer, so the frame carries exactly the bytes
	// ClientInstallIdMessage produces.
	ClientInstallIdMessage(4242u, 987654321u).pack(bytes);
	ASSERT_TRUE(m_peer->sendFrame(wireTypeId("ClientInstallIdMessage"), std::string(reinterpret_cast<char const *>(bytes.getData()), bytes.getSize())));
	// Updates the connection until the install id arrives. Only the first of the message's two
	// numbers is passed on, and only once.
	EXPECT_TRUE(pumpUntil([&] { return !m_services->installIds.empty(); }, [&] { m_connection->update(0.0f); }));
	EXPECT_EQ(m_services->installIds, (std::vector<uint32>{4242u}));
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(UserAuthConnectionTest, patchServerAddressesAreMappedOntoATwelveByteNat64Prefix)
{
	connect(*m_connection);
	std::string const addresses = WireBuilder().u16(2).u32(0x0A010203u).u16(7000).u32(0x7F000001u).u16(80).bytes();

	// An 11-byte prefix is not used, so the addresses come through as plain IPv4.
	m_connection->setNat64Prefix(std::vector<uint8>(11, 0x64));
	reply("PatchServerAddressResponse", addresses, 1);
	EXPECT_EQ(m_recorder->addresses, (std::vector<NetworkAddress>{NetworkAddress(0x0A010203u, 7000), NetworkAddress(0x7F000001u, 80)}));

	// A 12-byte prefix plus the four address bytes fills the 16 bytes of an IPv6 address. For
	// example, 0x0A010203 becomes the last four bytes after the prefix, and the port 7000 is kept.
	std::vector<uint8> const prefix = {0x00, 0x64, 0xff, 0x9b, 0, 0, 0, 0, 0, 0, 0, 0};
	m_connection->setNat64Prefix(prefix);
	reply("PatchServerAddressResponse", addresses, 2);
	ASSERT_EQ(m_recorder->addresses.size(), 2u);
	unsigned char const mapped[16] = {0x00, 0x64, 0xff, 0x9b, 0, 0, 0, 0, 0, 0, 0, 0, 0x0A, 0x01, 0x02, 0x03};
	EXPECT_EQ(m_recorder->addresses[0], NetworkAddress(mapped, 7000));
	EXPECT_EQ(m_recorder->addresses[0].getAddressText(), "0064:ff9b:0000:0000:0000:0000:0a01:0203");
	EXPECT_EQ(m_recorder->addresses[1].getFamily(), NetworkAddress::F_ipv6);
	EXPECT_EQ(m_recorder->addresses[1].getPort(), 80);
}

TEST_F(UserAuthConnectionTest, aSecondConnectionSharesTheHandlersOfTheFirst)
{
	uint32 const type = wireTypeId("UserAuthenticateSuccess_0001");
	// The fixture's connection alone is enough for this handler to be found.
	MessageHandler * const first = m_connection->findHandler(type);
	ASSERT_TRUE(first);
	EXPECT_STREQ(first->getName(), "UserAuthenticateSuccessMessageHandler");
	size_t const size = UserAuthConnection::getHandlerMap().size();
	// Eight entries, one for each name listed at the end of the test.
	EXPECT_EQ(size, 8u);

	// Building another connection adds no entries and makes no new handler objects: the lookup
	// returns the very same pointer.
	std::shared_ptr<UserAuthConnection> const second = std::make_shared<UserAuthConnection>(m_owner);
	EXPECT_EQ(second->findHandler(type), first);
	EXPECT_EQ(UserAuthConnection::getHandlerMap().size(), size);
	// The engine's clock handlers are found behind the connection's own.
	EXPECT_TRUE(second->findHandler(wireTypeId("TimeSyncRequest")));
	// Not every engine type is reachable: FilePart has no handler on this connection.
	EXPECT_FALSE(second->findHandler(wireTypeId("FilePart")));

	char const * const names[] = {"AccountRecoverResponse", "ClientInstallIdMessage", "ClientVersionResponseMessage_1_7_1", "LoginStatusMessage_1_7_1", "PatchServerAddressResponse", "RequestAccountCreateResponse", "UserAuthenticateFailure", "UserAuthenticateSuccess_0001"};
	for (char const * const name : names)
		EXPECT_TRUE(second->findHandler(wireTypeId(name))) << name;
}

TEST_F(UserAuthConnectionTest, withoutTheKeyFileMakingTheConnectionIsFatal)
{
	// The public key file is named after the code version. With that file gone, building a
	// connection stops with a fatal report naming the key's path.
	m_data.removeFile(RsaTestKeyPair::getPublicKeyFileName(cs_codeVersion));
	// A fresh name: the key fetched by the fixture's connection is still held.
	m_connection.reset();
	EXPECT_FATAL(std::make_shared<UserAuthConnection>(m_owner), "public_key/62020.der");
}

TEST(UserAuthenticateSuccessMessageHandler, anEmptyFileListMatches)
{
	// An empty list has no record that could fail, so the check holds.
	EXPECT_TRUE(UserAuthenticateSuccessMessageHandler::filesOnDiskMatch({}));
}
