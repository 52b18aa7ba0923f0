/*
 * Wraps a libtomcrypt rsa_key held behind a void pointer: generated fresh, imported from DER, or
 * loaded once from the build's key file by getShared. getPrng registers the math library, the
 * sprng generator and SHA-1, and must run before any key or padding call; both constructors call
 * it and encryptBlock calls it for each block. Blocks use PKCS #1 v1.5 padding, and decrypt splits
 * a cipher into blocks of the key's size.
 */
#include "testSupport/RsaTestKeyPair.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <tomcrypt.h>
#include <vector>

namespace RsaTestKeyPairNamespace
{
	// The generator that makes the keys and pads test encryptions: the system's own.
	int getPrng()
	{
		// Runs on every call; find_prng then gives the index of the registered generator.
		ltc_mp = ltm_desc;
		register_prng(&sprng_desc);
		register_hash(&sha1_desc);
		return find_prng("sprng");
	}

	rsa_key & key(void * const pointer)
	{
		return *static_cast<rsa_key *>(pointer);
	}

	std::string exportKey(void * const pointer, int const type)
	{
		// An 8192-byte buffer; should rsa_export not fit, it fails and the call throws.
		std::vector<unsigned char> bytes(8192);
		unsigned long length = static_cast<unsigned long>(bytes.size());
		if (rsa_export(bytes.data(), &length, type, &key(pointer)) != CRYPT_OK)
			throw std::runtime_error("rsa_export failed");
		return std::string(reinterpret_cast<char const *>(bytes.data()), length);
	}
}

using namespace RsaTestKeyPairNamespace;

RsaTestKeyPair::RsaTestKeyPair(int const bits) :
	m_key(new rsa_key())
{
	int const prng = getPrng();
	// bits / 8 is the modulus size in bytes (2048 bits gives 256), with public exponent 65537.
	int const error = rsa_make_key(nullptr, prng, bits / 8, 65537, &key(m_key));
	if (error != CRYPT_OK)
	{
		// The key was never made, so only the holder is deleted, without rsa_free.
		delete static_cast<rsa_key *>(m_key);
		throw std::runtime_error(std::string("rsa_make_key: ") + error_to_string(error));
	}
}

RsaTestKeyPair::RsaTestKeyPair(PrivateKeyDer const & der) :
	m_key(new rsa_key())
{
	getPrng();
	int const error = rsa_import(reinterpret_cast<unsigned char const *>(der.bytes.data()), static_cast<unsigned long>(der.bytes.size()), &key(m_key));
	if (error != CRYPT_OK)
	{
		delete static_cast<rsa_key *>(m_key);
		throw std::runtime_error(std::string("rsa_import: ") + error_to_string(error));
	}
}

RsaTestKeyPair const & RsaTestKeyPair::getShared()
{
	// A function-local static: built on the first call, and if building it throws, the next call
	// tries again.
	static RsaTestKeyPair const keys([] {
		std::ifstream in(QM_WRITTEN_RSA_TEST_KEY, std::ios::binary);
		if (!in)
			throw std::runtime_error("cannot read the build's test key " QM_WRITTEN_RSA_TEST_KEY);
		// Reads the whole file as the private key's DER bytes.
		return PrivateKeyDer{std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
	}());
	return keys;
}

RsaTestKeyPair::~RsaTestKeyPair()
{
	// Frees the key's numbers before deleting the holder.
	rsa_free(&key(m_key));
	delete static_cast<rsa_key *>(m_key);
}

std::string RsaTestKeyPair::getPublicKeyDer(bool const subjectPublicKeyInfo) const
{
	// PK_STD selects the SubjectPublicKeyInfo wrapping; without it the bare RSA public key is
	// exported.
	return exportKey(m_key, subjectPublicKeyInfo ? (PK_PUBLIC | PK_STD) : PK_PUBLIC);
}

std::string RsaTestKeyPair::getPrivateKeyDer() const
{
	return exportKey(m_key, PK_PRIVATE);
}

size_t RsaTestKeyPair::getBlockSize() const
{
	// rsa_get_size gives the modulus size in bytes, which is also the size of each cipher block.
	return static_cast<size_t>(rsa_get_size(&key(m_key)));
}

bool RsaTestKeyPair::decryptBlock(std::string const & block, std::string & plain) const
{
	std::vector<unsigned char> out(getBlockSize());
	unsigned long length = static_cast<unsigned long>(out.size());
	int valid = 0;
	// With PKCS #1 v1.5 no label is used; valid reports whether the padding checked out, and both
	// it and the error must pass.
	int const error = rsa_decrypt_key_ex(reinterpret_cast<unsigned char const *>(block.data()), static_cast<unsigned long>(block.size()), out.data(), &length, nullptr, 0, find_hash("sha1"), LTC_PKCS_1_V1_5, &valid, &key(m_key));
	if (error != CRYPT_OK || !valid)
		return false;
	plain.assign(reinterpret_cast<char const *>(out.data()), length);
	return true;
}

bool RsaTestKeyPair::decrypt(std::string const & cipher, std::string & plain) const
{
	plain.clear();
	size_t const blockSize = getBlockSize();
	// An empty cipher passes and decrypts to empty; 512 bytes under a 256-byte key are two blocks.
	if (cipher.size() % blockSize != 0)
		return false;
	for (size_t offset = 0; offset < cipher.size(); offset += blockSize)
	{
		std::string part;
		if (!decryptBlock(cipher.substr(offset, blockSize), part))
			return false;
		plain += part;
	}
	return true;
}

std::string RsaTestKeyPair::encryptBlock(std::string const & plain) const
{
	std::vector<unsigned char> out(getBlockSize());
	unsigned long length = static_cast<unsigned long>(out.size());
	// With PKCS #1 v1.5 the plain text may be at most the block size minus 11 bytes; longer input
	// makes the call fail and throw.
	int const error = rsa_encrypt_key_ex(reinterpret_cast<unsigned char const *>(plain.data()), static_cast<unsigned long>(plain.size()), out.data(), &length, nullptr, 0, nullptr, getPrng(), find_hash("sha1"), LTC_PKCS_1_V1_5, &key(m_key));
	if (error != CRYPT_OK)
		throw std::runtime_error(std::string("rsa_encrypt_key_ex: ") + error_to_string(error));
	return std::string(reinterpret_cast<char const *>(out.data()), length);
}

std::string RsaTestKeyPair::getPublicKeyFileName(int const codeVersion)
{
	char name[64];
	// Code version 42 gives "public_key/42.der".
	snprintf(name, sizeof(name), "public_key/%d.der", codeVersion);
	return name;
}
