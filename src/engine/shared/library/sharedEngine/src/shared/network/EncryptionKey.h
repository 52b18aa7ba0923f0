#ifndef INCLUDED_EncryptionKey_H
#define INCLUDED_EncryptionKey_H

#include "shared/core/Types.h"
#include "shared/resource/FileResource.h"

#include <vector>

// The whole contents of a key file (a DER-encoded RSA key), fetched through the
// EncryptionKeyList.
class EncryptionKey : public FileResource
{
public:
	// Opens the file through the file system; a missing file is the file system's fatal report.
	explicit EncryptionKey(CrcString const & fileName);
	~EncryptionKey() override;

	std::vector<uint8> const & getData() const;

private:
	std::vector<uint8> m_data;
};

#endif
