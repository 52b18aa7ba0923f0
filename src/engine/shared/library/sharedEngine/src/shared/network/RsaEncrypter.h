#ifndef INCLUDED_RsaEncrypter_H
#define INCLUDED_RsaEncrypter_H

#include "shared/core/Types.h"
#include "shared/network/Encrypter.h"

#include <memory>
#include <vector>

class EncryptionKey;
struct Rsa_key;

// RSA with PKCS #1 v1.5 padding over LibTomCrypt. The servers' keys are 2048 bits, so the
// ciphertext is whole 256-byte blocks, each the encryption of at most 245 plain bytes. The
// client only ever holds the public key; the private key serves test servers.
class RsaEncrypter : public Encrypter
{
public:
	static constexpr size_t cms_blockSize = 256;
	// 256 minus the 11 bytes of PKCS #1 v1.5 padding.
	static constexpr size_t cms_maximumPlainBlockSize = 245;

	// Either key may be empty. A public key is taken from the first offset of its bytes at
	// which a DER key imports, so a key file may carry leading bytes before the structure.
	RsaEncrypter(std::shared_ptr<EncryptionKey const> const & privateKey, std::shared_ptr<EncryptionKey const> const & publicKey);
	RsaEncrypter(std::vector<uint8> const & privateKeyBytes, std::vector<uint8> const & publicKeyBytes);
	~RsaEncrypter() override;

	bool hasPublicKey() const;
	bool hasPrivateKey() const;

	// A library error warns and leaves the destination empty.
	void encryptWithPublicKey(std::vector<unsigned char> const & source, std::vector<unsigned char> & destination) override;
	void decryptWithPrivateKey(std::vector<unsigned char> const & source, std::vector<unsigned char> & destination) override;

private:
	std::shared_ptr<Rsa_key> m_publicKey;
	std::shared_ptr<Rsa_key> m_privateKey;
};

#endif
