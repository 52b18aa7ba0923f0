#ifndef INCLUDED_EncryptionKeyList_H
#define INCLUDED_EncryptionKeyList_H

#include <memory>

class CrcString;
class EncryptionKey;

// The servers' key files, "EncryptionKeyList". It has no default file: fetching a key
// that does not exist is fatal.
class EncryptionKeyList
{
public:
	static void install();
	static void remove();
	static bool isInstalled();

	static std::shared_ptr<EncryptionKey const> fetch(CrcString const & fileName);
};

#endif
