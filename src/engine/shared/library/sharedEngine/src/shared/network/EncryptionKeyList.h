#ifndef INCLUDED_EncryptionKeyList_H
#define INCLUDED_EncryptionKeyList_H

#include <memory>

class CrcString;
class EncryptionKey;

// The key files by name, each loaded once while someone holds it. There is no default key:
// fetching a file that does not exist is fatal.
//
// Until the engine has resource lists this keeps its own small cache; it becomes the
// FileResourceList<EncryptionKey> named "EncryptionKeyList", with the same interface, when
// they arrive.
class EncryptionKeyList
{
public:
	static void install();
	static bool isInstalled();
	static std::shared_ptr<EncryptionKey const> fetch(CrcString const & name);

private:
	static void remove();
};

#endif
