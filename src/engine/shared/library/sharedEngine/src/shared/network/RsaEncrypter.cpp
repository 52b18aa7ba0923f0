#include "shared/network/RsaEncrypter.h"

#include "shared/core/ErrorReporter.h"
#include "shared/network/EncryptionKey.h"
#include "shared/random/SystemRandom.h"

#include <algorithm>
#include <cstddef>
#include <tomcrypt.h>

namespace RsaEncrypterNamespace
{
	// The bytes of operating-system randomness that seed the padding generator.
	size_t const cms_entropySize = 256;

	// LibTomCrypt as the encrypter uses it: the big-integer provider, the hash and the
	// generator registered by name, and one generator for the padding bytes. Made once, on
	// the first encrypter, so that no message pays for registering or seeding.
	class Library
	{
	public:
		Library();

		int getHashIndex() const { return m_hashIndex; }
		int getPrngIndex() const { return m_prngIndex; }
		// The generator, seeded from the operating system the first time it is asked for;
		// null while the system cannot supply the seed.
		prng_state * getPrng();

	private:
		int m_hashIndex;
		int m_prngIndex;
		prng_state m_prng;
		bool m_prngReady;
	};

	Library & getLibrary()
	{
		static Library library;
		return library;
	}

	std::shared_ptr<Rsa_key> import(unsigned char const * const bytes, size_t const length)
	{
		rsa_key key;
		if (rsa_import(bytes, static_cast<unsigned long>(length), &key) != CRYPT_OK)
			return std::shared_ptr<Rsa_key>();
		return std::shared_ptr<Rsa_key>(new rsa_key(key), [](Rsa_key * const imported)
		{
			rsa_free(imported);
			delete imported;
		});
	}

	std::shared_ptr<Rsa_key> importPrivateKey(std::vector<uint8> const & bytes)
	{
		if (bytes.empty())
			return std::shared_ptr<Rsa_key>();
		return import(bytes.data(), bytes.size());
	}

	// Key files may carry bytes before the DER structure: the first offset that imports wins.
	std::shared_ptr<Rsa_key> importPublicKey(std::vector<uint8> const & bytes)
	{
		for (size_t offset = 0; offset < bytes.size(); ++offset)
		{
			std::shared_ptr<Rsa_key> key = import(bytes.data() + offset, bytes.size() - offset);
			if (key)
				return key;
		}
		return std::shared_ptr<Rsa_key>();
	}

	std::vector<uint8> const & getBytes(std::shared_ptr<EncryptionKey const> const & key)
	{
		static std::vector<uint8> const s_none;
		return key ? key->getData() : s_none;
	}
}

// ======================================================================

RsaEncrypterNamespace::Library::Library() :
	m_hashIndex(-1),
	m_prngIndex(-1),
	m_prng(),
	m_prngReady(false)
{
	ltc_mp = ltm_desc;
	register_hash(&sha1_desc);
	m_hashIndex = find_hash("sha1");
	register_prng(&yarrow_desc);
	m_prngIndex = find_prng("yarrow");
}

prng_state * RsaEncrypterNamespace::Library::getPrng()
{
	if (m_prngReady)
		return &m_prng;

	// The padding must not be predictable, or an encrypted password could be found by trying
	// guesses against the ciphertext: the seed comes from the operating system.
	unsigned char entropy[cms_entropySize];
	if (!SystemRandom::fill(entropy, sizeof(entropy)))
		return nullptr;
	bool const ready = yarrow_start(&m_prng) == CRYPT_OK
		&& yarrow_add_entropy(entropy, sizeof(entropy), &m_prng) == CRYPT_OK
		&& yarrow_ready(&m_prng) == CRYPT_OK;
	zeromem(entropy, sizeof(entropy));
	m_prngReady = ready;
	return ready ? &m_prng : nullptr;
}

// ======================================================================

RsaEncrypter::RsaEncrypter(std::shared_ptr<EncryptionKey const> const & privateKey, std::shared_ptr<EncryptionKey const> const & publicKey) :
	RsaEncrypter(RsaEncrypterNamespace::getBytes(privateKey), RsaEncrypterNamespace::getBytes(publicKey))
{
}

RsaEncrypter::RsaEncrypter(std::vector<uint8> const & privateKeyBytes, std::vector<uint8> const & publicKeyBytes) :
	m_publicKey(),
	m_privateKey()
{
	RsaEncrypterNamespace::getLibrary();
	m_privateKey = RsaEncrypterNamespace::importPrivateKey(privateKeyBytes);
	m_publicKey = RsaEncrypterNamespace::importPublicKey(publicKeyBytes);
}

RsaEncrypter::~RsaEncrypter() = default;

bool RsaEncrypter::hasPublicKey() const
{
	return m_publicKey != nullptr;
}

bool RsaEncrypter::hasPrivateKey() const
{
	return m_privateKey != nullptr;
}

void RsaEncrypter::encryptWithPublicKey(std::vector<unsigned char> const & source, std::vector<unsigned char> & destination)
{
	FATAL(!m_publicKey, ("RsaEncrypter: tried to encrypt with no encrypter set"));

	destination.clear();
	if (source.empty())
		return;

	RsaEncrypterNamespace::Library & library = RsaEncrypterNamespace::getLibrary();
	prng_state * const prng = library.getPrng();
	if (!prng)
	{
		WARNING(true, ("encryptWithPublicKey: the random source could not be seeded"));
		return;
	}

	size_t const count = (source.size() + cms_maximumPlainBlockSize - 1) / cms_maximumPlainBlockSize;
	destination.resize(count * cms_blockSize);
	for (size_t i = 0; i < count; ++i)
	{
		size_t const offset = i * cms_maximumPlainBlockSize;
		size_t const length = std::min(cms_maximumPlainBlockSize, source.size() - offset);
		unsigned long outLength = cms_blockSize;
		int const error = rsa_encrypt_key_ex(source.data() + offset, static_cast<unsigned long>(length), destination.data() + i * cms_blockSize, &outLength, nullptr, 0, prng, library.getPrngIndex(), library.getHashIndex(), LTC_PKCS_1_V1_5, m_publicKey.get());
		if (error != CRYPT_OK)
		{
			WARNING(true, ("encryptWithPublicKey: err %d", error));
			destination.clear();
			return;
		}
		FATAL(outLength != cms_blockSize, ("encryptWithPublicKey: encrypted size %lu does not match expected size %zd.", outLength, static_cast<std::ptrdiff_t>(cms_blockSize)));
	}
}

void RsaEncrypter::decryptWithPrivateKey(std::vector<unsigned char> const & source, std::vector<unsigned char> & destination)
{
	FATAL(!m_privateKey, ("RsaEncrypter: tried to decrypt with no decrypter set"));

	RsaEncrypterNamespace::Library const & library = RsaEncrypterNamespace::getLibrary();
	destination.clear();
	if (source.size() % cms_blockSize != 0)
		REPORT_INFORMATION(("decryptWithPrivateKey: bad source size %zd", static_cast<std::ptrdiff_t>(source.size())));

	// Each block gives fewer bytes than it takes, so the source's size is room enough.
	destination.resize(source.size());
	size_t total = 0;
	for (size_t offset = 0; offset < source.size(); offset += cms_blockSize)
	{
		size_t const length = std::min(cms_blockSize, source.size() - offset);
		unsigned long outLength = static_cast<unsigned long>(std::min(cms_maximumPlainBlockSize, destination.size() - total));
		int valid = 0;
		int error = rsa_decrypt_key_ex(source.data() + offset, static_cast<unsigned long>(length), destination.data() + total, &outLength, nullptr, 0, library.getHashIndex(), LTC_PKCS_1_V1_5, &valid, m_privateKey.get());
		if (error == CRYPT_OK && !valid)
			error = CRYPT_INVALID_PACKET;
		if (error != CRYPT_OK)
		{
			WARNING(true, ("decryptWithPrivateKey: err %d", error));
			total = 0;
			break;
		}
		total += outLength;
	}
	destination.resize(total);
}
