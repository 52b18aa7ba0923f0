#ifndef INCLUDED_RsaTestKeyPair_H
#define INCLUDED_RsaTestKeyPair_H

#include <string>

// A fresh RSA key pair for test servers that read what the client encrypts. It uses
// LibTomCrypt directly (PKCS #1 v1.5), none of the client's encrypter code, so a mistake in
// the encrypter cannot hide behind a shared one.
class RsaTestKeyPair
{
public:
	explicit RsaTestKeyPair(int bits = 2048);
	~RsaTestKeyPair();

	// A 2048-bit pair the build wrote once (writeRsaTestKey), read on first use and shared
	// read-only by the tests of a process that need a key but not a fresh one: making one
	// under the sanitizers takes a good part of a second.
	static RsaTestKeyPair const & getShared();
	RsaTestKeyPair(RsaTestKeyPair const &) = delete;
	RsaTestKeyPair & operator=(RsaTestKeyPair const &) = delete;

	// DER forms: the public key as a PKCS #1 RSAPublicKey or as a SubjectPublicKeyInfo.
	std::string getPublicKeyDer(bool subjectPublicKeyInfo = false) const;
	std::string getPrivateKeyDer() const;
	// The modulus size in bytes: the size of every ciphertext block.
	size_t getBlockSize() const;

	// Decrypts one block; false when it is not a valid block for this key.
	bool decryptBlock(std::string const & block, std::string & plain) const;
	// Decrypts whole blocks back to back; false when the size is no multiple of the block
	// size or any block fails.
	bool decrypt(std::string const & cipher, std::string & plain) const;
	// Encrypts up to (block size - 11) bytes into one block, as a server would for the client.
	std::string encryptBlock(std::string const & plain) const;

	// The data-file name under which the client's connections look for the servers' public key.
	static std::string getPublicKeyFileName(int codeVersion);

private:
	struct PrivateKeyDer
	{
		std::string bytes;
	};
	explicit RsaTestKeyPair(PrivateKeyDer const & der);

	void * m_key;
};

#endif
