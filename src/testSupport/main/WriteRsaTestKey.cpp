// Writes the tests' shared RSA key pair (RsaTestKeyPair::getShared), made once per build.
//   writeRsaTestKey <file>
#include "testSupport/RsaTestKeyPair.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char ** argv)
{
	if (argc != 2)
	{
		fprintf(stderr, "usage: writeRsaTestKey <file>\n");
		return 2;
	}
	std::string const file(argv[1]);
	// The key goes to a file beside the target and is renamed over it only after the flush
	// succeeds, so a failed write leaves the target as it was.
	std::string const temporary = file + ".new";
	// A 2048-bit pair, stored as the DER bytes of its private key.
	std::string const der = RsaTestKeyPair(2048).getPrivateKeyDer();
	{
		std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
		out.write(der.data(), static_cast<std::streamsize>(der.size()));
		if (!out.flush())
		{
			fprintf(stderr, "writeRsaTestKey: cannot write %s\n", temporary.c_str());
			return 1;
		}
	}
	if (std::rename(temporary.c_str(), file.c_str()) != 0)
	{
		fprintf(stderr, "writeRsaTestKey: cannot rename %s\n", temporary.c_str());
		return 1;
	}
	return 0;
}
