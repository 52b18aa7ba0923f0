#ifndef INCLUDED_Encrypter_H
#define INCLUDED_Encrypter_H

#include <vector>

// Turns a plain payload into ciphertext and back; a connection with one encrypts the
// messages that ask for it and decrypts the kinds whose handlers say they arrive encrypted.
// A failure leaves the destination empty: an empty ciphertext for a plain payload that was
// not empty means the message could not be encrypted, and the connection does not send it.
class Encrypter
{
public:
	virtual ~Encrypter() = default;
	virtual void encryptWithPublicKey(std::vector<unsigned char> const & source, std::vector<unsigned char> & destination) = 0;
	virtual void decryptWithPrivateKey(std::vector<unsigned char> const & source, std::vector<unsigned char> & destination) = 0;
};

#endif
