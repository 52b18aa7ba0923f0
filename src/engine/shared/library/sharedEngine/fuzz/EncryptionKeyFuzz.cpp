// Reads any bytes as a servers' key file fetched through the encryption key list and hands
// it to the RSA encrypter as both keys: a public key may sit behind leading bytes, a private
// key must start the file. Whatever imports then encrypts a message of several blocks, and
// a private key decrypts what was encrypted. Nothing may touch memory it should not.
#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/network/EncryptionKey.h"
#include "shared/network/EncryptionKeyList.h"
#include "shared/network/RsaEncrypter.h"

#include "testSupport/FuzzDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace EncryptionKeyFuzzNamespace
{
	char const * const cms_fileName = "key/fuzz.key";
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace EncryptionKeyFuzzNamespace;
	TestDataKit & kit = FuzzDataKit::get();
	if (size > 16 * 1024)
		return 0;
	kit.writeFile(cms_fileName, std::string(reinterpret_cast<char const *>(data), size));

	try
	{
		std::shared_ptr<EncryptionKey const> const key = EncryptionKeyList::fetch(CrcString(cms_fileName));
		RsaEncrypter encrypter(key, key);
		std::vector<unsigned char> const message(300, 0x5a);
		std::vector<unsigned char> encrypted;
		if (encrypter.hasPublicKey())
			encrypter.encryptWithPublicKey(message, encrypted);
		std::vector<unsigned char> decrypted;
		if (encrypter.hasPrivateKey())
			encrypter.decryptWithPrivateKey(encrypted, decrypted);
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	return 0;
}
