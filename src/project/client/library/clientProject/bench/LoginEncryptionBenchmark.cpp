/*
 * Measures what it costs to RSA-encrypt one packed credentials message with a public key. It is
 * timed two ways: through a login connection's encrypter, and through a direct libtomcrypt call as
 * the reference. Both benchmarks share one lazily built Setup holding the engine's key pair, the
 * connection and the packed payload. The reference does its key import, generator seeding and hash
 * registration before the timed loop, so each iteration times only the encryption.
 */
#include "BenchmarkEngine.h"

#include "shared/UserCredentialsMessage_0002.h"
#include "shared/core/CallChain.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/network/Encrypter.h"
#include "shared/network/UserAuthConnection.h"
#include "shared/random/UniqueId.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/RsaTestKeyPair.h"
#include "testSupport/TestDataKit.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <tomcrypt.h>
#include <vector>

namespace LoginEncryptionBenchmarkNamespace
{
	// The engine over a data directory with a fresh public key, a login connection, and the
	// payload of a typical credentials message, made once for every benchmark.
	class Setup
	{
	public:
		Setup() :
			keys(BenchmarkEngine::get().keys)
		{
			connection = std::make_shared<UserAuthConnection>(std::shared_ptr<EventContextOwner>());

			BufferedMessageWriter writer;
			// The message is packed once and its bytes copied into payload, so every iteration of
			// both benchmarks encrypts the same input.
			UserCredentialsMessage_0002(UniqueId::create(), 0, "player@example.com", "correct horse battery", "", 0).pack(writer);
			payload.assign(writer.getData(), writer.getData() + writer.getSize());
		}

		RsaTestKeyPair & keys;
		std::shared_ptr<UserAuthConnection> connection;
		std::vector<unsigned char> payload;
	};

	Setup & getSetup()
	{
		static Setup setup;
		return setup;
	}
}

// The connection's encrypter on one credentials message: what a login costs.
static void BM_ConnectionEncrypterCredentials(benchmark::State & state)
{
	LoginEncryptionBenchmarkNamespace::Setup & setup = LoginEncryptionBenchmarkNamespace::getSetup();
	// Taken once outside the loop, so the getter's cost is not timed.
	Encrypter & encrypter = *setup.connection->getEncrypter();
	std::vector<unsigned char> cipher;
	for (auto _ : state)
	{
		encrypter.encryptWithPublicKey(setup.payload, cipher);
		benchmark::DoNotOptimize(cipher.data());
	}
	// RSA ciphertext is always as long as the key's modulus, so this check holds only for a key
	// with a 256-byte modulus.
	if (cipher.size() != 256)
		state.SkipWithError("unexpected ciphertext size");
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * setup.payload.size()));
}
BENCHMARK(BM_ConnectionEncrypterCredentials);

// Reference: the bare library call with a key imported and a generator made ready beforehand.
static void BM_BareRsaEncryptKeyEx(benchmark::State & state)
{
	LoginEncryptionBenchmarkNamespace::Setup & setup = LoginEncryptionBenchmarkNamespace::getSetup();
	std::string const der = setup.keys.getPublicKeyDer();
	rsa_key key;
	if (rsa_import(reinterpret_cast<unsigned char const *>(der.data()), der.size(), &key) != CRYPT_OK)
	{
		state.SkipWithError("rsa_import failed");
		return;
	}
	// These indexes tell rsa_encrypt_key_ex which registered generator and hash to use.
	int const prngIndex = register_prng(&yarrow_desc);
	prng_state prng;
	unsigned char seed[256];
	for (size_t i = 0; i < sizeof(seed); ++i)
		seed[i] = static_cast<unsigned char>(rand());
	yarrow_start(&prng);
	yarrow_add_entropy(seed, sizeof(seed), &prng);
	yarrow_ready(&prng);
	int const hashIndex = register_hash(&sha1_desc);

	unsigned char out[256];
	for (auto _ : state)
	{
		// Reset each iteration because the call overwrites it with the length it wrote.
		unsigned long outLength = sizeof(out);
		rsa_encrypt_key_ex(setup.payload.data(), setup.payload.size(), out, &outLength, nullptr, 0, &prng, prngIndex, hashIndex, LTC_PKCS_1_V1_5, &key);
		benchmark::DoNotOptimize(out);
	}
	rsa_free(&key);
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * setup.payload.size()));
}
BENCHMARK(BM_BareRsaEncryptKeyEx);
