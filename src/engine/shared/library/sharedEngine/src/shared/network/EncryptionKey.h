#ifndef INCLUDED_EncryptionKey_H
#define INCLUDED_EncryptionKey_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <vector>

// The whole contents of a key file (a DER-encoded RSA key), fetched through the
// EncryptionKeyList.
//
// Until the engine has file resources this stands alone; it becomes a FileResource, with
// the same constructor and accessors, when they arrive.
class EncryptionKey
{
public:
	// Opens the file through the file system; a missing file is the file system's fatal report.
	explicit EncryptionKey(CrcString const & name);
	EncryptionKey(EncryptionKey const &) = delete;
	EncryptionKey & operator=(EncryptionKey const &) = delete;

	CrcString const & getFileName() const;
	std::vector<uint8> const & getData() const;

private:
	CrcString const m_fileName;
	std::vector<uint8> m_data;
};

#endif
