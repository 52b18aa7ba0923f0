/*
 * Exercises RsaEncrypter with a test key pair from RsaTestKeyPair. Payloads are split into slices,
 * and each slice encrypts to one 256-byte block. Keys are imported from DER bytes or from
 * EncryptionKey objects, and failures either clear the output with a warning or are fatal. One
 * case gives an encrypter to a NetworkConnection to show that a message which fails to encrypt is
 * not sent. Another runs in a child process whose getrandom calls fail. The EncryptionKeyList
 * cases write key files with TestDataKit, install the engine, and check how keys are fetched,
 * shared, cached and taken down.
 */
#include "RawMessage.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/DebugFlags.h"
#include "shared/message/MessageBase.h"
#include "shared/message/MessageWriter.h"
#include "shared/network/EncryptionKey.h"
#include "shared/network/EncryptionKeyList.h"
#include "shared/network/NetworkConnection.h"
#include "shared/network/RsaEncrypter.h"
#include "shared/random/Random.h"
#include "shared/resource/ResourceListManager.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/LoopbackPeer.h"
#include "testSupport/RsaTestKeyPair.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"
#include "testSupport/WireBytes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <memory>
#include <string>
#include <sys/prctl.h>
#include <sys/random.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace RsaEncrypterTestNamespace
{
	typedef std::vector<unsigned char> Bytes;

	Bytes toBytes(std::string const & text)
	{
		return Bytes(text.begin(), text.end());
	}

	std::string toString(Bytes const & bytes)
	{
		return std::string(bytes.begin(), bytes.end());
	}

	// Distinct bytes at every position, so a block that lands in the wrong place shows.
	std::string makePayload(size_t const size)
	{
		std::string payload(size, '\0');
		// The i / 251 term shifts the pattern every 251 bytes, so bytes 256 apart differ: i = 0
		// gives 0, while i = 256 gives (1792 + 1) & 0xFF = 1.
		for (size_t i = 0; i < size; ++i)
			payload[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
		return payload;
	}

	RsaTestKeyPair const & getKeys()
	{
		return RsaTestKeyPair::getShared();
	}

	std::unique_ptr<RsaEncrypter> makePublicEncrypter(std::string const & der)
	{
		// The private key is empty, so this encrypter can only encrypt.
		return std::make_unique<RsaEncrypter>(Bytes(), toBytes(der));
	}

	int findFlag(std::string const & name)
	{
		// Returns -1 when no flag has that name.
		for (int i = 0; i < DebugFlags::getNumberOfFlags(); ++i)
			if (DebugFlags::getFlagName(i) == name)
				return i;
		return -1;
	}

	class PlainConnection : public NetworkConnection
	{
	public:
		explicit PlainConnection(Settings const & settings) : NetworkConnection(settings) {}
	};

	// From here on the system has no randomness to give this process: getrandom fails.
	bool takeAwayTheSystemsRandomness()
	{
		// Loads the system call number. For getrandom the jump falls through to returning EIO;
		// every other call skips that step and is allowed.
		sock_filter program[] = {
			BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
			BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_getrandom, 0, 1),
			BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EIO & SECCOMP_RET_DATA)),
			BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
		};
		sock_fprog const filter = {static_cast<unsigned short>(sizeof(program) / sizeof(program[0])), program};
		unsigned char probe = 0;
		// No-new-privileges must be set before an unprivileged process may install a seccomp
		// filter. The closing getrandom checks that the filter really took hold.
		return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
			&& prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0
			&& getrandom(&probe, 1, 0) < 0;
	}
}

using namespace RsaEncrypterTestNamespace;

TEST(RsaEncrypter, payloadsBecomeWholeBlocksThatDecryptToTheirSlices)
{
	ScopedThrowingErrorHandler errors;
	std::unique_ptr<RsaEncrypter> const encrypter = makePublicEncrypter(getKeys().getPublicKeyDer());
	ASSERT_TRUE(encrypter->hasPublicKey());
	EXPECT_FALSE(encrypter->hasPrivateKey());

	struct Case
	{
		size_t plain;
		size_t cipher;
	};
	// Each 256-byte block carries at most 245 payload bytes. So 245 bytes fit one block, 246 need
	// two (512), 490 fill two, and 491 need three (768); an empty payload yields no block.
	Case const cases[] = {{0, 0}, {1, 256}, {245, 256}, {246, 512}, {490, 512}, {491, 768}};
	for (Case const & c : cases)
	{
		std::string const payload = makePayload(c.plain);
		Bytes cipher;
		encrypter->encryptWithPublicKey(toBytes(payload), cipher);
		ASSERT_EQ(cipher.size(), c.cipher) << c.plain;
		// Block n must decrypt to the payload bytes from n * 245 onward, so the blocks are in
		// order and each one decrypts on its own.
		for (size_t block = 0; block * 256 < cipher.size(); ++block)
		{
			std::string plain;
			ASSERT_TRUE(getKeys().decryptBlock(toString(cipher).substr(block * 256, 256), plain)) << c.plain << " block " << block;
			EXPECT_EQ(plain, payload.substr(block * 245, 245)) << c.plain << " block " << block;
		}
	}
	EXPECT_TRUE(errors.warnings().empty());
}

TEST(RsaEncrypter, theSamePayloadNeverEncryptsTheSameWayEvenWhenTheGameRandomNumbersRepeat)
{
	std::unique_ptr<RsaEncrypter> const first = makePublicEncrypter(getKeys().getPublicKeyDer());
	std::unique_ptr<RsaEncrypter> const second = makePublicEncrypter(getKeys().getPublicKeyDer());
	Bytes const payload = toBytes("password=hunter2");

	// The padding must not follow the game's clock-seeded numbers, which an attacker can replay.
	Random::setSeed(1234);
	Bytes one;
	first->encryptWithPublicKey(payload, one);
	Random::setSeed(1234);
	Bytes two;
	second->encryptWithPublicKey(payload, two);
	Bytes three;
	second->encryptWithPublicKey(payload, three);

	// Two encryptions after equal seeds, and two runs on one encrypter, all give different
	// ciphertexts, yet each one still decrypts.
	ASSERT_EQ(one.size(), 256u);
	EXPECT_NE(one, two);
	EXPECT_NE(two, three);
	std::string plain;
	ASSERT_TRUE(getKeys().decrypt(toString(three), plain));
	EXPECT_EQ(plain, "password=hunter2");
}

TEST(RsaEncrypter, keysImportInEitherPublicFormAndAfterLeadingJunk)
{
	ScopedThrowingErrorHandler errors;
	// The two getPublicKeyDer forms, and the first form behind 7 bytes of junk, must each import
	// and round-trip "abc".
	std::string const forms[] = {
		getKeys().getPublicKeyDer(false),
		getKeys().getPublicKeyDer(true),
		std::string("\x00\x01junk\xff", 7) + getKeys().getPublicKeyDer(false),
	};
	for (std::string const & der : forms)
	{
		std::unique_ptr<RsaEncrypter> const encrypter = makePublicEncrypter(der);
		ASSERT_TRUE(encrypter->hasPublicKey());
		Bytes cipher;
		encrypter->encryptWithPublicKey(toBytes("abc"), cipher);
		std::string plain;
		ASSERT_TRUE(getKeys().decrypt(toString(cipher), plain));
		EXPECT_EQ(plain, "abc");
	}
}

TEST(RsaEncrypter, withoutAnImportableKeyEncryptingIsFatal)
{
	ScopedThrowingErrorHandler errors;
	// Bytes that hold no key leave the encrypter without a public key; the failure only shows when
	// the encrypter is used.
	std::unique_ptr<RsaEncrypter> const encrypter = makePublicEncrypter("not a key at all");
	EXPECT_FALSE(encrypter->hasPublicKey());
	Bytes cipher;
	EXPECT_FATAL(encrypter->encryptWithPublicKey(toBytes("abc"), cipher), "RsaEncrypter: tried to encrypt with no encrypter set");

	// Null EncryptionKey pointers give an encrypter with neither key.
	RsaEncrypter const none((std::shared_ptr<EncryptionKey const>()), std::shared_ptr<EncryptionKey const>());
	EXPECT_FALSE(none.hasPublicKey());
	EXPECT_FALSE(none.hasPrivateKey());
}

TEST(RsaEncrypter, aKeyOfAnotherSizeIsReportedOrRefused)
{
	ScopedThrowingErrorHandler errors;
	// A 1024-bit key encrypts to 128-byte blocks, which the encrypter checks against the 256 bytes
	// it expects.
	RsaTestKeyPair const small(1024);
	std::unique_ptr<RsaEncrypter> const encrypter = makePublicEncrypter(small.getPublicKeyDer());
	ASSERT_TRUE(encrypter->hasPublicKey());

	Bytes cipher;
	EXPECT_FATAL(encrypter->encryptWithPublicKey(toBytes("short"), cipher), "encryptWithPublicKey: encrypted size 128 does not match expected size 256.");

	// More than a 1024-bit block holds: the library refuses, and nothing is left to send.
	errors.clear();
	// The output is pre-filled to show that a refusal clears it rather than leaving old bytes.
	cipher = Bytes(3, 'x');
	encrypter->encryptWithPublicKey(toBytes(makePayload(200)), cipher);
	EXPECT_TRUE(cipher.empty());
	ASSERT_EQ(errors.warnings().size(), 1u);
	EXPECT_NE(errors.warnings()[0].find("encryptWithPublicKey: err "), std::string::npos) << errors.warnings()[0];
}

TEST(RsaEncrypter, thePrivateKeyDecryptsWhatThePublicKeyEncrypted)
{
	ScopedThrowingErrorHandler errors;
	// With both keys, one encrypter can round-trip: 600 bytes take three blocks, 768 bytes in all.
	RsaEncrypter encrypter(toBytes(getKeys().getPrivateKeyDer()), toBytes(getKeys().getPublicKeyDer()));
	ASSERT_TRUE(encrypter.hasPrivateKey());

	std::string const payload = makePayload(600);
	Bytes cipher;
	encrypter.encryptWithPublicKey(toBytes(payload), cipher);
	ASSERT_EQ(cipher.size(), 768u);
	Bytes plain;
	encrypter.decryptWithPrivateKey(cipher, plain);
	EXPECT_EQ(toString(plain), payload);
	EXPECT_TRUE(errors.warnings().empty());
	EXPECT_TRUE(errors.informations().empty());

	// A block that is not one of ours: a warning and nothing decrypted.
	cipher[300] ^= 0x40;
	// Byte 300 lies in the second block, bytes 256 to 511, yet corrupting it empties the whole
	// result, not only that slice.
	encrypter.decryptWithPrivateKey(cipher, plain);
	EXPECT_TRUE(plain.empty());
	ASSERT_EQ(errors.warnings().size(), 1u);
	EXPECT_NE(errors.warnings()[0].find("decryptWithPrivateKey: err "), std::string::npos);

	// A size that is no multiple of the block is reported, and the short tail fails.
	errors.clear();
	// 300 bytes are one whole block plus a 44-byte tail. The size is reported, and the result is
	// empty again.
	cipher.resize(300);
	encrypter.decryptWithPrivateKey(cipher, plain);
	EXPECT_TRUE(plain.empty());
	ASSERT_EQ(errors.informations().size(), 1u);
	EXPECT_NE(errors.informations()[0].find("decryptWithPrivateKey: bad source size 300"), std::string::npos);

	RsaEncrypter const publicOnly(Bytes(), toBytes(getKeys().getPublicKeyDer()));
	// decryptWithPrivateKey is not const, hence the cast; a public-only encrypter refuses it with
	// a fatal error.
	EXPECT_FATAL(const_cast<RsaEncrypter &>(publicOnly).decryptWithPrivateKey(cipher, plain), "RsaEncrypter: tried to decrypt with no decrypter set");
}

TEST(RsaEncrypter, aConnectionDoesNotSendAMessageWhoseEncryptionFailed)
{
	ScopedThrowingErrorHandler errors;
	RsaTestKeyPair const small(1024);
	NetworkConnection::Settings const settings;
	std::shared_ptr<PlainConnection> const connection = std::make_shared<PlainConnection>(settings);
	int otherEnd = -1;
	std::unique_ptr<LoopbackPeer> const peer = LoopbackPeer::makePair(otherEnd);
	ASSERT_TRUE(peer);
	connection->attachConnectedSocket(otherEnd);
	// The first update sends a frame, which the peer takes off before the encrypted send.
	connection->update(0.0f);
	WireFrame frame;
	ASSERT_TRUE(peer->receiveFrame(frame));
	connection->setEncrypter(std::shared_ptr<Encrypter>(makePublicEncrypter(small.getPublicKeyDer())));

	// More than one block of this key holds: the library refuses it.
	connection->send(RawMessage(wireTypeId("TooLong"), makePayload(200), true));
	// The plain marker must be the next frame the peer sees.
	connection->send(RawMessage(wireTypeId("Marker"), "after", false));

	ASSERT_TRUE(peer->receiveFrame(frame));
	EXPECT_EQ(frame.type, wireTypeId("Marker")) << "the message that failed to encrypt went out";
	EXPECT_EQ(frame.payload, "after");
	// Sent bytes: 8 + 4 for the frame taken after the first update and 8 + 5 for "after"; the
	// refused message adds nothing.
	EXPECT_EQ(connection->getTrafficCounters(false).bytesSent, 8u + 8u + 4u + 5u);
	EXPECT_TRUE(errors.hasWarningContaining("encryptWithPublicKey: err "));
	char expected[128];
	snprintf(expected, sizeof(expected), "NetworkConnection: message type 0x%08x could not be encrypted and was not sent.", wireTypeId("TooLong"));
	EXPECT_TRUE(errors.hasWarningContaining(expected));
}

TEST(RsaEncrypter, withoutRandomnessFromTheSystemNothingIsEncrypted)
{
	// The padding generator is seeded once per process, so the case runs in a fresh run of
	// this program whose system calls for randomness fail.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// A seccomp filter cannot be removed from a process, so it is installed inside the death
	// test's child, which the threadsafe style runs as a fresh run of this program. The key is
	// imported before randomness is taken away. The child prints what it saw and leaves through
	// _exit, and the parent matches that line on stderr: both encryptions give 0 bytes and each
	// one warns.
	EXPECT_EXIT({
		ScopedThrowingErrorHandler errors;
		std::unique_ptr<RsaEncrypter> const encrypter = makePublicEncrypter(getKeys().getPublicKeyDer());
		bool const takenAway = takeAwayTheSystemsRandomness();
		Bytes first;
		encrypter->encryptWithPublicKey(toBytes("password=hunter2"), first);
		Bytes second;
		encrypter->encryptWithPublicKey(toBytes("password=hunter2"), second);
		int warnings = 0;
		for (std::string const & warning : errors.warnings())
			warnings += warning.find("encryptWithPublicKey: the random source could not be seeded") != std::string::npos ? 1 : 0;
		fprintf(stderr, "taken away %d, encrypted %zu and %zu bytes, warnings %d\n", takenAway, first.size(), second.size(), warnings);
		fflush(stderr);
		_exit(0);
	}, ::testing::ExitedWithCode(0), "taken away 1, encrypted 0 and 0 bytes, warnings 2\n");
}

// The key files come through the file system's search locations, as the game's data does.
class EncryptionKeyListTest : public ::testing::Test
{
protected:
	// Removes any engine a test left installed, even if the test stopped early.
	void TearDown() override
	{
		if (SetupSharedEngine::isInstalled())
			SetupSharedEngine::remove();
	}

	ScopedThrowingErrorHandler m_errors;
	TestDataKit m_kit;
};

TEST_F(EncryptionKeyListTest, aKeyFileIsLoadedOnceWhileHeldAndAMissingOneIsFatal)
{
	std::string const der = getKeys().getPublicKeyDer();
	// The helper's file name for 62020 must be the file that fetch finds under
	// "public_key/62020.der".
	m_kit.writeFile(RsaTestKeyPair::getPublicKeyFileName(62020), der);
	m_kit.installEngine();
	ASSERT_TRUE(EncryptionKeyList::isInstalled());

	CrcString const name("public_key/62020.der");
	std::shared_ptr<EncryptionKey const> key = EncryptionKeyList::fetch(name);
	ASSERT_TRUE(key);
	EXPECT_EQ(std::string(key->getData().begin(), key->getData().end()), der);
	EXPECT_STREQ(key->getFileName().getString(), "public_key/62020.der");
	EXPECT_STREQ(key->getName().getString(), "public_key/62020.der");
	// While a holder exists, a second fetch returns the same object.
	EXPECT_EQ(EncryptionKeyList::fetch(name), key);

	// An encrypter can also take its public key as a fetched EncryptionKey.
	RsaEncrypter const encrypter(std::shared_ptr<EncryptionKey const>(), key);
	EXPECT_TRUE(encrypter.hasPublicKey());

	// The client caches weakly: once the last holder lets go, the file is read again.
	std::weak_ptr<EncryptionKey const> const released = key;
	key.reset();
	EXPECT_TRUE(released.expired());
	key = EncryptionKeyList::fetch(name);
	EXPECT_EQ(std::string(key->getData().begin(), key->getData().end()), der);

	// A name with no file and no default resource is fatal.
	EXPECT_FATAL(EncryptionKeyList::fetch(CrcString("public_key/1.der")), "EncryptionKeyList::fetch: file resource public_key/1.der does not exist, and the default file resource name is not specified");
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(EncryptionKeyListTest, theListIsAResourceListThatTheExitChainTakesDown)
{
	m_kit.writeFile("public_key/empty.der", std::string());
	m_kit.installEngine();
	// Installing the engine registers the list's own fetch-logging flag.
	EXPECT_GE(findFlag("SharedEngine/FileResourceList/logFetch/EncryptionKeyList"), 0);

	// An empty key file is a key without bytes; encrypting with it is what fails.
	std::shared_ptr<EncryptionKey const> empty = EncryptionKeyList::fetch(CrcString("public_key/empty.der"));
	EXPECT_TRUE(empty->getData().empty());
	EXPECT_FALSE(RsaEncrypter(std::shared_ptr<EncryptionKey const>(), empty).hasPublicKey());

	// The encrypter keeps only what it imported; the key itself goes with its last holder.
	empty.reset();
	// The key was released first, so removing the engine finds no holder left and reports no leak.
	SetupSharedEngine::remove();
	EXPECT_FALSE(m_errors.hasWarningContaining("leak"));
	EXPECT_FALSE(EncryptionKeyList::isInstalled());
	// After removal, the list is uninstalled and no resource list remains registered.
	EXPECT_EQ(ResourceListManager::getNumberOfLists(), 0);
}

TEST(EncryptionKeyList, fetchingBeforeTheInstallIsFatal)
{
	ScopedThrowingErrorHandler errors;
	EXPECT_FALSE(EncryptionKeyList::isInstalled());
	// Fetching before the engine has installed the list is fatal.
	EXPECT_FATAL(EncryptionKeyList::fetch(CrcString("public_key/62020.der")), "not installed");
}
